"""Dresses the enemy cast: paints each kind's parts in its colours, and writes its rig and its portrait.

The shapes are in assets/art/enemies/_source/<plan>.svg, who wears what is in cast.json beside them, and the bones and
animations of each body plan are in assets/rigs/enemies/<plan>.json.
"""

import json
import re
import sys
from pathlib import Path
from xml.etree import ElementTree

ASSETS = Path(__file__).resolve().parents[2] / "assets"
SOURCE = ASSETS / "art/enemies/_source"
INK = "#17122b"
MARGIN = 5
OUTSIDE_PORTRAIT = {"weapon", "hand", "hand_back", "wing_back"}
TEXELS_PER_PIXEL = 1.5
REGENERATION_SECONDS = 0.8
BLUR = '<filter id="blur" x="-1" y="-1" width="3" height="3"><feGaussianBlur stdDeviation="2"/></filter>'
GLOW = ('<radialGradient id="glow"><stop stop-color="#fff"/><stop offset=".3" stop-color="#fff" stop-opacity=".5"/>'
        '<stop offset=".65" stop-color="#fff" stop-opacity=".12"/>'
        '<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient><circle r="64" fill="url(#glow)"/>')


def mix(first, second, share):
    channels = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in channels).hex()


def bounds(shapes):
    """Left, top, width and height of a box around the shapes and their control points."""
    points = []
    for shape in shapes:
        if "d" in shape:
            points += [(float(x), float(y)) for x, y in re.findall(r"(-?[\d.]+) (-?[\d.]+)", shape["d"])]
        else:
            x, y, rx, ry = (float(shape[key]) for key in ("cx", "cy", "rx", "ry"))
            points += [(x - rx, y - ry), (x + rx, y + ry)]
    xs, ys = zip(*points)
    return round(min(xs)), round(min(ys)), round(max(xs) - min(xs)), round(max(ys) - min(ys))


