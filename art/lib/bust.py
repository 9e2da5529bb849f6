"""Viking busts put together from parts: shoulders and armour, neck, face, eyes, brows, nose, mouth
with an expression, beard, hair, helmet or headgear, and the weapon held at the shoulder. A bust is
drawn in a box of 150 x 170 units facing the viewer, lit from the upper left.

A Spec names every part; `spec_for` picks the parts for a tribe or profession, a gender and a tier,
so that profession shows in the silhouette and tier in the gear."""

import random

import icons
from palette import INK, RAMPS, RUNE, WHITE
from svg import f

CX = 75  # the bust's middle line
HEAD_Y = 80  # middle of the face

HAIR = {"blond": ("#f8dc8a", "#d8a848", "#8a6020"), "red": ("#f0a040", "#c2621e", "#7d3512"),
        "brown": ("#a87848", "#6e4828", "#3a2414"), "black": ("#5a5048", "#2e2824", "#141010"),
        "white": ("#ffffff", "#d8d4cc", "#8a8680"), "auburn": ("#c8784a", "#8e3e22", "#4e1a0c")}
SKINS = ("skin", "skin_pale", "skin_dark")
EYES = ("#2f78b5", "#4a8a4a", "#6a4a2a", "#5a7a8a")


class Spec:
    def __init__(self, **kw):
        self.tribe = "UNIT1"  # colour of cloth
        self.role = "WARRIOR"  # WARRIOR, CHIEFTAIN, BERSERKER, SHAMAN, ROGUE
        self.female = False
        self.tier = 1
        self.skin = "skin"
        self.hair = "blond"
        self.eye = EYES[0]
        self.expression = "stern"  # stern, fierce, grin, smirk, calm
        self.beard = "full"  # none, full, forked, braided, short
        self.hairstyle = "long"  # long, braids, bun, short, mohawk
        self.helmet = "none"  # none, cap, round, cone, winged, crested
        self.weapon = "sword"  # sword, bow, axe, twin_axes, staff, dagger, twin_daggers, spear
        self.scar = False
        self.paint = False
        self.eyepatch = False
        self.turn = 0  # -1 or 1: the head turned a little to the viewer's left or right
        self.__dict__.update(kw)


TRIBE_LOOK = {
    "UNIT1": {"weapon": "sword", "helmet": "round", "beard": "forked", "fhair": "braids"},
    "UNIT2": {"weapon": "bow", "helmet": "cone", "beard": "braided", "fhair": "long"},
    "UNIT3": {"weapon": "axe", "helmet": "cap", "beard": "full", "fhair": "bun"},
}


def spec_for(kind, female, tier, seed):
    """kind: "UNIT1".."UNIT3" (a tribe's warrior), "UNITn_CHIEFTAIN", "BERSERKER", "SHAMAN", "ROGUE"."""
    rnd = random.Random(seed)
    tribe = kind[:5] if kind.startswith("UNIT") else {"BERSERKER": "UNIT2", "SHAMAN": "UNIT3", "ROGUE": "UNIT1"}[kind]
    role = "CHIEFTAIN" if kind.endswith("CHIEFTAIN") else ("WARRIOR" if kind.startswith("UNIT") else kind)
    look = TRIBE_LOOK[tribe]
    s = Spec(tribe=tribe, role=role, female=female, tier=tier)
    s.skin = rnd.choice(SKINS)
    s.hair = rnd.choice(list(HAIR)[:4] + ["auburn"])
    s.eye = rnd.choice(EYES)
    s.expression = rnd.choice(("stern", "fierce", "grin", "smirk", "calm"))
    s.beard = "none" if female else look["beard"]
    s.hairstyle = look["fhair"] if female else rnd.choice(("long", "short", "long"))
    s.weapon = look["weapon"]
    # tier in the gear: leather cap, iron helmet, gilded helmet
    s.helmet = {1: "none" if female else "cap", 2: look["helmet"], 3: {"round": "winged", "cone": "crested", "cap": "winged"}[look["helmet"]]}[tier]
    if tribe == "UNIT3" and tier == 1:
        s.helmet = "none"
    if role == "CHIEFTAIN":
        s.helmet = "crown"
        s.expression = rnd.choice(("stern", "calm", "smirk"))
    elif role == "BERSERKER":
        s.helmet = "bear"
        s.weapon = "twin_axes" if tier > 1 else "axe"
        s.expression = "fierce"
        s.paint = True
        s.beard = "none" if female else "short"
        s.hairstyle = "long"
    elif role == "SHAMAN":
        s.helmet = "antlers"
        s.weapon = "staff"
        s.paint = True
        s.hair = "white" if tier == 3 else s.hair
        s.expression = rnd.choice(("calm", "smirk"))
        s.beard = "none" if female else "braided"
    elif role == "ROGUE":
        s.helmet = "hood"
        s.weapon = "twin_daggers" if tier == 3 else "dagger"
        s.expression = "smirk"
        s.beard = "none" if female else "short"
    s.scar = (not female) and rnd.random() < 0.35
    s.turn = rnd.choice((-1, 1, 0, -1, 1))
    return s


