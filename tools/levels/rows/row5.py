"""Row 5: teleports; bumpers raising energy bridges; bouncers; sliding blocks; rails,
posts and roofs; and a door puzzle of everything in row 4. Level units; y grows down the
drawing and up the screen. In a move script "down" is towards larger y, up the screen."""

from svglevel import BLUE, RED, YELLOW, Level

WALL = 0.4


def pad_hopping():
    # Islands in the void, joined only by teleport pads that work in pairs. Each island
    # holds a cubit and a pad onward; the north-east island has two pads, and one of
    # them only sends the ball home. From the last island a fading causeway leads to
    # the exit. A thin beam runs off the north-west island to a lone pad: it leads to
    # an island far out east, where the secret exit stands once the player has the
    # stars for it.
    level = Level(0, 5, "Pad Hopping",
                  "Teleport pads link the islands in pairs: find the way across", target=24)
    level.floor(0, 0, 5, 4)                       # home
    level.floor(12.5, 0, 4.5, 4)                  # south-east
    level.floor(12.5, 6.5, 4.5, 4.5)              # north-east
    level.floor(0, 12, 4.5, 5)                    # north-west
    level.floor(6, 5.5, 4.5, 4.5)                 # the middle, with the exit
    level.floor(2.6, 8.5, 1, 3.5, "fade,1500")    # the causeway: north-west island
    level.floor(3.6, 8.5, 2.4, 1, "fade,1500")    # down to the middle
    level.capsule_floor(4.3, 16.1, 8, 16.1, 0.3)  # the beam to the lone pad
    level.circle_floor(8.9, 16.1, 0.9)
    level.circle_floor(16, 15.5, 1.3)             # the far island
    level.teleport(4, 2, 1)
    level.teleport(13.5, 2, 1)
    level.teleport(16, 3, 2)
    level.teleport(13.6, 8.5, 2)
    level.teleport(13.4, 10.2, 3)
    level.teleport(1.5, 14, 3)
    level.teleport(16.1, 7.3, 4)                  # home again
    level.teleport(1.2, 0.9, 4)
    level.teleport(8.9, 16.1, 5)                  # the lone pad
    level.teleport(15.5, 15.1, 5)
    level.ball(1.8, 2.5)
    for x, y in ((15.8, 0.9), (16, 10), (1.2, 16.2)):
        level.cubit(x, y)
    level.exit(8.2, 7.8)
    level.exit(16.5, 16.1, "hidden2")
    return level


def bridge_keepers():
    # The blue bridges stand only while every bumper is down, and a bumper pops up
    # twenty seconds after it is knocked down. Three bumpers stand along the start
    # island, one of them out on a spit; knock all three, then run the bridges across
    # the void to the cubits and the exit before the first bumper comes up again.
    level = Level(1, 5, "Bridge Keepers",
                  "Knock every bumper down: the blue bridges stand while all are down",
                  target=25)
    level.floor(0, 0, 4.5, 16)                    # the start island
    level.floor(4.5, 12.6, 3, 0.6)                # the spit
    level.floor(7.5, 12, 1.8, 1.8)
    level.floor(9, 0, 3.5, 3.5)                   # stepping islands
    level.floor(13.5, 5, 3.5, 3.5)
    level.floor(12, 12, 5, 5)                     # the exit island
    level.bridge(4.5, 0.8, 4.5, 1.6)              # start island to the first step
    level.bridge(12.5, 1.2, 3.4, 1.4)             # on east,
    level.bridge(14, 2.6, 1.9, 2.4)               # and north
    level.bridge(14.5, 8.5, 1.4, 3.5)             # north to the exit island
    level.bumper(2.25, 2.5, True, 20000)
    level.bumper(8.4, 12.9, False, 20000)
    level.bumper(2.25, 14.5, True, 20000)
    for x, y in ((1, 4), (3.5, 4), (1, 12), (3.5, 12)):
        level.post(x, y, 0.25, 0.8)
    level.ball(2.25, 8)
    for x, y in ((10.75, 1.75), (15.25, 6.75), (2.25, 15.4)):
        level.cubit(x, y)
    level.exit(14.5, 14.5)
    return level


