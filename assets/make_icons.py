#!/usr/bin/env python3
"""Draws the program's icon: a gold crescent cradling a loop of prayer beads on a
green tile.  Writes assets/icons/qorvel.svg (the detailed drawing, used from 48 px up)
assets/icons/qorvel-small.svg (a bolder drawing with seven large beads, since thin
lines and many small beads turn to mush at 24-32 px) and assets/icons/qorvel-16.svg
(drawn on the 16-pixel grid itself: four beads, each a 2 x 2 pixel dot),
then the PNGs
qorvel-16/24/32/48/64/128/256.png.  Run: python3 assets/make_icons.py
"""

import math
import os

from drawing import ASSETS, rasterise, svg_doc

SIZES = (16, 24, 32, 48, 64, 128, 256)
SMALL_UP_TO = 32

GREEN_DEFS = """
<defs>
  <radialGradient id="tile" cx="0.42" cy="0.36" r="0.8">
    <stop offset="0" stop-color="#2f9a5e"/>
    <stop offset="1" stop-color="#0f5130"/>
  </radialGradient>
  <linearGradient id="gold" x1="0" y1="0" x2="1" y2="1">
    <stop offset="0" stop-color="#ffe08a"/>
    <stop offset="0.5" stop-color="#f0b93c"/>
    <stop offset="1" stop-color="#c98a1b"/>
  </linearGradient>
  <radialGradient id="pearl" cx="0.35" cy="0.3" r="0.75">
    <stop offset="0" stop-color="#ffffff"/>
    <stop offset="0.6" stop-color="#f3e6c4"/>
    <stop offset="1" stop-color="#c9b27a"/>
  </radialGradient>
  <mask id="crescent-cut">
    <rect width="256" height="256" fill="white"/>
    <circle cx="{cut_x}" cy="{cut_y}" r="{cut_r}" fill="black"/>
  </mask>
</defs>"""


def beads(cx, cy, rx, ry, count, bead_r, skip_bottom, big_r):
    """Beads round an ellipse, leaving a gap at the bottom for the larger closing bead."""
    out = []
    for i in range(count):
        a = math.pi / 2 + skip_bottom + (2 * math.pi - 2 * skip_bottom) * i / (count - 1)
        x, y = cx + rx * math.cos(a), cy + ry * math.sin(a)
        out.append(f'<circle cx="{x:.2f}" cy="{y:.2f}" r="{bead_r}" fill="url(#pearl)" stroke="#7a5a1a" stroke-width="{bead_r * 0.18:.2f}"/>')
    bx, by = cx, cy + ry
    out.append(f'<circle cx="{bx:.2f}" cy="{by:.2f}" r="{big_r}" fill="url(#gold)" stroke="#7a5a1a" stroke-width="{big_r * 0.15:.2f}"/>')
    return "".join(out), (bx, by + big_r)


def detailed():
    defs = GREEN_DEFS.format(cut_x=150, cut_y=108, cut_r=70)
    ring, (tx, ty) = beads(150, 112, 38, 42, 17, 7.2, 0.32, 10)
    body = f"""{defs}
<rect x="8" y="8" width="240" height="240" rx="52" fill="url(#tile)"/>
<rect x="16" y="16" width="224" height="224" rx="45" fill="none" stroke="#e8c46a" stroke-width="3" opacity="0.55"/>
<circle cx="118" cy="130" r="86" fill="url(#gold)" stroke="#8a5f10" stroke-width="3" mask="url(#crescent-cut)"/>
<path d="M{tx:.1f},{ty:.1f} L{tx:.1f},{ty + 14:.1f}" stroke="#e8c46a" stroke-width="5" stroke-linecap="round"/>
<path d="M{tx - 9:.1f},{ty + 34:.1f} L{tx - 3:.1f},{ty + 12:.1f} L{tx + 3:.1f},{ty + 12:.1f} L{tx + 9:.1f},{ty + 34:.1f} Z"
      fill="url(#gold)" stroke="#8a5f10" stroke-width="2" stroke-linejoin="round"/>
{ring}"""
    return svg_doc(256, 256, body)


def small():
    # Same design on a coarser grid: a fat crescent and a loop of seven large beads.
    defs = GREEN_DEFS.format(cut_x=152, cut_y=104, cut_r=66)
    ring, (tx, ty) = beads(152, 112, 40, 44, 7, 15, 0.5, 17)
    body = f"""{defs}
<rect x="0" y="0" width="256" height="256" rx="40" fill="url(#tile)"/>
<circle cx="112" cy="134" r="100" fill="url(#gold)" mask="url(#crescent-cut)"/>
{ring}"""
    return svg_doc(256, 256, body)


def tiny():
    # Coordinates in pixels of the 16 px icon; each bead covers a 2 x 2 pixel block, so it stays a clear dot.
    body = """
<defs>
  <mask id="cut"><rect width="16" height="16" fill="white"/><circle cx="9.6" cy="6.4" r="4.7" fill="black"/></mask>
</defs>
<rect x="0" y="0" width="16" height="16" rx="3" fill="#17703f"/>
<circle cx="7" cy="8.6" r="6.4" fill="#f2bd45" mask="url(#cut)"/>
<circle cx="10" cy="3" r="1.25" fill="#fbf3dc"/>
<circle cx="13" cy="6" r="1.25" fill="#fbf3dc"/>
<circle cx="10" cy="9" r="1.25" fill="#fbf3dc"/>
<circle cx="7" cy="6" r="1.25" fill="#fbf3dc"/>"""
    return svg_doc(16, 16, body)


def main():
    icons = os.path.join(ASSETS, "icons")
    os.makedirs(icons, exist_ok=True)
    big_svg, small_svg, tiny_svg = detailed(), small(), tiny()
    for name, text in (("qorvel.svg", big_svg), ("qorvel-small.svg", small_svg), ("qorvel-16.svg", tiny_svg)):
        with open(os.path.join(icons, name), "w", encoding="utf-8") as f:
            f.write(text)
    for size in SIZES:
        out = os.path.join(icons, f"qorvel-{size}.png")
        svg = tiny_svg if size == 16 else small_svg if size <= SMALL_UP_TO else big_svg
        rasterise(svg, out, size, size)
        print(out)


if __name__ == "__main__":
    main()
