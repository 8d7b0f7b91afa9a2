#!/usr/bin/env python3
"""Draws the settings dialog's corner picker, assets/pictures/corner_screen.png.

145 x 97 px, the size of the picture box it fills (2175 x 1455 twips).  A light desktop
with one window in the middle and a task bar along the bottom; the bar lies below
85 px, where the corner marker's lowest place ends, and the four corners are kept
light so the marker and the option buttons placed on them stand out.  The task bar
reads right to left, as on an Arabic desktop: start button on the right, clock on
the left.  Run: python3 assets/make_corner_screen.py
"""

import os

from drawing import ASSETS, rasterise, svg_doc

W, H = 145, 97
BAR_TOP = 86


def build():
    tasks = "".join(
        f'<rect x="{x}" y="{BAR_TOP + 2.5}" width="17" height="6" rx="1" fill="{fill}" stroke="#9fb8d0" '
        f'stroke-width="0.5"/>'
        for x, fill in ((101, "#5d7fa3"), (82, "#48698c"), (63, "#48698c")))
    body = f"""
<defs>
  <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#cfe8f7"/>
    <stop offset="1" stop-color="#eef8f1"/>
  </linearGradient>
  <linearGradient id="bar" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#44678c"/>
    <stop offset="1" stop-color="#23405f"/>
  </linearGradient>
  <linearGradient id="title" x1="1" y1="0" x2="0" y2="0">
    <stop offset="0" stop-color="#2f7d4f"/>
    <stop offset="1" stop-color="#5fae7c"/>
  </linearGradient>
</defs>
<rect x="0" y="0" width="{W}" height="{H}" fill="url(#sky)"/>
<path d="M1,{BAR_TOP} C30,70 60,74 85,{BAR_TOP - 6} S130,70 {W - 1},78 V{BAR_TOP} Z" fill="#d3ebcf"/>
<g>
  <rect x="46.5" y="22.5" width="52" height="40" rx="1.5" fill="#fdfdf8" stroke="#7d8c99" stroke-width="1"/>
  <rect x="47" y="23" width="51" height="8" fill="url(#title)"/>
  <rect x="49" y="25" width="4" height="4" fill="#e9f2ea"/>
  <path d="M57,38 H94 M64,44 H94 M60,50 H94 M70,56 H94" stroke="#b7c2cc" stroke-width="2" stroke-linecap="round"/>
</g>
<rect x="0" y="{BAR_TOP}" width="{W}" height="{H - BAR_TOP}" fill="url(#bar)"/>
<path d="M0,{BAR_TOP + 0.5} H{W}" stroke="#8fb0cf" stroke-width="1"/>
<rect x="122.5" y="{BAR_TOP + 2}" width="19" height="7" rx="3.5" fill="#3aa35f" stroke="#c9ecd3" stroke-width="0.6"/>
<circle cx="132" cy="{BAR_TOP + 5.5}" r="2" fill="#f4d27a"/>
{tasks}
<path d="M6,{BAR_TOP + 5.5} H18" stroke="#dbe7f2" stroke-width="2"/>
<rect x="0.5" y="0.5" width="{W - 1}" height="{H - 1}" fill="none" stroke="#4a5663" stroke-width="1"/>
"""
    return svg_doc(W, H, body)


def main():
    out = os.path.join(ASSETS, "pictures", "corner_screen.png")
    rasterise(build(), out, W, H)
    print(out)


if __name__ == "__main__":
    main()
