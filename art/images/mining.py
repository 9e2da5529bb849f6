"""The mining game: the mine's background, and the sheet of blocks (plain stone, and gold, points and
experience deposits growing from 1 to 5), each with its shattered frame, and the tap area's pick."""

import math
import random

import scenery as sc
from palette import INK, RAMPS, RUNE
from picture import Picture
from svg import Doc, f, star, smooth_closed

BW, BH = 190, 130  # a block's frame; the block itself is 118.8 high
DEPOSITS = {"GOLD": (("#fff0a8", "#e8b440", "#9a6418"), "#ffe060"),
            "POINTS": (("#ffb0a0", "#c83a2a", "#6a1410"), "#ff6040"),
            "XP": (("#e0ffff", "#6fe3e0", "#1e8a8c"), RUNE)}


def block_shape(rnd, x0, y0, w, h):
    p = [(x0 + 6, y0 + 4), (x0 + w * 0.5, y0 + rnd.uniform(-2, 4)), (x0 + w - 6, y0 + 6), (x0 + w + 2, y0 + h * 0.5),
         (x0 + w - 4, y0 + h - 2), (x0 + w * 0.45, y0 + h + 2), (x0 + 4, y0 + h - 4), (x0 - 2, y0 + h * 0.45)]
    return p


def draw_block(d, kind, level, variant=1, ox=0, oy=0):
    rnd = random.Random(len(kind) * 31 + level * 7 + variant)
    x0, y0, w, h = ox + 10, oy + 6, BW - 20, 118
    p = block_shape(rnd, x0, y0, w, h)
    stone = ("#b8b0a0", "#857c6c", "#4e463a") if variant == 1 else ("#a8a8a0", "#72747a", "#3c3e44")
    d.poly([(x + 4, y + 6) for x, y in p], fill="#000", stroke="none", sw=0, extra=f' opacity=".45" filter="{d.blur(4)}"')
    d.poly(p, fill=d.grad(stone, 0.6, 1), sw=3)
    d.poly(p, fill="#fff", stroke="none", sw=0, extra=f' opacity=".3" filter="{d.grain("stone", variant + level)}"')
    # facets: a lit top-left, a shaded bottom-right
    d.poly([p[0], p[1], (x0 + w * 0.45, y0 + h * 0.35), p[7]], fill=stone[0], stroke="none", sw=0, extra=' opacity=".55"')
    d.poly([p[3], p[4], p[5], (x0 + w * 0.55, y0 + h * 0.65)], fill=stone[2], stroke="none", sw=0, extra=' opacity=".45"')
    for _ in range(4):  # cracks
        x, y = rnd.uniform(x0 + 20, x0 + w - 20), rnd.uniform(y0 + 20, y0 + h - 20)
        d.path(f"M{f(x)} {f(y)}l{f(rnd.uniform(-14, 14))} {f(rnd.uniform(4, 12))}l{f(rnd.uniform(-10, 10))} {f(rnd.uniform(4, 10))}", stroke=stone[2], sw=1.6)
    d.poly(p, sw=3)
    if kind == "DEFAULT":
        return
    ramp, glow = DEPOSITS[kind]
    count = 1 + level  # 2 to 6 lumps, the larger deposits with bigger lumps
    for i in range(count):
        a = i * 2.4 + level
        r = 8 + level * 2.2 + rnd.uniform(-2, 2)
        cx = x0 + w / 2 + math.cos(a) * (12 + i * 7)
        cy = y0 + h / 2 + math.sin(a) * (8 + i * 4)
        if kind == "GOLD":
            lump = [(cx + r * math.cos(t) * rnd.uniform(0.7, 1.1), cy + r * 0.8 * math.sin(t) * rnd.uniform(0.7, 1.1)) for t in [k * math.pi / 3 for k in range(6)]]
            d.path(smooth_closed(lump), fill=d.grad(ramp, 0.5, 1), sw=2)
            d.circle(cx - r * 0.3, cy - r * 0.3, r * 0.25, fill="#fff", stroke="none", sw=0, extra=' opacity=".7"')
        else:
            pts_ = [(cx, cy - r * 1.3), (cx + r * 0.7, cy - r * 0.2), (cx + r * 0.4, cy + r * 0.8), (cx - r * 0.4, cy + r * 0.8), (cx - r * 0.7, cy - r * 0.2)]
            d.poly(pts_, fill=d.grad(ramp, 0.5, 1), sw=2, extra=f' filter="{d.glow(glow, 2 + level * 0.5)}"')
            d.line([(cx, cy - r * 1.3), (cx, cy + r * 0.8)], stroke=ramp[0], sw=1.4)
    if level >= 4:
        for k in range(level - 2):
            d.poly(star(x0 + 20 + k * 40, y0 + 16 + (k % 2) * 80, 7, 2.4, 4), fill="#fff", stroke="none", sw=0, extra=f' filter="{d.glow(glow, 2)}"')


