#!/usr/bin/env python3
"""Writes the content files of the cricket and runner games from the templates below:

  assets/cricket_view.plist                 one entry per key a cricket worksheet passes: two decoys, three sizes, a voice
  assets/Run_and_Jump.plist                 one entry per key a runner worksheet passes: the target and its options
  assets/sounds/voices/target_games.tsv     the voices they name that no other table says

Keys come from the worksheet catalogue (router/catalogue.tsv, pick lists included). Decoys always differ
from the target, "Option_1" is the runner's right item and never repeats among its options.
Run it after changing a template or the catalogue and commit what it writes:
  python3 scripts/make_cricket_runner_content.py
"""

import plistlib
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import make_bubble_content as bubbles  # noqa: E402  (the number words, the voice tables, the catalogue keys)

ROOT = bubbles.ROOT
voices = bubbles.Voices(own="target_games.tsv")

HINDI_VOWELS = ["अ", "आ", "इ", "ई", "उ", "ऊ", "ऋ", "ए", "ऐ", "ओ", "औ", "अं", "अः"]
COLOUR_VOICE = {"Black": "black.ogg", "Blue": "blue.ogg", "Brown": "brown.ogg", "Green": "green.ogg",
                "Orange": "orange.ogg", "Pink": "pink.ogg", "Purple": "papurle.ogg", "White": "white.ogg"}
# The tints the game gives decoy balls of a colour key, by name: the decoys read as those colours.
COLOUR_DECOYS = {"Black": ("Pink", "Green"), "Blue": ("Red", "Green"), "Brown": ("Green", "Blue"),
                 "Green": ("Blue", "Red"), "Orange": ("Pink", "Blue"), "Pink": ("Blue", "Black"),
                 "Purple": ("Green", "Red"), "White": ("Blue", "Black")}
# The runner's picture games: the target and three other things of the same kind.
PICTURE_GAMES = [
    ["Cat.png", "Dog.png", "Goat.png", "Horse.png"], ["Mango.png", "Apple.png", "Orange.png", "Banana_Yellow.png"],
    ["Ball.png", "Bag.png", "Cup.png", "Top.png"], ["Lion.png", "Tiger.png", "Zebra.png", "Monkey.png"],
    ["Duck.png", "Hen.png", "Parrot.png", "Fish.png"], ["Umbrella.png", "Watch.png", "Key.png", "Lock.png"],
    ["Sun.png", "Rainbow.png", "Leaf.png", "Rose.png"], ["Jug.png", "Kettle.png", "Pot.png", "Mug.png"],
]
RUNNER_WORDS = ["MUSK_MELON", "TOMATO", "BANANA", "GRAPES", "STRAWBERRY", "GUAVA", "CHERRY", "CUSTARD_APPLE", "RUBBER",
                "JASMINE", "SPINACH", "CORIANDER", "FENUGREEK", "OSTRICH", "MOSQUITO", "SPICES", "RAIL_TRANSPORT"]
SIGHT_WORDS = ["AM", "BE", "WE", "ON", "NO", "OF", "THE", "NOT", "SORRY", "IS", "IT", "UP", "TO", "AT"]


def near(n, low, high, k=2):
    out = [m for step in range(1, 20) for m in (n + step, n - step) if low <= m <= high]
    return out[:k]


def other_letters(letter, k=2):
    alphabet = "abcdefghijklmnopqrstuvwxyz" if letter.islower() else "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    i = alphabet.index(letter)
    return [alphabet[(i + 3) % 26], alphabet[(i + 7) % 26]][:k]


def other_hindi(letter, k=2):
    pool = HINDI_VOWELS + bubbles.HINDI + ["श्र"]
    i = pool.index(letter)
    return [pool[(i + 2) % len(pool)], pool[(i + 5) % len(pool)]][:k]


def hindi_voice(letter):
    return voices.hindi[letter]


