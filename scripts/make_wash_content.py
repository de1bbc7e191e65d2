#!/usr/bin/env python3
"""Writes the vehicle washing content from the table below:

  assets/washing_data.plist                 one entry per vehicle key a worksheet passes
  assets/pictures/tables/wash_vehicles.h    the vehicle pictures, sized as the entries place them

Bubble, drop and dirt places lie on the vehicle's body (design coordinates, the
picture's centre at "Vehical_posx" / "Vehical_posy"), in rows from the top.
Run it after changing the table and commit what it writes:
  python3 scripts/make_wash_content.py
"""

import plistlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# key, picture, drawing, size (w, h), centre, bubbles, drops, body colour, second colour
VEHICLES = [
    ("Car_wash", "wash_car.png", "car", (520, 280), (512, 400), 12, 8, (0.9, 0.25, 0.25), (0.95, 0.8, 0.3)),
    ("Bus_wash", "wash_bus.png", "bus", (640, 300), (512, 400), 20, 15, (1.0, 0.75, 0.2), (0.3, 0.5, 0.9)),
    ("Cycle_wash", "wash_cycle.png", "cycle", (400, 260), (512, 390), 8, 6, (0.2, 0.6, 0.9), (0.9, 0.3, 0.3)),
    ("Scooter_wash", "wash_scooter.png", "scooter", (420, 280), (512, 390), 10, 7, (0.45, 0.75, 0.35),
     (0.9, 0.3, 0.3)),
    ("autoriksa_wash", "wash_autoriksa.png", "auto", (460, 320), (512, 410), 14, 10, (0.3, 0.65, 0.3),
     (1.0, 0.82, 0.2)),
    ("Taxi_wash", "wash_taxi.png", "taxi", (520, 280), (512, 400), 12, 9, (1.0, 0.82, 0.15), (0.2, 0.2, 0.2)),
    ("Truck_wash", "wash_truck.png", "truck", (640, 320), (512, 410), 18, 12, (0.3, 0.45, 0.85), (0.85, 0.85, 0.9)),
    ("Van_wash", "wash_van.png", "van", (560, 300), (512, 400), 16, 11, (0.95, 0.95, 0.97), (0.3, 0.6, 0.9)),
]


def rows(count, size, centre, top, bottom, per_row):
    """`count` places in rows of `per_row` over the body, from `top` to `bottom` (fractions of the height)."""
    w, h = size
    cx, cy = centre
    n_rows = (count + per_row - 1) // per_row
    places = []
    for i in range(count):
        r, c = divmod(i, per_row)
        in_row = min(per_row, count - r * per_row)
        x = cx - 0.36 * w + (0.72 * w) * (c + 0.5) / in_row
        f = top + (bottom - top) * (r + 0.5) / n_rows
        y = cy + h / 2 - f * h  # f measured from the picture's top
        places.append((round(x), round(y)))
    return places


def entry(v):
    key, picture, _, size, centre, bubbles, drops, _, _ = v
    b = rows(bubbles, size, centre, 0.3, 0.7, 5)
    d = rows(drops, size, centre, 0.35, 0.68, 4)
    w, h = size
    cx, cy = centre
    dirt = [(round(cx - 0.25 * w), round(cy + 0.05 * h)), (round(cx - 0.08 * w), round(cy - 0.12 * h)),
            (round(cx + 0.1 * w), round(cy + 0.08 * h)), (round(cx + 0.27 * w), round(cy - 0.1 * h))]
    return {
        "Vehical_name": picture,
        "Vehical_posx": cx,
        "Vehical_posy": cy,
        "buuble_positionx": [float(x) for x, _ in b],
        "buuble_positiony": [float(y) for _, y in b],
        "drop_positionx": [float(x) for x, _ in d],
        "drop_positiony": [float(y) for _, y in d],
        "dirt_positionx": [float(x) for x, _ in dirt],
        "dirt_positiony": [float(y) for _, y in dirt],
    }


def main():
    data = plistlib.dumps({v[0]: entry(v) for v in VEHICLES}, sort_keys=True).decode("utf-8")
    comment = "The vehicles to wash. Written by scripts/make_wash_content.py; edit its table."
    data = data.replace("<plist version=\"1.0\">", "<!-- %s -->\n<plist version=\"1.0\">" % comment, 1)
    (ROOT / "assets/washing_data.plist").write_text(data, encoding="utf-8")

    lines = ["#pragma once",
             "// Written by scripts/make_wash_content.py from its table; edit that and run it again.",
             "// The vehicles of \"washing_data.plist\", drawn at the size the entries place their places on.",
             "",
             "#include \"assets/pictures/generator/picture_recipe.h\"",
             "",
             "namespace pictures {",
             "",
             "struct WashVehicle {",
             "    const char* file;",
             "    const char* drawing;",
             "    int width;",
             "    int height;",
             "    Rgb body;",
             "    Rgb trim;",
             "};",
             "",
             "inline constexpr WashVehicle kWashVehicles[] = {"]
    for _, picture, drawing, (w, h), _, _, _, body, trim in VEHICLES:
        lines.append("    {\"%s\", \"%s\", %d, %d, {%s}, {%s}}," % (
            picture, drawing, w, h, ", ".join(str(c) for c in body), ", ".join(str(c) for c in trim)))
    lines += ["};", "", "} // namespace pictures", ""]
    (ROOT / "assets/pictures/tables/wash_vehicles.h").write_text("\n".join(lines), encoding="utf-8")


if __name__ == "__main__":
    main()