def pinball_parlour():
    # A walled hall of bouncers. Touch one and it kicks the ball hard away, so the ball
    # has to thread between them: a gate of two, a lone one to pass by the side, a
    # slalom up the east turn, and in the last stretch a pit in the floor beside a lone
    # bouncer that kicks towards it.
    level = Level(2, 5, "Pinball Parlour",
                  "Bouncers kick hard: thread between them without a touch", target=24)
    level.floor(0, 0, 16, 4.7)                    # the south stretch
    level.floor(12, 4.7, 4, 4.7)                  # the east turn
    level.floor(0, 9.4, 5.5, 4.6)                 # the north stretch, round a pit
    level.floor(7.5, 9.4, 8.5, 4.6)
    level.floor(5.5, 10.8, 2, 3.2)
    level.block(0, 0, 16, 0.3)
    level.block(0, 13.7, 16, 0.3)
    level.block(15.7, 0.3, 0.3, 13.4)
    level.block(0, 0.3, 0.3, 4.4)
    level.block(0, 9.4, 0.3, 4.3)
    level.block(0.3, 4.3, 11.7, WALL)
    level.block(12, 4.3, WALL, 5.5)
    level.block(0.3, 9.4, 5.2, WALL)
    level.block(7.5, 9.4, 4.5, WALL)
    # South stretch, east: a gate, a lone bouncer, a gate.
    for x, y in ((4.5, 1.2), (4.5, 3.4), (8, 2.3), (11.5, 1.2), (11.5, 3.4)):
        level.bouncer(x, y)
    # The east turn: a slalom of three.
    for x, y in ((12.9, 5.9), (15.2, 7.3), (12.9, 8.7)):
        level.bouncer(x, y)
    # North stretch, west: a gate, the lone bouncer over the pit, a gate.
    for x, y in ((10, 10.6), (10, 12.8), (6.5, 11.7), (3, 10.6), (3, 12.8)):
        level.bouncer(x, y)
    level.ball(1.5, 2.3)
    for x, y in ((8, 0.9), (15, 2.3), (14.9, 5.4), (6.5, 13.05), (1.2, 11.7)):
        level.cubit(x, y)
    level.exit(1.3, 10.3)
    return level


def shove_off():
    # Magenta blocks slide when the board leans, and the ball cannot push them. Each
    # one fills the corridor from a slot beside it: lean so that it slides off into
    # its slot while the ball rests against the corridor's wall, then go by.
    level = Level(3, 5, "Shove Off",
                  "Blocks slide as the board leans: lean them out of your way", target=34)
    level.floor(0, 0, 16, 16)
    level.rim(0, 0, 16, 16)
    # West corridor, north from the start; the first block's slot opens east of it.
    level.block(3, 0.3, WALL, 3.7)
    level.block(3, 5.4, WALL, 6.6)
    level.block(3.4, 3.6, 2.6, WALL)
    level.block(3.4, 5.4, 2.6, WALL)
    level.block(6, 3.6, WALL, 2.2)
    level.slider(0.3, 4.01, 2.69, 1.38)
    # North corridor, east; the second block's slot opens south of it.
    level.block(3.4, 12, 3.6, WALL)
    level.block(8.4, 12, 4, WALL)
    level.block(6.6, 8.5, WALL, 3.9)
    level.block(8.4, 8.5, WALL, 3.5)
    level.block(6.6, 8.1, 2.2, WALL)
    level.slider(7.01, 12.41, 1.38, 3.28, updown=True)
    # East corridor, south; the third block's slot opens west of it.
    level.block(12.4, 5.8, WALL, 6.6)
    level.block(8.9, 3.6, 3.9, WALL)
    level.block(8.9, 5.4, 3.5, WALL)
    level.block(8.5, 3.6, WALL, 2.2)
    level.slider(12.81, 4.01, 2.88, 1.38)
    # The south room, with the exit.
    level.block(3.4, 3.6, 9, WALL)
    level.ball(1.6, 1.6)
    for x, y in ((1.6, 10), (10.5, 14), (14.2, 10), (5, 1.6)):
        level.cubit(x, y)
    level.exit(9, 1.8)
    return level


