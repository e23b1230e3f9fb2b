"""Packs the sprites of one folder into pages. The same sprites always give the same pages.

Sprites with the same data-group get pages of their own, so that a scene with one hero does not hold the others' art.
"""

import json

from cache import AssetError, parallel
from PIL import Image
from sprites import rasterise, read_drawings

PAGE_SIDE_TEXELS = 2048
PADDING_TEXELS = 4
OWN_PAGE_AREA_TEXELS = 600 * 600


def build_atlas(files, cache, folder):
    """Writes 0.png, 1.png... and atlas.json for the files, given as (name below art/, path)."""
    drawings = {}
    for name, path in files:
        for drawing in read_drawings(path, name):
            if drawings.setdefault(drawing.name, drawing) is not drawing:
                raise AssetError(f"{drawing.origin}: {drawings[drawing.name].origin} is also named {drawing.name}")
    sprites = dict(zip(drawings, parallel(lambda drawing: rasterise(drawing, cache), drawings.values())))

    groups = {}
    for name, (image, _) in sprites.items():
        groups.setdefault(drawings[name].group, {})[name] = image.size

    pages = []
    for size, places in (page for group in sorted(groups) for page in lay_out(groups[group])):
        page = Image.new("RGBA", size)
        for name, (x, y) in places.items():
            image, entry = sprites[name]
            _paste_extruded(page, image, x, y)
            entry.update(page=len(pages), rect=[x, y, *image.size])
        page.save(folder / f"{len(pages)}.png", compress_level=3)
        pages.append({"size": size, "opaque": page.getchannel("A").getextrema()[0] == 255})
    entries = {name: entry for name, (_, entry) in sprites.items()}
    (folder / "atlas.json").write_text(json.dumps({"pages": pages, "sprites": entries}))


def lay_out(sizes):
    """Pages, as (size, {name: top left corner}), that hold rectangles of these sizes."""
    margin = 2 * PADDING_TEXELS
    own_pages, waiting = [], []
    for name, (width, height) in sorted(sizes.items(), key=lambda item: (-item[1][1], -item[1][0], item[0])):
        if width * height > OWN_PAGE_AREA_TEXELS or max(width, height) + margin > PAGE_SIDE_TEXELS:
            own_pages.append(((width, height), {name: (0, 0)}))
        else:
            waiting.append((name, width + margin, height + margin))

    pages = []
    while waiting:
        attempts = [_fill_shelves(waiting, width) for width in (256, 512, 1024, PAGE_SIDE_TEXELS)]
        size, places = min(attempts, key=lambda page: (-len(page[1]), sum(page[0])))
        pages.append((size, places))
        waiting = [item for item in waiting if item[0] not in places]
    return pages + own_pages


def _fill_shelves(items, page_width):
    # The items come tallest first, so each one fits the height of any shelf that is already there.
    shelves, places, bottom = [], {}, 0
    for name, width, height in items:
        shelf = next((shelf for shelf in shelves if shelf["used"] + width <= page_width), None)
        if not shelf:
            if width > page_width or bottom + height > PAGE_SIDE_TEXELS:
                continue
            shelf = {"top": bottom, "used": 0}
            shelves.append(shelf)
            bottom += height
        places[name] = (shelf["used"] + PADDING_TEXELS, shelf["top"] + PADDING_TEXELS)
        shelf["used"] += width
    return (max((shelf["used"] for shelf in shelves), default=0), bottom), places


def _paste_extruded(page, image, x, y):
    # The edge is repeated into the padding, so that filtering never reaches a neighbour.
    for step in range(PADDING_TEXELS, 0, -1):
        for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1), (-1, 0), (1, 0), (0, -1), (0, 1)):
            page.paste(image, (x + dx * step, y + dy * step))
    page.paste(image, (x, y))
