"""Draws the battle's action buttons: each one lit in every hero's colour, and once unlit."""

import sys
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[2] / "assets/art/battle/_source/actions.svg"

HERO_COLORS = {"tarok": "#3fe0d0", "morrin": "#ff7fae", "oltar": "#a8f04f", "brask": "#66b8ff"}
ACTIONS = ("single", "multi", "special_1", "special_2", "final", "melee", "transform")
OPENED_BY_TRANSFORMING = ("special_2", "final")
GOLD, UNLIT = "#ffc857", "#574a96"


def symbol(name, color, body, hero=""):
    frame = f'viewBox="-82 -82 164 164" data-scale="1.5" data-group="{hero}"'
    return f'<symbol id="{name}" {frame}><g color="{color}">{body}</g></symbol>\n'


def buttons(action):
    lock = '<use href="#lock"/>' if action in OPENED_BY_TRANSFORMING else ""
    yield symbol(f"{action}_off", UNLIT, f'<use href="#disc"/><use href="#{action}" opacity=".3"/>{lock}')
    for hero, color in HERO_COLORS.items():
        lit = f'<use href="#disc"/><use href="#light"/><use href="#{action}"/>'
        yield symbol(f"{action}_{hero}", GOLD if action == "transform" else color, lit, hero)


def main(out_dir):
    symbols = "".join(button for action in ACTIONS for button in buttons(action))
    sheet = out_dir / "art/battle/actions.sheet.svg"
    sheet.parent.mkdir(parents=True, exist_ok=True)
    sheet.write_text(SOURCE.read_text().replace("</svg>", symbols + "</svg>"))


if __name__ == "__main__":
    main(Path(sys.argv[1]))
