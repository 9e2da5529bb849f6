"""The album's sheet: its one frame BACKGROUND is an open book bound in leather, with parchment
pages ruled for the card slots that the album lays over it."""

import icons
from palette import RAMPS
from picture import Picture
from svg import Doc


def book():
    W, H = 1200, 660
    d = Doc(W, H)
    d.rect(14, 22, W - 28, H - 30, rx=30, fill="#000", stroke="none", sw=0, extra=f' opacity=".5" filter="{d.blur(8)}"')
    d.rect(10, 10, W - 20, H - 24, rx=30, fill=d.grad(("#a5503a", "#6a2a1e", "#3a140c"), 0.3, 1), sw=3.4)
    d.rect(10, 10, W - 20, H - 24, rx=30, fill="#fff", stroke="none", sw=0, extra=f' opacity=".15" filter="{d.grain("paper", 12)}"')
    icons.knot_band(d, 60, 26, W - 60, period=30, amp=6, ramp="gold", sw=2.6)
    icons.knot_band(d, 60, H - 32, W - 60, period=30, amp=6, ramp="gold", sw=2.6)
    for side in (0, 1):
        x = 44 if side == 0 else W / 2 + 4
        w = W / 2 - 48
        for k in range(4, 0, -1):  # the stacked edges of the leaves beneath
            d.rect(x + (-k * 2 if side == 0 else k * 2), 48 + k * 2, w, H - 110, rx=6, fill=RAMPS["parchment"][2], stroke=RAMPS["oak"][1], sw=1)
        d.open(filt=d.torn(4, 3 + side))
        d.rect(x, 48, w, H - 110, rx=6, fill=RAMPS["parchment"][1], stroke="none", sw=0, extra=f' filter="{d.grain("paper", 4 + side)}"')
        d.close()
        # the page curves down into the gutter: darker toward the spine
        towards = (1, 0) if side == 0 else (0, 1)
        d.rect(x, 48, w, H - 110, rx=6, fill=d.grad(("#000000", "#000000", "#000000"), towards[0], 0, towards[1], 0), stroke="none", sw=0, extra=' opacity=".0"')
        shade = f'<linearGradient id="gut{side}" x1="{0 if side == 0 else 1}" y1="0" x2="{1 if side == 0 else 0}" y2="0"><stop offset="0" stop-color="#5a3a1a" stop-opacity="0"/><stop offset=".8" stop-color="#5a3a1a" stop-opacity=".08"/><stop offset="1" stop-color="#3a2410" stop-opacity=".45"/></linearGradient>'
        d.defs[f"gut{side}"] = shade
        d.rect(x, 48, w, H - 110, rx=6, fill=f"url(#gut{side})", stroke="none", sw=0)
        d.rect(x, 48, w, H - 110, rx=6, stroke=RAMPS["parchment"][2], sw=2)
        # a knot corner on each outer corner of the page
        for cy in (70, H - 84):
            cx = x + 22 if side == 0 else x + w - 22
            d.circle(cx, cy, 9, stroke=RAMPS["oak"][1], sw=2, extra=' opacity=".6"')
            d.circle(cx, cy, 4, fill=RAMPS["red"][1], stroke="none", sw=0, extra=' opacity=".6"')
    d.rect(W / 2 - 6, 44, 12, H - 100, fill=d.vgrad([(0, "#3a2410", 0.5), (0.5, "#5a3a1a", 0.3), (1, "#3a2410", 0.5)]), stroke="none", sw=0)
    # a ribbon marks the page
    d.path(f"M{W / 2 + 60} 40V{H - 30}l-9 -12 -9 12V40Z", fill=d.grad("red", 0.3, 1), sw=2)
    for cx, cy in ((30, 30), (W - 30, 30), (30, H - 40), (W - 30, H - 40)):
        d.circle(cx, cy, 14, fill=d.grad("gold"), sw=2)
    return d


def pictures():
    d = book()
    return [Picture("album/ALBUM.png", d, frames={"BACKGROUND": (0, 0, d.w, d.h)})]
