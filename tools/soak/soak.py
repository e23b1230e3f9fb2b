#!/usr/bin/python3
"""Tries to break the game through the script driver. At --size 1:

  monkey  1,000,000 random moves from new, mid-game and finished profiles, rich and poor, in every language and shape
  kills   1,000 SIGKILLs in the frames of purchases: it must open, hold whole frames only, and hold what a quit
          at that moment would have left
  junk    every stored key with each kind of junk, a few keys at a time and all at once: a match must still be played
  config  2,000 mutated configurations: each is refused with a reason, or the game starts with it

A case depends only on its number. One that fails is kept in a folder, with the command that repeats it.
"""

import argparse
import collections
import contextlib
import json
import math
import os
import random
import re
import shlex
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parents[1]
HANG_SECONDS = 1800
SIZES = ["1280x720", "1024x768", "1600x720"]
LANGUAGES = ["en", "vi", "pt_BR", "es", "ja", "it"]
INT_MAX = 2**31 - 1
# Whatever address a mutated configuration comes to name, the request goes to a closed port of this machine.
ENVIRONMENT = {name: value for name, value in os.environ.items() if not name.lower().endswith("_proxy")}
ENVIRONMENT["all_proxy"] = "http://127.0.0.1:1"


class Fault(Exception):
    pass


class Case:
    """A folder with a profile, on which scripts are run."""

    def __init__(self, playtest, folder, number):
        self.playtest, self.folder, self.number = playtest, folder, number
        self.random = random.Random(number)
        self.profile = folder / "profile"
        self.profile.mkdir(parents=True)
        self.repeat = ""

    def attempt(self, script, *flags):
        (self.folder / "case.play").write_text(script)
        before = self.folder / "before"
        shutil.rmtree(before, ignore_errors=True)
        shutil.copytree(self.profile, before)
        command = [self.playtest, "--profile", self.profile, *flags, self.folder / "case.play"]
        command = [str(word) for word in command]
        self.repeat = f"rm -r {self.profile}; cp -r {before} {self.profile}; {shlex.join(command)}"
        try:
            return subprocess.run(
                command, capture_output=True, text=True, errors="replace", env=ENVIRONMENT, timeout=HANG_SECONDS
            )
        except subprocess.TimeoutExpired:
            raise Fault("the game hangs") from None

    def play(self, script, *flags):
        """The lines of JSON that a script printed, which must hold."""
        result = self.attempt(script, *flags)
        if result.returncode != 0:
            raise Fault(result.stderr)
        return json_lines(result.stdout)

    def any_device(self):
        pick = self.random.choice
        return ["--seed", self.number, "--size", pick(SIZES), "--language", pick(LANGUAGES)]


def json_lines(text):
    # A kill may cut the last line short.
    return [json.loads(line) for line in text.split("\n")[:-1] if line.startswith("{")]


def sources():
    return "".join(path.read_text() for path in sorted((ROOT / "src").rglob("*.*")))


