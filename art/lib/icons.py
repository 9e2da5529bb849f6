"""Drawn icons in a 100 x 100 box, lit from the upper left: counters, menu items, emblems, trophies,
strategy kinds. Each function draws into a Doc at the current transform."""

import math
from palette import INK, RAMPS, RUNE, WHITE
from svg import f, star, smooth_closed


def coin(d, cx, cy, r, rune=True, ramp="gold"):
    light, base, shade = RAMPS[ramp]
    d.ellipse(cx + r * 0.12, cy + r * 0.16, r, r * 0.96, fill=shade, sw=2.2)
    d.circle(cx, cy, r, fill=d.grad(ramp, 0.6, 1), sw=2.2)
    d.circle(cx, cy, r * 0.72, fill="none", stroke=shade, sw=max(1.2, r * 0.09))
    if rune:  # the wealth rune
        s = r * 0.42
        d.line([(cx - s * 0.4, cy + s), (cx - s * 0.4, cy - s)], stroke=shade, sw=max(1.4, r * 0.13))
        d.line([(cx - s * 0.4, cy - s * 0.1), (cx + s * 0.7, cy - s * 0.7)], stroke=shade, sw=max(1.4, r * 0.13))
        d.line([(cx - s * 0.4, cy + s * 0.45), (cx + s * 0.7, cy - s * 0.15)], stroke=shade, sw=max(1.4, r * 0.13))
    d.path(f"M{f(cx - r * 0.7)} {f(cy - r * 0.2)}A{f(r * 0.75)} {f(r * 0.75)} 0 0 1 {f(cx - r * 0.1)} {f(cy - r * 0.72)}",
           stroke="#fff", sw=max(1.2, r * 0.1), extra=' opacity=".8"')


def gold_pile(d):
    d.contact_shadow(52, 86, 38, 8)
    coin(d, 32, 66, 20)
    coin(d, 70, 64, 20)
    coin(d, 50, 42, 24)


def crystal(d, cx=50, cy=52, s=1.0, ramp=("#e6fbff", "#5cc8f0", "#1a4f8a")):
    light, base, shade = ramp
    top = (cx, cy - 40 * s)
    l, r = (cx - 30 * s, cy - 8 * s), (cx + 30 * s, cy - 8 * s)
    bot = (cx, cy + 40 * s)
    ml, mr = (cx - 12 * s, cy - 8 * s), (cx + 12 * s, cy - 8 * s)
    d.poly([top, r, bot, l], fill=base, sw=2.6)
    d.poly([top, ml, l], fill=light, stroke="none", sw=0)
    d.poly([top, ml, mr], fill="#bdf2ff", stroke="none", sw=0)
    d.poly([top, mr, r], fill=base, stroke="none", sw=0)
    d.poly([l, ml, bot], fill=base, stroke="none", sw=0)
    d.poly([ml, mr, bot], fill="#3b9ad4", stroke="none", sw=0)
    d.poly([mr, r, bot], fill=shade, stroke="none", sw=0)
    d.line([l, r], stroke=INK, sw=1.4)
    d.line([ml, bot, mr], stroke=INK, sw=1.2)
    d.line([top, ml], stroke=INK, sw=1.2)
    d.line([top, mr], stroke=INK, sw=1.2)
    d.poly([top, r, bot, l], fill="none", sw=2.6)
    d.path(f"M{f(cx - 22 * s)} {f(cy - 12 * s)}L{f(cx - 6 * s)} {f(cy - 32 * s)}", stroke="#fff", sw=2.4 * s)
    d.circle(cx - 14 * s, cy - 24 * s, 2.2 * s, fill="#fff", stroke="none", sw=0)


def crystal_icon(d):
    d.contact_shadow(50, 90, 28, 6)
    crystal(d, 50, 50, 1.0)


