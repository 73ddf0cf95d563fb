"""Row 9: hard levels, each a few elements asked for with precision. Level units; y grows
down the drawing and up the screen. In a move script "down" is towards larger y, so up
the screen."""

from svglevel import Level

WALL = "1,metal"


def _bollards(level, x, y, w, h, r=0.15):
    """Posts in the corners of a piece of solid ground."""
    for px, py in ((x + 0.3, y + 0.3), (x + w - 0.3, y + 0.3), (x + 0.3, y + h - 0.3),
                   (x + w - 0.3, y + h - 0.3)):
        level.post(px, py, r, 0.6)


def clockwork():
    # Once round the board, and everything on it keeps time. Along the bottom a walled
    # corridor with spikes in its walls, on alternate sides, that shoot out across it in
    # a wave; up the east side a corridor of pistons, up-down walls that stand for a beat
    # and sink for a beat, in a wave again; along the top three fading stones over the
    # water and a beam across the landing. Nothing waits for the ball: it must move on the
    # beat. A thin strip off the last landing reaches an island with the last cubit.
    level = Level(0, 9, "Clockwork",
                  "Spikes, pistons, stones and beams keep time: move on the beat", target=41)
    level.floor(0, 0, 4, 4)                       # the start
    level.floor(4, 1, 9, 2)                       # the teeth
    level.block(4, 0.6, 9, 0.4, WALL)
    level.block(4, 3, 9, 0.4, WALL)
    for i, x in enumerate((6, 8, 10, 12)):
        if i % 2 == 0:
            level.spikes(x, 1.3, 90, 500 * i)
        else:
            level.spikes(x, 2.7, 270, 500 * i)
    level.floor(13, 0, 4, 4)                      # the first landing
    level.floor(14, 4, 2, 8)                      # the pistons
    level.block(13.6, 4, 0.4, 8, WALL)
    level.block(16, 4, 0.4, 8, WALL)
    for i, y in enumerate((5.7, 8, 10.3)):
        level.block(14, y, 2, 0.6, f"1,metal,updown,1500,{500 * i}")
    level.floor(13, 12, 4, 4)                     # the second landing
    for i, x in enumerate((10.2, 7.4, 4.6)):      # the stones, west
        level.floor(x + 0.1, 13.4, 2.6, 1.2, f"fade,{600 + 800 * i}")
    level.floor(0, 12, 4.7, 4)                    # the last landing
    level.fence(3, 12.3, 1)
    level.fence(3, 15.7, 2)
    level.capsule_floor(3.4, 12.4, 7.6, 9.6, 0.3)  # the strip to the island
    level.circle_floor(8.6, 8.6, 1.4)
    for ground in ((0, 0, 4, 4), (13, 0, 4, 4), (13, 12, 4, 4)):
        _bollards(level, *ground)
    level.ball(2, 2)
    for x, y in ((7, 2), (15, 7), (15, 14), (8.6, 8.6)):
        level.cubit(x, y)
    level.exit(1.5, 14)
    return level


def crosswinds():
    # Wind and pull. First a plank of loose slabs, on which the ball cannot stop, across
    # three fans that blow over it in turn; then a beam north between two gravity wells
    # that pull it one way and then the other; last a tube with a fan at its mouth that,
    # when it comes on, blows the ball through and out of the far end.
    level = Level(1, 9, "Crosswinds",
                  "Fans blow you off and wells pull you over: lean against them", target=31)
    level.floor(0, 0, 4, 4)                       # the start
    for i in range(7):                            # the plank of loose slabs, east
        level.floor(4.05 + i, 1.7, 0.95, 0.6, "fall")
    for i, x in enumerate((5.5, 7.5, 9.5)):       # fans blowing north across it
        level.floor(x - 0.6, 0, 1.2, 1.2)
        level.fan(x, 0.6, "up", 2000, 600 * i)
    level.floor(11, 0, 4, 4)                      # the first landing
    level.floor(12.65, 4, 0.7, 9)                 # the beam between the wells
    level.circle_floor(9, 7.3, 0.9)
    level.gravity(9, 7.3)
    level.circle_floor(17, 10.5, 0.9)
    level.gravity(17, 10.5)
    level.floor(11, 13, 4, 4)                     # the second landing
    level.fan(12.6, 15, "left", 2000, 0, 9.0)     # blowing into the tube
    level.tube(4, 14.5, 7, 1)
    level.floor(2, 13.5, 2, 3)                    # the tube's far end
    for i in range(3):                            # loose slabs down to the exit
        level.floor(2.35, 10.05 + i * 1.15, 1.3, 1.05, "fall")
    level.floor(1, 7, 3.5, 3)                     # the exit
    for ground in ((0, 0, 4, 4), (11, 0, 4, 4), (11, 13, 4, 4)):
        _bollards(level, *ground)
    level.ball(2, 2)
    for x, y in ((7.5, 2), (13, 8.5), (14.2, 16.2), (7, 15), (2.5, 15)):
        level.cubit(x, y)
    level.exit(2.75, 8.5)
    return level


def power_grid():
    # The bridge to the exit is energy: it stands only while all three bumpers are down,
    # and each pops back up a while after it is knocked. One waits past a beam, one across
    # a drawbridge, one at the end of a thin strip, and a spark creature paces the hub
    # between them. Plan the round, then run it.
    level = Level(2, 9, "Power Grid",
                  "Knock all three bumpers down, then race over the bridge", target=68)
    down = 30000
    level.floor(6.5, 0, 4, 3)                     # the start
    level.floor(8.1, 3, 0.8, 3)
    level.floor(4.5, 6, 8, 5)                     # the hub
    level.floor(2.5, 8.2, 2, 0.6)                 # west, past a beam
    level.fence(3.5, 7.6, 1)
    level.fence(3.5, 9.4, 2)
    level.floor(0, 7, 2.5, 3)
    level.bumper(0.7, 8.5, horizontal=False, down_ms=down)
    level.drawbridge(11, 11, 1.5, 2.5)            # north-east, over a drawbridge
    level.floor(11, 13.5, 4, 3.5)
    level.bumper(13, 16.6, horizontal=True, down_ms=down)
    level.capsule_floor(12.2, 6.3, 14.6, 3.6, 0.25)   # south-east, along a strip
    level.floor(14, 1, 3, 3)
    level.bumper(16.6, 2.5, horizontal=False, down_ms=down)
    level.bridge(5.5, 11, 1, 3)                   # the energy bridge
    level.floor(4, 14, 4, 3)                      # the exit
    level.fuggle(10.2, 7, "electro")
    for ground in ((6.5, 0, 4, 3), (0, 7, 2.5, 3), (11, 13.5, 4, 3.5)):
        _bollards(level, *ground)
    level.ball(8.5, 1.5)
    for x, y in ((1.5, 9.4), (14.3, 15.5), (15.5, 2.5), (8.5, 4.5)):
        level.cubit(x, y)
    level.exit(6, 15.5)
    return level


LEVELS = [clockwork, crosswinds, power_grid]
