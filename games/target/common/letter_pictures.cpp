/*
 * Turns a letter number or a colour number into the name of its picture or voice file. Both
 * lookups count from 1, check the range first and then index a constant table shifted down by one.
 * Nothing is kept between calls, so the order of calls does not matter.
 */
#include "games/target/common/letter_pictures.h"

#include <array>

namespace target_kit {
namespace {

using Variants = std::array<const char*, kLetterVariants>;

// The letter X is shown by words that end in it.
constexpr std::array<Variants, kLetterCount> kLetterPictures = {{
    {"Apple.png", "Ant.png", "Anchor.png"},
    {"Bag.png", "Ball.png", "Bottle.png"},
    {"Cane.png", "Cup.png", "Cat.png"},
    {"Dog.png", "Doll.png", "Duck.png"},
    {"Elephant.png", "Elbow.png", "Engine.png"},
    {"Fan.png", "Finger.png", "Fish.png"},
    {"Goat.png", "Girl.png", "Gate.png"},
    {"Hat.png", "Hen.png", "Horse.png"},
    {"Igloo.png", "India.png", "Ink.png"},
    {"Jug.png", "Juice.png", "Jar.png"},
    {"Kettle.png", "Key.png", "King.png"},
    {"Leaf.png", "Lion.png", "Lock.png"},
    {"Mango.png", "Monkey.png", "Mug.png"},
    {"Nest.png", "Nail.png", "Nut.png"},
    {"Orange.png", "Ox.png", "Octopus.png"},
    {"Parrot.png", "Pot.png", "Pen.png"},
    {"Queen.png", "Quill.png", "Quilt.png"},
    {"Rainbow.png", "Rat.png", "Rose.png"},
    {"Shocks.png", "Sun.png", "Soap.png"},
    {"Table.png", "Tiger.png", "Top.png"},
    {"Umbrella.png", "Uncle.png", "Up.png"},
    {"Van.png", "Violin.png", "Vase.png"},
    {"Wall.png", "Watch.png", "Watermelon.png"},
    {"Fox.png", "Box.png", "Fix.png"},
    {"Yak.png", "Yarn.png", "Yacht.png"},
    {"Zebra.png", "Zip.png", "Zoo.png"},
}};

// The position is the colour number less one, in the same order as the football game's colour
// table, so a voice and its tint must move together.
constexpr std::array<const char*, kColourCount> kColourVoices = {
    "red.ogg", "yellow.ogg", "blue.ogg", "green.ogg", "orange.ogg",
    "papurle.ogg", "black.ogg", "white.ogg", "pink.ogg", "brown.ogg"};

} // namespace

std::string letterPicture(int letter, int variant) {
    if (letter < 1 || letter > kLetterCount || variant < 1 || variant > kLetterVariants) return {};
    // The range test above runs on the signed values, before the casts could turn a negative index
    // into a huge one. Letter 24 with variant 2 reads row 23, column 1: "Box.png".
    return kLetterPictures[static_cast<size_t>(letter - 1)][static_cast<size_t>(variant - 1)];
}

std::string colourVoice(int colour) {
    if (colour < 1 || colour > kColourCount) return {};
    return kColourVoices[static_cast<size_t>(colour - 1)];
}

} // namespace target_kit
