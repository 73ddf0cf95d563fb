"""Row 6: fans; gravity wells; pegs and studs; spikes; shrink tokens; speed tokens; and
all of them together. Level units; y grows down the drawing and up the screen."""

from svglevel import YELLOW, Level

WALL = 0.4


def crosswinds():
    # Fans stand beside a narrow causeway and blow across it: a ball in their wind is
    # thrown off, so each is crossed while it is off, from a landing between the fans.
    # Each fan keeps its own beat. Halfway, a gentle fan blows down a walled corridor:
    # lean into it. The last causeway has a fan on either side.
    level = Level(0, 6, "Crosswinds",
                  "Fans blow you off the causeway: cross each one while it rests", target=35)
    level.floor(0, 2, 3, 3)                         # the start
    level.floor(3, 3, 11, 1)                        # causeway 1, east
    for x in (5, 8.5, 12):
        level.floor(x - 0.5, 1, 1, 2)               # the fans' stands
    level.floor(6, 2, 1.5, 3)                       # landings
    level.floor(9.5, 2, 1.5, 3)
    level.floor(14, 2, 3.5, 4)                      # the east platform
    level.floor(14.5, 6, 2.5, 9)                    # the corridor north
    level.block(14.5, 6, 0.3, 5)
    level.block(14.5, 12, 0.3, 3)
    level.block(16.7, 6, 0.3, 9)
    level.block(14.8, 14.7, 1.9, 0.3)
    level.floor(3, 11, 11.5, 1)                     # causeway 2, west
    level.floor(10.5, 12, 1, 1)                     # the fans' stands
    level.floor(6.5, 9, 1, 2)
    level.floor(8.25, 10, 1.5, 3)                   # a landing
    level.floor(0, 9.5, 3, 4)                       # the exit island
    level.fan(5, 1.5, "up", 1500, 0, 3.5)
    level.fan(8.5, 1.5, "up", 1800, 600, 3.5)
    level.fan(12, 1.5, "up", 1200, 300, 3.5)
    level.fan(15.75, 14.2, "down", 2500, 0, 8.0, 0.003)
    level.fan(11, 12.5, "down", 2000, 0, 3.0)
    level.fan(7, 9.5, "up", 1600, 800, 3.0)
    level.ball(1.5, 3.5)
    for x, y in ((6.75, 2.4), (16.5, 2.8), (15.75, 9.5), (9, 10.4)):
        level.cubit(x, y)
    level.exit(1.5, 11.5)
    return level


def undertow():
    # Gravity wells stand in the void and pull every ball within five units of them.
    # The first causeway passes one: lean away from it all along. The last runs
    # between two, where their pulls cancel on the middle line and the nearer one wins
    # as soon as the ball strays.
    level = Level(1, 6, "Undertow",
                  "Wells pull you into the void: lean away and keep to the middle",
                  target=21)
    level.floor(0, 0, 4, 4)                         # the start
    level.floor(4, 1.5, 11, 1)                      # causeway 1, east
    level.floor(15, 0, 3, 4.5)                      # the east island
    level.floor(16, 4.5, 1, 5.25)                   # north
    level.floor(13.5, 9.75, 4.5, 3.5)               # the north-east island
    level.floor(4.5, 11, 9, 1)                      # the saddle, west
    level.floor(0, 9.75, 4.5, 3.5)                  # the exit island
    level.gravity(9.5, 6)
    level.gravity(9, 8)
    level.gravity(9, 15)
    level.ball(2, 2)
    for x, y in ((16.5, 1), (17, 11.5), (9, 11.5), (2, 10.5)):
        level.cubit(x, y)
    level.exit(1.5, 12.3)
    return level


def _forest(level, x0, y0, columns, rows, dx=1.6, dy=1.4, colour=None):
    """A staggered grid of pegs: every other row shifted by half a column."""
    for r in range(rows):
        shift = dx / 2 if r % 2 else 0.0
        for c in range(columns - (1 if r % 2 else 0)):
            level.peg(x0 + c * dx + shift, y0 + r * dy, colour)


