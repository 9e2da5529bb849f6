"""Card pieces. Every whole-card layer is 182 x 230 with the card body, 160 x 220, at (11, 5), so that
all layers of a card view line up at one origin: tier frames, tribe backgrounds, the back, the faces of
strategy and booster cards, the selection glow. Smaller marks (strategy icons, boosters and their
markers, chests, equipment and weakness marks, level badges) sit where the card's design puts them."""

import math

import icons
import scenery as sc
from palette import INK, RAMPS, RUNE, WHITE
from picture import Picture
from svg import Doc, f, star

BW, BH = 182, 230
X0, Y0 = 11, 5
CW, CH = 160, 220
WINDOW = (X0 + 9, Y0 + 9, 142, 165)  # the portrait's window
TIER_RAMP = {1: "wood", 2: "iron", 3: "gold"}
TRIBE_RAMP = {"UNIT1": "blue", "UNIT2": "red", "UNIT3": "green"}


def card_doc():
    return Doc(BW, BH)


def frame(tier):
    """The frame of a tier: a border in wood, iron or gold around the portrait window, a name banner
    and the bottom plate that holds the level badge and the hit point bar."""
    d = card_doc()
    ramp = TIER_RAMP[tier]
    light, base, shade = RAMPS[ramp]
    x, y = X0, Y0
    wx, wy, ww, wh = WINDOW
    body = f"M{x + 11} {y}H{x + CW - 11}Q{x + CW} {y} {x + CW} {y + 11}V{y + CH - 11}Q{x + CW} {y + CH} {x + CW - 11} {y + CH}H{x + 11}Q{x} {y + CH} {x} {y + CH - 11}V{y + 11}Q{x} {y} {x + 11} {y}Z"
    window = f"M{wx + 6} {wy}H{wx + ww - 6}Q{wx + ww} {wy} {wx + ww} {wy + 6}V{wy + wh}H{wx}V{wy + 6}Q{wx} {wy} {wx + 6} {wy}Z"
    d.path(body + window, fill="#000", stroke="none", sw=0, extra=f' fill-rule="evenodd" opacity=".5" filter="{d.blur(4)}" transform="translate(2 4)"')
    d.path(body + window, fill=d.grad(ramp, 0.5, 1), sw=2.6, extra=' fill-rule="evenodd"')
    if tier == 1:
        d.path(body + window, fill="#fff", stroke="none", sw=0, extra=f' fill-rule="evenodd" opacity=".25" filter="{d.grain("wood", 5)}"')
    d.path(f"M{x + 4} {y + 14}Q{x + 4} {y + 4} {x + 14} {y + 4}H{x + CW - 20}", stroke="#fff", sw=2, extra=' opacity=".55"')
    d.path(window, sw=2.4)
    d.path(f"M{wx + 2} {wy + wh - 2}H{wx + ww - 2}", stroke=shade, sw=3)
    # tier studs in the corners: one, two or three
    for k in range(tier):
        d.circle(x + CW / 2 - (tier - 1) * 8 + k * 16, y + CH - 8, 3.6, fill=d.grad("gold" if tier == 3 else ("iron" if tier == 2 else "bronze")), sw=1.4)
    # iron or gold corner pieces for the higher tiers
    if tier >= 2:
        for (cx, cy, sx, sy) in ((x, y, 1, 1), (x + CW, y, -1, 1), (x, y + CH, 1, -1), (x + CW, y + CH, -1, -1)):
            d.path(f"M{cx} {cy + sy * 26}V{cy + sy * 8}Q{cx} {cy} {cx + sx * 8} {cy}H{cx + sx * 26}L{cx + sx * 20} {cy + sy * 6}H{cx + sx * 6}V{cy + sy * 20}Z",
                   fill=d.grad("iron" if tier == 2 else ("#fff8d0", "#f0c850", "#a06a10"), 0.5, 1), sw=1.8)
    if tier == 3:
        icons.knot_band(d, x + 30, y + 4, x + CW - 30, period=12.5, amp=2, ramp="bronze", sw=1.1)
        d.poly(star(x + CW / 2, y + 5, 6, 2.6), fill=RAMPS["red"][1], sw=1.2)
    # name banner
    d.path(f"M{x - 6} {y + 155}H{x + CW + 6}L{x + CW + 1} {y + 166} {x + CW + 6} {y + 177}H{x - 6}L{x - 1} {y + 166}Z", fill=d.grad("parchment", 0, 1), sw=2.2,
           extra=f' filter="{d.grain("paper", 2)}"')
    d.path(f"M{x - 6} {y + 155}H{x + CW + 6}L{x + CW + 1} {y + 166} {x + CW + 6} {y + 177}H{x - 6}L{x - 1} {y + 166}Z", sw=2.2)
    # bottom plate behind the hit point bar
    d.rect(x + 52, y + 186, 100, 22, rx=8, fill="#2a1512", sw=2)
    return d


