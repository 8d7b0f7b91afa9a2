"""Small helpers shared by the asset scripts: SVG text in, PNG or JPEG out.

The drawings are written as SVG by the scripts themselves and rasterised with
rsvg-convert (Debian package librsvg2-bin); ImageMagick's convert (package
imagemagick) then strips metadata so a re-run gives the same bytes.
"""

import math
import os
import shutil
import subprocess
import tempfile

ASSETS = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(ASSETS)


def _tool(name):
    # Prefer the distribution's binaries: a wrapper earlier on PATH may behave differently.
    for folder in ("/usr/bin", "/bin"):
        path = os.path.join(folder, name)
        if os.access(path, os.X_OK):
            return path
    found = shutil.which(name)
    if not found:
        raise SystemExit(f"{name} is missing: apt-get install -y --no-install-recommends librsvg2-bin imagemagick")
    return found


def rasterise(svg_text, out_path, width, height, jpeg_quality=None):
    """Render svg_text to out_path at width x height pixels (PNG, or JPEG when jpeg_quality is given)."""
    os.makedirs(os.path.dirname(out_path), exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        svg = os.path.join(tmp, "in.svg")
        png = os.path.join(tmp, "raw.png")
        with open(svg, "w", encoding="utf-8") as f:
            f.write(svg_text)
        subprocess.run([_tool("rsvg-convert"), "-w", str(width), "-h", str(height), "-o", png, svg], check=True)
        cmd = [_tool("convert"), png, "-strip"]
        if jpeg_quality is not None:
            # Flatten onto white: JPEG has no alpha. Full chroma keeps thin pale lines clean.
            cmd += ["-background", "white", "-flatten", "-sampling-factor", "1x1", "-quality", str(jpeg_quality),
                    "-interlace", "none"]
        else:
            cmd += ["-define", "png:exclude-chunks=date,time"]
        cmd.append(out_path)
        subprocess.run(cmd, check=True)


def star_points(cx, cy, r_out, r_in, n=8, rotation=0.0):
    """Points of an n-pointed star as an SVG points string."""
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = rotation + math.pi * i / n - math.pi / 2
        pts.append(f"{cx + r * math.cos(a):.3f},{cy + r * math.sin(a):.3f}")
    return " ".join(pts)


def khatam(cx, cy, r):
    """The eight-pointed star made of two overlapping squares (a common Islamic motif), as one path."""
    d = []
    for rot in (0.0, math.pi / 4):
        corners = [(cx + r * math.cos(rot + k * math.pi / 2), cy + r * math.sin(rot + k * math.pi / 2)) for k in range(4)]
        d.append("M" + " L".join(f"{x:.3f},{y:.3f}" for x, y in corners) + " Z")
    return " ".join(d)


def svg_doc(width, height, body, view_box=None):
    vb = view_box or f"0 0 {width} {height}"
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="{vb}">\n'
            f"{body}\n</svg>\n")
