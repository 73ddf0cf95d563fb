"""Row 8: combinations of everything so far, growing harder across the row; one level
with three balls. Level units; y grows down the drawing and up the screen. In a move
script "down" is towards larger y, so up the screen."""

from svglevel import BLUE, RED, YELLOW, Level


def jump_gates():
    # Islands joined only by teleport pads, and a beam runs straight over each pad the
    # ball arrives on. The ball is caught for a moment as it comes out of a pad, so it
    # must jump just as the far beam goes dark, and step off before it comes on again.
    # Between the last two islands a strip with two beams across it.
    level = Level(0, 8, "Jump Gates", "A beam lies over each far pad: jump as it goes dark",
                  target=43)
    islands = ((0, 0, 4, 4), (12, 0, 4, 4), (12, 12, 4, 4), (0, 12, 4, 4), (6, 6, 4, 4))
    for ground in islands:
        level.floor(*ground)
    level.floor(4, 14.4, 8, 1.2)                     # the strip west
    level.teleport(3, 3, 1)
    level.teleport(13.3, 1.5, 1)
    level.gate(12.2, 1.5, 15.8, 1.5, 1, 0)
    level.teleport(14.8, 3, 2)
    level.teleport(13.3, 13.3, 2)
    level.gate(12.2, 13.3, 15.8, 13.3, 4, 1000)
    level.gate(9.5, 14.4, 9.5, 15.6, 7, 0)
    level.gate(6.5, 14.4, 6.5, 15.6, 10, 600)
    level.teleport(1.3, 12.8, 3)
    level.teleport(8, 8.5, 3)
    level.gate(6.2, 8.5, 9.8, 8.5, 13, 500)
    for ground in islands[:4]:
        level.bollards(*ground)
    level.ball(1.5, 1.5)
    for x, y in ((15, 0.7), (15, 15), (1.2, 15)):
        level.cubit(x, y)
    level.exit(8, 7)
    return level


def wind_tunnel():
    # Narrow walled corridors with a fan at the far end of each blowing down its length,
    # and beams across them. With the wind at its back the ball is blown into the beams
    # unless it leans against it; into the wind it climbs while the fan rests and holds
    # its ground while it blows. The fan behind the start comes on soon: get clear.
    level = Level(1, 8, "Wind Tunnel", "Fans blow along the corridors: lean into the wind at every beam",
                  target=32)
    t, w = 0.3, 1.4                                  # walls, and the corridors' width
    # The first corridor runs east along the bottom, the second north up the east side
    # (its fan at the top), the third west from near its top to the exit.
    y1 = 1.0
    x2 = 14.0
    y3 = 12.0
    level.floor(0, y1 - t, x2 + w + t, w + 2 * t)
    level.floor(x2 - t, y1 + w + t, w + 2 * t, 15.6 - y1 - w - t)
    level.floor(0, y3 - t, x2 - t, w + 2 * t)
    level.block(0, y1 - t, x2 + w + t, t)                    # the first corridor's sides
    level.block(0, y1 + w, x2, t)
    level.block(0, y1, t, w)
    level.block(x2 + w, y1, t, 15.6 - y1)                    # the second's
    level.block(x2 - t, y1 + w, t, y3 - t - y1 - w)
    level.block(x2 - t, y3 + w, t, 15.6 - y3 - w)
    level.block(x2 - t, 15.6, w + 2 * t, t)
    level.block(0, y3 - t, x2 - t, t)                        # the third's
    level.block(0, y3 + w, x2 - t, t)
    level.block(0, y3, t, w)
    level.fan(t + 0.5, y1 + w / 2, "right", 3000, 1200, 12, 0.004)
    level.fan(x2 + w / 2, 15.6 - 0.5, "down", 2500, 0, 12, 0.004)
    level.fan(t + 0.5, y3 + w / 2, "right", 2000, 500, 11, 0.004)
    level.gate(5, y1 - t / 2, 5, y1 + w + t / 2, 1, 0)
    level.gate(9, y1 - t / 2, 9, y1 + w + t / 2, 4, 1000)
    level.gate(x2 - t / 2, 5.5, x2 + w + t / 2, 5.5, 7, 500)
    level.gate(x2 - t / 2, 9, x2 + w + t / 2, 9, 10, 1500)
    level.gate(10, y3 - t / 2, 10, y3 + w + t / 2, 13, 0)
    level.gate(6, y3 - t / 2, 6, y3 + w + t / 2, 16, 1000)
    level.ball(2.4, y1 + w / 2)
    for x, y in ((7, y1 + w / 2), (12, y1 + w / 2), (x2 + w / 2, 7.2), (8, y3 + w / 2)):
        level.cubit(x, y)
    level.exit(2.6, y3 + w / 2)
    return level


