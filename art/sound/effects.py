"""Recipes of the game's sound effects and notification sounds.

Each recipe builds one mono sound at 44.1 kHz from layers: shaped noise, struck partials, plucked
strings, formant voices, and short phrases played by the General MIDI instruments of the music
(through `ctx.abc`). A recipe returns its samples and, optionally, the sox effects that finish it
(room, equaliser). tools/render-sound trims, fades and levels the results, so recipes care only
about character. Every random choice comes from a generator seeded by the sound's name, so a
render is repeatable.
"""
import math
import random

RATE = 44100


# ---- building blocks -------------------------------------------------------------------------

def silence(seconds):
    return [0.0] * int(seconds * RATE)


def noise(seconds, rng, brown=False):
    out, last = [], 0.0
    for _ in range(int(seconds * RATE)):
        v = rng.uniform(-1.0, 1.0)
        if brown:
            last = 0.985 * last + 0.12 * v
            v = last
        out.append(v)
    return out


def biquad(samples, kind, freq, q=0.707):
    """One second-order filter (low, high or band pass, after the usual cookbook forms)."""
    w = 2 * math.pi * min(freq, RATE * 0.45) / RATE
    alpha, cw = math.sin(w) / (2 * q), math.cos(w)
    if kind == "low":
        b = [(1 - cw) / 2, 1 - cw, (1 - cw) / 2]
    elif kind == "high":
        b = [(1 + cw) / 2, -(1 + cw), (1 + cw) / 2]
    else:
        b = [alpha, 0.0, -alpha]
    a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
    b0, b1, b2 = b[0] / a0, b[1] / a0, b[2] / a0
    a1, a2 = a1 / a0, a2 / a0
    out, x1, x2, y1, y2 = [], 0.0, 0.0, 0.0, 0.0
    for x in samples:
        y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        out.append(y)
    return out


def sweep(samples, kind, f_start, f_end, q=0.9, steps=24):
    """A filter whose frequency glides from f_start to f_end (piecewise, in steps)."""
    n = len(samples)
    out = []
    for k in range(steps):
        a, b = n * k // steps, n * (k + 1) // steps
        f = f_start * (f_end / f_start) ** (k / max(1, steps - 1))
        # Filter a little before the piece so each piece starts with a settled state.
        pre = max(0, a - 256)
        out.extend(biquad(samples[pre:b], kind, f, q)[a - pre:])
    return out


def envelope(samples, attack, decay, curve=4.0, hold=0.0):
    """Attack linearly, hold, then fall exponentially over `decay` seconds."""
    na, nh = max(1, int(attack * RATE)), int(hold * RATE)
    nd = max(1, int(decay * RATE))
    out = []
    for i, v in enumerate(samples):
        if i < na:
            g = i / na
        elif i < na + nh:
            g = 1.0
        else:
            t = (i - na - nh) / nd
            g = math.exp(-curve * t) * max(0.0, 1 - t / 3)
        out.append(v * g)
    return out


def partials(seconds, freqs, rng, decay=0.6, spread=0.0):
    """Struck metal or glass: inharmonic sines, each with its own fall."""
    n = int(seconds * RATE)
    out = [0.0] * n
    for k, (f, amp) in enumerate(freqs):
        f *= 1 + rng.uniform(-spread, spread)
        d = decay * rng.uniform(0.6, 1.2) / (1 + 0.3 * k)
        phase = rng.uniform(0, 2 * math.pi)
        for i in range(n):
            t = i / RATE
            out[i] += amp * math.exp(-t / d) * math.sin(2 * math.pi * f * t + phase)
    return out


def pluck(freq, seconds, rng, damping=0.996, bright=0.5):
    """A plucked string (a delay line fed back through a gentle low pass)."""
    period = max(2, int(RATE / freq))
    line = [rng.uniform(-1, 1) for _ in range(period)]
    out = []
    for i in range(int(seconds * RATE)):
        j = i % period
        v = line[j]
        nxt = line[(j + 1) % period]
        line[j] = damping * (bright * v + (1 - bright) * nxt)
        out.append(v)
    return out