# ------------------------------------------------------------------ parts
def _tone(spec):
    return RAMPS[spec.skin]


def weapon_behind(d, s):
    """The weapon over the shoulder, drawn behind the body; warriors of the sword and the axe carry
    their tribe's shield slung on the back."""
    t = s.tier
    if s.role in ("WARRIOR", "CHIEFTAIN") and s.weapon in ("sword", "axe"):
        ramp = {"UNIT1": "blue", "UNIT2": "red", "UNIT3": "green"}[s.tribe]
        icons.shield_round(d, 26, 132, 34, ramp, boss="gold" if t == 3 else "iron", pattern={"UNIT1": 1, "UNIT3": 2}.get(s.tribe, 0), sw=2.2)
    metal = {1: "iron", 2: "silver", 3: "silver"}[t]
    hilt = {1: "bronze", 2: "iron", 3: "gold"}[t]
    if s.weapon == "sword":
        icons.sword(d, 100, 176, 140, 14, ramp=metal, hilt=hilt, sw=2.2)
    elif s.weapon == "axe":
        icons.axe(d, 100, 176, 126, -2, ramp=metal, sw=2.2, haft="wood")
    elif s.weapon == "twin_axes":
        icons.axe(d, 102, 176, 118, 0, ramp=metal, sw=2.2)
        d.open(f"translate({CX * 2} 0) scale(-1 1)")
        icons.axe(d, 102, 176, 118, 0, ramp=metal, sw=2.2)
        d.close()
    elif s.weapon == "bow":
        icons.bow(d, 26, 92, 124, 8, sw=2.2, arrow=False)
        # quiver at the other shoulder
        d.open("rotate(18 118 120)")
        d.rect(110, 64, 18, 62, rx=6, fill=d.grad("leather", 1, 0), sw=2)
        for k in range(4):
            d.path(f"M{113 + k * 4} 64l-2 -16 4 -4 4 4 -2 16", fill="#f4ead0" if k % 2 else RAMPS["red"][1], sw=1.4)
        if t == 3:
            d.rect(110, 80, 18, 6, fill=d.grad("gold"), sw=1.4)
        d.close()
    elif s.weapon == "staff":
        d.rect(20, 30, 8, 140, rx=3, fill=d.grad("wood", 1, 0), sw=2)
        top = 30
        if t >= 2:
            for k in range(3):
                d.path(f"M24 {top + 8 + k * 6}l-12 14", stroke=INK, sw=4)
                d.path(f"M24 {top + 8 + k * 6}l-12 14", stroke=("#e8e0cc", "#a5302a", "#2f6aa3")[k], sw=2.2)
        d.circle(24, top, 9 + 2 * t, fill=d.grad(("#e0ffff", RUNE, "#1e8a8c"), 0.5, 1), sw=2, extra=f' filter="{d.glow(RUNE, 3 + t)}"')
        d.path(f"M24 {top - 5}V{top + 5}M20 {top - 1}L28 {top + 3}", stroke="#fff", sw=1.6)
    elif s.weapon in ("dagger", "twin_daggers"):
        pass  # a rogue's blades are held in front (see hands)
    elif s.weapon == "spear":
        d.rect(118, 10, 6, 160, fill=d.grad("wood", 1, 0), sw=2)


