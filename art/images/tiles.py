"""The 38 tile pictures: small dioramas in three-quarter view on a flat-top hex. The hex's top face
fills 400 x 346 at the picture's origin; its earthen side and shadow hang below, to 372. Each tier is
visibly grander: a camp becomes a village and then a fortress."""

import math
import random

import icons
import scenery as sc
import structures as st
from palette import INK, RAMPS, RUNE, WHITE
from picture import Picture
from svg import Doc, f, pts, smooth_closed

W, H = 400, 372
HEX = [(0, 173), (100, 0), (300, 0), (400, 173), (300, 346), (100, 346)]
GROUNDS = {
    "grass": (("#a8c860", "#6a9a42", "#3f6a34"), "#c6a56c"),
    "meadow": (("#b4d068", "#78a448", "#4a7438"), "#d0b070"),
    "rock": (("#b8b49c", "#8a8a74", "#5a5a4c"), "#a89a7a"),
    "bog": (("#7a8a4a", "#4e5e34", "#2a3420"), "#5a4a30"),
    "ash": (("#6a5e58", "#3e3632", "#1e1816"), "#2a2220"),
    "snow": (("#ffffff", "#dce8f0", "#9fb2c4"), "#b8c8d4"),
}
TRIBE = {"UNIT1": ("blue", "sword"), "UNIT2": ("red", "bow"), "UNIT3": ("green", "axe")}


def _darker(c, t=0.25):
    return "#" + "".join(f"{round(int(c[i:i + 2], 16) * (1 - t)):02x}" for i in (1, 3, 5))


def inside(x, y, margin=0.0):
    dy = abs(y - 173)
    if dy > 173 - margin:
        return False
    return abs(x - 200) <= 200 - margin * 1.15 - dy / 1.732


class Tile:
    def __init__(self, ground="grass", seed=1):
        self.d = Doc(W, H)
        self.ground = ground
        self.rnd = random.Random(seed)
        self.items = []  # (foot y, draw) drawn back to front
        self.zones = []  # (x, y, rx, ry) kept free of scattered trees and rocks
        self.seed = seed
        self.decals = []  # drawn on the ground before any item: paths, tufts, fields

    def add(self, y, fn, zone=None):
        self.items.append((y, fn))
        if zone:
            self.zones.append(zone)

    def free(self, x, y, margin=26):
        if not inside(x, y, margin):
            return False
        return all(((x - zx) / rx) ** 2 + ((y - zy) / ry) ** 2 > 1 for zx, zy, rx, ry in self.zones)

    def scatter(self, n, draw, margin=28, tries=400):
        placed = 0
        for _ in range(tries):
            if placed >= n:
                break
            x, y = self.rnd.uniform(20, 380), self.rnd.uniform(40, 330)
            if self.free(x, y, margin):
                s = self.rnd.uniform(0.75, 1.1)
                self.add(y, (lambda x=x, y=y, s=s: draw(self.d, x, y, s)))
                self.zones.append((x, y, 16 * s, 10 * s))
                placed += 1

    def folk(self, n, colour, kind="warrior"):
        """Little people about their work, placed where the tile has room."""
        facing = iter([1, -1] * 10)
        seeds = iter(range(self.seed * 10, self.seed * 10 + 40))
        self.scatter(n, lambda d, x, y, s: st.figure(d, x, y, 0.95, colour, kind, next(facing), next(seeds)), margin=34)

    def pines(self, n, snow=False, ramp=("#4f8f4c", "#24533a", "#12301f")):
        self.scatter(n, lambda d, x, y, s: sc.pine(d, x, y, s * 0.85, ramp=ramp, snow=snow))

    def rocks(self, n, ramp="stone"):
        seeds = iter(range(100, 200))
        self.scatter(n, lambda d, x, y, s: sc.rock(d, x, y, s * 0.7, ramp=ramp, seed=next(seeds), moss=True), margin=22)

    def tufts(self, n, colour=None):
        light, base, shade = GROUNDS[self.ground][0]
        for _ in range(n):
            x, y = self.rnd.uniform(20, 380), self.rnd.uniform(20, 330)
            if inside(x, y, 14):
                c = shade if self.rnd.random() < 0.5 else light
                self.decals.append(lambda x=x, y=y, c=c: self.d.path(f"M{f(x)} {f(y)}l3 4 1 -7M{f(x + 3)} {f(y + 4)}l5 -5", stroke=colour or c, sw=1.4))

    def path(self, points, width=34):
        """A worn dirt path along the points, with a torn edge."""
        colour = GROUNDS[self.ground][1]
        d = self.d

        def draw():
            line = "M" + pts(points)
            d.open(filt=d.torn(7, self.seed))
            d.path(line, stroke=_darker(colour), sw=width + 4)
            d.path(line, stroke=colour, sw=width)
            d.close()
            d.path(line, stroke="#fff", sw=width * 0.25, extra=' opacity=".15"')
        self.decals.append(draw)
        for (x, y) in points:
            self.zones.append((x, y, width * 0.8, width * 0.6))

    def base(self):
        d = self.d
        (light, base, shade), _ = GROUNDS[self.ground]
        earth = ("#7a5a3a", "#4a3624", "#2a1c10") if self.ground not in ("snow",) else ("#8a9aa8", "#5a6a78", "#34404a")
        d.path("M0 173V191L100 364H300L400 191V173L300 346H100Z", fill="#000", stroke="none", sw=0,
               extra=f' opacity=".45" filter="{d.blur(4)}" transform="translate(3 5)"')
        d.path("M0 173V191L100 364H300L400 191V173L300 346H100Z", fill=d.grad(earth, 0.3, 1), sw=3)
        d.path("M100 346V364M300 346V364", stroke=earth[2], sw=2)
        for k in range(5):  # strata in the earthen side
            y = 352 + k * 2.5
            d.path(f"M{110 + k * 3} {y}H{290 - k * 3}", stroke=earth[0], sw=1, extra=' opacity=".35"')
        hexd = "M" + pts(HEX) + "Z"
        d.path(hexd, fill=d.vgrad([(0, light), (0.45, base), (1, shade)]), stroke="none", sw=0)
        d.path(hexd, fill=base, stroke="none", sw=0, extra=f' opacity=".55" filter="{d.grain("turf" if self.ground not in ("snow", "rock", "ash") else ("snow" if self.ground == "snow" else "stone"), self.seed)}"')
        d.path("M7 173 103 6H297", stroke=light, sw=3, extra=' opacity=".7"')

    def finish(self):
        d = self.d
        d.open(clip=d.clip('<path d="M' + pts(HEX) + 'Z"/>'))
        for fn in self.decals:
            fn()
        d.close()
        for _, fn in sorted(self.items, key=lambda it: it[0]):
            fn()
        d.path("M" + pts(HEX) + "Z", sw=3)
        return d


