"""Turns SVG files into sprites: splits sheets, rasterises, trims, and bleeds colour into the transparent edge."""

import io
import json
import re
import xml.etree.ElementTree as ET
from dataclasses import dataclass
from pathlib import Path

from cache import AssetError, run
from PIL import Image, ImageFilter

SVG = "http://www.w3.org/2000/svg"
SHEET_SUFFIX = ".sheet.svg"
MAX_SIDE_TEXELS = 4096
FRAME_ATTRIBUTES = {"id", "viewBox", "width", "height", "x", "y", "preserveAspectRatio"}
# An outline is kept only if it leaves out this share of the picture.
OUTLINE_SAVING = 0.1

ET.register_namespace("", SVG)
ET.register_namespace("xlink", "http://www.w3.org/1999/xlink")


@dataclass
class Drawing:
    """One sprite as a self-contained SVG document, with its measures in art pixels."""

    name: str
    origin: str
    document: bytes
    texels: list
    size: list
    pivot: list
    border: list
    group: str


def read_drawings(path, name):
    """The drawings in the file whose name below art/ is `name`."""
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as error:
        raise AssetError(f"art/{name}: {error}") from None
    if root.tag != f"{{{SVG}}}svg":
        raise AssetError(f'art/{name}: the root is not <svg xmlns="{SVG}">')
    if not name.endswith(SHEET_SUFFIX):
        return [_drawing(name.removesuffix(".svg"), f"art/{name}", root.attrib, list(root))]

    symbols = root.findall(f"{{{SVG}}}symbol")
    shared = [child for child in root if child.tag in (f"{{{SVG}}}defs", f"{{{SVG}}}style")]
    definitions = _Definitions(shared, symbols)
    inherited = {key: value for key, value in root.attrib.items() if key not in FRAME_ATTRIBUTES}
    drawings = []
    for symbol in symbols:
        if not symbol.get("id"):
            raise AssetError(f"art/{name}: a symbol has no id")
        sprite = (Path(name).parent / symbol.get("id")).as_posix()
        content = [definitions.needed_by(symbol), *symbol]
        drawings.append(_drawing(sprite, f"art/{name}#{symbol.get('id')}", inherited | symbol.attrib, content))
    return drawings


class _Definitions:
    """A sheet's shared elements. A symbol takes only those it needs, so an edit redraws only what it touches."""

    def __init__(self, shared, symbols):
        elements = [item for child in shared for item in (child if child.tag.endswith("defs") else [child])]
        self.always = [element for element in elements if not element.get("id") or element.tag.endswith("style")]
        self.owners = {inner.get("id"): element for element in symbols + elements for inner in element.iter()}
        self.references = {}

    def needed_by(self, symbol):
        needed = [symbol, *self.always]
        for element in needed:  # The list grows as references are followed.
            if element not in self.references:
                self.references[element] = re.findall(r"#([\w.-]+)", ET.tostring(element, encoding="unicode"))
            for name in self.references[element]:
                if name in self.owners and self.owners[name] not in needed:
                    needed.append(self.owners[name])
        defs = ET.Element(f"{{{SVG}}}defs")
        defs.extend(needed[1:])
        return defs


def _drawing(name, origin, attributes, content):
    def numbers(key, count, default=None):
        if key not in attributes and default:
            return default
        try:
            values = [float(word) for word in attributes.get(key, "").replace(",", " ").split()]
        except ValueError:
            values = []
        if len(values) != count:
            raise AssetError(f"{origin}: {key} needs {count} number(s)")
        return values

    left, top, width, height = numbers("viewBox", 4)
    (scale,) = numbers("data-scale", 1, [1])
    pivot_x, pivot_y = numbers("data-pivot", 2, [left + width / 2, top + height / 2])
    border = numbers("data-border", 4, [0, 0, 0, 0])
    texels = [round(width * scale), round(height * scale)]
    if min(texels) < 1 or max(texels) > MAX_SIDE_TEXELS:
        raise AssetError(f"{origin}: each side must come to between 1 and {MAX_SIDE_TEXELS} texels")
    if border[0] + border[2] > width or border[1] + border[3] > height:
        raise AssetError(f"{origin}: data-border is larger than the picture")

    frame = {"width": str(texels[0]), "height": str(texels[1]), "preserveAspectRatio": "none"}
    root = ET.Element(f"{{{SVG}}}svg", attributes | frame)
    root.extend(content)
    pivot = [pivot_x - left, pivot_y - top]
    return Drawing(name, origin, ET.tostring(root), texels, [width, height], pivot, border, attributes.get("data-group", ""))


