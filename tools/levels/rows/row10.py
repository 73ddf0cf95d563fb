"""Row 10: the last and hardest row, each level a mastery of several elements at once.
Level units; y grows down the drawing and up the screen. In a move script "down" is
towards larger y, so up the screen."""

import math

from svglevel import BLUE, RED, YELLOW, Level

WALL = "1,metal"


def countdown():
    # Nowhere to stand for long. A plank of loose slabs east between spikes that shoot
    # across it in a wave; a plank of loose slabs north through the wind of three fans in
    # a wave; a hair-thin beam west through pistons and a beam; stepping stones north that
    # fade. Each plank must be taken in one run, at the pace its wave sets.
    level = Level(0, 10, "Countdown",
                  "Loose planks, no stopping: run each one at the pace of its wave",
                  target=39)
    level.floor(0, 0, 3, 3)                       # the start
    for i in range(6):                            # east, between the spikes
        level.floor(3.05 + i, 1.2, 0.95, 0.6, "fall")
    for i, x in enumerate((4, 5.5, 7, 8.5)):
        side = 0.55 if i % 2 == 0 else 2.45
        level.floor(x - 0.4, side - 0.4, 0.8, 0.8)
        level.spikes(x, side, 90 if i % 2 == 0 else 270, 375 * i)
    level.floor(9, 0.5, 1.8, 2.3)                 # the first islet
    for i in range(6):                            # north, through the wind
        level.floor(9.6, 2.85 + i, 0.6, 0.95, "fall")
    for i, y in enumerate((4, 5.5, 7)):
        level.floor(11.9, y - 0.6, 1.2, 1.2)
        level.fan(12.5, y, "left", 2000, 375 * i)
    level.floor(9, 8.8, 1.8, 1.8)                 # the second islet
    level.floor(3.5, 9.45, 5.5, 0.4)              # west, the hair-thin beam
    for i, x in enumerate((7.8, 4.6)):
        level.block(x, 9.2, 0.5, 0.9, f"1,metal,updown,1500,{750 * i}")
    level.fence(6.6, 8.7, 1)
    level.fence(6.6, 10.6, 2)
    level.floor(1.8, 8.8, 1.7, 1.8)               # the third islet
    for i in range(3):                            # north, the fading stones
        level.floor(1.95, 10.9 + 1.3 * i, 1.4, 1.2, f"fade,{600 + 700 * i}")
    level.floor(0.5, 14.8, 4, 2.5)                # the exit
    level.bollards(0, 0, 3, 3)
    level.bollards(0.5, 14.8, 4, 2.5)
    level.ball(1.5, 1.5)
    for x, y in ((6.25, 1.5), (9.9, 5.5), (3.9, 9.65), (2.65, 12.8)):
        level.cubit(x, y)
    level.exit(2.5, 16.2)
    return level


def _room(level, x, y, w, h, doors):
    """A floor walled round its edge, with gaps: `doors` maps a side ("n", "s", "e",
    "w") to the middle and width of its gap."""
    level.floor(x, y, w, h)
    t = 0.3
    sides = {"s": (x, y, w, True), "n": (x, y + h - t, w, True),
             "w": (x, y + t, h - 2 * t, False), "e": (x + w - t, y + t, h - 2 * t, False)}
    for side, (sx, sy, length, along_x) in sides.items():
        start = sx if along_x else sy
        pieces = [(start, start + length)]
        if side in doors:
            mid, width = doors[side]
            pieces = [(start, mid - width / 2), (mid + width / 2, start + length)]
        for a, b in pieces:
            if b - a <= 0.01:
                continue
            if along_x:
                level.block(a, sy, b - a, t)
            else:
                level.block(sx, a, t, b - a)


