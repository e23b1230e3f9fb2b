"""Line plots against the level, as SVG."""

import math

WIDTH, HEIGHT = 820, 320
LEFT, RIGHT, TOP, BOTTOM = 60, 660, 40, 280
COLOURS = ["#1b9e8f", "#e0a020", "#e8562a", "#7b5ce0", "#d6336c", "#666666"]
LAST_LEVEL = 100


def tick_step(highest):
    """A round step that divides the axis into about five parts."""
    power = 10 ** math.floor(math.log10(highest / 5))
    return next(power * multiple for multiple in (1, 2, 5, 10) if power * multiple * 5 >= highest)


def label(x, y, text, anchor="start", colour="#222222"):
    return f'<text x="{x:.0f}" y="{y:.0f}" text-anchor="{anchor}" fill="{colour}">{text}</text>'


def line_plot(title, lines):
    """`lines` maps each line's name to its (level, value) points."""
    highest = max([1, *(value for points in lines.values() for _, value in points)])
    step = tick_step(highest)
    ticks = math.ceil(highest / step)

    def place(level, value):
        return LEFT + (RIGHT - LEFT) * level / LAST_LEVEL, BOTTOM - (BOTTOM - TOP) * value / (ticks * step)

    parts = [f'<rect width="{WIDTH}" height="{HEIGHT}" fill="white"/>', label(LEFT, TOP - 16, title)]
    for tick in range(ticks + 1):
        _, y = place(0, tick * step)
        parts += [f'<path d="M{LEFT} {y:.0f}H{RIGHT}" stroke="#dddddd"/>', label(LEFT - 8, y + 4, f"{tick * step:g}", "end")]
    parts += [label(place(level, 0)[0], BOTTOM + 18, level, "middle") for level in range(0, LAST_LEVEL + 1, 10)]
    parts.append(label(RIGHT + 24, BOTTOM + 18, "level"))
    for number, (name, points) in enumerate(lines.items()):
        if points:
            colour = COLOURS[number % len(COLOURS)]
            path = " ".join("{:.1f},{:.1f}".format(*place(*point)) for point in points)
            parts.append(f'<polyline points="{path}" fill="none" stroke="{colour}" stroke-width="2"/>')
            parts.append(label(RIGHT + 24, TOP + 20 * number, name, colour=colour))
    opening = f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" font-family="sans-serif" font-size="13">'
    return "\n".join([opening, *parts, "</svg>", ""])
