"""The captains: fifteen boss portraits, five a tribe growing fiercer and grander by level, packed
with their frame list, and the three portrait frames, one a board (summer, autumn, ice and ash)."""

import random

import bust
import icons
from palette import RAMPS
from picture import Picture
from svg import Doc, f, star

CELL_W, CELL_H = 150, 170
FRAME_W, FRAME_H = 190, 214


def captain_spec(tribe, level):
    s = bust.spec_for(tribe, False, 3 if level >= 3 else 2, seed=int(tribe[-1]) * 17 + level)
    s.expression = ("stern", "fierce", "smirk", "fierce", "stern")[level - 1]
    s.scar = level in (1, 3, 5)
    s.eyepatch = level == 2
    s.hair = {"UNIT1": "blond", "UNIT2": "red", "UNIT3": "black"}[tribe] if level < 5 else "white"
    s.beard = {"UNIT1": "forked", "UNIT2": "braided", "UNIT3": "full"}[tribe]
    if level == 2:  # the champion: the tribe's gilded helmet
        s.helmet = {"UNIT1": "winged", "UNIT2": "crested", "UNIT3": "winged"}[tribe]
        s.tier = 3
    if level == 3:  # the war-chief in a pelt
        s.helmet = "bear"
        s.paint = True
    elif level >= 4:  # jarl and then king
        s.role = "CHIEFTAIN"
        s.helmet = "crown"
        s.tier = 2 if level == 4 else 3
    return s


def captain(d, tribe, level):
    s = captain_spec(tribe, level)
    if level == 5:  # a king's glow behind the head
        d.circle(75, 74, 62, fill="#ffe08a", stroke="none", sw=0, extra=f' opacity=".35" filter="{d.blur(12)}"')
    bust.bust(d, s)
    if level == 5:
        for x in (63, 87):
            d.circle(x, 82, 2.6, fill="#fff4a0", stroke="none", sw=0, extra=f' filter="{d.glow("#ffd040", 2)}"')


def boss_frame(board):
    """An ornate frame with an open middle: oak and leaves, bronze and rowan, silver and ice."""
    d = Doc(FRAME_W, FRAME_H)
    ramp = {1: "wood", 2: "bronze", 3: "silver"}[board]
    x, y, w, h = 8, 8, FRAME_W - 16, FRAME_H - 16
    outer = f"M{x + 16} {y}H{x + w - 16}Q{x + w} {y} {x + w} {y + 16}V{y + h - 16}Q{x + w} {y + h} {x + w - 16} {y + h}H{x + 16}Q{x} {y + h} {x} {y + h - 16}V{y + 16}Q{x} {y} {x + 16} {y}Z"
    ix, iy, iw, ih = x + 12, y + 12, w - 24, h - 24
    inner = f"M{ix + 8} {iy}H{ix + iw - 8}Q{ix + iw} {iy} {ix + iw} {iy + 8}V{iy + ih}H{ix}V{iy + 8}Q{ix} {iy} {ix + 8} {iy}Z"
    d.path(outer + inner, fill="#000", stroke="none", sw=0, extra=f' fill-rule="evenodd" opacity=".5" filter="{d.blur(4)}" transform="translate(2 4)"')
    d.path(outer + inner, fill=d.grad(ramp, 0.5, 1), sw=2.6, extra=' fill-rule="evenodd"')
    if board == 1:
        d.path(outer + inner, fill="#fff", stroke="none", sw=0, extra=f' fill-rule="evenodd" opacity=".2" filter="{d.grain("wood", 8)}"')
    d.path(inner, sw=2.2)
    icons.knot_band(d, x + 24, y + 6, x + w - 24, period=14, amp=2.4, ramp="gold", sw=1.2)
    rnd = random.Random(board)
    if board == 1:  # leaves along the sides and a green garland at the foot
        for k in range(10):
            side = k % 2
            lx = x + 4 if side == 0 else x + w - 4
            ly = y + 30 + (k // 2) * 34
            _leaf(d, lx, ly, ("#b4dc7a", "#5d8a3c", "#2a4a1c"), rnd.uniform(-40, 40) + (180 if side else 0))
    elif board == 2:
        for k in range(10):
            side = k % 2
            lx = x + 4 if side == 0 else x + w - 4
            ly = y + 30 + (k // 2) * 34
            _leaf(d, lx, ly, ("#ffd080", "#e07a2a", "#8a3a10"), rnd.uniform(-40, 40) + (180 if side else 0))
            d.circle(lx + (6 if side == 0 else -6), ly + 10, 3.4, fill=RAMPS["red"][1], sw=1)
    else:
        for k in range(9):  # icicles hanging from the top, ash-dark studs
            ix0 = x + 20 + k * 18
            d.poly([(ix0 - 5, y + h - 2), (ix0, y + h + 6 + rnd.uniform(0, 4)), (ix0 + 5, y + h - 2)], fill="#e8f6ff", sw=1.2)
        for k in range(8):
            d.poly([(x + 18 + k * 22 - 4, y + 2), (x + 18 + k * 22, y + 14 + rnd.uniform(0, 8)), (x + 18 + k * 22 + 4, y + 2)], fill="#dff3ff", sw=1.2)
    # a plaque at the foot for the captain's level and the board's mark
    d.path(f"M{FRAME_W / 2 - 34} {y + h - 18}H{FRAME_W / 2 + 34}L{FRAME_W / 2 + 28} {y + h + 2}H{FRAME_W / 2 - 28}Z", fill=d.grad("gold" if board != 3 else "silver", 0.5, 1), sw=2)
    for k in range(board):
        d.poly(star(FRAME_W / 2 - (board - 1) * 9 + k * 18, y + h - 8, 6, 2.6), fill=RAMPS["red"][1], sw=1)
    for cx, cy in ((x + 8, y + 8), (x + w - 8, y + 8), (x + 8, y + h - 8), (x + w - 8, y + h - 8)):
        d.circle(cx, cy, 7, fill=d.grad("gold" if board < 3 else "silver"), sw=1.8)
    return d


def _leaf(d, x, y, ramp, angle):
    d.open(f"translate({f(x)} {f(y)}) rotate({f(angle)})")
    d.path("M0 0C6 -8 18 -8 24 0 18 8 6 8 0 0Z", fill=d.grad(ramp, 0.5, 1), sw=1.4)
    d.line([(0, 0), (20, 0)], stroke=ramp[2], sw=1)
    d.close()


def pictures():
    tribes = ("UNIT1", "UNIT2", "UNIT3")
    d = Doc(CELL_W * 5, CELL_H * 3)
    frames = {}
    for r, tribe in enumerate(tribes):
        for level in range(1, 6):
            x, y = (level - 1) * CELL_W, r * CELL_H
            d.open(f"translate({x} {y})", clip=d.clip(f'<rect width="{CELL_W}" height="{CELL_H}"/>'))
            captain(d, tribe, level)
            d.close()
            frames[f"BOSS_{tribe}_{level}"] = (x, y, CELL_W, CELL_H)
    out = [Picture("empire/BOSSES.png", d, frames=frames)]
    for board in (1, 2, 3):
        out.append(Picture(f"empire/BOSS_FRAME{board}.png", boss_frame(board)))
    return out
