#!/usr/bin/env python3
"""Writes the flash-card content from the family templates below:

  assets/flash_card.plist   the flash-card sheets, one entry per sheet key
  assets/flashcard.plist    the fish-tank card pairs
  assets/pictures/tables/cards_play_words.h   the word pictures both name
  assets/sounds/voices/cards_play.tsv         the voices both name that no other table says

The sheet keys come from the worksheet catalogue (router/catalogue.tsv), so every
key a worksheet passes has an entry. Run it after changing a template or the
catalogue and commit what it writes:  python3 scripts/make_card_content.py
"""

import plistlib
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# ---- shared looks -----------------------------------------------------------

CAPTION_COLOURS = [(200, 40, 40), (30, 110, 200), (40, 150, 60), (230, 120, 20), (140, 50, 190), (20, 140, 150)]
PICTURE_Z, LABEL_Z = 2, 3
CARD = 200  # side of a word picture, design pixels

LETTER_WORDS = ["Apple", "Ball", "Cat", "Dog", "Elephant", "Fish", "Grapes", "Hat", "Ice Cream", "Jug", "Kite",
                "Lion", "Mango", "Nest", "Orange", "Parrot", "Queen", "Rabbit", "Sun", "Tiger", "Umbrella", "Van",
                "Watch", "Xylophone", "Yak", "Zebra"]

ONES = ["Zero", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten", "Eleven", "Twelve",
        "Thirteen", "Fourteen", "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"]
TENS = ["", "", "Twenty", "Thirty", "Forty", "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"]

HINDI_VOWELS = {"FC_HINDI_VOVEL_A": "अ", "FC_HINDI_VOVEL_AA": "आ", "FC_HINDI_VOVEL_EE": "ई",
                "FC_HINDI_VOVEL_U": "उ", "FC_HINDI_VOVEL_UU": "ऊ"}

COLOURS = {"RED": "Red", "BLUE": "Blue", "GREEN": "Green", "YELLOW": "Yellow", "PURPLE": "Purple",
           "ORANGE": "Orange", "BLACK": "Black", "PINK": "Pink", "BROWN": "Brown", "WHITE": "White"}
# The caption's own colour (the splash is tinted by the scene).
COLOUR_INK = {"Red": (255, 0, 0), "Blue": (0, 0, 255), "Green": (0, 190, 100), "Yellow": (255, 200, 0),
              "Purple": (142, 4, 249), "Orange": (255, 150, 4), "Black": (0, 0, 0), "Pink": (251, 122, 209),
              "Brown": (165, 42, 42), "White": (255, 255, 255)}

# Flat shapes the picture table draws as shapes (FC_Shape_<name>.png); solids are word pictures.
FLAT_SHAPES = {"CIRCLE": "Circle", "SQURE": "Square", "TRIANGLE": "Triangle", "STAR": "Star", "OVAL": "Oval",
               "PENTAGON": "Pentagon", "HAXAGONE": "Hexagon", "RECTANGLE": "Rectangle", "SEMICIRCLE": "Semicircle"}

