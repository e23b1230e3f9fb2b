#!/usr/bin/python3
"""Measures the built game and prints the figures as a Markdown table: report.py BUILD_DIR. It needs a display."""

import json
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

SCRIPTS = Path(__file__).resolve().parent / "scripts"
# Four enemies of four builds; and an enemy with a pet beside another.
HEAVIEST_LEVELS = (97, 90)
# The fights are also played in a window of this size, for the rows that name it.
LARGE_SIZE = "1920x1080"
ROUNDS = 3
MATCHES = 200
LAUNCHES = 5
# Whole matches, played to their end: the level that first showed their hitches, and the heaviest.
WHOLE_FIGHT_LEVELS = (95, 97)
LONG_MATCH_MINUTES = 10
# The long session with a window is shorter: it plays in real time.
WINDOWED_MINUTES = 5


class Game:
    def __init__(self, build):
        self.build = build

    def output(self, program, *arguments, environment=None):
        print(program, *(str(argument)[:60] for argument in arguments), file=sys.stderr)
        return subprocess.run([self.build / program, *arguments], check=True, stdout=subprocess.PIPE, text=True,
                              env={**os.environ, **(environment or {})}).stdout

    def play(self, script, window=True, size=None, environment=None, **variables):
        """What each `stats` of the script printed."""
        flags = [f"--define={name}={value}" for name, value in variables.items()] + ["--window"] * window
        flags += [f"--size={size}"] * (size is not None)
        lines = self.output("playtest", *flags, SCRIPTS / script, environment=environment).splitlines()
        return [json.loads(line) for line in lines]

    def yardstick(self, name):
        report = self.output("bench", f"--benchmark_filter={name}", "--benchmark_format=json", "--benchmark_min_time=2")
        return json.loads(report)["benchmarks"][0]

    def seconds_to_first_frame(self):
        with tempfile.TemporaryDirectory() as profile:
            config = Path(profile, "config.json")
            config.write_text('{"verboseLog": true}')
            command = [self.build / "dusk-raiders", "--profile", profile, "--config", config]
            start = time.monotonic()
            with subprocess.Popen(command, stderr=subprocess.PIPE, text=True) as game:
                shown = any("first frame" in line for line in game.stderr)
                seconds = time.monotonic() - start
                game.kill()
        if not shown:
            sys.exit("error: the game ended before its first frame")
        return seconds


def worst(key, *stats):
    return max(line[key] for line in stats)


def at_most(name, value, limit, text):
    """A row with a goal; `text` is the format of both numbers."""
    return name, text.format(value), f"at most {text.format(limit)}" + ("" if value <= limit else " (missed)")


def typical(key, heights):
    """The median over the turns of the worst of each turn's fights at their height."""
    return statistics.median(worst(key, *turn) for turn in heights)


def fight_rows(rounds, unseen):
    """`rounds` holds, for each turn, the yardstick and what the fights on the heaviest levels printed just after it.

    The ratio is that of the medians, and so is each goal's figure of the fight at its height: on a machine whose load
    comes and goes, one spike can neither pass nor fail a goal."""
    yardstick = statistics.median(run["real_time"] for run, _, _ in rounds)
    openings = [fight[2] for _, fights, _ in rounds for fight in fights]
    heights = [[fight[3] for fight in fights] for _, fights, _ in rounds]
    everything = openings + [height for turn in heights for height in turn]
    large_heights = [[fight[3] for fight in fights] for _, _, fights in rounds]
    large_everything = [fight[2] for _, _, fights in rounds for fight in fights]
    large_everything += [height for turn in large_heights for height in turn]

    frame = typical("frame_ms_p50", heights)
    yield at_most("Heaviest fight: step, 99th percentile", worst("step_ms_p99", *unseen), 0.5, "{:.2f} ms")
    yield at_most("The same between drawn frames", typical("step_ms_p99", heights), 0.5, "{:.2f} ms")
    yield at_most("Heaviest fight: draw calls", worst("draw_calls_max", *everything), 30, "{}")
    yield "Two blended full-screen pictures: frame", f"{yardstick:.1f} ms", ""
    yield "Heaviest fight: median frame", f"{frame:.1f} ms", ""
    yield "That frame over the two pictures'", f"{frame / yardstick:.1f} times", ""
    yield at_most("Heaviest fight: frame, 99th percentile", typical("frame_ms_p99", heights), 1000 / 60, "{:.1f} ms")
    yield at_most("Longest frame of a fight, transformations included", worst("frame_ms_max", *everything), 1000 / 60,
                  "{:.1f} ms")
    yield "At 1920×1080: heaviest fight, median frame", f"{typical('frame_ms_p50', large_heights):.1f} ms", ""
    yield at_most("At 1920×1080: heaviest fight, frame, 99th percentile", typical("frame_ms_p99", large_heights),
                  1000 / 60, "{:.1f} ms")
    yield "At 1920×1080: longest frame of a fight, transformations included", \
        f"{worst('frame_ms_max', *large_everything):.1f} ms", ""


