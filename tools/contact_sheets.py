#!/usr/bin/python3
"""Draws the cast with the game's own engine, for looking over: contact_sheets.py OUT_DIR [PREFIX ...].

It needs build/playtest. With prefixes, such as "levels" or "attacks_0", only the sheets named so are made.
"""

import json
import subprocess
import sys
import tempfile
from pathlib import Path

from PIL import Image, ImageDraw

ROOT = Path(__file__).resolve().parents[1]
ASSETS = ROOT / "build/assets"
KINDS = json.loads((ASSETS / "data/enemy_kinds.json").read_text())
HEROES = ("tarok", "morrin", "oltar", "brask")
FIGURE_PX, FIELD_PX = (280, 280), (480, 270)
KINDS_PER_SHEET = 6

# The moments at which an animation, an action or an attack is shown, in seconds.
HERO_POSES = {"idle_2": [0.3], "move_up": [0.3], "move_down": [0.3], "block": [0.3], "tu_skill_1": [0.3], "skill_1": [0.3],
              "skill_2": [0.12], "skill_3": [0.03, 0.2], "tu_skill_4": [0.3], "skill_4": [0.08, 0.3], "tu_skill_more": [0.3],
              "skill_more": [0.65], "skill_melee_1": [0.1, 0.16], "skill_melee_2": [0.12, 0.18],
              "skill_melee_3": [0.1, 0.12, 0.16, 0.18],
              "transform": [0.28, 0.45]}
ENEMY_POSES = {"idle": [0.5], "skill_1": [0.4, 0.55], "skill_2": [0.3, 0.45], "tu_skill_3": [0.3], "skill_3": [0.55]}
ACTIONS = {"special 1": (1, [1, 1.85]), "single": (2, [0.25, 0.65]), "multi": (3, [0.45, 0.85]), "special 2": (4, [2.5, 3.6, 5]),
           "melee": (5, [0.14, 0.36, 0.6]), "transform": (6, [0.2, 0.45]), "final": (7, [1.35, 2.1, 3.1])}
ATTACKS = {1: [1.95], 2: [2.1], 3: [0.7, 1.65, 2.7]}
REST_SECONDS = 4


def moments(caption, setup, seconds):
    """Cells, each a caption and the commands that lead to its picture."""
    waits = [f"wait {now - before:.2f}" for before, now in zip([0, *seconds], seconds)]
    return [(caption, f"{setup}\n{waits[0]}"), *((caption, wait) for wait in waits[1:])]


def figure(caption, rig, skin="default", animation="idle", seconds=(0.5,), units=4.4):
    return moments(caption, f"figure {rig} {skin} {animation} {units}", seconds)


def levels(*rigs):
    for rig in rigs:
        for skin in json.loads((ASSETS / f"rigs/{rig}.json").read_text())["skins"]:
            if skin != "default":
                yield from figure(f"{rig} {skin}", rig, skin, "idle_2")


def poses(rig, skin, animations, units=5.4):
    for animation, seconds in animations.items():
        yield from figure(f"{rig} {animation}", rig, skin, animation, seconds, units)


def friends():
    for index in range(6):
        yield from poses(f"friends/teammate_{index}", "default", {"idle": [0.5], "skill_2": [0.22, 0.36]}, 2.2)
    yield from poses("friends/gift_pet", "default", {"idle": [0.5], "nem_dau": [0.3, 0.45]}, 2.2)
    yield from poses("enemies/pet", "default", {"idle": [0.5], "skill_1": [0.4, 0.55]}, 2.2)


def actions(hero):
    for name, (action, seconds) in ACTIONS.items():
        yield from moments(name, f"arena {hero} 1 1\nfoe 1\nwait 1\nact {action}", seconds)


def attacks(kinds):
    for kind in kinds:
        for skill, seconds in ATTACKS.items():
            start = "arena 1 1\n" if (kind, skill) == (kinds[0], 1) else ""
            caption = f"{KINDS[kind]['name']}: {KINDS[kind]['attacks'][skill - 1]}"
            yield from moments(caption, f"{start}wait {REST_SECONDS}\nfoe {kind}\nattack {skill}", seconds)


def sheets():
    """Each sheet's name, the size of its cells, its number of columns and its cells."""
    yield "levels_tarok", FIGURE_PX, 7, levels("heroes/tarok")
    yield "levels_morrin", FIGURE_PX, 7, levels("heroes/morrin")
    yield "levels_others", FIGURE_PX, 6, levels("heroes/oltar", "heroes/brask", "heroes/sefir")
    yield "levels_rivals", FIGURE_PX, 7, levels("enemies/rival_14", "enemies/rival_15")
    yield "kinds", FIGURE_PX, 7, [cell for kind in KINDS for cell in figure(kind["name"], kind["rig"])]
    yield "friends", FIGURE_PX, 6, friends()
    for number, hero in enumerate(HEROES, 1):
        yield f"poses_{hero}", FIGURE_PX, 7, poses(f"heroes/{hero}", "asc_14" if number <= 2 else "asc_2", HERO_POSES)
        yield f"actions_{hero}", FIELD_PX, 4, actions(number)
    for page, first in enumerate(range(0, len(KINDS), KINDS_PER_SHEET)):
        kinds = range(len(KINDS))[first:first + KINDS_PER_SHEET]
        rigs = [KINDS[kind]["rig"] for kind in kinds if KINDS[kind]["plan"] != "rival"]
        yield f"poses_enemies_{page}", FIGURE_PX, 7, [cell for rig in rigs for cell in poses(rig, "default", ENEMY_POSES)]
        yield f"attacks_{page}", FIELD_PX, 5, attacks(kinds)


def draw(size, columns, cells):
    width, height = size
    sheet = Image.new("RGB", (width * columns, height * -(-len(cells) // columns)))
    with tempfile.TemporaryDirectory() as folder:
        script = [f"include {ROOT}/tests/play/common/returning_player.inc", "launch"]
        script += [f"{commands}\nshot {folder}/{index}.png" for index, (_, commands) in enumerate(cells)]
        subprocess.run([ROOT / "build/playtest", "--size", f"{width * 2}x{height * 2}", "-"], input="\n".join(script),
                       text=True, check=True)
        for index, (caption, _) in enumerate(cells):
            picture = Image.open(f"{folder}/{index}.png").convert("RGB").resize(size, Image.LANCZOS)
            ImageDraw.Draw(picture).text((4, height - 14), caption)
            sheet.paste(picture, (index % columns * width, index // columns * height))
    return sheet


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    out, prefixes = Path(sys.argv[1]), tuple(sys.argv[2:]) or ""
    out.mkdir(parents=True, exist_ok=True)
    for name, size, columns, cells in sheets():
        if name.startswith(prefixes):
            draw(size, columns, list(cells)).save(out / f"{name}.png")
            print(out / f"{name}.png")


if __name__ == "__main__":
    main()
