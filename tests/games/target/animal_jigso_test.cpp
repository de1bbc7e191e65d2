// The animal pick on fixture content: title sizes by key, the 13-second intro
// with the dispatcher off, dragging the landscape, the tap rule (a touch ends at
// the x it began at), the walk over overlapping pictures, the locks after a tap,
// the single end, and entries that fail the check.

#include "games/target/animal_jigso.h"
#include "tests/games/target/router_keys.h"
#include "tests/games/target/target_fixture.h"
#include "tests/support/temp_folder.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/input/input_harness.h"
#include "engine/input/touch.h"
#include "engine/render/label.h"
#include "engine/render/picture_sizes.h"
#include "engine/render/sprite.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/plist/plist_file.h"
#include "engine/testing/harness.h"
#include "engine/visuals/particle_system.h"

#include <fstream>

using namespace engine;

namespace {

// One picture of a fixture entry, filled by position: file, place in landscape coordinates, tag. A
// tag of 1 makes the picture right. Both 0 and 2 are used here as wrong, so the game must compare
// with 1 and not merely test for non-zero.
struct Pic {
    const char* image;
    int x, y, tag;
};

// Builds the plist text of one entry, to be joined with others inside the root dictionary that
// SetUp writes. Nothing is escaped, so key, text and image names must not contain characters such
// as & or <.
std::string entry(const std::string& key, int right, const std::vector<Pic>& pics, const std::string& text = "Find them") {
    std::string list;
    for (size_t i = 0; i < pics.size(); ++i) {
        const Pic& p = pics[i];
        // Names, sounds and pictures count from 1 while the vector counts from 0. The second
        // picture, i = 1, becomes name_2 with ZOrder 21 and the sound pic2.ogg, which is what the
        // tests later look for.
        list += "<key>name_" + std::to_string(i + 1) + "</key><dict><key>Image</key><string>" + p.image +
                "</string><key>X</key><integer>" + std::to_string(p.x) + "</integer><key>Y</key><integer>" +
                std::to_string(p.y) + "</integer><key>Tag</key><integer>" + std::to_string(p.tag) +
                "</integer><key>ZOrder</key><integer>" + std::to_string(20 + i) +
                "</integer><key>Scale</key><real>1</real><key>Sound</key><string>pic" + std::to_string(i + 1) +
                ".ogg</string></dict>";
    }
    return "<key>" + key + "</key><dict><key>Text</key><string>" + text + "</string><key>Right_Ans</key><integer>" +
           std::to_string(right) + "</integer><key>Animal_List</key><dict>" + list + "</dict></dict>";
}

// Pictures 1 to 4 overlap around x 335 (1, 2 and 4 wrong, 3 right); 5 stands in the right half, 6 alone.
const std::vector<Pic> kPictures{{"w.png", 300, 400, 0}, {"w.png", 320, 400, 2},  {"r.png", 330, 400, 1},
                                 {"w.png", 340, 400, 0}, {"r.png", 1500, 400, 1}, {"r.png", 600, 300, 1}};

// Each test gets its own animal_type.plist in a temporary folder, found through the file search
// path. openEntry stops at the start of the intro, playEntry goes on to where touches are
// accepted, and the helpers below then read the state of the scene opened last.
class AnimalJigsoTest : public TargetGameTest {
protected:
    void SetUp() override {
        TargetGameTest::SetUp();
        FileUtils::getInstance().setSearchPaths({folder.path()});
        // With pictures 100 wide around their position, x 335 lies inside all of pictures 1 to 4:
        // 1 covers 250 to 350 and 4 covers 290 to 390. Other sizes would change which pictures a
        // tap reaches.
        for (const char* p : {"w.png", "r.png"}) PictureSizes::setOverride(p, {100, 100});
        // The landscape's width decides how far it can scroll: 2048 less a 1024 wide view gives
        // the limit of -1024 that the intro and drag tests expect.
        PictureSizes::setOverride("Select_Animal_bg1.png", {2048, 768});
        PictureSizes::setOverride("Select_Animal_up_bg.png", {2048, 768});
        std::string entries = entry("Two", 2, kPictures);
        for (const char* key : {"Game_20", "Game_36", "Game_3", "Game_31", "JASMINE"})
            entries += entry(key, 1, {{"r.png", 500, 400, 1}}, std::string("Title of ") + key);
        // Fifty pictures are one more than the check accepts, since its message allows 0 to 49.
        std::vector<Pic> fifty(50, Pic{"r.png", 500, 400, 1});
        entries += entry("Fifty", 1, fifty, "Too many");
        // The list holds one picture, but it is called name_2. The count is therefore 1 and the
        // search for name_1 fails.
        entries += "<key>Gap</key><dict><key>Text</key><string>A gap</string><key>Right_Ans</key><integer>1</integer>"
                   "<key>Animal_List</key><dict><key>name_2</key><dict/></dict></dict>";
        // This picture has each field that entry() writes except Scale, so the check can only
        // complain about that one.
        entries += "<key>NoScale</key><dict><key>Text</key><string>No scale</string><key>Right_Ans</key><integer>1"
                   "</integer><key>Animal_List</key><dict><key>name_1</key><dict><key>Image</key><string>r.png</string>"
                   "<key>X</key><integer>1</integer><key>Y</key><integer>1</integer><key>Tag</key><integer>1</integer>"
                   "<key>ZOrder</key><integer>1</integer><key>Sound</key><string>a.ogg</string></dict></dict></dict>";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a test opens a scene. The name is appended straight to the folder
        // path, which therefore has to end in a separator.
        std::ofstream(folder.path() + "animal_type.plist")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>" << entries << "</dict></plist>";
    }
    void TearDown() override {
        TargetGameTest::TearDown();
        // The file utilities are shared by the whole process. Without the reset, later tests would
        // go on searching this fixture's temporary folder.
        FileUtils::getInstance().reset();
    }
    // Returns null when the scene cannot be opened, so callers assert on the result before they
    // use game. On return the intro is still running and the dispatcher is off.
    animal_jigso* openEntry(const char* key) {
        game = open<animal_jigso>(animal_jigso::createScene(key));
        return game;
    }
    // Opens the entry and lets the intro end.
    animal_jigso* playEntry(const char* key) {
        if (!openEntry(key)) return nullptr;
        // Just past the 13-second intro, when the dispatcher is on again and the landscape is back
        // at 0.
        Harness::advance(13.1);
        // Drops the sounds of the intro, so that a test counts only what its own touches play.
        clearEffects();
        return game;
    }
    // Pictures count from 1, as in the plist; slot 0 of the table stays null.
    Sprite* picture(int k) const { return game->pictures[static_cast<size_t>(k)]; }
    // Where picture k stands on the screen now.
    Vec2 onScreen(int k) const { return game->landscape->convertToWorldSpace(picture(k)->getPosition()); }
    static bool dispatching() { return InputHarness::dispatchEnabled(); }
    static int claps() { return effectCount("clapping-beginning-and-e.ogg"); }
    // Drags in ten equal moves and lifts at the last point: from 800 by -300 the finger passes
    // 770, 740 and so on to 500. At y 200 it runs below the fixture's pictures, whose lowest edge
    // is at 250.
    void drag(float fromX, float byX) {
        InputHarness::pressNow(0, {fromX, 200});
        for (int i = 1; i <= 10; ++i) InputHarness::moveNow(0, {fromX + byX * static_cast<float>(i) / 10, 200});
        InputHarness::liftNow(0, {fromX + byX, 200});
        Harness::step(1);
    }

