"""Stage-sized backgrounds (title and its lightning twin, battle, preparation, empire), the play button,
the Runefell logo and the app icon."""

import math
import random

import icons
import scenery as sc
from palette import INK, RAMPS
from picture import Picture
from svg import Doc, f, star

W, H = 1280, 720


def _mix(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


def title(lit):
    """A storm over the fjord at night: the hall on the cliff, a longship coming home, a runestone.
    The lit twin is the same scene under a lightning flash."""
    flash = 0.6 if lit else 0.0
    L = lambda c, k=1.0: _mix(c, "#dfe9ff", flash * k)
    d = Doc(W, H)
    d.rect(0, 0, W, H, fill=d.vgrad([(0, L("#0b1626")), (0.45, L("#1e3a52")), (0.62, L("#3f6a78"))]), stroke="none", sw=0)
    # storm clouds, banded
    rnd = random.Random(4)
    for i in range(10):
        sc.cloud(d, rnd.uniform(-40, W + 40), rnd.uniform(40, 240), rnd.uniform(1.2, 2.2), colour=L(_mix("#2c4358", "#50697c", i / 10)),
                 shade=L("#15263a"), seed=i, outline=False)
    if lit:
        bolt = "M830 0L800 120 842 126 790 260 860 150 818 146 858 40Z"
        d.path(bolt, fill="#ffffff", stroke="none", sw=0, extra=f' filter="{d.glow("#bfe4ff", 10, 2.4)}"')
        d.path("M818 146 770 200 800 196 756 250", stroke="#eaf6ff", sw=3, extra=f' filter="{d.glow("#bfe4ff", 5)}"')
    else:
        d.circle(250, 250, 30, fill="#f4f0d8", stroke="none", sw=0, extra=f' filter="{d.glow("#f4f0d8", 14, 1.2)}" opacity=".9"')
        d.circle(240, 244, 6, fill="#d8d4bc", stroke="none", sw=0)
        d.circle(258, 258, 4, fill="#d8d4bc", stroke="none", sw=0)
    # three planes of mountains with haze between
    sc.mountains(d, -20, W + 20, 400, 170, L("#3a5870", .9), 11, snow=L("#c8d8e4", .9), step=90, outline=False, light=L("#4e7088", .9))
    sc.haze(d, 0, 330, W, 120, L("#5d8aa0", .9), 0.6)
    sc.mountains(d, -20, W + 20, 450, 150, L("#24404f", .7), 12, snow=L("#9fb8c8", .7), step=80, light=L("#38606f", .7))
    sc.haze(d, 0, 410, W, 80, L("#4a7688", .7), 0.5)
    # water
    sc.water(d, 0, 468, W, H, L("#2b5a6c", .55), L("#0e2532", .55), seed=3, waves=90, wave_colour=L("#9fd0e0", .55), wave_opacity=0.4)
    # the moon's or the flash's track on the water
    tx = 250 if not lit else 800
    for k in range(14):  # the moon's or the flash's glitter on the water
        y = 478 + k * 16
        w = 30 + k * 6
        d.path(f"M{tx - w / 2:.1f} {y}q{w / 4:.1f} -4 {w / 2:.1f} 0t{w / 2:.1f} 0", stroke="#fff8e0", sw=2.2, extra=f' opacity="{0.75 - k * 0.045:.2f}"')
    # right cliff with the hall
    d.path("M900 720C900 600 930 520 980 470C1040 430 1120 420 1290 430V720Z", fill=L("#2a2a26", .25), sw=2.6)
    d.path("M900 720C900 600 930 520 980 470C1040 430 1120 420 1290 430V720Z", fill=d.vgrad([(0, L("#4a4a40", .25)), (1, L("#1a1a16", .25))]), stroke="none", sw=0, extra=' opacity=".8"')
    for k, y0 in enumerate((520, 580, 640, 700)):
        d.path(f"M{930 - k * 8} {y0}C{1000 + k * 10} {y0 - 30} {1100} {y0 - 20} 1290 {y0 - 34}", stroke=L("#141410", .25), sw=2.2, extra=' opacity=".7"')
        d.path(f"M{934 - k * 8} {y0 - 4}C{1000 + k * 10} {y0 - 34} {1100} {y0 - 24} 1290 {y0 - 38}", stroke=L("#6a6a5a", .25), sw=1.6, extra=' opacity=".5"')
    d.path("M900 720C900 600 930 520 980 470", stroke=L("#8a8a74", .25), sw=3, extra=' opacity=".6"')
    d.path("M930 470C990 440 1080 428 1290 432V444C1140 440 1030 446 960 478Z", fill=L("#3d5a2c", .25), sw=2.2)
    for px, py, s in ((1210, 446, 1.0), (1250, 450, 1.2), (980, 470, 0.8), (1160, 446, 0.9)):
        sc.pine(d, px, py, s, ramp=(L("#3e6a44", .25), L("#1f3a2a", .25), "#0e1a12"))
    sc.longhouse(d, 1080, 452, 0.9, glow=True)
    sc.smoke(d, 1130, 360, 110, 1.4, 0.35)
    import structures as st
    for (rx, ry, rs) in ((520, 300, 1.2), (560, 318, 0.9), (470, 330, 0.8)):  # ravens over the fjord
        st.raven(d, rx, ry, rs)
    # the longship coming home
    d.ellipse(600, 574, 170, 16, fill="#000", stroke="none", sw=0, extra=f' opacity=".35" filter="{d.blur(6)}"')
    sc.longship(d, 600, 560, 1.25, sail=(L("#e8dcc0", .25), L("#a5302a", .25)))
    d.path("M440 566Q600 590 770 566", stroke=L("#cfe8f0", .25), sw=3, extra=' opacity=".5"')
    # foreground left: rocks, a runestone, grass
    d.path("M-10 720V560C40 540 120 540 200 580C240 600 280 650 300 720Z", fill=L("#23281e", .25), sw=2.6)
    d.path("M-10 566C40 548 120 548 196 586", stroke=L("#4e5e34", .25), sw=5)
    sc.rock(d, 220, 660, 2.2, seed=3, moss=True)
    d.open("translate(60 30) scale(1.6)")
    icons.runestone(d, 50, 380, 120, 54, glow=True)
    d.close()
    rnd = random.Random(8)
    for _ in range(16):
        gx, gy = rnd.uniform(0, 250), rnd.uniform(560, 640)
        tuft(d, gx, gy + (gx / 250) * 20, L("#5a7a34", .25), L("#8aaa4c", .25), rnd)
    sc.vignette(d, W, H, 0.75)
    return d


def tuft(d, x, y, base, light, rnd, s=1.0):
    blades = []
    for k in range(5):
        a = -0.9 + k * 0.45 + rnd.uniform(-0.15, 0.15)
        h = rnd.uniform(12, 22) * s
        blades.append(f"M{x + k * 2 - 4:.1f} {y:.1f}Q{x + k * 2 - 4 + a * h * 0.3:.1f} {y - h * 0.6:.1f} {x + k * 2 - 4 + a * h:.1f} {y - h:.1f}")
    d.path("".join(blades), stroke=INK, sw=3.4 * s)
    d.path("".join(blades), stroke=base, sw=1.8 * s)
    d.path(blades[0] + blades[1], stroke=light, sw=1 * s)


def play_button():
    d = Doc(320, 128)
    d.rect(12, 18, 296, 100, rx=50, fill="#000", stroke="none", sw=0, extra=f' opacity=".5" filter="{d.blur(5)}"')
    d.rect(10, 10, 300, 104, rx=52, fill=RAMPS["gold"][2], sw=3.4)
    d.rect(10, 6, 300, 98, rx=49, fill=d.grad("gold", 0, 1), sw=3.4)
    d.rect(24, 12, 272, 34, rx=17, fill="#fff", stroke="none", sw=0, extra=' opacity=".35"')
    icons.knot_band(d, 70, 88, 250, period=22, amp=3, ramp="bronze", sw=1.6)
    d.circle(160, 54, 34, fill=d.grad(("#3a2414", "#5a3a22", "#2a1a0e"), 0.5, 1), sw=3)
    d.poly([(148, 34), (184, 54), (148, 74)], fill=d.grad(("#ffffff", "#fff0c0", "#e8b440"), 0.5, 1), sw=2.6)
    for x in (40, 280):
        d.circle(x, 55, 7, fill=d.grad("iron", 0.6, 1), sw=2)
    return d


def logo(w=720, h=220):
    d = Doc(w, h)
    cx = w / 2
    # an iron-and-gold underline with a knot band
    d.path(f"M{cx - 300} {h - 56}H{cx + 300}l-20 14H{cx - 280}Z", fill=d.grad("iron", 0, 1), sw=2.6)
    icons.knot_band(d, cx - 270, h - 49, cx + 270, period=27, amp=4, ramp="gold", sw=2)
    base = f'x="{cx}" y="{h - 74}" font-family="Vollkorn" font-weight="900" font-size="150" text-anchor="middle" letter-spacing="2"'
    d.add(f'<text {base} fill="#000" opacity=".55" transform="translate(6 10)" filter="{d.blur(5)}">Runefell</text>')
    d.add(f'<text {base} fill="{INK}" stroke="{INK}" stroke-width="22" stroke-linejoin="round">Runefell</text>')
    d.add(f'<text {base} fill="#8a5a18" stroke="#8a5a18" stroke-width="10" stroke-linejoin="round" transform="translate(0 5)">Runefell</text>')
    d.add(f'<text {base} fill="{d.grad(("#fff6c8", "#f4c850", "#b07818"), 0, 1)}">Runefell</text>')
    d.add(f'<text {base} fill="none" stroke="#fff8d8" stroke-width="2" opacity=".6" transform="translate(-2 -3)">Runefell</text>')
    for x in (cx - 330, cx + 330):
        d.poly(star(x, h - 48, 14, 6, 4), fill=d.grad("gold"), sw=2)
    return d


def app_icon(size=512):
    d = Doc(size, size)
    s = size / 100
    d.rect(0, 0, size, size, rx=22 * s, fill=d.vgrad([(0, "#1e3a52"), (1, "#0b1626")]), stroke="none", sw=0)
    d.open(f"scale({f(s)})")
    sc.mountains(d, 0, 100, 62, 26, "#2b4a5c", 5, snow="#c8d8e4", step=14, outline=False)
    d.rect(0, 62, 100, 38, fill=d.vgrad([(0, "#2b6a7c"), (1, "#12303f")]), stroke="none", sw=0)
    icons.shield_round(d, 50, 52, 34, "red", boss="gold", pattern=2, sw=2.2)
    icons.axe(d, 30, 86, 62, 28, sw=1.8)
    icons.sword(d, 72, 88, 64, -30, sw=1.8)
    d.close()
    d.rect(3, 3, size - 6, size - 6, rx=20 * s, stroke=RAMPS["gold"][1], sw=3 * s)
    return d


def battle():
    """A stony shore at dusk where the war bands meet: ships drawn up, banners, a low sun."""
    d = Doc(W, H)
    d.rect(0, 0, W, H, fill=d.vgrad([(0, "#3a2a4a"), (0.35, "#a5504a"), (0.55, "#f0a860")]), stroke="none", sw=0)
    d.circle(640, 360, 70, fill="#ffe0a0", stroke="none", sw=0, extra=f' filter="{d.glow("#ffd080", 20, 1.2)}"')
    rnd = random.Random(9)
    for i in range(6):
        sc.cloud(d, rnd.uniform(0, W), rnd.uniform(60, 220), rnd.uniform(0.8, 1.6), colour="#c87868", shade="#6a3a4a", seed=40 + i, outline=False)
    sc.mountains(d, -20, W + 20, 380, 130, "#6a4a62", 21, step=90, outline=False)
    sc.haze(d, 0, 330, W, 90, "#f0a070", 0.5)
    sc.mountains(d, -20, W + 20, 420, 90, "#4a3448", 22, step=70, light="#6a4a5a")
    sc.water(d, 0, 410, W, 520, "#c88060", "#4a3a50", seed=5, waves=50, wave_colour="#ffd8a0", wave_opacity=0.5)
    for k in range(12):  # the sun's track on the water
        y = 416 + k * 8
        d.path(f"M{640 - 30 - k * 6} {y}h{60 + k * 12}", stroke="#ffe0a0", sw=2.4, extra=f' opacity="{0.7 - k * 0.05:.2f}"')
    for x in (250, 1030):
        d.ellipse(x, 480, 110, 10, fill="#000", stroke="none", sw=0, extra=f' opacity=".25" filter="{d.blur(4)}"')
    sc.longship(d, 250, 470, 0.8, sail=("#e8dcc0", "#2f6aa3"), oars=False)
    sc.longship(d, 1030, 476, 0.8, sail=("#e8dcc0", "#a5302a"), oars=False)
    # shingle beach in three bands, nearest darkest
    d.path("M-10 720V500Q320 470 640 500T1290 496V720Z", fill=d.vgrad([(0, "#8a7a68"), (1, "#4a3e34")]), sw=2.6)
    d.path("M-10 720V600Q400 560 800 600T1290 590V720Z", fill=d.vgrad([(0, "#5a4c40"), (1, "#2a221c")]), sw=2.6)
    for i in range(40):
        sc.rock(d, rnd.uniform(0, W), rnd.uniform(520, 700), rnd.uniform(0.4, 1.2), seed=i, ramp="stone")
    # spears and shields left in the shingle, tufts of beach grass
    for (x, y, c, a) in ((420, 560, "red", -8), (860, 566, "blue", 10), (560, 660, "green", 4)):
        d.open(f"rotate({a} {x} {y})")
        d.line([(x, y), (x, y - 110)], stroke=INK, sw=5)
        d.line([(x, y), (x, y - 110)], stroke=RAMPS["wood"][1], sw=3)
        d.poly([(x - 6, y - 108), (x, y - 130), (x + 6, y - 108)], fill=d.grad("iron"), sw=1.8)
        d.close()
        icons.shield_round(d, x + 26, y - 18, 22, c, pattern=1)
    for k in range(14):
        x, y = rnd.uniform(0, W), rnd.uniform(500, 560)
        tuft(d, x, y, "#8a8a4a", "#b8b870", rnd, 1.3)
    # banners on poles at both ends
    for x, c in ((90, "blue"), (1190, "red")):
        d.rect(x - 4, 360, 8, 240, fill=d.grad("wood", 1, 0), sw=2)
        d.path(f"M{x + 4} 370H{x + 70}L{x + 56} 400 {x + 70} 430H{x + 4}Z" if x < 640 else f"M{x - 4} 370H{x - 70}L{x - 56} 400 {x - 70} 430H{x - 4}Z",
               fill=d.grad(c, 0.3, 1), sw=2.4)
    sc.vignette(d, W, H, 0.7)
    return d


def preparation():
    """Inside the hall before the fight: the long fire, pillars, shields and weapons on the walls."""
    d = Doc(W, H)
    d.rect(0, 0, W, H, fill=d.vgrad([(0, "#1a100a"), (0.6, "#3e2414"), (1, "#2a180c")]), stroke="none", sw=0)
    # back wall planks
    for i in range(0, W, 64):
        d.rect(i, 80, 64, 420, fill="#5a3a22" if (i // 64) % 2 else "#4e321c", stroke=INK, sw=2, extra=f' filter="{d.grain("wood", i % 7)}"')
    # roof beams
    d.path("M0 0H1280V90L640 40 0 90Z", fill="#2a180c", sw=2.6)
    for x in range(-200, 1500, 260):
        d.path(f"M640 30L{x} 110", stroke=INK, sw=18)
        d.path(f"M640 30L{x} 110", stroke="#6b4526", sw=12)
    d.rect(0, 96, W, 24, fill=d.grad("oak", 0, 1), sw=2.4)
    icons.knot_band(d, 0, 108, W, period=40, amp=6, ramp="gold", sw=2.6)
    # shields and weapons on the wall
    for x, c in ((330, "blue"), (640, "red"), (950, "green")):  # tapestries of the three tribes
        d.path(f"M{x - 50} 124H{x + 50}V420L{x} 392 {x - 50} 420Z", fill=d.grad(c, 0.3, 1), sw=2.6)
        d.path(f"M{x - 50} 124H{x + 50}V420L{x} 392 {x - 50} 420Z", fill="#fff", stroke="none", sw=0, extra=f' opacity=".15" filter="{d.grain("paper", 3)}"')
        icons.knot_band(d, x - 44, 150, x + 44, period=22, amp=5, ramp="gold", sw=2)
        icons.knot_band(d, x - 44, 370, x + 44, period=22, amp=5, ramp="gold", sw=2)
        d.rect(x - 60, 118, 120, 10, rx=4, fill=d.grad("wood", 0.3, 1), sw=2)
    for i, x in enumerate((180, 485, 795, 1100)):
        icons.sword(d, x - 56, 330, 140, 40)
        icons.axe(d, x + 56, 334, 128, -40)
        icons.shield_round(d, x, 250, 46, ("blue", "red", "green", "blue")[i], boss="gold", pattern=i % 3)
    # pillars
    for x in (60, 1220):
        d.rect(x - 40, 60, 80, 660, fill=d.grad("wood", 1, 0), sw=3, extra=f' filter="{d.grain("wood", 3)}"')
        d.rect(x - 40, 60, 80, 660, sw=3)
        for y in (160, 420, 620):
            icons.knot_band(d, x - 34, y, x + 34, period=17, amp=6, ramp="bronze", sw=2)
    # floor and the long fire
    d.path("M0 500H1280V720H0Z", fill=d.vgrad([(0, "#4a3020"), (1, "#1a100a")]), stroke=INK, sw=2.6)
    for x in range(-400, 1700, 120):
        d.line([(640 + (x - 640) * 0.3, 500), (x, 720)], stroke="#2a180c", sw=2)
    d.ellipse(640, 600, 300, 70, fill="#ffb040", stroke="none", sw=0, extra=f' opacity=".35" filter="{d.blur(30)}"')
    for x0, x1, y in ((60, 340, 640), (940, 1220, 640)):  # benches with horns and bowls
        d.rect(x0, y - 14, x1 - x0, 22, rx=4, fill=d.grad("wood", 0.3, 1), sw=2.4)
        for lx in (x0 + 20, x1 - 30):
            d.rect(lx, y + 8, 10, 60, fill=RAMPS["wood"][2], sw=2)
        for k in range(3):
            hx = x0 + 50 + k * 90
            d.path(f"M{hx} {y - 14}C{hx - 4} {y - 40} {hx + 14} {y - 50} {hx + 26} {y - 46}L{hx + 22} {y - 40}C{hx + 12} {y - 42} {hx + 8} {y - 30} {hx + 10} {y - 14}Z", fill=d.grad(("#fff8e4", "#e6cc98", "#9a7a48"), 0.3, 1), sw=2)
            d.ellipse(hx + 50, y - 16, 16, 6, fill=d.grad("wood"), sw=1.8)
    d.path("M420 610Q640 570 860 610L840 640Q640 670 440 640Z", fill=d.grad("stone", 0, 1), sw=2.6)
    fire(d, 640, 612, 380, 120, seed=2)
    d.rect(0, 0, W, H, fill=d.radial([(0.0, "#ffb040", 0.25), (0.6, "#ffb040", 0)], cy=0.8, r=0.6), stroke="none", sw=0)
    sc.vignette(d, W, H, 0.8)
    return d


def fire(d, cx, base, width, height, seed=1):
    """A long fire of logs with tongues of flame that lean and overlap, hot at the heart."""
    rnd = random.Random(seed)
    for i in range(5):
        x = cx - width * 0.4 + i * width * 0.2
        d.open(f"rotate({rnd.uniform(-14, 14):.1f} {x:.1f} {base})")
        d.rect(x - 50, base - 12, 100, 16, rx=8, fill=d.grad("wood", 0.3, 1), sw=2.2)
        d.close()
    d.ellipse(cx, base - height * 0.45, width * 0.5, height * 0.6, fill="#ff9a30", stroke="none", sw=0, extra=f' opacity=".55" filter="{d.blur(18)}"')
    flames = []
    for i in range(7):
        u = (i - 3) / 3  # -1 .. 1 across the fire
        flames.append((cx + u * width * 0.36 + rnd.uniform(-8, 8), height * (1.0 - 0.45 * u * u) * rnd.uniform(0.85, 1.05),
                       width * 0.11 * rnd.uniform(0.9, 1.2), u * 22 + rnd.uniform(-10, 10)))
    for layer, (colour, scale) in enumerate((("#c8401a", 1.0), ("#f08a2a", 0.8), ("#ffd060", 0.56), ("#fff4c0", 0.3))):
        for x, h0, w0, lean0 in flames:
            h, w, lean = h0 * scale, w0 * (1.0 - layer * 0.17), lean0 * scale
            # a tongue of flame that curls at its tip
            d.path(f"M{x - w:.1f} {base}C{x - w * 1.25:.1f} {base - h * 0.45:.1f} {x - w * 0.1 + lean * 0.4:.1f} {base - h * 0.62:.1f} {x + lean:.1f} {base - h:.1f}"
                   f"C{x + lean * 0.3 + w * 0.2:.1f} {base - h * 0.78:.1f} {x + w * 0.7:.1f} {base - h * 0.55:.1f} {x + w * 0.5:.1f} {base - h * 0.4:.1f}"
                   f"C{x + w * 1.2:.1f} {base - h * 0.3:.1f} {x + w * 1.1:.1f} {base - h * 0.1:.1f} {x + w:.1f} {base}Z",
                   fill=colour, stroke=INK if layer == 0 else "none", sw=2.2 if layer == 0 else 0)
    for _ in range(18):
        x, y = cx + rnd.uniform(-width / 2, width / 2), base - rnd.uniform(height * 0.6, height * 1.6)
        d.circle(x, y, rnd.uniform(1.2, 2.6), fill="#ffd060", stroke="none", sw=0, extra=f' filter="{d.glow("#ff9030", 2)}"')


def empire():
    """The war table: a sea chart on oak under lamplight, where the three boards lie side by side."""
    d = Doc(W, H)
    for i, y in enumerate(range(0, H, 120)):
        d.rect(-10, y, W + 20, 120, fill=("#6b4526", "#5a3a22", "#734b29", "#614024")[i % 4], stroke=INK, sw=3, extra=f' filter="{d.grain("wood", 30 + i)}"')
    d.open(filt=d.torn(10, 8))
    d.rect(60, 40, 1160, 640, rx=6, fill="#e4d0a0", stroke="none", sw=0, extra=f' filter="{d.grain("paper", 8)}"')
    d.close()
    d.rect(60, 40, 1160, 640, rx=6, fill=d.radial([(0.5, "#000", 0), (1, "#6a4a20", 0.45)], r=0.75), stroke="none", sw=0)
    # three islands drawn in ink, one a board, with hex marks and a rune each
    for (cx, cy, r, colour) in ((330, 330, 150, "#7a9a4a"), (650, 260, 130, "#b07a3a"), (950, 360, 140, "#9ab0c0")):
        rnd = random.Random(cx)
        p = [(cx + r * math.cos(a) * rnd.uniform(0.7, 1.1), cy + r * 0.7 * math.sin(a) * rnd.uniform(0.7, 1.1)) for a in [k * math.pi / 6 for k in range(12)]]
        from svg import smooth_closed
        d.path(smooth_closed(p), fill=colour, stroke="none", sw=0, extra=' opacity=".35"')
        d.path(smooth_closed(p), stroke="#5a3a22", sw=2.6)
        d.path(smooth_closed([(cx + (x - cx) * 1.1, cy + (y - cy) * 1.1) for x, y in p]), stroke="#5a3a22", sw=1.2, extra=' opacity=".5" stroke-dasharray="6 6"')
        for _ in range(6):
            hx, hy = cx + rnd.uniform(-r * 0.5, r * 0.5), cy + rnd.uniform(-r * 0.3, r * 0.3)
            from svg import hexagon
            d.poly(hexagon(hx, hy, 26, 22), stroke="#5a3a22", sw=1.4, extra=' opacity=".6"')
        for k in range(3):  # little mountains
            mx, my = cx - 40 + k * 36, cy - r * 0.3
            d.path(f"M{mx - 14} {my}L{mx} {my - 20} {mx + 14} {my}", stroke="#5a3a22", sw=2)
    for (sx, sy, flip) in ((500, 520, 1), (820, 150, -1)):  # ships sketched on the chart
        d.open(f"translate({sx} {sy}) scale({0.35 * flip} 0.35)")
        sc.longship(d, 0, 0, 1.0, sail=("#e8dcc0", "#a5302a"), oars=False)
        d.close()
    # sea swirls and a compass rose
    rnd = random.Random(5)
    for _ in range(40):
        x, y = rnd.uniform(100, 1180), rnd.uniform(80, 640)
        d.path(f"M{f(x)} {f(y)}q8 -6 16 0t16 0", stroke="#7a9aa0", sw=1.6, extra=' opacity=".6"')
    cx, cy = 1120, 580
    for a in range(0, 360, 45):
        r = 60 if a % 90 == 0 else 36
        d.open(f"rotate({a} {cx} {cy})")
        d.poly([(cx, cy - r), (cx + 8, cy), (cx, cy + 6), (cx - 8, cy)], fill="#a5302a" if a == 0 else "#5a3a22", sw=1.6)
        d.close()
    d.circle(cx, cy, 10, fill=d.grad("gold"), sw=1.8)
    # sea serpent in the margin
    d.path("M150 600c20 -30 40 -30 60 0s40 30 60 0 40 -30 60 0", stroke=INK, sw=10)
    d.path("M150 600c20 -30 40 -30 60 0s40 30 60 0 40 -30 60 0", stroke="#2b6a7c", sw=6)
    d.circle(146, 600, 9, fill="#2b6a7c", sw=2)
    # a lamp's warm light from the upper left, and pins and coins on the chart's corners
    d.rect(0, 0, W, H, fill=d.radial([(0, "#ffd080", 0.3), (0.7, "#ffd080", 0)], cx=0.2, cy=0.15, r=0.8), stroke="none", sw=0)
    for (px, py, c) in ((80, 60, "red"), (1200, 60, "blue"), (80, 660, "green"), (1200, 660, "red")):
        d.circle(px + 2, py + 3, 9, fill="#000", stroke="none", sw=0, extra=' opacity=".4"')
        d.circle(px, py, 9, fill=d.grad(c, 0.5, 1), sw=2)
    for k, (cx, cy) in enumerate(((1180, 520), (1200, 540), (1165, 548))):
        icons.coin(d, cx, cy, 16)
    sc.vignette(d, W, H, 0.6)
    return d


def pictures():
    return [Picture("title/BACKGROUND1.jpg", title(False)),
            Picture("title/BACKGROUND2.jpg", title(True)),
            Picture("title/BUTTON_PLAY.png", play_button()),
            Picture("title/LOGO.png", logo()),
            Picture("backgrounds/BATTLE.jpg", battle()),
            Picture("backgrounds/PREPARATION.jpg", preparation()),
            Picture("empire/BACKGROUND.jpg", empire()),
            Picture("icon/app_icon.png", app_icon(512)),
            Picture("icon/ic_stat_notification.png", notification_icon())]


def notification_icon():
    """The small white silhouette that phones show in their status bar."""
    d = Doc(48, 48)
    d.open("scale(.48)")
    d.circle(50, 50, 40, fill="#fff", stroke="none", sw=0)
    d.circle(50, 50, 30, fill="none", stroke="#000", sw=0)
    d.path("M42 24V76M42 46L62 30M42 62L62 46", stroke="#000", sw=0)
    d.close()
    # a rune cut out of a white disc
    d2 = Doc(48, 48)
    m = d2.mask('<rect width="48" height="48" fill="#fff"/><path d="M20 12V36M20 22L30 15M20 30L30 23" stroke="#000" stroke-width="4" fill="none" stroke-linecap="round"/>')
    d2.circle(24, 24, 21, fill="#fff", stroke="none", sw=0, extra=f' mask="{m}"')
    return d2