def pin_forest():
    # A forest of pegs: no straight way through, only a zigzag from gap to gap, and
    # level lanes between the rows where the cubits wait. Beyond it a garden of studs,
    # silent domes, bends the path this way and that between open edges.
    level = Level(2, 6, "Pin Forest",
                  "Weave through the pegs, then round the domes: mind the edges",
                  target=35)
    level.floor(0, 0, 11.2, 9.6)                    # the forest
    level.block(0, 0, 11.2, 0.3)
    level.block(0, 0.3, 0.3, 9.3)
    level.block(10.9, 0.3, 0.3, 9.3)
    level.block(0.3, 9.3, 4.0, 0.3)
    level.block(5.7, 9.3, 5.2, 0.3)
    _forest(level, 1.0, 2, 7, 5, 1.6, 1.6)
    level.floor(4.3, 9.6, 1.4, 2)                   # the neck north
    level.floor(0, 11.6, 17.5, 4)                   # the stud garden, east
    for x, y, r in ((7.5, 12.6, 1.1), (11, 14.6, 1.1), (14.5, 12.6, 1.1)):
        level.stud(x, y, r)
    for x, y in ((2, 15.4), (3.5, 15.4), (9.2, 11.9), (12.8, 15.4), (16.8, 15.4)):
        level.peg(x, y, "blue")
    level.ball(1.5, 1)
    for x, y in ((2.6, 2.8), (9, 6), (11, 12.3), (1.5, 12.5)):
        level.cubit(x, y)
    level.exit(16.5, 13.6)
    return level


def _spike_wall(level, x, y, angle, start):
    level.spikes(x, y, angle, start)


def spike_row():
    # Spike blocks in the walls of narrow corridors shoot their spikes across and
    # draw them in again, each on its own beat. A ball in their reach when they come
    # out bursts; against them while they are out it only bounces. Wait clear of each,
    # go as it draws in.
    level = Level(3, 6, "Spike Row",
                  "Spikes shoot out on a beat: pass while they are in, never beside them",
                  target=65)
    level.floor(0, 0, 16, 12)
    level.block(0, 0, 16, 0.3, "1,metal")
    level.block(0, 11.7, 16, 0.3, "1,metal")
    level.block(0, 0.3, 0.3, 11.4, "1,metal")
    level.block(15.7, 0.3, 0.3, 11.4, "1,metal")
    # Four corridors 1.2 wide, east, west, east, west, between broad low metal walls
    # that the spike blocks stand out of.
    level.block(0.3, 1.5, 13.4, 2.2, "0.3,metal")
    level.block(2.3, 4.9, 13.4, 2.2, "0.3,metal")
    level.block(0.3, 8.3, 13.4, 2.2, "0.3,metal")
    # Spikes set in the corridor walls, pointing across.
    for x, start in ((4, 0), (7, 500), (10, 1000)):
        level.spikes(x, 1.8, 270, start)
    for x, y, angle, start in ((11.5, 3.4, 90, 0), (9, 5.2, 270, 400), (6.5, 3.4, 90, 800),
                               (4, 5.2, 270, 1200)):
        level.spikes(x, y, angle, start)
    for x, start in ((4, 0), (5.5, 300), (7, 600), (8.5, 900)):
        level.spikes(x, 6.8, 90, start)
    for x, y, angle, start in ((11, 10.2, 90, 0), (8, 10.2, 90, 700), (5, 10.2, 90, 1400)):
        level.spikes(x, y, angle, start)
    level.ball(1.2, 0.9)
    for x, y in ((14.8, 0.9), (1.2, 4.3), (14.8, 7.7)):
        level.cubit(x, y)
    level.exit(1.3, 11.1)
    return level


def tight_squeeze():
    # Slits in the walls too narrow for the ball. A shrink token makes it small for
    # eight seconds: long enough for the slits beyond it if the ball does not dawdle;
    # once the time is up it grows again as soon as it has room. The last room has
    # three slits in a row.
    level = Level(4, 6, "Tight Squeeze",
                  "Shrink tokens make you small for a while: squeeze through the slits",
                  target=31)
    level.floor(0, 0, 16, 15)
    level.block(0, 0, 16, 0.3)
    level.block(0, 14.7, 16, 0.3)
    level.block(0, 0.3, 0.3, 14.4)
    level.block(15.7, 0.3, 0.3, 14.4)
    slit = 0.7
    # Room 1 to room 2: a wall across with one slit.
    level.block(0.3, 4.8, 7.0 - slit / 2, WALL)
    level.block(7.3 + slit / 2, 4.8, 8.4 - slit / 2, WALL)
    # Room 2 to room 3: a wall with a slit, and a cubit alcove behind another.
    level.block(0.3, 9.6, 12.0 - slit / 2, WALL)
    level.block(12.3 + slit / 2, 9.6, 3.4 - slit / 2, WALL)
    level.block(3.2, 5.2, WALL, 2.0 - slit / 2)
    level.block(3.2, 7.2 + slit / 2, WALL, 2.4 - slit / 2)
    # Room 3: three slits in a row.
    for x in (4, 6.5, 9):
        level.block(x - WALL / 2, 10, WALL, 1.9 - slit / 2)
        level.block(x - WALL / 2, 11.9 + slit / 2, WALL, 2.8 - slit / 2)
    level.shrink(7.3, 3.6, 8000)
    level.shrink(1.0, 8.7, 8000)                    # in the alcove: no one is shut in
    level.shrink(10.5, 7.2, 8000)
    level.shrink(13.5, 12, 8000)
    level.ball(2, 2.4)
    for x, y in ((14.5, 2.4), (1.5, 7.2), (14, 7.2), (2, 11.9)):
        level.cubit(x, y)
    level.exit(1.5, 13.6)
    return level


