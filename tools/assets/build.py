#!/usr/bin/python3
"""Builds the game's assets from their sources: build.py OUT_DIR [--source PROJECT_ROOT] [--enemy-skills PROGRAM].

Finished work is kept by content hash in $DUSK_ASSET_CACHE, or else beside OUT_DIR, so only what changed is made again.
"""

import argparse
import fcntl
import json
import os
import sys
import xml.etree.ElementTree as ET
import zlib
from pathlib import Path

sys.dont_write_bytecode = True

from cache import AssetError, Cache, digest, files_in, install, parallel, prune, run

TOOLS = Path(__file__).resolve().parent
FONT_FOLDER = Path("/usr/share/fonts/opentype/mplus")
FONTS = {"medium.otf": "Mplus2-Medium.otf", "bold.otf": "Mplus2-Bold.otf", "extrabold.otf": "Mplus2-ExtraBold.otf"}
GENERATOR_SOURCES = {"tools/art": ["assets/art", "assets/rigs", "assets/data"], "tools/data": ["assets/data"]}
PARSERS = {".json": json.loads, ".xml": ET.fromstring}


def fingerprint(folders):
    return digest(part for folder in folders for path in files_in(folder) for part in (str(path.relative_to(folder)), path))


def run_generators(root, cache, data_programs):
    """The folders that the make_*.py of tools/art and tools/data wrote; each is laid out like assets/. Those of
    tools/data also run the data_programs."""
    jobs = []
    for folder, sources in GENERATOR_SOURCES.items():
        inputs = fingerprint([root / name for name in (folder, *sources)])
        if folder == "tools/data":
            inputs = digest([inputs, *data_programs])
        jobs += [(script, inputs) for script in sorted((root / folder).glob("make_*.py"))]

    def generate(job):
        script, inputs = job
        name = script.relative_to(root)
        return cache.entry("generated", [str(name), inputs], lambda out: run([sys.executable, "-B", script, out], name))

    return parallel(generate, jobs)


def gather(trees, *kinds):
    """The files of these kinds in all the trees, by their name below the kind's folder."""
    found = {}
    for folder in (tree / kind for tree in trees for kind in kinds):
        for path in files_in(folder):
            name = path.relative_to(folder).as_posix()
            if "_source" not in name.split("/") and found.setdefault(name, path) is not path:
                raise AssetError(f"{folder.name}/{name}: made twice")
    return found


def build_art(files, out, cache):
    folders = {}
    for name, path in sorted(files.items()):
        if name.endswith(".svg"):
            folders.setdefault(os.path.dirname(name), []).append((name, path))

    index = {"pages": [], "sprites": {}}
    for folder, members in folders.items():

        def produce(draft):
            from atlas import build_atlas  # Loading Pillow would double the time of a build with nothing to do.

            build_atlas(members, cache, draft)

        inputs = [TOOLS / "atlas.py", TOOLS / "sprites.py", *(part for member in members for part in member)]
        entry = cache.entry("atlas", inputs, produce)
        atlas = json.loads((entry / "atlas.json").read_text())
        for name, sprite in atlas["sprites"].items():
            index["sprites"][name] = sprite | {"page": sprite["page"] + len(index["pages"])}
        for number, page in enumerate(atlas["pages"]):
            file = f"{folder.replace('/', '-')}_{number}.png"
            install(entry / f"{number}.png", out / file)
            index["pages"].append(page | {"file": file})
    install(json.dumps(index, sort_keys=True).encode(), out / "index.json")
    prune(out, [out / "index.json", *(out / page["file"] for page in index["pages"])])


def copy_checked(files, out):
    for name, path in files.items():
        try:
            data = path.read_bytes()
            if path.suffix in PARSERS:
                PARSERS[path.suffix](data)
        except (OSError, ValueError, ET.ParseError) as error:
            raise AssetError(f"{out.name}/{name}: {error}") from None
        install(data, out / name)
    prune(out, [out / name for name in files])


def write_manifest(out):
    """Lists the built files with their checksums, which the game compares when it starts."""
    manifest = out / "manifest.json"
    checksums = {path.relative_to(out).as_posix(): zlib.crc32(path.read_bytes()) for path in files_in(out) if path != manifest}
    install(json.dumps(checksums, indent=0).encode(), manifest)


def build(root, out, cache, data_programs):
    trees = [root / "assets", *run_generators(root, cache, data_programs)]
    build_art(gather(trees, "art"), out / "art", cache)
    copy_checked(gather(trees, "rigs"), out / "rigs")
    copy_checked(gather(trees, "data", "text"), out / "data")
    copy_checked({name: FONT_FOLDER / file for name, file in FONTS.items()}, out / "fonts")
    if (icon := root / "assets/icon.svg").exists():
        install(run(["rsvg-convert", icon], icon.name), out / "icon.png")
    if (TOOLS / "audio.py").exists():
        import audio

        audio.build(root, out, cache)
    write_manifest(out)


def state(root, out, data_programs):
    """Changes whenever a source, a tool or a built file does."""
    built = [(str(path), path.stat().st_mtime_ns) for path in files_in(out)]
    sources = fingerprint([root / "assets", *(root / folder for folder in GENERATOR_SOURCES), TOOLS])
    return digest([sources, *data_programs, built])


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", type=Path)
    parser.add_argument("--source", type=Path, default=TOOLS.parent.parent)
    parser.add_argument("--enemy-skills", type=Path, help="the program that tells which skills each kind of enemy fires")
    arguments = parser.parse_args()
    root, out = arguments.source.resolve(), arguments.out.resolve()
    out.mkdir(parents=True, exist_ok=True)
    # The game data's generator runs it, so the program is one of that generator's inputs.
    programs = []
    if arguments.enemy_skills:
        programs.append(arguments.enemy_skills.resolve())
        os.environ["DUSK_ENEMY_SKILLS"] = str(programs[0])

    with open(out.with_name(f"{out.name}.stamp"), "a+") as stamp:
        fcntl.flock(stamp, fcntl.LOCK_EX)
        stamp.seek(0)
        if stamp.read() == state(root, out, programs):
            return
        try:
            build(root, out, Cache(os.environ.get("DUSK_ASSET_CACHE") or out.with_name("asset-cache")), programs)
        except AssetError as error:
            sys.exit(f"error: {error}")
        stamp.truncate(0)
        stamp.write(state(root, out, programs))


if __name__ == "__main__":
    main()
