"""Writes every level drawing into data/maps/ and checks each level first.

    python3 tools/levels/build.py            write data/maps/level-<x>-<y>.svg
    python3 tools/levels/build.py --check    write nothing; fail when a file differs

The levels are defined in tools/levels/rows/*.py: each module holds a list LEVELS of
functions, each returning one svglevel.Level. A level that breaks a rule below stops
the run before anything is written, so data/maps/ never holds a half-made set.
"""

from __future__ import annotations

import argparse
import importlib
import math
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.dont_write_bytecode = True
sys.path.insert(0, str(HERE))

from svglevel import Level  # noqa: E402

ROOT = HERE.parent.parent
MAPS = ROOT / "data" / "maps"

# The largest board the fixed play camera keeps whole in view, level units each way.
MAX_SIZE = 18.0
# The bonus cells beside the first rows, opened by the secret exits "hidden1".."hidden4".
BONUS = {(3, 0): "hidden1", (3, 1): "hidden2", (4, 1): "hidden3", (4, 2): "hidden4"}
# What an item must stand on: every shape a ball can roll on.
FLOOR_KINDS = {"Floor", "Bridge", "Tube", "FallingBridge", "CircleFloor", "CapsuleFloor"}


def in_grid(x: int, y: int) -> bool:
    """The level-select triangle: places 0..y in rows 0..8, 0..7 in row 9, 0..6 in row 10."""
    if (x, y) in BONUS:
        return True
    if 0 <= y <= 8:
        return 0 <= x <= y
    if y == 9:
        return 0 <= x <= 7
    if y == 10:
        return 0 <= x <= 6
    return False


def load_levels() -> list[Level]:
    levels = []
    for path in sorted((HERE / "rows").glob("*.py")):
        if path.name.startswith("_"):
            continue
        module = importlib.import_module(f"rows.{path.stem}")
        for make in getattr(module, "LEVELS", []):
            level = make()
            level.source = f"rows/{path.name}:{make.__name__}"
            levels.append(level)
    return levels


def swept(shape) -> list[tuple]:
    """The rectangles a floor covers: its own, and for a moving floor every one its
    looping script passes over (one pass; a script that does not return is refused)."""
    g = shape["geometry"]
    script = shape["attrs"].get("id", "")
    if g[0] != "rect" or not script or any(w in script for w in ("fall", "fade", "step")):
        return [g]
    _, x, y, w, h = g
    words = [t for t in script.split(",") if t]
    moves = {"left": (-1, 0), "right": (1, 0), "up": (0, -1), "down": (0, 1)}
    rects = [g]
    dx = dy = 0.0
    for word, n in zip(words[::2], words[1::2]):
        mx, my = moves.get(word, (0, 0))
        nx, ny = dx + mx * float(n), dy + my * float(n)
        rects.append(("rect", x + min(dx, nx), y + min(dy, ny), w + abs(nx - dx),
                      h + abs(ny - dy)))
        dx, dy = nx, ny
    if abs(dx) > 1e-6 or abs(dy) > 1e-6:
        raise ValueError(f"the move script {script!r} does not come back to where it starts")
    return rects


def _over_floor(level: Level, px: float, py: float) -> bool:
    for s in level.shapes:
        if s["kind"] not in FLOOR_KINDS or s.get("geometry") is None:
            continue
        try:
            covered = swept(s)
        except ValueError:
            covered = [s["geometry"]]   # reported by problems()
        for g in covered:
            if g[0] == "rect":
                _, x, y, w, h = g
                if x <= px <= x + w and y <= py <= y + h:
                    return True
            elif g[0] == "circle":
                _, cx, cy, r = g
                if math.hypot(px - cx, py - cy) <= r:
                    return True
            elif g[0] == "line":
                _, x1, y1, x2, y2, r = g
                dx, dy = x2 - x1, y2 - y1
                t = 0.0 if dx == dy == 0 else max(0.0, min(1.0, ((px - x1) * dx + (py - y1) * dy)
                                                         / (dx * dx + dy * dy)))
                if math.hypot(px - (x1 + t * dx), py - (y1 + t * dy)) <= r:
                    return True
    return False


