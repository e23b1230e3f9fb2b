#!/usr/bin/python3
"""Measures the built sounds and music, and fails on clipping, a stray level, a bad loop or a hole in a clip bank.

Usage: check_audio.py BUILT_ASSETS_DIR
"""

import json
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from audio import EFFECT_LEVEL_DB, MUSIC_LEVEL_DB, RATE_HZ, decibels, decode, loudness_db, peak, read_recipes, rms

ROOT = Path(__file__).resolve().parent.parent.parent
MAX_PEAK_DB = -1
EFFECT_RANGE_DB = (EFFECT_LEVEL_DB - 12, EFFECT_LEVEL_DB + 4)
MUSIC_RANGE_DB = (MUSIC_LEVEL_DB - 1, MUSIC_LEVEL_DB + 1)
MAX_EDGE_DB = -50
MIN_MUSIC_S = 45
SEAM_FRAMES = RATE_HZ // 50
MAX_SEAM_STEP = 1.5
MAX_SEAM_DIP_DB = 15


def seam_step(channel):
    """The jump from the last sample to the first, against the largest one nearby: a click is well above 1."""
    sides = (channel[-SEAM_FRAMES:], channel[:SEAM_FRAMES])
    return abs(channel[0] - channel[-1]) / max(1e-9, *(abs(b - a) for side in sides for a, b in zip(side, side[1:])))


def loop_figures(samples, channels):
    step = max(seam_step(samples[channel::channels]) for channel in range(channels))
    edge = SEAM_FRAMES * channels
    dip_db = decibels(rms(samples)) - decibels(min(rms(samples[:edge]), rms(samples[-edge:])))
    return [("seam step", step, 0, MAX_SEAM_STEP), ("seam dip dB", dip_db, -MAX_SEAM_DIP_DB, MAX_SEAM_DIP_DB)]


def effect_figures(name, samples, loops):
    edge = ("edge dB", decibels(max(abs(samples[0]), abs(samples[-1]))), -200, MAX_EDGE_DB)
    return [
        ("seconds", len(samples) / RATE_HZ, 0.01, 5),
        ("peak dB", decibels(peak(samples)), -30, MAX_PEAK_DB),
        ("level dB", loudness_db(samples, name), *EFFECT_RANGE_DB),
        *(loop_figures(samples, 1) if loops else [edge]),
    ]


def music_figures(samples):
    return [
        ("seconds", len(samples) / 2 / RATE_HZ, MIN_MUSIC_S, 300),
        ("peak dB", decibels(peak(samples)), -30, MAX_PEAK_DB),
        ("level dB", decibels(rms(samples)), *MUSIC_RANGE_DB),
        *loop_figures(samples, 2),
    ]


def main():
    built = Path(sys.argv[1])
    measured = {}
    for name, recipe in read_recipes(ROOT).items():
        measured[name] = effect_figures(name, decode(built / f"{name}.wav", name), recipe.get("loop"))
    for name in sorted(f"music/{score.stem}" for score in (ROOT / "assets/music").glob("*.abc")):
        measured[name] = music_figures(decode(built / f"{name}.ogg", name))

    faults = []
    for name, figures in measured.items():
        print(f"{name:30}", *(f"{label} {value:6.2f} " for label, value, _, _ in figures))
        faults += [f"{name}: {label} {value:.2f} is outside {low} to {high}" for label, value, low, high in figures if not low <= value <= high]
    for bank, clips in json.loads((built / "data/sound_banks.json").read_text()).items():
        faults += [f"{bank}: there is no clip {clip}" for clip in clips if clip not in measured]
    sys.exit("\n".join(faults) or None)


if __name__ == "__main__":
    main()
