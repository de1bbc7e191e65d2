// The hidden-object game on fixture content: thumbnails rising into the panel,
// objects judged before decoys when a touch ends, the judged mark 254, the touch
// lock after a find, the fifth find's end, and entries that fail the check.

#include "games/target/hidden_object.h"
#include "tests/games/target/router_keys.h"
#include "tests/games/target/target_fixture.h"
#include "tests/support/temp_folder.h"

#include "core/overlay/StarCount.h"
#include "engine/base/log.h"
#include "engine/input/event_listener_touch.h"
#include "engine/render/picture_sizes.h"
#include "engine/render/sprite.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/plist/plist_file.h"
#include "engine/testing/harness.h"
#include "engine/visuals/particle_system.h"

#include <fstream>

using namespace engine;

namespace {

struct Place {
    float x, y;
};

std::string item(const char* prefix, const char* scaleKey, int k, const std::string& picture, float scale, Place at) {
    const std::string n = std::to_string(k);
    return "<key>" + std::string(prefix) + "image" + n + "</key><string>" + picture + "</string><key>" + scaleKey + n +
           "</key><real>" + std::to_string(scale) + "</real><key>" + prefix + "_posx" + n + "</key><real>" +
           std::to_string(at.x) + "</real><key>" + prefix + "_posy" + n + "</key><real>" + std::to_string(at.y) +
           "</real>";
}

// Objects 1..n at `objects`, decoys 1..m at `decoys`; thumbnail k at (100 k, 62).
std::string entry(const std::string& key, const std::vector<Place>& objects, const std::vector<Place>& decoys,
                  const std::string& extraUse = "", int maxOther = -1) {
    std::string panel, use, other;
    for (size_t i = 0; i < objects.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        panel += item("panel", "panel_image_scale", k, "o.png", 0.5f, {100.0f * k, 62});
        use += item("use", "use_image_scale", k, "o.png", 1, objects[i]);
    }
    for (size_t i = 0; i < decoys.size(); ++i)
        other += item("other", "other_image_scale", static_cast<int>(i) + 1, "d.png", 1, decoys[i]);
    const int m = maxOther >= 0 ? maxOther : static_cast<int>(decoys.size());
    // The panel's keys are "panelimage%d", the others' "useimage%d" / "otherimage%d": no underscore either way.
    return "<key>" + key + "</key><dict><key>Bg_image</key><string>bg.png</string><key>toal_find</key><integer>" +
           std::to_string(objects.size()) + "</integer><key>panel_image</key><dict>" + panel +
           "</dict><key>use_image</key><dict>" + use + extraUse + "</dict><key>other_image</key><dict><key>max_other</key><integer>" +
           std::to_string(m) + "</integer>" + other + "</dict></dict>";
}

// Object 1 lies over decoy 1; decoys 2 and 3 overlap; objects 2..7 stand apart in a row.
const std::vector<Place> kObjects{{300, 400}, {100, 600}, {250, 600}, {400, 600}, {550, 600}, {700, 600}, {850, 600}};
const std::vector<Place> kDecoys{{320, 400}, {700, 400}, {730, 400}};

class HiddenObjectTest : public TargetGameTest {
protected:
    void SetUp() override {
        TargetGameTest::SetUp();
        FileUtils::getInstance().setSearchPaths({folder.path()});
        for (const char* p : {"o.png", "d.png"}) PictureSizes::setOverride(p, {100, 100});
        PictureSizes::setOverride("bg.png", {1024, 768});
        PictureSizes::setOverride("hidden_object_panel.png", {1000, 124});
        std::vector<Place> many(100, Place{500, 300});
        std::ofstream(folder.path() + "hiddenobject.plist")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
            << entry("Seven", kObjects, kDecoys) << entry("Few", {{300, 400}}, {})
            << entry("TooManyDecoys", kObjects, many) << entry("NoKey", kObjects, kDecoys, "", 4)
            << entry("NotANumber", kObjects, kDecoys, "<key>use_image_scale9</key><string>x</string>")
            << "<key>NoMax</key><dict><key>Bg_image</key><string>bg.png</string><key>toal_find</key><integer>0</integer>"
               "<key>panel_image</key><dict/><key>use_image</key><dict/><key>other_image</key><dict/></dict>"
            << "</dict></plist>";
    }
    void TearDown() override {
        TargetGameTest::TearDown();
        FileUtils::getInstance().reset();
    }
    hidden_object* openEntry(const char* key) {
        game = open<hidden_object>(hidden_object::createScene(key));
        return game;
    }
    Sprite* object(int k) const { return game->objects[static_cast<size_t>(k - 1)]; }
    Sprite* decoy(int k) const { return game->decoys[static_cast<size_t>(k - 1)]; }
    Sprite* thumbnail(int k) const { return game->thumbnails[static_cast<size_t>(k - 1)]; }
    // A touch that ends at `p`, then one frame.
    void touchAt(Vec2 p) {
        tapAt(p);
        Harness::step(1);
    }
    static int claps() { return effectCount("clapping-beginning-and-e.ogg"); }