def rasterise(drawing, cache):
    """The drawing's picture, trimmed unless it is a nine-slice, and its entry for the index."""

    def produce(folder):
        image = Image.open(io.BytesIO(run(["rsvg-convert"], drawing.origin, drawing.document))).convert("RGBA")
        box = (0, 0, *image.size) if any(drawing.border) else _visible_box(image)
        _bleed(image.crop(box)).save(folder / "sprite.png", compress_level=1)
        (folder / "box.json").write_text(json.dumps(box))

    folder = cache.entry("sprite", [Path(__file__), drawing.document], produce)
    left, top, right, bottom = json.loads((folder / "box.json").read_text())
    across, down = (size / texels for size, texels in zip(drawing.size, drawing.texels))
    trim = [round(value, 3) for value in (left * across, top * down, (right - left) * across, (bottom - top) * down)]
    with Image.open(folder / "sprite.png") as image:
        entry = {"size": drawing.size, "trim": trim, "pivot": drawing.pivot, "border": drawing.border}
        if not any(drawing.border) and (corners := outline(image.getchannel("A"))):
            entry["outline"] = corners
        return image.copy(), entry


def outline(alpha):
    """The corners, [x, y] in texels from the top left and anticlockwise as the picture is seen, of an octagon that holds every texel that shows
    and every texel next to one, which filtering reaches; None when it would leave out too little of the picture.

    A software rasteriser pays for every pixel of a sprite, clear ones too, and a round glow leaves its corners clear.
    The octagon is the box cut at each corner along a diagonal, so that the sprite stays one convex shape."""
    width, height = alpha.size
    spans = {}
    for y in range(height):
        if box := alpha.crop((0, y, width, y + 1)).getbbox():
            for near in range(max(y - 1, 0), min(y + 2, height)):
                left, right = spans.get(near, (width, 0))
                spans[near] = (min(left, max(box[0] - 1, 0)), max(right, min(box[2] + 1, width)))
    if not spans:
        return None
    left, right = min(span[0] for span in spans.values()), max(span[1] for span in spans.values())
    top, bottom = min(spans), max(spans) + 1
    # Texel (x, y) fills the square from (x, y) to (x + 1, y + 1).
    least_sum = min(span[0] + y for y, span in spans.items())
    most_sum = max(span[1] + y + 1 for y, span in spans.items())
    most_difference = max(span[1] - y for y, span in spans.items())
    least_difference = min(span[0] - y - 1 for y, span in spans.items())

    def clamped(x, y):
        return [min(max(x, left), right), min(max(y, top), bottom)]

    corners = [
        clamped(left, least_sum - left),
        clamped(left, left - least_difference),
        clamped(least_difference + bottom, bottom),
        clamped(most_sum - bottom, bottom),
        clamped(right, most_sum - right),
        clamped(right, right - most_difference),
        clamped(most_difference + top, top),
        clamped(least_sum - top, top),
    ]
    corners = [corner for i, corner in enumerate(corners) if corner != corners[i - 1]]
    twice_area = sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(corners, corners[1:] + corners[:1]))
    return corners if abs(twice_area) / 2 <= (1 - OUTLINE_SAVING) * width * height else None


def _visible_box(image):
    # One clear texel stays all round, so that a turned sprite keeps a smooth edge.
    left, top, right, bottom = image.getchannel("A").getbbox() or (0, 0, 1, 1)
    return max(left - 1, 0), max(top - 1, 0), min(right + 1, image.width), min(bottom + 1, image.height)


def _bleed(image):
    # Filtering mixes in the colour of clear texels; left black, it would draw a dark fringe.
    alpha = image.getchannel("A")
    if alpha.getextrema()[0] > 0:
        return image
    drawn = alpha.point(lambda value: 255 if value else 0)
    solid = image.copy()
    solid.putalpha(drawn)
    result = solid.convert("RGBa").filter(ImageFilter.BoxBlur(2)).convert("RGBA")
    result.paste(image, mask=drawn)
    result.putalpha(alpha)
    return result
