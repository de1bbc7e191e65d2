// The picture tables: every row draws at its size, names are unique and left to
// no other generator, animations move, drawing is repeatable. Whether every
// name the code uses is drawn is the asset manifest's test.

#include "assets/pictures/generator/emoji_pictures.h"
#include "assets/pictures/generator/painter.h"
#include "assets/pictures/generator/picture_recipe.h"
#include "assets/pictures/generator/table_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

using namespace pictures;

namespace {

// "%d" any number, "%s" any text, everything else literally.
std::regex patternRegex(const std::string& pattern) {
    // Builds the expression one character at a time: "Ani_%d.png" becomes "Ani_[0-9]+\.png", which
    // matches "Ani_010.png" but not "Ani_x.png".
    std::string re;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // The length check keeps the look ahead inside the string. A last "%" or another form such
        // as "%02d" is not a placeholder here and is matched literally.
        if (c == '%' && i + 1 < pattern.size() && (pattern[i + 1] == 'd' || pattern[i + 1] == 's')) {
            re += pattern[i + 1] == 'd' ? "[0-9]+" : ".+";
            // Steps over the letter after "%", which would otherwise be added to the expression as
            // well.
            ++i;
        } else if (std::strchr(".^$|()[]{}*+?\\", c)) {
            re += '\\';
            re += c;
        } else {
            re += c;
        }
    }
    // No anchors are added, so callers need regex_match, which must fit the whole name;
    // regex_search would also accept a name that merely contains the pattern.
    return std::regex(re);
}

bool madeElsewhere(const std::string& name) {
    // Compiled on the first call and kept, because the function is called for every row of the
    // table.
    static const std::vector<std::regex> patterns = [] {
        std::vector<std::regex> all;
        for (const std::string& p : picturesMadeElsewhere()) all.push_back(patternRegex(p));
        return all;
    }();
    // patterns[i] comes from entry i of picturesMadeElsewhere(), so that list must keep its order
    // between calls. The plain comparison also catches a row named by the pattern's own text:
    // "[0-9]+" does not match a literal "%d".
    for (size_t i = 0; i < patterns.size(); ++i)
        if (name == picturesMadeElsewhere()[i] || std::regex_match(name, patterns[i])) return true;
    return false;
}

// A picture copied out of cairo. Pixel (x, y) starts at (y * width + x) * 4 and holds blue, green,
// red, alpha in that order on a little-endian machine, with the colours premultiplied by alpha.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> bytes; // rows without padding
};

// Takes the size from the painted surface and not from the recipe, so that a test can compare the
// two. The bytes are a copy and stay valid after the surface is freed.
Pixels pixelsOf(const Recipe& r) {
    const Surface s = paintPicture(r);
    Pixels p{cairo_image_surface_get_width(s.get()), cairo_image_surface_get_height(s.get()), {}};
    // Cairo may make a row longer than width * 4 bytes. Copying just the pixels keeps that padding
    // out of byte comparisons and out of the counts below.
    const int stride = cairo_image_surface_get_stride(s.get());
    const unsigned char* data = cairo_image_surface_get_data(s.get());
    for (int y = 0; y < p.height; ++y)
        p.bytes.insert(p.bytes.end(), data + y * stride, data + y * stride + p.width * 4);
    return p;
}

// Share of pixels that are not fully transparent.
double coverage(const Pixels& p) {
    size_t seen = 0;
    for (size_t i = 3; i < p.bytes.size(); i += 4) seen += p.bytes[i] != 0; // ARGB32 little-endian: alpha last
    // An empty picture counts as 0 instead of dividing by zero. For 110 x 110 pixels the divisor
    // is 48400 / 4 = 12100.
    return p.bytes.empty() ? 0 : static_cast<double>(seen) / (p.bytes.size() / 4);
}