def problems(level: Level) -> list[str]:
    """Every rule the level breaks, as text; empty when it is fit to ship."""
    found = []
    if not in_grid(level.x, level.y):
        found.append(f"({level.x}, {level.y}) is no cell of the level grid")
    for what, text in (("name", level.name), ("task", level.task)):
        if not text or not text.strip():
            found.append(f"no {what}")
        elif not text.isascii():
            found.append(f"the {what} holds a character outside ASCII")
    if not (level.target > 0 and float(level.target).is_integer()):
        found.append(f"the target {level.target!r} is not a whole number of seconds")
    if level.version != 1:
        found.append(f"version {level.version}, not 1")
    minx, miny, maxx, maxy = level.bounds()
    if maxx - minx > MAX_SIZE or maxy - miny > MAX_SIZE:
        found.append(f"the board is {maxx - minx:g} by {maxy - miny:g}, more than "
                     f"{MAX_SIZE:g} by {MAX_SIZE:g}")
    kinds = [s["kind"] for s in level.shapes]
    if "Ball" not in kinds:
        found.append("no ball")
    exits = [s for s in level.shapes if s["kind"] == "ExitItem"]
    plain_exits = [s for s in exits if "id" not in s["attrs"]]
    if len(plain_exits) < kinds.count("Ball"):
        found.append("fewer plain exits than balls")
    for s in exits:
        if "id" in s["attrs"] and s["attrs"]["id"] not in BONUS.values():
            found.append(f"the exit id {s['attrs']['id']!r} names no bonus level")
    for s in level.shapes:
        if s["kind"] == "Floor":
            try:
                swept(s)
            except ValueError as e:
                found.append(str(e))
    for s in level.shapes:
        if s["kind"] in ("Ball", "CubitItem", "ExitItem") and "geometry" in s:
            _, cx, cy, _ = s["geometry"]
            if not _over_floor(level, cx, cy):
                found.append(f"the {s['kind']} at ({cx:g}, {cy:g}) stands over no floor")
    return found


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="write nothing; fail when a file in data/maps/ differs")
    args = parser.parse_args()

    levels = load_levels()
    failed = False
    cells = {}
    for level in levels:
        cell = (level.x, level.y)
        if cell in cells:
            print(f"{level.source}: cell {cell} already made by {cells[cell]}")
            failed = True
        cells[cell] = level.source
        for p in problems(level):
            print(f"{level.source}: level-{level.x}-{level.y}: {p}")
            failed = True
    secrets = [s["attrs"]["id"] for level in levels for s in level.shapes
               if s["kind"] == "ExitItem" and "id" in s["attrs"]]
    for target in set(secrets):
        if secrets.count(target) > 1:
            print(f"the secret exit {target!r} stands in more than one level")
            failed = True
    if failed:
        return 1

    wanted = {f"level-{level.x}-{level.y}.svg": level.svg() for level in levels}
    stale = sorted(p.name for p in MAPS.glob("*.svg") if p.name not in wanted)
    if args.check:
        differ = [name for name, text in sorted(wanted.items())
                  if not (MAPS / name).is_file() or (MAPS / name).read_bytes() != text.encode()]
        for name in differ:
            print(f"data/maps/{name} is not what the generator makes: run scripts/levels")
        for name in stale:
            print(f"data/maps/{name} is made by no level definition")
        return 1 if differ or stale else 0

    MAPS.mkdir(parents=True, exist_ok=True)
    for name in stale:
        (MAPS / name).unlink()
        print(f"removed data/maps/{name}")
    for name, text in sorted(wanted.items()):
        path = MAPS / name
        if not path.is_file() or path.read_bytes() != text.encode():
            path.write_bytes(text.encode())
            print(f"wrote data/maps/{name}")
    print(f"{len(wanted)} levels")
    return 0


if __name__ == "__main__":
    sys.exit(main())
