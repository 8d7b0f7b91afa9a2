#!/usr/bin/env python3
"""Draws the main window's background, assets/pictures/main_background.png (300 x 300).

The window's controls cover most of its face, so the picture keeps to the free bands:
a frieze of pointed arches over a faint star lattice along the top (above the first
row of controls), and two thin gold dividers with a small star between the rows.
Everywhere under a label the picture is a plain, very light gradient, so black, red,
blue and brown text stays legible.  Run: python3 assets/make_main_background.py
"""

import os

from drawing import ASSETS, khatam, rasterise, star_points, svg_doc

W = H = 300  # the client area is 300 x 283 px; the extra rows only make sure it is covered
BAND = 50  # the first controls start 58 px down


def arch(x0, width, top, base):
    """A pointed (ogee-like) arch standing on the line y = base."""
    x1, xm = x0 + width, x0 + width / 2
    shoulder = base - (base - top) * 0.45
    return (f"M{x0},{base} V{shoulder:.1f} Q{x0},{top + (base - top) * 0.25:.1f} {xm},{top} "
            f"Q{x1},{top + (base - top) * 0.25:.1f} {x1},{shoulder:.1f} V{base} Z")


def divider(x0, x1, y):
    xm = (x0 + x1) / 2
    return (f'<path d="M{x0},{y} H{xm - 9} M{xm + 9},{y} H{x1}" stroke="#c9a85b" stroke-width="1" opacity="0.75"/>'
            f'<path d="M{x0 + 6},{y + 3} H{xm - 12} M{xm + 12},{y + 3} H{x1 - 6}" stroke="#8fbf95" stroke-width="0.6" '
            f'stroke-dasharray="1 3" opacity="0.9"/>'
            f'<polygon points="{star_points(xm, y + 1, 6, 2.8)}" fill="#e9cf8a" stroke="#a8883f" stroke-width="0.5"/>')


def build():
    t = 25
    c = t / 2
    arches = "".join(
        f'<path d="{arch(4 + i * 29.2, 26, 12, BAND - 6)}" fill="#ffffff" fill-opacity="0.55" stroke="#b89443" '
        f'stroke-width="0.9"/>'
        f'<polygon points="{star_points(4 + i * 29.2 + 13, BAND - 17, 4.2, 1.9)}" fill="#9cc79f" opacity="0.8"/>'
        for i in range(10))
    body = f"""
<defs>
  <linearGradient id="bg" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#fffcf2"/>
    <stop offset="1" stop-color="#eef7eb"/>
  </linearGradient>
  <linearGradient id="band" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#dcefd6"/>
    <stop offset="1" stop-color="#f6f0d8"/>
  </linearGradient>
  <pattern id="lattice" patternUnits="userSpaceOnUse" width="{t}" height="{t}">
    <path d="{khatam(c, c, 7.5)}" fill="none" stroke="#5f9a68" stroke-width="0.7"/>
    <path d="M0,{c} H{t} M{c},0 V{t}" stroke="#b89443" stroke-width="0.4"/>
  </pattern>
</defs>
<rect width="{W}" height="{H}" fill="url(#bg)"/>
<rect width="{W}" height="{BAND}" fill="url(#band)"/>
<rect width="{W}" height="{BAND}" fill="url(#lattice)" opacity="0.28"/>
{arches}
<path d="M0,{BAND - 4} H{W}" stroke="#b89443" stroke-width="1.4"/>
<path d="M0,{BAND - 1} H{W}" stroke="#8fbf95" stroke-width="0.8" stroke-dasharray="2 3"/>
{divider(150, 292, 110)}
{divider(12, 290, 168)}
{divider(100, 290, 229)}
"""
    return svg_doc(W, H, body)


def main():
    out = os.path.join(ASSETS, "pictures", "main_background.png")
    rasterise(build(), out, W, H)
    print(out)


if __name__ == "__main__":
    main()
