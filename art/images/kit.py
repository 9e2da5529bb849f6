"""The kit: panels, buttons in four colours and three states, tabs, tick boxes, meters, the counter and
menu icons, tribe and profession emblems and trophies. Paths and nine-slice insets are in docs/art.md."""

import math

import icons
from palette import INK, RAMPS, RUNE, TRIBES, WHITE, PARCHMENT
from picture import Picture
from svg import Doc, f, star

BUTTON_COLOURS = {"gold": "gold", "green": "green", "red": "red", "blue": "blue"}


def iron_corner(d, x, y, sx, sy, size=34):
    """An iron corner bracket with rivets, mirrored by sx, sy to sit in any corner."""
    d.open(f"translate({f(x)} {f(y)}) scale({sx} {sy})")
    s = size
    p = f"M-2 -2H{f(s)}L{f(s * 0.78)} {f(s * 0.28)}H{f(s * 0.28)}V{f(s * 0.78)}L-2 {f(s)}Z"
    d.path(p, fill=d.grad("iron", 0.8, 1), sw=2.4)
    d.path(f"M2 2H{f(s * 0.8)}", stroke="#fff", sw=1.6, extra=' opacity=".7"')
    for (px, py) in ((s * 0.14, s * 0.14), (s * 0.6, s * 0.13), (s * 0.13, s * 0.6)):
        d.circle(px, py, 2.6, fill=RAMPS["iron"][0], sw=1.2)
    d.close()


def oak_frame(d, x, y, w, h, border, rx=14, seed=7, inner="parchment"):
    """Oak frame of planks with a grain, an inked edge, a bevel and a parchment or dark inside."""
    d.rect(x + 3, y + 6, w, h, rx=rx, fill="#000", stroke="none", sw=0, extra=f' opacity=".5" filter="{d.blur(5)}"')
    d.rect(x, y, w, h, rx=rx, fill=RAMPS["wood"][1], sw=0)
    d.rect(x, y, w, h, rx=rx, fill=RAMPS["wood"][1], stroke="none", sw=0, extra=f' filter="{d.grain("wood", seed)}"')
    d.rect(x + 2, y + 2, w - 4, h - 4, rx=rx - 2, stroke=RAMPS["wood"][0], sw=2.5, extra=' opacity=".6"')
    d.rect(x, y, w, h, rx=rx, sw=4)
    ix, iy, iw, ih = x + border, y + border, w - 2 * border, h - 2 * border
    d.rect(ix - 3, iy - 3, iw + 6, ih + 6, rx=6, fill=RAMPS["wood"][2], stroke=INK, sw=2.4)
    if inner == "parchment":
        d.open(filt=d.torn(5, seed))
        d.rect(ix, iy, iw, ih, rx=3, fill=PARCHMENT, stroke="none", sw=0, extra=f' filter="{d.grain("paper", seed)}"')
        d.close()
        d.rect(ix, iy, iw, ih, rx=3, fill=d.radial([(0.6, "#000", 0), (1, "#5a3a22", 0.28)], r=0.75), stroke="none", sw=0)
    elif inner == "dark":
        d.rect(ix, iy, iw, ih, rx=3, fill=d.vgrad([(0, "#2a1a10"), (1, "#3e2818")]), stroke="none", sw=0)
        d.rect(ix, iy, iw, 6, fill="#000", stroke="none", sw=0, extra=' opacity=".35"')


def panel_popup():
    w = h = 320
    d = Doc(w, h)
    oak_frame(d, 6, 4, w - 14, h - 16, 30)
    for (x, y, sx, sy) in ((6, 4, 1, 1), (w - 8, 4, -1, 1), (6, h - 12, 1, -1), (w - 8, h - 12, -1, -1)):
        iron_corner(d, x, y, sx, sy)
    return d


def panel_plain(inner):
    d = Doc(256, 256)
    oak_frame(d, 5, 4, 244, 242, 22, rx=12, seed=11, inner=inner)
    for (x, y) in ((16, 15), (238, 15), (16, 235), (238, 235)):
        d.circle(x, y, 4, fill=d.grad("iron", 0.7, 1), sw=1.6)
    return d