# ------------------------------------------------------------------ tile kinds
def t_base(tier):
    t = Tile("grass", 10 + tier)
    t.path([(200, 346), (200, 260), (190, 210)], 36)
    size = {1: 0.85, 2: 1.0, 3: 1.15}[tier]
    t.add(210, lambda: sc.longhouse(t.d, 190, 210, size, glow=True, roof="thatch" if tier < 3 else "shingle"), (200, 170, 110, 70))
    t.add(120, lambda: sc.smoke(t.d, 230, 110 - tier * 6, 60, 1.0, 0.45))
    if tier == 1:
        t.add(250, lambda: st.well(t.d, 280, 250), (280, 245, 24, 14))
        t.add(262, lambda: st.haystack(t.d, 110, 262), (110, 258, 18, 10))
    if tier >= 2:
        t.add(132, lambda: st.hut(t.d, 300, 132, 0.8), (300, 120, 50, 30))
        t.add(250, lambda: st.well(t.d, 290, 260), (290, 255, 24, 14))
        t.add(100, lambda: st.tower(t.d, 120, 100, 0.7, flag="red"), (120, 95, 26, 16))
    if tier == 3:
        t.add(300, lambda: st.palisade(t.d, 60, 250, 150, 310, 30, stone=True))
        t.add(300, lambda: st.palisade(t.d, 250, 310, 340, 250, 30, stone=True))
        t.add(100, lambda: st.tower(t.d, 290, 96, 0.8, roof="gold", flag="blue"))
        t.add(300, lambda: st.banner(t.d, 170, 300, 0.8, "red"))
        t.add(300, lambda: st.banner(t.d, 230, 300, 0.8, "blue"))
        t.add(240, lambda: icons.runestone(t.d, 110, 240, 50, 24))
        t.zones.append((200, 280, 160, 60))
    t.folk({1: 2, 2: 3, 3: 4}[tier], "red", "warrior")
    t.folk(1, "green", "farmer")
    t.pines({1: 9, 2: 7, 3: 5}[tier])
    t.tufts(30)
    return t