def handover():
    # Three balls under one board, each with a run of its own, and each run opening the
    # way for the next. The first climbs the west side over loose slabs and a fading beam
    # to the blue button, which opens the second's pen; the second comes out through a
    # pipe and climbs the middle beam to the red button, which opens the third's; the
    # third comes down the same beam past it. Two fans blow across the beam, and fans
    # blow only the third ball.
    level = Level(1, 10, "Handover",
                  "Each ball's run opens the next one's pen; the wind blows only the last",
                  target=36)
    level.floor(0, 0, 3, 3)                       # the first ball's run, west
    for i in range(5):
        level.floor(1.2, 3.05 + i, 0.6, 0.95, "fall")
    level.floor(0.5, 8, 2, 2)
    level.floor(1.2, 10, 0.6, 2.5, "fade,1200")
    level.floor(0, 12.5, 4, 3.5)
    level.switch(3.2, 13.5, BLUE)
    _room(level, 13, 0, 4, 4, {"w": (2, 1.2)})    # the second ball's pen
    level.block(13, 1.4, 0.3, 1.2, colour=BLUE)
    level.tube(9, 1.5, 4, 1)
    _room(level, 6, 0.5, 3, 3, {"n": (7.5, 1.2), "e": (2, 1.2)})
    level.floor(7.2, 3.5, 0.6, 4.3)               # the middle beam
    level.floor(5.6, 7.8, 3.6, 1.9)
    level.switch(8.7, 8.75, RED)
    level.floor(7.2, 9.7, 0.6, 3.2)
    for y in (5.5, 11.3):
        level.floor(9.9, y - 0.6, 1.2, 1.2)
        level.fan(10.5, y, "left", 2000, 0, 4.0)
    _room(level, 13, 12.4, 4, 3.6, {"w": (14.4, 1.2)})  # the third ball's pen
    level.block(13, 13.8, 0.3, 1.2, colour=RED)
    level.tube(9, 13.9, 4, 1)
    _room(level, 6, 12.9, 3, 3, {"s": (7.5, 1.2), "e": (14.4, 1.2)})
    level.ball(1.5, 1.5)
    level.ball(15, 2)
    level.ball(15, 14.4)
    level.exit(1.2, 15.2)
    level.exit(6.2, 8.75)
    level.exit(6.8, 1.1)
    return level


def hunting_ground():
    # Creatures everywhere, each of its own kind. A walled ring where a creature walks
    # round and round, the cubits in niches off it to be snatched behind its back; a
    # strip across the yard where a big one paces and kicks anything it meets off the
    # edge; a bridge where two spark creatures pace up and down: take the power pill at
    # its foot and blow them away before it wears off. Gaps too narrow for a ball to
    # fall into, but wide enough to turn a creature, keep each to its beat.
    level = Level(2, 10, "Hunting Ground",
                  "Dodge the creatures, mind the big one, and blast the sparks with the pill",
                  target=53)
    level.floor(0, 1.5, 3, 3)                     # the start
    level.floor(3, 0, 6.6, 6.6)                   # the ring
    level.block(3, 0, 6.6, 0.3)
    level.block(3, 6.3, 6.6, 0.3)
    level.block(3, 0.3, 0.3, 2.2)
    level.block(3, 3.7, 0.3, 2.6)
    level.block(9.3, 0.3, 0.3, 2.2)
    level.block(9.3, 3.7, 0.3, 2.6)
    level.block(4.5, 1.5, 1.2, 3.6)               # the middle, with a niche each side
    level.block(6.9, 1.5, 1.2, 3.6)
    level.block(5.7, 2.7, 1.2, 1.2)
    level.fuggle(3.9, 0.8, "left")
    level.floor(9.6, 0, 2.6, 7)                   # the yard
    level.floor(12.5, 0, 2, 7)                    # the big one's strip
    level.fuggle(13.5, 1.5, "big")
    level.floor(14.8, 0, 2, 7)
    level.powerpill(10.9, 6.4)
    level.floor(10.4, 7.3, 1, 4.4)                # the bridge
    level.fuggle(10.9, 9, "electro")
    level.floor(9, 12, 4, 4)                      # the exit
    level.bollards(0, 1.5, 3, 3)
    level.ball(1.5, 3)
    for x, y in ((6.3, 2.1), (6.3, 4.5), (15.8, 3.5)):
        level.cubit(x, y)
    level.exit(11, 14.5)
    return level