def panel_parchment():
    d = Doc(256, 256)
    d.rect(10, 12, 236, 236, rx=4, fill="#000", stroke="none", sw=0, extra=f' opacity=".4" filter="{d.blur(5)}"')
    d.open(filt=d.torn(9, 5))
    d.rect(8, 8, 240, 240, rx=4, fill=PARCHMENT, stroke=RAMPS["parchment"][2], sw=3, extra=f' filter="{d.grain("paper", 5)}"')
    d.close()
    d.rect(8, 8, 240, 240, rx=4, fill=d.radial([(0.55, "#000", 0), (1, "#7a5030", 0.3)], r=0.75), stroke="none", sw=0)
    return d


def panel_wood():
    """A plank board with iron bands: bars, strips and the menu bar's ground."""
    d = Doc(256, 128)
    d.rect(3, 6, 250, 118, rx=10, fill="#000", stroke="none", sw=0, extra=f' opacity=".45" filter="{d.blur(4)}"')
    for i, (y, c) in enumerate(((3, "#6b4526"), (42, "#5a3a22"), (81, "#734b29"))):
        d.rect(3, y, 250, 40, rx=6, fill=c, stroke=INK, sw=2.4, extra=f' filter="{d.grain("wood", 3 + i)}"')
        d.line([(8, y + 4), (248, y + 4)], stroke=RAMPS["wood"][0], sw=1.6, extra=' opacity=".5"')
    d.rect(3, 3, 250, 118, rx=8, sw=3.4)
    for x in (26, 230):
        d.rect(x - 9, 3, 18, 118, fill=d.grad("iron", 1, 0.3), sw=2.2)
        for y in (20, 62, 104):
            d.circle(x, y, 3, fill=RAMPS["iron"][0], sw=1.2)
    return d


def menu_bar():
    d = Doc(1280, 96)
    d.rect(0, 0, 1280, 88, fill="#5a3a22", stroke="none", sw=0)
    for i, (y, c) in enumerate(((0, "#6b4526"), (44, "#5a3a22"))):
        d.rect(-6, y, 1292, 44, fill=c, stroke=INK, sw=2.4, extra=f' filter="{d.grain("wood", 21 + i)}"')
    d.rect(0, 84, 1280, 8, fill=d.grad("iron", 0, 1), sw=2)
    icons.knot_band(d, 0, 88, 1280, period=32, amp=2.6, ramp="gold", sw=1.6)
    d.rect(0, 92, 1280, 4, fill="#000", stroke="none", sw=0, extra=' opacity=".35"')
    for x in range(40, 1280, 160):
        d.circle(x, 22, 3, fill=RAMPS["iron"][0], sw=1.2)
        d.circle(x, 66, 3, fill=RAMPS["iron"][0], sw=1.2)
    return d


def knot_band():
    d = Doc(320, 28)
    d.rect(0, 4, 320, 20, fill=RAMPS["oak"][2], stroke="none", sw=0, extra=' opacity=".6"')
    icons.knot_band(d, 0, 14, 320, period=32, amp=7, ramp="gold", sw=3.2)
    return d


def ribbon():
    d = Doc(400, 84)
    for side in (-1, 1):
        x = 200 + side * 170
        d.poly([(x, 24), (x + side * 28, 24), (x + side * 16, 44), (x + side * 28, 64), (x, 64)], fill=RAMPS["parchment"][2], sw=2.4)
    d.path("M30 14Q200 2 370 14V58Q200 46 30 58Z", fill="#000", stroke="none", sw=0, extra=f' opacity=".4" filter="{d.blur(4)}" transform="translate(2 5)"')
    d.path("M30 12Q200 0 370 12V56Q200 44 30 56Z", fill=d.grad("parchment", 0, 1), sw=2.6, extra=f' filter="{d.grain("paper", 3)}"')
    d.path("M30 12Q200 0 370 12V56Q200 44 30 56Z", sw=2.6)
    d.path("M40 18Q200 7 360 18", stroke="#fff", sw=2, extra=' opacity=".6"')
    return d