def background(tribe):
    """A tribe's face background: its colour as the sky, mountains and a glow behind the head."""
    d = card_doc()
    ramp = TRIBE_RAMP[tribe]
    light, base, shade = RAMPS[ramp]
    x, y = X0, Y0
    d.rect(x, y, CW, CH, rx=11, fill=d.vgrad([(0, light), (0.5, base), (1, shade)]), stroke="none", sw=0)
    d.circle(x + 80, y + 70, 56, fill="#ffffff", stroke="none", sw=0, extra=f' opacity=".3" filter="{d.blur(10)}"')
    seeds = {"UNIT1": 1, "UNIT2": 2, "UNIT3": 3}
    clip = d.clip(f'<rect x="{x}" y="{y}" width="{CW}" height="{CH}" rx="11"/>')
    d.open(clip=clip)
    sc.mountains(d, x - 10, x + CW + 10, y + 124, 44, shade, seeds[tribe], snow=light, step=22, outline=False)
    sc.mountains(d, x - 10, x + CW + 10, y + 150, 26, _mix(shade, "#000000", 0.3), seeds[tribe] + 10, step=18, outline=False)
    # the tribe's mark faintly in the sky
    d.open(f"translate({x + 80 - 40} {y + 20}) scale(.8)", opacity=0.18)
    if tribe == "UNIT1":
        icons.sword(d, 20, 90, 90, 45, ramp="silver", hilt="silver")
    elif tribe == "UNIT2":
        icons.bow(d, 46, 50, 80, -45)
    else:
        icons.axe(d, 30, 92, 90, 30, ramp="silver", haft="silver")
    d.close()
    d.close()
    return d


def _mix(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(u + (v - u) * t):02x}" for u, v in zip(ca, cb))


def back():
    """The back of a card: oak with iron bands and the Runefell rune shield in the middle."""
    d = card_doc()
    x, y = X0, Y0
    d.rect(x + 2, y + 4, CW, CH, rx=11, fill="#000", stroke="none", sw=0, extra=f' opacity=".5" filter="{d.blur(4)}"')
    d.rect(x, y, CW, CH, rx=11, fill=RAMPS["oak"][1], stroke="none", sw=0)
    for k in range(4):
        d.rect(x, y + k * 55, CW, 55, fill=("#6b4526", "#5a3a22", "#734b29", "#614024")[k], stroke=INK, sw=1.6, extra=f' filter="{d.grain("wood", 40 + k)}"')
    d.rect(x + 8, y + 8, CW - 16, CH - 16, rx=8, stroke=RAMPS["gold"][1], sw=2.4)
    icons.knot_band(d, x + 16, y + 18, x + CW - 16, period=16, amp=4, ramp="gold", sw=1.8)
    icons.knot_band(d, x + 16, y + CH - 18, x + CW - 16, period=16, amp=4, ramp="gold", sw=1.8)
    d.open(f"translate({x + 30} {y + 60}) scale(1)")
    icons.shield_round(d, 50, 50, 46, "red", boss="gold", pattern=2)
    d.close()
    p = f"M{x + 72} {y + 136}V{y + 84}L{x + 92} {y + 96} {x + 72} {y + 108} {x + 92} {y + 132}"
    d.path(p, stroke=RUNE, sw=9, extra=f' filter="{d.blur(3)}"')
    d.path(p, stroke="#e0ffff", sw=3.4)
    d.rect(x, y, CW, CH, rx=11, sw=2.6)
    return d


