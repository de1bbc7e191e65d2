// The article sheet's four word sets and its layout (design points).

#include "games/quiz/tap_a_an_1.h"

namespace quiz {

namespace {
// Per set: picture, word, upper box, lower box; the right box is kRightArticleBox's.
const ArticleSet kSets[kArticleSets] = {
    {{{{"Pen.png", "Pen", "a", "an"},
       {"Elephant.png", "Elephant", "an", "a"},
       {"Apple.png", "Apple", "an", "a"},
       {"Ink.png", "Inkpot", "a", "an"}}},
     0.2f},
    {{{{"Hibiscus.png", "Flower", "a", "an"},
       {"Orange.png", "Orange", "an", "a"},
       {"Jug.png", "Jug", "a", "an"},
       {"Cycle.png", "Cycle", "an", "a"}}},
     0.25f},
    {{{{"Dog.png", "Dog", "a", "an"},
       {"cake.png", "Cake", "a", "an"},
       {"Umbrella.png", "Umbrella", "an", "a"},
       {"corvel_use_image_balon_6.png", "Balloon", "an", "a"}}},
     0.25f},
    {{{{"Envelope.png", "Envelope", "an", "a"},
       {"Anchor.png", "Anchor", "an", "a"},
       {"India.png", "India", "an", "a"},
       {"Octopus.png", "Octopus", "a", "an"}}},
     0.25f},
};

// One row per word, in the order top left, bottom left, top right, bottom right. The tick lies by
// the right box, which ties it to kRightArticleBox: rows 1 to 3 put it near upperButton, while row
// 4 has it at (601.85, 116.44), beside lowerButton at (605.85, 119.44). Moving a right box means
// changing both.
const std::array<ArticleLayout, kArticleWords> kLayout = {{
    {{264.35f, 349.06f}, {409.17f, 349.06f}, {218.48f, 349.06f}, {94.69f, 373.02f},
     {96.68f, 376.01f}, {94.69f, 379.01f}, {98.68f, 315.11f}, {95.69f, 316.11f}},
    {{264.34f, 156.37f}, {381.22f, 157.37f}, {234.46f, 151.38f}, {93.69f, 185.33f},
     {96.68f, 188.32f}, {94.69f, 189.32f}, {98.68f, 122.43f}, {96.68f, 124.43f}},
    {{766.58f, 349.06f}, {911.34f, 345.06f}, {734.64f, 342.07f}, {597.86f, 382.0f},
     {600.86f, 384.0f}, {599.86f, 386.0f}, {602.85f, 319.11f}, {600.86f, 321.1f}},
    {{769.58f, 156.37f}, {924.32f, 152.38f}, {740.63f, 149.39f}, {601.85f, 116.44f},
     {602.85f, 188.32f}, {600.86f, 191.32f}, {605.85f, 119.44f}, {603.85f, 121.43f}},
}};
} // namespace

// The range is tested before the index is formed: set 1 gives kSets[0], while 0 and 5 give null,
// which init checks for. The pointer leads to constant data and mustn't be freed.
const ArticleSet* articleWords(int set) { return set >= 1 && set <= kArticleSets ? &kSets[set - 1] : nullptr; }

// Indexed by word, so a box number has to be halved first.
const std::array<ArticleLayout, kArticleWords>& articleLayout() { return kLayout; }

} // namespace quiz
