"""Small buildings and props for the tile dioramas, each drawn with its foot at (x, y) in three-quarter
view and scaled by s: huts, tents, towers, palisades, banners, fields, animals, mines, forges."""

import math
import random

import icons
import scenery as sc
from palette import INK, RAMPS, RUNE, WHITE
from svg import f


def hut(d, x, y, s=1.0, roof="thatch", wall="#94643a", door_glow=False):
    d.open(f"translate({f(x)} {f(y)}) scale({f(s)})")
    d.path("M-34 4 0 14 46 -2 16 -14Z", fill="#000", stroke="none", sw=0, extra=f' opacity=".3" filter="{d.blur(3)}"')
    d.path("M0 8 40 -6V-28L0 -14Z", fill="#4d301b", sw=2)
    d.path("M-28 0 0 8V-16L-14 -44 -28 -20Z", fill=wall, sw=2)
    d.path("M-20 2V-14Q-14 -22 -8 -12V5Z", fill="#ffbe4d" if door_glow else "#3a2414", sw=1.6)
    d.path("M-16 -48Q12 -62 36 -58L52 -24Q26 -20 4 -10Z", fill=d.grad(roof, 0.3, 1), sw=2.2)
    d.path("M-18 -44 4 -12", stroke=RAMPS[roof][0], sw=1.6, extra=' opacity=".7"')
    d.close()


def tent(d, x, y, s=1.0, cloth=("#f4ead0", "#d8c8a0", "#8a7a5a"), stripe=None):
    d.open(f"translate({f(x)} {f(y)}) scale({f(s)})")
    d.ellipse(6, 2, 30, 7, fill="#000", stroke="none", sw=0, extra=' opacity=".3"')
    d.path("M-26 2 0 -40 30 0Z", fill=d.grad(cloth, 0.3, 1), sw=2)
    d.path("M0 -40 30 0 12 6Z", fill=cloth[2], sw=2)
    if stripe:
        d.path("M-13 -19 0 -40 15 -20 8 -10Z", fill=stripe, stroke="none", sw=0, extra=' opacity=".9"')
    d.path("M-6 2 0 -20 6 3Z", fill="#3a2414", sw=1.4)
    d.line([(0, -40), (0, -48)], stroke=INK, sw=2)
    d.close()


def banner(d, x, y, s=1.0, colour="blue", emblem=None):
    ramp = RAMPS[colour]
    d.open(f"translate({f(x)} {f(y)}) scale({f(s)})")
    d.ellipse(3, 1, 7, 2.4, fill="#000", stroke="none", sw=0, extra=' opacity=".3"')
    d.rect(-2, -62, 4, 62, fill=d.grad("wood", 1, 0), sw=1.4)
    d.path("M2 -60H26L20 -50 26 -40H2Z", fill=d.grad(ramp, 0.3, 1), sw=1.6)
    d.circle(0, -63, 3, fill=d.grad("gold"), sw=1.2)
    d.close()


def stone_wall(d, x0, y0, x1, y1, h=24):
    """A dry-stone wall with a walkway and merlons, from (x0, y0) to (x1, y1)."""
    d.poly([(x0, y0 + 3), (x1, y1 + 3), (x1 + 6, y1 + 8), (x0 + 6, y0 + 8)], fill="#000", stroke="none", sw=0, extra=' opacity=".25"')
    d.poly([(x0, y0), (x1, y1), (x1, y1 - h), (x0, y0 - h)], fill=d.grad("stone", 0.2, 1), sw=2)
    n = max(2, int(math.hypot(x1 - x0, y1 - y0) / 14))
    for r in range(1, 3):
        yy = r * h / 3
        d.line([(x0, y0 - yy), (x1, y1 - yy)], stroke=RAMPS["stone"][2], sw=1.2)
        for i in range(n):
            t = (i + (0.5 if r % 2 else 0)) / n
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            d.line([(x, y - yy), (x, y - yy + h / 3)], stroke=RAMPS["stone"][2], sw=1.1)
    for i in range(n + 1):
        if i % 2:
            continue
        t = i / n
        x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        d.rect(x - 5, y - h - 8, 10, 9, fill=d.grad("stone", 1, 0.4), sw=1.6)
    d.line([(x0, y0 - h), (x1, y1 - h)], stroke=RAMPS["stone"][0], sw=1.6)