def plain_face(ramp, inner):
    """The face of a card that is not a viking: a frame around a parchment or coloured field."""
    d = card_doc()
    x, y = X0, Y0
    d.rect(x + 2, y + 4, CW, CH, rx=11, fill="#000", stroke="none", sw=0, extra=f' opacity=".5" filter="{d.blur(4)}"')
    d.rect(x, y, CW, CH, rx=11, fill=d.grad(ramp, 0.5, 1), sw=2.6)
    d.rect(x + 9, y + 9, CW - 18, CH - 18, rx=6, fill=d.vgrad(inner), sw=2.2)
    d.rect(x + 9, y + 9, CW - 18, CH - 18, rx=6, fill="#fff", stroke="none", sw=0, extra=f' opacity=".2" filter="{d.grain("paper", 9)}"')
    d.circle(x + CW / 2, y + 88, 54, fill="#fff", stroke="none", sw=0, extra=f' opacity=".35" filter="{d.blur(10)}"')
    return d


def selected():
    d = card_doc()
    d.rect(X0 - 3, Y0 - 3, CW + 6, CH + 6, rx=14, stroke="#ffe08a", sw=6, extra=f' filter="{d.glow("#ffd040", 5, 2)}"')
    d.rect(X0 - 3, Y0 - 3, CW + 6, CH + 6, rx=14, stroke="#fff8d0", sw=2)
    return d


# ----- strategy icons, 128 x 128
def strategy(kind):
    d = Doc(128, 128)
    d.open("scale(1.28)")
    consumable = kind.endswith("_ALL")
    icons.plate(d, ramp="purple" if not consumable else "fjord", rim="gold" if consumable else "iron")
    d.open("translate(14 14) scale(.72)")
    base = kind.replace("_ALL", "").rstrip("0123456789")
    if base == "SWAP":
        for a, c in ((0, "#8fe0a0"), (180, "#8fe0a0")):
            d.open(f"rotate({a} 50 50)")
            p = "M22 40C26 22 48 14 66 24L70 14 84 38 58 42 64 32C50 26 36 30 32 42Z"
            d.path(p, fill=d.grad(("#e0ffe8", "#5dc87a", "#2a6a3c"), 0.5, 1), sw=2.4)
            d.close()
    elif base == "HEAL":
        d.path("M50 84C20 64 12 46 20 32 28 18 44 20 50 32 56 20 72 18 80 32 88 46 80 64 50 84Z", fill=d.grad(("#ff9a8a", "#d83a3a", "#7a1410"), 0.5, 1), sw=2.6)
        d.rect(44, 34, 12, 34, rx=2, fill=WHITE, sw=1.8)
        d.rect(33, 45, 34, 12, rx=2, fill=WHITE, sw=1.8)
        d.path("M28 32C32 26 38 26 42 30", stroke="#fff", sw=2.4, extra=' opacity=".7"')
    elif base == "ENRAGE":
        for k, (dx, h) in enumerate(((-16, 50), (16, 50), (0, 70))):
            d.path(f"M{50 + dx - 16} 86C{50 + dx - 22} {86 - h * 0.5} {50 + dx} {86 - h * 0.7} {50 + dx} {86 - h}C{50 + dx + 8} {86 - h * 0.6} {50 + dx + 22} {86 - h * 0.5} {50 + dx + 16} 86Z",
                   fill=d.grad(("#ffe08a", "#f08a2a", "#a5302a"), 0.3, 1), sw=2.2)
        d.path("M40 86C38 70 46 62 50 52 54 62 62 70 60 86Z", fill="#ffe08a", stroke="none", sw=0)
    elif base == "STUN":
        d.path("M56 10L28 56H48L40 92 74 40H54L64 10Z", fill=d.grad(("#ffffff", "#ffe870", "#c89a10"), 0.4, 1), sw=2.6)
        for a in range(0, 360, 60):
            x, y = 50 + 40 * math.cos(math.radians(a)), 52 + 40 * math.sin(math.radians(a))
            d.poly(star(x, y, 6, 2.4, 4), fill="#fff8c0", sw=1.2)
    elif base == "SHUFFLE":
        for k, (a, c) in enumerate(((-20, "blue"), (0, "red"), (20, "green"))):
            d.open(f"rotate({a} 50 90)")
            d.rect(34, 22, 32, 46, rx=5, fill=d.grad("parchment", 0.5, 1), sw=2)
            d.rect(38, 26, 24, 38, rx=3, fill=d.grad(c, 0, 1), sw=1.4)
            d.close()
        d.path("M20 84Q50 100 80 84", stroke=INK, sw=7)
        d.path("M20 84Q50 100 80 84", stroke="#ffe08a", sw=3.4)
        d.poly([(78, 76), (90, 84), (76, 92)], fill="#ffe08a", sw=1.8)
    if consumable:  # a consumable strikes the whole line: three small marks beneath
        for k in range(3):
            d.circle(30 + k * 20, 96, 6, fill=d.grad("gold"), sw=1.6)
    if kind[-1].isdigit():  # the turns the effect lasts
        d.circle(84, 16, 13, fill=d.grad("gold"), sw=2)
        d.text(84, 23, kind[-1], 20, fill=INK, outline=None, family="Cabin", weight=700)
    d.close()
    d.close()
    return d


