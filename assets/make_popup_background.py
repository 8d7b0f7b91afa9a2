#!/usr/bin/env python3
"""Draws the reminder popup's first background, data/qorvel/bakg/1.jpg (231 x 186).

The popup stretches this picture under 14-pt bold black Arabic text that fills almost
all of it, so everything stays very light and low in contrast: a cream-to-mint
gradient, a faint lattice of eight-pointed stars, a paler glow where the text sits,
and a thin gold-and-green border with small stars at the corners, kept outside the
text's margin.  Run: python3 assets/make_popup_background.py
"""

import os

from drawing import REPO, khatam, rasterise, star_points, svg_doc

W, H = 231, 186
TILE = 29  # lattice step: about eight stars across, so the pattern reads as texture, not as shapes


def build():
    t = TILE
    c = t / 2
    tile = (f'<path d="{khatam(c, c, 8.6)}" fill="none" stroke="#b49a5a" stroke-width="0.7"/>'
            f'<circle cx="{c}" cy="{c}" r="1.4" fill="#b49a5a"/>'
            # quarter stars on the tile corners join the lattice seamlessly
            + "".join(f'<path d="{khatam(x, y, 8.6)}" fill="none" stroke="#8fb58f" stroke-width="0.7"/>'
                      for x in (0, t) for y in (0, t))
            # thin lines from star to star, the usual girih-like grid
            + f'<path d="M0,{c} H{t} M{c},0 V{t}" stroke="#c8b88a" stroke-width="0.4" stroke-dasharray="1.5 2.5"/>')
    corners = "".join(
        f'<polygon points="{star_points(x, y, 5.2, 2.4)}" fill="#c9a85b" stroke="#8a6f2e" stroke-width="0.4"/>'
        f'<circle cx="{x}" cy="{y}" r="1.1" fill="#fff8e6"/>'
        for x, y in ((7.5, 7.5), (W - 7.5, 7.5), (7.5, H - 7.5), (W - 7.5, H - 7.5)))
    body = f"""
<defs>
  <linearGradient id="bg" x1="0" y1="0" x2="0.35" y2="1">
    <stop offset="0" stop-color="#fffaee"/>
    <stop offset="0.55" stop-color="#f8f6e6"/>
    <stop offset="1" stop-color="#e2f1dc"/>
  </linearGradient>
  <radialGradient id="glow" cx="0.5" cy="0.5" r="0.62">
    <stop offset="0" stop-color="#ffffff" stop-opacity="0.75"/>
    <stop offset="0.7" stop-color="#ffffff" stop-opacity="0.35"/>
    <stop offset="1" stop-color="#ffffff" stop-opacity="0"/>
  </radialGradient>
  <pattern id="lattice" patternUnits="userSpaceOnUse" width="{t}" height="{t}" x="{(W % t) / 2}" y="{(H % t) / 2}">
    {tile}
  </pattern>
</defs>
<rect width="{W}" height="{H}" fill="url(#bg)"/>
<rect width="{W}" height="{H}" fill="url(#lattice)" opacity="0.30"/>
<rect width="{W}" height="{H}" fill="url(#glow)"/>
<rect x="4.5" y="4.5" width="{W - 9}" height="{H - 9}" rx="3" fill="none" stroke="#c2a25a" stroke-width="1.2" opacity="0.8"/>
<rect x="7.5" y="7.5" width="{W - 15}" height="{H - 15}" rx="2" fill="none" stroke="#7fae83" stroke-width="0.6" opacity="0.7"/>
{corners}
"""
    return svg_doc(W, H, body)


def main():
    out = os.path.join(REPO, "data", "qorvel", "bakg", "1.jpg")
    rasterise(build(), out, W, H, jpeg_quality=92)
    print(out)


if __name__ == "__main__":
    main()