def war_horn(d):
    """Invasion points: the war horn that calls the band, bound in gold, on its strap."""
    d.contact_shadow(52, 88, 38, 6)
    strap = "M18 40Q28 80 74 80"
    d.path(strap, stroke=INK, sw=7)
    d.path(strap, stroke=RAMPS["leather"][1], sw=4)
    horn = "M8 22C30 12 62 22 78 44C86 56 90 68 90 80L72 82C72 72 68 62 62 54C50 40 30 36 12 40Z"
    d.path(horn, fill=d.grad(("#fff8e4", "#e6cc98", "#9a7a48"), 0.2, 1), sw=2.8)
    d.path("M14 26C32 20 56 26 70 42", stroke="#fff", sw=3, extra=' opacity=".75"')
    for (x0, y0, x1, y1) in ((38, 14, 34, 38), (62, 30, 54, 52)):  # gold bands round the horn
        d.path(f"M{x0} {y0}Q{(x0 + x1) / 2 + 5} {(y0 + y1) / 2} {x1} {y1}", stroke=INK, sw=10, extra=' stroke-linecap="butt"')
        d.path(f"M{x0} {y0}Q{(x0 + x1) / 2 + 5} {(y0 + y1) / 2} {x1} {y1}", stroke=d.grad("gold", 1, 1), sw=6.5, extra=' stroke-linecap="butt"')
    d.path("M70 82C70 76 74 72 80 70 88 70 94 74 94 80 90 86 76 88 70 82Z", fill=d.grad("gold", 0.5, 1), sw=2.4)  # the bell
    d.ellipse(82, 80, 8, 4, fill=RAMPS["gold"][2], sw=1.6)
    d.path("M4 20Q2 30 8 40L14 38Q10 30 12 22Z", fill=d.grad("gold"), sw=2.2)  # mouthpiece


def runestone(d, cx=50, base_y=88, h=76, w=40, glow=True, ramp="stone"):
    d.contact_shadow(cx, base_y, w * 0.75, 6)
    top = base_y - h
    path = (f"M{f(cx - w / 2)} {f(base_y)}C{f(cx - w / 2 - 4)} {f(top + h * 0.4)} {f(cx - w * 0.35)} {f(top + 6)} {f(cx)} {f(top)}"
            f"C{f(cx + w * 0.4)} {f(top + 4)} {f(cx + w / 2 + 3)} {f(top + h * 0.45)} {f(cx + w / 2)} {f(base_y)}Z")
    d.path(path, fill=d.grad(ramp, 1, 1), sw=2.6)
    d.path(path, fill="#fff", stroke="none", sw=0, extra=f' opacity=".25" filter="{d.grain("stone")}"')
    d.path(f"M{f(cx - w * 0.32)} {f(base_y - 8)}C{f(cx - w * 0.36)} {f(top + h * 0.4)} {f(cx - w * 0.2)} {f(top + 10)} {f(cx - 2)} {f(top + 6)}",
           stroke="#fff", sw=2, extra=' opacity=".5"')
    rune = (f"M{f(cx - 6)} {f(base_y - 14)}V{f(top + 16)}L{f(cx + 8)} {f(top + 26)} {f(cx - 6)} {f(top + 36)} {f(cx + 8)} {f(base_y - 16)}")
    if glow:
        d.path(rune, stroke=RUNE, sw=8, extra=f' opacity=".8" filter="{d.blur(3)}"')
        d.path(rune, stroke="#e0ffff", sw=3)
    else:
        d.path(rune, stroke=RAMPS["stone"][2], sw=3.4)


def mastery_icon(d):
    runestone(d, 50, 92, 84, 54, ramp=("#b8c4cc", "#6d7a84", "#343e46"))