// Share of the visible pixels near the colour (un-premultiplied, each channel within `tolerance`).
double shareNear(const Pixels& p, Rgb c, double tolerance = 0.2) {
    size_t seen = 0, near = 0;
    for (size_t i = 0; i + 3 < p.bytes.size(); i += 4) {
        const double a = p.bytes[i + 3] / 255.0;
        // Soft edges and shadows are left out of both counts, so the share is of nearly opaque
        // pixels: alpha 229 (0.898) is skipped, 230 (0.902) counts.
        if (a < 0.9) continue;
        ++seen;
        // Dividing by alpha gives back the colour as it was painted; the check above keeps the
        // divisor at 0.9 or more.
        const double r = p.bytes[i + 2] / 255.0 / a, g = p.bytes[i + 1] / 255.0 / a, b = p.bytes[i] / 255.0 / a;
        // All three channels must be near. For the red {0.9, 0.15, 0.1} and a tolerance of 0.25
        // that means red above 0.65, green below 0.4 and blue below 0.35.
        near += std::abs(r - c.r) < tolerance && std::abs(g - c.g) < tolerance && std::abs(b - c.b) < tolerance;
    }
    // With no opaque pixel the share is 0, so a "greater than" check fails on an empty picture,
    // while a "less than" check alone would pass.
    return seen ? static_cast<double>(near) / seen : 0;
}

// Reads one pixel with its alpha as the fourth value. There is no bounds check: x and y must lie
// inside the picture.
Rgb pixelAt(const Pixels& p, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * p.width + x) * 4;
    // The lower limit avoids dividing by zero; a fully transparent pixel, whose premultiplied
    // channels are 0, comes out as black with almost no alpha.
    const double a = std::max(p.bytes[i + 3] / 255.0, 1e-6);
    return {p.bytes[i + 2] / 255.0 / a, p.bytes[i + 1] / 255.0 / a, p.bytes[i] / 255.0 / a, a};
}

} // namespace

// The expected looks show the rules: underscores, the file ending and words like "jigso" do not
// matter, a plural with "Many" adds a count, a colour word adds "#colour", and "=" marks a look
// given by name instead of by emoji. A colour alone gives nothing, yet "Orange" is the fruit, and
// a green apple has its own emoji, not a recoloured one.
TEST(PictureThings, NamesResolveThroughTheDictionary) {
    const struct {
        const char* words;
        const char* emoji;
    } cases[] = {
        {"Apple", "🍎"},           {"Many_Apples", "🍎*6"},  {"One_Apple", "🍎"},       {"Red_Bus", "🚌#red"},
        {"jigso_Car_blue.png", "🚗#blue"}, {"IceCream_Cone", "🍦"}, {"green_Apple.png", "🍏"}, {"Near_Far", "🌳 🌳@0.4"},
        {"Bitter Gourd", "=bitter gourd"},    {"Grapes", "🍇"},         {"Tomatoes", "🍅"},        {"bajra.png", "=bajra"},
        {"Zzyzx", ""},             {"Red", ""},              {"Game_8", ""},           {"Orange", "🍊"},
    };
    for (const auto& c : cases) EXPECT_EQ(thingOf(c.words), c.emoji) << c.words;
}