def palisade(d, x0, y0, x1, y1, h=26, gate=False, stone=False):
    if stone:
        return stone_wall(d, x0, y0, x1, y1, h)
    n = max(2, int(math.hypot(x1 - x0, y1 - y0) / 9))
    for i in range(n):
        t = i / (n - 1)
        x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        if gate and 0.4 < t < 0.6:
            continue
        if stone:
            d.rect(x - 5, y - h, 10, h, fill=d.grad("stone", 1, 0), sw=1.5)
        else:
            d.path(f"M{f(x - 4)} {f(y)}V{f(y - h + 6)}L{f(x)} {f(y - h)}L{f(x + 4)} {f(y - h + 6)}V{f(y)}Z", fill=d.grad("wood", 1, 0), sw=1.5)


def tower(d, x, y, s=1.0, roof="oak", flag="blue"):
    d.open(f"translate({f(x)} {f(y)}) scale({f(s)})")
    d.ellipse(8, 2, 22, 6, fill="#000", stroke="none", sw=0, extra=' opacity=".3"')
    d.path("M-14 0V-56H14V0Z", fill=d.grad("wood", 1, 0.3), sw=2)
    d.path("M-14 -20H14M-14 -40H14", stroke=RAMPS["wood"][2], sw=1.4)
    d.path("M-20 -56H20V-64H-20Z", fill=d.grad("oak"), sw=1.8)
    d.path("M-22 -64 0 -90 22 -64Z", fill=d.grad(roof, 0.3, 1), sw=2)
    d.line([(0, -90), (0, -104)], stroke=INK, sw=2)
    d.path("M0 -104H16L12 -99 16 -94H0Z", fill=RAMPS[flag][1], sw=1.2)
    d.rect(-4, -36, 8, 10, fill="#ffbe4d", sw=1.2)
    d.close()


def field(d, cx, cy, w, h, crop="#e8c24a", seed=1):
    """A ploughed field in perspective with rows of crop."""
    d.poly([(cx - w / 2, cy), (cx, cy - h / 2), (cx + w / 2, cy), (cx, cy + h / 2)], fill="#8a6236", sw=2)
    rnd = random.Random(seed)
    for k in range(1, 7):
        t = k / 7
        ax, ay = cx - w / 2 + w / 2 * t, cy - h / 2 * t
        bx, by = ax + w / 2, ay + h / 2
        d.line([(ax, ay), (bx, by)], stroke=INK, sw=4.6)
        d.line([(ax, ay), (bx, by)], stroke=crop, sw=3)
        for _ in range(4):
            u = rnd.uniform(0.1, 0.9)
            px, py = ax + (bx - ax) * u, ay + (by - ay) * u
            d.path(f"M{f(px)} {f(py)}l-1 -6M{f(px)} {f(py)}l2 -6", stroke=RAMPS["thatch"][2], sw=1.2)


def sheep(d, x, y, s=1.0):
    d.open(f"translate({f(x)} {f(y)}) scale({f(s)})")
    d.ellipse(2, 1, 10, 3, fill="#000", stroke="none", sw=0, extra=' opacity=".3"')
    for lx in (-5, 5):
        d.line([(lx, -4), (lx, 1)], stroke=INK, sw=2)
    d.ellipse(0, -8, 10, 7, fill=WHITE, sw=1.6)
    d.ellipse(10, -10, 4, 4.5, fill="#3a3030", sw=1.4)
    d.close()