def food_icon(d):
    """Food points: a roast leg on a wooden board with bread."""
    d.contact_shadow(50, 88, 40, 7)
    d.path("M10 74Q50 94 90 74L88 82Q50 100 12 82Z", fill=RAMPS["wood"][2], sw=2.2)
    d.path("M10 74Q50 58 90 74Q50 94 10 74Z", fill=d.grad("wood", 0.2, 1), sw=2.2)
    # bread loaf
    d.path("M16 70C14 56 30 50 44 54C52 56 54 66 50 72Q32 78 16 70Z", fill=d.grad(("#f6d08a", "#d39a4a", "#8a5a24"), 0.3, 1), sw=2.2)
    d.path("M24 58l6 8M32 55l6 9M40 55l5 9", stroke="#8a5a24", sw=1.6)
    # roast leg
    d.path("M44 66C38 50 48 30 64 26C78 22 88 34 84 48C80 60 64 70 52 72Z", fill=d.grad(("#e89a5a", "#b55a2a", "#6a2a12"), 0.4, 1), sw=2.4)
    d.path("M52 40C58 32 68 30 74 32", stroke="#ffd0a0", sw=2.4, extra=' opacity=".8"')
    d.path("M46 68 34 80", stroke=INK, sw=9)
    d.path("M46 68 34 80", stroke=WHITE, sw=5.4)
    d.circle(31, 80, 5, fill=WHITE, sw=2)
    d.circle(36, 84, 5, fill=WHITE, sw=2)


def sword(d, x, y, length, angle, ramp="iron", hilt="gold", sw=2.2):
    """A sword from its pommel at (x, y) pointing along angle (degrees, 0 = up)."""
    d.open(f"translate({f(x)} {f(y)}) rotate({f(angle)})")
    L = length
    w = L * 0.075
    d.path(f"M{f(-w)} {f(-L * 0.22)}L{f(-w)} {f(-L * 0.9)}L0 {f(-L)}L{f(w)} {f(-L * 0.9)}L{f(w)} {f(-L * 0.22)}Z", fill=d.grad(ramp, 1, 0.2), sw=sw)
    d.line([(0, -L * 0.24), (0, -L * 0.9)], stroke=RAMPS[ramp][2], sw=sw * 0.55)
    d.rect(-L * 0.2, -L * 0.24, L * 0.4, L * 0.07, rx=L * 0.03, fill=d.grad(hilt), sw=sw)
    d.rect(-L * 0.045, -L * 0.17, L * 0.09, L * 0.13, fill=RAMPS["leather"][1], sw=sw * 0.8)
    d.circle(0, -L * 0.02, L * 0.06, fill=d.grad(hilt), sw=sw)
    d.close()


def axe(d, x, y, length, angle, ramp="iron", sw=2.2, haft="wood"):
    d.open(f"translate({f(x)} {f(y)}) rotate({f(angle)})")
    L = length
    d.rect(-L * 0.04, -L, L * 0.08, L, rx=L * 0.03, fill=d.grad(haft, 1, 0), sw=sw)
    head = (f"M{f(L * 0.02)} {f(-L * 0.92)}C{f(L * 0.2)} {f(-L * 0.96)} {f(L * 0.36)} {f(-L * 1.06)} {f(L * 0.42)} {f(-L * 1.1)}"
            f"C{f(L * 0.46)} {f(-L * 0.9)} {f(L * 0.46)} {f(-L * 0.72)} {f(L * 0.4)} {f(-L * 0.58)}"
            f"C{f(L * 0.32)} {f(-L * 0.66)} {f(L * 0.18)} {f(-L * 0.74)} {f(L * 0.02)} {f(-L * 0.74)}Z")
    d.path(head, fill=d.grad(ramp, 1, 0.6), sw=sw)
    d.path(f"M{f(L * 0.4)} {f(-L * 1.04)}C{f(L * 0.44)} {f(-L * 0.9)} {f(L * 0.43)} {f(-L * 0.74)} {f(L * 0.38)} {f(-L * 0.63)}", stroke="#fff", sw=sw * 0.8, extra=' opacity=".7"')
    d.rect(-L * 0.06, -L * 0.3, L * 0.12, L * 0.06, fill=RAMPS["leather"][1], sw=sw * 0.7)
    d.close()


