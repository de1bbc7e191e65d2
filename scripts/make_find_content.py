#!/usr/bin/env python3
"""Writes the content of the animal pick and the hidden-object games from the tables below:

  assets/animal_type.plist                    one entry per animal pick key: title, right count, pictures
  assets/hiddenobject.plist                   one entry per hidden-object key: background, objects, decoys
  assets/pictures/tables/target_find_items.h  the cards both files name
  assets/sounds/voices/target_find.tsv        the voices the animal pictures play

One entry per key a worksheet of the game passes (router/catalogue.tsv). Every entry can be won: an
animal entry holds at least "Right_Ans" pictures tagged 1, a hidden-object entry five objects or more.
Places come from a grid of cells chosen by a hash of the key, so pictures never cover each other and
every one stays clear of the title banner, the overlay's buttons and the object panel.
Run it after changing a table or the catalogue and commit what it writes:
  python3 scripts/make_find_content.py
"""

import hashlib
import plistlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# ---- animal pick

GROUPS = {
    "pets": ["Dog", "Cat", "Rabbit", "Parrot", "Goldfish", "Puppy", "Kitten"],
    "farm": ["Cow", "Goat", "Hen", "Horse", "Sheep", "Pig", "Buffalo", "Donkey", "Duck"],
    "wild": ["Lion", "Tiger", "Elephant", "Giraffe", "Zebra", "Bear", "Monkey", "Deer", "Fox", "Rhino", "Hippo",
             "Kangaroo", "Camel", "Wolf"],
    "birds": ["Crow", "Sparrow", "Peacock", "Pigeon", "Eagle", "Owl", "Ostrich", "Kingfisher", "Chick", "Parrot"],
    "water": ["Fish", "Frog", "Crocodile", "Turtle", "Crab", "Octopus", "Dolphin", "Whale", "Starfish"],
    "insects": ["Butterfly", "Bee", "Ant", "Mosquito", "Cockroach", "Housefly", "Ladybird", "Grasshopper",
                "Dragonfly"],
    "flowers": ["Rose", "Lotus", "Sunflower", "Jasmine", "Orchid", "Marigold", "Lily", "Tulip", "Hibiscus"],
    "vegetables": ["Spinach", "Bottle gourd", "Ginger", "Carrot", "Potato", "Tomato", "Onion", "Brinjal", "Cabbage",
                   "Peas", "Cauliflower", "Radish", "Pumpkin"],
}
# Smaller groups some titles ask for.
GROUPS["milk"] = ["Cow", "Goat", "Buffalo", "Camel", "Sheep"]
GROUPS["fly"] = ["Crow", "Sparrow", "Eagle", "Owl", "Pigeon", "Butterfly", "Bee", "Dragonfly"]
GROUPS["jungle"] = ["Lion", "Tiger", "Elephant", "Monkey", "Bear", "Deer", "Fox", "Wolf"]
GROUPS["stripes"] = ["Tiger", "Zebra", "Bee"]
GROUPS["long neck"] = ["Giraffe", "Ostrich", "Camel"]
GROUPS["shell"] = ["Turtle", "Crab", "Snail"]
GROUPS["underground"] = ["Potato", "Carrot", "Radish", "Ginger", "Onion"]
GROUPS["leafy"] = ["Spinach", "Cabbage", "Cauliflower"]
GROUPS["creepers"] = ["Bottle gourd", "Pumpkin", "Peas"]
GROUPS["pests"] = ["Mosquito", "Cockroach", "Housefly"]
GROUPS["scented"] = ["Jasmine", "Rose", "Marigold"]
GROUPS["water flowers"] = ["Lotus", "Lily"]
GROUPS["hopping"] = ["Frog", "Kangaroo", "Rabbit", "Grasshopper"]
GROUPS["night"] = ["Owl", "Cockroach", "Mosquito"]
GROUPS["young"] = ["Chick", "Puppy", "Kitten"]

