#!/usr/bin/env python3
"""Writes the steam-train content from the tables below:

  assets/TrainView.plist    fill the train: per key 2 to 5 compartments and the objects
  assets/TrainCloud.plist   the cloud train: 2 compartments, at most 12 objects
  assets/Train_MissingPlist.plist   the missing-carriage train: words with a blank, one tile each

Pictures are the family's thing pictures ("HF_<Name>.png", drawn by
assets/pictures/generator/sorting_pictures.cpp); a "LABEL" name is a text card.
Run it after changing a table and commit what it writes:
  python3 scripts/make_train_content.py
"""

import plistlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

COMPARTMENT_SIZE = 110  # the picture's box in a carriage
OBJECT_SIZE = 120       # the picture's box on a button or a cloud


def pic(name):
    return "HF_" + name.replace(" ", "_") + ".png"


def text(word):
    return "LABEL" + word


# A category: its caption, what its carriage shows, and its things (pictures or text cards).
CATEGORIES = {
    "Animals": (pic("Lion"), [pic(n) for n in ["Cat", "Dog", "Cow", "Goat", "Horse", "Zebra", "Monkey"]]),
    "Birds": (pic("Parrot"), [pic(n) for n in ["Crow", "Duck", "Eagle", "Hen", "Owl", "Peacock", "Sparrow"]]),
    "Fruits": (pic("Apple"), [pic(n) for n in ["Banana", "Cherry", "Grapes", "Mango", "Orange", "Pear", "Plum"]]),
    "Vegetables": (pic("Carrot"), [pic(n) for n in ["Brinjal", "Cabbage", "Onion", "Potato", "Pumpkin", "Tomato",
                                                   "Peas"]]),
    "Road": (pic("Bus"), [pic(n) for n in ["Car", "Truck", "Van", "Bicycle", "Scooter", "Tractor"]]),
    "Water": (pic("Ship"), [pic(n) for n in ["Boat", "Submarine", "Yacht"]]),
    "Air": (pic("Aeroplane"), [pic(n) for n in ["Helicopter", "Jet", "Rocket", "Hot Air Balloon"]]),
    "Sea": (pic("Whale"), [pic(n) for n in ["Crab", "Fish", "Jellyfish", "Octopus", "Shark", "Starfish"]]),
    "Insects": (pic("Bee"), [pic(n) for n in ["Ant", "Butterfly", "Cockroach", "Dragonfly", "Grasshopper",
                                             "Ladybird", "Spider"]]),
    "Flowers": (pic("Rose"), [pic(n) for n in ["Jasmine", "Lilly", "Lotus", "Marigold", "Orchid", "Sunflower",
                                              "Tulip"]]),
    "Clothes": (pic("Shirt"), [pic(n) for n in ["Cap", "Frock", "Jacket", "Shoe", "Sock", "Uniform"]]),
    "Body": (pic("Hand"), [pic(n) for n in ["Ear", "Eye", "Head", "Knee", "Leg", "Mouth", "Nose"]]),
    "Kitchen": (pic("Plate"), [pic(n) for n in ["Bowl", "Cup", "Glass", "Jug", "Kettle", "Pan", "Spoon"]]),
    "School": (pic("Book"), [pic(n) for n in ["Crayon", "Eraser", "Pencil", "Ruler", "Scissors", "Bag"]]),
    "Toys": (pic("Teddy"), [pic(n) for n in ["Ball", "Doll", "Drum", "Kite", "Top", "Yoyo", "Xylophone"]]),
    "Sink": (text("Sink"), [pic(n) for n in ["Key", "Ring", "Iron", "Watch"]]),
    "Float": (text("Float"), [pic(n) for n in ["Boat", "Leaf", "Feather", "Duck"]]),
    "Masculine": (pic("King"), [text(w) for w in ["Boy", "Man", "Father", "Uncle"]]),
    "Feminine": (pic("Queen"), [text(w) for w in ["Girl", "Woman", "Mother", "Aunt"]]),
    "Cone": (pic("Shape Cone"), [pic("Ice Cream"), text("Party Hat"), text("Funnel")]),
    "Cube": (pic("Shape Cube"), [text("Dice"), text("Ice Cube"), pic("Box")]),
    "Cylinder": (pic("Shape Cylinder"), [text("Drum"), text("Candle"), text("Tin")]),
    "Sphere": (pic("Shape Sphere"), [pic("Ball"), pic("Orange"), text("Globe")]),
    "Pyramid": (pic("Shape Pyramid"), [text("Tent"), text("Roof"), text("Pyramid")]),
    "Cooked": (text("Cooked"), [text(w) for w in ["Rice", "Roti", "Dal", "Idli"]]),
    "Uncooked": (text("Uncooked"), [pic(n) for n in ["Carrot", "Tomato", "Egg", "Potato"]]),
    "Above": (text("Above"), [pic(n) for n in ["Moon", "Aeroplane", "Kite", "Eagle"]]),
    "Under": (text("Under"), [pic(n) for n in ["Fish", "Octopus", "Submarine", "Crab"]]),
    "Pulses": (text("Pulses"), [text(w) for w in ["Rajma", "Chana", "Moong", "Masoor"]]),
    "Grains": (text("Grains"), [text(w) for w in ["Rice", "Wheat", "Maize", "Bajra"]]),
    "Heavy": (text("Heavy"), [pic(n) for n in ["Elephant", "Truck", "Ship", "Tractor", "Whale"]]),
    "Light": (text("Light"), [pic(n) for n in ["Feather", "Leaf", "Kite", "Paper", "Ant"]]),
    "Seeded": (text("Seeded"), [pic(n) for n in ["Apple", "Mango", "Orange", "Pomegranate", "WaterMelon"]]),
    "Seedless": (text("Seedless"), [pic(n) for n in ["Banana", "Grapes", "Pineapple", "Strawberry"]]),
}

