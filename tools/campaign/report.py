#!/usr/bin/python3
"""Plays the campaign with playtest's scripted fighters, writes a report with plots, and fails when the game's balance
misses one of its aims (see the README beside this file)."""

import argparse
import csv
import json
import os
import subprocess
import sys
from concurrent.futures import FIRST_EXCEPTION, ThreadPoolExecutor, wait
from dataclasses import dataclass
from pathlib import Path
from statistics import mean, median, quantiles

from plot import line_plot

ROOT = Path(__file__).resolve().parents[2]
HEROES = {1: "Tarok", 2: "Morrin", 3: "Oltar", 4: "Brask"}
LEVEL_COUNTS = {1: 100, 2: 83, 3: 83, 4: 100}  # Brask follows Tarok's story, Oltar Morrin's
STORY_MATCHES = 250
RETRIES = 5
LEVELS_PER_POINT = 4


@dataclass(frozen=True)
class Trial:
    """One way of playing the levels."""

    name: str
    manner: str = ""
    transforms: str = "recommended"
    heroes: tuple = tuple(HEROES)
    first_level: int = 0
    seconds: int = 300  # a fight that is still going on then counts as not won


RECOMMENDED = Trial("recommended")
CLUMSY = Trial("clumsy", "clumsy")
RECKLESS = Trial("never dodges", "reckless")
MELEE = Trial("melee alone", "melee")
THREE_BELOW = Trial("three below", transforms="recommended-3", heroes=(1, 2), first_level=9)
IDLE = Trial("does nothing", "idle", seconds=7200)  # on the first levels the pet keeps a sturdy hero up for long
TRIALS = [RECOMMENDED, CLUMSY, RECKLESS, MELEE, THREE_BELOW, IDLE]


class Campaign:
    """Plays matches, and keeps playtest's report of each."""

    def __init__(self, playtest):
        self.playtest = playtest
        self.matches = []

    def play(self, script, seed):
        run = subprocess.run([self.playtest, "--seed", str(seed), "-"], input=script, text=True, capture_output=True)
        if run.returncode != 0:
            sys.exit(f"With seed {seed}: {run.stderr}")
        return [json.loads(line) | {"seed": seed} for line in run.stdout.splitlines()]

    def fight(self, trial, hero, levels, seed):
        script = f"include {ROOT}/tests/play/result/veteran.inc\nlaunch\n" + "".join(
            f"arena {hero} {level} {trial.transforms}\nfight {trial.seconds} {trial.manner} only\nmatch\n" for level in levels
        )
        return [match | {"trial": trial.name} for match in self.play(script, seed)]

    def story(self, reflexes, seed):
        script = f"launch\nstory {LEVEL_COUNTS[1] - 1} {STORY_MATCHES} {reflexes}\nexpect level100passed == 1\n"
        return self.play(script, seed)

    def of(self, trial, hero):
        return [match for match in self.matches if (match["trial"], match["hero"]) == (trial.name, hero)]

    def unwinnable(self, hero):
        matches = self.of(RECOMMENDED, hero)
        never_won = {match["level"] for match in matches} - {match["level"] for match in wins(matches)}
        return [level for level in sorted(never_won) if not wins(self.fight(RECOMMENDED, hero, [level] * RETRIES, 1))]


def wins(matches):
    return [match for match in matches if match["won"]]


def win_rate(matches):
    return len(wins(matches)) / len(matches)


def middle(matches, field):
    """Of the matches that were won."""
    return median(match[field] for match in wins(matches)) if wins(matches) else None


def seconds_per_win(matches):
    return sum(match["seconds"] for match in matches) / max(len(wins(matches)), 1)


def aims(campaign, hero):
    """Yields whether each aim is met, and what was measured."""
    full, melee = campaign.of(RECOMMENDED, hero), campaign.of(MELEE, hero)
    yield win_rate(full) >= 0.9, f"wins {win_rate(full):.0%} at the recommended level"
    unwinnable = campaign.unwinnable(hero)
    yield not unwinnable, f"unwinnable levels: {unwinnable or 'none'}"
    yield 20 <= middle(full, "seconds") <= 90, f"a typical match takes {middle(full, 'seconds'):.0f} s"
    slowdown = seconds_per_win(melee) / seconds_per_win(full)
    yield slowdown >= 1.5, f"melee alone takes {slowdown:.1f} times as long for a win"
    endless = [match["level"] for match in full if not match["won"] and match["health"] > 0]
    yield not endless, f"levels with a fight that did not end: {endless or 'none'}"
    falls = mean(match["health"] == 0 for match in campaign.of(IDLE, hero))
    yield falls == 1, f"falls in {falls:.0%} of the matches by doing nothing"
    if below := campaign.of(THREE_BELOW, hero):
        yield win_rate(below) < 0.5, f"wins {win_rate(below):.0%} three levels below"
    clumsy = campaign.of(CLUMSY, hero)
    yield win_rate(clumsy) >= 0.7, f"wins {win_rate(clumsy):.0%} when played clumsily"