# ----- boosters: pictures ATK1..ARMORY3 (96) and markers ATK_1..ARMORY_3 (40)
def booster_art(d, kind, tier):
    ramp = {1: "bronze", 2: "silver", 3: "gold"}[tier]
    if tier >= 2:  # higher tiers stand in a ring of iron, then of gold with rays
        if tier == 3:
            d.poly(star(50, 50, 50, 36, 12), fill=d.grad(("#fff8d0", "#f0c850", "#a06a10"), 0.5, 1), sw=2, extra=' opacity=".9"')
        d.circle(50, 50, 40, stroke=INK, sw=9)
        d.circle(50, 50, 40, stroke=d.grad("silver" if tier == 2 else "gold", 0.7, 1), sw=5.5)
    if kind == "ATK":
        icons.sword(d, 24, 86, 84, 45, ramp="silver" if tier > 1 else "iron", hilt=ramp, sw=2.4)
        if tier >= 2:
            icons.sword(d, 76, 86, 84, -45, ramp="silver" if tier > 1 else "iron", hilt=ramp, sw=2.4)
    elif kind == "HP":
        d.path("M50 88C18 66 10 46 18 30 26 16 44 18 50 30 56 18 74 16 82 30 90 46 82 66 50 88Z", fill=d.grad(("#ff9a8a", "#d83a3a", "#7a1410"), 0.5, 1), sw=2.6)
        d.path("M26 30C30 24 38 24 42 28", stroke="#fff", sw=3, extra=' opacity=".7"')
    else:  # ARMORY: a shield
        d.path("M50 12C64 20 78 22 86 22 86 58 72 80 50 92 28 80 14 58 14 22 22 22 36 20 50 12Z", fill=d.grad("iron", 0.7, 1), sw=2.6)
        d.path("M50 22C60 28 70 30 76 30 76 56 66 72 50 82 34 72 24 56 24 30 30 30 40 28 50 22Z", fill=d.grad(("#8fc6e6", "#2f6aa3", "#14304f"), 0.5, 1), sw=1.8)
        d.path("M50 22V82M26 46H74", stroke=RAMPS["iron"][0], sw=3)
    # tier as a ring of studs and a gem
    for k in range(tier):
        d.circle(50 + (k - (tier - 1) / 2) * 16, 94, 5.5, fill=d.grad(ramp), sw=1.6)


def booster_picture(kind, tier):
    d = Doc(96, 96)
    d.open("scale(.96)")
    d.circle(50, 50, 46, fill=d.radial([(0, "#ffffff", 0.6), (1, "#ffffff", 0)]), stroke="none", sw=0)
    booster_art(d, kind, tier)
    d.close()
    return d


