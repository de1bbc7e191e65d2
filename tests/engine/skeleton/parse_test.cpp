// Malformed and missing figure files: each is refused with a reason (or gives an
// empty figure), never a crash.

#include "figure_fixture.h"

#include "engine/base/log.h"
#include "engine/skeleton/figure_files.h"
#include "tests/support/temp_folder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace engine;

namespace {

// Feeds malformed input to the atlas and skeleton parsers and to the file loader, and checks how
// refusals are reported. Two tables pair a broken text with a fragment of the expected message;
// most skeleton rows swap one piece of the good fixture JSON through fixtureWith. The file tests
// write good and broken files into a temporary folder and point the global search folders there
// until TearDown puts the old ones back.
struct BadText {
    const char* title;
    std::string text;
    const char* reason; // part of the error message
};

// A row breaks one atlas rule, so the reason shows which check refused it. In the huge region x
// plus width is 2147483647 + 2147483647, more than a 32-bit int holds; it must be reported as
// outside the 8 x 8 page, not wrap round and pass.
const std::vector<BadText> kBadAtlases = {
    {"empty", "", "no page"},
    {"region before page", "region 0 0 4 4 a\n", "before page"},
    {"page without name", "page\nsize 4 4\n", "page without"},
    {"two pages", "page a.png\npage b.png\n", "second page"},
    {"zero size", "page a.png\nsize 0 4\n", "bad size"},
    {"two sizes", "page a.png\nsize 4 4\nsize 8 8\n", "second size"},
    {"negative region", "page a.png\nsize 8 8\nregion -1 0 4 4 a\n", "bad region"},
    {"region without name", "page a.png\nsize 8 8\nregion 0 0 4 4\n", "bad region"},
    {"region off the page", "page a.png\nsize 8 8\nregion 6 0 4 4 a\n", "outside"},
    {"huge region", "page a.png\nsize 8 8\nregion 2147483647 2147483647 2147483647 1 a\n", "outside"},
    {"not a number", "page a.png\nsize 8 8\nregion 0 0 4x 4 a\n", "bad region"},
    {"duplicate region", "page a.png\nsize 8 8\nregion 0 0 4 4 a\nregion 4 4 4 4 a\n", "duplicate"},
    {"unknown word", "page a.png\nsize 8 8\nfilter linear\n", "unknown word"},
};

TEST(AtlasText, MalformedAtlasesAreRefusedWithAReason) {
    for (const BadText& c : kBadAtlases) {
        SCOPED_TRACE(c.title);
        std::string why;
        EXPECT_FALSE(Atlas::parse(c.text, &why).has_value());
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }
}

TEST(AtlasText, PageNamesAndRegionNamesMayHoldBlanks) {
    auto atlas = Atlas::parse("# c\n\npage girls page.png\nsize 64 32\nregion 1 2 3 4 Dressup/Full Dress\n");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->getPageFile(), "girls page.png");
    EXPECT_EQ(atlas->getPageSize(), Size(64, 32));
    ASSERT_NE(atlas->findRegion("Dressup/Full Dress"), nullptr);
    EXPECT_EQ(atlas->findRegion("Dressup/Full Dress")->rect, Rect(1, 2, 3, 4));
    // A leading part of a name must not match: lookup takes the whole name, blanks and slash
    // included.
    EXPECT_EQ(atlas->findRegion("Dressup/Full"), nullptr);
}

// Each replaces a piece of the fixture skeleton with something wrong.
std::string fixtureWith(const std::string& from, const std::string& to) {
    std::string s = kFixtureJson;
    const size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // Changes the first match and leaves later ones. This matters for the text that opens "arm":
    // it occurs as a bone and again as a slot, and the bone is the one renamed. The npos check is
    // needed because replace() would throw.
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
}

// Built before main() runs. The rows pin the order rules: body cannot hang from arm, which comes
// after it, and a bone without a parent may stand only in first place. An attachment name must
// also be an atlas region, so arm_gone is refused. 1e300 is valid JSON but exceeds the largest
// float, about 3.4e38.
const std::vector<BadText> kBadSkeletons = {
    {"not JSON", "{\"bones\": [", "not JSON"},
    {"an array", "[1, 2]", "not an object"},
    {"no bones", "{\"slots\": []}", "no bones"},
    {"empty bones", "{\"bones\": []}", "empty"},
    {"bone name a number", fixtureWith("\"name\": \"root\"", "\"name\": 7"), "name"},
    {"parent later", fixtureWith("\"parent\": \"root\", \"y\": 20", "\"parent\": \"arm\""), "earlier bone"},
    {"second root", fixtureWith("\"parent\": \"root\", \"y\": 20", "\"y\": 20"), "first bone"},
    {"duplicate bone", fixtureWith("{\"name\": \"arm\"", "{\"name\": \"body\""), "duplicate"},
    {"bone x text", fixtureWith("\"x\": 10", "\"x\": \"10\""), "not a number"},
    {"slot on no bone", fixtureWith("\"bone\": \"arm\", \"color\"", "\"bone\": \"leg\", \"color\""), "no such bone"},
    {"bad colour", fixtureWith("\"color\": \"ff000000\"", "\"color\": \"red\""), "colour"},
    {"unknown region", fixtureWith("\"arm_up\": {", "\"arm_gone\": {"), "no region"},
    {"setup attachment missing", fixtureWith("\"attachment\": \"arm\",", "\"attachment\": \"leg\","),
     "setup attachment"},
    {"key times go back", fixtureWith("[[0, 0], [1.0, 90]]", "[[0.5, 0], [0.2, 90]]"), "never go back"},
    {"key short", fixtureWith("[[0, 0], [1.0, 90]]", "[[0], [1.0, 90]]"), "key needs"},
    {"negative duration", fixtureWith("\"duration\": 0.5", "\"duration\": -1"), "negative"},
    {"timeline on no slot", fixtureWith("\"slots\": {\"arm\": {\"color\"", "\"slots\": {\"leg\": {\"color\""),
     "no such slot"},
    {"huge number", fixtureWith("\"y\": 20", "\"y\": 1e300"), "out of range"},
    {"bounds short", fixtureWith("\"figure\": 1,", "\"bounds\": [1, 2],"), "bounds"},
};