def bow(d, x, y, size, angle, sw=2.2, arrow=True):
    d.open(f"translate({f(x)} {f(y)}) rotate({f(angle)})")
    s = size
    d.path(f"M{f(-s * 0.05)} {f(-s / 2)}Q{f(s * 0.55)} 0 {f(-s * 0.05)} {f(s / 2)}", stroke=INK, sw=sw * 3.2)
    d.path(f"M{f(-s * 0.05)} {f(-s / 2)}Q{f(s * 0.55)} 0 {f(-s * 0.05)} {f(s / 2)}", stroke=RAMPS["wood"][1], sw=sw * 1.7)
    d.path(f"M{f(-s * 0.03)} {f(-s / 2 + 4)}Q{f(s * 0.48)} {f(-s * 0.1)} {f(s * 0.22)} {f(-s * 0.1)}", stroke=RAMPS["wood"][0], sw=sw * 0.6)
    d.line([(-s * 0.05, -s / 2), (-s * 0.05, s / 2)], stroke="#f4ead0", sw=sw * 0.6)
    d.rect(s * 0.16, -s * 0.07, s * 0.1, s * 0.14, rx=2, fill=RAMPS["leather"][1], sw=sw * 0.7)
    if not arrow:
        d.close()
        return
    d.line([(-s * 0.3, 0), (s * 0.5, 0)], stroke=INK, sw=sw * 2)
    d.line([(-s * 0.3, 0), (s * 0.5, 0)], stroke=RAMPS["wood"][0], sw=sw * 0.8)
    d.poly([(s * 0.5, -s * 0.06), (s * 0.64, 0), (s * 0.5, s * 0.06)], fill=d.grad("iron"), sw=sw * 0.7)
    d.poly([(-s * 0.3, 0), (-s * 0.4, -s * 0.08), (-s * 0.2, -s * 0.08), (-s * 0.12, 0), (-s * 0.2, s * 0.08), (-s * 0.4, s * 0.08)], fill="#e8e0d0", sw=sw * 0.7)
    d.close()


def shield_round(d, cx, cy, r, ramp="blue", boss="iron", pattern=0, sw=2.4):
    light, base, shade = RAMPS[ramp]
    d.circle(cx + r * 0.06, cy + r * 0.08, r, fill=shade, sw=sw)
    d.circle(cx, cy, r, fill=d.grad(ramp, 0.7, 1), sw=sw)
    if pattern == 1:
        for a in range(0, 360, 90):
            d.path(f"M{f(cx)} {f(cy)}L{f(cx + r * 0.9 * math.cos(math.radians(a)))} {f(cy + r * 0.9 * math.sin(math.radians(a)))}"
                   f"A{f(r * 0.9)} {f(r * 0.9)} 0 0 1 {f(cx + r * 0.9 * math.cos(math.radians(a + 45)))} {f(cy + r * 0.9 * math.sin(math.radians(a + 45)))}Z",
                   fill=light, stroke="none", sw=0, extra=' opacity=".5"')
    elif pattern == 2:
        d.path(f"M{f(cx - r * 0.9)} {f(cy)}H{f(cx + r * 0.9)}M{f(cx)} {f(cy - r * 0.9)}V{f(cy + r * 0.9)}", stroke=light, sw=r * 0.18, extra=' opacity=".6"')
    d.circle(cx, cy, r * 0.86, stroke=RAMPS["iron"][2], sw=max(1, r * 0.05))
    for a in range(0, 360, 45):
        d.circle(cx + r * 0.86 * math.cos(math.radians(a)), cy + r * 0.86 * math.sin(math.radians(a)), max(0.8, r * 0.05), fill=RAMPS["iron"][0], stroke="none", sw=0)
    d.circle(cx, cy, r * 0.3, fill=d.grad(boss, 0.7, 1), sw=sw * 0.8)
    d.circle(cx - r * 0.08, cy - r * 0.1, r * 0.09, fill="#fff", stroke="none", sw=0, extra=' opacity=".8"')