def t_unit(kind, tier):
    colour, weapon = TRIBE[kind]
    t = Tile("meadow" if kind != "UNIT3" else "grass", 20 + int(kind[-1]) * 3 + tier)
    stripe = RAMPS[colour][1]
    t.path([(0, 173), (120, 190), (200, 200)], 30)
    if tier == 1:  # a war camp of tents round a fire
        for (x, y, s) in ((150, 140, 1.0), (250, 130, 1.1), (300, 210, 0.9), (120, 230, 0.95)):
            t.add(y, lambda x=x, y=y, s=s: st.tent(t.d, x, y, s, stripe=stripe), (x, y - 10, 40, 24))
        t.add(196, lambda: _campfire(t.d, 210, 196), (210, 190, 30, 16))
        t.add(280, lambda: st.weapon_rack(t.d, 220, 280, 1.0, weapon), (220, 275, 30, 14))
        t.add(110, lambda: st.banner(t.d, 200, 110, 0.9, colour))
    elif tier == 2:  # a village under the tribe's banners
        t.add(150, lambda: sc.longhouse(t.d, 170, 150, 0.7, glow=True), (180, 120, 80, 50))
        t.add(151, lambda: sc.smoke(t.d, 205, 74, 50, 0.8, 0.4))
        t.add(230, lambda: st.hut(t.d, 290, 230, 0.9, door_glow=True), (300, 220, 50, 30))
        t.add(260, lambda: st.tent(t.d, 140, 260, 1.0, stripe=stripe), (140, 250, 40, 24))
        t.add(280, lambda: st.weapon_rack(t.d, 230, 290, 1.0, weapon), (230, 285, 30, 14))
        t.add(290, lambda: st.shield_stand(t.d, 300, 292, 1.0, (colour,) * 3), (300, 288, 30, 14))
        for x, y in ((110, 180), (260, 110)):
            t.add(y, lambda x=x, y=y: st.banner(t.d, x, y, 1.0, colour))
    else:  # a fortress: palisade, towers, hall and banners
        t.add(140, lambda: sc.longhouse(t.d, 190, 150, 0.9, glow=True, roof="shingle"), (200, 120, 100, 60))
        t.add(141, lambda: sc.smoke(t.d, 230, 66, 56, 0.9, 0.4))
        t.add(100, lambda: st.tower(t.d, 110, 110, 0.85, flag=colour), (110, 100, 26, 16))
        t.add(100, lambda: st.tower(t.d, 300, 104, 0.85, flag=colour), (300, 96, 26, 16))
        t.add(300, lambda: st.palisade(t.d, 60, 240, 160, 305, 32))
        t.add(300, lambda: st.palisade(t.d, 240, 305, 345, 240, 32))
        t.add(300, lambda: st.tower(t.d, 200, 318, 0.7, flag=colour))
        t.add(230, lambda: st.shield_stand(t.d, 290, 232, 1.1, (colour,) * 3))
        t.add(240, lambda: st.weapon_rack(t.d, 120, 240, 1.1, weapon))
        for x, y in ((160, 250), (250, 250)):
            t.add(y, lambda x=x, y=y: st.banner(t.d, x, y, 1.1, colour))
        t.zones.append((200, 270, 170, 60))
    t.folk({1: 3, 2: 4, 3: 5}[tier], colour, "warrior")
    t.pines({1: 8, 2: 6, 3: 4}[tier])
    t.tufts(26)
    return t


def _campfire(d, x, y):
    d.ellipse(x, y, 14, 5, fill=RAMPS["stone"][2], sw=1.4)
    d.path(f"M{x - 8} {y}Q{x - 8} {y - 12} {x} {y - 22}Q{x + 8} {y - 12} {x + 8} {y}Z", fill="#f08a2a", sw=1.6, extra=f' filter="{d.glow("#ff8020", 4)}"')
    d.path(f"M{x - 4} {y}Q{x - 4} {y - 6} {x} {y - 12}Q{x + 4} {y - 6} {x + 4} {y}Z", fill="#ffe08a", stroke="none", sw=0)
    sc.smoke(d, x, y - 24, 50, 0.7, 0.4)


