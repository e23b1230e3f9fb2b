"""Renders the sound effects (assets/sound) and the music (assets/music); assets/sound/README.md has the formats."""

import json
import math
import operator
import re
from array import array
from pathlib import Path

from cache import AssetError, install, parallel, prune, run

RATE_HZ = 44100
SOUNDFONT = Path("/usr/share/sounds/sf2/TimGM6mb.sf2")
EFFECT_LEVEL_DB = -17
MUSIC_LEVEL_DB = -23
PEAK_CEILING_DB = -2
TAIL_FLOOR_DB = -50
LOUDNESS_WINDOW_S = 0.1
LOOP_CROSSFADE_S = 0.25

# -R seeds the noise and -D turns dither off, so that every build gives the same bytes.
SOX = ["sox", "-R", "-D"]
RAW = ["-t", "f32", "-r", RATE_HZ, "-c", 1]
NO_OFFSET = ["highpass", 25]
# Sox clips between effects, so the work is done this far below full scale.
HEADROOM = 0.01
# The ear hears little of the bass and makes much of the treble.
EAR_WEIGHTING = "vol 0.5 highpass 120 treble 4 1500"


def amplitude(db):
    return 10 ** (db / 20)


def decibels(value):
    return 20 * math.log10(max(value, 1e-9))


def peak(samples):
    return max(max(samples), -min(samples))


def rms(samples):
    return math.sqrt(sum(map(operator.mul, samples, samples)) / len(samples))


def process(samples, effects, name):
    return array("f", run([*SOX, *RAW, "-", *RAW, "-", *effects.split()], name, samples.tobytes()))


def decode(path, name):
    """The samples of a file, its channels interleaved."""
    return array("f", run([*SOX, path, "-t", "f32", "-"], name))