def plate(d, ramp="wood", rim="iron", r=46):
    """The round wooden plate with an iron rim that menu icons and emblems stand on."""
    d.circle(52, 54, r, fill="#000", stroke="none", sw=0, extra=f' opacity=".45" filter="{d.blur(3)}"')
    d.circle(50, 50, r, fill=d.grad(rim, 0.7, 1), sw=2.6)
    d.circle(50, 50, r * 0.84, fill=d.grad(ramp, 0.6, 1), sw=2)
    d.circle(50, 50, r * 0.84, fill="#fff", stroke="none", sw=0, extra=f' opacity=".2" filter="{d.grain("woodfine")}"')
    for a in range(-45, 315, 90):
        d.circle(50 + r * 0.92 * math.cos(math.radians(a)), 50 + r * 0.92 * math.sin(math.radians(a)), 2.6, fill=RAMPS[rim][0], sw=1.2)
    d.path(f"M{f(50 - r * 0.72)} {f(50 - r * 0.2)}A{f(r * 0.76)} {f(r * 0.76)} 0 0 1 {f(50 - r * 0.1)} {f(50 - r * 0.74)}", stroke="#fff", sw=2.2, extra=' opacity=".45"')


def crown(d, cx, cy, w, ramp="gold", gems=True):
    h = w * 0.6
    pts = [(cx - w / 2, cy + h / 2), (cx - w / 2, cy - h * 0.2), (cx - w * 0.3, cy), (cx - w * 0.15, cy - h / 2), (cx, cy - h * 0.1),
           (cx + w * 0.15, cy - h / 2), (cx + w * 0.3, cy), (cx + w / 2, cy - h * 0.2), (cx + w / 2, cy + h / 2)]
    d.poly(pts, fill=d.grad(ramp, 0.5, 1), sw=2.4)
    d.rect(cx - w / 2, cy + h * 0.25, w, h * 0.25, fill=RAMPS[ramp][2], sw=2)
    for x in (cx - w * 0.15, cx + w * 0.15, cx - w / 2, cx + w / 2):
        d.circle(x, cy - h / 2 if abs(x - cx) < w * 0.2 else cy - h * 0.2, w * 0.06, fill=RAMPS[ramp][0], sw=1.4)
    if gems:
        for i, c in enumerate(("#a5302a", "#2f6aa3", "#a5302a")):
            d.circle(cx + (i - 1) * w * 0.3, cy + h * 0.375, w * 0.06, fill=c, sw=1.2)
    d.line([(cx - w * 0.42, cy - h * 0.05), (cx - w * 0.3, cy + h * 0.12)], stroke="#fff", sw=1.8)


def bear_paw(d, cx, cy, s, ramp="bear"):
    light, base, shade = RAMPS[ramp]
    d.path(smooth_closed([(cx - s * 0.45, cy), (cx - s * 0.3, cy - s * 0.3), (cx + s * 0.3, cy - s * 0.3), (cx + s * 0.45, cy),
                          (cx + s * 0.3, cy + s * 0.4), (cx - s * 0.3, cy + s * 0.4)]), fill=d.grad(ramp, 0.5, 1), sw=2.4)
    for i, (dx, dy) in enumerate(((-0.42, -0.5), (-0.15, -0.66), (0.15, -0.66), (0.42, -0.5))):
        x, y = cx + dx * s, cy + dy * s
        d.path(f"M{f(x - s * 0.05)} {f(y - s * 0.08)}L{f(x)} {f(y - s * 0.26)}L{f(x + s * 0.05)} {f(y - s * 0.08)}Z", fill=WHITE, sw=1.6)
        d.ellipse(x, y, s * 0.12, s * 0.14, fill=d.grad(ramp, 0.5, 1), sw=2.2)
    d.path(f"M{f(cx - s * 0.25)} {f(cy - s * 0.12)}Q{f(cx)} {f(cy - s * 0.26)} {f(cx + s * 0.2)} {f(cy - s * 0.16)}", stroke=light, sw=2, extra=' opacity=".8"')