def booster_marker(kind, tier):
    d = Doc(40, 40)
    d.open("scale(.4)")
    ramp = {1: "bronze", 2: "silver", 3: "gold"}[tier]
    d.circle(50, 52, 46, fill="#000", stroke="none", sw=0, extra=f' opacity=".45" filter="{d.blur(3)}"')
    d.circle(50, 50, 46, fill=d.grad(ramp, 0.6, 1), sw=4)
    d.circle(50, 50, 36, fill=d.grad(("#4a3020", "#2a1a0e", "#140c06"), 0.5, 1), sw=3)
    d.open("translate(18 14) scale(.64)")
    if kind == "ATK":
        icons.sword(d, 24, 86, 90, 45, ramp="silver", hilt=ramp, sw=4)
    elif kind == "HP":
        d.path("M50 88C18 66 10 46 18 30 26 16 44 18 50 30 56 18 74 16 82 30 90 46 82 66 50 88Z", fill=d.grad(("#ff9a8a", "#d83a3a", "#7a1410"), 0.5, 1), sw=4)
    else:
        d.path("M50 12C64 20 78 22 86 22 86 58 72 80 50 92 28 80 14 58 14 22 22 22 36 20 50 12Z", fill=d.grad(("#8fc6e6", "#2f6aa3", "#14304f"), 0.5, 1), sw=4)
    d.close()
    d.text(78, 92, str(tier), 30, fill=WHITE, family="Cabin", weight=700, ow=6)
    d.close()
    return d


def chest(tier_frame):
    """Chests of reward tiers 0 to 3 (frames 1 to 4): wood, iron-bound, silver, gold with runes."""
    d = Doc(140, 120)
    wood = ("#b07a48", "#7a4e28", "#3e2410") if tier_frame < 4 else ("#8a3a2a", "#5a1e14", "#2a0a06")
    band = {1: "bronze", 2: "iron", 3: "silver", 4: "gold"}[tier_frame]
    d.contact_shadow(70, 108, 58, 8, 0.45)
    # body
    d.path("M16 56H124V104Q124 108 120 108H20Q16 108 16 104Z", fill=d.grad(wood, 0.3, 1), sw=2.6)
    d.path("M16 56H124V104Q124 108 120 108H20Q16 108 16 104Z", fill="#fff", stroke="none", sw=0, extra=f' opacity=".2" filter="{d.grain("wood", tier_frame)}"')
    # lid
    d.path("M14 58V40C14 20 38 10 70 10 102 10 126 20 126 40V58Z", fill=d.grad(wood, 0.3, 1), sw=2.6)
    d.path("M22 40C22 26 40 18 70 18", stroke="#fff", sw=2.4, extra=' opacity=".35"')
    bands = [32, 70, 108] if tier_frame >= 2 else [36, 104]
    for bx in bands:
        d.rect(bx - 6, 10, 12, 98, rx=2, fill=d.grad(band, 1, 0.3), sw=2)
    d.rect(12, 52, 116, 10, rx=3, fill=d.grad(band, 0, 1), sw=2)
    # lock
    d.rect(58, 58, 24, 26, rx=4, fill=d.grad(band if tier_frame > 1 else "iron", 0.5, 1), sw=2.2)
    d.circle(70, 68, 4, fill=INK, stroke="none", sw=0)
    d.path("M70 70V78", stroke=INK, sw=3)
    if tier_frame >= 3:
        for x in (24, 116):
            d.poly(star(x, 84, 7, 3, 4), fill=d.grad(band), sw=1.4)
    if tier_frame == 4:
        d.path("M44 86V100M44 90L52 86M96 86V100M96 90L104 86", stroke=RUNE, sw=5, extra=f' filter="{d.blur(2)}"')
        d.path("M44 86V100M44 90L52 86M96 86V100M96 90L104 86", stroke="#e0ffff", sw=2)
        for x, y in ((30, 8), (110, 6), (70, 2)):
            d.poly(star(x, y, 8, 2.5, 4), fill="#fff8c0", stroke="none", sw=0, extra=f' filter="{d.glow("#ffe060", 3)}"')
    return d