# Theme sheets that show several things; every other theme shows the one thing its key names.
THEME_WORDS = {
    "FC_ABOVE_UNDER": ["Above", "Under"], "FC_BIG_SMALL": ["Big", "Small"], "FC_FRONT_BACK": ["Front", "Back"],
    "FC_FULL_EMPTY": ["Full", "Empty"], "FC_FULL_HALF": ["Full", "Half"], "FC_HEAVY_LIGHT": ["Heavy", "Light"],
    "FC_IN_OUT": ["In", "Out"], "FC_LONG_SORT": ["Long", "Short"], "FC_NEAR_FAR": ["Near", "Far"],
    "FC_OPEN_BACK": ["Open", "Close"], "FC_SEEDED_SEEDLESS": ["Seeded", "Seedless"],
    "FC_SINGULAR_PLURAL": ["One Apple", "Many Apples"], "FC_TALL_SHORT": ["Tall", "Short"],
    "FC_AIR_TRANSPORT": ["Aeroplane", "Helicopter", "Hot Air Balloon"],
    "FC_ROAD_TRANSPORT": ["Car", "Bus", "Truck", "Scooter"], "FC_PUBLIC_VEHICLES": ["Bus", "Train", "Taxi"],
    "FC_PRIVATE_VEHICLES": ["Car", "Scooter", "Cycle"], "FC_ON_THE_ROAD": ["Car", "Traffic Light", "Zebra Crossing"],
    "FC_ANIMAL_AROUND": ["Cow", "Dog", "Cat", "Goat"], "FC_BATHROOM": ["Bucket", "Soap", "Towel", "Tap"],
    "FC_BEDROOM": ["Bed", "Pillow", "Lamp", "Cupboard"], "FC_KITCHEN": ["Stove", "Pan", "Plate", "Spoon"],
    "FC_LIVINGROOM": ["Sofa", "Television", "Table", "Clock"], "FC_HOUSE": ["Roof", "Door", "Window"],
    "FC_Family": ["Father", "Mother", "Sister", "Brother"], "FC_DAILY_PRODUCT": ["Toothbrush", "Comb", "Soap"],
    "FC_MUSIC_INSTUMENT": ["Drum", "Flute", "Guitar", "Bell"], "FC_PART_OF_PLANT": ["Root", "Stem", "Leaf", "Flower"],
    "FC_PLANT": ["Plant", "Leaf", "Flower"], "FC_PULSES_GRAINS": ["Rice", "Wheat", "Lentils"],
    "FC_RAINY": ["Rain", "Cloud", "Umbrella"], "FC_RAINY_CREATURE": ["Frog", "Snail", "Earthworm"],
    "FC_RAINY_OBJ": ["Umbrella", "Raincoat", "Gumboots"], "FC_SUMMER": ["Sun", "Fan", "Ice Cream"],
    "FC_WINTER": ["Sweater", "Cap", "Fire"], "FC_VEGETABLE_EATEN_RAW": ["Cucumber", "Carrot", "Tomato"],
    "FC_VEGETABLE_GROUND": ["Potato", "Onion", "Carrot"], "FC_LANDFORM": ["Mountain", "River", "Desert"],
    "FC_OTHER_ORGANS": ["Heart", "Lungs", "Stomach"], "FC_OTHER_ORGANS_2": ["Brain", "Bones", "Kidney"],
    "FC_TOUCH_SKIN": ["Skin", "Hand"], "FC_SEE_EYE": ["Eye", "See"], "FC_SEE_EYE_ORGAN": ["Eye"],
    "FC_SMELL_NOSE": ["Nose", "Smell"], "FC_SMELL_NOSE_ORGAN": ["Nose"], "FC_TASTE_TOUNGE": ["Tongue", "Taste"],
    "FC_TASTE_TOUNGE_ORGAN": ["Tongue"], "FC_HERE_EAR": ["Ear", "Hear"], "FC_HERE_EAR_ORGAN": ["Ear"],
    "FC_LEFT_DIRECTION": ["Left"], "FC_RIGHT_DIRECTION": ["Right"], "FC_STRAIGHT_DIRECTION": ["Straight"],
    "FC_GRAPSE": ["Grapes"], "FC_UMRELA": ["Umbrella"], "FC_SWETER": ["Sweater"], "FC_SEET_LIME": ["Sweet Lime"],
    "FC_LISTEN_SOUND": ["Bell", "Drum", "Whistle", "Horn"],
}

BODY_WORDS = {
    "FC_BODY_ARMS": ["Arm", "Elbow", "Hand"], "FC_BODY_HAND": ["Palm", "Finger", "Thumb"],
    "FC_BODY_HEAD": ["Hair", "Eyes", "Ears", "Nose"], "FC_BODY_LEG": ["Knee", "Foot", "Toes"],
    "FC_BODY_PARTS_BOY": ["Head", "Arm", "Leg", "Foot"], "FC_BODY_PARTS_FACE": ["Eyes", "Nose", "Mouth", "Ears"],
}

