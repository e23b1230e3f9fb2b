"""Starts the real game the ways in which it cannot go on, on the display that it is given, and sees how it ends.

Usage: xvfb-run start_error_test.py GAME

A mistyped flag is told on the terminal and opens no window, with or without a display. The window that tells why a
profile cannot be used ends, like any program, on Ctrl+C and on a request to terminate.
"""

import os
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

PATIENCE_SECONDS = 60
TITLE = "Dusk Raiders"


class Game:
    """The game in a process of its own, whose output goes to files that nothing it leaves behind can hold open."""

    def __init__(self, game_path, *flags, environment, folder):
        self.output, self.errors = (open(folder / name, "w+") for name in ("stdout", "stderr"))
        self.process = subprocess.Popen([game_path, *flags], stdout=self.output, stderr=self.errors, text=True,
                                        env=environment, preexec_fn=as_from_a_terminal)

    def said(self):
        return [(stream.seek(0), stream.read())[1] for stream in (self.output, self.errors)]

    def fail(self, what):
        self.process.kill()
        sys.exit(f"{what}. The game said:\n{self.said()[1]}")

    def wait(self):
        try:
            return self.process.wait(PATIENCE_SECONDS)
        except subprocess.TimeoutExpired:
            self.fail("It waited, as a window does, instead of ending")


def as_from_a_terminal():
    """A test run in the background may have inherited Ctrl+C ignored, which a program keeps."""
    for number in (signal.SIGINT, signal.SIGTERM):
        signal.signal(number, signal.SIG_DFL)


def window_shown():
    """The error box names itself in UTF-8 only, which a search by name does not read."""
    tree = subprocess.run(["xwininfo", "-root", "-tree"], stdout=subprocess.PIPE, text=True).stdout
    return f'"{TITLE}"' in tree


def wait_until(what, condition, game):
    deadline = time.monotonic() + PATIENCE_SECONDS
    while not condition():
        if time.monotonic() > deadline:
            game.fail(f"Waited in vain for {what}")
        time.sleep(0.2)


def mistyped_flag(game_path, environment, folder):
    game = Game(game_path, "--bogus", environment=environment, folder=folder)
    status = game.wait()
    output, errors = game.said()
    if status != 2 or "--bogus" not in errors or "Usage: dusk-raiders" not in errors or output:
        sys.exit(f"A mistyped flag ended with {status}, saying\n{output}\nand on stderr\n{errors}")


def profile_error_ended_by(game_path, environment, folder, number):
    blocked = folder / "a file"
    blocked.write_text("")
    game = Game(game_path, "--profile", str(blocked / "profile"), environment=environment, folder=folder)
    wait_until("the window", lambda: game.process.poll() is not None or window_shown(), game)
    if game.process.poll() is not None:
        game.fail(f"It ended with {game.process.returncode} before showing its window")

    game.process.send_signal(number)
    name = signal.Signals(number).name
    status = game.wait()
    if status != -number or "cannot keep progress in" not in game.said()[1]:
        sys.exit(f"After {name} it ended with {status}, saying\n{game.said()[1]}")
    wait_until(f"the window to close after {name}", lambda: not window_shown(), game)


def main(game_path):
    on_display = os.environ | {"SDL_VIDEODRIVER": "x11", "ALSOFT_DRIVERS": "null"}
    without_display = {name: value for name, value in on_display.items() if name != "DISPLAY"}
    for environment in (on_display, without_display):
        with tempfile.TemporaryDirectory() as folder:
            mistyped_flag(game_path, environment, Path(folder))
    for number in (signal.SIGTERM, signal.SIGINT):
        with tempfile.TemporaryDirectory() as folder:
            profile_error_ended_by(game_path, on_display, Path(folder), number)


if __name__ == "__main__":
    main(*sys.argv[1:])