TEST(SkeletonText, MalformedSkeletonsAreRefusedWithAReason) {
    auto atlas = Atlas::parse(kFixtureAtlas);
    ASSERT_TRUE(atlas);
    for (const BadText& c : kBadSkeletons) {
        SCOPED_TRACE(c.title);
        std::string why;
        EXPECT_FALSE(SkeletonData::parse(c.text, *atlas, 1.0f, &why));
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }
}

TEST(SkeletonText, MissingDurationFallsBackToOneSecondWithALogLine) {
    auto atlas = Atlas::parse(kFixtureAtlas);
    clearLoggedLines();
    auto data = SkeletonData::parse(fixtureWith("\"duration\": 0.5, ", ""), *atlas);
    ASSERT_TRUE(data);
    // Spin's last key is at 0.5 s, so 1.0 shows that the fallback is a fixed second and not the
    // last key's time.
    EXPECT_FLOAT_EQ(data->findAnimation("Spin")->duration, 1.0f);
    EXPECT_TRUE(logContains("\"Spin\" has no duration"));
}

TEST(SkeletonText, DeclaredBoundsAndLoadScale) {
    auto atlas = Atlas::parse(kFixtureAtlas);
    auto boxed = SkeletonData::parse(fixtureWith("\"figure\": 1,", "\"bounds\": [-5, 0, 10, 30],"), *atlas);
    ASSERT_TRUE(boxed);
    // Declared bounds win over the box worked out from the attachments, which would be (-20, 0,
    // 40, 40).
    EXPECT_EQ(boxed->getSetupBounds(), Rect(-5, 0, 10, 30));
    auto doubled = SkeletonData::parse(kFixtureJson, *atlas, 2.0f);
    ASSERT_TRUE(doubled);
    // Load scale multiplies position and size alike: (-20, 0, 40, 40) becomes (-40, 0, 80, 80).
    EXPECT_EQ(doubled->getSetupBounds(), Rect(-40, 0, 80, 80));
}

class FigureFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before the assertion below, because gtest runs TearDown even when SetUp fails
        // fatally and would then restore an empty list.
        saved = FigureFiles::getSearchFolders();
        ASSERT_TRUE(folder.made());
        dir = folder.dir();
        FigureFiles::setSearchFolders({dir.string()});
        write("good.atlas", kFixtureAtlas);
        write("good.json", kFixtureJson);
        // The first 200 characters end inside the JSON object, so it never closes.
        write("broken.json", std::string(kFixtureJson).substr(0, 200));
        write("broken.atlas", "page x.png\nsize 4 4\nregion 0 0 9 9 a\n");
    }
    void TearDown() override {
        FigureFiles::setSearchFolders(saved);
        Director::getInstance()->reset();
    }
    // The temporary stream closes at the end of the statement, so the text is written out before a
    // test loads it.
    void write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }

    std::vector<std::string> saved;
    testing_support::TempFolder folder{"figure_files"};
    std::filesystem::path dir;
};

TEST_F(FigureFilesTest, BadOrMissingFilesGiveAnEmptyFigure) {
    struct Case {
        const char* json;
        const char* atlas;
        bool loads;
    };
    const Case cases[] = {{"good.json", "good.atlas", true},   {"missing.json", "good.atlas", false},
                          {"good.json", "missing.atlas", false}, {"broken.json", "good.atlas", false},
                          {"good.json", "broken.atlas", false},  {"", "", false},
                          {"../good.json", "good.atlas", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.json) + " + " + c.atlas);
        clearLoggedLines();
        // create() returns a figure even when loading fails; hasData() tells the two apart, and
        // calls that look up a name then return false.
        Figure* f = Figure::create(c.json, c.atlas);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->hasData(), c.loads);
        EXPECT_EQ(f->setAnimation(0, "Wave", true), c.loads);
        EXPECT_EQ(f->setSlotAlpha("arm", 0), c.loads);
        f->setToSetupPose();
        f->advance(1000);
        if (!c.loads) {
            EXPECT_FALSE(loggedLines().empty());
            EXPECT_EQ(f->getBoundingBox().size, Size());
        }
    }
}

TEST_F(FigureFilesTest, PagePictureSitsBesideTheAtlas) {
    auto data = SkeletonData::load("good.json", "good.atlas");
    ASSERT_TRUE(data);
    // The page name comes from the atlas text, the folder from the atlas file. The picture itself
    // is not written here, so load() must succeed without it.
    EXPECT_EQ(data->getPagePath(), (dir / "fixture page.png").string());
    EXPECT_EQ(data->getSourceName(), "good.json");
}

} // namespace
