"""The board around the tiles: fog covers (reachable and not), border pieces and walls for the six
directions, the shore laid under every tile and the sea of each board's season, and three clouds.
Covers and border pieces share the tile picture's frame (400 x 372, hex face at the origin), so a
tile view lays them all at one point. Directions run clockwise from the upper left: 0 up-left, 1 up,
2 up-right, 3 down-right, 4 down, 5 down-left."""

import math
import random

import scenery as sc
from palette import INK, RAMPS
from picture import Picture
from svg import Doc, f, pts

W, H = 400, 372
HEX = [(0, 173), (100, 0), (300, 0), (400, 173), (300, 346), (100, 346)]
# The edge of each direction, as a pair of hex corners.
EDGES = {0: (0, 1), 1: (1, 2), 2: (2, 3), 3: (3, 4), 4: (4, 5), 5: (5, 0)}
SEASONS = {1: {"sea": ("#3f8ea0", "#1f5a6c"), "sand": ("#f0dca0", "#d8b878", "#a88850"), "foam": "#ffffff"},
           2: {"sea": ("#3a7088", "#1a4052"), "sand": ("#c8b088", "#a08860", "#6a5838"), "foam": "#e8f0f0"},
           3: {"sea": ("#5a8098", "#243848"), "sand": ("#e8f0f8", "#b8c8d8", "#7a8ca0"), "foam": "#ffffff"}}


def fog(state):
    """The cover of unscouted land: banks of mist over the hex, lit at the rim when it can be reached."""
    d = Doc(W, H)
    hexd = "M" + pts(HEX) + "Z"
    reach = state == "enabled"
    base = ("#dfe6ea", "#aab8c2", "#7a8a96") if reach else ("#b8c2ca", "#8a96a0", "#5a6670")
    d.path("M0 173V191L100 364H300L400 191V173L300 346H100Z", fill=d.grad(("#8a96a0", "#5a6670", "#343c44"), 0.3, 1), sw=3)
    d.path(hexd, fill=d.vgrad([(0, base[0]), (1, base[1])]), stroke="none", sw=0)
    clip = d.clip(f'<path d="{hexd}"/>')
    d.open(clip=clip)
    rnd = random.Random(5 if reach else 6)
    for row in range(5):
        for k in range(4):
            x = rnd.uniform(-40, 440)
            y = 30 + row * 78 + rnd.uniform(-14, 14)
            sc.cloud(d, x, y, rnd.uniform(0.55, 0.8), colour=base[0], shade=base[1], seed=row * 4 + k, outline=False)
    # drifting veils of mist soften the banks
    for k in range(6):
        y = 40 + k * 56
        d.ellipse(200 + rnd.uniform(-60, 60), y, 190, 26, fill=base[0], stroke="none", sw=0, extra=f' opacity=".55" filter="{d.blur(10)}"')
    d.path(hexd, fill="#fff", stroke="none", sw=0, extra=f' opacity=".25" filter="{d.grain("snow", 3)}"')
    d.close()
    if reach:  # a glowing rim marks land the player may scout or invade
        d.path(hexd, stroke="#ffe08a", sw=8, extra=f' opacity=".85" filter="{d.glow("#ffd040", 4)}"')
        d.path(hexd, stroke="#fff8d0", sw=2.4)
    else:
        d.path(hexd, sw=3)
    return d


