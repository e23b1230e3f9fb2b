"""Runs the asset build on a small project of its own."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

TOOLS = Path(__file__).resolve().parents[2] / "tools/assets"
SVG = '<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>'
SHEET = SVG.format(
    'data-scale="2"',
    """<defs><rect id="box" width="10" height="6"/></defs>
    <symbol id="red" viewBox="-20 -20 40 40" data-pivot="0 6"><use href="#box" fill="#f00"/></symbol>
    <symbol id="frame" viewBox="0 0 20 20" data-border="1 2 3 4"><use href="#box" fill="#00f"/></symbol>""",
)


class AssetBuildTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.root)
        self.out = self.root / "build/assets"
        # Sound has tests of its own.
        shutil.copytree(TOOLS, self.root / "tools/assets", ignore=shutil.ignore_patterns("audio.py"))
        self.write("assets/art/ui/kit.sheet.svg", SHEET)

    def write(self, name, text):
        (self.root / name).parent.mkdir(parents=True, exist_ok=True)
        (self.root / name).write_text(text)

    def build(self, *options):
        command = [sys.executable, self.root / "tools/assets/build.py", self.out, *options]
        return subprocess.run(command, capture_output=True, text=True, env=os.environ | {"DUSK_ASSET_CACHE": ""})

    def index(self):
        self.assertEqual(self.build().stderr, "")
        return json.loads((self.out / "art/index.json").read_text())

    def test_sprites_are_trimmed_measured_and_bled(self):
        index = self.index()
        red, frame = index["sprites"]["ui/red"], index["sprites"]["ui/frame"]
        self.assertEqual((red["size"], red["pivot"], red["trim"]), ([40, 40], [20, 26], [19.5, 19.5, 11, 7]))
        self.assertEqual((frame["trim"], frame["border"]), ([0, 0, 20, 20], [1, 2, 3, 4]))
        with Image.open(self.out / "art" / index["pages"][red["page"]]["file"]) as page:
            x, y, _, _ = red["rect"]
            self.assertEqual(page.getpixel((x + 1, y + 1)), (255, 0, 0, 255))
            self.assertEqual(page.getpixel((x, y)), (255, 0, 0, 0))

    def test_a_full_page_spills_over_without_overlap(self):
        symbols = "".join(f'<symbol id="s{n}" viewBox="0 0 560 {500 + n}"><path d="M0 0H999V999H0"/></symbol>' for n in range(14))
        self.write("assets/art/big/all.sheet.svg", SVG.format("", symbols))
        index = self.index()
        boxes = [(sprite["page"], *sprite["rect"]) for sprite in index["sprites"].values()]
        for number, (page, x, y, w, h) in enumerate(boxes):
            width, height = index["pages"][page]["size"]
            self.assertTrue(x + w <= width <= 2048 and y + h <= height <= 2048)
            for other, ox, oy, ow, oh in boxes[:number]:
                self.assertFalse(other == page and x < ox + ow and ox < x + w and y < oy + oh and oy < y + h)

    def test_outputs_follow_their_sources(self):
        self.write("assets/rigs/_source/pose.json", "1")
        self.write(
            "tools/art/make_rig.py",
            "import shutil, sys; shutil.copytree(sys.path[0] + '/../../assets/rigs/_source', sys.argv[1] + '/rigs')",
        )
        self.index()
        self.assertEqual(os.listdir(self.out / "rigs"), ["pose.json"])
        self.write("assets/rigs/_source/pose.json", "2")
        (self.root / "assets/art/ui/kit.sheet.svg").unlink()
        self.assertEqual(self.index()["sprites"], {})
        self.assertEqual(os.listdir(self.out / "art"), ["index.json"])
        (self.out / "rigs/pose.json").unlink()
        self.index()
        self.assertEqual((self.out / "rigs/pose.json").read_text(), "2")

    def test_a_bad_asset_is_named_in_one_line(self):
        for name, text in {
            "assets/art/ui/torn.svg": "<svg",
            "assets/art/ui/boundless.svg": SVG.format("", ""),
            "assets/art/ui/red.svg": SVG.format('viewBox="0 0 1 1"', ""),
            "assets/data/torn.json": "{",
            "tools/art/make_trouble.py": "raise ValueError",
        }.items():
            with self.subTest(name):
                self.write(name, text)
                result = self.build()
                (self.root / name).unlink()
                self.assertEqual((result.returncode, result.stderr.count("\n")), (1, 1))
                self.assertIn(Path(name).name, result.stderr)

    def test_a_kind_is_refused_an_attack_that_the_fight_cannot_fire_for_it(self):
        (self.root / "tools/data").mkdir(parents=True)
        shutil.copy(TOOLS.parent / "data/make_fighters.py", self.root / "tools/data")
        self.write("assets/data/_source/heroes.json", "{}")
        attacks = {
            "orb": {"motion": "aimed", "speed": 6},
            "rain": {"motion": "rain", "speed": 6, "interval": 0.3},
            "lances": {"motion": "breath", "seconds": 1, "isPair": True},
        }
        self.write("assets/data/enemy_attacks.json", json.dumps(attacks))
        # Kind 17 has an aura and fires a pair; kind 18 fires a volley. Each case gives the skill groups that are
        # built, or the refusal.
        cases = [
            (18, ["orb", "rain", "orb"], [1, 2, 1]),
            (17, ["orb", "orb", "lances"], [1, 1, 3]),
            (0, ["orb", "rain", "orb"], "Picky (kind 0) cannot fire rain, a volley, as its second attack"),
            (18, ["rain", "orb", "orb"], "Picky (kind 18) cannot fire rain, a volley, as its first attack"),
            (18, ["orb", "orb", "rain"], "Picky (kind 18) cannot fire rain, a volley, as its third attack"),
            (0, ["orb", "orb", "lances"], "Picky (kind 0) cannot fire lances, a pair, as its third attack"),
            (17, ["orb", "lances", "orb"], "Picky (kind 17) cannot fire lances, a pair, as its second attack"),
        ]
        skills = ["--enemy-skills", os.environ["DUSK_ENEMY_SKILLS"]]
        for kind, picked, outcome in cases:
            with self.subTest(kind=kind, attacks=picked):
                kinds = [{"name": f"Plain {n}", "attacks": ["orb"] * 3} for n in range(kind)]
                self.write("assets/data/enemy_kinds.json", json.dumps(kinds + [{"name": "Picky", "attacks": picked}]))
                result = self.build(*skills)
                if isinstance(outcome, str):
                    self.assertEqual((result.returncode, result.stderr.count("\n")), (1, 1))
                    self.assertIn(f"assets/data/enemy_kinds.json: {outcome}", result.stderr)
                    self.assertIn("EnemyId::CanFire in src/fighters/enemy/enemy_id.h", result.stderr)
                else:
                    self.assertEqual(result.stderr, "")
                    picky = json.loads((self.out / "data/datagame.json").read_text())["levelEnemy"][kind]
                    self.assertEqual([skill["idGroup"] for skill in picky["skill"]], outcome)


if __name__ == "__main__":
    unittest.main()