# Each key: the title, the group the right pictures come from, the groups of the decoys, how many to find.
# Titles fit the banner at the size the key draws them in (Game_3, Game_29, Game_30: 35; Game_36,
# Game_50: 30; Game_20: 25; every other key: 50), on one line of the 500 wide label.
ANIMAL_KEYS = {
    "Game_1": ("Find the pets", "pets", ["wild", "insects"], 5),
    "Game_2": ("Tap farm animals", "farm", ["wild", "water"], 5),
    "Game_3": ("Find jungle animals", "jungle", ["farm", "pets"], 5),
    "Game_4": ("Find the birds", "birds", ["wild", "insects"], 5),
    "Game_5": ("Find swimmers", "water", ["farm", "birds"], 5),
    "Game_6": ("Find the insects", "insects", ["birds", "pets"], 5),
    "Game_7": ("Find the flowers", "flowers", ["vegetables"], 5),
    "Game_8": ("Find vegetables", "vegetables", ["flowers"], 5),
    "Game_9": ("Find wild animals", "wild", ["farm", "pets"], 5),
    "Game_10": ("Find the pets", "pets", ["farm", "water"], 5),
    "Game_11": ("Find the birds", "birds", ["water", "farm"], 5),
    "Game_12": ("Find the insects", "insects", ["flowers", "water"], 5),
    "Game_13": ("Tap farm animals", "farm", ["jungle", "birds"], 5),
    "Game_14": ("Find swimmers", "water", ["wild", "insects"], 5),
    "Game_15": ("Find the flowers", "flowers", ["insects", "vegetables"], 5),
    "Game_16": ("Find vegetables", "vegetables", ["flowers", "pets"], 5),
    "Game_17": ("Find wild animals", "wild", ["birds", "water"], 5),
    "Game_18": ("Find the birds", "birds", ["pets", "insects"], 5),
    "Game_19": ("Find the insects", "insects", ["farm", "wild"], 5),
    "Game_20": ("Find the animals that give us milk", "milk", ["wild", "birds"], 5),
    "Game_21": ("Find who can fly", "fly", ["farm", "water"], 5),
    "Game_22": ("Find the pets", "pets", ["birds", "flowers"], 5),
    "Game_23": ("Tap farm animals", "farm", ["insects", "water"], 5),
    "Game_24": ("Find swimmers", "water", ["pets", "jungle"], 5),
    "Game_25": ("Find the flowers", "flowers", ["birds", "insects"], 5),
    "Game_26": ("Find vegetables", "vegetables", ["farm", "water"], 5),
    "Game_27": ("Find wild animals", "wild", ["insects", "pets"], 5),
    "Game_28": ("Find the birds", "birds", ["flowers", "wild"], 5),
    "Game_29": ("Find the farm animals", "farm", ["jungle", "water"], 5),
    "Game_30": ("Find the water animals", "water", ["farm", "jungle"], 5),
    "Game_31": ("Find the insects", "insects", ["water", "vegetables"], 5),
    "Game_32": ("Find wild animals", "wild", ["farm", "insects"], 5),
    "Game_33": ("Find the pets", "pets", ["wild", "water"], 5),
    "Game_34": ("Find the flowers", "flowers", ["vegetables", "birds"], 5),
    "Game_35": ("Find vegetables", "vegetables", ["flowers", "insects"], 5),
    "Game_36": ("Find underground food", "underground", ["leafy", "creepers", "flowers"], 5),
    "Game_37": ("Find the birds", "birds", ["farm", "water"], 5),
    "Game_38": ("Find the insects", "insects", ["pets", "flowers"], 5),
    "Game_39": ("Tap farm animals", "farm", ["wild", "insects"], 5),
    "Game_40": ("Find swimmers", "water", ["birds", "pets"], 5),
    "Game_41": ("Find wild animals", "wild", ["water", "birds"], 5),
    "Game_42": ("Who has stripes?", "stripes", ["farm", "pets"], 3),
    "Game_43": ("Find who hops", "hopping", ["farm", "birds"], 4),
    "Game_44": ("Find the flowers", "flowers", ["vegetables", "water"], 5),
    "Game_45": ("Find vegetables", "vegetables", ["insects", "flowers"], 5),
    "Game_46": ("Find long necks", "long neck", ["pets", "insects"], 3),
    "Game_47": ("Who has a shell?", "shell", ["birds", "pets"], 3),
    "Game_48": ("Find the birds", "birds", ["insects", "vegetables"], 5),
    "Game_49": ("Find the pets", "pets", ["jungle", "insects"], 5),
    "Game_50": ("Find who comes out at night", "night", ["farm", "flowers"], 3),
    "Game_51": ("Find leafy greens", "leafy", ["flowers", "creepers"], 3),
    "Game_52": ("Find the insects", "insects", ["birds", "farm"], 5),
    "Game_53": ("Flowers in water", "water flowers", ["scented", "vegetables"], 2),
    "Game_54": ("Find the babies", "young", ["wild", "water"], 3),
    "Game_55": ("Find the pests", "pests", ["birds", "flowers"], 3),
    "Game_56": ("Find wild animals", "wild", ["pets", "vegetables"], 5),
    "Game_57": ("Tap farm animals", "farm", ["water", "flowers"], 5),
    "Game_58": ("Find the flowers", "flowers", ["farm", "insects"], 5),
    # One thing, shown several times among others of its kind.
    "JASMINE": ("Find the jasmine", ["Jasmine"] * 5, ["flowers"], 5),
    "ORCHID": ("Find the orchid", ["Orchid"] * 5, ["flowers"], 5),
    "SPINACH": ("Find the spinach", ["Spinach"] * 5, ["vegetables"], 5),
    "OSTRICH": ("Find the ostrich", ["Ostrich"] * 5, ["birds"], 5),
    "CHICK": ("Find the chick", ["Chick"] * 5, ["birds", "farm"], 5),
    "MOSQUITO": ("Find mosquitoes", ["Mosquito"] * 5, ["insects"], 5),
    "COCKROACH": ("Find cockroaches", ["Cockroach"] * 5, ["insects"], 5),
    "BOTTLE_GOURD": ("Tap bottle gourds", ["Bottle gourd"] * 5, ["vegetables"], 5),
    "GINGER": ("Find the ginger", ["Ginger"] * 5, ["vegetables"], 5),
}

