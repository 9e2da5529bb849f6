"""The album's sheet: its one frame BACKGROUND is an open book bound in leather, with parchment
pages ruled for the card slots that the album lays over it."""

import icons
from palette import INK, RAMPS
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
        x = 44 if side == 0 else W / 2 + 6
        w = W / 2 - 50
        d.open(filt=d.torn(5, 3 + side))
        d.rect(x, 48, w, H - 110, rx=6, fill=RAMPS["parchment"][1], stroke="none", sw=0, extra=f' filter="{d.grain("paper", 4 + side)}"')
        d.close()
        d.rect(x, 48, w, H - 110, rx=6, fill=d.radial([(0.6, "#000", 0), (1, "#6a4a20", 0.3)], r=0.8), stroke="none", sw=0)
        d.rect(x, 48, w, H - 110, rx=6, stroke=RAMPS["parchment"][2], sw=2)
    d.rect(W / 2 - 16, 40, 32, H - 96, fill=d.vgrad([(0, "#3a140c"), (0.5, "#7a3a26"), (1, "#3a140c")]), sw=2.4)
    d.rect(W / 2 - 40, 48, 80, H - 110, fill=d.grad(("#000", "#000", "#000")), stroke="none", sw=0, extra=f' opacity=".18" filter="{d.blur(10)}"')
    for cx, cy in ((30, 30), (W - 30, 30), (30, H - 40), (W - 30, H - 40)):
        d.circle(cx, cy, 14, fill=d.grad("gold"), sw=2)
    return d


def pictures():
    d = book()
    return [Picture("album/ALBUM.png", d, frames={"BACKGROUND": (0, 0, d.w, d.h)})]
