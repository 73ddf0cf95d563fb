"""Row 7: electric fences, the creature and its kinds, power pills, and two balls.
Level units; y grows down the drawing and up the screen."""

from svglevel import BLUE, RED, YELLOW, Level


def live_wires():
    # Beams stretch between fence posts across the paths, on for two seconds and off
    # for two. The first gate is a single beam; then an airlock of two beams that take
    # turns, with room to wait between them; then a climb through three beams that go
    # dark one after another, a wave to ride; and last a narrow spur out to an island,
    # its beam on its own beat.
    level = Level(0, 7, "Live Wires", "Beams switch on and off: cross while they are dark",
                  target=40)
    pads = ((0, 0, 4, 4), (12, 0, 4, 4), (12, 12, 4, 4), (0, 12, 4, 4))
    for pad in pads:
        level.floor(*pad)
    level.floor(4, 1, 8, 2)           # east from the start
    level.floor(13, 4, 2, 8)          # north
    level.floor(4, 13, 8, 2)          # west to the exit
    level.floor(7.4, 9, 1.2, 4)       # the spur to the island
    level.floor(6, 6, 4, 3)           # the island
    level.gate(5.5, 1, 5.5, 3, 1, 0)            # a single beam
    level.gate(8, 1, 8, 3, 4, 0)                # the airlock: two beams in turn
    level.gate(10.5, 1, 10.5, 3, 7, 2000)
    level.gate(13, 6, 15, 6, 10, 0)             # the wave north
    level.gate(13, 8, 15, 8, 13, 400)
    level.gate(13, 10, 15, 10, 16, 800)
    level.gate(7.4, 11, 8.6, 11, 19, 1000)      # the spur
    for pad in pads:
        level.bollards(*pad)
    level.ball(2, 2)
    for x, y in ((14, 2), (14, 14), (8, 7)):
        level.cubit(x, y)
    level.exit(2, 14)
    return level


def rush_hour():
    # Four lanes run north and south, a creature walking each and turning back at the
    # open ends. To a creature the ball is a wall, but one that gives: met head on in a
    # lane it shoves the ball back, and off the end of the lane or the side of a
    # crossing. Islands stand between the lanes at other heights, so to go on the ball
    # joins a lane for a stretch: just after its creature has passed, going the other way.
    level = Level(1, 7, "Rush Hour", "Creatures shove you aside: go just after one has passed",
                  target=30)
    w = 1.2
    lanes = (4, 7, 10, 13)
    for x in lanes:
        level.floor(x - w / 2, 2, w, 12)
    level.floor(0, 6.5, lanes[0] - w / 2, 3)                        # the start, west
    level.floor(lanes[-1] + w / 2, 6.5, 16.5 - lanes[-1] - w / 2, 3)  # the exit, east
    islands = ((lanes[0], 12), (lanes[1], 4), (lanes[2], 12))
    for x, y in islands:
        level.floor(x + w / 2, y - 1, lanes[1] - lanes[0] - w, 2)
    # Each creature walks up its lane a little east of its middle and back down a
    # little west of it; they start at different places along their walks.
    for x, y in zip(lanes, (13.15, 13.9, 11.9, 9.85)):
        level.fuggle(x + 0.2, y)
    level.ball(1.5, 8)
    for x, y in islands:
        level.cubit(x + 1.5, y)
    level.exit(15.2, 8)
    return level