def tone(freqs, seconds, shape="sine", vibrato=0.0):
    """A tone whose pitch follows the list `freqs` (glided over the length)."""
    n = int(seconds * RATE)
    out, phase = [], 0.0
    for i in range(n):
        pos = i / max(1, n - 1) * (len(freqs) - 1)
        k = min(int(pos), len(freqs) - 2) if len(freqs) > 1 else 0
        f = freqs[0] if len(freqs) == 1 else freqs[k] + (freqs[k + 1] - freqs[k]) * (pos - k)
        f *= 1 + vibrato * math.sin(2 * math.pi * 5.5 * i / RATE)
        phase += 2 * math.pi * f / RATE
        if shape == "saw":
            out.append((phase / math.pi) % 2 - 1)
        elif shape == "square":
            out.append(1.0 if math.sin(phase) >= 0 else -1.0)
        else:
            out.append(math.sin(phase))
    return out


def voice(f0, seconds, formants, rng, breath=0.25, growl=0.0):
    """A shouted vowel: a buzzing glottal source through three formant bands, with breath and,
    for a roar, a rough low flutter of the pitch."""
    src = []
    n = int(seconds * RATE)
    phase = 0.0
    for i in range(n):
        pos = i / max(1, n - 1) * (len(f0) - 1)
        k = min(int(pos), len(f0) - 2)
        f = f0[k] + (f0[k + 1] - f0[k]) * (pos - k)
        f *= 1 + 0.025 * math.sin(2 * math.pi * 6.0 * i / RATE) + rng.uniform(-0.012, 0.012)
        f *= 1 + growl * math.sin(2 * math.pi * 31.0 * i / RATE)
        phase = (phase + f / RATE) % 1.0
        src.append((1 - 2 * phase) * 0.6 + rng.uniform(-breath, breath))
    out = [0.0] * n
    for freq, gain, q in formants:
        band = biquad(src, "band", freq, q)
        for i in range(n):
            out[i] += gain * band[i]
    return [math.tanh(2.2 * v) for v in out]


def mix(*layers):
    """Layers as (samples, gain, offset in seconds), summed."""
    end = max(int(off * RATE) + len(s) for s, _, off in layers)
    out = [0.0] * end
    for s, gain, off in layers:
        o = int(off * RATE)
        for i, v in enumerate(s):
            out[o + i] += gain * v
    return out


def drive(samples, amount):
    return [math.tanh(amount * v) / math.tanh(amount) for v in samples]


# ---- recipes -----------------------------------------------------------------------------------

def tap(ctx):
    """A light knock on oak: a short woody body and a dry click."""
    rng = ctx.rng
    body = envelope(tone([720, 610], 0.09), 0.001, 0.035)
    knock = envelope(biquad(noise(0.05, rng), "band", 2400, 1.4), 0.0005, 0.008)
    return mix((body, 0.6, 0), (knock, 0.7, 0)), ["reverb", "12", "50", "20"]


def card(ctx, f_start, f_end, length, snap):
    """A card leaving the deck: a swish of paper and, for a snap, a crisp edge."""
    rng = ctx.rng
    swish = envelope(sweep(noise(length, rng), "band", f_start, f_end, 1.2), length * 0.35,
                     length * 0.5, curve=5)
    layers = [(swish, 0.9, 0)]
    if snap:
        layers.append((envelope(biquad(noise(0.03, rng), "high", 3000), 0.0005, 0.006), 0.6,
                       length * 0.55))
    return mix(*layers), ["reverb", "10", "50", "15"]


