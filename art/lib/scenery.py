"""Landscape motifs shared by backgrounds and tiles: ridges, pines, water, longships, halls, clouds."""

import math
import random

from palette import INK, RAMPS, WHITE
from svg import f, pts, smooth_closed


def ridge_path(x0, x1, base, amp, seed, step=40, peaks=0.5, bottom=None):
    rnd = random.Random(seed)
    p = [(x0, base)]
    x = x0
    y = base
    while x < x1:
        x += rnd.uniform(step * 0.6, step * 1.4)
        if rnd.random() < peaks:
            y = base - amp * rnd.uniform(0.5, 1.0)
        else:
            y = base - amp * rnd.uniform(0.0, 0.45)
        p.append((min(x, x1), y))
    bottom = base + 400 if bottom is None else bottom
    return "M" + pts([(x0, bottom)] + p + [(x1, bottom)]) + "Z", p


def mountains(d, x0, x1, base, amp, colour, seed, snow=None, step=60, outline=True, light=None, bottom=None):
    path, p = ridge_path(x0, x1, base, amp, seed, step, bottom=bottom)
    d.path(path, fill=colour, stroke=INK if outline else "none", sw=2.2 if outline else 0)
    if light:  # each peak's left flank faces the light
        for i in range(1, len(p) - 1):
            (ax, ay), (px, py), (cx, cy) = p[i - 1], p[i], p[i + 1]
            if py < ay and py < cy:
                foot = (px + (cx - px) * 0.25, max(ay, cy) + 10)
                d.poly([(px, py), (ax, ay), foot], fill=light, stroke="none", sw=0, extra=' opacity=".5"')
                d.line([(px, py), foot], stroke=INK, sw=1.2, extra=' opacity=".35"')
    if snow:
        for (ax, ay), (bx, by), (cx, cy) in zip(p, p[1:], p[2:]):
            if by < ay - amp * 0.3 and by < cy - amp * 0.3:
                h = (min(ay, cy) - by) * 0.45
                lx, rx = bx - (bx - ax) * 0.45, bx + (cx - bx) * 0.45
                cap = (f"M{f(bx)} {f(by)}L{f(lx)} {f(by + h)}l9 -7 8 9 9 -8 7 6L{f(rx)} {f(by + h)}Z")
                d.path(cap, fill=snow, stroke=INK if outline else "none", sw=1.4 if outline else 0)
                # the cap's shaded right face
                d.path(f"M{f(bx)} {f(by)}L{f(rx)} {f(by + h)}L{f(bx + (rx - bx) * 0.3)} {f(by + h - 4)}Z", fill="#000", stroke="none", sw=0, extra=' opacity=".12"')
    return p


def pine(d, x, y, s=1.0, ramp=("#4f8f4c", "#24533a", "#12301f"), snow=False, shadow=True):
    light, base, shade = ramp
    if shadow:
        d.ellipse(x + 9 * s, y, 22 * s, 7 * s, fill="#000", stroke="none", sw=0, extra=' opacity=".3"')
    d.rect(x - 3 * s, y - 12 * s, 6 * s, 12 * s, fill=RAMPS["oak"][1], sw=1.5 * s)
    for i, (top, w) in enumerate(((37, 22), (52, 17), (67, 12))):
        t, b = y - top * s, y - (top - 28) * s
        d.path(f"M{f(x)} {f(t)}Q{f(x + w * 0.4 * s)} {f(t + 18 * s)} {f(x + w * s)} {f(b)}L{f(x + w * 0.45 * s)} {f(b - 1 * s)} {f(x + w * 0.2 * s)} {f(b + 3 * s)} "
               f"{f(x - w * 0.3 * s)} {f(b)} {f(x - w * 0.6 * s)} {f(b + 2 * s)} {f(x - w * s)} {f(b)}Q{f(x - w * 0.4 * s)} {f(t + 18 * s)} {f(x)} {f(t)}Z",
               fill=base, sw=1.7 * s)
        d.path(f"M{f(x)} {f(t + 3 * s)}Q{f(x - w * 0.35 * s)} {f(t + 19 * s)} {f(x - w * 0.82 * s)} {f(b - 1.5 * s)}L{f(x - w * 0.15 * s)} {f(b - 4 * s)}Z",
               fill=light, stroke="none", sw=0)
        if snow:
            d.path(f"M{f(x)} {f(t)}Q{f(x - w * 0.3 * s)} {f(t + 12 * s)} {f(x - w * 0.6 * s)} {f(t + 18 * s)}L{f(x)} {f(t + 12 * s)} {f(x + w * 0.5 * s)} {f(t + 17 * s)}Q{f(x + w * 0.3 * s)} {f(t + 10 * s)} {f(x)} {f(t)}Z",
                   fill=WHITE, sw=1.2 * s)