# The landscape is 2048 x 768; pictures stand in 8 x 3 cells clear of the banner (y < 100) and the
# overlay's buttons (y > 640 on the screen, which the landscape shares).
ANIMAL_CELLS = [(130 + c * 255, 200 + r * 160) for r in range(3) for c in range(8)]
ANIMAL_DECOYS = 7


def rank(key, value):
    return hashlib.sha256((key + "/" + value).encode()).hexdigest()


def animal_file(name):
    return "Animal_" + name.replace(" ", "_") + ".png"


def animal_voice(name):
    return "Animal_" + name.replace(" ", "_") + ".ogg"


def animal_entry(key):
    text, right, decoy_groups, need = ANIMAL_KEYS[key]
    rights = list(right) if isinstance(right, list) else GROUPS[right]
    rights = sorted(rights, key=lambda n: rank(key, n))[:max(need, min(len(rights), need + 1))]
    taken = set(rights)
    pool = [n for g in decoy_groups for n in GROUPS[g] if n not in taken]
    decoys = sorted(dict.fromkeys(pool), key=lambda n: rank(key, n))[:ANIMAL_DECOYS]
    cells = sorted(range(len(ANIMAL_CELLS)), key=lambda c: rank(key, str(c)))
    items = [(n, 1) for n in rights] + [(n, 0) for n in decoys]
    items = [items[i] for i in sorted(range(len(items)), key=lambda i: rank(key, "item%d" % i))]
    pictures = {}
    for k, (name, tag) in enumerate(items, start=1):
        h = int(rank(key, "place%d" % k)[:8], 16)
        x, y = ANIMAL_CELLS[cells[k - 1]]
        pictures["name_%d" % k] = {
            "Image": animal_file(name),
            "X": x + (h % 41) - 20,
            "Y": y + ((h >> 8) % 31) - 15,
            "Tag": tag,
            "ZOrder": 20 + k,
            "Scale": round(0.85 + ((h >> 16) % 4) * 0.05, 2),
            "Sound": animal_voice(name),
        }
    return {"Text": text, "Right_Ans": need, "Animal_List": pictures}


# ---- hidden objects

