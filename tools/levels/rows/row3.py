"""Row 3: moving floors, drawbridges, round floors and tubes.
Level units; y grows down the drawing and up the screen. In a move script "down" is
towards larger y, so up the screen."""

from svglevel import Level


def the_ferries():
    # Crate rafts shuttle across the gaps at two units a second, resting a second at
    # each end. A raft does not carry the ball: the player must lean to keep pace with
    # it, board while it rests and step off when it has docked. The third raft passes
    # under a cubit hanging over the water.
    level = Level(0, 3, "The Ferries", "Rafts do not carry you: keep pace with them to cross",
                  target=35)
    docks = ((0, 0, 4, 4), (12, 0, 4, 4), (12, 12, 4, 4), (0, 12, 4, 4))
    for dock in docks:
        level.floor(*dock)
    level.floor(4, 0.75, 2.5, 2.5, "wait,4,right,5.5,wait,2,left,5.5")
    level.floor(12.75, 9.5, 2.5, 2.5, "up,5.5,wait,2,down,5.5,wait,2")
    level.floor(4, 12.75, 2.5, 2.5, "wait,2,right,5.5,wait,2,left,5.5")
    for dock in docks:
        level.bollards(*dock)
    level.ball(2, 2)
    for x, y in ((14, 2), (14, 14), (8, 14)):
        level.cubit(x, y)
    level.exit(2, 14)
    return level



def drawbridges():
    # Drawbridges stand on their hinges across the moats. A gentle push only makes one
    # wobble; a hard run at the hinge knocks it down flat, and then it is a floor. Each
    # island is long in the direction of its drawbridge, room for a run-up.
    level = Level(1, 3, "Drawbridges", "Run hard at a drawbridge's hinge to knock it down",
                  target=26)
    islands = ((0, 0, 4.5, 3.5), (7, 0, 3.5, 4.5), (5, 7, 5.5, 3.5), (13, 7, 3.5, 4.5),
               (12.5, 14, 4.5, 3))
    for ground in islands:
        level.floor(*ground)
    level.drawbridge(4.5, 0.75, 2.5, 2)      # east: hinged on its west edge
    level.drawbridge(7.75, 4.5, 2, 2.5)      # north: hinged on its south edge
    level.drawbridge(10.5, 7.75, 2.5, 2)     # east
    level.drawbridge(13.75, 11.5, 2, 2.5)    # north
    for ground in islands:
        level.bollards(*ground)
    level.ball(1, 1.75)
    for x, y in ((9.5, 1), (6, 9.75), (15.5, 8)):
        level.cubit(x, y)
    level.exit(14.75, 15.75)
    return level


def lily_pads():
    # Round pads joined by narrow strips with rounded ends, most of them on the slant:
    # the ball has to be steered along a diagonal, both ways leaning at once. A cubit
    # waits on a pad off to one side and back. From the last big pad a thinner strip
    # runs off north-east to a lone pad: the secret exit (there with 20 stars).
    level = Level(2, 3, "Lily Pads", "Round pads, slanting paths: lean both ways at once",
                  target=16)
    pads = ((2.5, 2.5, 2.2), (9, 3, 1.8), (14.5, 7, 1.8), (9, 11.5, 2), (3, 13.5, 2),
            (4.2, 7.8, 1.2), (15, 15.8, 1))
    for cx, cy, r in pads:
        level.circle_floor(cx, cy, r)
    level.capsule_floor(4.5, 2.6, 7.4, 2.9, 0.5)       # start east
    level.capsule_floor(10.4, 4.1, 13.1, 5.9, 0.5)     # up to the east pad
    level.capsule_floor(13.3, 8.4, 10.5, 10.2, 0.45)   # back up west
    level.capsule_floor(7.2, 12.3, 4.9, 13, 0.4)       # on to the exit pad
    level.capsule_floor(7.4, 10.6, 5.1, 8.6, 0.4)      # the side pad
    level.capsule_floor(10.6, 12.8, 14.2, 15.2, 0.3)   # the thin strip to the secret
    level.ball(2.5, 2.5)
    for x, y in ((9, 3), (14.5, 7), (4.2, 7.8), (9, 11.5)):
        level.cubit(x, y)
    level.exit(3, 13.5)
    level.exit(15, 15.8, "hidden1")
    return level


def pipeline():
    # Four tubes run out from a hub to four small pads. Inside a tube the ball cannot
    # fall off, however fast it goes; at the far end it comes out onto a pad two units
    # wide with nothing beyond, so it has to be stopped in time. The exit opens in the
    # hub. A narrow strip on the slant joins the east and north pads: quicker than the
    # tubes, with open edges.
    level = Level(3, 3, "Pipeline", "Tubes hold the ball in: stop it before the open ends",
                  target=19)
    level.floor(7.5, 7.5, 3, 3)                 # the hub
    for x, y in ((8, 0.5), (15.5, 8), (8, 15.5), (0.5, 8)):
        level.floor(x, y, 2, 2)                 # the pads
    level.tube(8.5, 2.5, 1, 5)                  # south
    level.tube(10.5, 8.5, 5, 1)                 # east
    level.tube(8.5, 10.5, 1, 5)                 # north
    level.tube(2.5, 8.5, 5, 1)                  # west
    level.capsule_floor(16.3, 10.2, 10.2, 16.3, 0.35)
    for x, y in ((7.8, 7.8), (10.2, 7.8), (7.8, 10.2), (10.2, 10.2)):
        level.post(x, y, 0.15, 0.6)
    level.ball(9, 1.5)
    for x, y in ((16.5, 9), (9, 16.5), (1.5, 9), (13, 9)):
        level.cubit(x, y)
    level.exit(9, 9)
    return level


LEVELS = [the_ferries, drawbridges, lily_pads, pipeline]