    testing_support::TempFolder folder;
    // Points to the scene opened last and is replaced by the next openEntry. The fixture never
    // deletes it.
    animal_jigso* game = nullptr;
};

} // namespace

TEST_F(AnimalJigsoTest, TitleSizeByKey) {
    const struct {
        const char* key;
        float size;
    } cases[] = {{"Game_20", 25}, {"Game_36", 30}, {"Game_3", 35}, {"Game_31", 50}, {"JASMINE", 50}};
    // Game_3, Game_36 and Game_31 begin alike but expect 35, 30 and 50, so the size must come from
    // the whole key and not from its beginning.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_NE(openEntry(c.key), nullptr);
        EXPECT_FLOAT_EQ(game->title->getFontSize(), c.size);
        EXPECT_EQ(game->title->getString(), std::string("Title of ") + c.key);
        EXPECT_FLOAT_EQ(game->title->getDimensions().width, 500);
        EXPECT_EQ(game->title->getColor(), Color3B::YELLOW);
        EXPECT_EQ(game->title->getPosition(), Vec2(512, 50));
        EXPECT_EQ(game->titleBanner->getPosition(), Vec2(512, 55));
    }
}

TEST_F(AnimalJigsoTest, BuildsTheLandscape) {
    ASSERT_NE(openEntry("Two"), nullptr);
    ASSERT_TRUE(game->contentOk);
    EXPECT_EQ(game->pictureCount, 6);
    EXPECT_EQ(game->rightTotal, 2);
    EXPECT_EQ(game->pictures[0], nullptr);
    EXPECT_EQ(picture(5)->getPosition(), Vec2(1500, 400));
    EXPECT_EQ(picture(5)->getParent(), game->landscape);
    EXPECT_EQ(picture(2)->getTag(), 2);
    // The second picture has ZOrder 20 + 1 from entry(). The scenery checked next is at 10, so
    // pictures are drawn in front of it.
    EXPECT_EQ(picture(2)->getLocalZOrder(), 21);
    EXPECT_EQ(game->scenery[1]->getLocalZOrder(), 10);
    EXPECT_EQ(game->scenery[2]->getPosition(), Vec2(1523, 130));
    // As a child of the landscape the sparkle scrolls with it and can take a picture's position
    // unchanged, as the walk test checks with (330, 400).
    EXPECT_EQ(game->sparkle->getParent(), game->landscape);
    EXPECT_FALSE(game->sparkle->isActive());
    ASSERT_NE(animal_jigso_star, nullptr);
    EXPECT_EQ(animal_jigso_star->getLocalZOrder(), 100);
    // A scale of 0 keeps the overlay's own mascot out of sight in this game.
    EXPECT_FLOAT_EQ(animal_jigso_star->mascotFigure->getScaleX(), 0);
}

