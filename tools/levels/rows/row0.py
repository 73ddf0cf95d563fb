"""Row 0: the first level. Level units; y grows down the drawing and up the screen."""

from svglevel import Level


def first_roll():
    # A straight run: holding the right cursor key alone rolls the ball over the three
    # cubits and into the exit (the menu's end-to-end test relies on it). The pads at
    # either end give a beginner room to stop and turn; the wall behind the exit keeps a
    # fast ball on the board.
    level = Level(0, 0, "First Roll", "Lean right: roll over the cubits and into the exit",
                  target=8)
    level.floor(0, 0, 4, 4)
    level.floor(4, 0.75, 8, 2.5)
    level.floor(12, 0, 4, 4)
    level.block(15.6, 0.4, 0.4, 3.2, "0.8,wood")
    for x, y in ((0.5, 0.5), (0.5, 3.5), (15, 0.5), (15, 3.5)):
        level.post(x, y, 0.3)
    level.ball(2, 2)
    for x in (5.5, 8, 10.5):
        level.cubit(x, 2)
    level.exit(14, 2)
    return level


LEVELS = [first_roll]
