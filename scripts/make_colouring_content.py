#!/usr/bin/env python3
"""Writes the colouring content from the templates below:

  assets/ColorZone.plist              the zone sheets, one "Game_%d" per game number a worksheet passes
  assets/Coloring_paint.plist         the whole pictures, one entry per key a worksheet passes
  assets/pictures/tables/colouring_shapes.h   the masks, outlines and white pictures both name

Game numbers and keys come from the worksheet catalogue (router/catalogue.tsv).
Run it after changing a template or the catalogue and commit what it writes:
  python3 scripts/make_colouring_content.py
"""

import plistlib
import re
import sys
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

SHAPES = ["Circle", "Square", "Triangle", "Star", "Heart", "Oval", "Diamond", "Pentagon", "Hexagon", "Semicircle",
          "Rectangle"]
SHEET = "CZ_Sheet.png"
ZONE = 200  # side of a zone shape, design pixels
MASK_Z, LINE_Z, LABEL_Z = 0, 60, 60
INK = {"Red": 60, "Green": 50, "Blue": 90}

# Single-colour sheets: game number -> the colour every stroke paints in.
SINGLE = {18: (129, 40, 240), 19: (255, 140, 0)}

PALETTE = [(255, 0, 0), (255, 140, 0), (255, 220, 0), (0, 170, 60), (0, 120, 255), (129, 40, 240),
           (251, 60, 153), (120, 70, 20), (0, 0, 0)]

pictures = {}  # file -> (kind, shape, side)


def shape_picture(kind, shape, side, prefix):
    name = "%s_%s_%s.png" % (prefix, shape, "White" if kind == "white" else "Line")
    pictures[name] = (kind, shape, side)
    return name


def picture(name, x, y, z, scale=1.0):
    return {"imageName": name, "PosX": float(x), "PosY": float(y), "ScaleX": scale, "ScaleY": scale, "ZOrder": z}


def numbered(prefix, items):
    return {"%s%d" % (prefix, i): item for i, item in enumerate(items, 1)}


def zone_sheet(game):
    k = 2 + game % 3
    shapes = [SHAPES[(game + i * 3) % len(SHAPES)] for i in range(k)]
    xs = [512 + (i - (k - 1) / 2) * 235 for i in range(k)]
    masks = [picture(shape_picture("white", s, ZONE, "CZ"), x, 420, MASK_Z) for s, x in zip(shapes, xs)]
    lines = [picture(shape_picture("line", s, ZONE, "CZ"), x, 420, LINE_Z) for s, x in zip(shapes, xs)]
    labels = [{"String": s, "PosX": float(x), "PosY": 270.0, "Size": 36, "ZOrder": LABEL_Z, "Color": dict(INK)}
              for s, x in zip(shapes, xs)]
    single = {}
    if game in SINGLE:
        r, g, b = SINGLE[game]
        single = {"Color": {"Red": r, "Green": g, "Blue": b}}
    return {"OtherImages": numbered("Image", [picture(SHEET, 512, 384, 0)]),
            "ImageData": numbered("Image", masks + lines),
            "LabelData": numbered("Label", labels),
            "singleLabel": single}


def whole_picture(key):
    h = zlib.crc32(key.encode())
    shape = SHAPES[h % len(SHAPES)]
    count = 3 + h % 7
    colours = [PALETTE[(h // 7 + i) % len(PALETTE)] for i in range(count)]
    return {"Image_white": shape_picture("white", shape, 360, "CP"),
            "Image_outline": shape_picture("line", shape, 360, "CP"),
            "Posx": 450.0, "Posy": 400.0, "scalex": 1.0, "scaley": 1.0,
            "max_color": count,
            "Red": [c[0] for c in colours], "Green": [c[1] for c in colours], "Blue": [c[2] for c in colours],
            "panel_posx": [960] * count, "panel_posy": [700 - 66 * i for i in range(count)]}


def catalogue_args(cls):
    args = []
    for line in (ROOT / "router/catalogue.tsv").read_text(encoding="utf-8").splitlines():
        if not line or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) >= 3 and fields[1] == cls and fields[2] not in args:
            args.append(fields[2])
    return args


def write_plist(path, root, comment):
    data = plistlib.dumps(root, sort_keys=False).decode("utf-8")
    data = data.replace("<plist version=\"1.0\">", "<!-- %s -->\n<plist version=\"1.0\">" % comment, 1)
    path.write_text(data, encoding="utf-8")


def write_picture_list(path):
    rows = "\n".join('    {"%s", %s, Shape::%s, %d},' % (name, "true" if kind == "white" else "false", shape, side)
                     for name, (kind, shape, side) in sorted(pictures.items()))
    path.write_text(
        "#pragma once\n"
        "// Written by scripts/make_colouring_content.py from its templates; edit those and run it again.\n"
        "// The colouring sheets' shapes: a white shape (the mask, opaque where paint may go) or its outline.\n\n"
        "#include \"assets/pictures/generator/picture_recipe.h\"\n\n"
        "namespace pictures {\n\n"
        "struct ColouringShape {\n    const char* file;\n    bool white;\n    Shape shape;\n    int side;\n};\n\n"
        "inline constexpr ColouringShape kColouringShapes[] = {\n" + rows + "\n};\n\n"
        "} // namespace pictures\n", encoding="utf-8")


def main():
    games = sorted(int(a[2:]) for a in catalogue_args("ColorFill") if re.fullmatch(r"I:\d+", a))
    keys = [a[2:] for a in catalogue_args("color_flashcard") if a.startswith("T:")]
    write_plist(ROOT / "assets/ColorZone.plist", {"Game_%d" % g: zone_sheet(g) for g in games},
                "The zone colouring sheets. Written by scripts/make_colouring_content.py; edit its templates.")
    write_plist(ROOT / "assets/Coloring_paint.plist", {k: whole_picture(k) for k in keys},
                "The whole pictures to colour. Written by scripts/make_colouring_content.py; edit its templates.")
    write_picture_list(ROOT / "assets/pictures/tables/colouring_shapes.h")
    print("%d zone sheets, %d pictures, %d shape pictures" % (len(games), len(keys), len(pictures)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