def body(d, s):
    """Shoulders, cloth in the tribe's colour and the armour of the tier."""
    tribe_ramp = {"UNIT1": "blue", "UNIT2": "red", "UNIT3": "green"}[s.tribe]
    light, base, shade = RAMPS[tribe_ramp]
    sw = 2.2
    shoulders = "M4 172C6 140 30 124 56 120H94C120 124 144 140 146 172Z"
    if s.role == "BERSERKER":  # bare shoulders under the pelt
        tone = _tone(s)
        d.path(shoulders, fill=d.grad(tone, 1, 0.3), sw=sw)
        d.path("M40 130C50 150 60 160 75 168M110 130C100 150 90 160 75 168", stroke=tone[2], sw=1.8)
        d.path("M30 140L120 172", stroke=INK, sw=9)
        d.path("M30 140L120 172", stroke=RAMPS["leather"][1], sw=6)
        if s.tier >= 2:
            for x in (18, 132):
                d.rect(x - 10, 150, 20, 22, rx=4, fill=d.grad("iron" if s.tier == 2 else "gold", 1, 0.5), sw=2)
        if s.paint:
            d.path("M50 136l10 10M48 146l10 10M100 136l-10 10M102 146l-10 10", stroke=RAMPS["blue"][1], sw=3)
        if s.tier == 3:  # a necklace of bear claws on a thong
            d.path("M50 126Q75 146 100 126", stroke=INK, sw=3.4)
            d.path("M50 126Q75 146 100 126", stroke=RAMPS["leather"][1], sw=1.8)
            for k in range(7):
                t = (k + 0.5) / 7
                x = 50 + 50 * t
                y = 126 + 4 * 20 * t * (1 - t)
                d.path(f"M{f(x - 3)} {f(y)}Q{f(x)} {f(y + 14)} {f(x + 4)} {f(y + 12)}Q{f(x + 2)} {f(y + 6)} {f(x + 3)} {f(y)}Z", fill=WHITE, sw=1.2)
        return
    d.path(shoulders, fill=d.grad((light, base, shade), 1, 0.5), sw=sw)
    d.path("M58 120Q75 134 92 120L88 134Q75 142 62 134Z", fill=shade, sw=1.6)
    if s.role == "ROGUE":
        d.path(shoulders, fill=d.grad(("#6a6a5a", "#3a3c34", "#1c1e18") if s.tier < 3 else ("#4a4a4a", "#202020", "#0a0a0a"), 1, 0.5), sw=sw)
        d.path("M40 132L110 172", stroke=INK, sw=8)
        d.path("M40 132L110 172", stroke=RAMPS["leather"][1], sw=5)
        if s.tier >= 2:  # a studded leather pauldron and a second strap
            d.path("M10 160C12 140 24 130 40 128L50 146C36 148 24 156 18 168Z", fill=d.grad("leather", 0.5, 1), sw=2)
            for k in range(4):
                d.circle(20 + k * 8, 150 - k * 4, 2.2, fill=RAMPS["iron"][0] if s.tier == 2 else RAMPS["gold"][1], sw=1)
            d.path("M110 132L40 172", stroke=INK, sw=7)
            d.path("M110 132L40 172", stroke=RAMPS["leather"][2], sw=4)
        if s.tier == 3:
            d.path(shoulders, stroke=RAMPS["gold"][1], sw=1.6, extra=' opacity=".8"')
        return
    t = s.tier
    if t == 1:  # leather jerkin with a fur collar
        d.path("M20 150Q75 130 130 150L146 172H4Z", fill=d.grad("leather", 1, 0.5), sw=sw)
        d.path("M36 148V172M114 148V172", stroke=RAMPS["leather"][2], sw=1.6)
    else:  # mail, with plates at tier 3
        mail = d.grad(("#c8d0d4", "#8a949c", "#4a525a"), 1, 0.5)
        d.path("M14 148Q75 126 136 148L146 172H4Z", fill=mail, sw=sw)
        rows = ""
        for y in range(146, 174, 6):
            for x in range(10, 144, 7):
                rows += f"M{x} {y}q3.5 4 7 0"
        d.path(rows, stroke="#3c444c", sw=1, extra=' opacity=".7"')
        if t == 3:
            for side in (-1, 1):
                d.open(f"translate({CX} 0) scale({side} 1)")
                d.path("M36 132C50 126 62 132 66 144L60 166C46 160 30 158 22 160Z", fill=d.grad("gold", 0.5, 1), sw=sw)
                d.path("M40 138C48 134 56 136 60 142", stroke="#fff", sw=1.8, extra=' opacity=".7"')
                d.close()
    # a fur mantle for gilded tiers and chieftains
    if s.role == "CHIEFTAIN" or t == 3:
        cloak = d.grad((light, base, shade), 0.6, 1)
        d.path("M2 172C0 148 14 130 36 124L46 172Z", fill=cloak, sw=sw)
        d.path("M148 172C150 148 136 130 114 124L104 172Z", fill=cloak, sw=sw)
        fur = "M26 128C40 116 58 120 75 124 92 120 110 116 124 128 118 136 110 134 104 140 96 134 86 138 75 134 64 138 54 134 46 140 40 134 32 136 26 128Z"
        d.path(fur, fill=d.grad("fur", 0.5, 1), sw=sw)
        d.path("M40 128l4 6M56 126l3 7M90 126l-3 7M108 128l-4 6", stroke=RAMPS["fur"][2], sw=1.4)
        brooch = "gold" if (s.role == "CHIEFTAIN" or t == 3) else "iron"
        d.circle(48, 146, 8, fill=d.grad(brooch), sw=1.8)
        d.circle(48, 146, 3, fill=RAMPS["red"][1], sw=1)
        d.circle(102, 146, 8, fill=d.grad(brooch), sw=1.8)
        d.circle(102, 146, 3, fill=RAMPS["red"][1], sw=1)
        d.path("M56 146Q75 154 94 146", stroke=INK, sw=4)
        d.path("M56 146Q75 154 94 146", stroke=RAMPS["gold"][1], sw=2)


