"""Row 4: switches and doors. The red switch and red doors; the blue switch and toggle
plates; wait pads and yellow doors; up-down walls among metal walls; soft walls and
one-way tiles. Level units; y grows down the drawing and up the screen."""

from svglevel import BLUE, RED, YELLOW, Level

WALL = 0.4
METAL = "1.5,metal"


def the_red_button():
    # Four rooms behind one button. From the start the player sees red doors closing off
    # the north rooms and a closet holding a cubit; the way on lies east, where the red
    # button at the far end lifts every red door at once, for good.
    level = Level(0, 4, "The Red Button",
                  "Press the red button: it lifts every red door for good", target=19)
    level.floor(0, 0, 15, 13)
    level.rim(0, 0, 15, 13)
    # The wall between the south and the north rooms, its door west.
    level.block(0.3, 6.3, 1.7, WALL)
    level.block(2, 6.3, 2, WALL, colour=RED)
    level.block(4, 6.3, 10.7, WALL)
    # South: the start room and the button room, an open doorway between.
    level.block(7.3, 0.3, WALL, 2.2)
    level.block(7.3, 4.5, WALL, 1.8)
    # North: the west and east rooms, a red door between.
    level.block(7.3, 6.7, WALL, 2.3)
    level.block(7.3, 9, WALL, 2, colour=RED)
    level.block(7.3, 11, WALL, 1.7)
    # The closet in the button room's corner, its red door facing west.
    level.block(11.3, 3.6, 3.4, WALL)
    level.block(11.3, 4, WALL, 2.3, colour=RED)
    level.switch(13.6, 1.5, RED)
    for x, y in ((5, 1.2), (5.5, 12), (9, 1.2), (9.5, 12)):
        level.post(x, y, 0.3, 0.8)
    level.ball(2, 2)
    for x, y in ((13.2, 5.1), (2, 11), (13.5, 8)):
        level.cubit(x, y)
    level.exit(12.5, 11.2)
    return level


def every_plate_aglow():
    # Three red plates and one rule: the red door lifts only while every plate is on.
    # Each crossing flips a plate. The first glows already and sits in the mouth of a
    # narrow alley, so it is crossed twice, in and out; the second lies out in the hall,
    # crossed once; the third lies on one side of a pillar in the room at the alley's
    # end, where the ball goes round the pillar once. A blue button in the first room
    # opens the hall for good.
    level = Level(1, 4, "Every Plate Aglow",
                  "Red doors lift while every red plate glows: each crossing flips one",
                  target=31)
    level.floor(0, 0, 16, 12.6)
    level.rim(0, 0, 16, 12.6)
    # Room 1 (south): the start and the blue button; a blue door north.
    level.block(0.3, 4, 7, WALL)
    level.block(7.3, 4, 1.4, WALL, colour=BLUE)
    level.block(8.7, 4, 7, WALL)
    level.switch(14.6, 1.6, BLUE)
    # Room 2 (the hall): the alley and its end room west, the loose plate east; a red
    # door north.
    level.block(3.2, 5.4, 2, WALL)
    level.block(3.2, 7.0, 2, WALL)
    level.block(3.2, 4.4, WALL, 1.0)
    level.block(3.2, 7.4, WALL, 1.0)
    level.post(1.75, 6.4, 0.45, 0.8)
    level.block(0.3, 8.4, 7, WALL)
    level.block(7.3, 8.4, 1.4, WALL, colour=RED)
    level.block(8.7, 8.4, 7, WALL)
    level.toggle(4.4, 6.4, "red", on=True)     # the alley's mouth
    level.toggle(1.75, 7.7, "red")             # beside the pillar
    level.toggle(12.5, 6.4, "red")             # out in the hall
    level.ball(1.6, 1.6)
    for x, y in ((14.6, 3), (1.75, 5.1), (14.5, 7.6), (3, 11), (13, 11)):
        level.cubit(x, y)
    level.exit(8, 11)
    return level


def hold_the_door():
    # Wait pads raise every yellow door while the ball stands on one; step off and the
    # doors start down at once. They rise slowly: only a ball that waits until they are
    # all the way up has its full two and a half seconds to get under one. The three
    # doors stand further from their pads each time.
    level = Level(2, 4, "Hold the Door",
                  "Stand on a pad till the yellow doors are all the way up, then run",
                  target=38)
    level.floor(0, 0, 16, 13.2)
    level.rim(0, 0, 16, 13.2)
    # Band 1 (south), east to door 1.
    level.block(0.3, 4.2, 12.5, WALL)
    level.block(11.8, 0.3, WALL, 3.9, colour=YELLOW)
    level.waitpad(8.5, 2.2)
    # Band 2, west to door 2.
    level.block(3.2, 8.6, 12.5, WALL)
    level.block(3.2, 4.6, WALL, 4.0, colour=YELLOW)
    level.block(6.5, 4.6, WALL, 2.4)                 # a baffle on the way
    level.waitpad(13.8, 6.6)
    # Band 3 (north), east to door 3, round a baffle.
    level.block(12.2, 9.0, WALL, 3.9, colour=YELLOW)
    level.block(7.0, 10.5, WALL, 2.4)
    level.waitpad(1.8, 10.9)
    level.ball(1.5, 2.2)
    for x, y in ((5, 1.2), (14.5, 2.2), (1.5, 6.6), (9.5, 12)):
        level.cubit(x, y)
    level.exit(14.3, 10.9)
    return level