def equipment(kind, level):
    """The equipment mark of a viking: a sword or a shield with 0 to 3 stars."""
    d = Doc(48, 48)
    d.open("scale(.48)")
    d.circle(50, 50, 40, fill="#000", stroke="none", sw=0, extra=f' opacity=".4" filter="{d.blur(3)}"')
    ring = {0: "wood", 1: "bronze", 2: "silver", 3: "gold"}[level]
    d.circle(50, 48, 38, fill=d.grad(ring, 0.6, 1), sw=3)
    d.circle(50, 48, 29, fill=d.grad(("#4a3020", "#2a1a0e", "#140c06"), 0.5, 1), sw=2.4)
    if kind == "weapon":
        icons.sword(d, 30, 72, 56, 45, ramp="silver", hilt="gold" if level == 3 else "bronze", sw=3)
    else:
        d.path("M50 24C58 28 66 30 72 30 72 52 64 64 50 72 36 64 28 52 28 30 34 30 42 28 50 24Z", fill=d.grad(("#8fc6e6", "#2f6aa3", "#14304f"), 0.5, 1), sw=3)
        d.path("M50 30V66M32 44H68", stroke=RAMPS["iron"][0], sw=3)
    for k in range(level):
        d.poly(star(50 + (k - (level - 1) / 2) * 22, 90, 11, 4.6), fill=d.grad("gold"), sw=2.2)
    d.close()
    return d


def weakness(count):
    """Weakness after deaths: one to three cracked skulls in a row, redder as they grow."""
    d = Doc(72, 32)
    for k in range(count):
        d.open(f"translate({4 + k * 22} 2) scale(.28)")
        d.circle(50, 50, 46, fill=d.grad(("#ff9a8a", "#a5302a", "#5a1410"), 0.5, 1), sw=6)
        icons.skull(d, 50, 52, 66)
        d.path("M50 20L44 36 54 44 46 56", stroke=INK, sw=4)
        d.close()
    return d


def xp_badge(tier):
    """The level badge's ground, one a tier (the level number is written over it)."""
    d = Doc(44, 44)
    ramp = TIER_RAMP[tier]
    d.circle(23, 24, 20, fill="#000", stroke="none", sw=0, extra=f' opacity=".45" filter="{d.blur(2)}"')
    d.circle(22, 22, 20, fill=d.grad(ramp if ramp != "wood" else "bronze", 0.6, 1), sw=2.2)
    d.circle(22, 22, 15.5, fill=d.grad(("#3a5c8c", "#2b4f86", "#14284a"), 0.5, 1), sw=1.6)
    d.path("M10 16A13 13 0 0 1 20 8", stroke="#fff", sw=1.8, extra=' opacity=".6"')
    return d


def xp_gauge(frame):
    """One of the level badge's 19 gauge frames: a ring of experience filling clockwise from the top,
    empty at frame 1 and full at frame 19; it lies over the badge's ground."""
    d = Doc(44, 44)
    cx = cy = 22
    r = 18.5
    d.circle(cx, cy, r, stroke="#1d1410", sw=5.5)
    d.circle(cx, cy, r, stroke="#3a2a20", sw=3)
    part = (frame - 1) / 18
    if part > 0:
        if part >= 1:
            d.circle(cx, cy, r, stroke="#b07ae0", sw=3.4)
        else:
            a = math.radians(-90 + 360 * part)
            x, y = cx + r * math.cos(a), cy + r * math.sin(a)
            large = 1 if part > 0.5 else 0
            d.path(f"M{cx} {cy - r}A{r} {r} 0 {large} 1 {f(x)} {f(y)}", stroke="#b07ae0", sw=3.4, extra=f' filter="{d.glow("#c9a0e6", 1.5)}"')
    return d


