"""Dresses the heroes, their rivals and their friends: make_heroes.py OUT_DIR.

Each troupe has three sources:
  art/<troupe>/_source/parts.svg     the shapes, coloured by class
  rigs/<troupe>/_source/motion.json  bones, slots, poses, and animations as timed lists of poses
  rigs/<troupe>/_source/cast.json    a ladder of steps that each add pieces, and the figures that climb it

A pose lists what differs from "rest". Its angles are measured against the world, not the parent bone, so that an arm
at 90 points straight ahead however the trunk leans. A slot "x_back" wears what "x" wears, a little darker.
A figure's palette for a step lists the colours that change there.
"""

import json
import re
import sys
from pathlib import Path
from string import Template

ASSETS = Path(__file__).resolve().parents[2] / "assets"
TROUPES = ("heroes", "friends")
FAR_SIDE_TINT = "#c4c0dcff"
PORTRAIT_PX = 200
PAINT = (ASSETS / "art/heroes/_source/paint.svg").read_text()
# Wings take these colours of the figure, unless its latest palette gives them their own.
WING_COLOURS = {"wing": "mark", "sheen": "light", "tip": "eye"}


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def colours_in(body, palette):
    """The colours that a shape shows, by its own classes or through the shared paint."""
    words = set(re.findall(r"\w+", body))
    for name, definition in re.findall(r'(?:id="|\.)([a-z]+)[" ](.*)', PAINT):
        if name in words:
            words.update(re.findall(r"\$(\w+)", definition))
    return tuple(colour for name, colour in sorted(palette.items()) if name in words)


def picture(view_box, attributes, palette, body):
    paint = Template(PAINT).substitute(palette)
    style = "".join(f".{name}{{fill:{c}}}.{name}-line{{fill:none;stroke:{c}}}" for name, c in palette.items())
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{view_box}" {attributes}>{paint}<style>{style}</style>'
            f'<g stroke-width="2.2" stroke-linecap="round">{body}</g></svg>')


