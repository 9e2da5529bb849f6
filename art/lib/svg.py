"""A small SVG writer: a document of a size in stage units, shared definitions (gradients from the
palette's ramps, the grain and shadow filters) and shape helpers that draw in the inked style."""

import hashlib
import math
from palette import INK, RAMPS


def _digest(obj):
    """Stable short id for a definition (the built-in hash changes from run to run)."""
    return hashlib.sha1(repr(obj).encode()).hexdigest()[:10]


def f(v):
    """Short number text: SVG files stay small and diffs stay readable."""
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


def pts(points):
    return " ".join(f"{f(x)} {f(y)}" for x, y in points)


# Grain filters: noise tinted dark brown, kept inside the shape, laid over it. Shadows are built from
# blur and offset, as the packaged renderer drops the one-step drop-shadow primitive without a word.
_GRAIN = {
    "wood": (".004 .16", 4, "1.5 0 0 0 -0.52"),
    "woodfine": (".01 .3", 3, "1.1 0 0 0 -0.42"),
    "paper": (".03", 5, "0.3 0 0 0 -0.1"),
    "turf": (".03 .06", 4, "0.9 0 0 0 -0.36"),
    "stone": (".06", 4, "0.8 0 0 0 -0.34"),
    "snow": (".02", 3, "0.4 0 0 0 -0.16"),
}


