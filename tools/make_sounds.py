#!/usr/bin/env python3
"""Writes the game's sounds into content/audio/ as small WAV files.

Every sound is made from sine, square and noise voices with simple envelopes, so the
files are the same on every machine and can be made again at any time:

    python3 tools/make_sounds.py            # into content/audio/
    python3 tools/make_sounds.py --out DIR  # somewhere else

Mono, 22050 samples a second, 8 bits: a few kilobytes a sound effect, under 90 KB a
music loop. Only the standard library is used.
"""

import argparse
import functools
import math
import os
import struct
import wave

RATE = 22050
TAU = 2.0 * math.pi


class Noise:
    """A small linear congruential generator: the same hiss on every machine."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 2147483648.0 - 1.0


def samples(seconds):
    return int(round(seconds * RATE))


def silence(seconds):
    return [0.0] * samples(seconds)


def add(into, sound, at=0.0, gain=1.0):
    """Mixes `sound` into `into` starting `at` seconds in (growing it when needed)."""
    start = samples(at)
    if len(into) < start + len(sound):
        into.extend([0.0] * (start + len(sound) - len(into)))
    for i, v in enumerate(sound):
        into[start + i] += v * gain
    return into


def envelope(n, attack, decay_rate):
    """A quick rise and an exponential fall, `decay_rate` per second."""
    a = max(1, samples(attack))
    fall = math.exp(-decay_rate / RATE)
    out = [0.0] * n
    level = 1.0
    for i in range(n):
        out[i] = level * (i / a if i < a else 1.0)
        level *= fall
    return out


def fade_end(sound, seconds=0.01):
    """Brings the last moments to silence so nothing clicks when the sound stops."""
    n = min(len(sound), samples(seconds))
    for i in range(n):
        sound[len(sound) - 1 - i] *= i / n
    return sound


@functools.lru_cache(maxsize=None)
def tone(freq, seconds, shape="sine", attack=0.002, decay=8.0, sweep_to=None):
    """One voice; with `sweep_to` its pitch glides there over the sound. (Kept: music
    repeats its notes; callers never change what they are given.)"""
    n = samples(seconds)
    env = envelope(n, attack, decay)
    out = []
    phase = 0.0
    for i in range(n):
        f = freq if sweep_to is None else freq + (sweep_to - freq) * i / n
        phase += f / RATE
        x = phase % 1.0
        if shape == "sine":
            v = math.sin(TAU * x)
        elif shape == "square":
            v = 1.0 if x < 0.5 else -1.0
        elif shape == "triangle":
            v = 4.0 * abs(x - 0.5) - 1.0
        else:
            raise ValueError(shape)
        out.append(v * env[i])
    return tuple(out)


def noise(seconds, seed, decay=20.0, smooth=0.0, attack=0.001):
    """Hiss; `smooth` (0 … 1) takes the top off for a duller sound."""
    n = samples(seconds)
    env = envelope(n, attack, decay)
    gen = Noise(seed)
    out = []
    last = 0.0
    for i in range(n):
        last = last * smooth + gen.next() * (1.0 - smooth)
        out.append(last * env[i])
    return out


def whoosh(seconds, seed, rising):
    """Noise whose brightness follows a rise (or a fall), with a swell in the middle."""
    n = samples(seconds)
    gen = Noise(seed)
    out = []
    last = 0.0
    for i in range(n):
        t = i / n
        bright = t if rising else 1.0 - t
        smooth = 0.96 - 0.6 * bright
        last = last * smooth + gen.next() * (1.0 - smooth)
        out.append(last * math.sin(math.pi * t) * 2.5)
    return out


def normalise(sound, peak=0.85):
    top = max((abs(v) for v in sound), default=0.0)
    if top <= 0.0:
        return sound
    return [v * peak / top for v in sound]


# ---- sound effects -------------------------------------------------------------------------

def player_move():
    # A soft footstep: a low thump under a short scuff.
    s = list(tone(85, 0.09, "sine", decay=45.0, sweep_to=55))
    add(s, noise(0.06, seed=11, decay=70.0, smooth=0.7), gain=0.5)
    return fade_end(normalise(s, 0.7))


def player_hit():
    # A falling buzz with a crack on top.
    s = list(tone(320, 0.3, "square", decay=9.0, sweep_to=110))
    add(s, noise(0.12, seed=23, decay=30.0, smooth=0.3), gain=0.8)
    return fade_end(normalise(s))


def colect_coin():
    # Two bright notes, B5 then E6.
    s = list(tone(988, 0.08, "square", decay=25.0))
    add(s, tone(1319, 0.22, "square", decay=14.0), at=0.07)
    return fade_end(normalise(s, 0.6))


def spear(rising):
    s = whoosh(0.26, seed=31 if rising else 37, rising=rising)
    # The blade's ring as it stops, high when it shoots up, lower when it drops.
    ring = tone(1250 if rising else 700, 0.12, "sine", decay=30.0)
    add(s, ring, at=0.17, gain=0.5)
    if not rising:
        add(s, tone(120, 0.1, "sine", decay=40.0, sweep_to=70), at=0.19, gain=0.8)
    return fade_end(normalise(s))


def spikes(up):
    # Metal sliding out (or in): a click and a few inharmonic partials.
    base = 1800 if up else 950
    s = noise(0.015, seed=41 if up else 43, decay=200.0)
    for k, ratio in enumerate((1.0, 1.47, 2.16)):
        add(s, tone(base * ratio, 0.2, "sine", decay=18.0 + 8 * k), at=0.005, gain=0.6 / (k + 1))
    return fade_end(normalise(s, 0.75))


def flame():
    # A burner catching: a dull roar that swells and dies, with crackles on top.
    n = samples(0.9)
    gen = Noise(83)
    s = []
    last = 0.0
    for i in range(n):
        t = i / n
        last = last * 0.93 + gen.next() * 0.07
        swell = math.sin(math.pi * min(t * 1.6, 1.0)) if t < 0.32 else math.exp(-(t - 0.32) * 3.2)
        s.append(last * swell * 3.0)
    for k, at in enumerate((0.05, 0.14, 0.22, 0.37, 0.5, 0.66)):
        add(s, noise(0.012, seed=89 + k, decay=260.0), at=at, gain=0.35)
    add(s, tone(70, 0.6, "sine", attack=0.05, decay=3.5), gain=0.5)
    return fade_end(normalise(s, 0.8))


def saw():
    # A blade spinning up: a buzzing whine rising in pitch, a metallic ring over it.
    n = samples(1.2)
    gen = Noise(97)
    s = []
    phase = 0.0
    for i in range(n):
        t = i / n
        f = 170.0 + 430.0 * (1.0 - math.exp(-t * 3.0)) + 12.0 * math.sin(TAU * 9.0 * t * 1.2)
        phase += f / RATE
        x = phase % 1.0
        buzz = 2.0 * x - 1.0   # a sawtooth
        level = min(t * 6.0, 1.0) * (1.0 - max(t - 0.8, 0.0) * 2.5)
        s.append((buzz * 0.7 + gen.next() * 0.12) * level)
    add(s, tone(2350, 1.1, "sine", attack=0.2, decay=2.0), gain=0.18)
    return fade_end(normalise(s, 0.7), 0.05)


def arrow_rise():
    # A bowstring's twang, then the arrow's hiss.
    s = list(tone(196, 0.3, "triangle", attack=0.001, decay=14.0, sweep_to=150))
    add(s, tone(392, 0.2, "sine", attack=0.001, decay=22.0), gain=0.4)
    add(s, whoosh(0.22, seed=101, rising=False), at=0.03, gain=0.35)
    return fade_end(normalise(s, 0.8))


def arrow_destroy():
    # Something stopped by a wall: a dull thunk and a splintering crack.
    s = list(tone(150, 0.2, "sine", attack=0.001, decay=28.0, sweep_to=70))
    add(s, noise(0.08, seed=103, decay=45.0, smooth=0.35), gain=0.7)
    add(s, noise(0.03, seed=107, decay=120.0), at=0.02, gain=0.35)
    return fade_end(normalise(s, 0.8))


def sting_fire():
    # The stinger spits: a sharp hiss with a rising blip.
    s = noise(0.12, seed=109, decay=30.0, smooth=0.1)
    add(s, tone(480, 0.16, "sine", attack=0.002, decay=16.0, sweep_to=1300), gain=0.6)
    return fade_end(normalise(s, 0.7))


def sting_hit():
    # The sting lands: a wet splat and a few bubbles of poison.
    s = noise(0.2, seed=113, decay=16.0, smooth=0.75)
    add(s, tone(110, 0.15, "sine", attack=0.001, decay=25.0, sweep_to=60), gain=0.6)
    for k, (at, f) in enumerate(((0.12, 620), (0.2, 840), (0.27, 700), (0.36, 950))):
        add(s, tone(f, 0.07, "sine", attack=0.003, decay=40.0, sweep_to=f * 1.5), at=at, gain=0.3)
    return fade_end(normalise(s, 0.75))


def button_click():
    s = list(tone(1500, 0.05, "sine", attack=0.0005, decay=90.0))
    add(s, noise(0.008, seed=53, decay=400.0), gain=0.3)
    return fade_end(normalise(s, 0.6))


def minigame_tap():
    # A short wooden tick with a metallic glint: the lock's paddle and the pipes' turns.
    s = list(tone(880, 0.07, "triangle", attack=0.0005, decay=60.0))
    add(s, tone(2637, 0.05, "sine", attack=0.0005, decay=120.0), gain=0.35)
    add(s, noise(0.01, seed=71, decay=300.0, smooth=0.4), gain=0.4)
    return fade_end(normalise(s, 0.65))


def minigame_open():
    # A rising sweep and two soft bells as the puzzle slides in.
    s = whoosh(0.45, seed=73, rising=True)
    s = [v * 0.5 for v in s]
    add(s, tone(659.25, 0.5, "sine", attack=0.005, decay=6.0), at=0.3, gain=0.5)
    add(s, tone(987.77, 0.6, "sine", attack=0.005, decay=5.0), at=0.42, gain=0.45)
    return fade_end(normalise(s, 0.7))


def minigame_finish():
    # The lock springs open: a clack, then a bright rising arpeggio (C, E, G, C).
    s = noise(0.03, seed=79, decay=90.0, smooth=0.2)
    add(s, tone(180, 0.08, "square", decay=40.0, sweep_to=120), gain=0.5)
    for k, name in enumerate(("C5", "E5", "G4", "C5")):
        freq = NOTE[name] * (2.0 if k == 2 else 1.0) * (2.0 if k == 3 else 1.0)
        add(s, tone(freq, 0.35, "triangle", attack=0.004, decay=7.0), at=0.08 + 0.09 * k, gain=0.6)
    return fade_end(normalise(s, 0.75))


# ---- the creatures ---------------------------------------------------------------------

def bat():
    # Three quick high squeaks over the flutter of wings.
    s = []
    for k in range(3):
        add(s, tone(3100 - 250 * k, 0.05, "triangle", attack=0.002, decay=40.0, sweep_to=3900 - 250 * k), at=0.07 * k, gain=0.55)
    for k in range(5):
        add(s, noise(0.035, seed=101 + k, decay=70.0, smooth=0.75), at=0.04 * k, gain=0.6)
    return fade_end(normalise(s, 0.7))


def beety():
    # A dry chitter: clicks close together, a little faster towards the end.
    s = []
    at = 0.0
    for k in range(8):
        add(s, noise(0.012, seed=111 + k, decay=260.0, smooth=0.2), at=at, gain=0.8)
        add(s, tone(1900 + 90 * (k % 3), 0.02, "square", attack=0.0005, decay=200.0), at=at, gain=0.25)
        at += 0.042 - 0.002 * k
    return fade_end(normalise(s, 0.7))


def poskok(up):
    # Earth bursting open as it comes up (a rising pop), or falling in as it goes down.
    s = noise(0.16, seed=121 if up else 127, decay=22.0, smooth=0.85)
    if up:
        add(s, tone(140, 0.12, "sine", decay=25.0, sweep_to=420), at=0.02, gain=0.9)
        add(s, tone(880, 0.05, "triangle", decay=60.0), at=0.11, gain=0.3)
    else:
        add(s, tone(360, 0.16, "sine", decay=18.0, sweep_to=90), gain=0.9)
        add(s, noise(0.05, seed=131, decay=60.0, smooth=0.6), at=0.12, gain=0.6)
    return fade_end(normalise(s, 0.75))


# ---- music loops ---------------------------------------------------------------------------

NOTE = {"A2": 110.0, "C3": 130.81, "D3": 146.83, "E3": 164.81, "F2": 87.31, "G2": 98.0, "A3": 220.0,
        "C4": 261.63, "D4": 293.66, "E4": 329.63, "F4": 349.23, "G4": 392.0, "A4": 440.0, "B4": 493.88,
        "C5": 523.25, "D5": 587.33, "E5": 659.25}


def loop_of(beats, bpm):
    return silence(beats * 60.0 / bpm)


def place(track, note_sound, at):
    """Adds a note, wrapping what runs past the loop's end to its start, so it loops seamlessly."""
    start = samples(at)
    n = len(track)
    for i, v in enumerate(note_sound):
        track[(start + i) % n] += v
    return track