class Troupe:
    """The sources of one troupe, and the rigs and pictures made from them."""

    def __init__(self, name):
        self.motion = json.loads((ASSETS / f"rigs/{name}/_source/motion.json").read_text())
        self.cast = json.loads((ASSETS / f"rigs/{name}/_source/cast.json").read_text())
        symbols = re.findall(r'<symbol id="(.+?)" viewBox="(.+?)"(.*?)>(.*?)</symbol>',
                             (ASSETS / f"art/{name}/_source/parts.svg").read_text(), re.S)
        self.parts = {id_: (box, extra.strip() or 'data-scale="2"', body) for id_, box, extra, body in symbols}
        self.slots = [{"bone": slot["name"], **slot} for slot in self.motion["slots"]]
        self.rest = self.local_angles(self.pose("rest"))

    def pose(self, name):
        return {**self.motion["poses"]["rest"], **self.motion["poses"][name]}

    def local_angles(self, pose):
        world = {bone: angle for joint, bones in self.motion["joints"].items() for bone, angle in zip(bones, pose[joint])}
        local = {}
        for bone in self.motion["bones"]:
            name, parent = bone["name"], world.get(bone.get("parent"), 0)
            local[name] = world.setdefault(name, parent + bone.get("rotation", 0)) - parent
        return local

    def bones(self, offsets):
        bones = []
        for bone in self.motion["bones"]:
            dx, dy = offsets.get(bone["name"], (0, 0))
            bones.append({**bone, "x": bone.get("x", 0) + dx, "y": bone.get("y", 0) + dy, "rotation": self.rest[bone["name"]]})
        return bones

    def animation(self, source):
        keys = [(time, self.pose(name), ease) for time, name, *ease in source["keys"]]
        angles = [self.local_angles(pose) for _, pose, _ in keys]
        bones = {name: {"sway": sway} for name, sway in source.get("sway", {}).items()}
        for name, rest in self.rest.items():
            channels = {
                "rotate": ([0], [[local[name] - rest] for local in angles]),
                "move": ([0, 0], [pose.get("move", {}).get(name, [0, 0]) for _, pose, _ in keys]),
                "scale": ([1, 1], [[pose.get("scale", {}).get(name, 1)] * 2 for _, pose, _ in keys]),
            }
            for channel, (neutral, values) in channels.items():
                if any(value != neutral for value in values):
                    bones.setdefault(name, {})[channel] = [[t, *value, *ease] for (t, _, ease), value in zip(keys, values)]
        switched = sorted({slot for pose in self.motion["poses"].values() for slot in pose.get("hide", [])})
        if "offset" in source:
            bones.setdefault("root", {})["move"] = [[0, *source["offset"]]]
        slots = {slot: {"alpha": [[t, int(slot not in pose["hide"]), "step"] for t, pose, _ in keys]} for slot in switched}
        return {"duration": keys[-1][0], "bones": bones, "slots": slots, "events": source.get("events", [])}

    def animations(self, sources):
        return {name: self.animation(source) for name, source in sources.items()}

    def palette(self, figure, step):
        """The colours worn at a step."""
        colours = dict(self.cast["colours"])
        for start, change in figure["palettes"].items():
            if int(start) <= step:
                colours.update(change)
                colours.update({own: colours[usual] for own, usual in WING_COLOURS.items() if own not in change})
        return colours

    def outfit(self, figure, step):
        """What each slot wears at a step: attachments that name a part in place of a sprite."""
        worn = {}
        for added in self.cast["ladder"][:step + 1]:
            worn.update(added)
        outfit = {}
        for slot in self.slots:
            kind = slot["name"].removesuffix("_back")
            if kind not in worn:
                continue
            piece = {"part": worn[kind]} if isinstance(worn[kind], str) else dict(worn[kind])
            own = f"{figure['family']}.{piece['part']}"
            if own in self.parts:
                piece["part"] = own
            elif piece["part"] not in self.parts:
                continue  # Not every family has wings or a tail.
            size = piece.pop("size", 1)
            for axis, build in zip(("scaleX", "scaleY"), figure.get("build", {}).get(kind, (1, 1))):
                if size * build != 1:
                    piece[axis] = piece.get(axis, 1) * size * build
            if kind != slot["name"]:
                piece.setdefault("color", FAR_SIDE_TINT)
            outfit[slot["name"]] = piece
        return outfit

    def drawing(self, bones, outfit, omit):
        """An outfit on its bones as SVG, y down; ribbons lie straight."""
        def transform(item):
            return (f" translate({item.get('x', 0)} {-item.get('y', 0)}) rotate({-item.get('rotation', 0)})"
                    f" scale({item.get('scaleX', 1)} {item.get('scaleY', 1)})")

        placed = {}
        for bone in bones:
            placed[bone["name"]] = placed.get(bone.get("parent"), "") + transform(bone)
        layers = []
        for slot in self.slots:
            piece = outfit.get(slot["name"])
            if piece and slot["name"] not in omit:
                opacity = int(piece.get("color", "#ffffffff")[7:], 16) / 255
                layers.append(f'<g transform="{placed[slot["bone"]]}{transform(piece)}" opacity="{opacity:.2f}">'
                              f'{self.parts[piece["part"]][2]}</g>')
        return "".join(layers)

    def portrait(self, figure, step):
        """A bust whose edges fade out, so that wings and scarves are never cut square."""
        frame = self.cast["portrait"]
        omit = frame["omit"] + self.pose("rest").get("hide", [])
        body = self.drawing(self.bones(figure.get("offsets", {})), self.outfit(figure, step), omit)
        fade = ('<filter id="soft"><feGaussianBlur stdDeviation="3"/></filter><mask id="fade">'
                '<rect x="7" y="7" width="186" height="186" rx="60" fill="#fff" filter="url(#soft)"/></mask>')
        return self.framed(figure, step, frame["centre"], frame["size"], body, fade)

    def emblem(self, figure):
        """The mask alone."""
        box, _, body = self.parts[f"{figure['family']}.mask"]
        left, top, width, height = map(float, box.split())
        return self.framed(figure, 0, (left + width / 2, -top - height / 2), max(width, height), body)

    def framed(self, figure, step, centre, size, body, mask=""):
        half = PORTRAIT_PX / 2
        body = f'<g transform="translate({half} {half}) scale({PORTRAIT_PX / size}) translate({-centre[0]} {centre[1]})">{body}</g>'
        if mask:
            body = f'{mask}<g mask="url(#fade)">{body}</g>'
        attributes = f'data-scale="1.25" data-group="{figure.get("portraits", "")}"'
        return picture(f"0 0 {PORTRAIT_PX} {PORTRAIT_PX}", attributes, self.palette(figure, step), body)

    def write_figure(self, out, figure):
        folder = self.cast.get("atlas", figure["rig"])
        steps = figure.get("steps", range(len(self.cast["ladder"])))
        skins, sprites, first_worn = {}, {}, {}
        for level, step in enumerate(steps):
            palette = self.palette(figure, step)
            skin = skins[f"asc_{level}"] = self.outfit(figure, step)
            for piece in skin.values():
                part = piece.pop("part")
                since = first_worn.setdefault((part, colours_in(self.parts[part][2], palette)), step)
                piece["sprite"] = f"{folder}/{figure['family']}_{part.split('.')[-1]}_{since}"
                sprites[piece["sprite"]] = (part, palette)
            if "portraits" in figure:
                write(out / f"art/portraits/{figure['portraits']}_{level}.svg", self.portrait(figure, step))
        for sprite, (part, palette) in sprites.items():
            box, scale, body = self.parts[part]
            write(out / f"art/{sprite}.svg", picture(box, f'data-pivot="0 0" {scale}', palette, body))
        if "portraits" in figure:
            write(out / f"art/portraits/{figure['portraits']}_mask.svg", self.emblem(figure))
        if "portrait" in figure:
            write(out / f"art/portraits/{figure['portrait']}.svg", self.portrait(figure, steps[0]))
        rig = {
            "extends": self.motion["rig"],
            "bones": [bone for bone in self.bones(figure.get("offsets", {})) if bone["name"] in figure.get("offsets", {})],
            "skins": {"default": skins["asc_0"], **(skins if len(skins) > 1 else {})},
            "animations": self.animations(self.motion["variants"].get(figure.get("variant"), {})),
        }
        write(out / f"rigs/{figure['rig']}.json", json.dumps(rig))

    def write_all(self, out):
        base = {"bones": self.bones({}), "slots": self.slots, "skins": {"default": {}},
                "animations": self.animations(self.motion["animations"])}
        write(out / f"rigs/{self.motion['rig']}.json", json.dumps(base))
        for figure in self.cast["figures"]:
            self.write_figure(out, figure)


if __name__ == "__main__":
    for troupe in TROUPES:
        Troupe(troupe).write_all(Path(sys.argv[1]))