def paint(shape, colours, name):
    """One shape in its material. Solid materials get an outline, a shade behind and a warm rim in front."""
    geometry = " ".join(f'{key}="{value}"' for key, value in shape.items() if key != "class")

    def draw(style):
        return f'<{"path" if "d" in shape else "ellipse"} {geometry} {style}/>'

    def stroke(colour, width):
        return draw(f'fill="none" stroke="{colour}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"')

    light = colours["light"]
    flat = {
        "ink": draw(f'fill="{INK}"'),
        "hot": draw(f'fill="{mix(light, "#fff8d8", 0.62)}"'),
        "ember": draw(f'fill="{light}" filter="url(#blur)"') + draw(f'fill="{mix(light, "#fff3c0", 0.5)}"'),
        "light": draw(f'fill="{light}"') + stroke(mix(light, INK, 0.72), 2.5),
        "line": stroke(INK, 2),
        "rib": stroke(mix(light, INK, 0.3), 1.5),
        "vein": stroke(light, 2.6),
        "wire": stroke(colours["gold"], 2.4),
    }
    if shape["class"] in flat:
        return flat[shape["class"]]
    base = colours[shape["class"]]
    depth = min(bounds([shape])[2:]) * 0.17
    rim = min(3.6, 1.5 + depth * 0.5)
    return (f'<clipPath id="{name}">{draw("")}</clipPath><g clip-path="url(#{name})">'
            + draw(f'fill="{mix(mix(base, light, 0.4), "#fff3dc", 0.25)}"')
            + f'<g transform="translate({-rim:.1f} {rim * 0.8:.1f})" clip-path="url(#{name})">'
            + draw(f'fill="{mix(base, "#1d1238", 0.38)}"')
            + draw(f'fill="{base}" transform="translate({depth + rim:.1f} {-depth:.1f})"')
            + "</g></g>" + stroke(INK, 3))


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def write_svg(path, box, body, attributes):
    view = " ".join(map(str, box))
    write(path, f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{view}" {attributes}>{BLUR}{body}</svg>\n')


def placement(bones, name):
    """The SVG transform of a bone in the setup pose."""
    bone = bones[name]
    above = placement(bones, bone["parent"]) if "parent" in bone else ""
    return (f'{above} translate({bone.get("x", 0)} {-bone.get("y", 0)}) rotate({-bone.get("rotation", 0)})'
            f' scale({bone.get("scaleX", 1)} {bone.get("scaleY", 1)})')


def write_portrait(path, layers, frame, light):
    """A bust facing left: the square `frame` (centre x, centre y, side) of the figure, fading at its edges."""
    x, y, side = frame
    body = ('<radialGradient id="fade" cy=".47" r=".53"><stop offset=".86" stop-color="#fff"/><stop offset="1"/>'
            '</radialGradient><mask id="bust"><rect width="200" height="200" fill="url(#fade)"/></mask>'
            # A light behind the figure lifts its dark body off dark panels.
            f'<radialGradient id="back"><stop stop-color="{light}" stop-opacity=".6"/>'
            f'<stop offset="1" stop-color="{light}" stop-opacity="0"/></radialGradient>'
            '<circle cx="100" cy="100" r="100" fill="url(#back)"/>'
            f'<g mask="url(#bust)"><g transform="translate(100 100) scale({-200 / side} {200 / side})'
            f' translate({-x} {y})">{"".join(layers)}</g></g>')
    write_svg(path, (0, 0, 200, 200), body, "")


def regenerating(animation):
    """The first skill of a kind that wins back health: it does so as it recovers from the shot."""
    events = sorted([*animation["events"], [REGENERATION_SECONDS, "to_regenhealth"]])
    return animation | {"events": events}


def dress(out, name, kind, plan, colours, regenerates=False):
    """Writes the sprites and the rig of one kind, and returns its figure as SVG layers, back to front."""
    folder = f"enemies/{kind['plan']}"
    rig = json.loads((ASSETS / f"rigs/{folder}.json").read_text())
    parts = {group.get("id"): [shape.attrib for shape in group]
             for group in ElementTree.parse(SOURCE / f"{kind['plan']}.svg").getroot()}
    changes = kind.get("bones", {})
    bones = {bone["name"]: bone | changes.get(bone["name"], {}) for bone in rig["bones"]}
    bones["root"] |= {"scaleX": kind["size"], "scaleY": kind["size"]}
    worn = plan["parts"] | kind["parts"]
    skin, layers = {}, []
    for slot in rig["slots"]:
        attachment = plan["attachments"].get(slot["name"], {})
        # Slots such as "arm_back" and "coil_3" wear what "arm" and "coil" wear, unless they are named themselves.
        part = worn.get(slot["name"], worn.get(re.sub(r"_(back|\d+)$", "", slot["name"])))
        if slot.get("additive"):
            skin[slot["name"]] = {"sprite": f"{folder}/glow", "color": colours["light"] + "ff"} | attachment
        elif part:
            body = "".join(paint(shape, colours, f"{slot['name']}{i}") for i, shape in enumerate(parts[part]))
            left, top, width, height = bounds(parts[part])
            if "chain" in attachment:
                top, height = -max(-top, top + height), 2 * max(-top, top + height)
            elif slot["name"] not in OUTSIDE_PORTRAIT:
                layers.append(f'<g transform="{placement(bones, slot["bone"])}">{body}</g>')
            box = (left - MARGIN, top - MARGIN, width + 2 * MARGIN, height + 2 * MARGIN)
            write_svg(out / f"art/{folder}/{name}_{part}.svg", box, body,
                      f'data-pivot="0 0" data-scale="{TEXELS_PER_PIXEL}"')
            skin[slot["name"]] = {"sprite": f"{folder}/{name}_{part}"} | attachment
    own = {"extends": folder, "bones": [bones[bone] for bone in ["root", *changes]], "skins": {"default": skin}}
    if regenerates:
        own["animations"] = {"skill_1": regenerating(rig["animations"]["skill_1"])}
    write(out / f"rigs/enemies/{name}.json", json.dumps(own))
    return layers


def main(out):
    cast = json.loads((SOURCE / "cast.json").read_text())
    records = json.loads((ASSETS / "data/enemy_kinds.json").read_text())
    for plan in cast["plans"]:
        write_svg(out / f"art/enemies/{plan}/glow.svg", (-64, -64, 128, 128), GLOW, 'data-scale="0.5"')
    for kind in cast["kinds"]:
        record = records[kind["id"]]
        plan = cast["plans"][kind["plan"]]
        colours = cast["colours"] | kind["colours"] | {"light": record["glow"]}
        regenerates = "companion" not in kind and "regenerates" in record
        layers = dress(out, kind.get("companion", f"kind_{kind['id']}"), kind, plan, colours, regenerates)
        if "companion" not in kind:
            frame = [value * kind["size"] for value in kind.get("portrait", plan["portrait"])]
            write_portrait(out / f"art/portraits/enemies/enemy_{kind['id']}.svg", layers, frame, colours["light"])


if __name__ == "__main__":
    main(Path(sys.argv[1]))