def haystack(d, x, y, s=1.0):
    d.open(f"translate({f(x)} {f(y)}) scale({f(s)})")
    d.ellipse(4, 1, 14, 4, fill="#000", stroke="none", sw=0, extra=' opacity=".3"')
    d.path("M-12 0C-14 -14 -6 -24 0 -24 6 -24 14 -14 12 0Z", fill=d.grad("thatch", 0.3, 1), sw=1.8)
    d.path("M-6 -4l2 -8M2 -6l1 -8", stroke=RAMPS["thatch"][2], sw=1.2)
    d.close()


def mine_entrance(d, x, y, s=1.0, glow=True):
    """A rocky knoll with a timbered adit cut into it, faceted and lit from the upper left."""
    d.open(f"translate({f(x)} {f(y)}) scale({f(s)})")
    d.ellipse(10, 6, 74, 14, fill="#000", stroke="none", sw=0, extra=' opacity=".3"')
    d.path("M-70 6L-62 -26 -40 -56 -8 -74 26 -68 54 -44 70 -12 72 6Z", fill=RAMPS["stone"][1], sw=2.4)
    d.path("M-62 -26 -40 -56 -8 -74 -14 -44 -36 -22Z", fill=RAMPS["stone"][0], sw=1.6)
    d.path("M-8 -74 26 -68 54 -44 22 -36 -14 -44Z", fill="#a8b0b6", sw=1.6)
    d.path("M54 -44 70 -12 72 6 40 6 22 -36Z", fill=RAMPS["stone"][2], sw=1.6)
    d.path("M-62 -26 -36 -22 -40 6H-70Z", fill="#7a848c", sw=1.6)
    d.path("M-30 -60l10 6M30 -60l-6 10M-50 -10l12 2", stroke="#4d575f", sw=1.4)
    d.path("M-18 6V-24Q0 -38 18 -24V6Z", fill="#140e0a", sw=2)
    if glow:
        d.path("M-12 6V-20Q0 -30 12 -20V6Z", fill="#ffbe4d", stroke="none", sw=0, extra=f' opacity=".45" filter="{d.blur(4)}"')
    d.path("M-22 6V-28H22V6M-26 -28H26", stroke=INK, sw=7)
    d.path("M-22 6V-28H22V6M-26 -28H26", stroke=RAMPS["wood"][1], sw=4)
    d.path("M30 6C34 -6 46 -10 58 -4 64 0 66 4 66 6Z", fill="#8a7a66", sw=1.6)  # spoil heap
    d.close()


def cart(d, x, y, s=1.0, load="gold"):
    d.open(f"translate({f(x)} {f(y)}) scale({f(s)})")
    d.ellipse(2, 2, 22, 5, fill="#000", stroke="none", sw=0, extra=' opacity=".3"')
    if load == "gold":
        for k, (cx, cy) in enumerate(((-8, -20), (4, -22), (-2, -26), (10, -18))):
            icons.coin(d, cx, cy, 6, rune=False)
    else:
        for cx, cy in ((-8, -20), (6, -21), (-1, -26)):
            sc.rock(d, cx, cy + 4, 0.35, seed=cx + 9)
    d.path("M-20 -16H20L16 -4H-16Z", fill=d.grad("wood", 0.3, 1), sw=1.8)
    for wx in (-11, 11):
        d.circle(wx, -2, 6, fill=RAMPS["wood"][2], sw=1.8)
        d.circle(wx, -2, 2, fill=RAMPS["iron"][0], sw=1)
    d.close()


def forge(d, x, y, s=1.0):
    d.open(f"translate({f(x)} {f(y)}) scale({f(s)})")
    d.path("M-40 4 0 16 44 2 6 -10Z", fill="#000", stroke="none", sw=0, extra=f' opacity=".3" filter="{d.blur(3)}"')
    d.path("M-34 0V-34L0 -24V10Z", fill=d.grad("stone", 1, 0.3), sw=2)
    d.path("M0 10V-24L40 -38V-4Z", fill=RAMPS["stone"][2], sw=2)
    d.path("M-40 -34 -4 -56 46 -40 0 -22Z", fill=d.grad("oak", 0.3, 1), sw=2)
    d.path("M-24 -4V-20Q-17 -28 -10 -18V0Z", fill="#ff8a2a", sw=1.6, extra=f' filter="{d.glow("#ff7020", 4)}"')
    d.rect(20, -58, 10, 24, fill=d.grad("stone", 1, 0), sw=1.6)
    sc.smoke(d, 25, -58, 60, 0.9, 0.5)
    d.close()