def t_resource(tier):
    t = Tile("rock", 40 + tier)
    t.path([(400, 173), (300, 200), (210, 190)], 30)
    if tier == 1:  # a quarry: cut crags, a stack of dressed stone, a cart and the pick
        t.add(150, lambda: _crag(t.d, 180, 150, 1.3), (180, 120, 90, 50))
        t.add(160, lambda: _crag(t.d, 270, 140, 0.8), (270, 120, 50, 30))
        t.add(230, lambda: st.cart(t.d, 280, 236, 1.1, "stone"), (280, 230, 30, 14))
        t.add(240, lambda: _stone_stack(t.d, 150, 246), (150, 240, 30, 16))
        t.add(220, lambda: _gold_glints(t.d, t.rnd, 3))
    elif tier == 2:
        t.add(170, lambda: st.mine_entrance(t.d, 190, 170, 1.0), (190, 140, 80, 50))
        t.add(230, lambda: st.cart(t.d, 270, 228, 1.1, "gold"), (270, 225, 30, 14))
        t.add(250, lambda: st.hut(t.d, 120, 260, 0.8), (120, 250, 45, 28))
        t.add(200, lambda: _gold_glints(t.d, t.rnd, 6))
    else:
        t.add(150, lambda: st.mine_entrance(t.d, 200, 150, 1.3), (200, 115, 100, 60))
        t.add(220, lambda: st.cart(t.d, 280, 220, 1.2, "gold"), (280, 215, 30, 14))
        t.add(250, lambda: st.cart(t.d, 140, 250, 1.2, "gold"), (140, 245, 30, 14))
        t.add(150, lambda: st.tower(t.d, 320, 150, 0.7, flag="red"), (320, 140, 24, 14))
        t.add(280, lambda: st.hut(t.d, 230, 300, 0.8, door_glow=True), (230, 290, 45, 28))
        t.add(200, lambda: _gold_pile(t.d, 200, 210), (200, 205, 30, 14))
        t.add(200, lambda: _gold_glints(t.d, t.rnd, 12))
    t.folk({1: 1, 2: 2, 3: 3}[tier], "red", "miner")
    t.rocks({1: 9, 2: 8, 3: 6}[tier])
    t.pines({1: 3, 2: 2, 3: 1}[tier], ramp=("#6a8f5c", "#34533a", "#1a301f"))
    return t


def _crag(d, x, y, s):
    """A rock face cut in steps, lit on its upper left planes."""
    d.open(f"translate({f(x)} {f(y)}) scale({f(s)})")
    d.ellipse(10, 4, 64, 12, fill="#000", stroke="none", sw=0, extra=' opacity=".3"')
    d.path("M-60 4L-52 -30 -30 -52 0 -60 30 -48 52 -26 60 4Z", fill=RAMPS["stone"][1], sw=2.4)
    d.path("M-52 -30 -30 -52 0 -60 -6 -36 -30 -20Z", fill=RAMPS["stone"][0], sw=1.6)
    d.path("M0 -60 30 -48 52 -26 24 -20 -6 -36Z", fill="#a8b0b6", sw=1.6)
    d.path("M-30 -20 -6 -36 24 -20 20 4H-34Z", fill=RAMPS["stone"][2], sw=1.6)
    d.path("M-20 -10h30M-24 -2h40", stroke="#3a424a", sw=1.4)
    d.close()


def _stone_stack(d, x, y):
    for k, (dx, dy) in enumerate(((-14, 0), (6, 0), (-4, -12))):
        d.path(f"M{x + dx - 10} {y + dy}l10 4 10 -4 -10 -4Z", fill=RAMPS["stone"][0], sw=1.4)
        d.path(f"M{x + dx - 10} {y + dy}v-8l10 -4 10 4v8l-10 4Z", fill=d.grad("stone", 1, 0.3), sw=1.4)


def _gold_glints(d, rnd, n):
    from svg import star
    for _ in range(n):
        x, y = rnd.uniform(80, 320), rnd.uniform(60, 300)
        if inside(x, y, 30):
            d.poly(star(x, y, 6, 2, 4), fill="#fff8c0", stroke="none", sw=0, extra=f' filter="{d.glow("#ffe060", 2)}"')


def _gold_pile(d, x, y):
    for k, (dx, dy) in enumerate(((-10, 0), (8, 0), (0, -8), (-4, -14), (10, -10))):
        icons.coin(d, x + dx, y + dy, 7, rune=k == 2)