// Follows the intro along the clock: the voice between 1.8 and 2.1 s, the far end of the landscape
// reached by 6.1 s and still held at 6.9 s, then the way back to 0, with the dispatcher on again
// between 12.9 and 13.1 s.
TEST_F(AnimalJigsoTest, IntroScrollsWithTheDispatcherOff) {
    ASSERT_NE(openEntry("Two"), nullptr);
    EXPECT_FALSE(dispatching());
    Harness::advance(1.8);
    EXPECT_EQ(effectCount("(47) Help Pelkon select the right answers.ogg"), 0);
    Harness::advance(0.3);
    EXPECT_EQ(effectCount("(47) Help Pelkon select the right answers.ogg"), 1);
    // Taps on a right picture and on Done reach nothing.
    InputHarness::tap(onScreen(6));
    InputHarness::tap({950, 700});
    Harness::step(3);
    EXPECT_EQ(game->foundCount, 0);
    EXPECT_FALSE(animal_jigso_star->resultShown());
    Harness::advance(4); // 6.1 s
    EXPECT_FLOAT_EQ(game->landscape->getPositionX(), -1024);
    Harness::advance(0.8); // 6.9 s
    EXPECT_FLOAT_EQ(game->landscape->getPositionX(), -1024);
    // The handlers ignore touches while the landscape moves.
    Touch t(0, {500, 300}, {500, 300});
    // Calling the handlers directly goes round the dispatcher, which is off and would drop the
    // touch. Only the game's own guard can then keep the landscape still.
    game->onTouchBegan(&t, nullptr);
    t.moveTo({400, 300}, {400, 300});
    game->onTouchMoved(&t, nullptr);
    EXPECT_FLOAT_EQ(game->landscape->getPositionX(), -1024);
    game->onTouchEnded(&t, nullptr);
    // The start point is still the default, so onTouchBegan recorded nothing, and the end of the
    // touch had nothing to be compared with.
    EXPECT_EQ(game->touchPoint, Vec2());
    Harness::advance(6); // 12.9 s
    EXPECT_FALSE(dispatching());
    EXPECT_LT(game->landscape->getPositionX(), 0);
    Harness::advance(0.2);
    EXPECT_TRUE(dispatching());
    EXPECT_FLOAT_EQ(game->landscape->getPositionX(), 0);
    EXPECT_EQ(effectCount("(47) Help Pelkon select the right answers.ogg"), 1);
}