def anvil(d, x, y, s=1.0):
    d.open(f"translate({f(x)} {f(y)}) scale({f(s)})")
    d.ellipse(2, 1, 14, 4, fill="#000", stroke="none", sw=0, extra=' opacity=".3"')
    d.path("M-6 0V-8H6V0Z", fill=RAMPS["iron"][2], sw=1.4)
    d.path("M-14 -8H12L18 -14H-10L-16 -12Z", fill=d.grad("iron", 0.6, 1), sw=1.6)
    d.close()


def weapon_rack(d, x, y, s=1.0, weapon="sword"):
    d.open(f"translate({f(x)} {f(y)}) scale({f(s)})")
    d.ellipse(2, 1, 20, 4, fill="#000", stroke="none", sw=0, extra=' opacity=".3"')
    d.path("M-18 0V-30M18 0V-30M-20 -26H20", stroke=INK, sw=5)
    d.path("M-18 0V-30M18 0V-30M-20 -26H20", stroke=RAMPS["wood"][1], sw=2.6)
    for k in range(3):
        px = -10 + k * 10
        if weapon == "sword":
            icons.sword(d, px, 0, 36, 0, sw=1.2)
        elif weapon == "axe":
            icons.axe(d, px, 0, 34, 0, sw=1.2)
        else:
            d.line([(px, 0), (px, -36)], stroke=INK, sw=3)
            d.path(f"M{px} -36q6 18 0 34", stroke=RAMPS["wood"][1], sw=2)
    d.close()


def shield_stand(d, x, y, s=1.0, colours=("blue", "red", "green")):
    d.open(f"translate({f(x)} {f(y)}) scale({f(s)})")
    for k, c in enumerate(colours):
        icons.shield_round(d, -14 + k * 14, -12 - (k % 2) * 3, 9, c, sw=1.4)
    d.close()


def well(d, x, y, s=1.0):
    d.open(f"translate({f(x)} {f(y)}) scale({f(s)})")
    d.ellipse(2, 2, 18, 6, fill="#000", stroke="none", sw=0, extra=' opacity=".3"')
    d.path("M-14 0V-12H14V0Q0 6 -14 0Z", fill=d.grad("stone", 1, 0.3), sw=1.6)
    d.ellipse(0, -12, 14, 5, fill="#2b6a7c", sw=1.6)
    d.path("M-12 -12V-32M12 -12V-32M-16 -32 0 -40 16 -32", stroke=INK, sw=4)
    d.path("M-12 -12V-32M12 -12V-32M-16 -32 0 -40 16 -32", stroke=RAMPS["wood"][1], sw=2)
    d.close()


def stone_circle(d, cx, cy, r, n=7, glow=True, seed=1):
    rnd = random.Random(seed)
    stones = []
    for i in range(n):
        a = math.radians(i * 360 / n + 10)
        stones.append((cx + r * math.cos(a), cy + r * 0.55 * math.sin(a)))
    for x, y in sorted(stones, key=lambda p: p[1]):
        h = rnd.uniform(34, 48)
        icons.runestone(d, x, y, h, 18, glow=glow and rnd.random() < 0.6)