def button(colour, state):
    """A bevelled button 240 x 80: normal, pressed (sunk, darker) or disabled (grey, flat)."""
    w, h = 240, 80
    d = Doc(w, h)
    ramp = RAMPS[colour]
    if state == "disabled":
        ramp = ("#c8c4bc", "#8e8a84", "#56524c")
    dy = 5 if state == "pressed" else 0
    lip = 2 if state == "pressed" else 7
    d.rect(6, 10 + dy, w - 12, h - 18, rx=18, fill="#000", stroke="none", sw=0, extra=f' opacity=".45" filter="{d.blur(3)}"')
    d.rect(6, 6 + dy, w - 12, h - 14 - dy + (0 if state != "pressed" else 0), rx=18, fill=ramp[2], sw=3)
    top_h = h - 14 - lip - dy
    light, base, shade = ramp
    if state == "pressed":
        light, base = base, _mix(base, shade)
    d.rect(6, 6 + dy, w - 12, top_h, rx=18, fill=d.grad((light, base, _mix(base, shade)), 0, 1), sw=3)
    d.rect(12, 10 + dy, w - 24, top_h * 0.38, rx=12, fill="#fff", stroke="none", sw=0, extra=f' opacity="{".35" if state != "disabled" else ".18"}"')
    d.rect(14, 6 + dy + top_h - 8, w - 28, 4, rx=2, fill=shade, stroke="none", sw=0, extra=' opacity=".45"')
    # an engraved line round the face, light above and dark below, for the bevel
    d.rect(12, 10 + dy, w - 24, top_h - 8, rx=13, stroke=shade, sw=1.6, extra=' opacity=".55"')
    d.rect(13, 11.5 + dy, w - 26, top_h - 10, rx=12, stroke="#fff", sw=1, extra=' opacity=".45"')
    for x in (20, w - 20):
        d.circle(x, 6 + dy + top_h / 2, 3.2, fill=RAMPS["iron"][0] if state != "disabled" else "#b0aca4", sw=1.4)
    return d


def _mix(a, b, t=0.5):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


def round_button(kind, state):
    """Close (red, cross) and help (blue, question mark) buttons, 72 x 72."""
    d = Doc(72, 72)
    ramp = "red" if kind == "close" else "blue"
    dy = 3 if state == "pressed" else 0
    d.circle(37, 40, 30, fill="#000", stroke="none", sw=0, extra=f' opacity=".45" filter="{d.blur(3)}"')
    d.circle(36, 37 + dy, 31, fill=d.grad("iron", 0.7, 1), sw=2.6)
    light, base, shade = RAMPS[ramp]
    if state == "pressed":
        light, base = base, shade
    d.circle(36, 36 + dy, 24, fill=d.grad((light, base, shade), 0.5, 1), sw=2.2)
    d.path(f"M20 {30 + dy}A17 17 0 0 1 40 {19 + dy}", stroke="#fff", sw=3, extra=' opacity=".55"')
    if kind == "close":
        for a in (45, -45):
            d.open(f"rotate({a} 36 {36 + dy})")
            d.rect(32, 20 + dy, 8, 32, rx=3, fill=WHITE, sw=2.2)
            d.close()
    else:
        d.text(36, 48 + dy, "?", 34, fill=WHITE, family="Vollkorn", ow=5)
    return d


def tab(state):
    w, h = 200, 64
    d = Doc(w, h)
    sel = state == "selected"
    body = RAMPS["parchment"] if sel else RAMPS["wood"]
    top = 2 if sel else 10
    d.path(f"M6 {h}V{top + 14}Q6 {top} 20 {top}H{w - 20}Q{w - 6} {top} {w - 6} {top + 14}V{h}Z", fill="#000", stroke="none", sw=0,
           extra=f' opacity=".4" filter="{d.blur(3)}" transform="translate(2 3)"')
    d.path(f"M6 {h}V{top + 14}Q6 {top} 20 {top}H{w - 20}Q{w - 6} {top} {w - 6} {top + 14}V{h}Z", fill=d.grad(body, 0, 1), sw=3,
           extra=f' filter="{d.grain("paper" if sel else "wood", 4)}"')
    d.path(f"M6 {h}V{top + 14}Q6 {top} 20 {top}H{w - 20}Q{w - 6} {top} {w - 6} {top + 14}V{h}", sw=3)
    d.path(f"M12 {top + 12}Q12 {top + 6} 22 {top + 6}H{w - 22}", stroke="#fff", sw=2, extra=' opacity=".5"')
    if sel:
        icons.knot_band(d, 24, top + 10, w - 24, period=19, amp=2.4, ramp="gold", sw=1.4)
    return d


