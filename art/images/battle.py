"""The battle table: the empty slot a fallen viking leaves, the dice tray, the power meter's dial,
the ribbons that say whose turn it is and how the fight ended, and the rune glows that show what
to tap. Sizes in stage units."""

import math

import icons
from kit import iron_corner
from palette import BLOOD, GOLD, INK, MOSS, RAMPS, RUNE
from picture import Picture
from svg import Doc, f, star

CARD_W, CARD_H = 182, 230  # a card view's layer; the body is 160 x 220 at (11, 5)
TRAY_W, TRAY_H = 250, 260  # the dice box; the tray clip puts its corner at (-95, -90)
ROW_W, ROW_H = 776, 262    # a row of four card views at a 190-unit pitch, with a margin


def slot():
    """The place a fallen viking leaves: a carved recess in the table with a worn knot."""
    d = Doc(CARD_W, CARD_H)
    x, y, w, h = 11, 5, 160, 220
    d.rect(x, y, w, h, rx=14, fill=d.vgrad([(0, "#120c08"), (1, "#2a1c12")]), stroke="none", sw=0, extra=' opacity=".78"')
    d.rect(x + 2, y + 3, w - 4, 10, rx=6, fill="#000", stroke="none", sw=0, extra=f' opacity=".5" filter="{d.blur(3)}"')
    d.rect(x, y, w, h, rx=14, stroke="#c9a86a", sw=2.5, extra=' opacity=".45"')
    d.rect(x + 12, y + 12, w - 24, h - 24, rx=9, stroke="#c9a86a", sw=1.6, extra=' opacity=".25" stroke-dasharray="6 5"')
    cx, cy = x + w / 2, y + h / 2
    ring = []
    for i in range(4):
        a = math.radians(45 + 90 * i)
        ring.append(f"M{f(cx)} {f(cy)}Q{f(cx + 40 * math.cos(a - 0.6))} {f(cy + 40 * math.sin(a - 0.6))} {f(cx + 34 * math.cos(a))} {f(cy + 34 * math.sin(a))}"
                    f"Q{f(cx + 40 * math.cos(a + 0.6))} {f(cy + 40 * math.sin(a + 0.6))} {f(cx)} {f(cy)}")
    d.path("".join(ring), stroke="#c9a86a", sw=3, extra=' opacity=".32" stroke-linecap="round"')
    d.circle(cx, cy, 12, stroke="#c9a86a", sw=2.4, extra=' opacity=".32"')
    return d


def tray():
    """The dice box: an oak frame with iron corners round a worn green felt."""
    d = Doc(TRAY_W + 12, TRAY_H + 14)
    x, y, w, h = 2, 2, TRAY_W, TRAY_H
    d.rect(x + 5, y + 9, w, h, rx=26, fill="#000", stroke="none", sw=0, extra=f' opacity=".5" filter="{d.blur(6)}"')
    d.rect(x, y, w, h, rx=26, fill=RAMPS["wood"][1], sw=0, extra=f' filter="{d.grain("wood", 4)}"')
    d.rect(x + 3, y + 3, w - 6, h - 6, rx=23, stroke=RAMPS["wood"][0], sw=3, extra=' opacity=".55"')
    d.rect(x, y, w, h, rx=26, sw=3.5)
    ix, iy, iw, ih = x + 16, y + 16, w - 32, h - 32
    d.rect(ix - 3, iy - 3, iw + 6, ih + 6, rx=17, fill=RAMPS["wood"][2], sw=2.4)
    d.rect(ix, iy, iw, ih, rx=15, fill=d.radial([(0, "#3f5a32"), (0.75, "#27391f"), (1, "#17220f")], r=0.72), stroke="none", sw=0,
           extra=f' filter="{d.grain("paper", 9)}"')
    d.rect(ix, iy, iw, 16, rx=8, fill="#000", stroke="none", sw=0, extra=' opacity=".35"')
    # A rune circle worn into the felt.
    cx, cy = ix + iw / 2, iy + ih / 2
    d.circle(cx, cy, 70, stroke="#9cc05a", sw=2, extra=' opacity=".18"')
    d.circle(cx, cy, 58, stroke="#9cc05a", sw=1.2, extra=' opacity=".14" stroke-dasharray="4 6"')
    for (px, py, sx, sy) in ((x, y, 1, 1), (x + w, y, -1, 1), (x, y + h, 1, -1), (x + w, y + h, -1, -1)):
        iron_corner(d, px, py, sx, sy, size=30)
    return d