def small_marks():
    out = []
    d = Doc(40, 40)  # stun: stars circling
    d.ellipse(20, 24, 16, 6, stroke="#ffe870", sw=2.4)
    for k, a in enumerate((200, 300, 40)):
        x, y = 20 + 16 * math.cos(math.radians(a)), 24 + 6 * math.sin(math.radians(a))
        d.poly(star(x, y - 4, 7, 3), fill=d.grad(("#ffffff", "#ffe870", "#c89a10"), 0.5, 1), sw=1.4)
    out.append(Picture("cards/stun.png", d))
    d = Doc(40, 40)  # the chieftain's boost: a small crown on a red badge
    d.circle(20, 21, 17, fill=d.grad("red", 0.5, 1), sw=2)
    d.open("translate(4 6) scale(.32)")
    icons.crown(d, 50, 50, 70)
    d.close()
    out.append(Picture("cards/chieftain_boost.png", d))
    d = Doc(48, 48)  # swap arrow, pointing up
    d.path("M24 4L44 26H32V44H16V26H4Z", fill=d.grad(("#e0ffe8", "#5dc87a", "#2a6a3c"), 0.5, 1), sw=2.6)
    d.path("M14 24L24 12", stroke="#fff", sw=2, extra=' opacity=".7"')
    out.append(Picture("cards/swap_arrow.png", d))
    d = Doc(40, 52)  # one tongue of flame for the enraged and faction flames
    d.path("M20 50C4 46 2 30 10 20 12 28 16 30 18 28 14 18 18 8 26 2 24 12 30 18 34 26 38 36 34 48 20 50Z", fill=d.grad(("#ffe08a", "#f08a2a", "#a5302a"), 0.3, 1), sw=2)
    d.path("M20 46C12 44 12 36 16 30 18 36 22 36 24 32 28 38 28 44 20 46Z", fill="#fff4c0", stroke="none", sw=0)
    out.append(Picture("cards/flame.png", d))
    d = Doc(56, 56)  # enraged mark: a snarling red face of flame
    d.circle(28, 30, 22, fill=d.grad(("#ffb080", "#d8402a", "#7a1410"), 0.5, 1), sw=2.4, extra=f' filter="{d.glow("#ff6020", 3)}"')
    d.path("M16 24L24 28M40 24L32 28", stroke=INK, sw=3)
    d.path("M18 40Q28 32 38 40", stroke=INK, sw=3)
    out.append(Picture("cards/enraged.png", d))
    return out


def pictures():
    out = [Picture("cards/back.png", back()), Picture("cards/selected.png", selected()),
           Picture("cards/face_strategy.png", plain_face("purple", [(0, "#e8dcf4"), (1, "#a890c8")])),
           Picture("cards/face_strategy_consumable.png", plain_face("gold", [(0, "#e0f4f8"), (1, "#90b8c8")])),
           Picture("cards/face_booster_default.png", plain_face("iron", [(0, "#fbf0d0"), (1, "#d8c090")])),
           Picture("cards/face_booster_active.png", plain_face("gold", [(0, "#fff8d8"), (1, "#f0d070")])),
           Picture("cards/face_item.png", plain_face("bronze", [(0, "#fbf0d0"), (1, "#c8b080")]))]
    for n in range(1, 20):
        out.append(Picture(f"cards/xp_gauge_{n}.png", xp_gauge(n)))
    for tier in (1, 2, 3):
        out.append(Picture(f"cards/frame_{tier}.png", frame(tier)))
        out.append(Picture(f"cards/xp_badge_{tier}.png", xp_badge(tier)))
    for tribe in TRIBE_RAMP:
        out.append(Picture(f"cards/bg_{tribe}.png", background(tribe)))
    for kind in ("SWAP", "HEAL", "ENRAGE3", "STUN2", "HEAL_ALL", "ENRAGE_ALL", "STUN_ALL", "SHUFFLE"):
        out.append(Picture(f"cards/strategy_{kind}.png", strategy(kind)))
    for kind in ("ATK", "HP", "ARMORY"):
        for tier in (1, 2, 3):
            out.append(Picture(f"cards/booster_{kind}{tier}.png", booster_picture(kind, tier)))
            out.append(Picture(f"cards/booster_{kind}_{tier}.png", booster_marker(kind, tier)))
    for n in (1, 2, 3, 4):
        out.append(Picture(f"cards/chest_{n}.png", chest(n)))
    for kind in ("weapon", "armor"):
        for level in (0, 1, 2, 3):
            out.append(Picture(f"cards/equip_{kind}_{level}.png", equipment(kind, level)))
    for count in (1, 2, 3):
        out.append(Picture(f"cards/weakness_{count}.png", weakness(count)))
    return out + small_marks()
