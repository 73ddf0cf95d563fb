"""The bonus levels beside the first rows, each opened by a secret exit: (3, 0) by
"hidden1" in Lily Pads (2, 3), (3, 1) by "hidden2" in Pad Hopping (0, 5). Level units; y grows down the drawing and up the screen."""

from svglevel import Level

SEAM = 0.1


def tightrope():
    # Everything of the first rows on beams four tenths of a unit wide: a beam of loose
    # slabs that fall behind the ball (no stopping), a beam that fades on its beat, a
    # narrow raft to keep pace with, and a last climb of beams that turn at every
    # cubit. Nothing forgives a wobble.
    level = Level(3, 0, "Tightrope", "Beams a hair wide that fall, fade and drift: no wobbling",
                  target=40)
    level.floor(0, 0, 3, 3)                          # the start
    for i in range(6):                               # loose slabs east
        level.floor(3 + SEAM + i, 1.3, 1 - SEAM, 0.4, "fall")
    level.floor(9.1, 0, 2.8, 3)                      # a landing
    level.floor(10.3, 3, 0.4, 6, "fade,600")         # a fading beam north
    level.floor(9.1, 9, 2.8, 2.5)                    # a landing
    level.floor(6.3, 9.95, 2.8, 0.6, "wait,2,left,3,wait,2,right,3")   # the narrow raft
    level.floor(0, 9, 3.3, 2.5)                      # a landing
    level.floor(1.45, 11.5, 0.4, 2.5)                # the climb: north,
    level.floor(1.45, 14, 5, 0.4)                    # east,
    level.floor(6.05, 14.4, 0.4, 1.6)                # north,
    level.floor(6.05, 16, 6, 0.4)                    # and east to the exit
    level.floor(12.05, 15.2, 2, 2)
    level.ball(1.5, 1.5)
    for x, y in ((6.5, 1.5), (10.5, 6), (4.8, 10.25), (6.25, 14.2)):
        level.cubit(x, y)
    level.exit(13.05, 16.2)
    return level


def relay():
    # A hub of teleport pads in the void, a bumper on each of four far islands, and
    # one thin energy bridge from the hub to the exit that stands only while all four
    # bumpers are down. Each bumper has its own patience: the south-west one stays down
    # thirty-two seconds, the south-east twenty-five, the north-east sixteen, the
    # north-west six, and each trembles in its last quarter. Every island has its own trial:
    # a bouncer beside the path, an L of narrow plank, a falling tile that leaves only
    # a second pad as the way back. Run the relay in the right order, quickly.
    level = Level(3, 1, "Relay",
                  "Four bumpers, each with its own patience: knock all down, then cross",
                  target=44)
    level.floor(7, 7, 4, 4)                          # the hub
    level.teleport(7.8, 7.8, 1)
    level.teleport(10.2, 7.8, 2)
    level.teleport(10.2, 10.2, 3)
    level.teleport(7.8, 10.2, 4)
    level.teleport(9, 7.5, 5)
    # South-west: plain ground.
    level.floor(0, 0, 4, 4)
    level.teleport(3, 3, 1)
    level.bumper(1, 1, True, 32000)
    # South-east: a bouncer beside the way to the bumper.
    level.floor(14, 0, 4, 4)
    level.teleport(15, 3, 2)
    level.bouncer(16.5, 2.4)
    level.bumper(17.2, 1, False, 25000)
    # North-east: an L of plank a unit wide.
    level.floor(14, 14, 4, 1)
    level.floor(17, 15, 1, 3)
    level.teleport(14.6, 14.5, 3)
    level.bumper(17.5, 17.4, True, 16000)
    # North-west: a falling tile to the bumper, and a second pad home.
    level.floor(2, 14, 2, 2)
    level.teleport(3, 15, 4)
    level.floor(1.05, 15.05, 0.9, 0.9, "fall")
    level.floor(0, 16, 2, 2)
    level.bumper(1.4, 17.5, True, 6000)
    level.teleport(0.5, 17.5, 5)
    # The bridge from the hub to the exit island.
    level.bridge(8.6, 11, 0.8, 3.5)
    level.floor(7.5, 14.5, 3, 3.5)
    level.ball(9, 9)
    for x, y in ((1, 3), (15, 0.9), (17.5, 15.5), (0.5, 16.5)):
        level.cubit(x, y)
    level.exit(9, 16.5)
    return level