# Each key: the background picture, the objects to find, the decoys. A "name:colour" or "name:shape"
# card shows a splash of the colour or the shape above its name.
HIDDEN_KEYS = {
    "Game_1": ("hidden_bg_garden.png", ["Ball", "Kite", "Watering can", "Spade", "Bucket"],
               ["Leaf", "Stone", "Flower pot", "Swing", "Bird", "Bench", "Hat"]),
    "Game_2": ("hidden_bg_room.png", ["Lamp", "Clock", "Book", "Pillow", "Shoe"],
               ["Chair", "Cup", "Sock", "Toy car", "Box", "Bag"]),
    "Game_3": ("hidden_bg_kitchen.png", ["Spoon", "Plate", "Glass", "Pan", "Knife", "Kettle"],
               ["Bowl", "Jug", "Fork", "Apple", "Bread", "Tray"]),
    "Game_4": ("hidden_bg_sea.png", ["Shell", "Starfish", "Crab", "Boat", "Fish"],
               ["Stone", "Bucket", "Hat", "Umbrella", "Ball", "Towel", "Sand castle"]),
    "Game_5": ("hidden_bg_park.png", ["Bicycle", "Balloon", "Kite", "Slide", "Dog"],
               ["Bench", "Tree", "Cap", "Swing", "Bird", "Leaf"]),
    "Game_6": ("hidden_bg_classroom.png", ["Pencil", "Eraser", "Ruler", "Crayon", "Sharpener", "Scissors", "Glue"],
               ["Book", "Bag", "Chair", "Globe", "Clock", "Chalk"]),
    "Game_7": ("hidden_bg_camp.png", ["Torch", "Tent", "Rope", "Map", "Water bottle"],
               ["Stick", "Stone", "Leaf", "Cap", "Bag", "Log"]),
    "Game_8": ("hidden_bg_room.png", ["Teddy bear", "Drum", "Doll", "Top", "Toy train"],
               ["Pillow", "Shoe", "Book", "Box", "Lamp", "Sock"]),
    "shapes": ("hidden_bg_paper.png", ["Circle:circle", "Square:square", "Triangle:triangle", "Star:star",
                                       "Heart:heart"],
               ["Oval:oval", "Diamond:diamond", "Pentagon:pentagon", "Hexagon:hexagon", "Rectangle:rectangle",
                "Semicircle:semicircle"]),
    "3D-shape": ("hidden_bg_paper.png", ["Cube", "Cone", "Cylinder", "Sphere", "Pyramid"],
                 ["Circle:circle", "Square:square", "Triangle:triangle", "Star:star", "Rectangle:rectangle",
                  "Oval:oval"]),
    "Black": ("hidden_bg_garden.png", ["Crow:black", "Tyre:black", "Umbrella:black", "Ant:black", "Coal:black"],
              ["Apple:red", "Banana:yellow", "Leaf:green", "Sky:blue", "Orange:orange", "Milk:white"]),
    "White": ("hidden_bg_sky.png", ["Swan:white", "Cloud:white", "Egg:white", "Rabbit:white", "Milk:white"],
              ["Crow:black", "Rose:red", "Frog:green", "Carrot:orange", "Sun:yellow", "Pig:pink"]),
    "Pink": ("hidden_bg_garden.png", ["Pig:pink", "Flamingo:pink", "Lotus:pink", "Ribbon:pink", "Candy:pink"],
             ["Tyre:black", "Grass:green", "Sea:blue", "Lemon:yellow", "Bear:brown", "Cloud:white"]),
    "Brown": ("hidden_bg_camp.png", ["Bear:brown", "Log:brown", "Potato:brown", "Horse:brown", "Chocolate:brown"],
              ["Swan:white", "Tomato:red", "Parrot:green", "Banana:yellow", "Grapes:purple", "Flamingo:pink"]),
}

COLOURS = {"black": (0.15, 0.15, 0.18), "white": (0.97, 0.97, 0.97), "pink": (0.98, 0.6, 0.75),
           "brown": (0.55, 0.35, 0.2), "red": (0.9, 0.15, 0.15), "yellow": (1.0, 0.85, 0.2),
           "green": (0.3, 0.7, 0.3), "blue": (0.25, 0.5, 0.95), "orange": (1.0, 0.55, 0.1),
           "purple": (0.55, 0.3, 0.75)}
SHAPES = {"circle": "Circle", "square": "Square", "triangle": "Triangle", "star": "Star", "heart": "Heart",
          "oval": "Oval", "diamond": "Diamond", "pentagon": "Pentagon", "hexagon": "Hexagon",
          "rectangle": "Rectangle", "semicircle": "Semicircle"}

# The scene above the panel (y 124) and below the overlay's buttons (y 640): 7 x 3 cells of 130 x 150.
HIDDEN_CELLS = [(110 + c * 134, 220 + r * 150) for r in range(3) for c in range(7)]
PANEL_Y = 62
THUMB_SCALE = 0.6
HIDDEN_CARD = 110  # the cards are drawn 110 pixels square


def hidden_card(card):
    name, _, look = card.partition(":")
    suffix = "_" + look if look and look in COLOURS else ""
    return "Hidden_" + name.replace(" ", "_") + suffix + ".png", name, look