def checkbox(state):
    d = Doc(64, 64)
    d.rect(8, 10, 50, 50, rx=8, fill="#000", stroke="none", sw=0, extra=f' opacity=".4" filter="{d.blur(2.5)}"')
    frame = "iron" if state != "disabled" else ("#d0ccc4", "#9a968e", "#5e5a54")
    d.rect(6, 6, 50, 50, rx=8, fill=d.grad(frame, 0.8, 1), sw=2.6)
    d.rect(13, 13, 36, 36, rx=4, fill=d.grad(("#fbf0d0", "#ecdcb4", "#c8b080") if state != "disabled" else ("#d8d4cc", "#c0bcb4", "#a09c94"), 0, 1), sw=2)
    d.rect(13, 13, 36, 5, rx=2, fill="#000", stroke="none", sw=0, extra=' opacity=".18"')
    if state == "checked":
        tick = "M17 32L27 43L50 12"
        d.path(tick, stroke=INK, sw=11)
        d.path(tick, stroke=RAMPS["green"][1], sw=6.5)
        d.path("M18 31L27 40", stroke=RAMPS["green"][0], sw=2)
    return d


def meter_track():
    d = Doc(320, 40)
    d.rect(3, 6, 316, 32, rx=16, fill="#000", stroke="none", sw=0, extra=f' opacity=".4" filter="{d.blur(2.5)}"')
    d.rect(2, 2, 316, 34, rx=17, fill=d.grad("iron", 0, 1), sw=2.6)
    d.rect(8, 8, 304, 22, rx=11, fill="#2a1512", sw=2)
    d.rect(10, 9, 300, 6, rx=3, fill="#000", stroke="none", sw=0, extra=' opacity=".4"')
    return d


METER_FILLS = {"red": "red", "green": "green", "blue": "blue", "gold": "gold", "rune": "rune", "xp": "purple"}


def meter_fill(ramp):
    d = Doc(304, 22)
    light, base, shade = RAMPS[ramp]
    d.rect(0, 0, 304, 22, rx=11, fill=d.grad((light, base, shade), 0, 1), stroke="none", sw=0)
    d.rect(6, 3, 292, 6, rx=3, fill="#fff", stroke="none", sw=0, extra=' opacity=".35"')
    d.rect(0, 0, 304, 22, rx=11, stroke=shade, sw=1.4)
    return d


def meter_ring(part):
    """The invasion point counter's ring: the frame, or the fill that a mask sweeps round."""
    d = Doc(96, 96)
    if part == "frame":
        d.circle(49, 51, 44, fill="#000", stroke="none", sw=0, extra=f' opacity=".4" filter="{d.blur(3)}"')
        d.circle(48, 48, 45, fill="none", stroke=INK, sw=14)
        d.circle(48, 48, 45, fill="none", stroke=d.grad("iron", 0.7, 1), sw=9)
        d.circle(48, 48, 34, fill="#2a1512", sw=2.4)
        d.circle(48, 48, 38.5, fill="none", stroke="#2a1512", sw=7)
    else:
        d.circle(48, 48, 38.5, fill="none", stroke=d.grad(("#b0f8ff", RUNE, "#1e8a8c"), 0.7, 1), sw=7)
    return d


def icon_doc(draw, size=64, plate=False):
    d = Doc(size, size)
    d.open(f"scale({f(size / 100)})")
    if plate:
        icons.plate(d, r=48)
    draw(d)
    d.close()
    return d


# ----- menu icons: each on its plate, drawn in the central 60 of the 100 box
def _scaled(d, draw, s=0.72):
    d.open(f"translate({f(50 - 50 * s)} {f(50 - 50 * s)}) scale({f(s)})")
    draw(d)
    d.close()


def m_cards(d):
    for i, (a, c) in enumerate(((-18, "blue"), (0, "red"), (18, "green"))):
        d.open(f"rotate({a} 50 96)")
        d.rect(33, 14, 34, 50, rx=5, fill=d.grad("gold", 0.5, 1), sw=2.2)
        d.rect(37, 18, 26, 34, rx=3, fill=d.grad(c, 0, 1), sw=1.6)
        d.circle(50, 58, 4, fill=RAMPS["iron"][1], sw=1.4)
        d.close()