def under_cover():
    # Rails guard the open edges, posts stand in the way, and crate roofs hide the
    # ball where the path runs under them. The covered stretches are railed on both
    # sides, so the ball can be felt along; a cubit waits under each roof.
    level = Level(4, 5, "Under Cover",
                  "Roofs hide the ball: follow the rails through the dark", target=24)
    level.floor(0, 0, 16, 3)                      # south walk, east
    level.floor(13, 3, 3, 10)                     # east walk, north
    level.floor(3, 10, 10, 3)                     # the covered stretch, west
    level.floor(0, 10, 3, 7)                      # west walk, north
    level.floor(3, 14, 13, 3)                     # north walk, east
    # The south walk: railed, posts to weave past.
    level.rail(0.4, 0.15, 15.6, 0.15)
    level.rail(0.15, 0.4, 0.15, 2.6)
    level.rail(0.4, 2.85, 12.6, 2.85)
    for x, y in ((4, 1), (6.5, 2), (9, 1)):
        level.post(x, y, 0.3, 0.8)
    # The east walk, a roof over its middle.
    level.rail(13.15, 3.4, 13.15, 9.6)
    level.rail(15.85, 0.4, 15.85, 12.6)
    level.rail(13.4, 12.85, 15.6, 12.85)
    level.roof(12.6, 4.5, 3.8, 4)
    # The covered stretch, railed both sides, roofed, a post in the dark.
    level.rail(0.4, 10.15, 12.6, 10.15)
    level.rail(3.4, 12.85, 12.6, 12.85)
    level.roof(4, 9.6, 7, 3.8)
    level.post(9.5, 11.9, 0.3, 0.8)
    # The west walk, roofed at the turn, then the north walk.
    level.rail(0.15, 10.4, 0.15, 16.6)
    level.rail(2.85, 13.1, 2.85, 13.9)
    level.roof(0, 12.6, 3.4, 3.4)
    level.rail(0.4, 16.85, 15.6, 16.85)
    level.rail(3.4, 14.15, 15.6, 14.15)
    level.rail(15.85, 14.4, 15.85, 16.6)
    for x, y in ((6.5, 15), (9.5, 16)):
        level.post(x, y, 0.3, 0.8)
    level.ball(1.2, 1.5)
    for x, y in ((14.5, 6.5), (7.5, 11.5), (1.5, 14.3), (12, 15.5)):
        level.cubit(x, y)
    level.exit(14.6, 15.5)
    return level


def lockworks():
    # Every lock of row 4 on the way to one exit: a one-way tile into the red button's
    # room, a red door out of it; two blue plates that must both glow for the blue
    # door; two pistons, and between them a soft wall into the big middle room; and a
    # wait pad whose yellow door lets the ball into the exit room far off west.
    level = Level(5, 5, "Lockworks",
                  "Buttons, plates, pistons and pads: open every lock to the exit",
                  target=34)
    level.floor(0, 0, 16, 16)
    level.rim(0, 0, 16, 16)
    # The start room and the button room, a one-way tile between.
    level.block(5, 0.3, WALL, 1.7)
    level.block(5, 3.4, WALL, 1.6)
    level.oneway(4.6, 2, 1.2, 1.4, "right")
    level.switch(8, 1.2, RED)
    # The button room and the plate room, a red door between.
    level.block(10.6, 0.3, WALL, 1.7)
    level.block(10.6, 2, WALL, 1.4, colour=RED)
    level.block(10.6, 3.4, WALL, 1.6)
    level.toggle(12.4, 2.7, "blue")
    level.toggle(14.3, 2.7, "blue")
    # North of the south rooms: the blue door into the piston corridor.
    level.block(0.3, 5, 12.2, WALL)
    level.block(12.5, 5, 1.5, WALL, colour=BLUE)
    level.block(14, 5, 1.7, WALL)
    # The piston corridor; a soft wall west into the middle room.
    level.block(10.6, 5.4, WALL, 2.2)
    level.block(10.6, 7.6, WALL, 1.4, "soft")
    level.block(10.6, 9, WALL, 1.6)
    level.block(11, 6.6, 4.7, 0.6, "1,metal,updown,1000,0")
    level.block(11, 9.6, 4.7, 0.6, "1,metal,updown,1200,600")
    level.block(0.3, 10.6, 10.3, WALL)
    # The pad room and the exit room, a yellow door between.
    level.block(10.6, 11, WALL, 1.3)
    level.block(10.6, 12.3, WALL, 2.2, colour=YELLOW)
    level.block(10.6, 14.5, WALL, 1.2)
    level.waitpad(13.3, 13.3)
    level.ball(1.6, 1.6)
    for x, y in ((9.5, 4.2), (5, 8), (15, 15), (6, 15)):
        level.cubit(x, y)
    level.exit(1.5, 13.3)
    return level


LEVELS = [pad_hopping, bridge_keepers, pinball_parlour, shove_off, under_cover, lockworks]
