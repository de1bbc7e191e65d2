#!/usr/bin/env python3
"""Writes the supermarket's content from the tables below:

  assets/sortingSuperMarket.plist   per key three aisles of six picture names

The goods are the family's thing pictures ("HF_<Name>.png") and, for the colour
keys, the coloured goods ("SM_<Colour>_<Thing>.png"), both drawn by
assets/pictures/generator/sorting_pictures.cpp. Run it after changing a table
and commit what it writes:  python3 scripts/make_supermarket_content.py
"""

import plistlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def pic(name):
    return "HF_" + name.replace(" ", "_") + ".png"


# The supermarket: per key three aisles of six picture names. Pair keys: name 1
# goes into the left half, name 2 into the right, names 3..6 fit neither. Category
# keys: names 1..3 go into the right half, names 4..6 into the left.
COLOURED = {
    "Red": ["Apple", "Tomato", "Cherry"], "Yellow": ["Banana", "Lemon", "Duck"], "Blue": ["Cap", "Ball", "Car"],
    "Green": ["Peas", "Leaf", "Frog"], "Orange": ["Carrot", "Orange", "Pumpkin"], "Purple": ["Grapes", "Plum", "Brinjal"],
}
PAIR_COLOURS = {  # left word, right word, then the distractors' colours
    "Game_4": ["Red", "Yellow", "Green", "Blue", "Orange", "Purple"],
    "Game_11": ["Blue", "Green", "Red", "Yellow", "Orange", "Purple"],
    "Game_12": ["Orange", "Purple", "Red", "Yellow", "Blue", "Green"],
}
CATEGORY_GOODS = {  # the right word's three, then the left word's three, per aisle
    "Game_8": [["Banana", "Pineapple", "Strawberry", "Apple", "Mango", "Orange"],
               ["Grapes", "Banana", "Pineapple", "Pomegranate", "WaterMelon", "Peach"],
               ["Strawberry", "Grapes", "Banana", "Litchi", "Plum", "Pear"]],
    "Game_9": [["Carrot", "Potato", "Onion", "Apple", "Banana", "Mango"],
               ["Tomato", "Cabbage", "Brinjal", "Grapes", "Orange", "Pear"],
               ["Pumpkin", "Peas", "Garlic", "Cherry", "Kiwi", "Plum"]],
    "Game_10": [["Cat", "Dog", "Cow", "Crow", "Parrot", "Owl"],
                ["Goat", "Horse", "Lion", "Duck", "Hen", "Eagle"],
                ["Tiger", "Zebra", "Monkey", "Peacock", "Sparrow", "Quail"]],
}
READINESS = [["Book", "Bag", "Ball", "Cup", "Doll", "Kite"],
             ["Pencil", "Eraser", "Top", "Plate", "Drum", "Shoe"],
             ["Ruler", "Crayon", "Teddy", "Spoon", "Cap", "Jug"]]


def supermarket_entries():
    out = {}
    for key, colours in PAIR_COLOURS.items():
        out[key] = [["SM_%s_%s.png" % (c, COLOURED[c][a]) for c in colours] for a in range(3)]
    for key, aisles in CATEGORY_GOODS.items():
        out[key] = [[pic(n) for n in aisle] for aisle in aisles]
    out["Readiness_School"] = [[pic(n) for n in aisle] for aisle in READINESS]
    return out


if __name__ == "__main__":
    path = ROOT / "assets" / "sortingSuperMarket.plist"
    with open(path, "wb") as f:
        plistlib.dump(supermarket_entries(), f, sort_keys=True)
    print("wrote", path.relative_to(ROOT))
