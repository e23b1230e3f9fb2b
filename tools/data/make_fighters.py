#!/usr/bin/python3
"""Writes OUT_DIR/data/datagame.json: the heroes as they stand in assets/data/_source/heroes.json, and the enemies'
skills worked out from their kinds and attacks. It refuses a kind that picks an attack which the fight cannot fire for
it, as the program in $DUSK_ENEMY_SKILLS tells."""

import json
import os
import subprocess
import sys
from pathlib import Path

DATA = Path(__file__).resolve().parents[2] / "assets/data"
ATTACKS = json.loads((DATA / "enemy_attacks.json").read_text())

AIMED, FALLING_VOLLEY, PAIR = 1, 2, 3
GROUP_NAMES = {AIMED: "an aimed skill", FALLING_VOLLEY: "a volley", PAIR: "a pair"}
PLACES = ("first", "second", "third")
FLIGHT_UNITS = 22  # from the rearmost enemy to beyond the widest screen


def group_of(attack):
    return FALLING_VOLLEY if "interval" in attack else PAIR if attack.get("isPair") else AIMED


def check_skills(kinds):
    """Exits with one line naming the first attack that the fight cannot fire for the kind that picks it."""
    program = os.environ.get("DUSK_ENEMY_SKILLS")
    if not program:
        sys.exit("DUSK_ENEMY_SKILLS names no program: build the assets with CMake, which builds enemy-skills")
    fires = json.loads(subprocess.run([program, str(len(kinds))], capture_output=True, check=True, text=True).stdout)
    for number, kind in enumerate(kinds):
        for place, name in enumerate(kind["attacks"]):
            group = group_of(ATTACKS[name])
            if group not in fires[number][place]:
                sys.exit(
                    f"assets/data/enemy_kinds.json: {kind['name']} (kind {number}) cannot fire {name}, "
                    f"{GROUP_NAMES[group]}, as its {PLACES[place]} attack; "
                    "EnemyId::CanFire in src/fighters/enemy/enemy_id.h tells which kinds can"
                )


def skill(kind, position, attack, regenerates):
    return {
        "id": position,
        "indexSkill": 3 * kind + position,
        "idGroup": group_of(attack),
        "timedelay": attack.get("interval", 0),
        "timedir": attack.get("seconds") or round(FLIGHT_UNITS / attack["speed"], 2),
        "countAction": attack.get("repeats", 1),
        # The first skill of a kind that regenerates holds the share of its health that it wins back, in percent.
        "dame": regenerates if position == 0 else 0,
        "percent": 0,
    }


def main():
    kinds = json.loads((DATA / "enemy_kinds.json").read_text())
    check_skills(kinds)
    document = json.loads((DATA / "_source/heroes.json").read_text())
    document["levelEnemy"] = [
        {"name": kind["name"],
         "skill": [skill(number, at, ATTACKS[name], kind.get("regenerates", 0)) for at, name in enumerate(kind["attacks"])]}
        for number, kind in enumerate(kinds)
    ]
    out = Path(sys.argv[1]) / "data"
    out.mkdir(parents=True, exist_ok=True)
    (out / "datagame.json").write_text(json.dumps(document))


if __name__ == "__main__":
    main()