// A phrase the dictionary lacks is read word by word, and the first thing wins: "Sweet lime" was a sweet, "Road
// Roller" a road. Words naming two things are caught, so that such a row gets its phrase (or its own look).
TEST(PictureThings, APhraseReadWordByWordIsCaught) {
    // Counts different things, not words: "Apple Apple" is one, a known phrase such as "Ice Cream
    // Cone" is one, and a colour adds none.
    const struct {
        const char* words;
        size_t things;
    } cases[] = {
        {"Sweet lime", 1}, {"Cake Bread", 2}, {"Red Bus", 1}, {"Many_Apples", 1}, {"Apple Apple", 1},
        {"Ice Cream Cone", 1}, {"car_jigso_Cake", 2}, {"Zzyzx", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(thingsNamed(c.words).size(), c.things) << c.words;

    for (const Recipe& r : pictureRecipes()) {
        if (r.shows != Shows::Thing && r.shows != Shows::Shape) continue;
        // The row's text comes before its file name; the name is read only when there is no text.
        const std::string said = r.text.empty() ? r.name : r.text;
        // A row given its own look is not read from its words.
        const std::string read = thingOf(said);
        // Decides whether the row's look came from its words. A thing must read back as exactly
        // its emoji; a shape must read back as "=name", where the name without its "=" gives the
        // row's shape. Other rows are skipped below, so an ambiguous phrase may stand once its row
        // has a look of its own.
        const bool fromWords = r.shows == Shows::Thing ? !read.empty() && read == r.emoji
                                                       : read.starts_with('=') && drawnShape(read.substr(1)) == r.shape;
        if (!fromWords) continue;
        EXPECT_LE(thingsNamed(said).size(), 1u) << r.family << ": " << r.name << " (\"" << said << "\") names "
                                                << thingsNamed(said).size() << " things";
    }
}

TEST(PictureThings, LooksParseAndTheSetDrawsTheDictionary) {
    EXPECT_EQ(emojiCount("🍎*5"), 5);
    EXPECT_EQ(emojiCount("🐘 🪶"), 2);
    // Counts add up over the parts between blanks: 1 + 1 + 2 = 4. A size or colour does not change
    // the count.
    EXPECT_EQ(emojiCount("🌳 🌳@0.4 🚗#blue*2"), 4);
    // One bad part gives an empty result instead of a guess: no text, a count of zero, a count
    // that is no number or is missing, a size of 2 and an unknown colour.
    for (const char* bad : {"", "🍎*0", "🍎*x", "🍎@2", "🍎#mauve", "🍎*"}) EXPECT_TRUE(parseEmoji(bad).empty()) << bad;
    // Some of these emoji are several code points joined into one picture, so the lookup has to
    // treat the whole sequence as one.
    EXPECT_TRUE(emojiInSet("🍎 🐦‍⬛ 🧑‍🚒 ☂️"));
    EXPECT_FALSE(emojiInSet("A")) << "a letter is no picture of the set";
    EXPECT_FALSE(emojiInSet("🪏")) << "newer than the installed set";
}

// One picture per way of drawing: each shows its own source.
TEST(PictureThings, EachWayDrawsFromItsSource) {
    // All cases share one style and size, so differences in the result come from the recipe alone.
    const Style& s = styleOf("target");
    const Rgb appleRed{0.9, 0.15, 0.1}, carBlue{0.15, 0.4, 0.95}, purple{0.58, 0.25, 0.8};
    struct Case {
        const char* what;
        Recipe recipe;
        Way way;
        std::vector<std::string> written;
    };
    // item() makes the base row and the wrappers choose what it shows. Without a wrapper, as in
    // the last case, the row is drawn as its text.
    const Case cases[] = {
        {"a thing from the set", showing(item("a.png", "Apple", s, 200, 200)), Way::Set, {}},
        {"many, composed", showing(item("b.png", "Many Apples", s, 200, 200)), Way::Composed, {}},
        {"recoloured", showing(item("c.png", "Blue Car", s, 200, 200)), Way::Set, {}},
        {"a flash card with its word", captioned(showing(item("d.png", "Apple", s, 200, 200))), Way::Set, {"Apple"}},
        {"a shape", showingShape(item("e.png", "", s, 200, 200), Shape::Triangle, purple), Way::Generator, {}},
        {"a colour", showingColour(item("f.png", "", s, 200, 200), appleRed), Way::Generator, {}},
        {"a letter", asWords(item("g.png", "A", s, 200, 200)), Way::Text, {"A"}},
        {"an old name card", item("h.png", "Apple", s, 200, 200), Way::Text, {"Apple"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Painted painted = paintNoting(c.recipe);
        EXPECT_EQ(painted.written, c.written);
        // The way depends on the words really written as well as on the recipe, so the painting
        // has to come first.
        EXPECT_EQ(wayOf(c.recipe, painted.written), c.way);
        // The size comes from the recipe here, so the surface must really have it: the loop below
        // reads height rows of width * 4 bytes.
        Pixels p{c.recipe.width, c.recipe.height, {}};
        const int stride = cairo_image_surface_get_stride(painted.image.get());
        const unsigned char* data = cairo_image_surface_get_data(painted.image.get());
        for (int y = 0; y < p.height; ++y) p.bytes.insert(p.bytes.end(), data + y * stride, data + y * stride + p.width * 4);
        // As a std::string, == compares the text and not the pointers. The names below must match
        // the table exactly; after renaming a case its colour checks would silently no longer run.
        const std::string what = c.what;
        if (what == "a thing from the set" || what == "many, composed") {
            EXPECT_GT(shareNear(p, appleRed, 0.25), 0.08);
        }
        if (what == "recoloured") {
            EXPECT_GT(shareNear(p, carBlue, 0.25), 0.05);
            EXPECT_LT(shareNear(p, appleRed, 0.2), 0.01) << "the red of the set's car is gone";
        }
        if (what == "a shape") {
            // A point a little below the middle of the 200 x 200 card, inside the triangle. The
            // purple has a green of 0.25, so a green above 0.8 at (40, 40) cannot be the triangle.
            const Rgb mid = pixelAt(p, 100, 110);
            EXPECT_NEAR(mid.r, purple.r, 0.05);
            EXPECT_NEAR(mid.b, purple.b, 0.05);
            EXPECT_GT(pixelAt(p, 40, 40).g, 0.8) << "the card shows beside the triangle's tip";
        }
        if (what == "a colour") {
            EXPECT_NEAR(pixelAt(p, 100, 100).r, appleRed.r, 0.05);
        }
    }
}

// Rows of the tables, one per way of drawing: each is drawn from its own source.
TEST(PictureThings, TableRowsShowWhatTheyName) {
    const Rgb appleRed{0.9, 0.15, 0.1}, capBlue{0.15, 0.4, 0.95}, doorWood{0.62, 0.38, 0.2};
    const struct {
        const char* name;
        Way way;
        std::vector<std::string> written;
        Rgb colour;   // a colour much of the picture has
        double share; // how much of it at least
    } cases[] = {
        {"house_jigso_1.png", Way::Set, {}, appleRed, 0.06},               // a story picture of an apple
        {"FC_Sheet_Apple.png", Way::Set, {}, appleRed, 0.1},               // a flash card: its sheet labels the word
        {"HF_Litchi.png", Way::Generator, {}, {0.82, 0.18, 0.28}, 0.05},   // a thing the set lacks, drawn
        {"SM_Blue_Cap.png", Way::Set, {}, capBlue, 0.05},                  // a supermarket good in its colour
        {"Triangle_Purpule.png", Way::Generator, {}, {0.62, 0.5, 0.9}, 0.1}, // the pattern's purple triangle
        {"corvel_Close_Door.png", Way::Generator, {}, doorWood, 0.2},      // the house's door, a door
        {"Tile_Number_3.png", Way::Text, {"3"}, {}, 0},                    // a digit stays its digit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Recipe* row = nullptr;
        // Finds the row by its name, which another test keeps unique; with duplicates the last one
        // would be taken.
        for (const Recipe& r : pictureRecipes())
            if (r.name == c.name) row = &r;
        ASSERT_NE(row, nullptr);
        Painted painted = paintNoting(*row);
        EXPECT_EQ(painted.written, c.written);
        EXPECT_EQ(wayOf(*row, painted.written), c.way);
        // A share of 0 means there is no colour to look for, as with the digit tile.
        if (c.share <= 0) continue;
        Pixels p{row->width, row->height, {}};
        const int stride = cairo_image_surface_get_stride(painted.image.get());
        const unsigned char* data = cairo_image_surface_get_data(painted.image.get());
        for (int y = 0; y < p.height; ++y) p.bytes.insert(p.bytes.end(), data + y * stride, data + y * stride + p.width * 4);
        EXPECT_GT(shareNear(p, c.colour, 0.25), c.share);
    }
}

TEST(PictureTable, EveryPictureDrawsAtItsSizeAndShowsSomething) {
    // Without this an empty table would pass, as the loop would check nothing.
    ASSERT_GT(pictureRecipes().size(), 100u);
    for (const Recipe& r : pictureRecipes()) {
        SCOPED_TRACE(r.name);
        ASSERT_GT(r.width, 0);
        ASSERT_GT(r.height, 0);
        // The design space is 1024 x 768; rays turn, so they are a little larger; the animal pick's landscape
        // scrolls across twice the screen's width.
        const bool landscape = r.name == "Select_Animal_bg1.png" || r.name == "Select_Animal_up_bg.png";
        EXPECT_LE(r.width, landscape ? 2048 : 1100);
        EXPECT_LE(r.height, 1100);
        const Pixels p = pixelsOf(r);
        EXPECT_EQ(p.width, r.width);
        EXPECT_EQ(p.height, r.height);
        // A low bar that still catches an empty drawing: a 110 x 110 picture needs more than 60
        // visible pixels.
        EXPECT_GT(coverage(p), 0.005);
    }
}

TEST(PictureTable, NamesAreUniquePictureFilesNoOtherGeneratorMakes) {
    std::set<std::string> seen;
    for (const Recipe& r : pictureRecipes()) {
        SCOPED_TRACE(r.name);
        EXPECT_TRUE(seen.insert(r.name).second) << "twice in the table";
        // No slash is allowed, and the ending must be lower-case.
        EXPECT_TRUE(std::regex_match(r.name, std::regex(R"([^/]+\.(png|jpg))"))) << "not a bare picture name";
        EXPECT_FALSE(madeElsewhere(r.name)) << "drawn by another generator or written by the app";
    }
}

// The odd spellings are the names themselves. Correcting one in the table alone makes this test
// fail.
TEST(PictureTable, KnownNamesAreSpelledAsTheScreensSpellThem) {
    std::set<std::string> names;
    for (const Recipe& r : pictureRecipes()) names.insert(r.name);
    // Names with odd spellings, blanks and number patterns, byte for byte.
    const char* const expected[] = {
        "Loging_Screen_kor.png", "Setting_Panal_panel.png", "LC_CharacterSedow.png", "Contect_Info_BG.png",
        "Story-Level-Screen_Book_Number_1.png", "Gorila_In_Cage_Ani_010.png", "Blue_Fish_Ani_012.png",
        "Fun_With_Numbers_Water_Ani_010.jpg", "Concept_Water_Ani_0.jpg", "Concept_Water_Ani_9.jpg",
        "Fire_Camp_Ani_17.png", "LevelCharacterAnim_6_4.png", "Button_Achivement2.png", "MainBackground.jpg",
    };
    for (const char* n : expected) EXPECT_TRUE(names.count(n)) << n;
}

TEST(PictureTable, DrawingIsRepeatableAndAnimationsMove) {
    const std::vector<Recipe>& all = pictureRecipes();
    for (size_t i = 0; i < all.size(); ++i) {
        const Recipe& r = all[i];
        // Starts at the first frame of each series and takes the next row as its second frame, so
        // the table must keep the frames of a series together and in order.
        if (r.frames > 1 && r.frame == 0) {
            SCOPED_TRACE(r.name);
            ASSERT_LT(i + 1, all.size());
            const Pixels first = pixelsOf(r);
            // Painted twice from the same row, so anything random or left over from an earlier
            // drawing would show as different bytes.
            EXPECT_EQ(first.bytes, pixelsOf(r).bytes) << "two drawings differ";
            EXPECT_NE(first.bytes, pixelsOf(all[i + 1]).bytes) << "the second frame looks the same";
        }
    }
}

// A sample of the built files, read back: the sizes the layouts rely on.
TEST(PictureTable, BuiltPicturesHaveTheirListedSizes) {
    struct Case {
        const char* name;
        unsigned width, height;
        const char* why;
    };
    const Case cases[] = {
        {"MainBackground.jpg", 1024, 768, "a background fills the design space (and is PNG data under .jpg)"},
        {"LevelComplete_Panel.png", 1024, 768, "the result card is laid out in screen coordinates"},
        {"Button_Home.png", 110, 110, "the overlay's round buttons are tapped inside their picture"},
        {"TracingDot.png", 30, 30, "the tracing dots are scaled from 30 pixels to the dot radius"},
        {"Topic_Capital_Letters.png", 120, 120, "icons shrink into the menus' 100 and 75 pixel boxes"},
        {"Fire_Camp_Ani_17.png", 180, 200, "every frame of a series has the first frame's size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reads the files of the build, not the recipes, so the assets must have been built before
        // this test runs.
        std::ifstream in(std::string(LUMAKIN_TEST_BUILD_ASSETS) + "/" + c.name, std::ios::binary);
        ASSERT_TRUE(in) << "not in the build's assets";
        // A PNG begins with 8 signature bytes, then the first chunk's length (4), its type at 12,
        // the width at 16 and the height at 20: 24 bytes in all. The zeros make a shorter file
        // fail the "IHDR" check.
        unsigned char head[24] = {};
        in.read(reinterpret_cast<char*>(head), sizeof head);
        ASSERT_EQ(std::string(reinterpret_cast<char*>(head) + 12, 4), "IHDR") << "not PNG data";
        // PNG numbers have their high byte first: 00 00 04 00 is 4 << 8 = 1024. The bytes become
        // unsigned before the shift, so the top one cannot run into an int's sign bit.
        auto be32 = [&](int at) {
            return (unsigned{head[at]} << 24) | (unsigned{head[at + 1]} << 16) | (unsigned{head[at + 2]} << 8) | head[at + 3];
        };
        EXPECT_EQ(be32(16), c.width) << c.why;
        EXPECT_EQ(be32(20), c.height) << c.why;
    }
}