def antlers(d, cx, cy, s, ramp=("#fff4dc", "#e2cfa6", "#9c845a")):
    for side in (-1, 1):
        d.open(f"translate({f(cx)} {f(cy)}) scale({side} 1)")
        beam = f"M{f(s * 0.08)} 0C{f(s * 0.3)} {f(-s * 0.2)} {f(s * 0.46)} {f(-s * 0.5)} {f(s * 0.4)} {f(-s * 0.9)}"
        d.path(beam, stroke=INK, sw=s * 0.16)
        d.path(beam, stroke=ramp[1], sw=s * 0.09)
        for (x0, y0, x1, y1) in ((0.3, -0.3, 0.6, -0.42), (0.42, -0.55, 0.7, -0.75), (0.42, -0.7, 0.26, -0.98)):
            t = f"M{f(s * x0)} {f(s * y0)}L{f(s * x1)} {f(s * y1)}"
            d.path(t, stroke=INK, sw=s * 0.12)
            d.path(t, stroke=ramp[1], sw=s * 0.06)
        d.path(f"M{f(s * 0.14)} {f(-s * 0.06)}C{f(s * 0.3)} {f(-s * 0.24)} {f(s * 0.4)} {f(-s * 0.46)} {f(s * 0.37)} {f(-s * 0.8)}", stroke=ramp[0], sw=s * 0.025)
        d.close()


def hood(d, cx, cy, s, ramp=("#6a6a5a", "#3a3c34", "#1c1e18")):
    d.path(f"M{f(cx - s * 0.5)} {f(cy + s * 0.5)}C{f(cx - s * 0.56)} {f(cy - s * 0.2)} {f(cx - s * 0.3)} {f(cy - s * 0.6)} {f(cx + s * 0.05)} {f(cy - s * 0.62)}"
           f"C{f(cx + s * 0.4)} {f(cy - s * 0.5)} {f(cx + s * 0.56)} {f(cy - s * 0.1)} {f(cx + s * 0.5)} {f(cy + s * 0.5)}Z", fill=d.grad(ramp, 0.6, 1), sw=2.4)
    d.path(f"M{f(cx - s * 0.3)} {f(cy + s * 0.5)}C{f(cx - s * 0.34)} {f(cy)} {f(cx - s * 0.2)} {f(cy - s * 0.3)} {f(cx)} {f(cy - s * 0.32)}"
           f"C{f(cx + s * 0.2)} {f(cy - s * 0.3)} {f(cx + s * 0.34)} {f(cy)} {f(cx + s * 0.3)} {f(cy + s * 0.5)}Z", fill="#0c0a08", sw=1.8)
    for x in (-0.1, 0.1):
        d.ellipse(cx + x * s, cy + s * 0.02, s * 0.05, s * 0.025, fill="#f2e27a", stroke="none", sw=0, extra=f' filter="{d.glow("#f2e27a", 1.5)}"')
    d.path(f"M{f(cx - s * 0.42)} {f(cy + s * 0.1)}C{f(cx - s * 0.4)} {f(cy - s * 0.3)} {f(cx - s * 0.2)} {f(cy - s * 0.5)} {f(cx)} {f(cy - s * 0.54)}", stroke=ramp[0], sw=2)


def dagger(d, x, y, length, angle):
    sword(d, x, y, length, angle, ramp="silver", hilt="bronze", sw=1.8)


def skull(d, cx, cy, s):
    d.path(f"M{f(cx - s * 0.4)} {f(cy)}C{f(cx - s * 0.44)} {f(cy - s * 0.5)} {f(cx + s * 0.44)} {f(cy - s * 0.5)} {f(cx + s * 0.4)} {f(cy)}"
           f"L{f(cx + s * 0.3)} {f(cy + s * 0.2)}V{f(cy + s * 0.4)}H{f(cx - s * 0.3)}V{f(cy + s * 0.2)}Z", fill=d.grad(("#ffffff", "#e8e0cc", "#a89c80"), 0.5, 1), sw=2.4)
    for x in (-0.16, 0.16):
        d.ellipse(cx + x * s, cy - s * 0.02, s * 0.11, s * 0.12, fill=INK, stroke="none", sw=0)
    d.poly([(cx, cy + s * 0.08), (cx - s * 0.05, cy + s * 0.17), (cx + s * 0.05, cy + s * 0.17)], fill=INK, stroke="none", sw=0)
    for x in (-0.15, 0, 0.15):
        d.line([(cx + x * s, cy + s * 0.26), (cx + x * s, cy + s * 0.4)], stroke=INK, sw=1.4)


