"""The one palette of Runefell's pictures: named colours and three-tone ramps (shade, base, light)."""

INK = "#1d1410"
NIGHT_SEA = "#12303f"
FJORD = "#2b6a7c"
MOSS = "#5d8a3c"
OAK = "#5a3a22"
PARCHMENT = "#ecdcb4"
IRON = "#7c8790"
GOLD = "#e8b440"
BLOOD = "#a5302a"
RUNE = "#6fe3e0"
WHITE = "#fff8ec"

# Three tones of a material, lit from the upper left: (light, base, shade).
RAMPS = {
    "gold": ("#fff0a8", "#e8b440", "#9a6418"),
    "iron": ("#dfe7ec", "#7c8790", "#3c444c"),
    "silver": ("#ffffff", "#c3ccd4", "#6c7780"),
    "bronze": ("#f7c08a", "#b8743a", "#6a3a16"),
    "wood": ("#c48a52", "#8a5a30", "#4a2c16"),
    "oak": ("#8a5a34", "#5a3a22", "#2e1c10"),
    "parchment": ("#fbf0d0", "#ecdcb4", "#c8b080"),
    "blue": ("#8fc6e6", "#2f6aa3", "#14304f"),
    "red": ("#f08a70", "#a5302a", "#5a1410"),
    "green": ("#b4dc7a", "#5d8a3c", "#2a4a1c"),
    "grass": ("#9cc05a", "#5d8a3c", "#3f6a34"),
    "skin": ("#f6cba2", "#e0a274", "#b4724c"),
    "skin_dark": ("#d9a07a", "#a8704c", "#6e4428"),
    "skin_pale": ("#fde0c4", "#efbe98", "#c48c68"),
    "stone": ("#c5ccd0", "#8d979e", "#4d575f"),
    "thatch": ("#f0d27e", "#c9a050", "#8a6224"),
    "fjord": ("#6fb0c0", "#2b6a7c", "#12303f"),
    "snow": ("#ffffff", "#dde8f0", "#9fb2c4"),
    "purple": ("#c9a0e6", "#6a3a9a", "#32184e"),
    "rune": ("#e0ffff", "#6fe3e0", "#1e8a8c"),
    "fur": ("#c8b8a0", "#8d7f6d", "#4e4236"),
    "bear": ("#a07048", "#6a4228", "#34200f"),
    "leather": ("#b08050", "#7a5030", "#3e2614"),
    "ember": ("#ffe08a", "#f08a2a", "#a5302a"),
}

# Tribes: colour ramp and emblem weapon.
TRIBES = {
    "UNIT1": {"ramp": "blue", "weapon": "sword", "name": "swedish"},
    "UNIT2": {"ramp": "red", "weapon": "bow", "name": "danish"},
    "UNIT3": {"ramp": "green", "weapon": "axe", "name": "icelandic"},
}

# Tiers: wood, iron, gold.
TIER_RAMPS = {1: "wood", 2: "iron", 3: "gold"}