# The train games' keys: which categories ride, and how many things of each.
SETS = [["Animals", "Birds"], ["Fruits", "Vegetables"], ["Road", "Water", "Air"], ["Sea", "Insects"],
        ["Flowers", "Fruits", "Vegetables"], ["Clothes", "Body", "Kitchen", "School"], ["Toys", "School"],
        ["Animals", "Birds", "Sea", "Insects"], ["Road", "Air"], ["Kitchen", "Clothes", "Toys"],
        ["Animals", "Birds", "Insects", "Sea", "Flowers"], ["Body", "Clothes"]]
FILL_KEYS = (["Game_6", "Game_10", "Game_11", "Game_13"] + ["Game_%d" % n for n in range(17, 44)])
NAMED_FILL = {
    "Sink_Float": ["Sink", "Float"],
    "Masculine_Feminine": ["Masculine", "Feminine"],
    "3D_Shap": ["Cone", "Cube", "Sphere"],
    "3D_Shap_2": ["Cylinder", "Pyramid", "Cube", "Sphere"],
    "Cooked_Uncooked": ["Cooked", "Uncooked"],
    "Above_Under": ["Above", "Under"],
    "Pulse_Grains": ["Pulses", "Grains"],
}
# Worksheet 24 plays "Game_27": three compartments, seven objects (the groups of three show).

CLOUD_LETTERS = ["Dd", "Ee", "Ff", "Gg", "Ii", "Jj", "Ll", "Mm", "Oo", "Pp", "Rr", "Ss", "Uu", "Vv", "Xx", "Yy"]
# A Hindi letter against the one it is told from.
CLOUD_HINDI = {"ऊ": "उ", "औ": "ओ"}
NAMED_CLOUD = {"Heavy_Light": ["Heavy", "Light"], "seeded_seedless": ["Seeded", "Seedless"]}


def compartment(caption, image, tag):
    return {"ImageName": image, "Label": caption, "ImageSize": COMPARTMENT_SIZE, "Settag": tag}


def entry(compartments, objects):
    """compartments: [(caption, image)]; objects: [(image, compartment number from 1)]."""
    return {
        "Comparment": {"Compartment%d" % (i + 1): compartment(c, img, i + 1) for i, (c, img) in enumerate(compartments)},
        "ImageData": {"Object%d" % (j + 1): {"ImageName": img, "WhicCompartment": k, "ImageSize": OBJECT_SIZE}
                      for j, (img, k) in enumerate(objects)},
    }


def interleave(groups, per_group, limit):
    """Takes up to per_group things of each group, in turns, at most limit in all."""
    objects = []
    for turn in range(per_group):
        for k, things in enumerate(groups):
            if turn < len(things) and len(objects) < limit:
                objects.append((things[turn], k + 1))
    return objects


def category_entry(names, per_group, limit):
    groups = [CATEGORIES[n][1] for n in names]
    return entry([(n, CATEGORIES[n][0]) for n in names], interleave(groups, per_group, limit))


