"""Writes Marbolix level drawings.

A level is drawn in level units (one unit is 50 drawing units) with y growing down
the drawing, which the play screen shows as up. Every shape of the level vocabulary
has a method here; the drawing they make is plain SVG that any vector editor opens,
with the level's data rectangles and a caption beside the board.
"""

from __future__ import annotations

from dataclasses import dataclass, field
from typing import Optional

SCALE = 50

# The colours the level reader knows.
BLACK = "#000000"
WHITE = "#ffffff"
YELLOW = "#ffff00"
RED = "#ff0000"
BLUE = "#0000ff"
GREEN = "#00ff00"
CYAN = "#00ffff"
PALE_CYAN = "#ccffff"
GREY = "#cccccc"
MAGENTA = "#ff00ff"


def _num(v: float) -> str:
    """A drawing coordinate: level units times 50, without needless decimals."""
    d = round(v * SCALE, 3)
    if d == int(d):
        return str(int(d))
    return repr(d)


def _attr(text: str) -> str:
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;"))


@dataclass
class Level:
    x: int
    y: int
    name: str
    task: str
    target: float
    version: int = 1
    shapes: list = field(default_factory=list)
    # What the route of the level's proof uses, kept beside the drawing.
    notes: str = ""
    # Where the level is defined (set by build.py, for its messages).
    source: str = ""

    # --- bounds of the structural shapes, as the reader takes them -----------------
    def bounds(self):
        points = [p for s in self.shapes for p in s.get("bounds", [])]
        if not points:
            return (0.0, 0.0, 0.0, 0.0)
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        return (min(xs), min(ys), max(xs), max(ys))

    def _add(self, tag, attrs, bounds=(), kind="", geometry=None):
        self.shapes.append({"tag": tag, "attrs": attrs, "bounds": list(bounds), "kind": kind,
                            "geometry": geometry})

    def _rect(self, x, y, w, h, attrs, kind, structural=True):
        a = {"x": _num(x), "y": _num(y), "width": _num(w), "height": _num(h)}
        a.update(attrs)
        self._add("rect", a, [(x, y), (x + w, y + h)] if structural else (), kind,
                  ("rect", x, y, w, h))

    def _circle(self, cx, cy, r, attrs, kind, structural=False):
        a = {"cx": _num(cx), "cy": _num(cy), "rx": _num(r), "ry": _num(r)}
        a.update(attrs)
        b = [(cx - r, cy - r), (cx + r, cy + r)] if structural else ()
        self._add("ellipse", a, b, kind, ("circle", cx, cy, r))

    @staticmethod
    def _id(a, id_):
        if id_ is not None:
            a["id"] = id_
        return a

    # --- floors --------------------------------------------------------------------
    def floor(self, x, y, w, h, id_: Optional[str] = None):
        """A slab: plain, or "fall", "fade,<ms>", "step,<height>" or a move script."""
        self._rect(x, y, w, h, self._id({"fill": "none", "stroke": BLACK, "stroke-width": "2"}, id_),
                   "Floor")

    def roof(self, x, y, w, h):
        self._rect(x, y, w, h, {"fill": "none", "stroke": RED, "stroke-width": "2"}, "Roof")

    def bridge(self, x, y, w, h):
        """An energy bridge: it stands while every bumper is down."""
        self._rect(x, y, w, h, {"fill": "none", "stroke": BLUE, "stroke-width": "2"}, "Bridge")

    def tube(self, x, y, w, h):
        self._rect(x, y, w, h, {"fill": "none", "stroke": CYAN, "stroke-width": "2"}, "Tube")

    def drawbridge(self, x, y, w, h):
        self._rect(x, y, w, h, {"fill": "none", "stroke": YELLOW, "stroke-width": "2"},
                   "FallingBridge")

    def circle_floor(self, cx, cy, r):
        self._circle(cx, cy, r, {"fill": "none", "stroke": BLACK, "stroke-width": "2"},
                     "CircleFloor", structural=True)

    def capsule_floor(self, x1, y1, x2, y2, radius):
        self._line(x1, y1, x2, y2, radius, {"stroke-opacity": "0.5"}, "CapsuleFloor")

    # --- walls ---------------------------------------------------------------------
    def block(self, x, y, w, h, id_: Optional[str] = None, colour=BLACK):
        """A wall: id None (wood, 0.6 high), "soft", "<height>,wood|metal" or with
        ",updown,<interval>,<start>"; red, blue and yellow blocks are doors."""
        kind = {BLACK: "Block", RED: "Block (red door)", BLUE: "Block (blue door)",
                YELLOW: "Block (yellow door)"}[colour]
        self._rect(x, y, w, h, self._id({"fill": colour}, id_), kind)

    def oneway(self, x, y, w, h, direction="up"):
        self._rect(x, y, w, h, {"fill": CYAN, "id": direction}, "OneWayTile")

    def bumper(self, cx, cy, horizontal=True, down_ms: Optional[int] = None):
        w, h = (0.8, 0.2) if horizontal else (0.2, 0.8)
        self._rect(cx - w / 2, cy - h / 2, w, h,
                   self._id({"fill": PALE_CYAN}, None if down_ms is None else str(down_ms)),
                   "Bumper")

    def slider(self, x, y, w, h, updown=False):
        """A sliding block that the lean of the board pushes along x (or y)."""
        self._rect(x, y, w, h, self._id({"fill": MAGENTA}, "updown" if updown else None),
                   "MovingBlock")

    def post(self, cx, cy, r, top: Optional[float] = None):
        self._circle(cx, cy, r, self._id({"fill": BLACK}, None if top is None else repr(top)),
                     "Cylinder")

    def rail(self, x1, y1, x2, y2, radius=0.1):
        self._line(x1, y1, x2, y2, radius, {}, "CapsuleBlock")

    def _line(self, x1, y1, x2, y2, radius, extra, kind):
        a = {"x1": _num(x1), "y1": _num(y1), "x2": _num(x2), "y2": _num(y2),
             "stroke": BLACK, "stroke-width": _num(radius * 2)}
        a.update(extra)
        self._add("line", a, [(x1, y1), (x2, y2)], kind, ("line", x1, y1, x2, y2, radius))

    # --- items ---------------------------------------------------------------------
    def ball(self, cx, cy):
        self._circle(cx, cy, 0.4, {"fill": WHITE, "stroke": BLACK}, "Ball")

    def cubit(self, cx, cy):
        self._circle(cx, cy, 0.3, {"fill": YELLOW}, "CubitItem")

    def switch(self, cx, cy, colour=RED):
        self._circle(cx, cy, 0.4, {"fill": colour}, "Switch")

    def exit(self, cx, cy, target: Optional[str] = None):
        self._circle(cx, cy, 0.4, self._id({"fill": GREEN}, target), "ExitItem")

    def feature(self, cx, cy, id_: str, kind: str, r=0.3):
        self._circle(cx, cy, r, {"fill": CYAN, "id": id_}, kind)

    def teleport(self, cx, cy, number):
        self.feature(cx, cy, f"teleport,{number}", "Teleport")

    def bouncer(self, cx, cy):
        self.feature(cx, cy, "bouncer", "Bouncer")

    def fence(self, cx, cy, number, offset: Optional[int] = None):
        self.feature(cx, cy, f"fence,{number}" + ("" if offset is None else f",{offset}"),
                     "Fence", 0.1)

    def shrink(self, cx, cy, ms: Optional[int] = None):
        self.feature(cx, cy, "shrink" + ("" if ms is None else f",{ms}"), "ShrinkToken")

    def speed(self, cx, cy, ms: Optional[int] = None):
        self.feature(cx, cy, "speed" + ("" if ms is None else f",{ms}"), "SpeedToken")

    def waitpad(self, cx, cy):
        self.feature(cx, cy, "waitpad", "WaitPad")

    def toggle(self, cx, cy, colour="red", on=False):
        self.feature(cx, cy, f"toggle,{colour}," + ("on" if on else "off"), "ToggleSwitch")

    def gravity(self, cx, cy):
        self.feature(cx, cy, "gravity", "GravityProducer", 0.6)

    def fan(self, cx, cy, direction, interval=2000, start=0, length=2.5, power=0.008):
        self.feature(cx, cy, f"fan,{direction},{interval},{start},{length!r},{power!r}", "Fan", 0.5)

    def peg(self, cx, cy, colour: Optional[str] = None):
        self.feature(cx, cy, "peg" + ("" if colour is None else f",{colour}"), "Peg", 0.1)

    def spikes(self, cx, cy, angle=0, start=0):
        self.feature(cx, cy, f"spikes,{angle},{start}", "Spikes")

    def fuggle(self, cx, cy, *words):
        self.feature(cx, cy, ",".join(("fuggle",) + words), "Fuggle", 0.4)

    def stud(self, cx, cy, r: Optional[float] = None):
        self.feature(cx, cy, "stud" + ("" if r is None else f",{r!r}"), "Stud", r or 0.4)

    def powerpill(self, cx, cy):
        self.feature(cx, cy, "powerpill", "PowerPill", 0.25)

    # --- made of the shapes above --------------------------------------------------
    def rim(self, x, y, w, h, t=0.3, id_: Optional[str] = None):
        """Walls round the edge of the w by h rectangle at (x, y)."""
        self.block(x, y, w, t, id_)
        self.block(x, y + h - t, w, t, id_)
        self.block(x, y + t, t, h - 2 * t, id_)
        self.block(x + w - t, y + t, t, h - 2 * t, id_)

    def bollards(self, x, y, w, h, r=0.15):
        """Posts in the corners of a piece of solid ground."""
        for px, py in ((x + 0.3, y + 0.3), (x + w - 0.3, y + 0.3), (x + 0.3, y + h - 0.3),
                       (x + w - 0.3, y + h - 0.3)):
            self.post(px, py, r, 0.6)

    def gate(self, x1, y1, x2, y2, number, offset: Optional[int] = None):
        """A beam from post `number` to post `number` + 1; it first comes on after
        1000 + offset ms and then switches every two seconds. Post N + 1 would stretch a
        beam of its own to any post N + 2, so gates are numbered three apart."""
        self.fence(x1, y1, number, offset)
        self.fence(x2, y2, number + 1)

    # --- the file ------------------------------------------------------------------
    def kinds(self):
        return sorted({s["kind"] for s in self.shapes})

    def svg(self) -> str:
        minx, miny, maxx, maxy = self.bounds()
        margin = 1.0
        # The four data lines stand one under another above the board.
        data_height = 2.4
        vx, vy = minx - margin, miny - margin - data_height
        vw, vh = (maxx - minx) + 2 * margin, (maxy - miny) + 2 * margin + data_height
        out = ['<?xml version="1.0" encoding="UTF-8" standalone="no"?>',
               '<svg xmlns="http://www.w3.org/2000/svg" version="1.1"'
               f' width="{_num(vw)}" height="{_num(vh)}"'
               f' viewBox="{_num(vx)} {_num(vy)} {_num(vw)} {_num(vh)}">',
               f'  <title>{_attr(self.name)}</title>',
               '  <g id="level-data">']
        target = int(self.target) if float(self.target).is_integer() else self.target
        data = [f"name: {self.name}", f"task: {self.task}", f"target: {target}",
                f"version: {self.version}"]
        for i, text in enumerate(data):
            dx, dy = vx + 0.2, vy + 0.3 + i * 0.55
            out.append(f'    <rect id="{_attr(text)}" x="{_num(dx)}" y="{_num(dy)}"'
                       f' width="{_num(0.4)}" height="{_num(0.4)}" fill="{GREY}"/>')
            out.append(f'    <text x="{_num(dx + 0.6)}" y="{_num(dy + 0.35)}" font-size="20"'
                       f' fill="#333333">{_attr(text)}</text>')
        out.append('  </g>')
        out.append('  <g id="board">')
        for s in self.shapes:
            attrs = " ".join(f'{k}="{_attr(v)}"' for k, v in s["attrs"].items())
            out.append(f'    <{s["tag"]} {attrs}/>')
        out.append('  </g>')
        out.append('</svg>')
        return "\r\n".join(out) + "\r\n"