def neck(d, s):
    tone = _tone(s)
    d.path("M62 104V124Q75 132 88 124V104Z", fill=tone[2], sw=2)


def back_hair(d, s):
    if s.helmet in ("hood",):
        return
    c = HAIR[s.hair]
    if s.female or s.hairstyle == "long":
        length = 142 if s.female else 128
        d.path(f"M46 70C40 96 40 120 44 {length}L60 {length - 8}L62 96H88L90 {length - 8}L106 {length}C110 120 110 96 104 70Z",
               fill=d.grad(c, 0.5, 1), sw=2)
    if s.female and s.hairstyle == "braids":
        for side in (-1, 1):
            x = CX + side * 30
            for k in range(6):
                d.ellipse(x + side * 2, 104 + k * 9, 7, 6, fill=d.grad(c, 0.5, 1), sw=1.8)
            d.path(f"M{x - 4} {160}l4 8 4 -8", fill=RAMPS["leather"][1], sw=1.4)


def face(d, s):
    tone = _tone(s)
    jaw = "M51 66C49 92 56 112 75 118 94 112 101 92 99 66Z" if not s.female else "M53 66C51 90 58 108 75 114 92 108 99 90 97 66Z"
    # ears
    for side in (-1, 1):
        if side == s.turn:  # turned away from the viewer on this side
            continue
        x = CX + side * 25 - s.turn * 2
        d.ellipse(x, 84, 6, 9, fill=tone[1], sw=2)
    d.path(jaw, fill=d.grad(tone, 1, 0.3), sw=2.2)
    # the shaded side and a cheek light
    d.path("M90 70C96 88 94 104 84 112C92 100 94 86 90 70Z", fill=tone[2], stroke="none", sw=0, extra=' opacity=".6"')
    d.ellipse(62, 94, 6, 4, fill="#e88a7a", stroke="none", sw=0, extra=' opacity=".35"')
    d.ellipse(88, 94, 6, 4, fill="#e88a7a", stroke="none", sw=0, extra=' opacity=".25"')
    if s.paint:
        if s.role == "SHAMAN":
            d.path("M75 62V72M60 92l8 4M90 92l-8 4", stroke=RAMPS["blue"][1], sw=2.6)
            d.path("M56 98q6 4 12 0M82 98q6 4 12 0", stroke=RAMPS["blue"][1], sw=2.2)
        else:
            d.path("M54 74L96 90", stroke=RAMPS["red"][1], sw=7, extra=' opacity=".75"')
    if s.scar:
        d.path("M86 70l6 22", stroke="#8a3a2a", sw=2)
        d.path("M85 76l6 -1M87 82l6 -1M89 88l5 -1", stroke="#8a3a2a", sw=1.4)