word_pictures = {}  # file -> caption, every word picture the sheets and cards name
captioned_uses = set()    # word pictures some sheet shows without a label saying their word
uncaptioned_uses = set()  # word pictures every sheet showing them labels with their word
voices = {}         # file -> words, every voice the sheets and cards name


def voice(file, words):
    voices.setdefault(file, words)
    return file


def sound_of(text):
    return voice(re.sub(r"[^A-Za-z0-9]+", "_", text).strip("_") + ".ogg", text)


def word_picture(word, prefix="FC_Sheet_"):
    name = prefix + re.sub(r"[^A-Za-z0-9]+", "_", word).strip("_") + ".png"
    word_pictures[name] = word
    return name


def picture(file, x, y, scale, sound, z=PICTURE_Z, tappable=True):
    return [False, file, int(x), int(y), float(scale), z, tappable, sound, 0]


def label(text, x, y, scale, sound, size, colour, z=LABEL_Z, tappable=True):
    return [True, text, int(x), int(y), float(scale), z, tappable, sound, 0, size, *colour]


def entry(background, objects, is_action=False, mascot=(930, 40)):
    # A word picture carries its word under it only where no label of a sheet says the same word (the same voice).
    said = {o[7] for o in objects if o[0]}
    for o in objects:
        if not o[0] and o[1] in word_pictures and o[7] not in said:
            uncaptioned_uses.discard(o[1])
            captioned_uses.add(o[1])
        elif not o[0] and o[1] in word_pictures and o[1] not in captioned_uses:
            uncaptioned_uses.add(o[1])
    e = {"BG": background, "isAction": is_action, "Pylka": [float(mascot[0]), float(mascot[1]), 0.0]}
    for i, o in enumerate(objects, 1):
        e["Object_%d" % i] = o
    assert 1 <= len(objects) <= 50
    return e


def spread(n, width=230):
    return [512 + (i - (n - 1) / 2) * width for i in range(n)]


def word_sheet(background, words):
    """Pictures of the words in a row, each with its caption under it."""
    n = len(words)
    scale = 1.3 if n == 1 else (1.0 if n <= 3 else 0.9)
    xs = spread(n, 440 if n == 2 else 240)
    objects = [picture(word_picture(w), x, 440, scale, sound_of(w)) for w, x in zip(words, xs)]
    objects += [label(w, x, 250, 1.0, sound_of(w), 48 if n > 1 else 64, CAPTION_COLOURS[i % 6])
                for i, (w, x) in enumerate(zip(words, xs))]
    return entry(background, objects)