def hidden_entry(key):
    background, objects, decoys = HIDDEN_KEYS[key]
    n, m = len(objects), len(decoys)
    cells = sorted(range(len(HIDDEN_CELLS)), key=lambda c: rank(key, str(c)))
    panel, use, other = {}, {}, {"max_other": m}
    for k, card in enumerate(objects, start=1):
        file = hidden_card(card)[0]
        h = int(rank(key, "use%d" % k)[:8], 16)
        x, y = HIDDEN_CELLS[cells[k - 1]]
        use["useimage%d" % k] = file
        use["use_image_scale%d" % k] = round(0.8 + (h % 3) * 0.05, 2)
        use["use_posx%d" % k] = float(x + (h >> 4) % 21 - 10)
        use["use_posy%d" % k] = float(y + (h >> 12) % 21 - 10)
        panel["panelimage%d" % k] = file
        panel["panel_image_scale%d" % k] = THUMB_SCALE
        panel["panel_posx%d" % k] = float(512 + (k - (n + 1) / 2) * 125)
        panel["panel_posy%d" % k] = float(PANEL_Y)
    for k, card in enumerate(decoys, start=1):
        file = hidden_card(card)[0]
        h = int(rank(key, "other%d" % k)[:8], 16)
        x, y = HIDDEN_CELLS[cells[n + k - 1]]
        other["otherimage%d" % k] = file
        other["other_image_scale%d" % k] = round(0.8 + (h % 3) * 0.05, 2)
        other["other_posx%d" % k] = float(x + (h >> 4) % 21 - 10)
        other["other_posy%d" % k] = float(y + (h >> 12) % 21 - 10)
    return {"Bg_image": background, "toal_find": n, "panel_image": panel, "use_image": use, "other_image": other}


# ---- output


def catalogue_keys(scene):
    keys = []
    for line in (ROOT / "router/catalogue.tsv").read_text(encoding="utf-8").splitlines():
        fields = line.split("\t")
        if len(fields) >= 3 and fields[1] == scene:
            keys += [f[2:] for f in fields[2:] if f.startswith("T:")]
    return sorted(set(keys), key=lambda k: (not k.startswith("Game_"), int(k[5:]) if k[5:].isdigit() else 0, k))


def write_plist(name, entries):
    with open(ROOT / "assets" / name, "wb") as out:
        plistlib.dump(entries, out, sort_keys=False)


def cpp_colour(look):
    r, g, b = COLOURS[look]
    return "{%g, %g, %g}" % (r, g, b)


def main():
    animal_keys = catalogue_keys("animal_jigso")
    hidden_keys = catalogue_keys("hidden_object")
    missing = (set(animal_keys) - set(ANIMAL_KEYS)) | (set(hidden_keys) - set(HIDDEN_KEYS))
    if missing:
        raise SystemExit("no table row for " + ", ".join(sorted(missing)))
    write_plist("animal_type.plist", {k: animal_entry(k) for k in animal_keys})
    write_plist("hiddenobject.plist", {k: hidden_entry(k) for k in hidden_keys})

    animals = sorted({n for k in animal_keys for p in animal_entry(k)["Animal_List"].values()
                      for n in [p["Image"]]})
    cards = {}
    for k in hidden_keys:
        _, objects, decoys = HIDDEN_KEYS[k]
        for card in objects + decoys:
            file, name, look = hidden_card(card)
            cards[file] = (name, look)

    lines = ["// The cards the animal pick and hidden-object content files name.",
             "// Written by scripts/make_find_content.py; edit its tables.", "#pragma once", "",
             '#include "assets/pictures/generator/picture_recipe.h"', "", "namespace pictures {", "",
             "struct FindCard {", "    const char* file;", "    const char* text;",
             "    Shape shape = Shape::None;  // shown above the name", "    bool coloured = false;",
             "    Rgb colour{};               // a splash of it above the name when coloured", "};", "",
             "// Animals, birds, insects, flowers and vegetables of the landscape.",
             "inline const FindCard kAnimalCards[] = {"]
    lines += ['    {"%s", "%s"},' % (f, f[len("Animal_"):-len(".png")].replace("_", " ")) for f in animals]
    lines += ["};", "", "// The hidden objects and decoys.", "inline const FindCard kHiddenCards[] = {"]
    for file, (name, look) in sorted(cards.items()):
        if look in COLOURS:
            lines.append('    {"%s", "%s", Shape::None, true, %s},' % (file, name, cpp_colour(look)))
        elif look in SHAPES:
            lines.append('    {"%s", "%s", Shape::%s},' % (file, name, SHAPES[look]))
        else:
            lines.append('    {"%s", "%s"},' % (file, name))
    lines += ["};", "", "} // namespace pictures", ""]
    (ROOT / "assets/pictures/tables/target_find_items.h").write_text("\n".join(lines), encoding="utf-8")

    rows = ["# The voices of the animal pick's pictures.", "# Written by scripts/make_find_content.py; edit its tables.",
            "# file\twords"]
    rows += ["%s\t%s" % (f[:-len(".png")] + ".ogg", f[len("Animal_"):-len(".png")].replace("_", " "))
             for f in animals]
    (ROOT / "assets/sounds/voices/target_find.tsv").write_text("\n".join(rows) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