def eyes(d, s):
    mood = s.expression
    for side in (-1, 1):
        x = CX + side * 12
        if s.eyepatch and side == 1:
            d.ellipse(x, 82, 8, 6, fill=INK, sw=1)
            continue
        lid = 2 if mood in ("fierce", "smirk") else 0
        d.path(f"M{x - 7} 82Q{x} {76 + lid} {x + 7} 82Q{x} 87 {x - 7} 82Z", fill=WHITE, sw=1.3)
        iris = "#c83a2a" if (s.role == "BERSERKER" and s.tier == 3) else s.eye
        d.circle(x + side * 0.5, 82, 2.8, fill=iris, sw=0.8)
        d.circle(x + side * 0.5, 82, 1.2, fill=INK, stroke="none", sw=0)
        d.circle(x - 0.8, 81, 0.8, fill="#fff", stroke="none", sw=0)
        if s.female:
            d.path(f"M{x - 7} 81Q{x} {75 + lid} {x + 7} 81", stroke=INK, sw=2.2)
            d.line([(x + side * 7, 81), (x + side * 9.5, 79)], stroke=INK, sw=1.5)
        # brows tell the mood
        c = HAIR[s.hair][2] if s.hair != "white" else "#8a8680"
        tilt = {"fierce": 5, "stern": 3, "grin": -1, "smirk": 2 if side == 1 else -1, "calm": 0}[mood]
        inner, outer = (x - side * 7, 74 + tilt), (x + side * 8, 72 - tilt * 0.3)
        d.path(f"M{f(inner[0])} {f(inner[1])}L{f(outer[0])} {f(outer[1])}L{f(outer[0] - side * 2)} {f(outer[1] + 3)}Z", fill=c, sw=1.6 if not s.female else 1.1)


def nose_mouth(d, s):
    tone = _tone(s)
    d.path("M73 84 70 97Q75 101 80 97L77 84Z", fill=tone[1], sw=1.4)
    d.path("M71 96Q75 99 79 96", stroke=tone[2], sw=1.4)
    y = 106
    m = s.expression
    if m == "fierce":
        d.path(f"M66 {y - 2}Q75 {y - 5} 84 {y - 2}Q83 {y + 8} 75 {y + 8}Q67 {y + 8} 66 {y - 2}Z", fill="#4a1410", sw=1.5)
        d.path(f"M67 {y - 2}Q75 {y - 4} 83 {y - 2}V{y + 1}H67Z", fill=WHITE, stroke="none", sw=0)
    elif m == "grin":
        d.path(f"M66 {y - 2}Q75 {y + 8} 84 {y - 2}Q75 {y + 1} 66 {y - 2}Z", fill=WHITE, sw=1.4)
    elif m == "smirk":
        d.path(f"M67 {y}Q76 {y + 2} 84 {y - 3}", stroke=INK, sw=1.8)
    elif m == "calm":
        d.path(f"M68 {y}Q75 {y + 3} 82 {y}", stroke=INK, sw=1.6)
    else:
        d.path(f"M67 {y + 1}Q75 {y - 1} 83 {y + 1}", stroke=INK, sw=1.8)
    if s.female:
        d.path(f"M68 {y + 1}Q75 {y + 4} 82 {y + 1}", stroke="#b8524a", sw=1.4, extra=' opacity=".8"')


def beard(d, s):
    if s.beard == "none":
        return
    c = HAIR[s.hair]
    g = d.grad(c, 0.6, 1)
    if s.beard == "short":
        d.path("M52 90C54 108 62 120 75 122 88 120 96 108 98 90 94 100 88 104 84 104H66C62 104 56 100 52 90Z", fill=g, sw=2)
    elif s.beard == "full":
        d.path("M50 86C52 98 60 102 68 102H82C90 102 98 98 100 86 106 112 100 134 86 144L80 138 75 152 70 138 64 144C50 134 44 112 50 86Z", fill=g, sw=2)
        d.path("M60 110C60 122 64 130 69 136M90 110C90 122 86 130 81 136", stroke=c[2], sw=1.2)
    elif s.beard == "forked":
        d.path("M50 86C52 98 60 102 68 102H82C90 102 98 98 100 86 104 110 98 128 90 140L82 150 78 130 75 128 72 130 68 150 60 140C52 128 46 110 50 86Z", fill=g, sw=2)
        for x in (66, 84):
            d.rect(x - 4, 138, 8, 5, rx=2, fill=d.grad("gold" if s.tier == 3 else "iron"), sw=1.2)
    elif s.beard == "braided":
        d.path("M50 86C52 98 60 102 68 102H82C90 102 98 98 100 86 104 108 96 120 88 124H62C54 120 46 108 50 86Z", fill=g, sw=2)
        for k in range(4):
            d.ellipse(75, 126 + k * 7, 5.5, 4.5, fill=g, sw=1.6)
        d.rect(71, 152, 8, 5, rx=2, fill=d.grad("gold" if s.tier == 3 else "bronze"), sw=1.2)
    # moustache over the mouth
    d.path("M75 101C67 97 58 103 55 116 63 110 69 106 75 105 81 106 87 110 95 116 92 103 83 97 75 101Z", fill=d.grad(c, 0.3, 1), sw=1.5)
    d.path("M57 104C57 112 58 116 61 122", stroke=c[0], sw=1.1)


