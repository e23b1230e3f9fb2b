"""Starts the real game on the display that it is given, clicks a new player's way into a fight and presses keys there.

Usage: xvfb-run window_test.py GAME PLAYTEST

A busy machine may draw a frame a second, so nothing waits for a time: each move is repeated until the log or the store
shows that it has told.
"""

import contextlib
import os
import sqlite3
import subprocess
import sys
import tempfile
import time
from pathlib import Path

SIZE = "854x480"
PATIENCE_SECONDS = 180
PLAY, SKIP, MELEE = "FormMenu.OnClickPlay", "GuideTutorialInGame.OnClickSkipTut", "ButtonAtkMelee.HandlerSkill"
REHEARSAL = (f"launch\nuntil FormMenu\nwait 3\nwhere {PLAY}\ntap {PLAY}\nuntil {SKIP} 30\nwait 3\nwhere {SKIP}\n"
             f"tap {SKIP}\nwait 3\nwhere {MELEE}\n")


def output_of(*command, text=None):
    return subprocess.run(command, input=text, stdout=subprocess.PIPE, text=True).stdout


def main(game_path, playtest_path, folder):
    lines = output_of(playtest_path, "--size", SIZE, "-", text=REHEARSAL).splitlines()
    places = {name: point for name, *point in map(str.split, lines)}

    config, log = folder / "config.json", folder / "log"
    config.write_text('{"verboseLog": true}')
    command = [game_path, "--size", SIZE, "--profile", folder, "--config", config]
    environment = os.environ | {"SDL_VIDEODRIVER": "x11", "ALSOFT_DRIVERS": "null"}
    with log.open("w") as stream:
        game = subprocess.Popen(command, stderr=stream, env=environment)

    def wait_for(what, condition, move=lambda: None):
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not (result := condition()):
            if game.poll() is not None or time.monotonic() > deadline:
                sys.exit(f"Waited in vain for {what}. The log:\n{log.read_text()}")
            move()
            time.sleep(0.3)
        return result

    def logged(text):
        return lambda: text in log.read_text()

    def stored(key):
        with contextlib.closing(sqlite3.connect(f"file:{folder}/settings.db?mode=ro", uri=True)) as store:
            return store.execute("SELECT 1 FROM settings WHERE key = ? AND value = 1", (key,)).fetchone()

    def click(name):
        return lambda: output_of("xdotool", "mousemove", "--window", window, *places[name], "click", "1")

    try:
        wait_for("the title", logged("Scene Menu is loaded"))
        window = wait_for("a window", lambda: output_of("xdotool", "search", "--onlyvisible", "--name", "Dusk Raiders"))
        window = window.split()[0]
        output_of("xdotool", "windowfocus", window)
        wait_for("the battle", logged("Scene GamePlay is loaded"), click(PLAY))
        wait_for("the end of the guide", lambda: stored("_tut_new_2018_"), click(SKIP))
        for key, action in (("w", "ButtonSingleSkill"), ("space", "ButtonMultiSkill")):
            wait_for(f"the key {key}", logged(f"{action}.HandlerSkill is used"), lambda: output_of("xdotool", "key", key))

        # A click on the window behind another one reaches it before the focus does, and presses what it lands on.
        def click_from_behind():
            output_of("xdotool", "windowunmap", "--sync", window)
            output_of("xdotool", "windowmap", "--sync", window)
            output_of("xdotool", "mousemove", "--window", window, *places[MELEE], "mousedown", "1")
            output_of("xdotool", "windowfocus", window)
            output_of("xdotool", "mouseup", "1")

        wait_for("a click from behind", logged("ButtonAtkMelee.HandlerSkill is used"), click_from_behind)

        # This closes the game as its window's button does. It exits with 1 if it has logged an error.
        game.terminate()
        if game.wait(PATIENCE_SECONDS) != 0:
            sys.exit(f"The game exited with {game.returncode}. The log:\n{log.read_text()}")
    finally:
        game.kill()


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as profile:
        main(*sys.argv[1:], Path(profile))