def m_runes(d):
    d.contact_shadow(50, 86, 34, 6)
    d.path("M16 84C14 64 26 50 44 52C60 44 82 56 84 84Z", fill=d.grad("stone", 1, 1), sw=2.4)
    d.path("M34 66L42 74 40 82M60 60 64 70", stroke=RAMPS["stone"][2], sw=2)
    d.path("M56 66L62 60", stroke=RUNE, sw=3, extra=f' filter="{d.glow(RUNE, 2)}"')
    d.open("translate(58 56) rotate(-35)")
    d.rect(-3.5, -52, 7, 56, rx=3, fill=d.grad("wood", 1, 0), sw=2)
    d.path("M-30 -44Q0 -60 30 -44L24 -40Q0 -50 -24 -40Z", fill=d.grad("iron", 0.6, 1), sw=2.2)
    d.close()


def m_upgrades(d):
    d.contact_shadow(50, 88, 36, 6)
    d.path("M18 60H82L74 70H62V80H74V86H26V80H38V70H26Z", fill=d.grad("iron", 0.6, 1), sw=2.4)
    d.path("M22 62H78", stroke="#fff", sw=2, extra=' opacity=".6"')
    d.open("rotate(-30 50 50)")
    d.rect(47, 14, 7, 44, rx=3, fill=d.grad("wood", 1, 0), sw=2)
    d.rect(34, 8, 32, 14, rx=3, fill=d.grad("iron", 0.6, 1), sw=2.2)
    d.close()
    for (x, y) in ((66, 40), (72, 50), (60, 46)):
        d.poly(star(x, y, 5, 2, 4), fill="#ffe08a", sw=1)


def m_empire(d):
    d.path("M14 24L36 16 64 24 86 16V76L64 84 36 76 14 84Z", fill=d.grad("parchment", 0.3, 1), sw=2.4)
    d.path("M36 16V76M64 24V84", stroke=RAMPS["parchment"][2], sw=1.6)
    from svg import hexagon
    for (cx, cy, c) in ((40, 44, "green"), (58, 54, "blue"), (40, 64, "red")):
        d.poly(hexagon(cx, cy, 22, 19), fill=RAMPS[c][1], sw=1.6)
    d.path("M24 30Q34 40 30 52", stroke=RAMPS["blue"][1], sw=2)
    d.poly(star(68, 34, 7, 3), fill="#ffe08a", sw=1.4)


def m_settings(d):
    icons.cog(d, 50, 50, 34)


def m_shop(d):
    d.contact_shadow(50, 88, 34, 6)
    d.path("M30 38C22 50 20 70 26 80Q50 92 74 80C80 70 78 50 70 38Z", fill=d.grad("leather", 0.5, 1), sw=2.4)
    d.path("M30 38Q50 30 70 38L64 28Q50 22 36 28Z", fill=RAMPS["leather"][2], sw=2.2)
    d.path("M32 40Q50 46 68 40", stroke=RAMPS["gold"][1], sw=3)
    d.path("M34 48C30 58 30 68 34 76", stroke="#fff", sw=2.4, extra=' opacity=".4"')
    icons.coin(d, 44, 22, 10)
    icons.coin(d, 60, 16, 10)


def m_social(d):
    icons.shield_round(d, 38, 46, 24, "blue", pattern=1)
    icons.shield_round(d, 62, 54, 24, "red", pattern=2)


def m_highscores(d):
    d.contact_shadow(50, 88, 36, 5)
    for (x, h, r) in ((20, 30, "silver"), (38, 46, "gold"), (56, 22, "bronze")):
        d.rect(x, 86 - h, 18 if x != 38 else 18, h, rx=2, fill=d.grad(r, 0.6, 1), sw=2.2)
    d.text(47, 70, "1", 16, fill=INK, outline=None, family="Cabin", weight=700)
    icons.crown(d, 47, 26, 26)


def m_album(d):
    icons.book(d, 50, 50, 54, 66, "red")


def m_tutorial(d):
    d.path("M22 20H72Q80 20 80 28V80H30Q22 80 22 72Z", fill=d.grad("parchment", 0.3, 1), sw=2.4)
    d.path("M22 20Q14 20 14 28Q14 34 22 34H30", fill=RAMPS["parchment"][2], sw=2.2)
    for y in (40, 50, 60):
        d.line([(34, y), (68, y)], stroke=RAMPS["oak"][1], sw=2.4)
    d.text(60, 78, "?", 30, fill=RAMPS["blood"][1] if "blood" in RAMPS else "#a5302a", outline=INK, ow=4)