def black_ice():
    # The whole level on ice: a speed token at every corner keeps the ball sliding, so
    # it barely slows however it is leaned, and every stop must be planned from far off.
    # A spiral of beams half a unit wide inwards to the middle: a beam across the first
    # straight, loose slabs up the second, a fan's gust over the third, a fading slab in
    # the fourth; then the inner round, all of it in the pull of the gravity well at the
    # heart of the spiral, with spikes beside two of its sides; and the exit beside the
    # well, so that the pull that fought the ball all the way round at last draws it
    # home. Opened by "hidden4" in Junction (5, 9), at fifty stars.
    level = Level(4, 2, "Black Ice",
                  "On ice the ball barely slows: plan every stop, and the well draws you in",
                  target=71)
    w = 0.5
    h = w / 2
    corners = ((1, 1), (15, 1), (15, 15), (1, 15), (1, 3.5), (12.5, 3.5), (12.5, 12.5),
               (3.5, 12.5))
    for cx, cy in corners:                         # a pad at every corner
        level.floor(cx - 0.7, cy - 0.7, 1.4, 1.4)
    level.floor(1.7, 1 - h, 12.6, w)               # south, a beam across it
    level.fence(8, 0.15, 1)
    level.fence(8, 1.85, 2)
    for i in range(12):                            # east, loose slabs
        level.floor(15 - h, 1.75 + i * 1.05, w, 1, "fall")
    level.floor(1.7, 15 - h, 12.6, w)              # north, a gust across it
    level.floor(7.4, 16.2, 1.2, 1.2)
    level.fan(8, 16.8, "down", 2000, 0, 2.5)
    level.floor(1 - h, 4.2, w, 3.9)                # west, a fading slab in it
    level.floor(1 - h, 8.15, w, 2.4, "fade,1000")
    level.floor(1 - h, 10.6, w, 3.7)
    level.floor(1.7, 3.5 - h, 10.1, w)             # the inner round, in the well's pull
    level.floor(12.5 - h, 4.2, w, 7.6)
    level.floor(4.2, 12.5 - h, 7.6, w)
    level.floor(3.5 - h, 8, w, 3.8)
    level.floor(12.95, 7.55, 0.8, 0.9)             # spikes beside it
    level.spikes(13.35, 8, 180, 0)
    level.floor(7.55, 12.95, 0.9, 0.8)
    level.spikes(8, 13.35, 270, 750)
    level.floor(3.5 - h, 8 - h, 2.5, w)            # the heart, and the well in it
    level.circle_floor(7.2, 8, 1.6)
    level.gravity(8, 8)
    for cx, cy in corners:
        level.speed(cx, cy, 9000)
    level.ball(1, 1)
    for x, y in ((15, 15), (1, 3.5), (12.5, 12.5), (3.5, 9.5)):
        level.cubit(x, y)
    level.exit(6.9, 8)
    return level


def pinball():
    # The bonus level opened by "hidden3" in Sentries (4, 1 needs 40 stars): a walled
    # pinball table. The ball starts in the lane along the east side, a fan at its foot
    # blowing up it; at the foot of the table two rails slope to the drain, a hole in
    # the floor. Bouncers in clusters kick the ball hard; four bumpers stand about the
    # table as targets, each down for fifteen seconds, and the energy bridges to the
    # exit's island in the middle stand only while all four are down. Two cubits lie in
    # the outlanes behind the rails, a narrow way in at the top, the drain at the foot.
    level = Level(4, 1, "Pinball", "Drop all four targets, then over the bridge before one pops up",
                  target=50)
    t = 0.3
    level.floor(0, 8.5, 16, 7.5)                     # the table, round the pit in its
    level.floor(0, 1.5, 16, 2.5)                     # middle
    level.floor(0, 4, 5.5, 4.5)
    level.floor(10.5, 4, 5.5, 4.5)
    level.floor(0, 0, 6, 1.5)                        # beside the drain
    level.floor(10, 0, 6, 1.5)
    level.floor(7, 5.3, 2, 1.9)                      # the exit's island
    level.bridge(7.5, 7.2, 1, 1.3)
    level.bridge(7.5, 4, 1, 1.3)
    level.block(0, 16 - t, 16, t)                    # the rim
    level.block(0, 0, t, 16 - t)
    level.block(16 - t, 0, t, 16 - t)
    level.block(t, 0, 5.7, t)
    level.block(10, 0, 6 - t, t)
    level.block(14.2, t, 0.4, 11.7)                  # the lane's wall
    level.fan(15.15, 0.8, "up", 3000, 500, 11, 0.006)
    level.rail(1.6, 3.3, 6, 1.5, 0.15)               # the rails to the drain, the
    level.rail(12.9, 3.4, 10, 1.5, 0.15)             # outlanes behind them
    for x, y in ((5, 10), (7, 11.5), (9, 10), (3.5, 4.5), (11.5, 4.5), (12, 13)):
        level.bouncer(x, y)
    level.bumper(1.2, 13, False, 15000)
    level.bumper(8, 15, True, 15000)
    level.bumper(12.8, 8, False, 15000)
    level.bumper(2.2, 7, False, 15000)
    level.ball(15.15, 2)
    for x, y in ((1, 15), (13.5, 15.2), (1.2, 1.6), (13.3, 1.8), (8, 13.2)):
        level.cubit(x, y)
    level.exit(8, 6.25)
    return level


LEVELS = [tightrope, relay, black_ice, pinball]