def border(direction, kind):
    """One border piece: a painted edge of the owned land, or a stone wall with towers."""
    d = Doc(W, H)
    a, b = HEX[EDGES[direction][0]], HEX[EDGES[direction][1]]
    cx, cy = 200, 173
    # pull the piece a little inside the hex so that neighbours' pieces don't overlap
    inset = 0.93
    a = (cx + (a[0] - cx) * inset, cy + (a[1] - cy) * inset)
    b = (cx + (b[0] - cx) * inset, cy + (b[1] - cy) * inset)
    if kind == "default":
        d.line([a, b], stroke=INK, sw=11)
        d.line([a, b], stroke="#e8b440", sw=6.5)
        d.line([a, b], stroke="#fff0a8", sw=1.8, extra=' opacity=".8"')
        for p in (a, b):
            d.circle(p[0], p[1], 7, fill=d.grad("gold"), sw=2)
        return d
    h = 26
    n = max(3, int(math.hypot(b[0] - a[0], b[1] - a[1]) / 16))
    d.poly([(a[0], a[1] + 4), (b[0], b[1] + 4), (b[0] + 6, b[1] + 10), (a[0] + 6, a[1] + 10)], fill="#000", stroke="none", sw=0, extra=' opacity=".3"')
    d.poly([a, b, (b[0], b[1] - h), (a[0], a[1] - h)], fill=d.grad("stone", 0.2, 1), sw=2.2)
    for r in (1, 2):
        yy = r * h / 3
        d.line([(a[0], a[1] - yy), (b[0], b[1] - yy)], stroke=RAMPS["stone"][2], sw=1.2)
        for i in range(n):
            t = (i + (0.5 if r % 2 else 0)) / n
            x, y = a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t
            d.line([(x, y - yy), (x, y - yy + h / 3)], stroke=RAMPS["stone"][2], sw=1.1)
    for i in range(0, n + 1, 2):
        t = i / n
        x, y = a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t
        d.rect(x - 6, y - h - 9, 12, 10, fill=d.grad("stone", 1, 0.4), sw=1.6)
    d.line([(a[0], a[1] - h), (b[0], b[1] - h)], stroke=RAMPS["stone"][0], sw=1.8)
    for p in (a, b):  # round towers at the corners
        x, y = p
        d.path(f"M{f(x - 11)} {f(y + 2)}V{f(y - h - 12)}H{f(x + 11)}V{f(y + 2)}Z", fill=d.grad("stone", 1, 0.3), sw=2)
        d.path(f"M{f(x - 14)} {f(y - h - 12)} {f(x)} {f(y - h - 32)} {f(x + 14)} {f(y - h - 12)}Z", fill=d.grad("red", 0.3, 1), sw=2)
    return d


def shore(board):
    """Laid under every tile: a ring of beach and foam a little larger than the hex, so that the edge
    of the land shows a coast wherever no neighbour covers it."""
    s = SEASONS[board]
    w, h = 480, 440
    d = Doc(w, h)
    ox, oy = 40, 40
    big = [(ox + 200 + (x - 200) * 1.16, oy + 182 + (y - 182) * 1.17) for x, y in HEX]
    mid = [(ox + 200 + (x - 200) * 1.08, oy + 182 + (y - 182) * 1.08) for x, y in HEX]
    d.path("M" + pts(big) + "Z", fill=s["foam"], stroke="none", sw=0, extra=f' opacity=".5" filter="{d.blur(6)}"')
    d.path("M" + pts(mid) + "Z", fill=d.vgrad([(0, s["sand"][0]), (1, s["sand"][1])]), stroke=s["sand"][2], sw=2.4, extra=f' filter="{d.torn(10, board)}"')
    rnd = random.Random(board)
    for _ in range(30):
        t = rnd.random() * 6
        i = int(t)
        u = t - i
        a, b = big[i], big[(i + 1) % 6]
        x, y = a[0] + (b[0] - a[0]) * u, a[1] + (b[1] - a[1]) * u
        d.path(f"M{f(x - 10)} {f(y)}q5 -4 10 0t10 0", stroke=s["foam"], sw=2, extra=' opacity=".8"')
    return d


def sea(board):
    """The sea of a board's season, one repeating square: deep water, swell lines, glints."""
    s = SEASONS[board]
    size = 512
    d = Doc(size, size)
    d.rect(0, 0, size, size, fill=s["sea"][0], stroke="none", sw=0)
    d.rect(0, 0, size, size, fill=s["sea"][1], stroke="none", sw=0, extra=f' opacity=".5" filter="{d.grain("paper", 10 + board, stitch=True)}"')
    rnd = random.Random(board * 13)
    # waves placed on a wrapped grid so the square repeats without a seam
    for _ in range(46):
        x, y = rnd.uniform(0, size), rnd.uniform(0, size)
        wv = rnd.uniform(12, 26)
        for dx in (-size, 0, size):
            for dy in (-size, 0, size):
                if -40 < x + dx < size + 40 and -10 < y + dy < size + 10:
                    d.path(f"M{f(x + dx - wv)} {f(y + dy)}q{f(wv / 2)} -5 {f(wv)} 0t{f(wv)} 0", stroke=s["foam"], sw=2, extra=' opacity=".45"')
    for _ in range(30):  # darker swells between the crests
        x, y = rnd.uniform(0, size), rnd.uniform(0, size)
        wv = rnd.uniform(20, 40)
        for dx in (-size, 0, size):
            for dy in (-size, 0, size):
                if -60 < x + dx < size + 60 and -10 < y + dy < size + 10:
                    d.path(f"M{f(x + dx - wv)} {f(y + dy)}q{f(wv)} 8 {f(wv * 2)} 0", stroke=s["sea"][1], sw=3, extra=' opacity=".5"')
    if board == 3:  # ice floes on the winter sea
        for _ in range(6):
            x, y = rnd.uniform(40, size - 40), rnd.uniform(40, size - 40)
            p = [(x + 20 * math.cos(a) * rnd.uniform(0.6, 1.2), y + 12 * math.sin(a) * rnd.uniform(0.6, 1.2)) for a in [k * math.pi / 3 for k in range(6)]]
            d.poly(p, fill="#eef6fb", sw=1.6)
    return d


