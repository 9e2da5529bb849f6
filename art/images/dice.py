"""The die: six face pictures seen from above, and the five-frame tumble sheet (a grid of 187-unit
frames in one row, label ROLL), both in carved bone with inked pips."""

import math

from palette import INK, RAMPS
from picture import Picture
from svg import Doc, f

SIZE = 187
BONE = ("#fffaf0", "#eee4cc", "#b8a888")
PIPS = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)], 4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
        5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)], 6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}


def face(n):
    d = Doc(SIZE, SIZE)
    c = SIZE / 2
    s = 120
    d.rect(c - s / 2 + 6, c - s / 2 + 10, s, s, rx=24, fill="#000", stroke="none", sw=0, extra=f' opacity=".45" filter="{d.blur(6)}"')
    d.rect(c - s / 2, c - s / 2 + 8, s, s, rx=24, fill=BONE[2], sw=3)  # the side below, for depth
    d.rect(c - s / 2, c - s / 2, s, s, rx=24, fill=d.grad(BONE, 0.8, 1), sw=3)
    d.rect(c - s / 2 + 8, c - s / 2 + 6, s - 16, 18, rx=9, fill="#fff", stroke="none", sw=0, extra=' opacity=".6"')
    d.rect(c - s / 2 + 10, c - s / 2 + 10, s - 20, s - 20, rx=16, stroke=BONE[2], sw=2, extra=' opacity=".7"')
    for px, py in PIPS[n]:
        x, y = c + px * 30, c + py * 30
        colour = RAMPS["red"][1] if n == 1 else INK
        r = 15 if n == 1 else 11
        d.circle(x, y + 1.5, r, fill="#fff", stroke="none", sw=0, extra=' opacity=".7"')
        d.circle(x, y, r, fill=colour, sw=0)
        d.circle(x - r * 0.25, y - r * 0.3, r * 0.35, fill="#fff", stroke="none", sw=0, extra=' opacity=".25"')
    return d


def _project(p, rx, ry, rz):
    x, y, z = p
    for axis, a in (("x", rx), ("y", ry), ("z", rz)):
        ca, sa = math.cos(a), math.sin(a)
        if axis == "x":
            y, z = y * ca - z * sa, y * sa + z * ca
        elif axis == "y":
            x, z = x * ca + z * sa, -x * sa + z * ca
        else:
            x, y = x * ca - y * sa, x * sa + y * ca
    return x, y, z


def cube(d, cx, cy, s, rx, ry, rz):
    """A die turned by the three angles, its visible faces shaded by how they face the light."""
    h = s / 2
    faces = {1: ((0, 0, 1), (1, 0, 0)), 6: ((0, 0, -1), (1, 0, 0)), 2: ((1, 0, 0), (0, 1, 0)),
             5: ((-1, 0, 0), (0, 1, 0)), 3: ((0, 1, 0), (1, 0, 0)), 4: ((0, -1, 0), (1, 0, 0))}
    light = (-0.5, -0.6, 0.62)
    drawn = []
    for n, (normal, u) in faces.items():
        nx, ny, nz = _project(normal, rx, ry, rz)
        if nz <= 0.02:
            continue
        v = (normal[1] * u[2] - normal[2] * u[1], normal[2] * u[0] - normal[0] * u[2], normal[0] * u[1] - normal[1] * u[0])
        corners = []
        for a, b in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
            p = tuple(normal[i] * h + u[i] * a * h * 0.92 + v[i] * b * h * 0.92 for i in range(3))
            x, y, _ = _project(p, rx, ry, rz)
            corners.append((cx + x, cy + y))
        lum = max(0.0, nx * light[0] + ny * light[1] + nz * light[2])
        drawn.append((nz, n, corners, u, v, normal, lum))
    for nz, n, corners, u, v, normal, lum in sorted(drawn):
        tone = BONE[0] if lum > 0.75 else (BONE[1] if lum > 0.4 else BONE[2])
        d.path("M" + " ".join(f"{f(x)} {f(y)}" for x, y in corners) + "Z", fill=tone, sw=3)
        for px, py in PIPS[n]:
            p = tuple(normal[i] * h + u[i] * px * h * 0.5 + v[i] * py * h * 0.5 for i in range(3))
            x, y, z = _project(p, rx, ry, rz)
            r = (0.16 if n == 1 else 0.12) * s
            d.ellipse(cx + x, cy + y, r * max(0.3, nz), r * max(0.3, nz), fill=RAMPS["red"][1] if n == 1 else INK, stroke="none", sw=0)


def tumble():
    frames = 5
    d = Doc(SIZE * frames, SIZE)
    turns = [(0.5, 0.6, 0.1), (1.1, 0.2, 0.7), (0.3, 1.2, 1.2), (1.4, 0.9, 0.3), (0.8, 1.5, 0.9)]
    for i, (rx, ry, rz) in enumerate(turns):
        cx, cy = i * SIZE + SIZE / 2, SIZE / 2
        d.ellipse(cx + 8, cy + 64, 52, 12, fill="#000", stroke="none", sw=0, extra=f' opacity=".35" filter="{d.blur(5)}"')
        for k in range(3):  # speed lines behind the die
            d.path(f"M{f(cx - 86)} {f(cy - 30 + k * 30)}h{f(34 - k * 8)}", stroke="#fff", sw=4, extra=' opacity=".5"')
        cube(d, cx, cy, 92, rx, ry, rz)
    return d


def spark():
    """The flash where the die strikes the tray's wall: a white-hot star with flying embers."""
    d = Doc(64, 64)
    from svg import star
    d.poly(star(32, 32, 28, 6, 8), fill="#fff4c0", stroke="none", sw=0, extra=f' filter="{d.glow("#ffc040", 4, 2)}"')
    d.poly(star(32, 32, 16, 5, 4, rot=-45), fill="#ffffff", stroke="none", sw=0)
    for a in range(0, 360, 72):
        x, y = 32 + 24 * math.cos(math.radians(a + 20)), 32 + 24 * math.sin(math.radians(a + 20))
        d.circle(x, y, 2.2, fill="#ffd060", stroke="none", sw=0)
    return d


def pictures():
    out = [Picture(f"dice/BmpDice{n}.png", face(n)) for n in range(1, 7)]
    out.append(Picture("dice/spark.png", spark()))
    out.append(Picture("dice/dice_white.png", tumble(), grid=(SIZE, SIZE, {"ROLL": [0, 4]}, 5)))
    return out