def draw_shatter(d, kind, level, variant=1, ox=0, oy=0):
    """The block flying apart: shards pushed out from the middle, turned, with dust and sparks."""
    rnd = random.Random(level * 13 + len(kind) + variant)
    cx, cy = ox + BW / 2, oy + BH / 2
    stone = ("#b8b0a0", "#857c6c", "#4e463a") if variant == 1 else ("#a8a8a0", "#72747a", "#3c3e44")
    d.circle(cx, cy, 50, fill="#e8dcc0", stroke="none", sw=0, extra=f' opacity=".5" filter="{d.blur(12)}"')
    for i in range(9):
        a = i * 2 * math.pi / 9 + rnd.uniform(-0.2, 0.2)
        dist = rnd.uniform(30, 60)
        x, y = cx + math.cos(a) * dist, cy + math.sin(a) * dist * 0.7
        r = rnd.uniform(10, 20)
        shard = [(x + r * math.cos(a + t), y + r * math.sin(a + t) * 0.8) for t in (0, 2.1, 3.6, 5.0)]
        d.poly(shard, fill=d.grad(stone, 0.5, 1), sw=2)
    if kind != "DEFAULT":
        ramp, glow = DEPOSITS[kind]
        for i in range(level + 1):
            a = rnd.uniform(0, 2 * math.pi)
            x, y = cx + math.cos(a) * rnd.uniform(0, 24), cy + math.sin(a) * rnd.uniform(0, 18)
            d.circle(x, y, 6 + level, fill=d.grad(ramp, 0.5, 1), sw=1.8, extra=f' filter="{d.glow(glow, 3)}"')
    for _ in range(8):
        a = rnd.uniform(0, 2 * math.pi)
        x, y = cx + math.cos(a) * rnd.uniform(50, 80), cy + math.sin(a) * rnd.uniform(30, 50)
        d.path(f"M{f(cx + (x - cx) * 0.7)} {f(cy + (y - cy) * 0.7)}L{f(x)} {f(y)}", stroke="#fff8d0", sw=2.4)


def hack_button(d, ox, oy):
    """The tap area's pick: a pickaxe biting into stone, on a dark round ground."""
    d.circle(ox + 100, oy + 100, 86, fill="#000", stroke="none", sw=0, extra=f' opacity=".35" filter="{d.blur(4)}"')
    d.circle(ox + 100, oy + 100, 80, fill=d.grad(("#5a4a3a", "#3a2e24", "#1e1812"), 0.5, 1), sw=3)
    d.circle(ox + 100, oy + 100, 80, stroke=d.grad("iron", 0.7, 1), sw=6)
    d.open(f"translate({ox + 104} {oy + 112}) rotate(-30)")
    d.rect(-6, -70, 12, 110, rx=5, fill=d.grad("wood", 1, 0), sw=2.4)
    d.path("M-60 -58Q0 -92 60 -58L52 -50Q0 -76 -52 -50Z", fill=d.grad("iron", 0.6, 1), sw=2.6)
    d.path("M-50 -60Q0 -84 50 -60", stroke="#fff", sw=2, extra=' opacity=".6"')
    d.close()
    for k in range(3):
        d.path(f"M{ox + 40 + k * 10} {oy + 40 - k * 4}l-10 -10", stroke="#ffe08a", sw=3)