def cricket_entry(key):
    # Ball texts shrink with the ball (0.35 at the batter), the label stands at the layout scale.
    size = 110
    if key in COLOUR_VOICE:
        a, b = COLOUR_DECOYS[key]
        return {"Option_1": a, "Option_2": b, "Font_Size_1": size, "Font_Size_2": 80, "Font_Size_3": 70,
                "Sound": COLOUR_VOICE[key]}
    if key == "Odd":
        return {"Option_1": "7", "Option_2": "12", "Font_Size_1": size, "Font_Size_2": size, "Font_Size_3": 70,
                "Sound": voices.word("odd")}
    if key.startswith("PHONIC_"):
        letter = key[len("PHONIC_"):]
        a, b = other_letters(letter)
        return {"Option_1": a, "Option_2": b, "Font_Size_1": size, "Font_Size_2": size, "Font_Size_3": 70,
                "Sound": "Latter_%s_phonic.ogg" % letter.upper()}
    if key.startswith("Number_"):
        n = int(key[len("Number_"):])
        a, b = near(n, 0, 100)
        return {"Option_1": str(a), "Option_2": str(b), "Font_Size_1": size, "Font_Size_2": size, "Font_Size_3": 35,
                "Sound": "%d.ogg" % n}
    if key.isdigit():
        n = int(key)
        a, b = near(n, 0, 100)
        return {"Option_1": str(a), "Option_2": str(b), "Font_Size_1": size, "Font_Size_2": size, "Font_Size_3": 70,
                "Sound": "%d.ogg" % n}
    if len(key) == 1 and key.isascii():
        a, b = other_letters(key)
        return {"Option_1": a, "Option_2": b, "Font_Size_1": size, "Font_Size_2": size, "Font_Size_3": 70,
                "Sound": "Latter_%s.ogg" % key.upper()}
    a, b = other_hindi(key)
    return {"Option_1": a, "Option_2": b, "Font_Size_1": size, "Font_Size_2": size, "Font_Size_3": 70,
            "Sound": hindi_voice(key)}


def runner_entry(key):
    def entry(label, target, sound, options):
        assert options[0] == target and len(set(options)) == len(options), key
        return {"isLabel": label, "Display_Target": target, "Sound": sound,
                "Options": {"Option_%d" % (i + 1): o for i, o in enumerate(options)}}

    if key.startswith("Game_"):
        game = PICTURE_GAMES[int(key[len("Game_"):]) % len(PICTURE_GAMES)]
        target = game[int(key[len("Game_"):]) % 4]
        word = target[:-len(".png")].split("_")[0]
        return entry(False, target, voices.word(word), [target] + [p for p in game if p != target])
    if key.startswith("PHONIC_"):
        word = key[len("PHONIC_"):]
        others = [w for w in SIGHT_WORDS if w != word][:3]
        return entry(True, word, voices.word(word.lower()), [word] + others)
    if key.startswith("VOWEL_"):
        vowel = key[-1]
        return entry(True, vowel, "Latter_%s.ogg" % vowel, [vowel] + [v for v in "AEIOU" if v != vowel])
    if key.startswith("NUMBER_NAME_"):
        n = int(key[len("NUMBER_NAME_"):])
        return entry(True, bubbles.number_name(n), "%d.ogg" % n,
                     [bubbles.number_name(n)] + [bubbles.number_name(m) for m in near(n, 1, 100, 3)])
    if key.startswith("NUMBER_"):
        n = int(key[len("NUMBER_"):])
        return entry(True, str(n), "%d.ogg" % n, [str(n)] + [str(m) for m in near(n, 1, 100, 3)])
    if key in RUNNER_WORDS:
        text = key.replace("_", " ")
        i = RUNNER_WORDS.index(key)
        others = [RUNNER_WORDS[(i + d) % len(RUNNER_WORDS)].replace("_", " ") for d in (3, 7, 11)]
        return entry(True, text, voices.word(text.title()), [text] + others)
    return entry(True, key, hindi_voice(key), [key] + other_hindi(key, 2))


def main():
    with open(ROOT / "assets/cricket_view.plist", "wb") as out:
        plistlib.dump({k: cricket_entry(k) for k in bubbles.catalogue_keys("CricketView")}, out, sort_keys=False)
    with open(ROOT / "assets/Run_and_Jump.plist", "wb") as out:
        plistlib.dump({k: runner_entry(k) for k in bubbles.catalogue_keys("Run_And_Jump")}, out, sort_keys=False)
    rows = ["# The voices the cricket and runner content names that the shared tables do not say.",
            "# Written by scripts/make_cricket_runner_content.py; edit its templates.", "# file\twords"]
    rows += ["%s\t%s" % (f, w) for f, w in sorted(voices.new.items())]
    (ROOT / "assets/sounds/voices/target_games.tsv").write_text("\n".join(rows) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