def river_traffic():
    # A river in three lanes, a raft in each, and no raft ever carries the ball: it must
    # keep pace. Each raft rests a second at either end of its lane, and each rests beside
    # the next lane's raft for a second only: step across then, ride it to its other end,
    # and step across again. A cubit hangs over each lane. Beyond the river a drawbridge
    # to knock down on the run.
    level = Level(3, 10, "River Traffic",
                  "Rafts rest side by side for a moment: step across then, and keep pace",
                  target=53)
    level.floor(0, 0, 3.5, 3, "step,0.5")         # the start, a step up
    level.floor(3.5, 0, 4, 3)                     # the south quay
    level.floor(4.3, 3.05, 2.4, 2.4, "wait,4,right,6,wait,4,left,6")
    level.floor(6.3, 5.5, 2.4, 2.4, "left,2,wait,4,right,6,wait,4,left,4")
    level.floor(8.3, 7.95, 2.4, 2.4, "left,4,wait,4,right,6,wait,4,left,2")
    level.floor(2, 10.4, 12, 2.8)                 # the north quay
    level.drawbridge(3, 13.2, 1.5, 2.3)
    level.floor(1.5, 15.5, 4.5, 2)                # the exit
    level.bollards(3.5, 0, 4, 3)
    level.ball(1.2, 1.5)
    for x, y in ((8.5, 4.25), (7.5, 6.7), (9.5, 9.15), (12.5, 12)):
        level.cubit(x, y)
    level.exit(4.5, 16.5)
    return level


def _polar(cx, cy, r, degrees):
    a = math.radians(degrees)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def singularity():
    # A gravity well in the middle of everything and a ring of round pads about it just
    # out of its reach. Two straight strips cut across the ring, inside it, past the
    # well: at their middles, where their cubits are, the pull is three quarters of a
    # full lean. Two fans blow across the ring towards the well.
    level = Level(4, 10, "Singularity",
                  "Cut across the well's pull for the cubits, leaning against it all the way",
                  target=45)
    cx, cy, r = 8.5, 8.5, 6.4
    level.circle_floor(cx, cy, 1.1)
    level.gravity(cx, cy)
    angles = list(range(0, 360, 45))
    pads = {a: _polar(cx, cy, r, a) for a in angles}
    for a in angles:
        level.circle_floor(*pads[a], 0.9)
    for a in angles:
        level.capsule_floor(*pads[a], *pads[(a + 45) % 360], 0.35)
    for a, b in ((0, 90), (180, 270)):               # the strips across, past the well
        level.capsule_floor(*pads[a], *pads[b], 0.35)
        mx, my = (pads[a][0] + pads[b][0]) / 2, (pads[a][1] + pads[b][1]) / 2
        level.cubit(mx, my)
    fx, fy = _polar(cx, cy, r + 1.6, 22.5)          # fans blowing in across the ring
    level.floor(fx - 0.6, fy - 0.6, 1.2, 1.2)
    level.fan(fx, fy, "left", 2000, 0, 3.0)
    fx, fy = _polar(cx, cy, r + 1.6, 157.5)
    level.floor(fx - 0.6, fy - 0.6, 1.2, 1.2)
    level.fan(fx, fy, "right", 2000, 1000, 3.0)
    level.ball(*pads[270])
    for a in (315, 135):
        level.cubit(*pads[a])
    level.exit(*pads[90])
    return level


def the_vault():
    # A vault of every lock. The blue door to the east wing opens to a button hidden
    # behind a soft wall; three red plates, one in each wing, must all be on for the
    # vault's inner door, and one more step on any turns it off again; the vault's outer
    # door is yellow, held up only while the ball sits on a pad at the far end of a
    # roofed corridor, so it is a sprint in the dark from the pad to the door. Pistons
    # rise and sink in the way north.
    level = Level(5, 10, "The Vault",
                  "Every lock at once: find the soft wall, light every plate, race the door",
                  target=41)
    level.floor(0, 0, 3, 3)                       # the start
    level.floor(3, 0.5, 9, 2)                     # the south corridor
    level.block(3, 0.5, 9, 0.3)
    level.block(3, 2.2, 6, 0.3)
    level.block(9, 2.2, 1, 0.3, "soft")           # the soft wall
    level.block(10, 2.2, 2, 0.3)
    level.floor(8.7, 2.5, 2.6, 1.6)               # the button's niche behind it
    level.block(8.7, 2.5, 0.3, 1.6)
    level.block(11, 2.5, 0.3, 1.6)
    level.block(8.7, 3.8, 2.6, 0.3)
    level.switch(10.55, 3.35, BLUE)
    level.toggle(5, 1.5, "red")
    level.block(11.7, 0.8, 0.3, 1.4, colour=BLUE)
    _room(level, 12, 0, 5, 5, {"w": (1.5, 1.4), "n": (15, 2)})    # the east wing
    level.toggle(14.5, 2.5, "red")
    level.floor(14, 5, 2, 6)                      # the way north, with pistons
    level.block(13.7, 5, 0.3, 6)
    level.block(16, 5, 0.3, 6)
    for i, y in enumerate((6.6, 8.8)):
        level.block(14, y, 2, 0.5, f"1,metal,updown,1200,{600 * i}")
    _room(level, 12, 11, 5, 5.5, {"s": (15, 2), "w": (14, 2)})    # the north wing
    level.toggle(15.5, 12.5, "red")
    level.waitpad(16, 15.6)
    level.floor(5.5, 13, 6.5, 2)                  # the roofed corridor west
    level.block(5.5, 14.7, 6.5, 0.3)
    level.roof(5.5, 13, 6.5, 2)
    _room(level, 5.5, 5, 6, 8, {"n": (8.5, 1.4)})  # the vault
    level.block(7.8, 12.7, 1.4, 0.3, colour=YELLOW)
    level.block(7, 6.5, 3, 0.3)                   # its inner room
    level.block(7, 6.8, 0.3, 2.4)
    level.block(9.7, 6.8, 0.3, 2.4)
    level.block(7.3, 8.9, 0.5, 0.3)
    level.block(9.2, 8.9, 0.5, 0.3)
    level.block(7.8, 8.9, 1.4, 0.3, colour=RED)
    level.ball(1.5, 1.5)
    for x, y in ((16.2, 0.8), (15, 7.7), (10.5, 14)):
        level.cubit(x, y)
    level.exit(8.5, 7.6)
    return level


