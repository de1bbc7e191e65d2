#!/usr/bin/env python3
"""Writes the bubble content files of the find-the-target games from the templates below:

  assets/bubble_data.plist                     the bubble grid (16 items an entry)
  assets/cloude_data.plist                     the clouds (12 items an entry)
  assets/bubble_shankh.plist                   the shell bubbles (items 0..max_image, drawn per bubble)
  assets/bubble_pulka_mouth.plist              the bubble stage (the same)
  assets/pictures/tables/target_bubble_items.h the item pictures the entries name that no other table draws
  assets/sounds/voices/target_bubbles.tsv      the voices they name that no other table says

One entry per key a worksheet of the game passes (router/catalogue.tsv, pick lists included).
Every entry can be won: in the grid games enough items tagged 1 carry the sample itself; in the
spawning games the target (tag 255) sits where the draws come most (shell: items 0..4, stage: item 1)
and the decoys are drawn a little see-through.
Run it after changing a template or the catalogue and commit what it writes:
  python3 scripts/make_bubble_content.py
"""

import hashlib
import plistlib
import re
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

ONES = ["", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven", "twelve",
        "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"]
TENS = ["", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"]
HINDI = ["क", "ख", "ग", "घ", "च", "छ", "ज", "झ", "ट", "ठ", "ड", "ढ", "ण", "त", "थ", "द", "ध", "न", "प", "फ", "ब",
         "भ", "म", "य", "र", "ल", "व", "श", "ष", "स", "ह", "क्ष", "त्र", "ज्ञ"]
SHAPES = {"cone", "pentagon", "pyramid", "hexagon", "oval", "cylinder", "sphere", "circle", "square", "semicircle",
          "cube", "rectangle", "triangle", "star"}

# Words whose key is not the word itself.
WORD_OF = {"Purple_color": "Purple", "sour_object": "Lemon", "sweet_object": "Sugar", "bitter_object": "Bitter gourd",
           "salt_object": "Salt", "rough_object": "Stone", "smooth_object": "Glass", "wood_item": "Chair",
           "air_transport": "Aeroplane", "road_transport": "Car", "vegetables": "Carrot", "Consonant": "Ka",
           "body_parts_ear": "Ear", "body_parts_eye": "Eye", "body_parts_hand": "Hand", "body_parts_head": "Head",
           "body_parts_leg": "Leg", "body_parts_nose": "Nose", "body_parts_mouth": "Mouth", "Body_parts": "Hand",
           "bottle_gourd": "Bottle gourd", "ribcage": "Rib cage", "sweetlime": "Sweet lime", "phonics_thankyou": "thank you"}
# Decoy pools for picture words, by theme; a word not listed takes the objects.
THEMES = [
    ["Apple", "Mango", "Papaya", "Chiku", "Watermelon", "Kiwi", "Plum", "Fig", "Lemon", "Pomegranate", "Sweet lime",
     "Litchi", "Peach", "Pear", "Pineapple", "Coconut", "Banana", "Grapes"],
    ["Brinjal", "Peas", "Cabbage", "Carrot", "Onion", "Bottle gourd", "Cucumber", "Ladyfinger", "Tomato", "Garlic",
     "Mint", "Potato"],
    ["Ear", "Eye", "Hand", "Head", "Leg", "Nose", "Mouth", "Brain", "Heart", "Lungs", "Skull", "Intestine", "Kidney",
     "Rib cage"],
    ["Aeroplane", "Bus", "Car", "Cycle", "Train", "Ship", "Helicopter", "Truck"],
    ["Cone", "Pentagon", "Pyramid", "Hexagon", "Oval", "Cylinder", "Sphere", "Circle", "Square", "Semicircle", "Cube",
     "Rectangle", "Triangle", "Star"],
    ["Lemon", "Sugar", "Bitter gourd", "Salt", "Stone", "Glass", "Chair", "Purple", "Sunflower", "Lilly", "Eagle",
     "Grasshopper", "Ka", "Ball", "Cup", "Kite"],
]


def number_name(n):
    if n == 100:
        return "One hundred"
    words = TENS[n // 10] + (" " + ONES[n % 10] if n % 10 else "") if n >= 20 else ONES[n]
    return words[0].upper() + words[1:]


def seed_of(key):
    return int(hashlib.sha1(key.encode()).hexdigest()[:8], 16)


class Voices:
    """Voice files the entries name: the shared tables' first, new words into our own table."""

    def __init__(self, own="target_bubbles.tsv"):
        self.known = set()
        own = ROOT / "assets/sounds/voices" / own
        for tsv in list((ROOT / "assets/sounds/voices").glob("*.tsv")) + list((ROOT / "assets/sounds/effects").glob("*.tsv")):
            if tsv == own:
                continue
            for line in tsv.read_text(encoding="utf-8").splitlines():
                if line and not line.startswith("#"):
                    self.known.add(line.split("\t")[0])
        self.hindi = {}
        for line in (ROOT / "assets/sounds/voices/hindi.tsv").read_text(encoding="utf-8").splitlines():
            if line and not line.startswith("#"):
                f, w = line.split("\t")
                self.hindi.setdefault(w, f)
        self.new = {}

    def word(self, word):
        file = word.replace(" ", "_") + ".ogg"
        for candidate in (file, file.lower(), word.lower().replace(" ", "") + ".ogg"):
            if candidate in self.known:
                return candidate
        self.new[file] = word
        return file


class Pictures:
    """Item cards named "Bubble_Item_<Word>.png", drawn by the target table."""

    def __init__(self):
        self.cards = {}

    def word(self, word):
        name = "Bubble_Item_%s.png" % word.replace(" ", "_")
        self.cards[name] = word
        return name

    def number(self, n):
        name = "Bubble_Number_%d.png" % n
        self.cards[name] = str(n)
        return name


voices = Voices()
pictures = Pictures()


class Item:
    def __init__(self, name, voice="", scale=1.0, size=60):
        self.name, self.voice, self.scale, self.size = name, voice, scale, size


def theme_of(word):
    for theme in THEMES:
        if word in theme:
            return theme
    return THEMES[-1]


def item_set(key):
    """(picture form?, the target item, the decoys, hint voice or None) of a key."""
    m = re.fullmatch(r"(phonics_)?(capital_|small_)?later_([A-Za-z])", key.replace("Later_", "later_"), re.I)
    if key.startswith(("Later_", "small_later_", "phonics_capital_later_", "phonics_small_later_")):
        letter = key[-1].upper()
        small = "small" in key
        index = ord(letter) - ord("A") + 1
        letters = [c for c in "ABCDEFGHIJKLMNOPQRSTUVWXYZ" if c != letter]
        if key.startswith("phonics_"):
            text = lambda c: c.lower() if small else c
            phonic = "Latter_%s_phonic.ogg" % letter
            return False, Item(text(letter), phonic, size=70), [Item(text(c), size=70) for c in letters], phonic
        pic = lambda c: ("Alphabate_Small_%d.png" if small else "Alphabate_Capital_%d.png") % (ord(c) - 64)
        return True, Item(pic(letter), "Latter_%s.ogg" % letter, 0.3), [Item(pic(c), scale=0.3) for c in letters], None
    m = re.fullmatch(r"(number|Number|NUMBER)_(name_|Name_|NAME_)?(\d+)", key)
    if m:
        n = int(m.group(3))
        others = [k for k in range(max(0, n - 12), n + 13) if k != n and k <= 100]
        if m.group(2):
            return False, Item(number_name(n), "%d.ogg" % n, size=40), [Item(number_name(k), size=40) for k in others], None
        return False, Item(str(n), "%d.ogg" % n, size=70), [Item(str(k), size=70) for k in others], None
    m = re.fullmatch(r"sound_number_(\d+)", key)
    if m:
        n = int(m.group(1))
        others = [k for k in range(max(1, n - 8), n + 9) if k != n]
        return True, Item(pictures.number(n), "%d.ogg" % n, 0.45), [Item(pictures.number(k), scale=0.45) for k in others], None
    if key.startswith("hindi_"):
        letter = key[len("hindi_"):]
        return False, Item(letter, voices.hindi[letter], size=70), [Item(h, size=70) for h in HINDI if h != letter], None
    if key.startswith("phonics_"):
        word = WORD_OF.get(key, key[len("phonics_"):])
        voice = voices.word(word)
        pool = ["a", "an", "and", "are", "at", "by", "me", "our", "run", "see", "us", "is", "it", "if", "to", "up", "or",
                "the", "was", "we"]
        return False, Item(word, voice, size=50), [Item(w, size=50) for w in pool if w != word], voice
    word = WORD_OF.get(key, key.replace("_", " "))
    word = word[0].upper() + word[1:]
    if word.lower() in SHAPES:
        word = word.capitalize()
    return True, Item(pictures.word(word), voices.word(word), 0.45), \
        [Item(pictures.word(w), scale=0.45) for w in theme_of(word) if w != word], None


def arrange(key, right, decoys, count, rights):
    """`count` items: `rights` copies of the target among decoys, placed by the key."""
    s = seed_of(key)
    slots = list(range(count))
    chosen = set()
    while len(chosen) < rights:
        s = (s * 1103515245 + 12345) % (1 << 31)
        chosen.add(slots[s % count])
    items, d = [], 0
    for i in range(count):
        if i in chosen:
            items.append((right, 1))
        else:
            items.append((decoys[(d + seed_of(key)) % len(decoys)], 0))
            d += 1
    return items


def bubble_entry(key):
    picture, right, decoys, hint = item_set(key)
    items = arrange(key, right, decoys, 16, 6)
    entry = {
        "which_type": 0 if picture else 1,
        "image_name": [it.name for it, _ in items],
        "tag": [tag for _, tag in items],
        "scale": [it.scale for it, _ in items],
        "fontsize": [it.size for it, _ in items],
        "Final_ans": [right.name, 0.6 if picture else right.size],
        "Sound": right.voice,
    }
    if hint:
        entry["hint_sound"] = hint
    return entry


def cloud_entry(key):
    picture, right, decoys, hint = item_set(key)
    items = arrange(key, right, decoys, 12, 5)
    size = lambda it: it.size * 0.7
    entry = {
        "image_name": [it.name for it, _ in items],
        "scale": [it.scale * 0.7 if picture else size(it) for it, _ in items],
        "tag": [tag for _, tag in items],
        "Final_ans": right.name,
        "Final_scale": 0.6 if picture else right.size,
        "whichtype": 0 if picture else 1,
        "sound": right.voice,
        "whichtype_image": 0 if picture else 1,
    }
    if hint:
        entry["hint_sound"] = hint
    return entry


DECOY_OPACITY = 215


def spawner_entry(key, right_at):
    """Items 0..max_image with the target at the indices `right_at`, decoys elsewhere."""
    if key == "even_number":
        evens = [str(n) for n in (2, 4, 6, 8, 10)]
        odds = [str(n) for n in (3, 5, 7, 9, 11)]
        names = [evens[i] if i in right_at else odds[i % 5] for i in range(9)]
        return {"which_type": 1, "max_image": 8, "image_name": names, "scale": [60.0] * 9,
                "Final_ans": ["Even", 60.0], "tag": [255 if i in right_at else DECOY_OPACITY for i in range(9)],
                "Sound": voices.word("even")}
    picture, right, decoys, hint = item_set(key)
    count = 9
    names, scales, tags, d = [], [], [], seed_of(key)
    for i in range(count):
        it = right if i in right_at else decoys[(d + i) % len(decoys)]
        names.append(it.name)
        scales.append(it.scale if picture else float(it.size))
        tags.append(255 if i in right_at else DECOY_OPACITY)
    entry = {"which_type": 0 if picture else 1, "max_image": count - 1, "image_name": names, "scale": scales,
             "Final_ans": [right.name, 0.6 if picture else float(right.size)], "tag": tags, "Sound": right.voice}
    if hint:
        entry["hint_sound"] = hint
    return entry


def catalogue_keys(scene):
    keys = []
    for line in (ROOT / "router/catalogue.tsv").read_text(encoding="utf-8").splitlines():
        fields = line.split("\t")
        if len(fields) < 3 or fields[1] != scene:
            continue
        for f in fields[2:]:
            if f.startswith("T:"):
                keys.append(f[2:])
            elif f.startswith("pick:"):
                keys.extend(f[5:].split("|"))
    return sorted(set(keys))


def write_plist(name, entries):
    with open(ROOT / "assets" / name, "wb") as out:
        plistlib.dump(entries, out, sort_keys=False)


def main():
    write_plist("bubble_data.plist", {k: bubble_entry(k) for k in catalogue_keys("bubble_worksheet")})
    write_plist("cloude_data.plist", {k: cloud_entry(k) for k in catalogue_keys("cloud_worksheet")})
    write_plist("bubble_shankh.plist", {k: spawner_entry(k, {0, 1, 2}) for k in catalogue_keys("bubble_shankh_worksheet")})
    write_plist("bubble_pulka_mouth.plist", {k: spawner_entry(k, {1}) for k in catalogue_keys("pulka_bubble")})

    lines = ["// The item cards the bubble content files name that no other table draws.",
             "// Written by scripts/make_bubble_content.py; edit its templates.", "#pragma once", "",
             "namespace pictures {", "", "struct BubbleItemCard {", "    const char* file;", "    const char* text;",
             "};", "", "inline constexpr BubbleItemCard kBubbleItemCards[] = {"]
    lines += ['    {"%s", "%s"},' % (f, t) for f, t in sorted(pictures.cards.items())]
    lines += ["};", "", "} // namespace pictures", ""]
    (ROOT / "assets/pictures/tables/target_bubble_items.h").write_text("\n".join(lines), encoding="utf-8")

    rows = ["# The voices the bubble content files name that the shared tables do not say.",
            "# Written by scripts/make_bubble_content.py; edit its templates.", "# file\twords"]
    rows += ["%s\t%s" % (f, w) for f, w in sorted(voices.new.items())]
    (ROOT / "assets/sounds/voices/target_bubbles.tsv").write_text("\n".join(rows) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