def table(campaign):
    yield "| hero | played | matches | won | seconds: tenth, median, ninth tenth | health lost | free bean used |"
    yield "|---|---|---|---|---|---|---|"
    for hero, name in HEROES.items():
        for trial in TRIALS:
            if matches := campaign.of(trial, hero):
                seconds = quantiles([match["seconds"] for match in matches], n=10)
                yield (
                    f"| {name} | {trial.name} | {len(matches)} | {win_rate(matches):.0%} "
                    f"| {seconds[0]:.0f}, {seconds[4]:.0f}, {seconds[8]:.0f} | {median(match['hurt'] for match in matches):.0%} "
                    f"| {mean(match['free_bean_used'] for match in matches):.0%} |"
                )


def by_level(matches, measure):
    """The measure of each run of a few levels, as points of a line."""
    groups = {}
    for match in matches:
        groups.setdefault(match["level"] // LEVELS_PER_POINT, []).append(match)
    points = [(mean(match["level"] for match in group) + 1, measure(group)) for _, group in sorted(groups.items())]
    return [point for point in points if point[1] is not None]


def plots(campaign, stories):
    """Yields each plot's file name and picture."""
    for hero, name in HEROES.items():
        for file, title, measure in [
            ("wins", "matches won, %", lambda group: 100 * win_rate(group)),
            ("hurt", "health lost, % of the bar", lambda group: 100 * mean(match["hurt"] for match in group)),
            ("seconds", "seconds for a win", lambda group: middle(group, "seconds")),
        ]:
            trials = TRIALS if file == "wins" else [RECOMMENDED, CLUMSY, RECKLESS, MELEE]
            lines = {trial.name: by_level(campaign.of(trial, hero), measure) for trial in trials}
            yield f"{name.lower()}_{file}.svg", line_plot(f"{name}: {title}", lines)
    coins = {name: by_level(campaign.of(RECOMMENDED, hero), lambda group: middle(group, "coins")) for hero, name in HEROES.items()}
    yield "coins.svg", line_plot("Coins for a win, without the first win's bonus", coins)
    for file, title, measure in [
        ("story_matches", "matches played so far", lambda number, match: number),
        ("story_purse", "coins in the purse", lambda number, match: match["purse"]),
    ] if stories else []:
        lines = {
            name: [(match["level"] + 1, measure(number, match)) for number, match in enumerate(story, 1) if match["hero"] == 1]
            for name, story in stories.items()
        }
        yield f"{file}.svg", line_plot(f"A new player who never pays: {title}", lines)


def write_report(folder, lines, campaign, stories):
    folder.mkdir(parents=True, exist_ok=True)
    pictures = dict(plots(campaign, stories))
    for name, picture in pictures.items():
        (folder / name).write_text(picture)
    (folder / "report.md").write_text("\n".join(["# Campaign report", "", *lines, "", *(f"![]({name})" for name in pictures), ""]))
    rows = campaign.matches + [match | {"trial": f"story, {name}"} for name, story in stories.items() for match in story]
    with open(folder / "matches.csv", "w", newline="") as file:
        writer = csv.DictWriter(file, rows[0])
        writer.writeheader()
        writer.writerows(rows)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", type=Path, default=ROOT / "build", help="the folder with playtest; gets campaign/")
    parser.add_argument("--seeds", type=int, default=1, help="how often everything is played")
    parser.add_argument("--every", type=int, default=1, metavar="N", help="play only every Nth level")
    parser.add_argument("--stories", nargs="*", default=["sharp", "clumsy"], metavar="REFLEXES", help="who plays Tarok's story")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    options = parser.parse_args()

    campaign = Campaign(options.build / "playtest")
    seeds = range(1, options.seeds + 1)
    with ThreadPoolExecutor(options.jobs) as pool:
        told = {f"{who}, seed {seed}": pool.submit(campaign.story, who, seed) for who in options.stories for seed in seeds}
        fights = [
            pool.submit(campaign.fight, trial, hero, range(trial.first_level, LEVEL_COUNTS[hero], options.every), seed)
            for trial in TRIALS
            for hero in trial.heroes
            for seed in seeds
        ]
        wait([*told.values(), *fights], return_when=FIRST_EXCEPTION)
        pool.shutdown(cancel_futures=True)
    stories = {name: story.result() for name, story in told.items()}
    campaign.matches = [match for fight in fights for match in fight.result()]

    verdicts = [(is_met, f"{name}: {text}") for hero, name in HEROES.items() for is_met, text in aims(campaign, hero)]
    for name, story in stories.items():  # one that takes too many matches has failed in playtest
        verdicts.append((True, f"Story ({name}): {len(story)} matches, {len(story) - len(wins(story))} of them lost"))
    lines = [*table(campaign), "", *(f"- {text}" if is_met else f"- **MISSED** {text}" for is_met, text in verdicts)]
    write_report(options.build / "campaign", lines, campaign, stories)
    print("\n".join(lines))
    return 0 if all(is_met for is_met, _ in verdicts) else 1


if __name__ == "__main__":
    sys.exit(main())
