"""Row 1: open edges, and walls. Level units; y grows down the drawing and up the screen."""

from svglevel import Level


def the_spiral():
    # A path two units wide with open edges winds in to the exit: too fast into a
    # corner and the ball goes over. The cubits stand in the corners, where the player
    # has to slow down anyway.
    level = Level(0, 1, "The Spiral", "Open edges: slow down for the corners or fall off",
                  target=24)
    level.floor(0, 0, 14, 2)      # along the bottom, eastwards
    level.floor(12, 2, 2, 10)     # up the right side
    level.floor(0, 10, 12, 2)     # along the top, westwards
    level.floor(0, 4, 2, 6)       # down the left side
    level.floor(2, 4, 7, 2)       # in towards the middle
    level.floor(7, 6, 2, 2)       # the last step, up to the exit
    level.ball(1, 1)
    for x, y in ((13, 1), (13, 11), (1, 11), (1, 5)):
        level.cubit(x, y)
    level.exit(8, 7)
    return level


def four_rooms():
    # A walled square parted into four rooms that open one into the next round a ring;
    # the walls stop the ball, so the player may lean hard and steer by them. A pillar
    # stands in each room.
    level = Level(1, 1, "Four Rooms", "Walls stop the ball: go through the doors to every cubit",
                  target=26)
    level.floor(0, 0, 15, 15)
    wall = 0.4
    # The outer walls.
    level.block(0, 0, 15, wall)
    level.block(0, 15 - wall, 15, wall)
    level.block(0, wall, wall, 15 - 2 * wall)
    level.block(15 - wall, wall, wall, 15 - 2 * wall)
    # The cross between the rooms, each arm with its door (two units wide) but the
    # left one, so the rooms are walked round in order: south-west, south-east,
    # north-east, north-west.
    mid = 7.3
    level.block(mid, wall, wall, 3.1)              # bottom arm, door at y 3.5..5.5
    level.block(mid, 5.5, wall, 1.8)
    level.block(mid + wall, mid, 2.1, wall)        # right arm, door at x 9.8..11.8
    level.block(11.8, mid, 15 - wall - 11.8, wall)
    level.block(mid, mid + wall, wall, 1.8)        # top arm, door at y 9.5..11.5
    level.block(mid, 11.5, wall, 15 - wall - 11.5)
    level.block(wall, mid, mid - wall, wall)       # left arm, closed
    level.block(mid, mid, wall, wall)
    for x, y in ((3.7, 3.7), (11.3, 3.7), (11.3, 11.3), (3.7, 11.3)):
        level.post(x, y, 0.6, 1.5)
    level.ball(2, 2)
    for x, y in ((2, 5.5), (13.2, 1.8), (13.2, 13.2), (5.5, 13.2), (1.8, 9.5)):
        level.cubit(x, y)
    level.exit(5.5, 9.5)
    return level


LEVELS = [the_spiral, four_rooms]
