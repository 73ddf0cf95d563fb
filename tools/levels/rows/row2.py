"""Row 2: floors that fall, floors that fade, raised floors and narrow crate paths.
Level units; y grows down the drawing and up the screen."""

from svglevel import Level


# The seam left between falling tiles: too narrow for the ball to drop through (its
# centre circle spans 0.4), wide enough to show the causeway as loose slabs.
SEAM = 0.1


def _fall_run(level, x, y, w, h, tiles):
    """A causeway of `tiles` falling tiles along the longer side of the rectangle, with a
    seam before, between and after them."""
    if w >= h:
        step = (w - SEAM) / tiles
        for i in range(tiles):
            level.floor(x + SEAM + i * step, y, step - SEAM, h, "fall")
    else:
        step = (h - SEAM) / tiles
        for i in range(tiles):
            level.floor(x, y + SEAM + i * step, w, step - SEAM, "fall")


def crumbling_causeways():
    # Five solid islands (four corners and the middle) and two solid crossings, joined
    # by causeways of tiles that fall half a second after the ball first touches them.
    # Every causeway can be crossed once: the player has to find the one round that
    # passes the three cubits (east, north, into the middle, out to the west) before
    # the exit. Setting off north from the start, or going straight west along the
    # top, leaves a cubit behind for good.
    level = Level(0, 2, "Crumbling Causeways",
                  "Causeways fall behind you: plan one round past every cubit", target=20)
    solid = ((0, 0, 4, 4), (12, 0, 4, 4), (12, 12, 4, 4), (0, 12, 4, 4),
             (6, 5, 4, 4),           # the middle island
             (1, 6, 2, 2),           # the crossing on the west causeway
             (7, 13, 2, 2))          # the crossing on the north causeway
    for ground in solid:
        level.floor(*ground)
    _fall_run(level, 4, 1, 8, 2, 4)      # start to the south-east island
    _fall_run(level, 13, 4, 2, 8, 4)     # up the east side
    _fall_run(level, 9, 13, 3, 2, 2)     # the north side, east half
    _fall_run(level, 4, 13, 3, 2, 2)     # the north side, west half
    _fall_run(level, 7, 9, 2, 4, 2)      # north crossing down to the middle
    _fall_run(level, 3, 6, 3, 2, 2)      # the middle out to the west crossing
    _fall_run(level, 1, 4, 2, 2, 1)      # the west side, below the crossing
    _fall_run(level, 1, 8, 2, 4, 2)      # the west side, above it
    for ground in solid:
        level.bollards(*ground)
    level.ball(2, 2)
    for x, y in ((14, 2), (14, 14), (8, 7)):
        level.cubit(x, y)
    level.exit(2, 14)
    return level


def now_you_see_it():
    # Bridges that fade away for two seconds and stand for three, each on its own
    # beat: wait on the islands for the way to come back, then cross before it goes.
    # Out east, three stepping stones blink one after another to a cubit and back; the
    # last bridge is four slabs that go and come back one after another, a wave that
    # runs along it.
    level = Level(1, 2, "Now You See It", "Fading floors come back: wait for them, then cross",
                  target=33)
    islands = ((0, 0, 4, 4), (8, 0, 4, 4), (8, 8, 4, 4), (0, 8, 4, 4))
    for ground in islands:
        level.floor(*ground)
    level.floor(4, 1, 4, 2, "fade,1200")         # bridge east
    level.floor(9, 4, 2, 4, "fade,2600")         # bridge north
    for i, delay in enumerate((400, 700, 1000)):   # the stepping stones
        level.floor(12.25 + i * 1.75, 9.25, 1.5, 1.5, f"fade,{delay}")
    for i in range(4):                           # bridge west, from its east end
        level.floor(7 - i, 9, 1, 2, f"fade,{3000 + 300 * i}")
    for ground in islands:
        level.bollards(*ground)
    level.ball(2, 2)
    for x, y in ((10, 2), (10, 10), (16, 10)):
        level.cubit(x, y)
    level.exit(2, 10)
    return level


def balance_beams():
    # Terraces that step down from the start to the exit, joined by crate beams half a
    # unit wide: the ball overhangs a beam on both sides and stays on only while its
    # middle is over it. The beams narrow as the level goes, turn, and one runs out over
    # the drop to a cubit at its very end. (The ball is drawn at the height of the floor
    # it starts on, so the terraces only ever step down from there.)
    level = Level(2, 2, "Balance Beams", "Narrow beams: roll slowly and keep to the middle",
                  target=25)
    terraces = (((0, 0, 4, 4), 1.2), ((9, 0, 4, 4), 0.9), ((9.5, 9, 4.5, 4), 0.6),
                ((0, 10, 4, 4), 0.3))
    for (x, y, w, h), z in terraces:
        level.floor(x, y, w, h, f"step,{z:g}")
    level.floor(4, 1.7, 5, 0.6, "step,1.2")             # east
    level.floor(10.75, 4, 0.5, 2.5, "step,0.9")         # north, then a dog-leg
    level.floor(10.75, 6.5, 3, 0.5, "step,0.9")
    level.floor(13.25, 7, 0.5, 2, "step,0.9")
    level.floor(14, 10.8, 3, 0.4, "step,0.6")           # out over the drop to a cubit
    level.floor(4, 11.75, 5.5, 0.5, "step,0.3")         # west to the last terrace
    level.ball(2, 2)
    for x, y in ((11, 2), (16.5, 11), (6.5, 12)):
        level.cubit(x, y)
    level.exit(2, 12)
    return level


LEVELS = [crumbling_causeways, now_you_see_it, balance_beams]
