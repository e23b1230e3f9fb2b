#!/usr/bin/python3
"""Writes OUT_DIR/data/datagame.json: the heroes as they stand in assets/data/_source/heroes.json, and the enemies'
skills worked out from their kinds and attacks."""

import json
import sys
from pathlib import Path

DATA = Path(__file__).resolve().parents[2] / "assets/data"
ATTACKS = json.loads((DATA / "enemy_attacks.json").read_text())

AIMED, FALLING_VOLLEY, PAIR = 1, 2, 3
FLIGHT_UNITS = 22  # from the rearmost enemy to beyond the widest screen


def skill(kind, position, attack, regenerates):
    return {
        "id": position,
        "indexSkill": 3 * kind + position,
        "idGroup": FALLING_VOLLEY if "interval" in attack else PAIR if attack.get("isPair") else AIMED,
        "timedelay": attack.get("interval", 0),
        "timedir": attack.get("seconds") or round(FLIGHT_UNITS / attack["speed"], 2),
        "countAction": attack.get("repeats", 1),
        # The first skill of a kind that regenerates holds the share of its health that it wins back, in percent.
        "dame": regenerates if position == 0 else 0,
        "percent": 0,
    }


def main():
    document = json.loads((DATA / "_source/heroes.json").read_text())
    document["levelEnemy"] = [
        {"name": kind["name"],
         "skill": [skill(number, at, ATTACKS[name], kind.get("regenerates", 0)) for at, name in enumerate(kind["attacks"])]}
        for number, kind in enumerate(json.loads((DATA / "enemy_kinds.json").read_text()))
    ]
    out = Path(sys.argv[1]) / "data"
    out.mkdir(parents=True, exist_ok=True)
    (out / "datagame.json").write_text(json.dumps(document))


if __name__ == "__main__":
    main()