def trophy(d, ramp):
    if ramp == "wood":  # the wooden cup: carved, grained and without a shine
        ramp = ("#b08050", "#7a4e28", "#3e2410")
    light, base, shade = RAMPS[ramp] if isinstance(ramp, str) else ramp
    d.contact_shadow(50, 92, 30, 5)
    d.path("M38 78H62L66 90H34Z", fill=d.grad("oak", 0.5, 1) if ramp != "wood" else d.grad("oak", 0.5, 1), sw=2.2)
    d.rect(44, 64, 12, 16, fill=d.grad(ramp, 1, 0), sw=2)
    for side in (-1, 1):
        d.path(f"M{f(50 + side * 22)} {f(22)}C{f(50 + side * 40)} 20 {f(50 + side * 40)} 48 {f(50 + side * 16)} 52", stroke=INK, sw=8)
        d.path(f"M{f(50 + side * 22)} {f(22)}C{f(50 + side * 40)} 20 {f(50 + side * 40)} 48 {f(50 + side * 16)} 52", stroke=base, sw=4)
    d.path("M24 14H76C76 44 66 64 50 66C34 64 24 44 24 14Z", fill=d.grad(ramp, 0.7, 1), sw=2.6)
    d.ellipse(50, 14, 26, 5, fill=shade, sw=2)
    if isinstance(ramp, tuple):
        d.path("M24 14H76C76 44 66 64 50 66C34 64 24 44 24 14Z", fill="#fff", stroke="none", sw=0, extra=f' opacity=".3" filter="{d.grain("wood", 2)}"')
        for y in (26, 40):
            d.path(f"M{28 + (y - 14) * 0.2} {y}Q50 {y + 6} {72 - (y - 14) * 0.2} {y}", stroke=shade, sw=1.6)
    else:
        d.path("M32 20C32 36 36 48 44 56", stroke="#fff", sw=3, extra=' opacity=".7"')
    d.poly(star(50, 36, 11, 4.6), fill=light, sw=1.6)


