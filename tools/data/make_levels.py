#!/usr/bin/python3
"""Writes OUT_DIR/data/leveldata.json from assets/data/_source/campaign.json (see the README beside it)."""

import json
import sys
from pathlib import Path

DATA = Path(__file__).resolve().parents[2] / "assets/data"
CAMPAIGN = json.loads((DATA / "_source/campaign.json").read_text())
KINDS = json.loads((DATA / "enemy_kinds.json").read_text())
CURVE, REWARDS = CAMPAIGN["curve"], CAMPAIGN["rewards"]

LEVELS_PER_TIER = 4
LAST_TIER = 18
FIRST_SLOTS = [[3], [4, 1], [3, 0, 4], [5, 0, 1, 4]]  # by the size of the wave


def along(points, x):
    """The height at x of the line through the points, which is level beyond its ends."""
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        if x <= x1:
            return y0 + (y1 - y0) * max(x - x0, 0) / (x1 - x0)
    return points[-1][1]


def hero_health(chapter, index):
    """Of a hero at the level that the briefing recommends, eased so that a tier starts gently and ends hard."""
    starts = [0, chapter["secondTierFrom"], *(chapter["thirdTierFrom"] + LEVELS_PER_TIER * n for n in range(LAST_TIER - 1))]
    tier = sum(index >= start for start in starts) - 1
    step = min(index - starts[tier], LEVELS_PER_TIER - 1) - (LEVELS_PER_TIER - 1) / 2
    return CURVE["heroHealth"] * 2 ** (tier + 1) * (1 + CURVE["riseWithinTier"] * step)


def joined(numbers):
    return "-".join(map(str, numbers))


def enemies(chapter, index, waves, pace):
    hero = hero_health(chapter, index)
    kinds = [kind for wave in waves for kind in wave]
    health = hero * along(CURVE["health"], index) * chapter["health"] * pace.get("health", 1)
    health *= CURVE["healthByWaves"][len(waves) - 1] * (1 + CURVE["healthPerCompanion"] * (len(kinds) / len(waves) - 1))
    toughness = sum(KINDS[kind]["toughness"] for kind in kinds)
    for number, wave in enumerate(waves, 1):
        for place, kind in enumerate(wave):
            out_of_step = 1 + 0.17 * place  # so that a wave does not act as one
            yield {
                "idEnemy": kind,
                "wave": number,
                "indexpos": FIRST_SLOTS[len(wave) - 1][place],
                "canMove": int(number > 1 or not pace.get("firstWaveStands")),
                "normalrate": round(pace["pause"] * out_of_step, 2),
                "attackrate": round(pace["attack"] * CURVE["attackSecondsByCrowd"][len(wave) - 1] * out_of_step, 2),
                "health": round(health * KINDS[kind]["toughness"] / toughness),
                "mana": round(hero * along(CURVE["power"], index) * pace.get("power", 1)),
                "dame": joined(CURVE["damagePercent"]),
                "percentSkill": joined(pace["weights"]),
            }


def rewards(index, is_milestone):
    gems = REWARDS["firstWinGems"]
    loot = REWARDS["milestoneLoot"] if is_milestone else REWARDS["loot"][index % len(REWARDS["loot"])]
    if is_milestone:
        bonus = gems["milestone"]
    elif (index + 1) % gems["everyLevels"] == 0:
        bonus = gems["usual"]
    else:
        bonus = int(round(along(REWARDS["firstWinCoins"], index), -1))
    return {
        "firstbonus": bonus,  # a small one is paid in gems
        "rewardcoin": 190 + 19 * index,
        "rewardbonus": joined(loot["amounts"]),
        "rewardpercent": joined([*loot["percent"], 100 - sum(loot["percent"])]),
    }


def level(chapter, index, line):
    line_up, _, last_word = line.rpartition(" ")
    if not last_word.isalpha():
        line_up, last_word = line, "steady"
    pace = CAMPAIGN["paces"][last_word]
    waves = [[int(kind) for kind in wave.split()] for wave in line_up.split("/")]
    entries = list(enemies(chapter, index, waves, pace))
    return {"id": index, "soboss": len(entries), "soWave": len(waves), **rewards(index, pace.get("isMilestone")), "idBoss": entries}


def main():
    chapters = [
        {"openAll": 1, "level": [level(chapter, index, line) for index, line in enumerate(chapter["levels"])]}
        for chapter in CAMPAIGN["chapters"]
    ]
    out = Path(sys.argv[1]) / "data"
    out.mkdir(parents=True, exist_ok=True)
    (out / "leveldata.json").write_text(json.dumps({"data": {"chapter": chapters}}))


if __name__ == "__main__":
    main()