def loudness_db(samples, name):
    """How loud a mono clip sounds at its loudest."""
    heard = process(samples, f"{EAR_WEIGHTING} pad 0 {LOUDNESS_WINDOW_S}", name)
    window = int(LOUDNESS_WINDOW_S * RATE_HZ)
    return decibels(2 * max(rms(heard[at : at + window]) for at in range(0, len(heard) - window, window // 4)))


def mix_into(mix, samples, start, gain):
    mix.extend([0] * (start + len(samples) - len(mix)))
    for at, sample in enumerate(samples, start):
        mix[at] += sample * gain


def mix_layers(layers, instruments, name):
    mix = array("f")
    for start_s, layer_db, played in layers:
        instrument, *arguments = played.split()
        if instrument not in instruments:
            raise AssetError(f"{name}: no instrument is called {instrument}")
        for partial_db, source, shape in instruments[instrument]:
            try:
                effects = f"synth {source} vol {HEADROOM} {shape}".format(*arguments)
            except IndexError:
                raise AssetError(f"{name}: too few arguments in '{played}'") from None
            partial = array("f", run([*SOX, "-r", RATE_HZ, "-n", *RAW, "-", *effects.split()], name))
            mix_into(mix, partial, int(start_s * RATE_HZ), HEADROOM * amplitude(layer_db + partial_db) / peak(partial))
    return mix


def close_loop(samples):
    """Fades the end of a steady sound into its start."""
    overlap = int(LOOP_CROSSFADE_S * RATE_HZ)
    loop = samples[:-overlap]
    for at, sample in enumerate(samples[-overlap:]):
        loop[at] += (sample - loop[at]) * (1 - at / overlap)
    return loop


def trim_tail(samples, name):
    floor = peak(samples) * amplitude(TAIL_FLOOR_DB)
    end = next(at for at in reversed(range(len(samples))) if abs(samples[at]) > floor)
    return process(samples[: end + 1], "fade t 0.001 reverse fade t 0.01 reverse", name)


def render_effect(name, recipe, instruments, target):
    samples = mix_layers(recipe["layers"], instruments, name)
    if recipe.get("loop"):
        samples = close_loop(samples)
    else:
        room = f"pad 0 1.5 reverb {recipe['room']} 60 {recipe['room']} 0 8 -4" if "room" in recipe else ""
        samples = trim_tail(process(samples, f"highpass 35 {room}", name), name)
    wanted_db = EFFECT_LEVEL_DB + recipe.get("level", 0) - loudness_db(samples, name)
    gain_db = min(wanted_db, PEAK_CEILING_DB - decibels(peak(samples)))
    run([*SOX, *RAW, "-", "-b", 16, target, "gain", f"{gain_db:.2f}"], name, samples.tobytes())


def loop_frames(score, name):
    beats = re.search(r"^% loop: (\d+) beats", score, re.MULTILINE)
    tempo = re.search(r"^Q:.*=(\d+)", score, re.MULTILINE)
    if not beats or not tempo:
        raise AssetError(f"{name}: needs a Q: line and a line '% loop: N beats'")
    return round(int(beats[1]) * 60 / int(tempo[1]) * RATE_HZ)


def render_music(name, score, target):
    midi, take, body, tail, loop = (target.with_name(file) for file in ("score.mid", "take.wav", "body.wav", "tail.wav", "loop.wav"))
    # abc2midi reports a bar of the wrong length and the like without failing.
    complaints = re.findall(r"^(?:Error|Warning).*", run(["abc2midi", score, "-o", midi], name).decode(), re.MULTILINE)
    if complaints:
        raise AssetError(f"{name}: {complaints[0]}")
    hall = ["-o", "synth.reverb.room-size=0.7", "-o", "synth.reverb.level=0.7", "-o", "synth.reverb.width=1"]
    run(["fluidsynth", "-niq", "-r", RATE_HZ, "-O", "float", *hall, "-F", take, SOUNDFONT, midi], name)

    # What rings on after the last beat is laid over the first, as it would sound had the band played on.
    end = f"{loop_frames(score.read_text(), name)}s"
    run([*SOX, take, body, *NO_OFFSET, "trim", 0, end], name)
    run([*SOX, take, tail, *NO_OFFSET, "trim", end, "fade", "t", 0, "-0", 0.3], name)
    run([*SOX, "-m", "-v", 1, body, "-v", 1, tail, loop], name)

    samples = decode(loop, name)
    gain_db = min(MUSIC_LEVEL_DB - decibels(rms(samples)), PEAK_CEILING_DB - decibels(peak(samples)))
    run([*SOX, loop, "-C", 5, target, "gain", f"{gain_db:.2f}"], name)
    for file in (midi, take, body, tail, loop):
        file.unlink()


def read_json(path):
    try:
        return json.loads(path.read_text())
    except ValueError as error:
        raise AssetError(f"sound/{path.name}: {error}") from None


def read_recipes(source_root):
    """Every effect's recipe, by the name of its clip."""
    recipes = {}
    for path in sorted((source_root / "assets/sound/effects").glob("*.json")):
        for name, recipe in read_json(path).items():
            if recipes.setdefault(f"sound/{name}", recipe) is not recipe:
                raise AssetError(f"sound/{name}: made twice")
    return recipes


def build(source_root, out_dir, cache):
    instruments = read_json(source_root / "assets/sound/instruments.json")

    def make(file, inputs, render):
        target = out_dir / file
        entry = cache.entry("audio", [Path(__file__), file, *inputs], lambda draft: render(draft / target.name))
        install(entry / target.name, target)
        return target

    def make_effect(item):
        name, recipe = item
        return make(f"{name}.wav", [recipe, instruments], lambda target: render_effect(name, recipe, instruments, target))

    def make_music(score):
        name = f"music/{score.stem}"
        return make(f"{name}.ogg", [score], lambda target: render_music(name, score, target))

    prune(out_dir / "sound", parallel(make_effect, read_recipes(source_root).items()))
    prune(out_dir / "music", parallel(make_music, sorted((source_root / "assets/music").glob("*.abc"))))