class Doc:
    def __init__(self, w, h, background=None):
        self.w, self.h = w, h
        self.defs = {}
        self.body = []
        self._n = 0
        if background:
            self.rect(0, 0, w, h, fill=background, stroke="none", sw=0)

    # ----- definitions
    def uid(self, stem):
        self._n += 1
        return f"{stem}{self._n}"

    def _def(self, key, text):
        if key not in self.defs:
            self.defs[key] = text
        return f"url(#{key})"

    def grad(self, ramp, x2=0.4, y2=1.0, x1=0.0, y1=0.0):
        """Linear gradient light to shade over a named ramp or a list of colours."""
        stops = RAMPS[ramp] if isinstance(ramp, str) else tuple(ramp)
        key = "g" + "".join(c.strip("#") for c in stops) + f"{f(x1)}{f(y1)}{f(x2)}{f(y2)}".replace(".", "").replace("-", "m")
        n = len(stops)
        s = "".join(f'<stop offset="{f(i / (n - 1) if n > 1 else 0)}" stop-color="{c}"/>' for i, c in enumerate(stops))
        return self._def(key, f'<linearGradient id="{key}" x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}">{s}</linearGradient>')

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, opacities=None):
        """Radial gradient; stops as (offset, colour) or (offset, colour, opacity)."""
        key = "r" + _digest((stops, cx, cy, r))
        s = ""
        for st in stops:
            op = f' stop-opacity="{f(st[2])}"' if len(st) > 2 else ""
            s += f'<stop offset="{f(st[0])}" stop-color="{st[1]}"{op}/>'
        return self._def(key, f'<radialGradient id="{key}" cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}">{s}</radialGradient>')

    def vgrad(self, stops):
        """Vertical gradient through (offset, colour[, opacity]) stops, user space of the bounding box."""
        key = "v" + _digest(stops)
        s = ""
        for st in stops:
            op = f' stop-opacity="{f(st[2])}"' if len(st) > 2 else ""
            s += f'<stop offset="{f(st[0])}" stop-color="{st[1]}"{op}/>'
        return self._def(key, f'<linearGradient id="{key}" x1="0" y1="0" x2="0" y2="1">{s}</linearGradient>')

    def grain(self, kind, seed=7, stitch=False):
        """Noise grain over a shape; `stitch` makes it repeat seamlessly over a tiling square."""
        freq, octaves, alpha = _GRAIN[kind]
        key = f"grain{kind}{seed}{'s' if stitch else ''}"
        st = ' stitchTiles="stitch"' if stitch else ""
        return self._def(key, (
            f'<filter id="{key}" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">'
            f'<feTurbulence type="fractalNoise" baseFrequency="{freq}" numOctaves="{octaves}" seed="{seed}"{st}/>'
            f'<feColorMatrix values="0 0 0 0 .1 0 0 0 0 .05 0 0 0 0 .02 {alpha}"/>'
            f'<feComposite in2="SourceAlpha" operator="in"/><feComposite in2="SourceGraphic"/></filter>'))

    def shadow(self, blur=5, dx=3, dy=6, opacity=0.55):
        key = f"sh{f(blur)}_{f(dx)}_{f(dy)}_{f(opacity)}".replace(".", "p").replace("-", "m")
        return self._def(key, (
            f'<filter id="{key}" x="-.3" y="-.3" width="1.6" height="1.6">'
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{f(blur)}"/><feOffset dx="{f(dx)}" dy="{f(dy)}"/>'
            f'<feColorMatrix values="0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 {f(opacity)} 0"/>'
            f'<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>'))

    def blur(self, amount=4):
        key = f"bl{f(amount)}".replace(".", "p")
        return self._def(key, f'<filter id="{key}" x="-.6" y="-.6" width="2.2" height="2.2"><feGaussianBlur stdDeviation="{f(amount)}"/></filter>')

    def glow(self, colour, amount=5, strength=1.6):
        """Coloured halo behind a shape (runes, magic, highlights)."""
        key = f"gw{colour.strip('#')}{f(amount)}".replace(".", "p")
        return self._def(key, (
            f'<filter id="{key}" x="-.6" y="-.6" width="2.2" height="2.2">'
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{f(amount)}" result="b"/>'
            f'<feFlood flood-color="{colour}"/><feComposite operator="in" in2="b"/>'
            f'<feComponentTransfer><feFuncA type="linear" slope="{f(strength)}"/></feComponentTransfer>'
            f'<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>'))

    def torn(self, scale=8, seed=3):
        key = f"torn{scale}_{seed}"
        return self._def(key, (
            f'<filter id="{key}" x="-.05" y="-.05" width="1.1" height="1.1"><feTurbulence type="fractalNoise" baseFrequency=".05" numOctaves="3" seed="{seed}"/>'
            f'<feDisplacementMap in="SourceGraphic" scale="{scale}" xChannelSelector="R" yChannelSelector="G"/></filter>'))

    def clip(self, inner):
        key = self.uid("c")
        self.defs[key] = f'<clipPath id="{key}">{inner}</clipPath>'
        return f"url(#{key})"

    def mask(self, inner):
        key = self.uid("m")
        self.defs[key] = f'<mask id="{key}" maskUnits="userSpaceOnUse">{inner}</mask>'
        return f"url(#{key})"

    # ----- drawing
    def add(self, text):
        self.body.append(text)

    def open(self, transform=None, filt=None, opacity=None, clip=None, mask=None):
        a = ""
        if transform:
            a += f' transform="{transform}"'
        if filt:
            a += f' filter="{filt}"'
        if opacity is not None:
            a += f' opacity="{f(opacity)}"'
        if clip:
            a += f' clip-path="{clip}"'
        if mask:
            a += f' mask="{mask}"'
        self.body.append(f"<g{a}>")

    def close(self):
        self.body.append("</g>")

    @staticmethod
    def _style(fill, stroke, sw, extra=""):
        s = f' fill="{fill}"'
        if stroke and stroke != "none" and sw:
            s += f' stroke="{stroke}" stroke-width="{f(sw)}"'
        return s + extra

    def path(self, d, fill="none", stroke=INK, sw=2, extra=""):
        self.body.append(f'<path d="{d}"{self._style(fill, stroke, sw, extra)}/>')

    def poly(self, points, fill="none", stroke=INK, sw=2, extra=""):
        self.path("M" + pts(points) + "Z", fill, stroke, sw, extra)

    def line(self, points, stroke=INK, sw=2, extra=""):
        self.path("M" + pts(points), "none", stroke, sw, extra)

    def rect(self, x, y, w, h, rx=0, fill="none", stroke=INK, sw=2, extra=""):
        r = f' rx="{f(rx)}"' if rx else ""
        self.body.append(f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}"{r}{self._style(fill, stroke, sw, extra)}/>')

    def circle(self, cx, cy, r, fill="none", stroke=INK, sw=2, extra=""):
        self.body.append(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}"{self._style(fill, stroke, sw, extra)}/>')

    def ellipse(self, cx, cy, rx, ry, fill="none", stroke=INK, sw=2, extra=""):
        self.body.append(f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}"{self._style(fill, stroke, sw, extra)}/>')

    def text(self, x, y, s, size, fill="#fff", outline=INK, ow=None, family="Vollkorn", weight=900, anchor="middle", spacing=0):
        """Text with an ink outline drawn beneath the fill, so that it reads over any picture."""
        sp = f' letter-spacing="{f(spacing)}"' if spacing else ""
        base = f'x="{f(x)}" y="{f(y)}" font-family="{family}" font-weight="{weight}" font-size="{f(size)}" text-anchor="{anchor}"{sp}'
        s = s.replace("&", "&amp;").replace("<", "&lt;")
        if outline:
            ow = ow if ow is not None else size / 6
            self.body.append(f'<text {base} fill="{outline}" stroke="{outline}" stroke-width="{f(ow)}" stroke-linejoin="round">{s}</text>')
        self.body.append(f'<text {base} fill="{fill}">{s}</text>')

    def contact_shadow(self, cx, cy, rx, ry, opacity=0.35):
        self.ellipse(cx, cy, rx, ry, fill="#000", stroke="none", sw=0, extra=f' opacity="{f(opacity)}" filter="{self.blur(max(1.5, ry * 0.35))}"')

    def svg(self):
        defs = "".join(self.defs.values())
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{f(self.w)}" height="{f(self.h)}" viewBox="0 0 {f(self.w)} {f(self.h)}" '
                f'stroke-linejoin="round" stroke-linecap="round"><defs>{defs}</defs>' + "".join(self.body) + "</svg>")


def star(cx, cy, r_out, r_in, n=5, rot=-90):
    out = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def hexagon(cx, cy, w, h):
    """Flat-top hexagon of width w and height h."""
    return [(cx - w / 2, cy), (cx - w / 4, cy - h / 2), (cx + w / 4, cy - h / 2),
            (cx + w / 2, cy), (cx + w / 4, cy + h / 2), (cx - w / 4, cy + h / 2)]


def wobble(points, amount, rnd):
    return [(x + rnd.uniform(-amount, amount), y + rnd.uniform(-amount, amount)) for x, y in points]


def smooth_closed(points):
    """A closed path through the points with quadratic curves through the midpoints: hand-drawn blobs."""
    n = len(points)
    mids = [((points[i][0] + points[(i + 1) % n][0]) / 2, (points[i][1] + points[(i + 1) % n][1]) / 2) for i in range(n)]
    d = f"M{f(mids[-1][0])} {f(mids[-1][1])}"
    for i in range(n):
        d += f"Q{f(points[i][0])} {f(points[i][1])} {f(mids[i][0])} {f(mids[i][1])}"
    return d + "Z"
