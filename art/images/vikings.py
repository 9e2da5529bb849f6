"""The viking portrait sheet: 54 busts, every tribe's warriors and chieftains and the three free
professions, in two genders and three tiers, with its frame list."""

import bust
from picture import Picture
from svg import Doc

CELL_W, CELL_H = 150, 170
COLUMNS = 9

KINDS = ["UNIT1", "UNIT2", "UNIT3", "UNIT1_CHIEFTAIN", "UNIT2_CHIEFTAIN", "UNIT3_CHIEFTAIN", "BERSERKER", "SHAMAN", "ROGUE"]


def keys():
    """Portrait names as the game builds them: kind, gender, tier (UNIT1_M_1, SHAMAN_F_3 ...)."""
    return [(f"{kind}_{g}_{tier}", kind, g == "F", tier) for kind in KINDS for g in ("M", "F") for tier in (1, 2, 3)]


def portrait(d, kind, female, tier, seed):
    bust.bust(d, bust.spec_for(kind, female, tier, seed))


def pictures():
    entries = keys()
    rows = (len(entries) + COLUMNS - 1) // COLUMNS
    d = Doc(CELL_W * COLUMNS, CELL_H * rows)
    frames = {}
    for i, (name, kind, female, tier) in enumerate(entries):
        x, y = (i % COLUMNS) * CELL_W, (i // COLUMNS) * CELL_H
        # one look a kind and gender, kept over its tiers, so that a viking grows rather than changes
        seed = (KINDS.index(kind) * 2 + female) * 7 + 3
        d.open(f"translate({x} {y})", clip=d.clip(f'<rect width="{CELL_W}" height="{CELL_H}"/>'))
        portrait(d, kind, female, tier, seed)
        d.close()
        frames[name] = (x, y, CELL_W, CELL_H)
    return [Picture("vikings.png", d, frames=frames)]
