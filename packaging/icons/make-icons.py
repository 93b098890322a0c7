#!/usr/bin/python3
"""Draws the hicolor icons of the menu entries from the programs' own 16 and 32 pixel icons.

The icons are pixel art, so every size is a whole multiple of one of them, enlarged without
smoothing: 48 from the 16 pixel icon, 64, 128 and 256 from the 32 pixel one. The correcting
window's icon is Ordalon's with a green tick over its lower right quarter, drawn on the 16 and 32
pixel icons before they are enlarged. Run from anywhere; the pictures are written beside this
script and committed, so the build needs no image tool.
"""
from pathlib import Path

from PIL import Image, ImageDraw

ROOT = Path(__file__).resolve().parents[2]
HERE = Path(__file__).resolve().parent
SOURCES = {
    "ordalon": ROOT / "creator/res/pictures",
    "tarvel": ROOT / "students/res/pictures",
}
# Each size and the source icon it is enlarged from.
SIZES = {16: 16, 32: 32, 48: 16, 64: 32, 128: 32, 256: 32}


def ticked(icon):
    """The icon with a green tick, outlined in white, over its lower right quarter."""
    marked = icon.copy()
    draw = ImageDraw.Draw(marked)
    n = icon.width / 16
    tick = [(8 * n, 11 * n), (10.5 * n, 13.5 * n), (15 * n, 8 * n)]
    draw.line(tick, fill=(255, 255, 255, 255), width=round(4 * n))
    draw.line(tick, fill=(0, 150, 60, 255), width=round(2 * n))
    return marked


ICONS = {name: (folder, lambda icon: icon) for name, folder in SOURCES.items()}
ICONS["ordalon-correction"] = (SOURCES["ordalon"], ticked)

for name, (folder, draw) in ICONS.items():
    for size, source in SIZES.items():
        icon = draw(Image.open(folder / f"icon128-{source}.png").convert("RGBA"))
        target = HERE / f"{size}x{size}" / f"{name}.png"
        target.parent.mkdir(exist_ok=True)
        icon.resize((size, size), Image.NEAREST).save(target, optimize=True)
