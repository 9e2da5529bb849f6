"""Fifteen avatars the player chooses from: round portraits of vikings of every kind, each on a
ground of its own colour, built from the same parts as the cards."""

import bust
from picture import Picture
from svg import Doc

SIZE = 128
CHOICES = [("UNIT1", False, 1), ("UNIT2", True, 1), ("UNIT3", False, 1), ("UNIT1", True, 2), ("UNIT2", False, 2),
           ("UNIT3", True, 2), ("BERSERKER", False, 2), ("SHAMAN", True, 2), ("ROGUE", False, 2), ("UNIT1_CHIEFTAIN", False, 3),
           ("UNIT2_CHIEFTAIN", True, 3), ("UNIT3_CHIEFTAIN", False, 3), ("BERSERKER", True, 3), ("SHAMAN", False, 3), ("ROGUE", True, 3)]
GROUNDS = [("#8fc6e6", "#2f6aa3"), ("#f08a70", "#a5302a"), ("#b4dc7a", "#5d8a3c"), ("#c9a0e6", "#6a3a9a"), ("#ffe08a", "#c88a20")]


def avatar(i):
    kind, female, tier = CHOICES[i]
    d = Doc(SIZE, SIZE)
    light, base = GROUNDS[i % len(GROUNDS)]
    clip = d.clip(f'<circle cx="{SIZE / 2}" cy="{SIZE / 2}" r="{SIZE / 2 - 3}"/>')
    d.circle(SIZE / 2, SIZE / 2, SIZE / 2 - 3, fill=d.vgrad([(0, light), (1, base)]), stroke="none", sw=0)
    d.open(clip=clip)
    d.open("translate(-12 4) scale(1.0)")
    spec = bust.spec_for(kind, female, tier, seed=200 + i * 11)
    bust.bust(d, spec)
    d.close()
    d.close()
    d.circle(SIZE / 2, SIZE / 2, SIZE / 2 - 3, stroke="#1d1410", sw=3)
    return d


def pictures():
    return [Picture(f"avatars/Avatar_{i + 1}.png", avatar(i)) for i in range(15)]