def m_event(d):
    icons.hourglass(d, 50, 50, 70)


def m_achievements(d):
    d.path("M38 14L50 40 62 14H74L58 48H42L26 14Z", fill=d.grad("red", 0.5, 1), sw=2.2)
    d.circle(50, 62, 22, fill=d.grad("gold", 0.6, 1), sw=2.4)
    d.poly(star(50, 62, 13, 5.5), fill=RAMPS["gold"][0], sw=1.6)


def m_debug(d):
    icons.cog(d, 40, 44, 22, teeth=6)
    d.open("rotate(40 60 60)")
    d.rect(56, 34, 9, 46, rx=3, fill=d.grad("iron", 1, 0), sw=2)
    d.circle(60, 32, 10, fill=d.grad("iron", 0.6, 1), sw=2.2)
    d.rect(56, 20, 9, 10, fill=RAMPS["wood"][1], sw=0)
    d.close()


MENU_ICONS = {
    "cards": m_cards, "runes": m_runes, "upgrades": m_upgrades, "empire": m_empire, "settings": m_settings,
    "shop": m_shop, "social": m_social, "highscores": m_highscores, "album": m_album, "tutorial": m_tutorial,
    "event": m_event, "achievements": m_achievements, "debug": m_debug,
}


def q_wins(d):
    icons.sword(d, 26, 84, 76, 40)
    icons.sword(d, 74, 84, 76, -40)


def q_strategy(d):
    d.rect(28, 14, 44, 64, rx=6, fill=d.grad("gold", 0.5, 1), sw=2.4)
    d.rect(33, 19, 34, 54, rx=4, fill=d.grad("purple", 0, 1), sw=1.8)
    p = "M50 30V62M50 38L60 30M50 46L60 38"
    d.path(p, stroke=RUNE, sw=6, extra=f' filter="{d.blur(2)}"')
    d.path(p, stroke="#e0ffff", sw=2.6)


def q_dying(d):
    icons.skull(d, 50, 50, 64)


QUEST_ICONS = {"WINS": q_wins, "STRATEGY": q_strategy, "DYING": q_dying}


def tribe_emblem(tribe):
    """A tribe's round shield in its colour with its weapon across it."""
    def draw(d):
        t = TRIBES[tribe]
        d.circle(52, 55, 44, fill="#000", stroke="none", sw=0, extra=f' opacity=".45" filter="{d.blur(3)}"')
        icons.shield_round(d, 50, 50, 44, t["ramp"], boss="gold", pattern={"UNIT1": 1, "UNIT2": 2, "UNIT3": 0}[tribe])
        if t["weapon"] == "sword":
            icons.sword(d, 28, 78, 68, 45, sw=2.6)
        elif t["weapon"] == "bow":
            icons.bow(d, 46, 50, 66, -45, sw=2.4)
        else:
            icons.axe(d, 34, 82, 70, 30, sw=2.6)
    return draw


def profession_emblem(prof):
    def draw(d):
        icons.plate(d, ramp={"BERSERKER": "bear", "CHIEFTAIN": "purple", "SHAMAN": "fjord", "ROGUE": "oak"}[prof], rim="iron" if prof != "CHIEFTAIN" else "gold")
        if prof == "BERSERKER":
            icons.bear_paw(d, 50, 58, 52)
        elif prof == "CHIEFTAIN":
            icons.crown(d, 50, 52, 56)
        elif prof == "SHAMAN":
            icons.antlers(d, 50, 80, 62)
            d.circle(50, 70, 7, fill=RUNE, sw=1.6, extra=f' filter="{d.glow(RUNE, 3)}"')
        else:
            icons.hood(d, 50, 54, 66)
    return draw


COUNTERS = {"ap": icons.war_horn, "crystal": icons.crystal_icon, "gold": icons.gold_pile,
            "mastery": icons.mastery_icon, "food": icons.food_icon}


def news_badge():
    d = Doc(40, 40)
    d.circle(21, 22, 16, fill="#000", stroke="none", sw=0, extra=f' opacity=".4" filter="{d.blur(2)}"')
    d.circle(20, 20, 16, fill=d.grad("red", 0.5, 1), sw=2.4)
    d.text(20, 28, "!", 24, fill=WHITE, family="Vollkorn", ow=3.5)
    return d