def front_hair(d, s):
    c = HAIR[s.hair]
    g = d.grad(c, 0.5, 1)
    if s.helmet in ("hood", "bear"):
        return
    if s.helmet in ("none", "antlers", "crown"):
        if s.hairstyle == "bun":
            d.circle(75, 38, 12, fill=g, sw=2)
            d.rect(68, 44, 14, 5, rx=2, fill=d.grad("bronze"), sw=1.2)
        if s.hairstyle == "mohawk":
            d.path("M68 70C66 50 70 30 75 22 80 30 84 50 82 70Z", fill=g, sw=2)
        d.path("M49 78C46 54 58 42 75 42 92 42 104 54 101 78 96 66 90 60 82 58 76 64 64 66 56 66 52 70 50 74 49 78Z", fill=g, sw=2)
        d.path("M58 52C64 47 72 46 80 47", stroke=c[0], sw=2)
    else:  # hair showing under the helmet's rim
        d.path("M49 80C48 70 50 66 54 64H96C100 66 102 70 101 80 96 72 90 70 84 70H66C60 70 54 72 49 80Z", fill=g, sw=1.8)


def headgear(d, s):
    t = s.tier
    h = s.helmet
    if h == "cap":  # padded leather cap with an iron band
        d.path("M50 70C49 48 62 36 75 34 88 36 101 48 100 70Z", fill=d.grad("leather", 0.6, 1), sw=2.2)
        d.path("M62 40V68M75 34V68M88 40V68", stroke=RAMPS["leather"][2], sw=1.4)
        d.path("M48 66Q75 58 102 66V74Q75 66 48 74Z", fill=d.grad("iron" if t > 1 else "bronze", 0.6, 1), sw=1.8)
    elif h in ("round", "winged"):
        metal = "iron" if t < 3 else "silver"
        d.path("M51 68C50 42 64 28 75 24 86 28 100 42 99 68Z", fill=d.grad(metal, 0.8, 1), sw=2.2)
        d.path("M58 54C60 44 65 37 72 32", stroke="#fff", sw=2.4, extra=' opacity=".75"')
        band = "gold" if t == 3 else "bronze"
        d.path("M76 24 75 17 74 24V62H76Z", fill=d.grad(band), sw=1.2)
        d.path("M73 26 75 18 77 26V62H73Z", fill=d.grad(band), sw=1.4)
        d.path("M49 62Q75 54 101 62V72Q92 68 80 70L79 86 75 90 71 86 70 70Q58 68 49 72Z", fill=d.grad(band), sw=1.7)
        for x in (55, 63, 87, 95):
            d.circle(x, 65 - (3 if 60 < x < 90 else 0), 1.4, fill=RAMPS[band][2], stroke="none", sw=0)
        if h == "winged":
            for side in (-1, 1):
                d.open(f"translate({CX} 0) scale({side} 1)")
                w = "M24 52C30 36 42 22 60 14C56 24 58 28 52 32C56 34 54 40 48 42C50 46 44 50 38 50Z"
                d.path(w, fill=d.grad(("#ffffff", "#e8e4dc", "#a8a49c"), 0.5, 1), sw=2)
                d.path("M30 48C38 38 46 30 56 20M36 49C42 42 48 38 52 33", stroke="#a8a49c", sw=1.2)
                d.close()
    elif h in ("cone", "crested"):
        metal = "iron" if t < 3 else "silver"
        d.path("M50 70C52 48 64 26 75 14 86 26 98 48 100 70Z", fill=d.grad(metal, 0.8, 1), sw=2.2)
        d.path("M60 56C62 44 66 34 72 24", stroke="#fff", sw=2.4, extra=' opacity=".75"')
        band = "gold" if t == 3 else "bronze"
        d.path("M48 64Q75 56 102 64V72Q75 64 48 72Z", fill=d.grad(band), sw=1.7)
        d.path("M73 68H77V90L75 93 73 90Z", fill=d.grad(band), sw=1.3)
        d.path("M52 76Q56 92 62 100M98 76Q94 92 88 100", stroke=INK, sw=5)
        d.path("M52 76Q56 92 62 100M98 76Q94 92 88 100", stroke=d.grad(metal), sw=2.6)
        if h == "crested":
            d.path("M75 14C90 6 110 12 118 30 104 22 92 22 82 28Z", fill=d.grad("red", 0.5, 1), sw=2)
            d.path("M78 16C92 10 104 14 112 24", stroke=RAMPS["red"][0], sw=1.4)
    elif h == "crown":
        crown_ramp = {1: "bronze", 2: "silver", 3: "gold"}[t]
        if t >= 2:  # a helmet beneath the crown for the higher chieftains
            d.path("M51 68C50 46 62 34 75 32 88 34 100 46 99 68Z", fill=d.grad("iron" if t == 2 else "silver", 0.8, 1), sw=2.2)
            d.path("M58 56C60 46 65 40 72 36", stroke="#fff", sw=2.2, extra=' opacity=".7"')
        w = 50 + t * 4
        icons.crown(d, 75, 56 - t * 2, w, ramp=crown_ramp, gems=t > 1)
    elif h == "bear":
        fur = bear_fur(t)
        d.path("M44 72C42 44 58 26 75 26 92 26 108 44 106 72 96 64 86 62 75 62 64 62 54 64 44 72Z", fill=d.grad(fur, 0.5, 1), sw=2.2)
        for side in (-1, 1):
            d.circle(CX + side * 26, 32, 9, fill=fur[1], sw=2)
            d.circle(CX + side * 26, 32, 4.5, fill=fur[2], stroke="none", sw=0)
        d.path("M60 58Q75 48 90 58L86 68Q75 62 64 68Z", fill=fur[2], sw=1.6)  # snout over the brow
        d.ellipse(75, 52, 6, 4, fill=INK, stroke="none", sw=0)
        for x in (58, 92):
            d.ellipse(x, 46, 3, 2.4, fill="#f2e27a" if t == 3 else INK, stroke="none", sw=0)
        for x in (62, 70, 80, 88):  # teeth along the rim
            d.path(f"M{x - 3} 64l3 8 3 -8Z", fill=WHITE if t < 3 else d.grad("gold"), sw=1.1)
    elif h == "antlers":
        size = 46 + t * 14
        icons.antlers(d, 75, 52, size)
        d.path("M50 66Q75 52 100 66V72Q75 60 50 72Z", fill=d.grad("leather" if t < 3 else "gold", 0.5, 1), sw=1.8)
        for k, x in enumerate((56, 66, 75, 84, 94)):
            d.path(f"M{x} 70l-2 10 4 0Z", fill=("#e8e0cc", "#a5302a", "#2f6aa3", "#a5302a", "#e8e0cc")[k], sw=1)
        if t >= 2:  # feathers
            for side in (-1, 1):
                d.path(f"M{CX + side * 26} 68q{side * 10} 14 {side * 4} 34q{-side * 6} -16 {-side * 4} -34Z", fill="#e8e4dc", sw=1.4)
        if t == 3:
            d.circle(75, 60, 5, fill=RUNE, sw=1.4, extra=f' filter="{d.glow(RUNE, 3)}"')
    elif h == "hood":
        ramp = {1: ("#8a6a4a", "#5a4230", "#2a1e14"), 2: ("#7a7a70", "#4a4c44", "#22241e"), 3: ("#4a4a4a", "#242424", "#0a0a0a")}[t]
        d.path("M34 150C30 100 40 54 75 40 110 54 120 100 116 150 104 140 100 110 98 84C96 68 88 60 75 60 62 60 54 68 52 84 50 110 46 140 34 150Z",
               fill=d.grad(ramp, 0.5, 1), sw=2.2)
        d.path("M44 120C42 90 50 60 75 48", stroke=ramp[0], sw=2, extra=' opacity=".7"')
        if t == 3:
            d.path("M52 84C54 68 62 60 75 60 88 60 96 68 98 84", stroke=RAMPS["gold"][1], sw=2.4)
        # a scarf over mouth and nose
        d.path("M52 92C60 100 90 100 98 92L100 110C92 124 58 124 50 110Z", fill=d.grad(ramp, 0.3, 1), sw=2)
        d.path("M56 104Q75 110 94 104", stroke=ramp[2], sw=1.4)


