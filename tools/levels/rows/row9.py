"""Row 9: hard levels, each a few elements asked for with precision; the secret exit
"hidden4" (bonus level (4, 2)) is in Junction (5, 9). Level units; y grows down the
drawing and up the screen. In a move script "down" is towards larger y, so up the
screen."""

import math

from svglevel import RED, YELLOW, Level

WALL = "1,metal"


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
        level.bollards(*ground)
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
    level = Level(1, 9, "Wind Shear",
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
        level.bollards(*ground)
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
        level.bollards(*ground)
    level.ball(8.5, 1.5)
    for x, y in ((1.5, 9.4), (14.3, 15.5), (15.5, 2.5), (8.5, 4.5)):
        level.cubit(x, y)
    level.exit(6, 15.5)
    return level


def tandem():
    # Two balls under one board. The first must be parked on the wait pad at the back of
    # a pocket, in past a one-way tile that keeps it there: only then does the yellow
    # door let the second out of its pen. The second crosses a loose plank, climbs past a
    # fan (fans blow only the second ball), gathers the cubits and presses the red button
    # that opens the pocket's back wall; last the first ball runs out and up a beam of
    # loose slabs through the same wind, which never touches it.
    level = Level(3, 9, "Tandem",
                  "Park one ball on the pad to free the other; the wind blows only the second",
                  target=26)
    level.floor(0, 0, 5, 5)                       # the first ball's pen
    level.block(0, 0, 5, 0.3)
    level.block(0, 0.3, 0.3, 4.4)
    level.block(4.7, 0.3, 0.3, 4.4)
    level.block(0, 4.7, 1.8, 0.3)
    level.block(3.2, 4.7, 1.8, 0.3)
    level.floor(1.4, 5, 2.2, 2.4)                 # the pocket
    level.oneway(1.8, 4.7, 1.4, 0.9, "up")
    level.block(1.4, 5, 0.4, 2.4)
    level.block(3.2, 5, 0.4, 2.4)
    level.block(1.8, 7, 1.4, 0.4, colour=RED)
    level.waitpad(2.5, 6.3)
    for i in range(4):                            # the first ball's loose beam north
        level.floor(2.2, 7.45 + i * 1.15, 0.6, 1.1, "fall")
    level.floor(0.5, 12, 4, 4)
    level.floor(12, 0, 5, 5)                      # the second ball's pen
    level.block(12, 0, 5, 0.3)
    level.block(12, 4.7, 5, 0.3)
    level.block(16.7, 0.3, 0.3, 4.4)
    level.block(12, 0.3, 0.3, 1.1)
    level.block(12, 2.6, 0.3, 2.1)
    level.block(12, 1.4, 0.3, 1.2, colour=YELLOW)
    for i in range(5):                            # a loose plank west
        level.floor(7.05 + i, 1.7, 0.95, 0.6, "fall")
    level.floor(5.5, 0.5, 1.5, 3)
    level.floor(5.95, 3.5, 0.6, 7.5)              # the second ball's beam north
    level.floor(9.4, 8.4, 1.2, 1.2)
    level.fan(10, 9, "left", 2000, 0, 9.0)
    level.floor(5, 11, 6.5, 3.5)                  # the top landing
    level.switch(10.2, 13.7, RED)
    for ground in ((5, 11, 6.5, 3.5), (0.5, 12, 4, 4)):
        level.bollards(*ground)
    level.ball(2.5, 2)
    level.ball(14.5, 2.5)
    for x, y in ((9.5, 2), (6.25, 6), (6.25, 12.5), (8, 13.6)):
        level.cubit(x, y)
    level.exit(10.4, 11.9)
    level.exit(2.5, 14)
    return level


def _track(level, y, entry, exit_, slider_x):
    """A walled channel along x, 1.4 high inside, from x 2 to 15 with its floor from y;
    openings 1.2 wide in its south wall at `entry` and its north wall at `exit_` (their
    middles), and a sliding block 2 long starting at `slider_x`."""
    level.floor(2, y, 13, 2)
    for wall_y, gap in ((y, entry), (y + 1.7, exit_)):
        level.block(2, wall_y, gap - 0.6 - 2, 0.3)
        level.block(gap + 0.6, wall_y, 15 - gap - 0.6, 0.3)
    level.block(2, y + 0.3, 0.3, 1.4)
    level.block(14.7, y + 0.3, 0.3, 1.4)
    level.slider(slider_x, y + 0.35, 2, 1.3)


def shunting_yard():
    # Two walled tracks across the board and a walled shaft up to the exit, each with a
    # heavy sliding block in it. A block slides with every lean, a sixth as fast as the
    # ball: lean along the first track behind its block and it is shoved past the way
    # north; in the second the block was parked out of the way, but it follows the ball
    # west to the cubit at the far end and pins it there if the ball dawdles; up the
    # shaft the block rides ahead of the ball, past the side door to the exit. Between
    # them, thin beams with nothing either side.
    level = Level(4, 9, "Shunting Yard",
                  "Blocks slide with every lean you make: shunt them clear of the openings",
                  target=31)
    level.floor(7, 0, 3, 2.2)                     # the start
    level.floor(8.2, 2.2, 0.6, 2)
    _track(level, 4.2, 8.5, 10.8, 10)
    level.floor(10.5, 6.2, 0.6, 2)
    _track(level, 8.2, 10.8, 5, 12.7)
    level.floor(4.3, 10.2, 1.4, 6.6)              # the shaft
    level.block(4, 10.5, 0.3, 6.3)
    level.block(5.7, 10.5, 0.3, 2.9)
    level.block(5.7, 14.6, 0.3, 2.2)
    level.block(4, 16.8, 2, 0.3)
    level.slider(4.35, 11.2, 1.3, 2, updown=True)
    level.floor(6, 13.4, 4, 1.2)                  # the side door, east
    level.floor(10, 12.6, 3.5, 3.5)               # the exit
    level.ball(8.5, 1.1)
    for x, y in ((2.8, 5.2), (2.8, 9.2), (5, 10.8), (8, 14)):
        level.cubit(x, y)
    level.exit(11.75, 14.35)
    return level


def junction():
    # A hub of teleport pads, each to an island it cannot be walked to. South-east, a
    # hair-thin beam with a fading slab in it to a cubit; north-east, a pad on a slab that
    # fades, so the ball must arrive while it stands and get off before it goes; from
    # there a raft west to the exit. A hair-thin spur off the exit's landing ends in one
    # more pad: it leads to a lone islet east of the hub, where the secret exit waits for
    # those with fifty stars.
    level = Level(5, 9, "Junction",
                  "Each pad leads to an island: arrive while the floor is there",
                  target=47)
    level.floor(7, 0, 3, 3)                       # the start
    level.floor(8.2, 3, 0.6, 3)
    level.floor(6, 6, 5, 5)                       # the hub
    level.teleport(10.2, 6.8, 1)
    level.teleport(10.2, 10.2, 2)
    level.floor(14, 0, 3, 3)                      # south-east
    level.teleport(15.5, 1.5, 1)
    level.floor(15.25, 3, 0.5, 1.5)
    level.floor(15.25, 4.55, 0.5, 1.4, "fade,700")
    level.floor(15.25, 6, 0.5, 1.8)
    level.floor(14.3, 13.3, 2.4, 2.4, "fade,1500")    # north-east, the fading pad
    level.teleport(15.5, 14.5, 2)
    level.floor(11, 13.3, 3.2, 2.4)
    level.floor(8.5, 13.3, 2.4, 2.4, "wait,4,left,4.4,wait,4,right,4.4")  # the raft
    level.floor(0, 13, 4, 4)                      # the exit
    level.floor(1.8, 8.6, 0.4, 4.4)               # the spur south
    level.teleport(2, 9, 3)
    level.floor(15, 8.5, 2, 2.5)                  # the lone islet
    level.teleport(15.6, 9.1, 3)
    for ground in ((7, 0, 3, 3), (14, 0, 3, 3), (0, 13, 4, 4)):
        level.bollards(*ground)
    level.ball(8.5, 1.5)
    for x, y in ((8.5, 9.5), (15.5, 7.4), (12.6, 14.5), (1.5, 14.5)):
        level.cubit(x, y)
    level.exit(2, 15.5)
    level.exit(16.3, 10.3, "hidden4")
    return level


def _gate(level, x, y0, y1, gap_y, gap=0.7):
    """A wall across x from y0 to y1 with one gap `gap` wide from gap_y."""
    level.block(x, y0, 0.3, gap_y - y0)
    level.block(x, gap_y + gap, 0.3, y1 - gap_y - gap)


def eye_of_the_needle():
    # Only a shrunk ball gets through here, and a token shrinks it for a few seconds.
    # First three walls with one narrow gap each, zigzag; then a forest of posts too
    # close for a full ball, with cubits among them; last a hair-thin beam under spikes
    # that shoot across it in turn, to a needle's eye between two domes at the exit. Each
    # token gives just enough time for its part.
    level = Level(6, 9, "Eye of the Needle",
                  "Shrink to slip through the gaps, and get through before you grow back",
                  target=30)
    level.floor(0, 0, 4, 3.5)                     # the start
    level.shrink(3, 1.75, 5000)
    level.floor(4, 0, 9, 3.5)                     # the walls
    _gate(level, 5.6, 0, 3.5, 2.4)
    _gate(level, 7.9, 0, 3.5, 0.4)
    _gate(level, 10.2, 0, 3.5, 2.4)
    level.floor(13, 0, 4, 4)
    level.shrink(15, 3.2, 6000)
    level.floor(13.22, 4, 3.26, 6)                # the forest
    for i in range(4):
        for j in range(6):
            level.peg(13.5 + 0.9 * i, 4.8 + 0.9 * j)
    level.floor(13, 10, 4, 3)
    level.shrink(15, 11.5, 6000)
    level.floor(4.4, 11.3, 8.6, 0.4)              # the beam under the spikes
    for i, x in enumerate((7, 9, 11)):
        level.floor(x - 0.45, 11.95, 0.9, 0.8)
        level.spikes(x, 12.35, 270, 500 * (2 - i))
    level.stud(4.3, 10.65, 0.5)                   # the needle's eye
    level.stud(4.3, 12.35, 0.5)
    level.floor(0, 9.5, 4.4, 4)                   # the exit
    for ground in ((0, 0, 4, 3.5), (0, 9.5, 4.4, 4)):
        level.bollards(*ground)
    level.ball(1.2, 1.75)
    for x, y in ((9, 2.75), (14.85, 6.15), (15.75, 8.85), (13.95, 8.85), (2, 11.5)):
        level.cubit(x, y)
    level.exit(1.5, 12.5)
    return level


def kickback_alley():
    # Bouncers over open edges: touch one and it throws the ball off the board. A strip
    # east through three gates of two bouncers, each gate just wide enough and off the
    # line of the last; a round court with a dome in its middle and bouncers round its
    # rim, to be ridden round in the lane between them; a strip north where posts stand
    # in a slalom and a rail guards the drop on one side only; last a raft east that
    # does not carry the ball, between two rows of bouncers.
    level = Level(7, 9, "Kickback Alley",
                  "Bouncers throw you off: pass between them without a touch", target=32)
    level.floor(0, 0, 3, 3.4)                     # the start
    level.floor(3, 0.8, 8, 1.8)                   # the gates, east
    for x, mid in ((4.6, 1.55), (6.8, 1.85), (9, 1.55)):
        level.bouncer(x, mid - 0.95)
        level.bouncer(x, mid + 0.95)
    level.floor(11, 0, 3.4, 3.4)
    level.floor(11.9, 3.4, 1.6, 1.6)
    level.circle_floor(12.7, 8.2, 3.5)            # the round court
    level.stud(12.7, 8.2, 1.2)
    for a in (0, 45, 90, 135, 225, 315):
        level.bouncer(12.7 + 3.5 * math.cos(math.radians(a)),
                      8.2 + 3.5 * math.sin(math.radians(a)))
    level.floor(8.4, 7.4, 1.2, 1.6)
    level.floor(6.4, 7.4, 2, 1.6)                 # the last strip, north
    level.floor(6.6, 8.8, 1.6, 5.6)
    level.rail(6.6, 8.8, 6.6, 14.4, 0.1)
    for i, y in enumerate((10.2, 11.6, 13)):
        level.peg(6.95 if i % 2 == 0 else 7.85, y)
    for y in (10.9, 12.3):
        level.bouncer(8.75, y)
    level.floor(5.4, 14.4, 3.6, 2)                # a landing
    level.floor(9.05, 14.6, 2, 1.6, "wait,2,right,4,wait,2,left,4")   # the raft east
    for x in (11.6, 13.4):                        # bouncers either side of its way
        level.bouncer(x, 14.25)
        level.bouncer(x, 16.55)
    level.floor(15.1, 14, 2, 2.4)                 # the exit
    for ground in ((0, 0, 3, 3.4), (11, 0, 3.4, 3.4), (5.4, 14.4, 3.6, 2)):
        level.bollards(*ground)
    level.ball(1.5, 1.7)
    for x, y in ((6.8, 1.85), (14.9, 8.2), (12.7, 10.4), (7.15, 11.6)):
        level.cubit(x, y)
    level.exit(16.1, 15.2)
    return level


LEVELS = [clockwork, crosswinds, power_grid, tandem, shunting_yard, junction, eye_of_the_needle,
          kickback_alley]