def pest_control():
    # Three strips with a creature walking each, the cubits in bays beside the ends of
    # the outer two. A powered ball bursts a creature it touches, so with a pill in hand
    # a strip is the ball's; without, its creature shoves the ball off the end. A pill
    # lasts ten seconds, not long enough for both outer strips: the second pill waits
    # in a bay up the middle strip, whose creature walks across the hub.
    level = Level(2, 7, "Pest Control", "A power pill bursts creatures: ten seconds, use them well",
                  target=40)
    w = 1.2
    strips = (2, 8, 14)
    for x in strips:
        level.floor(x - w / 2, 3, w, 10)
    level.floor(6.5, 6.5, 3, 3)                      # the hub, on the middle strip
    level.floor(2.6, 7.4, 3.9, w)                    # the bridges west
    level.floor(9.5, 7.4, 3.9, w)                    # and east
    bays = ((2.6, 11.8), (2.6, 3), (12.2, 11.8), (12.2, 3))
    for x, y in bays + ((8.6, 11.8),):
        level.floor(x, y, w, w)
    for x, y in ((2, 4), (8, 11), (14, 8)):
        level.fuggle(x + 0.2, y)
    level.ball(7, 9.1)
    level.powerpill(6.9, 6.9)
    level.powerpill(9.2, 12.4)                       # in the middle strip's bay
    for x, y in bays:
        level.cubit(x + w / 2, y + w / 2)
    level.exit(9.1, 6.9)
    return level


def sentries():
    # A causeway runs east, crossed by four lanes; an electric creature walks each, up
    # and down, and the first touch explodes the ball. The lanes are of four lengths, so
    # each sentry keeps its own beat, and the cubits wait in bays beside the ends of the
    # lanes: into a lane only just after its sentry has passed, going the other way. A
    # power pill in a bay bursts a sentry, once. From that bay a thin strip climbs to a
    # lone pad: the secret exit to the bonus level (4, 1), there with 40 stars.
    level = Level(3, 7, "Sentries", "Electric creatures explode the ball: dash behind them",
                  target=48)
    w = 1.2
    level.floor(0, 7, 16, 2)                         # the causeway
    lanes = ((3.5, 4, 12), (7, 2, 14), (10.5, 5, 11), (13.5, 3, 13))
    for x, y1, y2 in lanes:
        level.floor(x - w / 2, y1, w, y2 - y1)
    bays = ((3.5 + w / 2, 12 - w), (7 + w / 2, 2), (10.5 + w / 2, 11 - w), (13.5 + w / 2, 13 - w))
    for x, y in bays:
        level.floor(x, y, w, w)
    for (x, y1, y2), start in zip(lanes, (11.85, 2.7, 9, 11.45)):
        level.fuggle(x + 0.2, start, "electro")
    level.ball(1, 8)
    for x, y in bays[:2] + bays[3:]:
        level.cubit(x + w / 2, y + w / 2)
    x, y = bays[2]
    level.powerpill(x + w / 2, y + w / 2)
    level.capsule_floor(x + w / 2, y + w / 2, 10.6, 14, 0.25)
    level.circle_floor(10.4, 14.6, 0.9)
    level.exit(15.2, 8)
    level.exit(10.4, 14.6, "hidden3")
    return level


