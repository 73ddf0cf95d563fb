"""The bonus levels beside the first rows, each opened by a secret exit: (3, 0) by
"hidden1" in Lily Pads (2, 3). Level units; y grows down the drawing and up the screen."""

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


LEVELS = [tightrope]
