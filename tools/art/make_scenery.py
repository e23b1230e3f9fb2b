#!/usr/bin/python3
"""Composes backdrops, story map pages and parallax sprites from assets/art/scenery/_source: make_scenery.py OUT_DIR."""

import json
import math
import random
import re
import sys
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
SOURCE = ASSETS / "art/scenery/_source"
PROPS = re.search(r"<defs>(.*)</defs>", (SOURCE / "props.svg").read_text(), re.S)[1]
PALETTES, LAYOUTS, PICTURES = (json.loads((SOURCE / f"{name}.json").read_text()) for name in ("palettes", "layouts", "pictures"))
INK, CREAM, BORDER = "#17122b", "#fff3dc", "#2a2150"
HEIGHT, PAGE_WIDTH = 1080, 1920
SKY_BAND = 290  # Height between two colours of a palette's sky.
PAGE_JOIN_Y = 620
MAP_BLEED = 180  # Sky above a map page and clouds below it, which a screen taller than 16:9 shows.
PAD_DROP = 44  # A level's button stands on its pad, so the path runs this far below the stops.
STEP_SPACING = 46


def mix(a, b, share):
    return "#" + "".join(f"{round(int(a[i:i + 2], 16) * (1 - share) + int(b[i:i + 2], 16) * share):02x}" for i in (1, 3, 5))