def menu_music():
    # 120 beats a minute, two bars: an unhurried arpeggio over Am, F, C, G.
    bpm = 120
    beat = 60.0 / bpm
    track = loop_of(8, bpm)
    chords = [("A2", ["A3", "C4", "E4", "A4"]), ("F2", ["F4", "A3", "C4", "F4"]),
              ("C3", ["C4", "E4", "G4", "C5"]), ("G2", ["G4", "B4", "D4", "G4"])]
    for c, (bass, notes) in enumerate(chords):
        at = c * 2 * beat
        place(track, [v * 0.45 for v in tone(NOTE[bass], 2 * beat, "sine", attack=0.02, decay=1.2)], at)
        # Up the chord in sixteenths, then back down a little softer.
        for k, name in enumerate(notes + notes[::-1]):
            n = tone(NOTE[name], beat * 0.9, "triangle", attack=0.005, decay=4.0)
            place(track, [v * (0.3 if k < 4 else 0.2) for v in n], at + k * beat * 0.25)
    return normalise(track, 0.7)


def game_music():
    # 140 beats a minute, two bars: a pulsing bass, a short lead figure and off-beat ticks.
    bpm = 140
    beat = 60.0 / bpm
    eighth = beat / 2
    track = loop_of(8, bpm)
    bass_line = ["A2", "A2", "C3", "A2", "G2", "G2", "E3", "G2", "F2", "F2", "A2", "F2", "E3", "E3", "D3", "E3"]
    for i, name in enumerate(bass_line):
        n = tone(NOTE[name], eighth * 0.95, "square", attack=0.003, decay=9.0)
        place(track, [v * 0.22 for v in n], i * eighth)
    lead = [("E5", 0), ("D5", 1.5), ("C5", 2), ("A4", 3), ("C5", 4.5), ("D5", 5), ("E5", 6), ("G4", 7)]
    for name, at in lead:
        n = tone(NOTE[name], beat * 0.8, "triangle", attack=0.004, decay=5.0)
        place(track, [v * 0.35 for v in n], at * beat)
    for i in range(8):
        tick = noise(0.03, seed=61 + i, decay=120.0)
        place(track, [v * 0.25 for v in tick], i * beat + eighth)
    return normalise(track, 0.7)