// The cases share one scene and each starts where the last one ended: 0 - 300 = -300, then -1000,
// then -1700 held at -1024, then -724, then 176 held at 0. Changing their order changes the
// expected values.
TEST_F(AnimalJigsoTest, DragMovesTheLandscapeWithinItsWidth) {
    const struct {
        float from, by, x;
    } cases[] = {{800, -300, -300}, {900, -700, -1000}, {900, -700, -1024}, {100, 300, -724}, {100, 900, 0}};
    ASSERT_NE(playEntry("Two"), nullptr);
    for (const auto& c : cases) {
        drag(c.from, c.by);
        // In the last case the ten moves are 90 each, so the eighth reaches -4 and the ninth would
        // pass 0. The exact 0 shows that a move too far is cut to the limit, not dropped.
        EXPECT_FLOAT_EQ(game->landscape->getPositionX(), c.x) << c.from << " " << c.by;
        EXPECT_FLOAT_EQ(game->landscape->getPositionY(), 0);
    }
    EXPECT_EQ(game->foundCount, 0);
    EXPECT_EQ(errors(), 0);
}

// Each point of these paths lies on picture 6, which covers 550 to 650 by 250 to 350, so only the
// x rule decides. A lift at another y still counts, while 2 units sideways are enough to make the
// touch a drag.
TEST_F(AnimalJigsoTest, ATouchIsJudgedWhenItEndsAtItsStartX) {
    const struct {
        const char* what;
        std::vector<Vec2> path; // down, moves, up
        bool judged;
    } cases[] = {
        {"a tap", {{600, 300}, {600, 300}}, true},
        {"moved up", {{600, 280}, {600, 330}, {600, 310}}, true},
        {"out and back", {{600, 300}, {640, 300}, {600, 300}}, true},
        {"sideways", {{600, 300}, {602, 300}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh scene for each case, because a picture that has been found is not judged again.
        ASSERT_NE(playEntry("Two"), nullptr);
        InputHarness::pressNow(0, c.path.front());
        // Sends only the points between the first and the last. A path of two points sends no move
        // at all.
        for (size_t i = 1; i + 1 < c.path.size(); ++i) InputHarness::moveNow(0, c.path[i]);
        InputHarness::liftNow(0, c.path.back());
        Harness::step(1);
        EXPECT_EQ(game->foundCount, c.judged ? 1 : 0);
        EXPECT_EQ(effectCount("pic6.ogg"), c.judged ? 1 : 0);
    }
}

TEST_F(AnimalJigsoTest, TheWalkJudgesWrongPicturesUpToTheFirstRight) {
    ASSERT_NE(playEntry("Two"), nullptr);
    // Pictures 1 and 2 are wrong, 3 is right and ends the walk: 4 is never judged.
    tapAt({335, 400});
    Harness::step(1);
    // One tap adds two errors, one for each wrong picture reached before the right one.
    EXPECT_EQ(errors(), 2);
    EXPECT_EQ(wrongCount(), 2);
    EXPECT_EQ(game->foundCount, 1);
    EXPECT_EQ(effectCount("pic3.ogg"), 1);
    EXPECT_EQ(praiseCount(), 1);
    EXPECT_EQ(picture(4)->getNumberOfRunningActions(), 0);
    EXPECT_GT(picture(1)->getNumberOfRunningActions(), 0);
    EXPECT_EQ(game->sparkle->getPosition(), Vec2(330, 400));
    // The right picture's jump and pulse bring the dispatcher back at 1.4 s; the wrongs' timer at 1.5 s re-arms it.
    EXPECT_FALSE(dispatching());
    // With the step above this is about 1.37 s after the tap, just short of the 1.4 s at which the
    // right picture finishes.
    Harness::advance(1.35);
    EXPECT_FALSE(dispatching());
    EXPECT_TRUE(picture(3)->isVisible());
    // About 1.47 s, between the two timers: the dispatcher is on again and the found picture is
    // hidden, though the wrong pictures' 1.5 s timer has yet to run.
    Harness::advance(0.1);
    EXPECT_TRUE(dispatching());
    EXPECT_FALSE(picture(3)->isVisible());
    EXPECT_EQ(picture(1)->getOpacity(), 255);
    EXPECT_FLOAT_EQ(picture(1)->getRotation(), 0);

    // Now the same place reaches the wrong ones and picture 4, which all count again.
    clearEffects();
    // This tap comes before the first tap's 1.5 s timer has run. The dispatcher must still be off
    // 1.45 s later, so that earlier timer may not cut the new lock short.
    tapAt({335, 400});
    Harness::step(1);
    // The hidden picture 3 is passed over and no longer ends the walk, so 1, 2 and 4 add three
    // errors to the earlier two.
    EXPECT_EQ(errors(), 5);
    EXPECT_EQ(game->foundCount, 1);
    Harness::advance(1.45);
    EXPECT_FALSE(dispatching());
    Harness::advance(0.1);
    EXPECT_TRUE(dispatching());
    // A place with no picture plays and counts nothing.
    clearEffects();
    tapAt({800, 600});
    Harness::step(1);
    EXPECT_TRUE(effects().empty());
    // A tap that hits nothing must not lock the dispatcher, because no animation would follow to
    // release it.
    EXPECT_TRUE(dispatching());
    EXPECT_EQ(errors(), 5);
}

TEST_F(AnimalJigsoTest, EndsOnceAtRightAns) {
    ASSERT_NE(playEntry("Two"), nullptr);
    const int before = claps();
    tapAt(onScreen(6));
    // Waits out both locks, 1.4 and 1.5 s, so that the next tap is accepted.
    Harness::advance(1.6);
    EXPECT_EQ(game->foundCount, 1);
    EXPECT_EQ(claps(), before);
    tapAt(onScreen(3));
    Harness::step(1);
    EXPECT_EQ(game->foundCount, 2);
    // The last right picture does not end the game at once: check_done is due a second later. The
    // tolerance covers the step already taken.
    EXPECT_NEAR(nextRunOf(game, "check_done"), 1, 0.02);
    Harness::advance(1.1);
    EXPECT_EQ(claps(), before + 1);
    // After the end neither a drag of the view nor a third right picture is judged.
    Harness::advance(0.5);
    drag(900, -800);
    // onScreen follows the landscape, so the tap aims at picture 5 wherever the drag left it. A
    // full drag of 800 would bring it from 1500 to 700.
    tapAt(onScreen(5));
    Harness::advance(1.6);
    EXPECT_EQ(game->foundCount, 2);
    EXPECT_EQ(claps(), before + 1);
    Harness::advance(3);
    EXPECT_TRUE(animal_jigso_star->resultShown());
}

// One case for each way an entry can fail: absent, too long, a gap in the numbering, a missing
// field. Only the absent entry loses its title; the others still show their Text.
TEST_F(AnimalJigsoTest, BadEntriesOpenWithSceneryAndTitle) {
    const struct {
        const char* key;
        const char* why;
        const char* title;
    } cases[] = {
        {"Missing", "bad content Missing in animal_type.plist: no such entry", ""},
        {"Fifty", "bad content Fifty in animal_type.plist: \"Animal_List\" is 50, not 0 to 49", "Too many"},
        {"Gap", "bad content Gap in animal_type.plist: \"Animal_List\": no \"name_1\"", "A gap"},
        {"NoScale", "bad content NoScale in animal_type.plist: \"name_1\": no \"Scale\"", "No scale"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Old lines would let the search below succeed on a message from an earlier case.
        clearLoggedLines();
        ASSERT_NE(openEntry(c.key), nullptr);
        EXPECT_TRUE(logContains(c.why));
        EXPECT_FALSE(game->contentOk);
        EXPECT_EQ(game->pictureCount, 0);
        EXPECT_EQ(game->title->getString(), c.title);
        EXPECT_NE(game->scenery[0], nullptr);
        // The dispatcher comes back after the intro, so Done ends the worksheet.
        Harness::advance(13.1);
        EXPECT_TRUE(dispatching());
        // The pictures of Fifty would stand exactly here. No error and no lock show that none was
        // built.
        tapAt({500, 400});
        Harness::step(1);
        EXPECT_EQ(errors(), 0);
        tapAt({950, 700});
        Harness::advance(4);
        EXPECT_TRUE(animal_jigso_star->resultShown());
    }
}

// Every worksheet the router opens on the game finds an entry that passes the check and can be won:
// enough right pictures, each standing in the landscape where a finger can reach it (above the title
// banner, below the overlay's buttons); its title stands on one line of the banner at its key's size.
class AnimalJigsoContent : public TargetGameTest {};

TEST_F(AnimalJigsoContent, EveryRouterEntryCanBeWon) {
    const ValueMap root = readPlistDictionary(std::string(LUMAKIN_TEST_ASSETS) + "/animal_type.plist");
    const std::vector<std::string> keys = catalogueKeysOf("animal_jigso");
    // The exact number also keeps the loop from passing on an empty list. With 67 entries in the
    // file, some of the 70 keys must read the same entry.
    EXPECT_EQ(keys.size(), 70u);
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        const AnimalRead read = animalEntryOf(root, key, "animal_type.plist");
        ASSERT_TRUE(read.check.ok) << read.check.problem;
        EXPECT_FALSE(read.entry.text.empty());
        int rights = 0;
        for (const AnimalPicture& p : read.entry.pictures) {
            rights += p.tag == 1;
            EXPECT_GT(p.x, 60);
            // 1988 is 2048 - 60, the same margin as on the left.
            EXPECT_LT(p.x, 1988);
            EXPECT_GT(p.y, 160);
            EXPECT_LT(p.y, 630);
            EXPECT_GT(p.zOrder, 10); // above the foreground fringe
        }
        // More right pictures than needed are allowed. With fewer, the total could not be reached
        // and the worksheet would not end by finding them.
        EXPECT_GE(rights, read.entry.rightTotal);
        EXPECT_GE(read.entry.rightTotal, 1);
        const float size = static_cast<float>(animal_jigso::titleSize(key));
        Label* title = Label::createWithTTF(read.entry.text, "GROBOLD.ttf", size);
        title->setWidth(500);
        // A single word gives the height of one line at this size. A title that wraps at the width
        // of 500 used by the game is taller and fails.
        const Label* oneLine = Label::createWithTTF("Find", "GROBOLD.ttf", size);
        EXPECT_FLOAT_EQ(title->getContentSize().height, oneLine->getContentSize().height) << read.entry.text;
    }
    EXPECT_EQ(root.size(), 67u);
}