def t_farm(tier):
    t = Tile("meadow", 50 + tier)
    fields = {1: [(150, 220, 150, 84, "#e8c24a")], 2: [(130, 220, 140, 80, "#e8c24a"), (270, 250, 130, 74, "#9cc05a")],
              3: [(120, 210, 130, 74, "#e8c24a"), (260, 250, 130, 74, "#9cc05a"), (160, 300, 110, 60, "#d8a848")]}[tier]
    for i, (cx, cy, fw, fh, c) in enumerate(fields):
        t.decals.append(lambda cx=cx, cy=cy, fw=fw, fh=fh, c=c, i=i: st.field(t.d, cx, cy, fw, fh, c, seed=i + tier))
        t.zones.append((cx, cy, fw * 0.55, fh * 0.55))
    t.add(110, lambda: st.hut(t.d, 270, 110, 1.0 if tier < 3 else 0.9, door_glow=True), (270, 100, 55, 32))
    t.add(111, lambda: sc.smoke(t.d, 282, 58, 44, 0.7, 0.4))
    if tier >= 2:
        t.add(160, lambda: st.well(t.d, 330, 160), (330, 155, 24, 14))
        t.add(120, lambda: st.haystack(t.d, 180, 120), (180, 115, 18, 10))
    if tier == 3:
        t.add(96, lambda: sc.longhouse(t.d, 150, 100, 0.55, glow=False), (160, 80, 60, 36))
        t.add(140, lambda: st.haystack(t.d, 210, 150))
        t.add(300, lambda: st.palisade(t.d, 250, 320, 340, 268, 18))
    for k in range({1: 2, 2: 4, 3: 6}[tier]):
        x, y = 300 + (k % 3) * 22 - 40, 180 + (k // 3) * 16 + (k % 2) * 6
        t.add(y, lambda x=x, y=y: st.sheep(t.d, x, y, 1.0))
        t.zones.append((x, y, 14, 8))
    t.folk({1: 1, 2: 2, 3: 3}[tier], "green", "farmer")
    t.pines({1: 5, 2: 3, 3: 2}[tier])
    t.tufts(24)
    return t


def t_mastery(tier):
    t = Tile("grass", 60 + tier)
    if tier == 1:
        t.add(200, lambda: icons.runestone(t.d, 200, 200, 80, 38), (200, 180, 40, 30))
        t.path([(300, 346), (250, 260), (210, 210)], 26)
    elif tier == 2:
        t.add(190, lambda: st.stone_circle(t.d, 200, 190, 80, 6, glow=True, seed=2), (200, 190, 100, 60))
        t.add(196, lambda: icons.runestone(t.d, 200, 196, 64, 30))
    else:
        t.add(150, lambda: st.temple(t.d, 200, 150, 1.0, gold=True), (200, 110, 110, 60))
        t.add(280, lambda: st.stone_circle(t.d, 200, 230, 120, 7, glow=True, seed=5))
        for x in (130, 270):
            t.add(190, lambda x=x: _brazier(t.d, x, 190))
        t.zones.append((200, 240, 150, 80))
    t.pines({1: 10, 2: 8, 3: 5}[tier], ramp=("#4f8f6c", "#245346", "#12302a"))
    t.tufts(20)
    return t


def _brazier(d, x, y):
    d.path(f"M{x - 8} {y}l4 -18h8l4 18", stroke=INK, sw=4)
    d.path(f"M{x - 8} {y}l4 -18h8l4 18", stroke=RAMPS["iron"][1], sw=2)
    d.ellipse(x, y - 18, 10, 4, fill=d.grad("iron"), sw=1.6)
    d.path(f"M{x - 7} {y - 19}Q{x - 6} {y - 34} {x} {y - 42}Q{x + 6} {y - 34} {x + 7} {y - 19}Z", fill=RUNE, sw=1.4, extra=f' filter="{d.glow(RUNE, 4)}"')


def t_blank(kind, tier):
    n = int(kind[-1])
    if n == 1:  # forest
        t = Tile("grass", 70 + tier)
        if tier == 3:
            t.add(200, lambda: st.great_tree(t.d, 200, 200, 1.1), (200, 190, 60, 30))
        if tier >= 2:
            t.path([(100, 346), (150, 260), (120, 180), (100, 0)], 22)
        t.pines({1: 16, 2: 20, 3: 18}[tier])
        t.scatter({1: 2, 2: 4, 3: 5}[tier], lambda d, x, y, s: sc.birch(d, x, y, s * 0.8, leaves=("#c8e07a", "#7aa848", "#3a6a24")))
        t.rocks(2)
        t.scatter(tier, lambda d, x, y, s: st.deer(d, x, y, 1.0, 1 if x < 200 else -1), margin=40)
    elif n == 2:  # hills and rocks
        t = Tile("rock" if tier == 3 else "grass", 80 + tier)
        hills = {1: [(200, 180, 1.0)], 2: [(150, 170, 1.0), (260, 210, 0.9)], 3: [(200, 150, 1.3), (120, 230, 0.8), (290, 240, 0.9)]}[tier]
        for (x, y, s) in hills:
            t.add(y, lambda x=x, y=y, s=s: _hill(t.d, x, y, s, snow=tier == 3), (x, y - 20, 80 * s, 40 * s))
        if tier == 3:
            t.add(260, lambda: _waterfall(t.d, 200, 150), (200, 200, 30, 60))
        t.rocks({1: 6, 2: 8, 3: 8}[tier])
        t.pines({1: 5, 2: 4, 3: 3}[tier])
    else:  # lake and meadow
        t = Tile("meadow", 90 + tier)
        r = {1: 70, 2: 95, 3: 110}[tier]
        t.decals.append(lambda: _lake(t.d, 200, 180, r, r * 0.55, t.seed))
        t.zones.append((200, 180, r * 1.1, r * 0.7))
        if tier >= 2:
            t.add(190, lambda: sc.longship(t.d, 200, 196, 0.3, oars=False), None)
        if tier == 3:
            t.add(160, lambda: st.hut(t.d, 290, 120, 0.8), (290, 110, 45, 28))
            t.add(300, lambda: _jetty(t.d, 150, 240))
        t.scatter(tier, lambda d, x, y, s: st.deer(d, x, y, 1.0, 1 if x < 200 else -1), margin=40)
        t.pines({1: 8, 2: 7, 3: 6}[tier])
        t.scatter(3, lambda d, x, y, s: sc.birch(d, x, y, s * 0.8))
        t.tufts(20)
    return t


def _hill(d, x, y, s, snow=False):
    d.open(f"translate({f(x)} {f(y)}) scale({f(s)})")
    d.ellipse(10, 4, 90, 16, fill="#000", stroke="none", sw=0, extra=' opacity=".3"')
    d.path("M-86 6C-70 -40 -30 -74 4 -76 40 -72 72 -40 90 6Z", fill=d.grad(("#9cb070", "#6a8a4a", "#3e5a30") if not snow else ("#c8c8b8", "#8a8a7a", "#4a4a40"), 1, 1), sw=2.4)
    d.path("M-60 -20C-44 -50 -20 -66 4 -70", stroke="#fff", sw=2.4, extra=' opacity=".4"')
    if snow:
        d.path("M-20 -62C-8 -74 14 -76 30 -66 20 -60 10 -64 4 -56 -4 -64 -12 -58 -20 -62Z", fill=WHITE, sw=1.6)
    d.close()


def _waterfall(d, x, y):
    d.path(f"M{x - 12} {y - 40}C{x - 14} {y} {x - 10} {y + 40} {x - 16} {y + 70}H{x + 16}C{x + 10} {y + 40} {x + 14} {y} {x + 12} {y - 40}Z",
           fill=d.vgrad([(0, "#dff3ff"), (1, "#6fb0c0")]), sw=2)
    d.path(f"M{x - 4} {y - 36}V{y + 60}M{x + 5} {y - 30}V{y + 64}", stroke="#fff", sw=1.6, extra=' opacity=".8"')
    d.ellipse(x, y + 74, 36, 12, fill=d.vgrad([(0, "#8fd0e0"), (1, "#2b6a7c")]), sw=2)
    sc.smoke(d, x, y + 70, 30, 0.8, 0.4)


def _lake(d, x, y, rx, ry, seed):
    rnd = random.Random(seed)
    p = [(x + rx * math.cos(a) * rnd.uniform(0.85, 1.05), y + ry * math.sin(a) * rnd.uniform(0.85, 1.05)) for a in [i * math.pi / 5 for i in range(10)]]
    d.path(smooth_closed(p), fill=GROUNDS["meadow"][1], stroke="none", sw=0, extra=' transform="translate(0 4)"')
    d.path(smooth_closed(p), fill=d.vgrad([(0, "#6fb0c0"), (1, "#1e5a6c")]), sw=2.4)
    d.path(smooth_closed([(px + (x - px) * 0.1, py + (y - py) * 0.1) for px, py in p]), stroke="#fff", sw=1.6, extra=' opacity=".35"')
    for _ in range(8):
        wx, wy = x + rnd.uniform(-rx * 0.6, rx * 0.6), y + rnd.uniform(-ry * 0.5, ry * 0.6)
        d.path(f"M{f(wx - 8)} {f(wy)}q4 -3 8 0t8 0", stroke="#dff3ff", sw=1.4, extra=' opacity=".7"')


def _jetty(d, x, y):
    d.path(f"M{x} {y}L{x + 40} {y - 30}L{x + 48} {y - 24}L{x + 8} {y + 6}Z", fill=d.grad("wood", 0.3, 1), sw=1.8)
    for k in range(4):
        d.line([(x + 4 + k * 10, y - k * 7.5), (x + 4 + k * 10, y + 8 - k * 7.5)], stroke=INK, sw=2.4)


def t_booster(n):
    t = Tile({1: "meadow", 2: "rock", 3: "grass", 4: "grass", 5: "meadow"}[n], 100 + n)
    if n == 1:  # hit points: a healing spring
        t.add(200, lambda: st.spring(t.d, 200, 190, 1.3), (200, 185, 80, 36))
        t.add(130, lambda: icons.runestone(t.d, 280, 130, 54, 26))
        t.scatter(4, lambda d, x, y, s: sc.birch(d, x, y, s * 0.9, leaves=("#c8e07a", "#7aa848", "#3a6a24")))
    elif n == 2:  # attack: the war forge
        t.add(170, lambda: st.forge(t.d, 200, 170, 1.3), (200, 150, 80, 50))
        t.add(240, lambda: st.anvil(t.d, 260, 240, 1.4), (260, 236, 24, 12))
        t.add(250, lambda: st.weapon_rack(t.d, 140, 250, 1.2, "sword"), (140, 245, 30, 14))
        t.add(270, lambda: st.weapon_rack(t.d, 250, 290, 1.2, "axe"), (250, 285, 30, 14))
        t.add(200, lambda: icons.runestone(t.d, 310, 200, 56, 26), (310, 196, 16, 8))
        t.rocks(5)
    elif n == 3:  # armour: the armourer's yard
        t.add(160, lambda: st.hut(t.d, 190, 160, 1.3, roof="oak", door_glow=True), (200, 140, 70, 40))
        t.add(240, lambda: st.shield_stand(t.d, 130, 240, 1.5), (130, 234, 34, 14))
        t.add(250, lambda: st.shield_stand(t.d, 270, 250, 1.5, ("iron", "gold", "iron")), (270, 244, 34, 14))
        t.add(290, lambda: st.anvil(t.d, 200, 290, 1.2), (200, 286, 24, 12))
        t.add(190, lambda: icons.runestone(t.d, 305, 190, 54, 26), (305, 186, 16, 8))
    elif n == 4:  # experience: the glowing tree of lore
        t.add(210, lambda: st.great_tree(t.d, 200, 210, 1.35, glow=True), (200, 200, 70, 36))
        t.add(280, lambda: icons.runestone(t.d, 130, 280, 50, 24))
        t.add(270, lambda: icons.runestone(t.d, 280, 270, 46, 22))
    else:  # gold: the market
        t.path([(0, 173), (200, 200), (400, 173)], 34)
        for (x, y) in ((140, 150), (260, 150), (200, 250)):
            t.add(y, lambda x=x, y=y: st.market(t.d, x, y, 1.3), (x, y - 10, 44, 22))
        t.add(210, lambda: st.cart(t.d, 300, 230, 1.2, "gold"), (300, 225, 30, 14))
        t.add(200, lambda: _gold_pile(t.d, 110, 230))
        t.add(120, lambda: icons.runestone(t.d, 200, 120, 56, 26), (200, 116, 16, 8))
    t.pines(6)
    t.tufts(20)
    return t


def t_hazard(n):
    if n == 1:  # the bog: black pools, dead trees, mist
        t = Tile("bog", 111)
        for (x, y, r) in ((170, 170, 60), (260, 240, 44), (120, 260, 34)):
            t.decals.append(lambda x=x, y=y, r=r: _pool(t.d, x, y, r))
            t.zones.append((x, y, r * 1.1, r * 0.7))
        t.scatter(7, lambda d, x, y, s: st.dead_tree(d, x, y, s * 1.2))
        t.add(330, lambda: _mist(t.d))
        t.add(200, lambda: st.bones(t.d, 220, 120, 1.2))
    elif n == 2:  # ash: a smoking crater with cracks of fire
        t = Tile("ash", 112)
        t.decals.append(lambda: _cracks(t.d, t.rnd))
        t.add(190, lambda: _crater(t.d, 200, 180), (200, 170, 90, 50))
        t.scatter(6, lambda d, x, y, s: st.dead_tree(d, x, y, s, colour="#2a2220"))
        t.scatter(4, lambda d, x, y, s: sc.rock(d, x, y, s * 0.7, ramp=("#6a5e58", "#3e3632", "#1e1816"), seed=int(x)), margin=22)
    else:  # the frozen wastes: ice spikes, a troll's bones, snow
        t = Tile("snow", 113)
        t.add(170, lambda: _ice_spikes(t.d, 200, 170, 1.2), (200, 150, 80, 40))
        t.add(250, lambda: st.bones(t.d, 140, 250, 1.4), (140, 245, 20, 12))
        t.add(260, lambda: _ice_spikes(t.d, 290, 260, 0.7), (290, 250, 44, 24))
        t.pines(6, snow=True, ramp=("#6a8f7c", "#34534a", "#1a302a"))
    return t


def _mist(d):
    hexd = "M" + pts(HEX) + "Z"
    clip = d.clip(f'<path d="{hexd}"/>')
    d.rect(0, 0, 400, 346, fill=d.vgrad([(0, "#d8e8c0", 0), (0.6, "#d8e8c0", 0.35), (1, "#d8e8c0", 0)]), stroke="none", sw=0, extra=f' clip-path="{clip}"')


def _pool(d, x, y, r):
    d.ellipse(x, y + 3, r, r * 0.5, fill="#2a3420", stroke="none", sw=0)
    d.ellipse(x, y, r, r * 0.5, fill=d.vgrad([(0, "#4a5a3a"), (1, "#1a2418")]), sw=2)
    d.path(f"M{x - r * 0.5} {y - r * 0.1}q{r * 0.2} -4 {r * 0.4} 0", stroke="#a8c080", sw=1.4, extra=' opacity=".6"')
    for k in range(3):
        d.circle(x - r * 0.3 + k * r * 0.3, y + r * 0.1, 2.5, stroke="#a8c080", sw=1, extra=' opacity=".7"')


def _cracks(d, rnd):
    for _ in range(9):
        x, y = rnd.uniform(60, 340), rnd.uniform(50, 300)
        if not inside(x, y, 30):
            continue
        p = f"M{f(x)} {f(y)}l{f(rnd.uniform(-30, 30))} {f(rnd.uniform(-10, 20))}l{f(rnd.uniform(-20, 20))} {f(rnd.uniform(-10, 20))}"
        d.path(p, stroke="#ff7020", sw=5, extra=f' filter="{d.glow("#ff5010", 3)}"')
        d.path(p, stroke="#ffe08a", sw=1.6)


def _crater(d, x, y):
    d.path(f"M{x - 90} {y + 10}C{x - 70} {y - 40} {x - 30} {y - 60} {x} {y - 60}C{x + 30} {y - 60} {x + 70} {y - 40} {x + 90} {y + 10}Z", fill=d.grad(("#6a5e58", "#3e3632", "#1e1816"), 1, 1), sw=2.4)
    d.ellipse(x, y - 56, 34, 10, fill="#ff7020", sw=2, extra=f' filter="{d.glow("#ff5010", 6)}"')
    d.ellipse(x, y - 56, 20, 5, fill="#ffe08a", stroke="none", sw=0)
    d.path(f"M{x - 10} {y - 50}C{x - 20} {y - 20} {x - 30} {y} {x - 40} {y + 8}", stroke="#ff7020", sw=5, extra=f' filter="{d.glow("#ff5010", 3)}"')
    sc.smoke(d, x, y - 64, 90, 1.8, 0.5)


def _ice_spikes(d, x, y, s):
    d.open(f"translate({f(x)} {f(y)}) scale({f(s)})")
    d.ellipse(8, 4, 60, 12, fill="#000", stroke="none", sw=0, extra=' opacity=".25"')
    for (dx, h, w) in ((-40, 50, 16), (-16, 84, 20), (10, 64, 18), (34, 44, 14), (-28, 36, 12)):
        d.poly([(dx - w, 4), (dx + w * 0.2, -h), (dx + w, 4)], fill=d.grad(("#ffffff", "#bfe8f8", "#5a9ac0"), 0.6, 1), sw=2)
        d.line([(dx - w * 0.3, 0), (dx + w * 0.1, -h * 0.8)], stroke="#fff", sw=1.6)
    d.close()


KINDS = (["BASE", "UNIT1", "UNIT2", "UNIT3", "RESOURCE", "FARM", "MASTERY", "BLANK1", "BLANK2", "BLANK3"])


def build(kind, tier):
    t = {"BASE": lambda: t_base(tier), "RESOURCE": lambda: t_resource(tier), "FARM": lambda: t_farm(tier),
         "MASTERY": lambda: t_mastery(tier)}.get(kind, lambda: t_unit(kind, tier) if kind.startswith("UNIT") else t_blank(kind, tier))()
    return t


def render(t):
    t.base()
    return t.finish()


def pictures():
    out = []
    for kind in KINDS:
        for tier in (1, 2, 3):
            out.append(Picture(f"tiles/{kind}_{tier}.png", render(build(kind, tier))))
    for n in range(1, 6):
        out.append(Picture(f"tiles/BOOSTER{n}.png", render(t_booster(n))))
    for n in range(1, 4):
        out.append(Picture(f"tiles/HAZARD{n}.png", render(t_hazard(n))))
    return out