def fill_entries():
    out = {}
    for i, key in enumerate(FILL_KEYS):
        names = SETS[i % len(SETS)]
        per = {2: 4, 3: 3, 4: 2, 5: 2}[len(names)]
        out[key] = category_entry(names, per, 20)
    out["Game_27"] = category_entry(["Road", "Water", "Air"], 3, 7)
    for key, names in NAMED_FILL.items():
        out[key] = category_entry(names, 4 if len(names) == 2 else 3, 20)
    return out


def letters_entry(capital, small):
    compartments = [("Capital", text(capital)), ("Small", text(small))]
    objects = interleave([[text(capital)] * 4, [text(small)] * 4], 4, 12)
    return entry(compartments, objects)


def cloud_entries():
    out = {}
    for pair in CLOUD_LETTERS:
        out[pair] = letters_entry(pair[0], pair[1])
    for letter, other in CLOUD_HINDI.items():
        objects = interleave([[text(letter)] * 4, [text(other)] * 4], 4, 12)
        out[letter] = entry([(letter, text(letter)), (other, text(other))], objects)
    for key, names in NAMED_CLOUD.items():
        out[key] = category_entry(names, 5, 12)
    return out


# The missing-carriage train: per key the words its carriages show; word k has
# its letter at position k (mod its length) blanked, a letter no earlier word of
# the entry uses, so the tiles tell themselves apart; one distractor tile more.
MISSING_WORDS = {
    "IG": ["pig", "wig", "dig"], "IM": ["rim", "dim", "him"], "OT1": ["hot", "pot", "dot"],
    "OT2": ["cot", "got", "lot", "rot"], "BL1": ["blue", "blow", "block"], "BL2": ["blend", "blink", "blast"],
    "CL1": ["clap", "clay", "clip"], "CL2": ["clock", "cloud", "club"], "DR1": ["drum", "drop", "drip"],
    "DR2": ["dress", "drink", "draw"], "PR1": ["pram", "prize", "press"], "PR2": ["print", "prince", "proud"],
    "SN": ["snake", "snail", "snow"], "SP": ["spoon", "spin", "spot"], "IE1": ["pie", "tie", "lie"],
    "IE2": ["cried", "tried", "fried"], "IE3": ["thief", "field", "chief"], "OI1": ["oil", "coin", "boil"],
    "OI2": ["soil", "join", "point"], "OI3": ["noise", "voice", "choice"], "SH": ["ship", "shop", "shell"],
    "SH2": ["fish", "dish", "wish"], "SH3": ["shark", "sheep", "shoe"], "Word_Family_1": ["cat", "hat", "mat", "bat"],
    "Word_Family_2": ["hen", "pen", "ten"], "Word_Family_3": ["bug", "rug", "mug"],
    "Latter_Complate": ["apple", "ball", "cat", "dog"], "a_Word_2": ["map", "cap", "tap"],
    "a_Word_2_2": ["fan", "can", "man"], "o_Word": ["box", "fox", "dog"], "u_Word": ["sun", "bun", "cup"],
}
MISSING_TEXT_SIZE = 60
DISTRACTORS = "xzqjkvyw"


def missing_entry(words):
    used, carriages, tiles = set(), [], []
    for k, word in enumerate(words):
        for step in range(len(word)):
            at = (k + step) % len(word)
            if word[at] not in used:
                break
        used.add(word[at])
        carriages.append(word[:at] + "_" + word[at + 1:])
        tiles.append((word[at], k + 1))
    distractor = next(c for c in DISTRACTORS if c not in used)
    tiles.insert(len(tiles) // 2, (distractor, 0))
    return {
        "Comparment": {"Compartment%d" % (i + 1): {"ImageName": text_, "Label": words[i], "ImageSize": MISSING_TEXT_SIZE,
                                                   "Settag": i + 1} for i, text_ in enumerate(carriages)},
        "ImageData": {"Object%d" % (j + 1): {"ImageName": t, "WhicCompartment": k, "ImageSize": MISSING_TEXT_SIZE}
                      for j, (t, k) in enumerate(tiles)},
    }


def missing_entries():
    return {key: missing_entry(words) for key, words in MISSING_WORDS.items()}


def write(name, entries):
    path = ROOT / "assets" / name
    with open(path, "wb") as f:
        plistlib.dump(entries, f, sort_keys=True)
    print("wrote", path.relative_to(ROOT), len(entries), "entries")


if __name__ == "__main__":
    write("TrainView.plist", fill_entries())
    write("TrainCloud.plist", cloud_entries())
    write("Train_MissingPlist.plist", missing_entries())