def temple(d, x, y, s=1.0, gold=False):
    """A rune temple: stepped stone base, carved pillars, a roof with dragon heads."""
    d.open(f"translate({f(x)} {f(y)}) scale({f(s)})")
    d.path("M-80 8 0 30 90 0 10 -20Z", fill="#000", stroke="none", sw=0, extra=f' opacity=".35" filter="{d.blur(5)}"')
    d.path("M-76 0 0 20 84 -4V-14L0 10 -76 -10Z", fill=d.grad("stone", 1, 0.3), sw=2)
    d.path("M-76 -10 0 10 84 -14 8 -34Z", fill=RAMPS["stone"][0], sw=2)
    for px, py in ((-58, -10), (-30, -2), (22, -4), (54, -12)):
        d.rect(px - 5, py - 56, 10, 56, fill=d.grad("wood", 1, 0.3), sw=1.6)
        d.path(f"M{px - 5} {py - 40}h10M{px - 5} {py - 20}h10", stroke=RAMPS["gold"][1] if gold else RAMPS["wood"][2], sw=1.6)
    d.path("M-10 -2V-38Q0 -48 10 -38V0Z", fill="#1a120c", sw=1.6)
    d.path("M-6 -4V-32Q0 -38 6 -32V-2Z", fill=RUNE, stroke="none", sw=0, extra=f' opacity=".8" filter="{d.glow(RUNE, 5)}"')
    roof = "gold" if gold else "oak"
    d.path("M-84 -58 -4 -98 94 -66 10 -36Z", fill=d.grad(roof, 0.3, 1), sw=2.4)
    d.path("M-60 -96 -4 -126 70 -104 10 -76Z", fill=d.grad(roof, 0.3, 1), sw=2.4)
    for hx, hy, sx in ((-84, -58, -1), (94, -66, 1), (-60, -96, -1), (70, -104, 1)):
        d.path(f"M{hx} {hy}c{sx * 8} -6 {sx * 10} -16 {sx * 4} -22c{sx * -2} 4 {sx * -6} 4 {sx * -6} 0", stroke=INK, sw=5)
        d.path(f"M{hx} {hy}c{sx * 8} -6 {sx * 10} -16 {sx * 4} -22c{sx * -2} 4 {sx * -6} 4 {sx * -6} 0", stroke=RAMPS["gold"][1] if gold else RAMPS["wood"][0], sw=2.6)
    d.close()


def great_tree(d, x, y, s=1.0, glow=False):
    d.open(f"translate({f(x)} {f(y)}) scale({f(s)})")
    d.ellipse(10, 4, 60, 14, fill="#000", stroke="none", sw=0, extra=' opacity=".3"')
    d.path("M-12 4C-10 -20 -8 -50 -4 -70H6C8 -50 12 -20 16 4 8 0 -2 0 -12 4Z", fill=d.grad("wood", 1, 0.3), sw=2)
    for side in (-1, 1):
        d.path(f"M0 -60C{side * 20} -70 {side * 30} -76 {side * 44} -74", stroke=INK, sw=7)
        d.path(f"M0 -60C{side * 20} -70 {side * 30} -76 {side * 44} -74", stroke=RAMPS["wood"][1], sw=4)
    from svg import smooth_closed
    # the crown: clumps of leaves, the far ones darker, each lit on its upper left
    for (cx, cy, r, tone) in ((-30, -96, 30, 2), (30, -98, 30, 2), (0, -116, 34, 1), (-40, -80, 24, 1), (40, -82, 24, 1), (-14, -90, 28, 0), (18, -94, 26, 0)):
        ramp = (("#b4dc7a", "#6aa448", "#3a6a2a"), ("#9cc05a", "#4f8a3c", "#2a5a24"), ("#7aa048", "#3a6a30", "#1e3a18"))[tone]
        blob = [(cx + r * math.cos(a) * (0.9 + 0.1 * ((k * 7) % 3)), cy + r * 0.8 * math.sin(a)) for k, a in enumerate([i * math.pi / 4 for i in range(8)])]
        d.path(smooth_closed(blob), fill=d.grad(ramp, 0.5, 1), sw=2)
        d.path(smooth_closed([(cx - r * 0.5, cy - r * 0.1), (cx - r * 0.3, cy - r * 0.6), (cx + r * 0.1, cy - r * 0.6), (cx - r * 0.1, cy - r * 0.2)]), fill=ramp[0], stroke="none", sw=0, extra=' opacity=".7"')
    if glow:
        rnd = random.Random(3)
        for _ in range(9):
            d.circle(rnd.uniform(-50, 50), rnd.uniform(-128, -78), 2.4, fill="#e0ffff", stroke="none", sw=0, extra=f' filter="{d.glow(RUNE, 2.5)}"')
        d.path("M-4 -20V-50M-4 -40L6 -46M-4 -30L6 -36", stroke=RUNE, sw=3, extra=f' filter="{d.glow(RUNE, 3)}"')
    d.close()


