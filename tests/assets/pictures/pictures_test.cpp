// The picture tables: every row draws at its size, names are unique and left to
// no other generator, animations move, drawing is repeatable. Whether every
// name the code uses is drawn is the asset manifest's test.

#include "assets/pictures/generator/painter.h"
#include "assets/pictures/generator/picture_recipe.h"

#include <gtest/gtest.h>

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
    std::string re;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && (pattern[i + 1] == 'd' || pattern[i + 1] == 's')) {
            re += pattern[i + 1] == 'd' ? "[0-9]+" : ".+";
            ++i;
        } else if (std::strchr(".^$|()[]{}*+?\\", c)) {
            re += '\\';
            re += c;
        } else {
            re += c;
        }
    }
    return std::regex(re);
}

bool madeElsewhere(const std::string& name) {
    static const std::vector<std::regex> patterns = [] {
        std::vector<std::regex> all;
        for (const std::string& p : picturesMadeElsewhere()) all.push_back(patternRegex(p));
        return all;
    }();
    for (size_t i = 0; i < patterns.size(); ++i)
        if (name == picturesMadeElsewhere()[i] || std::regex_match(name, patterns[i])) return true;
    return false;
}

struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> bytes; // rows without padding
};

Pixels pixelsOf(const Recipe& r) {
    const Surface s = paintPicture(r);
    Pixels p{cairo_image_surface_get_width(s.get()), cairo_image_surface_get_height(s.get()), {}};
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
    return p.bytes.empty() ? 0 : static_cast<double>(seen) / (p.bytes.size() / 4);
}

} // namespace

TEST(PictureTable, EveryPictureDrawsAtItsSizeAndShowsSomething) {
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
        EXPECT_GT(coverage(p), 0.005);
    }
}

TEST(PictureTable, NamesAreUniquePictureFilesNoOtherGeneratorMakes) {
    std::set<std::string> seen;
    for (const Recipe& r : pictureRecipes()) {
        SCOPED_TRACE(r.name);
        EXPECT_TRUE(seen.insert(r.name).second) << "twice in the table";
        EXPECT_TRUE(std::regex_match(r.name, std::regex(R"([^/]+\.(png|jpg))"))) << "not a bare picture name";
        EXPECT_FALSE(madeElsewhere(r.name)) << "drawn by another generator or written by the app";
    }
}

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
        if (r.frames > 1 && r.frame == 0) {
            SCOPED_TRACE(r.name);
            ASSERT_LT(i + 1, all.size());
            const Pixels first = pixelsOf(r);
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
        std::ifstream in(std::string(LUMAKIN_TEST_BUILD_ASSETS) + "/" + c.name, std::ios::binary);
        ASSERT_TRUE(in) << "not in the build's assets";
        unsigned char head[24] = {};
        in.read(reinterpret_cast<char*>(head), sizeof head);
        ASSERT_EQ(std::string(reinterpret_cast<char*>(head) + 12, 4), "IHDR") << "not PNG data";
        auto be32 = [&](int at) {
            return (unsigned{head[at]} << 24) | (unsigned{head[at + 1]} << 16) | (unsigned{head[at + 2]} << 8) | head[at + 3];
        };
        EXPECT_EQ(be32(16), c.width) << c.why;
        EXPECT_EQ(be32(20), c.height) << c.why;
    }
}