    testing_support::TempFolder folder;
    hidden_object* game = nullptr;
};

} // namespace

TEST_F(HiddenObjectTest, BuildsFromItsEntry) {
    clearLoggedLines();
    ASSERT_NE(openEntry("Seven"), nullptr);
    ASSERT_TRUE(game->contentOk);
    EXPECT_TRUE(logContains("3 7"));
    EXPECT_TRUE(logContains("730.000000"));
    ASSERT_EQ(game->objects.size(), 7u);
    ASSERT_EQ(game->decoys.size(), 3u);
    EXPECT_EQ(game->background->getPosition(), Vec2(512, 384));
    EXPECT_EQ(game->panel->getPosition(), Vec2(512, 62));
    EXPECT_EQ(object(1)->getPosition(), Vec2(300, 400));
    EXPECT_FLOAT_EQ(thumbnail(1)->getScaleX(), 0.5f);
    // Later items draw on top: the decoys come last.
    EXPECT_GT(decoy(1)->getOrderOfArrival(), object(7)->getOrderOfArrival());
    ASSERT_NE(hidden_Star, nullptr);
    EXPECT_FLOAT_EQ(hidden_Star->mascotFigure->getScaleX(), 0);
    EXPECT_EQ(hidden_Star->getLocalZOrder(), 500);
    EXPECT_FALSE(game->starFall->isActive());
    EXPECT_FALSE(game->sparkle->isActive());
}

TEST_F(HiddenObjectTest, ThumbnailsRiseOneAfterAnother) {
    ASSERT_NE(openEntry("Seven"), nullptr);
    // Thumbnail k starts 200 below its place and stands there at k x 0.2 + 1 s.
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(thumbnail(k)->getPosition(), Vec2(100.0f * k, 62 - 200)) << k;
    double t = 1.0 / 60;
    for (int k = 1; k <= 7; ++k) {
        const double standsAt = 0.2 * k + 1;
        Harness::advance(standsAt - 0.05 - t);
        EXPECT_LT(thumbnail(k)->getPosition().y, 62) << k;
        Harness::advance(0.1);
        EXPECT_EQ(thumbnail(k)->getPosition(), Vec2(100.0f * k, 62)) << k;
        t = standsAt + 0.05;
    }
}