def spring(d, x, y, s=1.0):
    """A healing spring: a pool ringed with stones, mist rising."""
    d.open(f"translate({f(x)} {f(y)}) scale({f(s)})")
    d.ellipse(0, 0, 50, 20, fill=d.grad("stone", 0.5, 1), sw=2)
    d.ellipse(0, -2, 42, 15, fill=d.vgrad([(0, "#8fe0e8"), (1, "#2b6a7c")]), sw=1.8)
    d.path("M-30 -4q10 -4 20 0M6 2q10 -4 20 0", stroke="#fff", sw=1.6, extra=' opacity=".7"')
    for k in range(3):
        sc.smoke(d, -20 + k * 20, -6, 50, 0.7, 0.35)
    d.close()


def market(d, x, y, s=1.0):
    d.open(f"translate({f(x)} {f(y)}) scale({f(s)})")
    d.ellipse(4, 2, 30, 6, fill="#000", stroke="none", sw=0, extra=' opacity=".3"')
    d.path("M-24 0V-24M24 0V-24", stroke=INK, sw=4)
    d.path("M-24 0V-24M24 0V-24", stroke=RAMPS["wood"][1], sw=2)
    d.rect(-26, -12, 52, 10, fill=d.grad("wood", 0.3, 1), sw=1.6)
    d.path("M-30 -24 0 -36 30 -24Z", fill=d.grad("red", 0.3, 1), sw=1.8)
    d.path("M-20 -28l10 -4M0 -34l10 4", stroke="#f4ead0", sw=3)
    for k in range(3):
        icons.coin(d, -12 + k * 10, -16, 4.2, rune=False)
    d.close()


def dead_tree(d, x, y, s=1.0, colour="#4a4038"):
    d.open(f"translate({f(x)} {f(y)}) scale({f(s)})")
    d.ellipse(6, 1, 14, 4, fill="#000", stroke="none", sw=0, extra=' opacity=".3"')
    p = "M-3 0L-2 -30L-12 -44M-2 -30L2 -40L10 -52M2 -40L4 -48M-1 -18L8 -26"
    d.path(p, stroke=INK, sw=6)
    d.path(p, stroke=colour, sw=3.4)
    d.close()


def bones(d, x, y, s=1.0):
    d.open(f"translate({f(x)} {f(y)}) scale({f(s)})")
    icons.skull(d, 0, -6, 16)
    d.path("M8 0L20 -4M10 -5L18 2", stroke=INK, sw=4)
    d.path("M8 0L20 -4M10 -5L18 2", stroke="#e8e0cc", sw=2.2)
    d.close()


def smoke_plume(d, x, y, h=70, s=1.0):
    sc.smoke(d, x, y, h, s, 0.5)