def _piston(level, x, y, w, h, interval, start):
    level.block(x, y, w, h, f"1,metal,updown,{interval},{start}")


def piston_hall():
    # Tall metal walls make a winding hall; low pistons of metal rise across it and
    # sink again on their own beats. A piston never rises into the ball: once over a
    # sunk piston the ball is safe, so the art is to arrive as it goes down. The last
    # stretch runs three pistons in a wave.
    level = Level(3, 4, "Piston Hall",
                  "Pistons rise and sink on their beats: go as they go down", target=51)
    level.floor(0, 0, 16, 14)
    level.rim(0, 0, 16, 14, 0.3, METAL)
    # The hall winds east, north, west, north, east.
    level.block(0.3, 3.3, 12.7, WALL, METAL)
    level.block(3, 6.9, 12.7, WALL, METAL)
    level.block(0.3, 10.5, 12.7, WALL, METAL)
    # Pistons across each stretch.
    _piston(level, 5, 0.3, 0.6, 3, 1000, 100)
    _piston(level, 9.5, 0.3, 0.6, 3, 1500, 600)
    _piston(level, 13, 3.7, 2.7, 0.6, 1000, 500)
    _piston(level, 10, 3.7, 0.6, 3.2, 1200, 300)
    _piston(level, 6, 3.7, 0.6, 3.2, 1200, 900)
    _piston(level, 0.3, 7.6, 2.7, 0.6, 1000, 200)
    _piston(level, 5, 7.3, 0.6, 3.2, 1000, 100)
    _piston(level, 7, 7.3, 0.6, 3.2, 1000, 400)
    _piston(level, 9, 7.3, 0.6, 3.2, 1000, 700)
    _piston(level, 13.2, 10.9, 2.5, 0.6, 1000, 0)
    _piston(level, 8, 10.9, 0.6, 2.8, 1500, 200)
    level.ball(1.5, 1.7)
    for x, y in ((14.3, 1.7), (1.5, 5.1), (14.3, 8.7), (3, 12.2)):
        level.cubit(x, y)
    level.exit(5, 12.3)
    return level


def soft_spots():
    # A ring of wide corridors round a walled middle, and arrows on the floor: one-way
    # tiles let the ball across only the way they point, so the ring goes round one
    # way. Two cubits sit in crate boxes that look solid and are not: soft walls fade as
    # the ball rolls into them. The exit waits in the middle, walled in all round; one
    # of its walls is soft as well.
    level = Level(4, 4, "Soft Spots",
                  "Arrows let you pass one way; some walls are soft enough to roll through",
                  target=21)
    level.floor(0, 0, 16, 15)
    level.rim(0, 0, 16, 15)
    # The middle, walled in; its east wall soft.
    level.block(5, 5, 6, WALL)
    level.block(5, 10, 6, WALL)
    level.block(10.6, 5.4, WALL, 4.6, "soft")
    level.block(5, 5.4, WALL, 4.6)
    # The ring goes anticlockwise on screen: east along the south, up the east, west
    # along the north and down the west.
    level.oneway(9.5, 0.3, 1, 4.7, "right")
    level.oneway(11, 5.5, 4.7, 1, "up")
    level.oneway(6, 10.4, 1, 4.3, "left")
    level.oneway(0.3, 8.8, 4.7, 1, "down")
    # Two crate boxes, soft, each holding a cubit.
    for x, y in ((13.3, 12.4), (2.5, 2.5)):
        level.block(x - 1, y - 1, 2, WALL, "soft")
        level.block(x - 1, y + 1 - WALL, 2, WALL, "soft")
        level.block(x - 1, y - 1 + WALL, WALL, 2 - 2 * WALL, "soft")
        level.block(x + 1 - WALL, y - 1 + WALL, WALL, 2 - 2 * WALL, "soft")
        level.cubit(x, y)
    level.ball(7, 2.5)
    for x, y in ((14, 2.5), (2.5, 12.5)):
        level.cubit(x, y)
    level.exit(8, 7.7)
    return level


LEVELS = [the_red_button, every_plate_aglow, hold_the_door, piston_hall, soft_spots]