def meter_dial():
    """The power meter's dial: an iron ring with ten notches round a dark well, a bolt in it."""
    d = Doc(110, 110)
    c = 55
    d.circle(c + 2, c + 4, 50, fill="#000", stroke="none", sw=0, extra=f' opacity=".45" filter="{d.blur(4)}"')
    d.circle(c, c, 48, fill=d.grad("iron", 0.8, 1), sw=3)
    d.circle(c, c, 44, fill=d.radial([(0, "#4a525a"), (1, "#20262c")], r=0.6), sw=2)
    for i in range(10):
        a = math.radians(-90 + 36 * i)
        d.line([(c + 44 * math.cos(a), c + 44 * math.sin(a)), (c + 48 * math.cos(a), c + 48 * math.sin(a))], stroke=INK, sw=2)
    d.circle(c, c, 27, fill=d.radial([(0, "#3a2a1c"), (1, "#1a120c")], r=0.6), stroke=INK, sw=2.4)
    bolt = [(c + 4, c - 21), (c - 11, c + 3), (c - 1, c + 3), (c - 5, c + 21), (c + 11, c - 4), (c + 1, c - 4)]
    d.poly(bolt, fill=d.grad("gold", 0.6, 1), sw=2.2)
    d.path(f"M{f(c - 20)} {f(c - 38)}A44 44 0 0 1 {f(c + 20)} {f(c - 38)}", stroke="#fff", sw=2, extra=' opacity=".45"')
    return d


def banner(kind):
    """A ribbon across the table: moss for the player's turn, blood for the foe's, gold for a
    victory and dark iron for a defeat."""
    fills = {"player": ("#8fbf5a", MOSS, "#2a4a1c"), "enemy": ("#e0705f", BLOOD, "#5a1410"),
             "victory": RAMPS["gold"], "defeat": ("#8a939a", "#4a525a", "#22282e")}
    light, base, shade = fills[kind]
    w, h = 600, 92
    d = Doc(w, h)
    for side in (-1, 1):  # the folded tails
        x = w / 2 + side * 238
        tail = [(x, 28), (x + side * 58, 28), (x + side * 40, 52), (x + side * 58, 76), (x, 76)]
        d.poly([(px + 2, py + 4) for px, py in tail], fill="#000", stroke="none", sw=0, extra=f' opacity=".35" filter="{d.blur(3)}"')
        d.poly(tail, fill=shade, sw=2.6)
    body = "M54 16Q300 2 546 16V70Q300 56 54 70Z"
    d.path(body, fill="#000", stroke="none", sw=0, extra=f' opacity=".4" filter="{d.blur(4)}" transform="translate(2 6)"')
    d.path(body, fill=d.vgrad([(0, light), (0.45, base), (1, shade)]), sw=0, extra=f' filter="{d.grain("paper", 6)}"')
    d.path("M66 24Q300 11 534 24", stroke=GOLD, sw=2.2, extra=' opacity=".85"')
    d.path("M66 62Q300 49 534 62", stroke=GOLD, sw=2.2, extra=' opacity=".85"')
    d.path(body, sw=3)
    d.path("M60 20Q300 7 540 20", stroke="#fff", sw=2, extra=' opacity=".35"')
    for side in (-1, 1):
        d.poly(star(w / 2 + side * 222, 43, 7, 3, 4), fill=GOLD, sw=1.4)
    return d


def row_glow():
    """The rune light round a row whose cards a strategy card is waiting for."""
    d = Doc(ROW_W, ROW_H)
    d.rect(14, 14, ROW_W - 28, ROW_H - 28, rx=24, fill=RUNE, stroke="none", sw=0, extra=' opacity=".10"')
    d.rect(14, 14, ROW_W - 28, ROW_H - 28, rx=24, stroke=RUNE, sw=7, extra=f' filter="{d.glow(RUNE, 6, 1.8)}"')
    d.rect(14, 14, ROW_W - 28, ROW_H - 28, rx=24, stroke="#e0ffff", sw=2.4)
    return d


def tray_glow():
    """The rune light round the player's dice box while a throw is due."""
    d = Doc(TRAY_W + 40, TRAY_H + 40)
    d.rect(20, 20, TRAY_W, TRAY_H, rx=30, stroke=RUNE, sw=9, extra=f' filter="{d.glow(RUNE, 8, 2)}"')
    d.rect(20, 20, TRAY_W, TRAY_H, rx=30, stroke="#e0ffff", sw=3)
    return d


def tap_hand():
    """A pointing hand that taps the die."""
    d = Doc(96, 96)
    d.ellipse(50, 88, 24, 6, fill="#000", stroke="none", sw=0, extra=f' opacity=".3" filter="{d.blur(3)}"')
    skin = d.grad("skin", 0.6, 1)
    d.path("M40 12Q48 6 54 12L56 48Q66 40 74 46Q80 40 86 48Q90 60 84 72Q76 88 56 88Q38 88 32 74L22 56Q18 48 26 46Q32 46 40 56Z",
           fill=skin, sw=2.6)
    d.path("M56 48L58 64M74 46L72 62", stroke=INK, sw=2)
    d.path("M44 14Q48 11 51 14", stroke="#fff", sw=2, extra=' opacity=".6"')
    for r, o in ((10, ".55"), (17, ".3")):
        d.circle(47, 8, r, stroke=RUNE, sw=2.4, extra=f' opacity="{o}"')
    return d


def pictures():
    out = [Picture("battle/slot.png", slot()),
           Picture("battle/tray.png", tray()),
           Picture("battle/meter_dial.png", meter_dial()),
           Picture("battle/row_glow.png", row_glow()),
           Picture("battle/tray_glow.png", tray_glow()),
           Picture("battle/tap_hand.png", tap_hand())]
    out += [Picture(f"battle/banner_{k}.png", banner(k)) for k in ("player", "enemy", "victory", "defeat")]
    return out