def number_word(n):
    if n < 20:
        return ONES[n]
    if n == 100:
        return "One Hundred"
    return TENS[n // 10] + ("" if n % 10 == 0 else " " + ONES[n % 10])


def star_rows(count, top=470):
    """Up to 20 counting stars in rows of five, right of the numeral."""
    out = []
    for k in range(count):
        row, col = divmod(k, 5)
        out.append(picture("FC_Count_Star.png", 560 + col * 80, top - row * 80, 0.8, "Tap Button.ogg", tappable=False))
    return out


def letter_sheet(letter, index):
    word = LETTER_WORDS[index]
    return entry("FC_BG_Letters.png", [
        label(letter, 200, 430, 1.0, voice("Latter_%s.ogg" % letter.upper(), letter.upper()), 220,
              CAPTION_COLOURS[index % 6]),
        picture(word_picture(word), 690, 440, 1.3, sound_of(word)),
        label(letter + " for " + word, 690, 230, 1.0, sound_of(word), 56, CAPTION_COLOURS[(index + 1) % 6]),
    ])


def hindi_sheet(letter, index):
    return entry("FC_BG_Letters.png", [
        label(letter, 220, 430, 1.0, voice("FC_Hindi_%d.ogg" % index, letter), 200, CAPTION_COLOURS[index % 6]),
        picture(hindi_picture(letter, index), 690, 420, 1.3, voice("FC_Hindi_%d.ogg" % index, letter)),
    ])


# What a Hindi primer shows beside a letter: a thing whose name starts with it (अ से अनार), so the sheet writes the
# letter once, on its label. The caption is the thing's English name, which the picture table draws; a letter
# without one keeps its letter card.
HINDI_THINGS = {
    "अ": "Pomegranate", "आ": "Mango", "ई": "Brick", "उ": "Owl", "ऊ": "Wool", "ऐ": "Spectacles", "औ": "Woman",
    "क": "Pigeon", "ख": "Rabbit", "ग": "Flower pot", "च": "Spoon", "छ": "Umbrella", "ज": "Ship", "झ": "Indian flag",
    "ट": "Tomato", "ड": "Basket", "ढ": "Drum", "ण": "Bow arrow", "त": "Watermelon", "थ": "Plate", "द": "Door",
    "न": "Tap", "प": "Kite", "फ": "Flower", "ब": "Duck", "भ": "Bear", "म": "Fish", "य": "Yak", "र": "Rope",
    "ल": "Spinning top", "व": "Forest", "श": "Lion", "स": "Apple", "ह": "Elephant", "त्र": "Trident",
}


def hindi_picture(letter, index):
    name = "FC_Sheet_Hindi_%d.png" % index
    word_pictures[name] = HINDI_THINGS.get(letter, letter)
    return name


def number_sheet(key):
    m = re.fullmatch(r"FC_NUMBER_(COUNT_|HAND_)?(\d+)", key)
    kind, n = m.group(1), int(m.group(2))
    word = number_word(n)
    said = voice("%d.ogg" % n, str(n))
    numeral = label(str(n), 230, 430, 1.0, said, 200, CAPTION_COLOURS[n % 6])
    caption = label(word, 512, 130, 1.0, said, 60, CAPTION_COLOURS[(n + 2) % 6])
    if kind == "HAND_":
        things = [picture("FC_Number_Hand_%d.png" % n, 650, 420, 1.6, said)]
    elif n <= 20:
        things = star_rows(n)
    else:
        things = []
    return entry("FC_BG_Numbers.png", [numeral, caption] + things)


def tens_units_sheet(key):
    n = int(key.rsplit("_", 1)[1])
    tens, units = divmod(n, 10)
    said = voice("%d.ogg" % n, str(n))
    objects = [label(str(n), 230, 430, 1.0, said, 180, CAPTION_COLOURS[n % 6]),
               label("%d tens %d units" % (tens, units), 512, 130, 1.0,
                     sound_of("%d tens %d units" % (tens, units)), 56, (40, 40, 120))]
    objects += [picture("FC_Ten_Stick.png", 460 + 70 * t, 420, 1.0, "Tap Button.ogg", tappable=False)
                for t in range(tens)]
    objects += [picture("FC_Unit_Bead.png", 700 + 70 * (u % 3), 520 - 80 * (u // 3), 1.0, "Tap Button.ogg",
                        tappable=False) for u in range(units)]
    return entry("FC_BG_Numbers.png", objects)


def colour_sheet(key):
    name = COLOURS[key[len("FC_COLOR_"):]]
    ink = COLOUR_INK[name] if name != "White" else (120, 120, 120)
    said = voice(name.lower() + ".ogg", name.lower())
    return entry("FC_BG_Colours.png", [
        picture("FC_Colour_Splash.png", 512, 440, 1.0, said),
        label(name, 512, 200, 1.0, said, 72, ink),
    ])


def shape_sheet(key):
    m = re.fullmatch(r"FC_(2D|3D)_SHAPE_(\w+)", key)
    code = m.group(2)
    name = {"HAXAGONE": "Hexagon", "SQURE": "Square", "SEMICIRCLE": "Semicircle"}.get(code, code.title())
    if code in FLAT_SHAPES and m.group(1) == "2D":
        shape = "FC_Shape_%s.png" % FLAT_SHAPES[code]
    else:
        shape = word_picture(name)
    return entry("FC_BG_Shapes.png", [
        picture(shape, 512, 440, 1.3, sound_of(name)),
        label(name, 512, 200, 1.0, sound_of(name), 64, CAPTION_COLOURS[len(name) % 6]),
    ])


def three_state_sheet(words):
    """Three pictures at one place, shown one after another, with their captions."""
    pics = [picture(word_picture("Glass " + w), 512, 440, 1.3, sound_of(w)) for w in words]
    caps = [label(w, 512, 220, 1.0 if i == 0 else 0.0, sound_of(w), 64, CAPTION_COLOURS[i])
            for i, w in enumerate(words)]
    return entry("FC_BG_Themes.png", pics + caps, is_action=True)


def body_part_sheet(actions):
    """Four captions to tap, then six hidden spots over the figure that make it move."""
    objects = [label(a, 180, 560 - 90 * i, 1.0, sound_of(a), 44, CAPTION_COLOURS[i]) for i, a in enumerate(actions)]
    spots = [(420, 290), (480, 290), (420, 230), (480, 230), (450, 150), (450, 90)]
    objects += [picture("FC_Hot_Spot.png", x, y, 1.0, "Tap Button.ogg") for x, y in spots]
    return entry("FC_BG_Body.png", objects)


def theme_words(key):
    if key in THEME_WORDS:
        return THEME_WORDS[key]
    return [" ".join(part.capitalize() for part in key[3:].split("_"))]


def sheet_for(key):
    if key.startswith("FC_CAPITAL_"):
        return letter_sheet(key[-1], ord(key[-1]) - ord("A"))
    if key.startswith("FC_SMALL_"):
        return letter_sheet(key[-1].lower(), ord(key[-1]) - ord("A"))
    if key in HINDI_VOWELS:
        return hindi_sheet(HINDI_VOWELS[key], list(HINDI_VOWELS).index(key) + 1)
    if key.startswith("FC_HINDI_"):
        return None  # numbered below, in catalogue order
    if key.startswith("FC_NUMBER_"):
        return number_sheet(key)
    if key.startswith("FC_TENS_UNIT_"):
        return tens_units_sheet(key)
    if key.startswith("FC_COLOR_"):
        return colour_sheet(key)
    if re.match(r"FC_[23]D_SHAPE_", key):
        return shape_sheet(key)
    if key in BODY_WORDS:
        return word_sheet("FC_BG_Body.png", BODY_WORDS[key])
    if key == "FC_FULL_HALF_EMPTY":
        return three_state_sheet(["Full", "Half", "Empty"])
    return word_sheet("FC_BG_Themes.png", theme_words(key))


def catalogue_keys(cls):
    keys = []
    for line in (ROOT / "router/catalogue.tsv").read_text(encoding="utf-8").splitlines():
        if not line or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) >= 3 and fields[1] == cls and fields[2].startswith("T:"):
            key = fields[2][2:]
            if key not in keys:
                keys.append(key)
    return keys


def flash_card_sheets():
    sheets = {}
    hindi = 0
    for key in catalogue_keys("Flash_Card") + ["FC_LISTEN_SOUND"]:
        if key.startswith("FC_HINDI_") and key not in HINDI_VOWELS:
            hindi += 1
            sheets[key] = hindi_sheet(key[len("FC_HINDI_"):], 10 + hindi)
        else:
            sheets[key] = sheet_for(key)
    sheets["FC_GIRL_EYE"] = body_part_sheet(["Look down", "Look left", "Be happy", "Say hello"])
    sheets["FC_BOY_HAIR"] = body_part_sheet(["Look down", "Look left", "Be happy", "Say hello"])
    return sheets


def pair_word(key):
    word = key[:-len("_object")] if key.endswith("_object") else key
    return " ".join(w.capitalize() for w in word.split("_"))


def card_pairs():
    pairs = {}
    for key in catalogue_keys("flashcard_alphabet"):
        if key.startswith("Capital_"):
            letter = key[-1]
            word = LETTER_WORDS[ord(letter) - ord("A")]
            first = {"whichtype": 0, "ImageName": letter + " " + letter.lower(), "scale": 150.0,
                     "Imagesound": voice("Latter_%s.ogg" % letter, letter)}
            second = {"whichtype": 1, "ImageName": word_picture(word, "flash_"), "scale": 1.0,
                      "Imagesound": sound_of(word)}
        else:
            word = pair_word(key)
            first = {"whichtype": 1, "ImageName": word_picture(word, "flash_"), "scale": 1.0,
                     "Imagesound": sound_of(word)}
            second = {"whichtype": 0, "ImageName": word, "scale": 70.0, "Imagesound": sound_of(word)}
        pairs[key] = {"Image1": first, "Image2": second}
    return pairs


def write_plist(path, root, comment):
    data = plistlib.dumps(root, sort_keys=False).decode("utf-8")
    data = data.replace("<plist version=\"1.0\">", "<!-- %s -->\n<plist version=\"1.0\">" % comment, 1)
    path.write_text(data, encoding="utf-8")


def voices_elsewhere(own):
    """Sound files the other tables already make (a shared voice is not listed twice)."""
    said = {}
    tables = sorted((ROOT / "assets/sounds/voices").glob("*.tsv")) + sorted((ROOT / "assets/sounds/effects").glob("*.tsv"))
    for table in tables:
        if table.name == own:
            continue
        for line in table.read_text(encoding="utf-8").splitlines():
            if line and not line.startswith("#") and "\t" in line:
                name, words = line.split("\t", 1)
                said[name] = words
    return said


def write_voices(path):
    elsewhere = voices_elsewhere(path.name)
    rows = ["%s\t%s" % (name, words) for name, words in sorted(voices.items()) if name not in elsewhere]
    path.write_text("# The flash cards' voices. Written by scripts/make_card_content.py; edit its templates.\n"
                    "# file\twords\n" + "\n".join(rows) + "\n", encoding="utf-8")


def write_picture_list(path):
    rows = "\n".join('    {"%s", "%s", %s},' % (name, caption, "true" if name in captioned_uses else "false")
                     for name, caption in sorted(word_pictures.items()))
    path.write_text(
        "#pragma once\n"
        "// Written by scripts/make_card_content.py from its templates; edit those and run it again.\n"
        "// The word pictures the flash-card sheets and the fish-tank cards name: file, caption, and whether the\n"
        "// picture writes its caption under it (only where no label of a sheet says the word).\n\n"
        "namespace pictures {\n\n"
        "struct CardWord {\n    const char* file;\n    const char* caption;\n    bool captioned;\n};\n\n"
        "inline constexpr CardWord kCardWords[] = {\n" + rows + "\n};\n\n"
        "} // namespace pictures\n", encoding="utf-8")


def main():
    sheets = flash_card_sheets()
    pairs = card_pairs()
    write_plist(ROOT / "assets/flash_card.plist", sheets,
                "The flash-card sheets. Written by scripts/make_card_content.py; edit its templates.")
    write_plist(ROOT / "assets/flashcard.plist", pairs,
                "The fish-tank card pairs. Written by scripts/make_card_content.py; edit its templates.")
    write_picture_list(ROOT / "assets/pictures/tables/cards_play_words.h")
    write_voices(ROOT / "assets/sounds/voices/cards_play.tsv")
    print("%d sheets, %d pairs, %d word pictures" % (len(sheets), len(pairs), len(word_pictures)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