def knot_band(d, x0, y0, x1, period=24, amp=8, ramp="gold", sw=3.4):
    """A two-strand interlace band from x0 to x1 centred on y0."""
    light, base, shade = RAMPS[ramp]
    n = max(1, int((x1 - x0) // period))
    period = (x1 - x0) / n
    for strand in (0, 1):
        for i in range(n):
            x = x0 + i * period
            up = (i + strand) % 2 == 0
            ya, yb = (y0 - amp, y0 + amp) if up else (y0 + amp, y0 - amp)
            seg = f"M{f(x)} {f(ya)}c{f(period / 3)} 0 {f(period * 2 / 3)} {f(yb - ya)} {f(period)} {f(yb - ya)}"
            d.path(seg, stroke=INK, sw=sw * 2.1, extra=' stroke-linecap="butt"')
            d.path(seg, stroke=base, sw=sw)
            d.path(seg, stroke=light, sw=sw * 0.3, extra=' opacity=".7"')


def cog(d, cx, cy, r, teeth=8, ramp="iron"):
    p = []
    for i in range(teeth * 4):
        a = math.radians(i * 360 / (teeth * 4) - 90)
        rr = r if (i % 4) in (0, 1) else r * 0.78
        p.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d.poly(p, fill=d.grad(ramp, 0.8, 1), sw=2.4)
    d.circle(cx, cy, r * 0.55, stroke=RAMPS[ramp][2], sw=2)
    d.circle(cx, cy, r * 0.28, fill=RAMPS["wood"][2], sw=2.2)
    d.path(f"M{f(cx - r * 0.5)} {f(cy - r * 0.3)}A{f(r * 0.6)} {f(r * 0.6)} 0 0 1 {f(cx - r * 0.1)} {f(cy - r * 0.58)}", stroke="#fff", sw=2, extra=' opacity=".7"')


def book(d, cx, cy, w, h, ramp="red"):
    d.rect(cx - w / 2 + 4, cy - h / 2 + 4, w, h, rx=4, fill=RAMPS[ramp][2], sw=2.4)
    d.rect(cx - w / 2 + 8, cy - h / 2 + 6, w - 6, h - 4, rx=2, fill=RAMPS["parchment"][1], sw=1.6)
    d.rect(cx - w / 2, cy - h / 2, w, h, rx=4, fill=d.grad(ramp, 0.6, 1), sw=2.4)
    d.rect(cx - w / 2, cy - h / 2, w * 0.16, h, rx=3, fill=RAMPS[ramp][2], sw=2)
    d.rect(cx - w * 0.18, cy - h * 0.3, w * 0.56, h * 0.6, rx=3, fill="none", stroke=RAMPS["gold"][1], sw=2)
    d.circle(cx + w * 0.1, cy, w * 0.12, fill=d.grad("gold"), sw=1.8)
    for a in (0, 90):
        d.open(f"rotate({a} {f(cx + w * 0.1)} {f(cy)})")
        d.line([(cx + w * 0.1 - w * 0.06, cy), (cx + w * 0.1 + w * 0.06, cy)], stroke=RAMPS["gold"][2], sw=1.6)
        d.close()


def hourglass(d, cx, cy, s):
    d.rect(cx - s * 0.4, cy - s * 0.5, s * 0.8, s * 0.1, rx=2, fill=d.grad("wood"), sw=2.2)
    d.rect(cx - s * 0.4, cy + s * 0.4, s * 0.8, s * 0.1, rx=2, fill=d.grad("wood"), sw=2.2)
    glass = f"M{f(cx - s * 0.3)} {f(cy - s * 0.4)}H{f(cx + s * 0.3)}C{f(cx + s * 0.3)} {f(cy - s * 0.1)} {f(cx + s * 0.06)} {f(cy - s * 0.06)} {f(cx + s * 0.06)} {f(cy)}C{f(cx + s * 0.06)} {f(cy + s * 0.06)} {f(cx + s * 0.3)} {f(cy + s * 0.1)} {f(cx + s * 0.3)} {f(cy + s * 0.4)}H{f(cx - s * 0.3)}C{f(cx - s * 0.3)} {f(cy + s * 0.1)} {f(cx - s * 0.06)} {f(cy + s * 0.06)} {f(cx - s * 0.06)} {f(cy)}C{f(cx - s * 0.06)} {f(cy - s * 0.06)} {f(cx - s * 0.3)} {f(cy - s * 0.1)} {f(cx - s * 0.3)} {f(cy - s * 0.4)}Z"
    d.path(glass, fill="#dff3ff", sw=2.2, extra=' fill-opacity=".7"')
    d.path(f"M{f(cx - s * 0.2)} {f(cy - s * 0.22)}H{f(cx + s * 0.2)}Q{f(cx + s * 0.1)} {f(cy - s * 0.08)} {f(cx)} {f(cy - s * 0.04)}Q{f(cx - s * 0.1)} {f(cy - s * 0.08)} {f(cx - s * 0.2)} {f(cy - s * 0.22)}Z", fill=RAMPS["gold"][1], stroke="none", sw=0)
    d.path(f"M{f(cx - s * 0.26)} {f(cy + s * 0.4)}Q{f(cx)} {f(cy + s * 0.1)} {f(cx + s * 0.26)} {f(cy + s * 0.4)}Z", fill=RAMPS["gold"][1], stroke="none", sw=0)
    d.line([(cx, cy), (cx, cy + s * 0.3)], stroke=RAMPS["gold"][1], sw=1.4)
    d.path(glass, sw=2.2)
    for x in (-0.36, 0.36):
        d.rect(cx + x * s - s * 0.04, cy - s * 0.42, s * 0.08, s * 0.84, rx=2, fill=d.grad("wood", 1, 0), sw=1.8)