def the_bull():
    # A pen with thick walls, two big creatures running round it along the walls, half
    # a lap apart. A big creature kicks a ball that touches it far across the board.
    # The middle of the pen, inside their round, is safe; so are the nooks cut into the
    # walls, where the cubits are. Dash across the bulls' track behind one, wait in the
    # nook for the next to pass, dash back; last, out by the door to the exit, where a
    # kick would throw the ball over the edge.
    level = Level(4, 7, "The Bull", "Big creatures kick you away: the middle and the nooks are safe",
                  target=42)
    lo, hi, t = 3, 13, 1.2                   # the pen's inside, and its walls' thickness
    gap, d = 1.2, 1.0                        # a nook's width and depth
    level.floor(lo - t, lo - t, hi - lo + 2 * t, hi - lo + 2 * t)
    level.floor(hi + t, 7, 2, 2)             # the exit, outside the door
    wall = "1,metal"
    # Each side: where along it the nooks are cut, and for the east side the door.
    sides = {"west": [9.4], "east": [4.4], "south": [9.4], "north": [5.4]}
    door = (7.2, 8.8)
    for side, cuts in sides.items():
        spans = [(c, c + gap, d) for c in cuts]
        if side == "east":
            spans.append((door[0], door[1], t))
        spans.sort()
        start = lo - t if side in ("west", "east") else lo
        end = hi + t if side in ("west", "east") else hi
        pieces = []
        for a, b, depth in spans:
            pieces.append((start, a, t))
            pieces.append((a, b, t - depth))
            start = b
        pieces.append((start, end, t))
        for a, b, thick in pieces:
            if thick <= 0:
                continue
            if side == "west":
                level.block(lo - t, a, thick, b - a, wall)
            elif side == "east":
                level.block(hi + t - thick, a, thick, b - a, wall)
            elif side == "south":
                level.block(a, lo - t, b - a, thick, wall)
            else:
                level.block(a, hi + t - thick, b - a, thick, wall)
    # The bulls start half a lap apart on their round, one at each far corner.
    level.fuggle(hi - 1.21, lo + 1.5, "big")
    level.fuggle(lo + 1.21, hi - 1.5, "big")
    level.ball(8, 8)
    reach = lo - d / 2
    for x, y in ((reach, 10), (hi + d / 2, 5), (10, reach), (6, hi + d / 2)):
        level.cubit(x, y)
    level.exit(hi + t + 1, 8)
    return level


def side_by_side():
    # Two balls, two walled halls with a gulf between them: every lean rolls both. Each
    # hall is parted by walls with a gap at alternate ends, the two halls' gaps out of
    # step, and each hall's side towards the gulf lies open in places. So one ball is
    # steered while the other rests against a wall the lean presses it into; lean the
    # wrong way and the resting ball rolls into the gulf.
    level = Level(5, 7, "Side by Side", "Both balls roll as you lean: let walls hold one while the other goes",
                  target=21)
    t, b = 0.3, 0.4                                  # outer walls, and the walls across
    level.floor(0, 0, 7, 16)                         # the west hall
    level.floor(9, 0, 7, 16)                         # the east hall
    # The west hall: walled west, south and north; its east side walled only at the ends.
    level.block(0, 0, t, 16)
    level.block(t, 0, 7 - t, t)
    level.block(t, 16 - t, 7 - t, t)
    level.block(7 - t, t, t, 4 - t)
    level.block(7 - t, 12 + b, t, 4 - t - b)
    level.block(t, 4, 5.4 - t, b)                    # gaps east, west, east
    level.block(1.7, 8, 7 - 1.7, b)
    level.block(t, 12, 5.4 - t, b)
    # The east hall: walled east, south and north; its west side walled but for the
    # third part.
    level.block(16 - t, 0, t, 16)
    level.block(9, 0, 7 - t, t)
    level.block(9, 16 - t, 7 - t, t)
    level.block(9, t, t, 8 - t)
    level.block(9, 12 + b, t, 4 - t - b)
    level.block(10.6, 4, 16 - t - 10.6, b)           # gaps west, east, west
    level.block(9, 8, 14.3 - 9, b)
    level.block(10.6, 12, 16 - t - 10.6, b)
    level.ball(1.5, 2)
    level.ball(14.5, 2)
    for x, y in ((3.5, 7.5), (3.5, 11.5), (12.5, 3.5), (12.5, 7.5)):
        level.cubit(x, y)
    level.exit(6, 14.5)
    level.exit(10, 14.5)
    return level


def _niche(level, x, y, w=1.4, depth=1.6, t=0.4):
    """Walls either side of a niche w wide and `depth` deep, its back against the wall
    whose south face runs at y + depth, open to the south."""
    level.block(x - t, y, t, depth)
    level.block(x + w, y, t, depth)