def _wall_with_slit(level, y, x_slit, slit=0.7, x0=0.3, x1=15.7, t=0.4):
    level.block(x0, y, x_slit - x0, t)
    level.block(x_slit + slit, y, x1 - x_slit - slit, t)


def small_fry():
    # Three rooms, one above another, and the walls between them have only slits too
    # narrow for the ball. In the middle room two electric creatures run round along the
    # walls, half a lap apart, past both slits; its middle is out of their reach. A
    # shrink token before each slit makes the ball small enough for eight seconds.
    level = Level(2, 8, "Small Fry", "Shrink to pass the slits: mind the sparks along the walls",
                  target=35)
    level.floor(0, 0, 16, 16)
    level.rim(0, 0, 16, 16)
    _wall_with_slit(level, 5.0, 2.4)
    _wall_with_slit(level, 10.6, 9.2)
    # The creatures' round in the middle room keeps 0.41 from its walls.
    level.fuggle(15.7 - 0.41, 7.0, "electro")
    level.fuggle(0.3 + 0.41, 9.2, "electro")
    level.ball(13, 2.5)
    level.shrink(4.5, 2.5, 8000)
    level.shrink(9.55, 8.6, 8000)
    for x, y in ((1.5, 1.5), (6.5, 8), (14.5, 14.5)):
        level.cubit(x, y)
    level.exit(2, 13.5)
    return level


def raft_patrol():
    # Rafts shuttle between islands, and each island has an electric sentry walking up
    # and down it. A raft does not carry the ball: keep pace with it. The rafts dock
    # beside the sentries' lanes, and the cubits wait across them; a power pill on the
    # second island lets the ball burst the sentry there once.
    level = Level(3, 8, "Raft Patrol", "Ride the rafts and slip past the sentries on the islands",
                  target=44)
    level.floor(0, 0, 4, 4)                          # the start
    level.floor(12, 0, 4, 4)                         # the first island
    level.floor(10, 12, 6, 4)                        # the second
    level.floor(0, 12, 4, 4)                         # the last
    level.floor(4, 0.75, 2.5, 2.5, "wait,4,right,5.5,wait,2,left,5.5")
    level.floor(12.1, 4, 1.3, 2.5, "wait,8,down,5.5,wait,2,up,5.5")
    level.floor(7.5, 12.75, 2.5, 2.5, "wait,4,left,3.5,wait,4,right,3.5")
    level.fuggle(14.2, 1, "electro")
    level.fuggle(11.2, 13, "electro")
    level.fuggle(2.2, 12.5, "electro")
    level.bollards(0, 0, 4, 4)
    level.ball(2, 2)
    level.powerpill(15.3, 12.7)
    for x, y in ((15.5, 3), (15, 15.2), (0.5, 12.5)):
        level.cubit(x, y)
    level.exit(3.4, 15.2)
    return level