def birch(d, x, y, s=1.0, leaves=("#f4c04a", "#d88a2a", "#8a4a18")):
    d.ellipse(x + 8 * s, y, 20 * s, 6 * s, fill="#000", stroke="none", sw=0, extra=' opacity=".3"')
    d.path(f"M{f(x - 3 * s)} {f(y)}L{f(x - 2 * s)} {f(y - 40 * s)}H{f(x + 2 * s)}L{f(x + 3 * s)} {f(y)}Z", fill="#f0ece0", sw=1.5 * s)
    for k in range(3):
        d.line([(x - 2 * s, y - (10 + k * 11) * s), (x + 1 * s, y - (10 + k * 11) * s)], stroke=INK, sw=1.4 * s)
    blob = [(x - 20 * s, y - 40 * s), (x - 16 * s, y - 62 * s), (x, y - 74 * s), (x + 17 * s, y - 62 * s), (x + 21 * s, y - 42 * s), (x, y - 32 * s)]
    d.path(smooth_closed(blob), fill=leaves[1], sw=1.7 * s)
    d.path(smooth_closed([(x - 15 * s, y - 46 * s), (x - 12 * s, y - 62 * s), (x - 1 * s, y - 69 * s), (x + 4 * s, y - 58 * s), (x - 4 * s, y - 46 * s)]), fill=leaves[0], stroke="none", sw=0)


def rock(d, x, y, s=1.0, ramp="stone", seed=1, moss=False):
    rnd = random.Random(seed)
    w, h = 22 * s, 16 * s
    d.ellipse(x + 4 * s, y + 2 * s, w * 1.1, h * 0.35, fill="#000", stroke="none", sw=0, extra=' opacity=".3"')
    p = [(x - w, y), (x - w * 0.8, y - h * rnd.uniform(0.6, 0.9)), (x - w * 0.2, y - h * rnd.uniform(0.95, 1.2)),
         (x + w * 0.5, y - h * rnd.uniform(0.8, 1.0)), (x + w, y - h * 0.3), (x + w * 0.9, y + 2 * s), (x - w * 0.9, y + 2 * s)]
    light, base, shade = RAMPS[ramp] if isinstance(ramp, str) else ramp
    d.poly(p, fill=base, sw=1.8 * s)
    d.poly([p[0], p[1], p[2], (x, y - h * 0.4)], fill=light, stroke="none", sw=0)
    d.poly([p[3], p[4], p[5], (x + w * 0.3, y - h * 0.2)], fill=shade, stroke="none", sw=0)
    d.poly(p, sw=1.8 * s)
    if moss:
        d.path(f"M{f(p[1][0])} {f(p[1][1])}Q{f(x - w * 0.3)} {f(y - h * 1.3)} {f(p[3][0])} {f(p[3][1])}Q{f(x)} {f(y - h * 0.8)} {f(p[1][0])} {f(p[1][1])}Z", fill=RAMPS["grass"][0], sw=1.2 * s)


