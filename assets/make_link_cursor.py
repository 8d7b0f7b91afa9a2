#!/usr/bin/env python3
"""Draws the mouse cursor shown over web links, assets/cursors/link.png (32 x 32).

A white hand with a black outline pointing up with its index finger, the shape people
know from links, with a small gold star on the cuff to match the program's look.
Hot spot: (11, 1), the tip of the index finger; give it to QCursor(pixmap, 11, 1).
Run: python3 assets/make_link_cursor.py
"""

import os

from drawing import ASSETS, rasterise, star_points, svg_doc

HOT_SPOT = (11, 1)

HAND = ("M9,17.5 V3.5 A2,2 0 0 1 13,3.5 V11 C13,9.3 17,9.3 17,11 V12 C17,10.4 21,10.4 21,12 V13.6 "
        "C21,12 24,12 24,13.8 V22 C24,25 23,27 22,28.5 H12 C11,27 8.6,24.2 6.2,21.6 "
        "L2.7,17.2 C1.7,15.8 3.4,13.9 4.9,15.1 L9,18.6 Z")


def build():
    # The drawing uses whole-number edges shifted by half a pixel, so each 1 px outline
    # falls on one pixel column instead of smearing grey over two.
    body = f"""
<g transform="translate(0.5,0.5)">
<path d="{HAND}" fill="#ffffff" stroke="#000000" stroke-width="1" stroke-linejoin="round"/>
<path d="M13,11 V15.5 M17,12 V15.5 M21,13.6 V16" stroke="#000000" stroke-width="1" stroke-linecap="round"/>
<rect x="12" y="28" width="10" height="2.5" rx="0.5" fill="#1f7a45" stroke="#000000" stroke-width="0.8"/>
<polygon points="{star_points(17, 29.25, 1.4, 0.6)}" fill="#f2c14e"/>
</g>
"""
    return svg_doc(32, 32, body)


def main():
    out = os.path.join(ASSETS, "cursors", "link.png")
    rasterise(build(), out, 32, 32)
    print(out, "hot spot", HOT_SPOT)


if __name__ == "__main__":
    main()