def whole_fight_rows(game):
    """Each level's match from its start banner until its result screen stands, with the shader cache off as on a
    first launch, so that every drawing state that the splash did not meet would show."""
    first_launch = {"MESA_SHADER_CACHE_DISABLE": "true"}
    for level in WHOLE_FIGHT_LEVELS:
        _, _, fight, result = game.play("whole_fight.play", environment=first_launch, LEVEL=level)
        name = f"Whole fight on level {level}, to its result screen"
        yield f"{name}: median frame", f"{fight['frame_ms_p50']:.1f} ms", ""
        yield at_most(f"{name}: longest frame", worst("frame_ms_max", fight, result), 1000 / 60, "{:.1f} ms")


def growth_row(name, stats):
    objects = [line["objects"] for line in stats]
    memory = f"{stats[0]['rss_mb']:.1f} MB at first, {stats[-1]['rss_mb']:.1f} MB at last"
    return name, f"{min(objects)} to {max(objects)} objects; {memory}", "no growth"


def measure(game):
    # The yardstick and the fights take turns, so that both see the machine as it was.
    def fights(size=None):
        return [game.play("fight.play", size=size, LEVEL=level) for level in HEAVIEST_LEVELS]

    rounds = [(game.yardstick("TwoBlendedScreensFrame"), fights(), fights(LARGE_SIZE)) for _ in range(ROUNDS)]
    to_menu, to_fight, _, _, endings = zip(*(fight for _, fights, _ in rounds for fight in fights))
    unseen = [game.play("fight.play", window=False, LEVEL=level)[3] for level in HEAVIEST_LEVELS]
    yield from fight_rows(rounds, unseen)

    yield from whole_fight_rows(game)

    _, idle, _, _, paging = game.play("menus.play")
    yield "Longest frame while paging through the map", f"{paging['frame_ms_max']:.0f} ms", ""
    launch = statistics.median(game.seconds_to_first_frame() for _ in range(LAUNCHES))
    yield at_most("Launch to first frame", launch, 0.5, "{:.2f} s")
    yield at_most("Building the menu scene", worst("scene_ms_max", *to_menu), 100, "{:.0f} ms")
    yield at_most("Building the battle scene", worst("scene_ms_max", *to_fight), 100, "{:.0f} ms")

    empty = game.yardstick("EmptyFrame")["rss_mb"]
    for place, stats in (("home, hero shop and map", [paging]), ("fight and result screen", endings)):
        yield at_most(f"Peak memory above an empty window: {place}", worst("peak_rss_mb", *stats) - empty, 150, "{:.0f} MB")

    def long_match(minutes, window):
        return game.play("long_match.play", window=window, LEVEL=HEAVIEST_LEVELS[0],
                         MINUTES=" ".join(map(str, range(1, minutes + 1))))[3:]

    yield growth_row(f"Over a match of {LONG_MATCH_MINUTES} minutes", long_match(LONG_MATCH_MINUTES, False))
    yield growth_row(f"Over a match of {WINDOWED_MINUTES} minutes in a window", long_match(WINDOWED_MINUTES, True))
    yield growth_row(f"Over {MATCHES} matches", game.play("matches.play", window=False, MATCHES=" ".join(map(str, range(MATCHES)))))
    yield "Store commits while home sits idle", idle["store_commits"], "none"


def main(build):
    rows = list(measure(Game(build)))
    print(f"\n| On {len(os.sched_getaffinity(0))} cores, at 1280×720 | Measured | Goal |\n|---|---|---|")
    for row in rows:
        print("| {} | {} | {} |".format(*row))


if __name__ == "__main__":
    main(Path(sys.argv[1]).resolve()) if len(sys.argv) == 2 else sys.exit(__doc__)