def longship(d, x, y, s=1.0, sail=("#f0e0c0", "#a5302a"), oars=True, shields=("#a5302a", "#ecdcb4", "#2f6aa3"), reflect=False):
    """A longship sailing to the right, its waterline centred at (x, y)."""
    d.open(f"translate({f(x)} {f(y)}) scale({f(s)})")
    if oars:
        for i in range(7):
            ox = -80 + i * 24
            d.line([(ox, -6), (ox - 14, 16)], stroke=INK, sw=3.4)
            d.line([(ox, -6), (ox - 14, 16)], stroke=RAMPS["wood"][0], sw=1.6)
    hull = "M-130 -30C-122 -8 -100 6 -60 8H70C100 6 120 -8 130 -30L118 -24C110 -14 96 -8 70 -10H-60C-96 -8 -112 -14 -118 -24Z"
    d.path("M-118 -24C-112 -2 -96 8 -60 8H70C100 8 116 -2 120 -24C100 -14 80 -16 70 -16H-60C-90 -16 -108 -16 -118 -24Z", fill=d.grad("wood", 0.2, 1), sw=2.4)
    for k in range(3):
        d.path(f"M{-114 + k * 3} {-20 + k * 8}C-100 {-8 + k * 5} -80 {-4 + k * 4} -60 {-2 + k * 3}H70C96 {-4 + k * 4} 110 {-8 + k * 5} {116 - k * 3} {-20 + k * 8}", stroke=RAMPS["wood"][2], sw=1.4)
    # prow and stern curls
    d.path("M118 -24C128 -40 134 -60 126 -74C120 -82 110 -78 114 -70C118 -64 124 -66 122 -72", stroke=INK, sw=7)
    d.path("M118 -24C128 -40 134 -60 126 -74C120 -82 110 -78 114 -70C118 -64 124 -66 122 -72", stroke=RAMPS["wood"][1], sw=3.8)
    d.path("M-118 -24C-128 -38 -132 -54 -124 -62C-118 -66 -112 -60 -118 -56", stroke=INK, sw=7)
    d.path("M-118 -24C-128 -38 -132 -54 -124 -62C-118 -66 -112 -60 -118 -56", stroke=RAMPS["wood"][1], sw=3.8)
    # mast and sail
    d.rect(-4, -150, 8, 140, fill=d.grad("wood", 1, 0), sw=2)
    d.line([(-4, -146), (-110, -28)], stroke=INK, sw=1.2)
    d.line([(4, -146), (112, -26)], stroke=INK, sw=1.2)
    d.path("M-66 -138Q0 -146 66 -138L72 -54Q0 -40 -72 -54Z", fill=sail[0], sw=2.4)
    for i in range(-2, 3):
        if i % 2 == 0:
            d.path(f"M{f(i * 26 - 13)} -141L{f(i * 26 - 14)} -48H{f(i * 26 + 14)}L{f(i * 26 + 13)} -141Z", fill=sail[1], stroke="none", sw=0, extra=' opacity=".92"')
    d.path("M-66 -138Q0 -146 66 -138L72 -54Q0 -40 -72 -54Z", sw=2.4)
    d.path("M-60 -130Q-62 -96 -64 -60", stroke="#fff", sw=2, extra=' opacity=".35"')
    d.rect(-76, -142, 152, 7, rx=3, fill=RAMPS["wood"][2], sw=1.8)
    # shields along the rail
    for i in range(9):
        sx = -88 + i * 22
        c = shields[i % len(shields)]
        d.circle(sx, -16, 8, fill=c, sw=1.6)
        d.circle(sx, -16, 2.6, fill=RAMPS["iron"][0], sw=1)
    d.close()


def longhouse(d, x, y, s=1.0, glow=True, snow=False, roof="thatch", size=1.0):
    """A hall in three-quarter view; (x, y) is the middle of its front foot."""
    d.open(f"translate({f(x)} {f(y)}) scale({f(s * size)})")
    d.path("M-80 8 0 28 130 -14 90 -38Z", fill="#000", stroke="none", sw=0, extra=f' opacity=".35" filter="{d.blur(5)}"')
    d.path("M0 16 114 -20V-50L0 -14Z", fill="#4d301b", sw=2.4)  # long side, in shade
    d.path("M-72 0 0 16V-24L-36 -88 -72 -34Z", fill="#94643a", sw=2.4)  # gable end, lit
    d.path("M-60 2V-40M-48 5V-56M-24 10V-54M-12 13V-32", stroke="#4d301b", sw=1.3)
    d.path("M22 10V-16M44 3V-23M66 -4V-30M88 -11V-37", stroke=INK, sw=1.3)
    door = "M-48 5V-24Q-36 -40 -24 -20V10Z"
    d.path(door, fill="#ffbe4d" if glow else "#3a2414", sw=2.2)
    if glow:
        d.path(door, fill="#ffbe4d", stroke="none", sw=0, extra=f' filter="{d.glow("#ffb040", 6)}"')
    roof_ramp = {"thatch": "thatch", "turf": "grass", "snow": "snow", "shingle": "oak"}["snow" if snow else roof]
    d.path("M-36 -94Q26 -126 86 -122L128 -46Q68 -36 8 -14Z", fill=d.grad(roof_ramp, 0.3, 1), sw=2.6)
    rnd = random.Random(int(x * 7 + y))
    for _ in range(26):
        u, v = rnd.random(), rnd.random()
        px = -30 + u * 110 + v * 36
        py = -92 + u * 6 + v * 66 - u * 28
        d.line([(px, py), (px + 4, py + 9)], stroke=RAMPS[roof_ramp][2] if rnd.random() < 0.5 else RAMPS[roof_ramp][0], sw=1.2)
    d.path("M-40 -88 8 -16", stroke=RAMPS[roof_ramp][0], sw=2, extra=' opacity=".7"')
    # crossed gable beams
    d.path("M-58 -52 -26 -104Q-22 -112 -14 -108M-14 -40 -46 -104Q-50 -112 -58 -108", stroke=INK, sw=8)
    d.path("M-58 -52 -26 -104Q-22 -112 -14 -108M-14 -40 -46 -104Q-50 -112 -58 -108", stroke="#b98048", sw=4.4)
    # shields on the long wall
    for i, c in enumerate(("#a5302a", "#ecdcb4", "#2f6aa3")):
        d.circle(28 + i * 28, 2 - i * 8.6, 7.5, fill=c, sw=1.6)
        d.circle(28 + i * 28, 2 - i * 8.6, 2.2, fill=RAMPS["iron"][0], sw=1)
    d.close()