def full_circle():
    # The last level: once round the board through a bit of everything. Down from the
    # start over a plank of loose slabs between spikes in a wave; a drawbridge to knock
    # down; a bumper, then a pipe north, then another bumper, and the energy bridge west
    # they raise, with a fan blowing across it; a yard paced by a spark creature, a red
    # plate in its path; a token that shrinks the ball for the needle's eye between two
    # domes; and the exit behind a red door that only three lit plates lift.
    level = Level(6, 10, "Full Circle",
                  "A bit of everything, once round the board: the last test", target=41)
    down = 16000
    level.floor(0, 0, 4, 3.5, "step,0.5")         # the start, a step up
    for i in range(9):                            # the loose plank east, between spikes
        level.floor(4.05 + i, 1.45, 0.95, 0.6, "fall")
    for i, x in enumerate((5.5, 7.5, 9.5, 11.5)):
        side = 0.8 if i % 2 == 0 else 2.7
        level.floor(x - 0.4, side - 0.4, 0.8, 0.8)
        level.spikes(x, side, 90 if i % 2 == 0 else 270, 500 * i)
    level.floor(13, 0, 4, 3.5)
    level.toggle(14, 1.75, "red")
    level.drawbridge(14.25, 3.5, 1.5, 2.5)        # north over a drawbridge
    level.floor(13, 6, 4, 3.5)
    level.bumper(16.6, 7.75, horizontal=False, down_ms=down)
    level.tube(14.5, 9.5, 1, 4)                   # the pipe north, a plate in it
    level.toggle(15, 11.5, "red")
    level.floor(13, 13.5, 4, 3.5)
    level.bumper(16.6, 15.25, horizontal=False, down_ms=down)
    level.bridge(10.5, 14.75, 2.5, 1)             # the energy bridge west
    level.floor(11.15, 12.4, 1.2, 1.2)
    level.fan(11.75, 13, "up", 2000, 0, 2.5)
    level.floor(6, 12.4, 4.5, 4.6)                # the creature's yard, a plate in its path
    level.fuggle(8.6, 12.8, "electro")
    level.toggle(8.6, 15.25, "red")
    level.shrink(7, 15.25, 4000)
    level.stud(6, 14.55, 0.35)                    # the needle's eye
    level.stud(6, 15.95, 0.35)
    level.floor(0, 13.5, 6, 3.5)                  # the exit, behind its red door
    level.block(2.6, 13.5, 0.3, 1.05)
    level.block(2.6, 15.95, 0.3, 1.05)
    level.block(2.6, 14.55, 0.3, 1.4, colour=RED)
    for ground in ((13, 0, 4, 3.5), (13, 6, 4, 3.5), (13, 13.5, 4, 3.5)):
        level.bollards(*ground)
    level.ball(1.5, 1.75)
    for x, y in ((16, 1.2), (14, 6.8), (14.2, 16.3), (4.5, 16)):
        level.cubit(x, y)
    level.exit(1.3, 15.25)
    return level


LEVELS = [countdown, handover, hunting_ground, river_traffic, singularity, the_vault, full_circle]