def bear_fur(t):
    return ("#a07048", "#6a4228", "#34200f") if t < 3 else ("#6a5a52", "#3a302c", "#141010")


def pelt_drape(d, s):
    """The bear's pelt hanging from the head down over both shoulders, behind the face."""
    fur = bear_fur(s.tier)
    d.path("M28 166C20 124 30 80 46 60H104C120 80 130 124 122 166 110 156 102 136 100 110 98 90 90 80 75 80 60 80 52 90 50 110 48 136 40 156 28 166Z",
           fill=d.grad(fur, 0.5, 1), sw=2.2)
    d.path("M40 120l6 8M34 140l6 6M110 120l-6 8M116 140l-6 6M38 100l5 6M112 100l-5 6", stroke=fur[2], sw=1.6)
    for x in (30, 120):  # paws crossed on the chest
        d.ellipse(x, 160, 12, 8, fill=fur[1], sw=2)
        for k in range(3):
            d.path(f"M{x - 6 + k * 6} 166l1 6 2 -6", fill=WHITE, sw=1)


def fist(d, s, x, y, angle=0):
    """A hand gripping a haft at (x, y): knuckles over the grip, thumb over them."""
    tone = RAMPS["skin"] if s.role == "ROGUE" and False else _tone(s)
    d.open(f"translate({f(x)} {f(y)}) rotate({f(angle)})")
    glove = RAMPS["leather"] if s.tier < 3 or s.role in ("ROGUE", "SHAMAN") else RAMPS["gold"]
    d.path("M-14 4C-16 18 -4 26 8 22L14 6Z", fill=d.grad(glove, 0.5, 1), sw=1.8)  # cuff
    d.path("M-12 -8C-14 -16 -4 -18 4 -16L12 -12C16 -8 16 4 12 8L-8 8C-14 6 -14 0 -12 -8Z", fill=d.grad(tone, 0.6, 1), sw=1.8)
    for k in range(3):
        d.path(f"M{-8 + k * 6} -15Q{-6 + k * 6} -9 {-8 + k * 6} -3", stroke=tone[2], sw=1.2)
    d.path("M-12 -4C-6 -8 2 -6 6 -2", stroke=INK, sw=1.6)
    d.close()