class Picture:
    def __init__(self, name, palette, box):
        self.name, self.box, self.width = name, box, box[2]
        self.palette = PALETTES["dusk"] | PALETTES[palette]
        self.random = random.Random(name)
        self.defs, self.body, self.tints = [], [], {}

    def sky_at(self, y):
        band = min(max(y / SKY_BAND, 0), 2.999)
        return mix(*self.palette["sky"][int(band):int(band) + 2], band % 1)

    def gradient(self, kind, geometry, stops):
        """Stops are (offset, colour, opacity); gives the paint."""
        name = f"g{len(self.defs)}"
        inner = "".join(f'<stop offset="{at}" stop-color="{colour}" stop-opacity="{alpha}"/>' for at, colour, alpha in stops)
        self.defs.append(f'<{kind}Gradient id="{name}" gradientUnits="userSpaceOnUse" {geometry}>{inner}</{kind}Gradient>')
        return f"url(#{name})"

    def wash(self, paint):
        x, y, width, height = self.box
        self.body.append(f'<rect x="{x}" y="{y}" width="{width}" height="{height}" fill="{paint}"/>')

    def tint(self, haze, air):
        """The id suffix of a copy of the props that is faded towards the colour of the air."""

        def colour(match):
            base = self.palette[match[1]]
            shade = self.palette["wood"] if match[1] == "light" else INK
            shine = self.palette["sea"][1] if match[1] == "rock" else self.palette["sun"]
            tone = {None: base, "shade": mix(base, shade, 0.34), "lit": mix(base, shine, 0.34)}[match[2]]
            return mix(tone, air, haze * (0.55 if match[1] == "light" else 1))

        key = (haze, haze and air)
        if key not in self.tints:
            self.tints[key] = f"-{len(self.tints)}"
            renamed = re.sub(r'((?:id="|href="#|url\(#)\w+)', rf"\1{self.tints[key]}", PROPS)
            self.defs.append(re.sub(r"var\((\w+)(?:-(\w+))?\)", colour, renamed))
        return self.tints[key]

    def prop(self, name, x, y, scale=1, haze=0, altitude=None):
        """A negative scale mirrors the prop."""
        suffix = self.tint(haze, self.sky_at(altitude or y))
        self.body.append(f'<use href="#{name}{suffix}" transform="translate({x:.1f} {y:.1f}) scale({scale:.3f} {abs(scale):.3f})"/>')

    def scatter(self, name, count):
        for _ in range(count):
            self.prop(name, self.random.uniform(60, self.width - 60), self.random.uniform(80, 740), self.random.uniform(0.22, 0.6))

    def sky(self, kind, x, y, radius):
        colours, sun = self.palette["sky"], self.palette["sun"]
        self.wash(self.gradient("linear", f'x2="0" y2="{3 * SKY_BAND}"', [(i / 3, c, 1) for i, c in enumerate(colours)]))
        for number in range(self.width // 9):
            sx, sy, size = self.random.uniform(0, self.width), 560 * self.random.random() ** 1.5, self.random.uniform(0.8, 2.1)
            shape = "M0-4Q.5-.5 4 0 .5.5 0 4-.5.5-4 0-.5-.5 0-4" if number % 12 == 0 else "M-1 0a1 1 0 0 0 2 0 1 1 0 0 0-2 0"
            self.body.append(f'<path d="{shape}" transform="translate({sx:.0f} {sy:.0f}) scale({size:.1f})" fill="{CREAM}" opacity="{0.85 - sy / 680:.2f}"/>')
        warm = mix(sun, colours[3], 0.55)
        self.wash(self.gradient("radial", f'cx="{x}" cy="{y}" r="{radius * 4}"', [(0.15, warm, 0.6), (0.5, warm, 0.17), (1, warm, 0)]))
        face = self.gradient("linear", f'x2="0" y1="{y - radius}" y2="{y + radius}"', [(0, sun, 1), (1, warm, 1)])
        discs = [(0, 0, ring, sun, 0.05) for ring in (1.9, 1.5, 1.2)] + [(0, 0, 1, face, 1)]
        discs += {
            "sun": [],
            "moon": [(*crater, colours[2], 0.16) for crater in ((-0.35, -0.3, 0.22), (0.35, 0.2, 0.3), (-0.25, 0.5, 0.13), (0.3, -0.5, 0.1))],
            "eclipse": [(0.02, 0.02, 0.94, colours[0], 1)],
        }[kind]
        for dx, dy, size, paint, alpha in discs:
            self.body.append(f'<circle cx="{x + dx * radius}" cy="{y + dy * radius}" r="{size * radius}" fill="{paint}" opacity="{alpha}"/>')
        for number in range(7):
            self.prop("wisp", self.width * (number * 0.41 % 1), 330 + number * 68, self.random.uniform(0.8, 1.5), 0.6)

    def cloud_row(self, y, depth):
        """One bank of the cloud sea, from depth 0 at the horizon to 1 in front. It repeats with the picture's width."""
        far, middle, near = self.palette["sea"]

        def tone(at):
            return mix(far, middle, at * 2) if at < 0.5 else mix(middle, near, min(at * 2 - 1, 1))

        size, phase, puffs, x = 36 + 46 * depth, self.random.uniform(0, math.tau), "", 0
        while x < self.width:
            radius = size * self.random.choice((0.45, 0.6, 0.9, 1.4))
            x += radius * 0.8
            top = y + size * 0.36 * math.sin(phase + 3 * math.tau * x / self.width) - radius * 0.42
            for left in (x - self.width, x, x + self.width):
                puffs += f"M{left - radius * 1.25:.1f} {top + radius:.1f}a{radius * 1.25:.1f} {radius:.1f} 0 0 1 {radius * 2.5:.1f} 0V{self.box[1] + self.box[3]}h{-radius * 2.5:.1f}Z"
            x += radius * 0.8
        paint = self.gradient("linear", f'x2="0" y1="{y - size / 2}" y2="{y + size * 1.6}"', [(0, tone(depth), 1), (1, tone(depth + 0.17), 1)])
        rim = mix(tone(max(depth - 0.2, 0)), self.palette["sun"], 0.35 * (1 - depth))
        self.body.append(f'<path d="{puffs}" fill="{rim}"/><path d="{puffs}" fill="{paint}" transform="translate(3 {4 + 6 * depth})"/>')

    def sea(self, rows):
        for y, depth in rows:
            self.cloud_row(y, depth)

    def horizon(self, y, clear_x):
        """Far peaks in the first clouds; none stands near clear_x, where it would hide the sun."""
        for number in range(8):
            x = self.width * (number + self.random.random()) / 8
            if abs(x - clear_x) > 380:
                self.prop("peak", x + 70, y + 40, self.random.uniform(0.3, 0.5), 0.9, y - 80)
                self.prop("peak", x, y + 40, self.random.uniform(0.4, 0.75), 0.84, y - 120)
        self.sea([(y + 14, 0)])

    def trail(self, stops, leaves):
        points = [(-120, PAGE_JOIN_Y), (0, PAGE_JOIN_Y), *stops]
        points += [(PAGE_WIDTH, PAGE_JOIN_Y), (PAGE_WIDTH + 120, PAGE_JOIN_Y)] if leaves else [stops[-1]]
        spans = [[spline(points[i:i + 4], t / 40) for t in range(41)] for i in range(len(points) - 3)]
        line = "M" + "L".join(f"{x:.0f} {y + PAD_DROP:.0f}" for span in spans for x, y in span)
        for width, alpha in ((56, 0.06), (42, 0.08), (28, 0.1), (5, 0.85)):
            self.body.append(f'<path d="{line}" fill="none" stroke="{self.palette["light"]}" stroke-width="{width}" opacity="{alpha}" stroke-linejoin="round" stroke-linecap="square"/>')
        for span in spans:
            count = round(math.dist(span[0], span[-1]) / STEP_SPACING)
            for x, y in sorted((span[round(40 * (i + 0.5) / count)] for i in range(count)), key=lambda point: point[1]):
                self.prop("step", x, y + PAD_DROP, 0.9)
        for x, y in stops:
            self.prop("pad", x, y + PAD_DROP, self.random.choice((-0.9, 0.9)))

    def write(self, out):
        path = out / "art" / f"{self.name}.svg"
        path.parent.mkdir(parents=True, exist_ok=True)
        box = " ".join(map(str, self.box))
        path.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{box}"><defs>{"".join(self.defs)}</defs>{"".join(self.body)}</svg>')


def spline(points, t):
    """The Catmull-Rom curve between the middle two of four points."""
    return [b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2 for a, b, c, d in zip(*points)]


def backdrop(name, plan):
    picture = Picture(name, plan["palette"], [0, 0, 2400, HEIGHT])
    picture.sky(*plan["orb"])
    picture.horizon(plan["horizon"], plan["orb"][1])
    picture.sea(plan["sea"][:-1])
    picture.scatter(*plan["scatter"])
    for prop in plan["props"]:
        picture.prop(*prop)
    picture.sea(plan["sea"][-1:])
    return picture


def map_page(page, plan, is_last):
    picture = Picture(page["picture"], plan["palette"], [0, -MAP_BLEED, PAGE_WIDTH, HEIGHT + 2 * MAP_BLEED])
    layout = LAYOUTS[plan["layout"]]
    picture.sky(plan["orb"], *layout["orb"])
    for prop in plan.get("props", []):
        picture.prop(*prop)
    picture.horizon(700, layout["orb"][0])
    picture.sea([(790, 0.3), (870, 0.52), (960, 0.76)])
    for number, place in enumerate(layout["far"]):
        picture.prop(plan["isles"][number % 3], *place, 0.68)
    for isle, place in zip(plan["isles"], layout["isles"]):
        picture.prop(isle, *place)
    picture.sea([(1045, 1)])
    picture.scatter(*plan["scatter"])
    # Every page fades to one colour at its sides, so that two countries meet without a seam.
    fade = [(0, 1), (0.015, 0.7), (0.04, 0.32), (0.075, 0.09), (0.12, 0)]
    fade += [(1 - at, alpha) for at, alpha in reversed(fade)]
    picture.wash(picture.gradient("linear", f'x2="{PAGE_WIDTH}"', [(at, BORDER, alpha) for at, alpha in fade]))
    picture.trail([(PAGE_WIDTH / 2 + x, HEIGHT / 2 - y) for x, y in page["stops"]], leaves=not is_last)
    return picture


def cut_out(name, plan):
    picture = Picture(name, "dusk", plan["box"])
    picture.sea(plan.get("sea", []))
    if "prop" in plan:
        picture.prop(plan["prop"], 0, 0, plan["scale"], plan["haze"], altitude=480)
    return picture


def main(out):
    for name, plan in PICTURES["backdrops"].items():
        backdrop(name, plan).write(out)
    for name, plan in PICTURES["cutOuts"].items():
        cut_out(name, plan).write(out)
    for pages in json.loads((ASSETS / "data/story_maps.json").read_text()).values():
        for page in pages:
            map_page(page, PICTURES["maps"][page["picture"]], page is pages[-1]).write(out)


if __name__ == "__main__":
    main(Path(sys.argv[1]))
