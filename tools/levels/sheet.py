"""The level contact sheet and the README's table of levels.

    python3 tools/levels/sheet.py PICTURES

PICTURES is the folder where the LevelPicture tests drew every level as play shows it
(build/tests/tmp/artifacts/levels). Writes docs/levels.png, every level live in
level-select order with its cell and name, and the table between the README's
"<!-- levels -->" and "<!-- /levels -->" lines: each level's cell, name, elements and
target.
"""

from __future__ import annotations

import pathlib
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.dont_write_bytecode = True
sys.path.insert(0, str(HERE))

from build import BONUS, ROOT, load_levels  # noqa: E402

# The elements as a player would name them; the ball, cubits, exits and plain floors
# are in every level and left out.
NAMES = {
    "Floor": None, "Ball": None, "CubitItem": None, "ExitItem": None,
    "Roof": "roofs", "Bridge": "energy bridges", "Tube": "tubes",
    "FallingBridge": "drawbridges", "CircleFloor": "round floors",
    "CapsuleFloor": "round floors", "Block": "walls",
    "Block (red door)": "red doors", "Block (blue door)": "blue doors",
    "Block (yellow door)": "yellow doors", "OneWayTile": "one-way tiles",
    "Bumper": "bumpers", "MovingBlock": "sliding blocks", "Cylinder": "posts",
    "CapsuleBlock": "rails", "Switch": "switches", "Teleport": "teleports",
    "Bouncer": "bouncers", "Fence": "electric fences", "ShrinkToken": "shrink tokens",
    "SpeedToken": "speed tokens", "WaitPad": "wait pads", "ToggleSwitch": "toggle switches",
    "GravityProducer": "gravity wells", "Fan": "fans", "Peg": "pegs", "Spikes": "spikes",
    "Fuggle": "the Fuggle", "Stud": "studs", "PowerPill": "power pills",
}


def floor_words(level) -> list[str]:
    words = []
    for s in level.shapes:
        if s["kind"] != "Floor":
            continue
        script = s["attrs"].get("id", "")
        if script == "fall":
            words.append("falling floors")
        elif script.startswith("fade"):
            words.append("fading floors")
        elif script.startswith("step"):
            words.append("raised floors")
        elif script:
            words.append("moving floors")
    return words


def elements(level) -> str:
    words = floor_words(level)
    for s in level.shapes:
        name = NAMES.get(s["kind"], s["kind"])
        if name:
            words.append(name)
        if s["kind"] == "Block" and "soft" == s["attrs"].get("id"):
            words.append("soft blocks")
        if s["kind"] == "Block" and "updown" in s["attrs"].get("id", ""):
            words.append("up-down walls")
        if s["kind"] == "ExitItem" and "id" in s["attrs"]:
            words.append("a secret exit")
    balls = sum(1 for s in level.shapes if s["kind"] == "Ball")
    if balls > 1:
        words.append(f"{balls} balls")
    unique = list(dict.fromkeys(words))
    return ", ".join(unique) if unique else "tilting"


def ordered(levels):
    regular = sorted((l for l in levels if (l.x, l.y) not in BONUS), key=lambda l: (l.y, l.x))
    bonus = sorted((l for l in levels if (l.x, l.y) in BONUS), key=lambda l: (l.y, l.x))
    return regular + bonus


def table(levels) -> str:
    rows = ["| cell | name | elements | target |", "|---|---|---|---|"]
    for level in ordered(levels):
        cell = f"({level.x}, {level.y})" + (" bonus" if (level.x, level.y) in BONUS else "")
        rows.append(f"| {cell} | {level.name} | {elements(level)} | {int(level.target)} s |")
    return "\n".join(rows)


def write_readme(levels) -> None:
    readme = ROOT / "README.md"
    text = readme.read_text()
    start, end = "<!-- levels -->", "<!-- /levels -->"
    if start not in text or end not in text:
        raise SystemExit("README.md has no levels table markers")
    head, rest = text.split(start, 1)
    _, tail = rest.split(end, 1)
    readme.write_text(head + start + "\n" + table(levels) + "\n" + end + tail)


def write_sheet(levels, pictures: pathlib.Path) -> None:
    command = ["montage", "-background", "#1a2440", "-fill", "white", "-font", "DejaVu-Sans",
               "-pointsize", "13"]
    for level in ordered(levels):
        picture = pictures / f"level-{level.x}-{level.y}.png"
        if not picture.is_file():
            raise SystemExit(f"no picture {picture}: run the LevelPicture tests first")
        command += ["-label", f"({level.x}, {level.y}) {level.name}", str(picture)]
    command += ["-tile", "8x", "-geometry", "180x180+6+6", str(ROOT / "docs" / "levels.png")]
    subprocess.run(command, check=True)


def main() -> int:
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    levels = load_levels()
    write_sheet(levels, pathlib.Path(sys.argv[1]))
    write_readme(levels)
    print(f"wrote docs/levels.png and the README's table of {len(levels)} levels")
    return 0


if __name__ == "__main__":
    sys.exit(main())