def hands(d, s):
    if s.weapon == "sword":
        fist(d, s, 112, 134, 14)
    elif s.weapon == "axe":
        fist(d, s, 101, 136, -2)
    elif s.weapon == "twin_axes":
        fist(d, s, 103, 140, 0)
        d.open(f"translate({CX * 2} 0) scale(-1 1)")
        fist(d, s, 103, 140, 0)
        d.close()
    elif s.weapon == "staff":
        fist(d, s, 24, 132, 0)
    elif s.weapon == "bow":
        fist(d, s, 34, 128, -10)
    elif s.weapon in ("dagger", "twin_daggers"):
        icons.dagger(d, 100, 170, 66, -42 if s.weapon == "dagger" else -36)
        fist(d, s, 92, 162, -40)
        if s.weapon == "twin_daggers":
            icons.dagger(d, 50, 170, 66, 36)
            d.open(f"translate({CX * 2} 0) scale(-1 1)")
            fist(d, s, 92, 162, -40)
            d.close()


def bust(d, s):
    weapon_behind(d, s)
    back_hair(d, s)
    body(d, s)
    if s.helmet == "bear":
        pelt_drape(d, s)
    neck(d, s)
    face(d, s)
    # a turned head: the features move toward the turn and close up, as a face seen from the side does
    t = s.turn
    d.open(f"translate({f(CX + t * 6)} 0) scale(.9 1) translate({-CX} 0)")
    eyes(d, s)
    if s.helmet != "hood":
        nose_mouth(d, s)
    d.close()
    d.open(f"translate({f(CX + t * 3)} 0) scale(.96 1) translate({-CX} 0)")
    beard(d, s) if s.helmet != "hood" else None
    d.close()
    d.open(f"translate({f(t * 2)} 0)")
    front_hair(d, s)
    headgear(d, s)
    d.close()
    hands(d, s)