TEST_F(HiddenObjectTest, ObjectsBeforeDecoysAtTouchEnd) {
    const struct {
        const char* what;
        Vec2 at;
        int found;  // object found, 0 none
        int errors;
        int wrongVoices;
    } cases[] = {
        {"an object over a decoy", {305, 400}, 1, 0, 0},
        {"two decoys", {715, 400}, 0, 2, 2},
        {"one decoy", {360, 430}, 0, 1, 1},
        {"nothing", {900, 250}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(openEntry("Seven"), nullptr);
        Harness::advance(3);
        clearEffects();
        const int before = errors();
        touchAt(c.at);
        EXPECT_EQ(errors() - before, c.errors);
        EXPECT_EQ(wrongCount(), c.wrongVoices);
        EXPECT_EQ(game->foundCount, c.found ? 1 : 0);
        EXPECT_EQ(praiseCount(), c.found ? 1 : 0);
        EXPECT_EQ(effectCount("Tap Button.ogg"), c.found ? 1 : c.errors);
        if (c.found) {
            EXPECT_EQ(game->sparkle->getPosition(), object(c.found)->getPosition());
            EXPECT_TRUE(game->sparkle->isActive());
        }
        for (int k = 1; k <= 3; ++k) {
            const bool wiggles = decoy(k)->getOpacity() == 254;
            EXPECT_EQ(wiggles, decoy(k)->getNumberOfRunningActions() > 0) << k;
        }
    }
}

TEST_F(HiddenObjectTest, JudgedItemsAreIgnored) {
    ASSERT_NE(openEntry("Seven"), nullptr);
    Harness::advance(3);
    // A wiggling decoy (254) takes no second tap; after its 1 s wiggle it counts again.
    touchAt({770, 400});
    EXPECT_EQ(errors(), 1);
    EXPECT_EQ(decoy(3)->getOpacity(), 254);
    Harness::advance(0.5);
    touchAt({770, 400});
    EXPECT_EQ(errors(), 1);
    Harness::advance(0.6);
    EXPECT_EQ(decoy(3)->getOpacity(), 255);
    EXPECT_FLOAT_EQ(decoy(3)->getRotation(), 0);
    touchAt({770, 400});
    EXPECT_EQ(errors(), 2);

    // A found object is marked, pops, fades away and is never found again; the decoy under it then counts.
    touchAt({305, 400});
    EXPECT_EQ(game->foundCount, 1);
    EXPECT_EQ(object(1)->getOpacity(), 254);
    EXPECT_FALSE(game->touchListener->isEnabled());
    Harness::advance(0.6);
    EXPECT_FLOAT_EQ(object(1)->getScaleX(), 1);
    EXPECT_NEAR(object(1)->getPosition().y, 400, 11);
    // Thumbnail 1 fades to 100 from 0.6 s after the find.
    EXPECT_EQ(thumbnail(1)->getOpacity(), 255);
    Harness::advance(0.35);
    EXPECT_EQ(thumbnail(1)->getOpacity(), 100);
    EXPECT_EQ(thumbnail(2)->getOpacity(), 255);
    // Touch comes back 1.2 s after the find.
    EXPECT_FALSE(game->touchListener->isEnabled());
    Harness::advance(0.3);
    EXPECT_TRUE(game->touchListener->isEnabled());
    EXPECT_EQ(object(1)->getOpacity(), 0);
    EXPECT_EQ(object(1)->getPosition(), Vec2(300, 410));
    touchAt({305, 400});
    EXPECT_EQ(game->foundCount, 1);
    EXPECT_EQ(errors(), 3);
}

TEST_F(HiddenObjectTest, TheFifthFindEndsOnce) {
    ASSERT_NE(openEntry("Seven"), nullptr);
    Harness::advance(3);
    const int before = claps();
    for (int k = 2; k <= 6; ++k) {
        touchAt(object(k)->getPosition());
        EXPECT_EQ(game->foundCount, k - 1);
        // Within the lock no second find is received.
        touchAt(object(7)->getPosition());
        EXPECT_EQ(game->foundCount, k - 1);
        if (k < 6) {
            EXPECT_FALSE(game->starFall->isActive());
            Harness::advance(1.3);
        }
    }
    // The fifth: the star fall now, the overlay's end 1 s later, once.
    EXPECT_TRUE(game->starFall->isActive());
    EXPECT_NEAR(nextRunOf(game, "stardisplay"), 1, 0.05);
    EXPECT_EQ(claps(), before);
    Harness::advance(1.1);
    EXPECT_EQ(claps(), before + 1);
    // Objects 6 and 7 are still there; after the end a touch on one finds nothing.
    Harness::advance(0.2);
    touchAt(object(7)->getPosition());
    EXPECT_EQ(game->foundCount, 5);
    Harness::advance(1.5);
    EXPECT_EQ(claps(), before + 1);
    EXPECT_EQ(nextRunOf(game, "stardisplay"), -1);
    EXPECT_EQ(thumbnail(1)->getOpacity(), 255); // never found
    Harness::advance(2);
    EXPECT_TRUE(hidden_Star->resultShown());
    EXPECT_EQ(errors(), 0);
}

TEST_F(HiddenObjectTest, AnEntryOfFewObjectsIsNeverWonByFinds) {
    ASSERT_NE(openEntry("Few"), nullptr);
    ASSERT_TRUE(game->contentOk);
    Harness::advance(2);
    touchAt({300, 400});
    Harness::advance(5);
    EXPECT_EQ(game->foundCount, 1);
    EXPECT_FALSE(hidden_Star->resultShown());
}

TEST_F(HiddenObjectTest, BadEntriesShowThePanelAlone) {
    const struct {
        const char* key;
        const char* why;
    } cases[] = {
        {"Missing", "bad content Missing in hiddenobject.plist: no such entry"},
        {"TooManyDecoys", "bad content TooManyDecoys in hiddenobject.plist: \"other_image\": \"max_other\" is 100, not 0 to 99"},
        {"NoKey", "bad content NoKey in hiddenobject.plist: \"other_image\": no \"otherimage4\""},
        {"NoMax", "bad content NoMax in hiddenobject.plist: \"other_image\": no \"max_other\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        clearLoggedLines();
        ASSERT_NE(openEntry(c.key), nullptr);
        EXPECT_TRUE(logContains(c.why));
        EXPECT_FALSE(game->contentOk);
        EXPECT_EQ(game->background, nullptr);
        EXPECT_NE(game->panel, nullptr);
        EXPECT_TRUE(game->objects.empty());
        EXPECT_TRUE(game->decoys.empty());
        touchAt({500, 300});
        EXPECT_EQ(errors(), 0);
        ASSERT_NE(hidden_Star, nullptr);
    }
    // An unused key of the wrong kind does not matter.
    ASSERT_NE(openEntry("NotANumber"), nullptr);
    EXPECT_TRUE(game->contentOk);
}

// Every worksheet the router opens on the game finds an entry that passes the check and can be won: five
// objects or more, each inside the picture above the panel, none covering another.
TEST(HiddenObjectContent, EveryRouterEntryCanBeWon) {
    const ValueMap root = readPlistDictionary(std::string(LUMAKIN_TEST_ASSETS) + "/hiddenobject.plist");
    const std::vector<std::string> keys = catalogueKeysOf("hidden_object");
    EXPECT_EQ(keys.size(), 14u);
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        const HiddenRead read = hiddenEntryOf(root, key, "hiddenobject.plist");
        ASSERT_TRUE(read.check.ok) << read.check.problem;
        const HiddenEntry& e = read.entry;
        EXPECT_GE(e.toFind, hidden_object::kFindsToWin);
        for (size_t i = 0; i < e.objects.size(); ++i) {
            const HiddenItem& o = e.objects[i];
            EXPECT_GT(o.x, 50);
            EXPECT_LT(o.x, 974);
            EXPECT_GT(o.y, 170);
            EXPECT_LT(o.y, 620);
            for (const HiddenItem& other : e.objects) {
                if (&other == &o) continue;
                EXPECT_TRUE(std::abs(other.x - o.x) > 100 || std::abs(other.y - o.y) > 100);
            }
            EXPECT_EQ(e.thumbnails[i].picture, o.picture);
        }
    }
}
