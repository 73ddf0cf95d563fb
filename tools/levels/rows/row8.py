"""Row 8: combinations of everything so far, growing harder across the row; one level
with three balls. Level units; y grows down the drawing and up the screen. In a move
script "down" is towards larger y, so up the screen."""

from svglevel import BLUE, RED, YELLOW, Level


def _bollards(level, x, y, w, h, r=0.15):
    """Posts in the corners of a piece of solid ground."""
    for px, py in ((x + 0.3, y + 0.3), (x + w - 0.3, y + 0.3), (x + 0.3, y + h - 0.3),
                   (x + w - 0.3, y + h - 0.3)):
        level.post(px, py, r, 0.6)


def _gate(level, x1, y1, x2, y2, number, offset=None):
    """A beam from post `number` to post `number` + 1, first on after 1000 + offset ms,
    then switching every two seconds; gates are numbered three apart."""
    level.fence(x1, y1, number, offset)
    level.fence(x2, y2, number + 1)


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
    _gate(level, 12.2, 1.5, 15.8, 1.5, 1, 0)
    level.teleport(14.8, 3, 2)
    level.teleport(13.3, 13.3, 2)
    _gate(level, 12.2, 13.3, 15.8, 13.3, 4, 1000)
    _gate(level, 9.5, 14.4, 9.5, 15.6, 7, 0)
    _gate(level, 6.5, 14.4, 6.5, 15.6, 10, 600)
    level.teleport(1.3, 12.8, 3)
    level.teleport(8, 8.5, 3)
    _gate(level, 6.2, 8.5, 9.8, 8.5, 13, 500)
    for ground in islands[:4]:
        _bollards(level, *ground)
    level.ball(1.5, 1.5)
    for x, y in ((15, 0.7), (15, 15), (1.2, 15)):
        level.cubit(x, y)
    level.exit(8, 7)
    return level


LEVELS = [jump_gates]