class Monkey:
    MOVES, MOVES_A_CASE = 1_000_000, 8000
    PROFILES = ["fresh", "lessons", "midgame", "dropped", "finished"]
    PURSES = [None, (0, 0), (50_000_000, 50_000)]

    def __init__(self, size, _):
        moves = math.ceil(self.MOVES * size)
        self.count = max(len(self.PROFILES), moves // self.MOVES_A_CASE)
        self.moves = moves // self.count

    def run(self, case):
        script = f"include {HERE}/profiles/{self.PROFILES[case.number % len(self.PROFILES)]}.inc\n"
        if purse := self.PURSES[case.number % len(self.PURSES)]:
            script += "set key_gold {}\nset key_gem {}\nset beans {}\n".format(*purse, purse[1])
        # Short launches end in the middle of lessons and matches; a long one can tell a trap.
        short = self.moves // 16
        for moves in (short, short, self.moves - 3 * short, short):
            ending, pause = case.random.choice(["quit", "kill"]), case.random.choice([5, 4000, 90_000])
            script += f"launch\nmonkey {moves}\n{ending}\nskip {pause}\n"
        return case.play(script, *case.any_device())

    def summary(self, results):
        reports = sum(results, [])
        pressed = {name.split(":")[0] for report in reports for name in report["pressed"].split()}
        bound = {f"{owner}.{call}" for owner, call in re.findall(r"BIND\([^,]+,\s*(\w+),\s*(\w+)", sources())}
        return (
            f"{sum(report['moves'] for report in reports)} moves, at most "
            f"{max(report['longest_stay'] for report in reports)} in one scene; {len(pressed)} kinds of button "
            f"pressed. Never pressed: {' '.join(sorted(bound - pressed))}"
        )


class Kills:
    """A script is played once to its end for the store after each frame. With the same seed it plays alike, so a run
    that is killed must leave the last store that it reported, or the one after. Once the game has started again, the
    store must be what it is after a quit at the end of the frame that the kill fell in, or of the one before: a payment
    made in one frame and its goods given in a later one would come apart there."""

    KILLS = 1000
    SCRIPTS = ["store", "capsules", "wheel", "transformation", "settlement"]
    # Started again, the game comes as far as the title, and is killed there so that it writes nothing more.
    RELAUNCH = "launch\nuntil FormMenu\nwait 1\nkill\ndump\n"
    # The clock's last sighting is written with each commit and at a quit, and keeps the trusted time from going back.
    # A kill leaves the sighting of the last commit, a moment earlier, which nothing that is paid for depends on.
    CLOCK_KEYS = {"clock.lastSeen", "clock.bootTime"}

    def __init__(self, size, new_case):
        self.new_case = new_case
        self.count = max(2 * len(self.SCRIPTS), math.ceil(self.KILLS * size))
        self.journals = {name: new_case().play(*self.script(name)) for name in self.SCRIPTS}

    @staticmethod
    def script(name, frame=0, microseconds=0, close=0):
        text = f"include {HERE}/kills/{name}.inc\n" + ("wait 100000\n" if frame or close else "")
        defines = {"FRAME": frame, "MICROSECONDS": microseconds, "CLOSE": close}
        return text, *[word for key, value in defines.items() for word in ("--define", f"{key}={value}")]

    def target(self, case, journal):
        """The frame to kill in, and how long after it begins. Every other case falls in a frame that writes."""
        if case.number // len(self.SCRIPTS) % 2:
            stores = [entry["store"] for entry in journal]
            # The more a frame writes, the likelier it is hit; the commit comes at its end.
            writes = [len(after.items() - before.items()) for before, after in zip(stores, stores[1:])]
            entry = case.random.choices(journal[1:], [min(count, 8) for count in writes])[0]
            return entry["frame"], round(entry["step_ms"] * 1000 * case.random.triangular(0, 1.3, 0.9))
        return case.random.randint(journal[0]["frame"] + 1, journal[-1]["frame"]), case.random.randrange(1, 1000)

    def quit_at(self, case, name, frame):
        """The store after a quit at the end of that frame, once the game has started again."""
        quitter = self.new_case()
        quitter.play(*self.script(name, close=frame))
        return quitter.play(self.RELAUNCH)[-1]

    def run(self, case):
        name = self.SCRIPTS[case.number % len(self.SCRIPTS)]
        journal = self.journals[name]
        stores = [entry["store"] for entry in journal]
        killed = case.attempt(*self.script(name, *self.target(case, journal)))
        fell = re.search(r"crashed: Killed \(frames begun (\d+), ended (\d+)\)", killed.stderr)
        if not fell:
            raise Fault("the game was not killed\n" + killed.stderr)

        reported = [entry["store"] for entry in json_lines(killed.stdout)]
        if reported != stores[: len(reported)]:
            raise Fault("the same seed played differently")
        left = case.play("dump\n")[0]
        if left not in stores[len(reported) - 1 : len(reported) + 1]:
            raise Fault(f"the store is no frame's; it differs from the last by {left.items() ^ reported[-1].items()}")

        relaunched = self.without_clock(case.play(self.RELAUNCH)[-1])
        begun, ended = int(fell[1]), int(fell[2])
        # Only a frame whose store the kill left can be the moment of the quit.
        moments = [frame for frame in range(ended, begun + 1) if self.store_after(journal, frame) == left] or [ended]
        differences = []
        for frame in moments:
            quitted = self.without_clock(self.quit_at(case, name, frame))
            if quitted == relaunched:
                return name, self.moment(journal, begun, left)
            differences.append(f"a quit after frame {frame} differs by {sorted(quitted.items() ^ relaunched.items())}")
        raise Fault(f"killed in frame {begun} of {name}: " + "; ".join(differences))

    @staticmethod
    def store_after(journal, frame):
        return [entry["store"] for entry in journal if entry["frame"] <= frame][-1]

    def moment(self, journal, frame, left):
        if self.store_after(journal, frame) == self.store_after(journal, frame - 1):
            return "quiet"
        return "before" if left != self.store_after(journal, frame) else "after"

    def without_clock(self, store):
        return {key: value for key, value in store.items() if key not in self.CLOCK_KEYS}

    def summary(self, results):
        flows = ", ".join(f"{name} {sum(1 for flow, _ in results if flow == name)}" for name in self.SCRIPTS)
        moments = collections.Counter(moment for _, moment in results)
        return (
            f"Kills by flow: {flows}. {moments['quiet']} fell in frames that write nothing; of those in frames that "
            f"write, {moments['before']} fell before the commit held and {moments['after']} after. Each left what a "
            "quit at that moment leaves"
        )


class Junk:
    GROUPS = 16
    VALUES = [
        INT_MAX, -INT_MAX - 1, -1, 0, 1000, 2**63 - 1, 1e300, -0.5, "", b"\xff\x00\xfe", "{0} %s <b> -1,x " * 500,
        "9223372036854775807", "-9223372036854775808", "3155378975999999999", "1",
        "9999-12-31T23:59:59", "0001-01-01T00:00:00", "10675199.02:48:05", "-10675199.02:48:05",
    ]  # fmt: skip

    def __init__(self, size, new_case):
        played = new_case()
        script = f"include {HERE}/profiles/midgame.inc\nlaunch\nmonkey {max(300, round(8000 * size))}\nquit\ndump\n"
        stored = set(played.play(script)[-1])
        self.profile = played.profile
        # Any word that the code quotes may be a key, or the stem of one; the others do no harm.
        words = set(re.findall(r'"([A-Za-z_][\w.]{2,40})"', sources()))
        stems = {key.rstrip("0123456789") for key in stored if key[-1].isdigit()}
        self.keys = sorted(stored | words | {f"{stem}{number}" for stem in stems for number in range(10)})
        self.stored = len(stored)
        self.count = math.ceil(len(self.VALUES) * (self.GROUPS + 1) * size)

    def run(self, case):
        # Each value meets each group, and then all keys; the two counts have no common factor.
        value, group = self.VALUES[case.number % len(self.VALUES)], case.number % (self.GROUPS + 1)
        keys = random.Random(repr(value)).sample(self.keys, len(self.keys))
        shutil.copytree(self.profile, case.profile, dirs_exist_ok=True)
        with contextlib.closing(sqlite3.connect(case.profile / "settings.db")) as store, store:
            for key in keys[group - 1 :: self.GROUPS] if group else keys:
                store.execute("REPLACE INTO settings VALUES (?, ?)", (key, value))
        try:
            case.play("launch\nmonkey 300\nmonkey 8000 FormEndGame\nmonkey 50\n", *case.any_device())
        except Fault as fault:
            raise Fault(f"with the value {value!r:.40}: {fault}") from None

    def summary(self, _):
        return f"{self.stored} keys of a played profile, {len(self.keys)} with the code's words and their numberings"


class Config:
    FILES = 2000
    VALUES = [None, True, -1, 1e308, "", "\0", "{}%s\r\n", "https://", "file:///", "é" * 5000, [], [[]], [""], {}, {"": 1}]

    def __init__(self, size, _):
        self.count = math.ceil(self.FILES * size)
        self.sound = json.loads((ROOT / "config.example.json").read_text()) | {"linkSchemes": ["market"]}

    def with_value_changed(self, node, dice):
        if not isinstance(node, dict) or not node or dice.random() < 0.03:
            return dice.choice(self.VALUES)
        name = dice.choice([*node, *(["services"] * 4 + ["caFile"] if "services" in node else [])])
        return node | {name: self.with_value_changed(node.get(name), dice)}

    def mutation(self, dice):
        if dice.random() < 0.5:
            return json.dumps(self.with_value_changed(self.sound, dice)).encode()
        text = bytearray(json.dumps(self.sound).encode())
        for _ in range(dice.randint(1, 3)):
            at = dice.randrange(len(text))
            insert = dice.choice([b"", dice.randbytes(1), b"[" * 100_000, b"\\u0000", b"/", text[at : at + 20]])
            text[at : at + dice.randint(0, 4)] = insert
        return text

    def run(self, case):
        path = case.folder / "config.json"
        path.write_bytes(self.mutation(case.random))
        result = case.attempt("launch\nuntil FormMenu\ntap FormMenu.OnClickPlay\nuntil FormLoading\n", "--config", path)
        if result.returncode == 0:
            return "started"
        if result.returncode != 1 or not re.search(rf"^(playtest: |  ){re.escape(str(path))}", result.stderr, re.M):
            raise Fault(result.stderr)
        return "refused"

    def summary(self, results):
        return f"{results.count('started')} started, {results.count('refused')} were refused with a reason"


TRIALS = {"monkey": Monkey, "kills": Kills, "junk": Junk, "config": Config}


def hold_trial(name, options):
    """Returns whether every case held."""
    began = time.monotonic()
    folder = Path(tempfile.mkdtemp(prefix=f"dusk-soak-{name}-"))
    (folder / "setup").mkdir()

    def new_case():
        return Case(options.playtest, Path(tempfile.mkdtemp(dir=folder / "setup")), 0)

    try:
        trial = TRIALS[name](options.size, new_case)
    except Fault as fault:
        print(f"{name} could not be prepared: {fault}")
        return False

    def run(number):
        case = Case(options.playtest, folder / str(number), number)
        try:
            result = trial.run(case)
        except Fault as fault:
            print(f"{name} {number}: {fault}\nTo repeat: {case.repeat}\n", flush=True)
            return fault
        shutil.rmtree(case.folder)
        return result

    with ThreadPoolExecutor(options.jobs) as pool:
        results = list(pool.map(run, range(options.first, options.first + trial.count)))
    held = [result for result in results if not isinstance(result, Fault)]
    summary = trial.summary(held) if held else ""
    print(f"{name}: {len(held)} of {len(results)} cases held in {time.monotonic() - began:.0f} s. {summary}", flush=True)
    if len(held) == len(results):
        shutil.rmtree(folder)
    return len(held) == len(results)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("trials", nargs="*", metavar="TRIAL", help="which of them to run; all by default")
    parser.add_argument("--size", type=float, default=1, help="the share of the full size (1)")
    parser.add_argument("--first", type=int, default=0, help="the number of the first case, for other cases (0)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="cases at a time (one for each core)")
    parser.add_argument("--playtest", default=ROOT / "build/playtest", help="the driver (build/playtest)")
    options = parser.parse_args()
    if unknown := set(options.trials) - set(TRIALS):
        parser.error(f"no such trial: {', '.join(unknown)}")
    return 0 if all([hold_trial(name, options) for name in options.trials or TRIALS]) else 1


if __name__ == "__main__":
    sys.exit(main())