SOUNDS = {
    "PlayerMove": player_move,
    "PlayerHit": player_hit,
    "ColectCoin": colect_coin,
    "SpearUp": lambda: spear(True),
    "SpearDown": lambda: spear(False),
    "Spikes_Up": lambda: spikes(True),
    "Spikes_Down": lambda: spikes(False),
    "Flame": flame,
    "Saw": saw,
    "ArrowRise": arrow_rise,
    "ArrowDestroy": arrow_destroy,
    "StingFire": sting_fire,
    "StingHit": sting_hit,
    "ButtonClick": button_click,
    "MinigameTap": minigame_tap,
    "MinigameOpen": minigame_open,
    "MinigameFinish": minigame_finish,
    "Bat": bat,
    "Beety": beety,
    "PoskokUp": lambda: poskok(True),
    "PoskokDown": lambda: poskok(False),
    "MenuMusic": menu_music,
    "GameMusic": game_music,
}


def write_wav(path, sound):
    # Every sound is normalised below full scale, so no sample leaves 0 … 255.
    data = bytes([int(128.5 + 127.0 * v) for v in sound])
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(1)
        w.setframerate(RATE)
        w.writeframes(data)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "content", "audio"), help="folder to write into")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    total = 0
    for name, make in SOUNDS.items():
        path = os.path.join(args.out, name + ".wav")
        write_wav(path, make())
        total += os.path.getsize(path)
    print("wrote %d sounds, %d bytes, into %s" % (len(SOUNDS), total, os.path.normpath(args.out)))


if __name__ == "__main__":
    main()