def three_keys():
    # Three balls in three walled halls, every lean rolling all of them, and each hall's
    # way north shut by a door that another ball opens: the red button is in the east
    # hall, the wait pad for the yellow door in a niche of the west hall's north room,
    # the blue button in the middle hall's. Find the order; the ball on the pad must sit
    # tight while the middle ball goes through.
    level = Level(4, 8, "Three Keys", "Three balls, three doors, and each key in another hall",
                  target=28)
    t, b = 0.3, 0.4
    halls = ((0, RED, (1.6, 3.2)), (5.5, YELLOW, (7.1, 8.9)), (11, BLUE, (12.6, 14.4)))
    for x, colour, (d0, d1) in halls:
        level.floor(x, 0, 5, 16)
        level.rim(x, 0, 5, 16)
        level.block(x + t, 8, d0 - x - t, b)
        level.block(d0, 8, d1 - d0, b, colour=colour)
        level.block(d1, 8, x + 5 - t - d1, b)
    # The wait pad's niche, open to the south, against the west hall's north wall.
    level.block(2.3, 14.1, b, 1.6)
    level.block(4.1, 14.1, b, 1.6)
    level.waitpad(3.4, 15)
    level.switch(14.8, 1.2, RED)
    level.switch(9.4, 14.6, BLUE)
    level.ball(2.4, 2)
    level.ball(8, 2)
    level.ball(13.5, 2)
    for x, y in ((1, 12), (6.6, 12), (15, 12)):
        level.cubit(x, y)
    for x in (1.2, 6.6, 14.8):
        level.exit(x, 14.8)
    return level


def orbit():
    # One square floor with a gravity well at its heart, pulling the ball in from five
    # units out; towards the edges the floor is calm, and open. Two electric sentries
    # walk up and down across it either side of the well. The cubits lie just inside the
    # pull: lean out against it to take them without being drawn onto the well, and
    # cross a sentry's walk near the edges, behind it.
    level = Level(5, 8, "Orbit", "The well pulls you in, the edge lets you fall: cross behind the sparks",
                  target=54)
    c = 8
    level.floor(0.5, 0.5, 15, 15)
    level.gravity(c, c)
    level.fuggle(c - 2.5 + 0.2, 15.4, "electro")
    level.fuggle(c + 2.5 + 0.2, 0.9, "electro")
    level.ball(1.5, c)
    for x, y in ((c - 4, c), (c, c - 4), (c + 4, c), (c, c + 4)):
        level.cubit(x, y)
    level.exit(1.5, 14.5)
    return level


def gatehouse():
    # A walled keep of locks, one after another. A one-way tile lets the ball out of the
    # start room and never back; the red button in the courtyard sits behind a beam in
    # its corner; two pistons guard the way north, rising and sinking in turn; in the
    # hall beyond, an electric creature runs round along the walls, two blue plates lie
    # in the middle where it never comes, and the blue door to the exit is in its path.
    level = Level(6, 8, "Gatehouse", "One-way tiles, buttons, pistons, plates and a spark: unlock the keep",
                  target=66)
    t, b = 0.3, 0.4
    level.floor(0, 0, 16, 16)
    level.rim(0, 0, 16, 16, t, "1,metal")
    # The start room (south-west) and the courtyard, a one-way tile between.
    level.block(5, t, b, 3 - t)
    level.oneway(5, 3, b, 1.6, "right")
    level.block(5, 4.6, b, 8 - 4.6)
    # The wall between the south and the north, a red closet door and two pistons.
    level.block(t, 8, 10 - t, b)
    level.block(12, 8, 16 - t - 12, b)
    level.block(10 - b, 8 + b, b, 1.6)               # the piston corridor's sides
    level.block(12, 8 + b, b, 1.6)
    level.block(10, 8, 2, 0.4, "1,metal,updown,1500,0")
    level.block(10, 9.6, 2, 0.4, "1,metal,updown,1500,750")
    # The button's pocket in the courtyard's corner, a beam across its mouth.
    level.block(13.4, 2.8, 16 - t - 13.4, b)
    level.gate(13.5, t, 13.5, 2.8, 1, 0)
    level.switch(15, 1.2, RED)
    # The hall (north-west) and the keep (north-east), the blue door between; the red
    # closet in the hall's far corner, its door facing south.
    level.block(12, 10 + b, b, 11.2 - 10 - b)
    level.block(12, 12.8, b, 16 - t - 12.8)
    level.block(12, 11.2, b, 1.6, colour=BLUE)
    level.block(t, 13.4, 0.4, b)
    level.block(0.7, 13.4, 1.6, b, colour=RED)
    level.block(2.3, 13.4, 0.8, b)
    level.block(2.7, 13.8, b, 16 - t - 13.8)
    level.toggle(5, 12, "blue")
    level.toggle(8, 12, "blue")
    level.fuggle(t + 0.41, 10, "electro")
    level.ball(2.5, 1.5)
    for x, y in ((2.5, 6.5), (8, 4), (1.4, 14.8), (14, 14)):
        level.cubit(x, y)
    level.exit(14, 10)
    return level