def quicksilver():
    # A speed token keeps the ball from slowing for ten seconds: it runs as if on ice.
    # A bumper that stays down only two and a half seconds holds up the bridge over a
    # gap; the wait pad's yellow door stands a long run away round a corner. Take a
    # token before each, and fly.
    level = Level(5, 6, "Quicksilver",
                  "A speed token makes you fast and slippery: take it, then race the clock",
                  target=35)
    level.floor(0, 0, 16, 3.9)                      # band 1
    level.floor(0, 3.9, 6, 3.6)                     # band 2, round a gap
    level.floor(10, 3.9, 6, 3.6)
    level.floor(0, 7.5, 16, 8.5)                    # bands 3 and 4
    level.bridge(6, 4.6, 4, 2.2)
    level.block(0, 0, 16, 0.3)
    level.block(0, 15.7, 16, 0.3)
    level.block(0, 0.3, 0.3, 15.4)
    level.block(15.7, 0.3, 0.3, 15.4)
    level.block(0.3, 3.5, 12.7, WALL)
    level.block(3, 7.5, 12.7, WALL)
    level.block(3, 11.5, 12.7, WALL)
    level.block(10.5, 11.9, WALL, 3.8, colour=YELLOW)
    level.bumper(14.35, 6.9, True, 2500)
    level.speed(9, 1.9, 10000)
    level.speed(12, 9.7, 10000)
    level.waitpad(7, 9.7)
    level.ball(14, 1.9)
    for x, y in ((3, 1.9), (14.5, 4.7), (1.5, 5.7), (14.5, 8.6)):
        level.cubit(x, y)
    level.exit(13.5, 13.6)
    return level


def the_gauntlet():
    # The whole row on one long way: a causeway under two fans, a shrink token for the
    # slit into a spiked corridor, a walled room of pegs and domes, and a last causeway
    # that a gravity well in the void tugs at.
    level = Level(6, 6, "The Gauntlet",
                  "Fans, slits, spikes, pegs and a well: run the whole gauntlet",
                  target=45)
    level.floor(0, 0, 3, 3)                         # the start
    level.floor(3, 1, 9, 1)                         # the fans' causeway, east
    level.floor(5, 2, 1, 2)                         # the fans' stands
    level.floor(9, 2, 1, 2)
    level.floor(6.6, 0.2, 1.5, 2.6)                 # a landing
    level.fan(5.5, 3.5, "down", 1400, 0, 3.0)
    level.fan(9.5, 3.5, "down", 1700, 700, 3.0)
    level.floor(12, 0, 5, 4.8)                      # the east island
    level.block(12, 4.4, 2.15, WALL)                # its north wall, a slit in it
    level.block(14.85, 4.4, 2.15, WALL)
    level.shrink(13, 2.8, 6000)
    # The spiked corridor north, 1.2 wide between metal walls.
    level.floor(13.5, 4.8, 2, 4.7)
    level.block(13.5, 4.8, WALL, 4.7, "1,metal")
    level.block(15.1, 4.8, WALL, 4.7, "1,metal")
    level.spikes(13.7, 6.0, 0, 0)
    level.spikes(15.3, 7.8, 180, 500)
    level.spikes(13.7, 9.6, 0, 1000)
    # The walled room of pegs and domes, west.
    level.floor(3, 9.5, 14, 4)
    level.block(3, 9.5, 10.5, 0.3)
    level.block(15.5, 9.5, 1.5, 0.3)
    level.block(3, 13.2, 0.3, 0.3)
    level.block(4.5, 13.2, 12.5, 0.3)
    level.block(3, 9.8, 0.3, 3.4)
    level.block(16.7, 9.8, 0.3, 3.4)
    _forest(level, 5, 10.6, 5, 2, 1.6, 1.6)
    level.stud(12.8, 12.6, 0.5)
    level.stud(5.8, 9.9, 0.3)
    # The last causeway north, a well in the void to its west, and the exit pad.
    level.floor(3.3, 13.5, 1.2, 3)
    level.floor(4.5, 15.5, 3, 2.5)
    level.gravity(-0.5, 15)
    level.ball(1.5, 1.5)
    for x, y in ((7.35, 0.7), (16, 1), (14.5, 10.6), (9.8, 12.9), (3.9, 12.5)):
        level.cubit(x, y)
    level.exit(6.2, 16.8)
    return level


LEVELS = [crosswinds, undertow, pin_forest, spike_row, tight_squeeze, quicksilver,
          the_gauntlet]