def dice(ctx, hits):
    """Two bone dice tumbling on a wooden table: each bounces with shrinking gaps and strength,
    and a faint rattle runs between the bounces."""
    rng = ctx.rng
    layers = []
    for die in range(2):
        t, gap = rng.uniform(0.0, 0.03) + 0.02 * die, rng.uniform(0.09, 0.13)
        for k in range(hits // 2 + die):
            strength = 0.9 * (0.78 ** k) * rng.uniform(0.7, 1.0)
            click = envelope(biquad(noise(0.03, rng), "band", rng.uniform(1800, 3400), 2.0),
                             0.0005, 0.006)
            wood = envelope(tone([rng.uniform(360, 540)], 0.05), 0.001, 0.018)
            layers += [(click, strength, t), (wood, 0.5 * strength, t)]
            t += gap * rng.uniform(0.75, 1.25)
            gap *= 0.72
    rattle = envelope(biquad(noise(0.45, rng), "band", 2600, 3.0), 0.02, 0.3, curve=3)
    layers.append((rattle, 0.05, 0.02))
    return mix(*layers), ["reverb", "18", "50", "25"]


def chest(ctx):
    """An iron-bound lid creaks open and coins glint inside."""
    rng = ctx.rng
    creak = envelope(biquad(tone([180, 230, 170, 260], 0.55, "saw", vibrato=0.04), "band", 900, 3),
                     0.05, 0.4, curve=2, hold=0.25)
    thump = envelope(biquad(noise(0.12, rng, brown=True), "low", 250), 0.002, 0.06)
    glints = [(partials(0.7, [(rng.uniform(3200, 5200), 1), (rng.uniform(6000, 7800), 0.5)],
                        rng, decay=0.18), 0.16, 0.6 + 0.07 * k) for k in range(6)]
    return mix((creak, 0.35, 0), (thump, 0.9, 0.55), *glints), ["reverb", "25", "50", "40"]


def coins(ctx):
    """A handful of coins poured onto a table."""
    rng = ctx.rng
    layers, t = [], 0.0
    for k in range(9):
        f = rng.uniform(2800, 4600)
        ring = partials(0.35, [(f, 1), (f * 2.76, 0.5), (f * 5.4, 0.25)], rng, decay=0.09)
        layers.append((ring, 0.25 * rng.uniform(0.6, 1.0), t))
        t += rng.uniform(0.025, 0.07)
    return mix(*layers), ["reverb", "15", "50", "20"]


def blade(ctx):
    """A sword cuts the air and rings."""
    rng = ctx.rng
    whoosh = envelope(sweep(noise(0.28, rng), "band", 500, 3500, 1.1), 0.12, 0.12, curve=6)
    ring = partials(0.6, [(2350, 1), (3720, 0.7), (5110, 0.45), (7400, 0.25)], rng, decay=0.22,
                    spread=0.01)
    hit = envelope(biquad(noise(0.04, rng), "high", 1500), 0.0005, 0.01)
    return mix((whoosh, 0.8, 0), (hit, 0.6, 0.2), (ring, 0.18, 0.2)), ["reverb", "20", "50", "30"]


def bow(ctx):
    """A bowstring twangs and an arrow hisses away."""
    rng = ctx.rng
    string = envelope(biquad(pluck(98, 0.5, rng, damping=0.992, bright=0.6), "low", 2600), 0.004,
                      0.25)
    body = envelope(tone([180, 120], 0.12), 0.001, 0.05)
    hiss = envelope(sweep(noise(0.35, rng), "band", 4200, 1800, 1.4), 0.03, 0.25, curve=5)
    return mix((string, 0.8, 0), (body, 0.5, 0), (hiss, 0.45, 0.03)), ["reverb", "18", "50", "30"]


def axe(ctx):
    """A heavy axe swings and bites into a shield."""
    rng = ctx.rng
    whoosh = envelope(sweep(noise(0.22, rng), "band", 300, 1400, 1.0), 0.12, 0.09, curve=6)
    thud = envelope(tone([120, 70], 0.2), 0.001, 0.09)
    crack = envelope(biquad(noise(0.1, rng), "band", 1300, 1.2), 0.0005, 0.03)
    splinter = envelope(biquad(noise(0.2, rng), "high", 2500), 0.002, 0.06)
    return (mix((whoosh, 0.7, 0), (thud, 1.0, 0.18), (crack, 0.8, 0.18), (splinter, 0.25, 0.2)),
            ["reverb", "22", "50", "30"])


def shout(ctx, f0, formants, seconds, growl, choir_note):
    """A battle cry: a sung vowel from the choir, bent up and down like a shout, under a buzzing
    formant voice with breath and growl."""
    rng = ctx.rng
    synth = envelope(voice(f0, seconds, formants, rng, growl=growl), 0.04, seconds * 0.5, curve=2.5,
                     hold=seconds * 0.35)
    sung = ctx.abc(f"L:1/8\nQ:1/4=120\nK:C\n%%MIDI program 52\n{choir_note}4|", 1.0,
                   ["bend", "0,250,0.12", "bend", "0.45,-350,0.4", "overdrive", "8"])
    sung = envelope(sung[: len(synth)], 0.03, seconds * 0.5, curve=2.5, hold=seconds * 0.35)
    return mix((synth, 0.6, 0), (sung, 0.7, 0)), \
        ["reverb", "30", "50", "45", "equalizer", "3000", "1q", "-3"]


MALE_A = [(730, 1.0, 5), (1090, 0.55, 6), (2440, 0.25, 8)]
MALE_O = [(570, 1.0, 5), (840, 0.6, 6), (2410, 0.2, 8)]
FEMALE_A = [(850, 1.0, 5), (1220, 0.6, 6), (2810, 0.3, 8)]
FEMALE_E = [(600, 1.0, 5), (1900, 0.45, 7), (2900, 0.3, 8)]


def chains(ctx):
    """Iron chains drawn tight: bursts of links clinking."""
    rng = ctx.rng
    layers, t = [], 0.0
    for k in range(16):
        f = rng.uniform(1500, 3200)
        link = partials(0.18, [(f, 1), (f * 2.3, 0.6), (f * 3.9, 0.3)], rng, decay=0.04)
        scrape = envelope(biquad(noise(0.03, rng), "band", rng.uniform(3000, 6000), 2), 0.001, 0.01)
        g = rng.uniform(0.5, 1.0) * (1.0 if k < 10 else 0.6)
        layers += [(link, 0.3 * g, t), (scrape, 0.4 * g, t)]
        t += rng.uniform(0.015, 0.06) if k % 5 else 0.12
    return mix(*layers), ["reverb", "20", "50", "30"]


def thunder(ctx, crack, length, distance):
    """Thunder: a crack, then a rolling rumble of swells and lesser cracks that dies away; the
    farther the storm, the darker and softer its crack."""
    rng = ctx.rng
    low = biquad(biquad(noise(length, rng, brown=True), "low", 700 - 350 * distance), "low", 900)
    mid = biquad(noise(length, rng), "band", 420 - 150 * distance, 0.6)
    n = len(low)
    swells = [(rng.uniform(0.15, 0.85) * length, rng.uniform(0.4, 1.0)) for _ in range(6)]
    widths = [rng.uniform(0.25, 0.45) for _ in swells]
    shaped = []
    for i in range(n):
        t = i / RATE
        g = sum(a * math.exp(-((t - c) / w) ** 2) for (c, a), w in zip(swells[:4], widths))
        fall = max(0.0, 1 - i / n) ** 1.3
        v = low[i] + 0.25 * mid[i] * g
        shaped.append(v * (0.4 + g) * fall * min(1.0, t / 0.03))
    layers = [(shaped, 1.0, 0)]
    for c, a in swells[4:]:
        burst = envelope(biquad(noise(0.5, rng), "band", 700 - 300 * distance, 0.8), 0.01, 0.2,
                         curve=3)
        layers.append((burst, 0.25 * a, c))
    if crack:
        snap = envelope(biquad(noise(0.4, rng), "high", 900 - 500 * distance), 0.002, 0.12, curve=3)
        layers.append((snap, 0.5 * (1 - distance), 0))
    return mix(*layers), ["reverb", "60", "50", "80"]


def mining(ctx, ring_freq, bright):
    """A pick strikes stone: a hard click, grit and a short ring of the iron."""
    rng = ctx.rng
    click = envelope(biquad(noise(0.02, rng), "high", 2000), 0.0003, 0.004)
    grit = envelope(biquad(noise(0.15, rng), "band", 1800, 0.8), 0.001, 0.05)
    ring = partials(0.3, [(ring_freq, 1), (ring_freq * 2.1, 0.5), (ring_freq * 3.3, 0.25)], rng,
                    decay=0.05 + 0.05 * bright)
    layers = [(click, 0.8, 0), (grit, 0.5, 0), (ring, 0.25 + 0.15 * bright, 0)]
    if bright > 0.5:
        gem = partials(0.6, [(2637, 1), (3951, 0.6), (5274, 0.3)], rng, decay=0.25)
        layers.append((gem, 0.18, 0.05))
    return mix(*layers), ["reverb", "15", "50", "25"]


def rage(ctx):
    """Fury: a war drum, a growl and a rising snarl."""
    rng = ctx.rng
    drum = envelope(tone([90, 55], 0.35), 0.002, 0.15)
    skin = envelope(biquad(noise(0.08, rng), "low", 600), 0.001, 0.03)
    growl = envelope(voice([95, 120, 150], 0.8, MALE_A, rng, breath=0.35, growl=0.08), 0.1, 0.3,
                     curve=2.5, hold=0.35)
    snarl = envelope(drive(biquad(tone([110, 330], 0.7, "saw"), "low", 1400), 3), 0.3, 0.2,
                     hold=0.25)
    return mix((drum, 1.0, 0), (skin, 0.6, 0), (growl, 0.5, 0.05), (snarl, 0.2, 0.05)), \
        ["reverb", "30", "50", "40"]


def heal(ctx):
    """Healing: a shimmer of harp and bells rising over a soft choir."""
    harp = ctx.abc("L:1/16\nQ:1/4=100\nK:D\n%%MIDI program 46\nDFAd fad'f' a'4 z4|", 0.8)
    bells = ctx.abc("L:1/8\nQ:1/4=100\nK:D\n%%MIDI program 8\nz a d' f' a'2 z2|", 0.5)
    choir = ctx.abc("L:1/8\nQ:1/4=100\nK:D\n%%MIDI program 52\n[DFA]6 z2|", 0.4)
    return mix((harp, 1.0, 0), (bells, 0.6, 0), (choir, 0.6, 0)), ["reverb", "50", "50", "70"]


def phrase(ctx, *voices):
    """Instruments playing short scores together; each voice is (program, score, gain)."""
    return mix(*((ctx.abc(f"L:1/8\nQ:1/4={tempo}\nK:{key}\n%%MIDI program {prog}\n{notes}", g), 1.0,
                  0) for prog, key, tempo, notes, g in voices)), ["reverb", "40", "50", "60"]


RECIPES = {
    "TapSound": lambda c: tap(c),
    "SoundCard1": lambda c: card(c, 1800, 5200, 0.16, False),
    "SoundCard2": lambda c: card(c, 1200, 3800, 0.22, False),
    "SoundCard3": lambda c: card(c, 2500, 6000, 0.12, True),
    "Dice1Sound": lambda c: dice(c, 7),
    "Dice2Sound": lambda c: dice(c, 9),
    "SoundChest": lambda c: chest(c),
    "SoundMoney2": lambda c: coins(c),
    "SoundSword": lambda c: blade(c),
    "SoundBow": lambda c: bow(c),
    "SoundAxe": lambda c: axe(c),
    "SoundBerserker1": lambda c: shout(c, [120, 150, 140, 105], MALE_A, 0.95, 0.05, "B,,"),
    "SoundBerserker2": lambda c: shout(c, [135, 160, 115], MALE_O, 0.7, 0.04, "C,"),
    "SoundBerserkerFemale1": lambda c: shout(c, [300, 360, 340, 270], FEMALE_A, 0.9, 0.025, "D"),
    "SoundBerserkerFemale2": lambda c: shout(c, [330, 390, 300], FEMALE_E, 0.65, 0.02, "E"),
    "SoundChains": lambda c: chains(c),
    "SoundThunder1": lambda c: thunder(c, True, 3.2, 0.0),
    "SoundThunder2": lambda c: thunder(c, True, 4.2, 0.4),
    "SoundThunder3": lambda c: thunder(c, False, 4.8, 0.8),
    "SoundEnrage": lambda c: rage(c),
    "SoundHeal": lambda c: heal(c),
    "SoundMining1": lambda c: mining(c, 1250, 0.0),
    "SoundMining2": lambda c: mining(c, 1480, 0.2),
    "SoundMining3": lambda c: mining(c, 1760, 1.0),
    # Victory: horn and brass call with harp and drum; the captain's victory is grander.
    "SoundWin1": lambda c: phrase(
        c, (60, "D", 132, "D A d2 a4|", 0.9), (46, "D", 132, "[DFAd]2 z2 [DFAd]4|", 0.6),
        (116, "D", 132, "D,,2 z2 D,,2 z2|", 0.5)),
    "SoundWin2": lambda c: phrase(
        c, (61, "D", 144, "A,D FA d2 f2|a4 z4|", 0.8), (52, "D", 144, "z4 [DFA]4|[DFAd]4 z4|", 0.6),
        (116, "D", 144, "D,,2 D,,2 D,,D,, D,,2|D,,4 z4|", 0.6)),
    "SoundDefeat1": lambda c: phrase(
        c, (60, "Dm", 116, "A2 G F E2 D2|D3|", 0.8), (42, "Dm", 116, "[D,A,]4 [C,G,]4|[D,A,]3|", 0.5),
        (116, "Dm", 116, "D,,4 z4|D,,2 z|", 0.5)),
    # Level up and rewards: a rising harp run with bells; a bright two-note chime.
    "SoundSuccess1": lambda c: phrase(
        c, (46, "G", 110, "G/B/d/g/ b/d'/g'/b'/ g'2 z2|", 0.8),
        (9, "G", 110, "z2 d' g' b'2 z2|", 0.5)),
    "SoundSuccess2": lambda c: phrase(
        c, (8, "C", 110, "g2 c'4 z2|", 0.8), (46, "C", 110, "[CEGc]6 z2|", 0.5)),
}

# The phone's notifications: each says what is ready in a few notes.
NOTIFICATIONS = {
    "notification_points": lambda c: phrase(
        c, (60, "D", 110, "A,2 D2 A3 z|z8|", 0.9), (116, "D", 110, "D,,2 z2 D,,2 z2|", 0.4)),
    "notification_training": lambda c: mix(
        (partials(1.4, [(880, 1), (2290, 0.6), (3520, 0.3)], c.rng, decay=0.5), 0.6, 0),
        (partials(1.2, [(1320, 1), (3430, 0.5)], c.rng, decay=0.4), 0.5, 0.3)),
    "notification_event": lambda c: mix(
        (coins(c)[0], 1.0, 0),
        (phrase(c, (8, "G", 120, "z2 g2 d'4|z8|", 0.8))[0], 0.8, 0)),
    "notification_scouting": lambda c: phrase(
        c, (75, "Em", 96, "B,2 E2 G2 B2|A4 z4|", 0.9), (46, "Em", 96, "[E,B,E]4 z4|", 0.5)),
}