def skyway():
    # High above the void. A causeway of loose slabs that fall behind the ball, a beam
    # across its middle: wait for the beam, then run without stopping. A bridge north
    # that fades on its beat. A landing where two creatures walk across, shoving
    # whatever they meet over the edge. Last a thin strip west to the exit, a beam across
    # it too.
    level = Level(7, 8, "Skyway", "Loose slabs, fading bridges, shoving creatures: keep moving",
                  target=46)
    level.floor(0, 0, 3, 3)                          # the start
    for i in range(6):                               # the loose causeway, east
        level.floor(3.05 + i, 0.9, 0.95, 1.2, "fall")
    level.gate(6.03, 0.7, 6.03, 2.3, 1, 0)
    level.floor(9, 0, 3.5, 3.5)                      # the first landing
    level.floor(10.1, 3.5, 1.3, 2.45, "fade,1200")   # the fading bridge north
    level.floor(10.1, 6.05, 1.3, 2.45, "fade,2200")
    level.floor(8, 8.5, 6, 4.5)                      # the landing of the creatures
    level.fuggle(9.7, 9)
    level.fuggle(12.2, 12)
    level.floor(1.5, 11.2, 6.5, 0.7)                 # the thin strip west
    level.gate(4.5, 10.9, 4.5, 12.2, 4, 500)
    level.floor(0, 9, 1.5, 4.5)                      # the exit
    for ground in ((0, 0, 3, 3), (9, 0, 3.5, 3.5)):
        level.bollards(*ground)
    level.ball(1.5, 1.5)
    for x, y in ((11.8, 0.8), (13.3, 9.2), (13.3, 12.3), (0.7, 12.7)):
        level.cubit(x, y)
    level.exit(0.75, 10)
    return level


def grand_tour():
    # Once round the whole board, a lock at every island. A raft east, a beam across its
    # far dock. A teleport pad north. Two bumpers, one beside spikes, that hold up the
    # energy bridge west while both are down; a fan beside the bridge blows across it on
    # its beat. On the last island an electric sentry walks between the bridge's end, the
    # last cubit and the exit.
    level = Level(8, 8, "Grand Tour", "Raft, beam, pad, bumpers, bridge, fan and a spark: once round",
                  target=43)
    level.floor(0, 0, 4, 4)                          # the start
    level.floor(12.5, 0, 3.5, 4)                     # the raft's far dock
    level.floor(4, 0.75, 2.5, 2.5, "wait,4,right,6,wait,2,left,6")
    level.gate(12.7, 0.1, 12.7, 3.9, 1, 2000)
    level.teleport(15, 3, 1)
    level.floor(12.5, 11.5, 3.5, 4.5)                # the bumpers' island
    level.teleport(15, 12.3, 1)
    level.bumper(13.3, 15.4, True, 15000)
    level.bumper(15.6, 14, False, 15000)
    level.spikes(15.4, 15.3, 270, 0)
    level.bridge(4, 13.4, 8.5, 1.2)                  # the energy bridge west
    level.floor(7.6, 11.2, 0.8, 0.8)                 # the fan's stand
    level.fan(8, 11.6, "up", 2000, 0, 3.5)
    level.floor(0, 11.5, 4, 4.5)                     # the last island
    level.fuggle(2.2, 12, "electro")
    for ground in ((0, 0, 4, 4), (12.5, 0, 3.5, 4)):
        level.bollards(*ground)
    level.ball(2, 2)
    for x, y in ((3.4, 2.6), (15.2, 0.8), (13.3, 12.3), (0.6, 15.3)):
        level.cubit(x, y)
    level.exit(3.4, 15.3)
    return level


LEVELS = [jump_gates, wind_tunnel, small_fry, raft_patrol, three_keys, orbit, gatehouse,
          skyway, grand_tour]