def buddy_system():
    # Two balls in three rooms, one above another, and every door held by the other
    # ball. A wait pad in a niche keeps the yellow doors up while a ball sits on it:
    # lean north and the sitter stays pressed into its niche while the other ball goes
    # through. Beyond each yellow door a button lifts the door the sitter needs.
    level = Level(6, 7, "Buddy System", "One ball holds the door for the other: take turns",
                  target=42)
    level.floor(0, 0, 16, 16)
    t, b = 0.3, 0.4
    level.block(0, 0, 16, t)
    level.block(0, 16 - t, 16, t)
    level.block(0, t, t, 16 - 2 * t)
    level.block(16 - t, t, t, 16 - 2 * t)
    # The wall between the south and middle rooms: a red door and a yellow door.
    y1 = 5.6
    level.block(t, y1, 7 - t, b)
    level.block(7, y1, 1.6, b, colour=RED)
    level.block(8.6, y1, 12 - 8.6, b)
    level.block(12, y1, 1.6, b, colour=YELLOW)
    level.block(13.6, y1, 16 - t - 13.6, b)
    _niche(level, 2, y1 - 1.6)
    level.waitpad(2.7, y1 - 0.7)
    # The wall between the middle and north rooms: a yellow door and a blue door.
    y2 = 10.6
    level.block(t, y2, 7 - t, b)
    level.block(7, y2, 1.6, b, colour=YELLOW)
    level.block(8.6, y2, 12 - 8.6, b)
    level.block(12, y2, 1.6, b, colour=BLUE)
    level.block(13.6, y2, 16 - t - 13.6, b)
    _niche(level, 2, y2 - 1.6)
    level.waitpad(2.7, y2 - 0.7)
    level.switch(14.6, 9.4, RED)
    level.switch(14.6, 14.6, BLUE)
    level.ball(2, 1.5)
    level.ball(8, 1.5)
    for x, y in ((10.3, 4.5), (7.8, 8.2), (14.6, 7), (7.8, 13.2)):
        level.cubit(x, y)
    level.exit(2.5, 14.5)
    level.exit(10.5, 14.5)
    return level


def power_station():
    # Everything of this row round one ring: a walled ring track, open on its inner
    # edge, with a beam across each side; an electric creature laps it along the outer
    # wall, the other way round from the ball; a power pill in a corner to burst it, and
    # the inner corners of the ring, out of its reach, to wait in. From the ring a narrow
    # bridge with an airlock of beams leads to the station, where a big creature paces
    # between the cubit and the exit.
    level = Level(7, 7, "Power Station", "Beams, creatures and a pill: round the ring and into the station",
                  target=52)
    n, w, t = 16, 2, 0.3
    level.floor(0, 0, n, w)
    level.floor(0, n - w, n, w)
    level.floor(0, w, w, n - 2 * w)
    level.floor(n - w, w, w, n - 2 * w)
    level.block(0, 0, n, t)
    level.block(0, n - t, n, t)
    level.block(0, t, t, n - 2 * t)
    level.block(n - t, t, t, n - 2 * t)
    # A beam across each side of the ring, from a post in the wall to one on the edge.
    level.gate(8, t / 2, 8, w, 1, 0)
    level.gate(n - t / 2, 8, n - w, 8, 4, 1000)
    level.gate(8, n - t / 2, 8, n - w, 7, 0)
    level.gate(t / 2, 8, w, 8, 10, 1000)
    # The bridge to the station, with its airlock.
    level.floor(5, w, 1.6, 4)
    level.gate(5, 2.9, 6.6, 2.9, 13, 0)
    level.gate(5, 4.8, 6.6, 4.8, 16, 2000)
    level.floor(5, 6, 6, 5)                          # the station
    level.fuggle(t + 0.45, 10, "left", "electro")
    level.fuggle(8.5, 8, "big")
    level.ball(1.6, 1.6)
    level.powerpill(n - 1.6, 1.6)
    for x, y in ((n - 1.6, n - 1.6), (1.6, n - 1.6), (5.6, 10.4)):
        level.cubit(x, y)
    level.exit(10.4, 10.4)
    return level


LEVELS = [live_wires, rush_hour, pest_control, sentries, the_bull, side_by_side, buddy_system,
          power_station]