def background():
    W, H = 1280, 720
    d = Doc(W, H)
    d.rect(0, 0, W, H, fill=d.vgrad([(0, "#1a1410"), (0.5, "#3a2c20"), (1, "#1a120c")]), stroke="none", sw=0)
    rnd = random.Random(7)
    # the rock walls: boulders piled on both sides, lit on their upper left, darker far back
    for layer, (tone, reach) in enumerate(((("#5e5246", "#3e352c", "#1e1914"), 420), (("#74665a", "#4e4438", "#2a221a"), 330), (("#8a7a66", "#5e5040", "#34291e"), 230))):
        for side in (-1, 1):
            for k in range(8):
                y = k * 100 + rnd.uniform(-20, 20)
                w = rnd.uniform(140, 220) * (1 + layer * 0.1)
                x = (reach - w * 0.4 + rnd.uniform(-30, 30)) if side < 0 else (W - reach + w * 0.4 + rnd.uniform(-30, 30))
                p = [(x + w / 2 * math.cos(a) * rnd.uniform(0.8, 1.1), y + w * 0.38 * math.sin(a) * rnd.uniform(0.8, 1.1)) for a in [t * math.pi / 4 for t in range(8)]]
                d.path(smooth_closed(p), fill=d.grad(tone, 0.8, 1), sw=2.6)
                d.path(smooth_closed([(x + (px - x) * 0.6 - w * 0.08, y + (py - y) * 0.5 - w * 0.08) for px, py in p]), fill=tone[0], stroke="none", sw=0, extra=' opacity=".35"')
    d.rect(0, 0, W, H, fill="#fff", stroke="none", sw=0, extra=f' opacity=".1" filter="{d.grain("stone", 9)}"')
    # timber frames receding down the shaft
    for k, s in enumerate((1.0, 0.8, 0.62)):
        w, h = 760 * s, 700 * s
        x, y = W / 2 - w / 2, H - h - (1 - s) * 200
        for px in (x, x + w - 30 * s):
            d.rect(px, y, 30 * s, h, fill=d.grad("wood", 1, 0.3), sw=2.4)
        d.rect(x - 20 * s, y, w + 40 * s, 34 * s, fill=d.grad("wood", 0.3, 1), sw=2.4)
    # lanterns
    for x, y in ((300, 200), (980, 200)):
        d.circle(x, y, 90, fill="#ffb040", stroke="none", sw=0, extra=f' opacity=".3" filter="{d.blur(30)}"')
        d.line([(x, y - 60), (x, y - 20)], stroke=INK, sw=2)
        d.rect(x - 14, y - 20, 28, 36, rx=5, fill="#ffd070", sw=2.4, extra=f' filter="{d.glow("#ffb040", 8)}"')
        d.rect(x - 18, y - 24, 36, 8, rx=2, fill=d.grad("iron"), sw=1.8)
    # veins of gold and glowing crystals in the walls
    for _ in range(14):
        x = rnd.choice((rnd.uniform(40, 300), rnd.uniform(980, 1240)))
        y = rnd.uniform(80, 660)
        col = rnd.choice(("#e8b440", RUNE, "#c83a2a"))
        d.poly(star(x, y, 8, 3, 4), fill=col, sw=1.2, extra=f' filter="{d.glow(col, 3)}"')
    # rails down the middle
    d.path("M520 720L610 380M760 720L670 380", stroke=INK, sw=9)
    d.path("M520 720L610 380M760 720L670 380", stroke=RAMPS["iron"][1], sw=5)
    for k in range(10):
        y = 720 - k * 36
        t = k / 10
        d.line([(520 + 90 * t - 20, y), (760 - 90 * t + 20, y)], stroke=RAMPS["wood"][2], sw=7 - k * 0.4)
    sc.vignette(d, W, H, 0.8)
    return d


def pictures():
    names = [(f"{kind}{lvl}", kind, lvl, 1) for kind in ("GOLD", "POINTS", "XP") for lvl in range(1, 6)]
    names += [("DEFAULT1", "DEFAULT", 0, 1), ("DEFAULT2", "DEFAULT", 0, 2)]
    cols = 6
    count = len(names) * 2
    rows = (count + cols - 1) // cols
    sheet = Doc(BW * cols, BH * rows + 200)
    frames = {}
    i = 0
    for name, kind, lvl, var in names:
        for shatter in (False, True):
            x, y = (i % cols) * BW, (i // cols) * BH
            (draw_shatter if shatter else draw_block)(sheet, kind, lvl, var, x, y)
            frames[name + ("_SHATTER" if shatter else "")] = (x, y, BW, BH)
            i += 1
    hy = rows * BH
    hack_button(sheet, 0, hy)
    frames["BUTTON_HACK"] = (0, hy, 200, 200)
    return [Picture("mining/MINING.png", sheet, frames=frames), Picture("mining/BACKGROUND.jpg", background())]