def spinner():
    """The loading spinner: a ring of eight runes, brightest at the top, that the code turns."""
    d = Doc(96, 96)
    d.circle(48, 48, 40, stroke=INK, sw=10)
    d.circle(48, 48, 40, stroke=d.grad("iron", 0.7, 1), sw=6)
    glyphs = ("M-4 6V-6L4 -2", "M-4 6V-6M-4 0L4 -6", "M-4 6V-6L4 6V-6", "M0 6V-6M-4 -2L4 2", "M-4 -6L4 6M4 -6L-4 6", "M-4 6V-6L4 0 -4 2", "M0 6V-6L5 -2", "M-4 6L0 -6 4 6")
    for k, g in enumerate(glyphs):
        a = math.radians(-90 + k * 45)
        x, y = 48 + 40 * math.cos(a), 48 + 40 * math.sin(a)
        bright = 1 - k / 8
        d.circle(x, y, 9, fill=d.grad(("#3a2a20", "#2a1a10", "#140c06"), 0.5, 1), sw=2)
        d.open(f"translate({f(x)} {f(y)})", opacity=0.3 + 0.7 * bright)
        d.path(g, stroke=RUNE, sw=2.4, extra=f' filter="{d.glow(RUNE, 2)}"' if k < 3 else "")
        d.close()
    return d


def pictures():
    out = [Picture("kit/panel_popup.png", panel_popup()), Picture("kit/spinner.png", spinner()),
           Picture("kit/panel_wood_parchment.png", panel_plain("parchment")),
           Picture("kit/panel_wood_dark.png", panel_plain("dark")),
           Picture("kit/panel_parchment.png", panel_parchment()),
           Picture("kit/panel_planks.png", panel_wood()),
           Picture("kit/menu_bar.png", menu_bar()),
           Picture("kit/band_knotwork.png", knot_band()),
           Picture("kit/ribbon_title.png", ribbon()),
           Picture("kit/badge_news.png", news_badge()),
           Picture("kit/meter_track.png", meter_track()),
           Picture("kit/meter_ring.png", meter_ring("frame")),
           Picture("kit/meter_ring_fill.png", meter_ring("fill"))]
    for colour in BUTTON_COLOURS:
        for state in ("normal", "pressed", "disabled"):
            out.append(Picture(f"kit/button_{colour}_{state}.png", button(colour, state)))
    for kind in ("close", "help"):
        for state in ("normal", "pressed"):
            out.append(Picture(f"kit/button_{kind}_{state}.png", round_button(kind, state)))
    for state in ("default", "selected"):
        out.append(Picture(f"kit/tab_{state}.png", tab(state)))
    for state in ("default", "checked", "disabled"):
        out.append(Picture(f"kit/checkbox_{state}.png", checkbox(state)))
    for name, ramp in METER_FILLS.items():
        out.append(Picture(f"kit/meter_fill_{name}.png", meter_fill(ramp)))
    for name, draw in COUNTERS.items():
        out.append(Picture(f"kit/icon_{name}.png", icon_doc(draw, 64)))
    for name, draw in MENU_ICONS.items():
        out.append(Picture(f"kit/menu_{name}.png", icon_doc(lambda d, dr=draw: _scaled(d, dr), 88, plate=True)))
    for name, draw in QUEST_ICONS.items():
        out.append(Picture(f"kit/quest_{name}.png", icon_doc(lambda d, dr=draw: _scaled(d, dr, 0.78), 72, plate=True)))
    for tribe in TRIBES:
        out.append(Picture(f"kit/emblem_{tribe}.png", icon_doc(tribe_emblem(tribe), 96)))
    for prof in ("BERSERKER", "CHIEFTAIN", "SHAMAN", "ROGUE"):
        out.append(Picture(f"kit/emblem_{prof}.png", icon_doc(profession_emblem(prof), 96)))
    for ramp, name in (("gold", "gold"), ("silver", "silver"), ("bronze", "bronze"), ("wood", "wood")):
        out.append(Picture(f"kit/trophy_{name}.png", icon_doc(lambda d, r=ramp: icons.trophy(d, r), 96)))
    return out