def smoke(d, x, y, h=80, s=1.0, opacity=0.55):
    d.path(f"M{f(x)} {f(y)}C{f(x - 10 * s)} {f(y - h * 0.25)} {f(x + 14 * s)} {f(y - h * 0.4)} {f(x + 4 * s)} {f(y - h * 0.6)}S{f(x + 18 * s)} {f(y - h * 0.85)} {f(x + 26 * s)} {f(y - h)}",
           stroke="#fff", sw=10 * s, extra=f' opacity="{f(opacity)}" filter="{d.blur(3 * s)}"')


def cloud(d, x, y, s=1.0, colour="#f4f0ea", shade="#b8c4cc", seed=1, outline=True):
    rnd = random.Random(seed)
    n = 6
    pts_ = []
    for i in range(n):
        a = math.pi + i * math.pi / (n - 1)
        r = rnd.uniform(0.7, 1.0)
        pts_.append((x + math.cos(a) * 110 * s, y + math.sin(a) * 48 * s * r - 6 * s))
    circles = [(px, py, rnd.uniform(30, 44) * s) for px, py in pts_]
    circles.append((x - 60 * s, y - 4 * s, 34 * s))
    circles.append((x + 60 * s, y - 4 * s, 34 * s))

    def layer(fill, grow=0.0, dx=0.0, dy=0.0, extra=""):
        body = "".join(f'<circle cx="{f(cx + dx)}" cy="{f(cy + dy)}" r="{f(r + grow)}"/>' for cx, cy, r in circles)
        body += f'<rect x="{f(x - 120 * s + dx - grow)}" y="{f(y - 30 * s + dy - grow)}" width="{f(240 * s + 2 * grow)}" height="{f(40 * s + 2 * grow)}" rx="{f(20 * s + grow)}"/>'
        d.add(f'<g fill="{fill}"{extra}>{body}</g>')

    if outline:  # ink drawn as a larger copy beneath, so only the outer edge shows
        layer(INK, grow=2.2 * s)
    layer(shade)
    layer(colour, dy=-9 * s, extra=f' clip-path="{d.clip(_cloud_clip(circles, x, y, s))}"')
    # a soft rim of light along the upper edge, from the upper left
    rim = "".join(f'<circle cx="{f(cx - 6 * s)}" cy="{f(cy - 8 * s)}" r="{f(r * 0.8)}"/>' for cx, cy, r in circles[:4])
    d.add(f'<g fill="#fff" opacity=".16" clip-path="{d.clip(_cloud_clip(circles, x, y, s))}" filter="{d.blur(6 * s)}">{rim}</g>')


def _cloud_clip(circles, x, y, s):
    body = "".join(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}"/>' for cx, cy, r in circles)
    return body + f'<rect x="{f(x - 120 * s)}" y="{f(y - 30 * s)}" width="{f(240 * s)}" height="{f(40 * s)}" rx="{f(20 * s)}"/>'


def water(d, x0, y0, x1, y1, top, bottom, seed=1, waves=40, wave_colour="#ffffff", wave_opacity=0.35):
    d.rect(x0, y0, x1 - x0, y1 - y0, fill=d.vgrad([(0, top), (1, bottom)]), stroke="none", sw=0)
    rnd = random.Random(seed)
    for _ in range(waves):
        wx = rnd.uniform(x0, x1)
        wy = rnd.uniform(y0 + 6, y1)
        ww = rnd.uniform(10, 28) * (0.5 + (wy - y0) / max(1, (y1 - y0)))
        d.path(f"M{f(wx - ww)} {f(wy)}q{f(ww / 2)} -4 {f(ww)} 0t{f(ww)} 0", stroke=wave_colour, sw=1.6, extra=f' opacity="{f(wave_opacity)}"')


def vignette(d, w, h, strength=0.7):
    d.rect(0, 0, w, h, fill=d.radial([(0.5, "#000", 0), (1, "#000", strength)], r=0.75), stroke="none", sw=0)


def haze(d, x0, y, w, h, colour, opacity=0.5):
    d.rect(x0, y, w, h, fill=d.vgrad([(0, colour, 0), (0.5, colour, opacity), (1, colour, 0)]), stroke="none", sw=0)