def figure(d, x, y, s=1.0, colour="blue", kind="warrior", facing=1, seed=1):
    """A tiny villager or warrior standing on a tile, about 26 units tall: legs, tunic in a colour,
    head with hair or helmet, and what they carry (spear and shield, pitchfork, pick, bucket)."""
    rnd = random.Random(seed)
    skin = RAMPS[rnd.choice(("skin", "skin_pale", "skin_dark"))][1]
    hair = rnd.choice(("#d8a848", "#c2621e", "#6e4828", "#2e2824"))
    tunic = RAMPS[colour]
    d.open(f"translate({f(x)} {f(y)}) scale({f(s * facing)} {f(s)})")
    d.ellipse(2, 0.5, 7, 2.2, fill="#000", stroke="none", sw=0, extra=' opacity=".35"')
    if kind == "warrior":
        d.line([(7, 2), (7, -30)], stroke=INK, sw=2.6)
        d.line([(7, 2), (7, -30)], stroke=RAMPS["wood"][1], sw=1.2)
        d.poly([(5.5, -30), (7, -36), (8.5, -30)], fill=RAMPS["iron"][0], sw=0.8)
    elif kind == "farmer":
        d.line([(7, 2), (9, -26)], stroke=INK, sw=2.6)
        d.line([(7, 2), (9, -26)], stroke=RAMPS["wood"][0], sw=1.2)
        d.path("M6 -26l1 -6M9 -26l0 -6M12 -26l-1 -6", stroke=INK, sw=1.2)
    elif kind == "miner":
        d.open("rotate(-30 6 -10)")
        d.line([(6, 0), (6, -22)], stroke=INK, sw=2.6)
        d.line([(6, 0), (6, -22)], stroke=RAMPS["wood"][0], sw=1.2)
        d.path("M-2 -20Q6 -26 14 -20", stroke=INK, sw=2.6)
        d.path("M-2 -20Q6 -26 14 -20", stroke=RAMPS["iron"][0], sw=1.2)
        d.close()
    d.path("M-3 0V-8M2 0V-8", stroke=INK, sw=2.8)
    d.path("M-3 0V-8M2 0V-8", stroke=RAMPS["leather"][2], sw=1.4)
    d.path("M-6 -7L-5 -19Q0 -22 5 -19L6 -7Z", fill=d.grad(tunic, 0.5, 1), sw=1.3)
    d.line([(-5, -10), (5, -10)], stroke=RAMPS["leather"][1], sw=1.4)
    d.circle(0, -23.5, 4.2, fill=skin, sw=1.2)
    if kind == "warrior":
        d.path("M-4.4 -24Q-4.6 -29.5 0 -30 4.6 -29.5 4.4 -24Z", fill=d.grad("iron", 0.5, 1), sw=1.1)
        icons.shield_round(d, -5, -14, 5.4, colour, sw=1.1)
    else:
        d.path("M-4.4 -23Q-4 -28.5 0 -28.5 4 -28.5 4.4 -23Q2 -26 -4.4 -23Z", fill=hair, sw=1)
        if kind == "farmer":
            d.path("M-5 -26H5", stroke=INK, sw=1)
    d.close()


def deer(d, x, y, s=1.0, facing=1):
    """A red deer grazing or looking up, for the wild tiles."""
    d.open(f"translate({f(x)} {f(y)}) scale({f(s * facing)} {f(s)})")
    d.ellipse(0, 1, 14, 3, fill="#000", stroke="none", sw=0, extra=' opacity=".3"')
    for lx in (-8, -4, 5, 9):
        d.line([(lx, 0), (lx, -12)], stroke=INK, sw=2.6)
        d.line([(lx, 0), (lx, -12)], stroke="#8a5a30", sw=1.2)
    d.path("M-12 -12C-12 -20 8 -22 12 -14C13 -10 10 -8 6 -9H-8C-11 -9 -12 -10 -12 -12Z", fill=d.grad(("#d89a5a", "#a86a34", "#5a3416"), 0.5, 1), sw=1.4)
    d.path("M9 -16L14 -26 19 -26 20 -23 15 -21 12 -14Z", fill="#a86a34", sw=1.3)
    d.path("M15 -26l-2 -8M15 -30l-4 -3M17 -26l3 -7M19 -31l3 -2", stroke=INK, sw=1.6)
    d.path("M-12 -13l-3 -2", stroke=INK, sw=1.6)
    d.close()


def raven(d, x, y, s=1.0):
    d.path(f"M{f(x - 14 * s)} {f(y - 4 * s)}Q{f(x - 6 * s)} {f(y - 10 * s)} {f(x)} {f(y)}Q{f(x + 6 * s)} {f(y - 10 * s)} {f(x + 14 * s)} {f(y - 4 * s)}",
           stroke=INK, sw=3 * s)