# The drifting clouds: puffs along an arched back over a flat belly, each cloud its own shape.
CLOUD_PUFFS = {
    1: [(84, 112, 40), (132, 84, 52), (196, 68, 60), (262, 84, 50), (312, 106, 40), (346, 124, 28)],
    2: [(76, 118, 34), (120, 94, 44), (176, 80, 50), (232, 90, 46), (284, 104, 40), (330, 122, 30)],
    3: [(70, 120, 32), (112, 96, 44), (168, 74, 56), (232, 64, 58), (292, 86, 48), (340, 112, 34)],
}
CLOUD_BELLY = {1: (64, 104, 300, 46), 2: (58, 106, 290, 42), 3: (52, 104, 310, 46)}
CLOUD_SHADOW = ("#12303f", 0.2, 18, 26)  # colour, opacity and the offset of the shadow cast below


def cloud_picture(n):
    """A cloud seen from above the board: a soft shadow cast on the land below and to the right, a
    shaded belly, a white body lit from the upper left with a glow on its upper rim, and a fine
    slate outline that keeps it inked without making it a solid object. Everything stays inside the
    picture, so a cloud never shows a cut edge."""
    d = Doc(420, 200)
    puffs, (bx, by, bw, bh) = CLOUD_PUFFS[n], CLOUD_BELLY[n]

    # small lumps along the belly, so the underside is not a ruler's edge
    lumps = [(bx + bw * t, by + bh * 0.5, bh * (0.56 + 0.06 * math.sin(t * 9 + n)))
             for t in (0.16, 0.34, 0.52, 0.7, 0.86)]

    def body(grow=0.0, dx=0.0, dy=0.0):
        circles = "".join(f'<circle cx="{f(x + dx)}" cy="{f(y + dy)}" r="{f(r + grow)}"/>' for x, y, r in puffs + lumps)
        belly = (f'<rect x="{f(bx + dx - grow)}" y="{f(by + dy - grow)}" width="{f(bw + 2 * grow)}" '
                 f'height="{f(bh + 2 * grow)}" rx="{f(bh / 2 + grow)}"/>')
        return circles + belly

    colour, opacity, sx, sy = CLOUD_SHADOW
    d.add(f'<g fill="{colour}" opacity="{f(opacity)}" filter="{d.blur(7)}">{body(dx=sx, dy=sy)}</g>')
    shape = d.clip(body())
    d.add(f'<g fill="#5d6f7c" opacity=".55">{body(grow=2.4)}</g>')
    d.add(f'<g fill="#c3d0da">{body()}</g>')
    d.add(f'<g clip-path="{shape}"><g fill="#f6f8f8">{body(dx=-5, dy=-12)}</g></g>')
    # the light from the upper left: a bright rim on the upper puffs, blurred so it reads as mist
    rim = "".join(f'<circle cx="{f(x - r * 0.22)}" cy="{f(y - r * 0.28)}" r="{f(r * 0.62)}"/>' for x, y, r in puffs)
    d.add(f'<g clip-path="{shape}"><g fill="#ffffff" opacity=".85" filter="{d.blur(6)}">{rim}</g></g>')
    # a cool shade along the belly, deepening toward the bottom edge
    d.add(f'<g clip-path="{shape}"><rect x="{f(bx - 20)}" y="{f(by + bh * 0.35)}" width="{f(bw + 40)}" '
          f'height="{f(bh)}" fill="#b4c4d0" opacity=".5" filter="{d.blur(6)}"/></g>')
    return d


def pictures():
    out = [Picture(f"board/fog_{state}.png", fog(state)) for state in ("enabled", "disabled")]
    for k in range(6):
        for kind in ("default", "wall"):
            out.append(Picture(f"board/border{k}_{kind}.png", border(k, kind)))
    for b in (1, 2, 3):
        out.append(Picture(f"board/shore_{b}.png", shore(b)))
        out.append(Picture(f"board/sea_{b}.jpg", sea(b)))
    for n in (1, 2, 3):
        out.append(Picture(f"board/cloud{n}.png", cloud_picture(n)))
    return out
