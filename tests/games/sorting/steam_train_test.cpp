// The steam train and its two sorting games on fixture content: the roll-in by
// carriage count, the rod between the pins, wheels that stay on the rails, the
// compartments reader, the offering of objects in threes, judging of every kind
// of lift, the clouds' shuffled places, the input rest after a lift, cancelled
// touches and the single end.

#include "tests/games/sorting/sorting_fixture.h"

#include "games/sorting/Cloud_Train.h"
#include "games/sorting/FillTheTrain.h"
#include "games/sorting/common/steam_train.h"
#include "games/sorting/common/train_compartments.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/input/input_harness.h"
#include "engine/render/label.h"
#include "engine/render/picture_sizes.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/random/random_sources.h"
#include "engine/testing/harness.h"
#include "engine/visuals/particle_system.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

using Named = std::pair<std::string, int>; // a name and a number (a caption's index, an object's compartment)

// Writes one entry of a train plist: compartments and objects as numbered keys, counted from 1.
// With reversedKeys the entries appear in descending order, but each keeps its number and
// contents, so for three compartments Compartment3 comes first and still holds compartments[2].
// That lets a test tell reading by key from reading by position.
std::string trainEntry(const std::string& key, const std::vector<std::string>& compartments,
                       const std::vector<Named>& objects, bool reversedKeys = false) {
    std::string c = "<dict>";
    for (size_t i = 0; i < compartments.size(); ++i) {
        const size_t k = reversedKeys ? compartments.size() - 1 - i : i;
        c += "<key>Compartment" + std::to_string(k + 1) + "</key><dict><key>ImageName</key><string>" +
             compartments[k] + "</string><key>Label</key><string>Caption" + std::to_string(k + 1) +
             "</string><key>ImageSize</key><integer>100</integer><key>Settag</key><integer>" + std::to_string(k + 1) +
             "</integer></dict>";
    }
    std::string o = "<dict>";
    for (size_t j = 0; j < objects.size(); ++j) {
        const size_t k = reversedKeys ? objects.size() - 1 - j : j;
        o += "<key>Object" + std::to_string(k + 1) + "</key><dict><key>ImageName</key><string>" + objects[k].first +
             "</string><key>WhicCompartment</key><integer>" + std::to_string(objects[k].second) +
             "</integer><key>ImageSize</key><integer>100</integer></dict>";
    }
    // The spellings Comparment and WhicCompartment are part of the data format the reader is
    // tested against. Correcting them here alone would change what the fixture offers.
    return "<key>" + key + "</key><dict><key>Comparment</key>" + c + "</dict><key>ImageData</key>" + o +
           "</dict></dict>";
}

std::vector<std::string> carriages(int n) {
    std::vector<std::string> v;
    for (int i = 1; i <= n; ++i) v.push_back("p" + std::to_string(i) + ".png");
    return v;
}

// m objects sorted round the n compartments: object j belongs in j mod n + 1.
std::vector<Named> objectsFor(int n, int m) {
    // Picture names run out after 12 and start again, so object 13 shows p1.png once more. Targets
    // count from 1: with n = 3, j = 4 gives p5.png for compartment 2.
    std::vector<Named> v;
    for (int j = 0; j < m; ++j) v.emplace_back("p" + std::to_string(j % 12 + 1) + ".png", j % n + 1);
    return v;
}

// A node's position is given in its parent's space, so the parent does the conversion. The node
// must already have a parent.
Vec2 worldOf(const Node* n) { return n->getParent()->convertToWorldSpace(n->getPosition()); }

class SteamTrainTest : public SortingSceneTest {
protected:
    // The base fixture is set up first, then the picture sizes, then the two plists. All of this
    // has to stand before a test opens a scene, because the layout and the entries are read from
    // it.
    void SetUp() override {
        SortingSceneTest::SetUp();
        for (const auto& [name, size] : std::vector<std::pair<const char*, Size>>{
                 {"TS_Button.png", {178, 176}}, {"CompartmentHIdden.png", {150, 120}}, {"TS_bogi_1.png", {205, 200}},
                 {"TS_bogi_2.png", {205, 200}}, {"TS_bogi_3.png", {205, 200}}, {"Cloude_object.png", {190, 130}},
                 {"railwayWheelPlate.png", {14, 50}}, {"TS_Engine_Wheel1.png", {120, 120}},
                 {"TS_Engine_Wheel2.png", {60, 60}}, {"TS__wheel.png", {46, 46}}, {"small.png", {40, 30}}})
            PictureSizes::setOverride(name, size);
        std::string fill;
        // N entries vary the carriages, 2 to 6, with two objects for each carriage.
        for (int n = 2; n <= 6; ++n) fill += trainEntry("N" + std::to_string(n), carriages(n), objectsFor(n, 2 * n));
        // M entries keep three carriages and vary only the objects. M2 leaves the third carriage
        // without an object of its own, and M7 needs three rounds of offering.
        for (int m : {2, 3, 7}) fill += trainEntry("M" + std::to_string(m), carriages(3), objectsFor(3, m));
        // Mixes text cards, marked by the LABEL prefix, with pictures. small.png, at 40 x 30, is
        // below the ImageSize of 100, so it shows whether small pictures get enlarged.
        fill += trainEntry("Mixed", {"LABELHot", "p2.png"}, {{"LABELSun", 1}, {"p2.png", 2}, {"small.png", 1}});
        // The second object names compartment 3 where only two exist, which is the case
        // logUnfinishable has to report.
        fill += trainEntry("Lost", carriages(2), {{"p1.png", 1}, {"p2.png", 3}});
        const std::vector<std::string> longWords = {"LABELUnderneath", "LABELEverywhere"};
        const std::vector<Named> longObjects = {{"LABELGrandmother", 1}, {"LABELCaterpillar", 2}, {"LABELHot", 1}};
        fill += trainEntry("Long", longWords, longObjects);
        // 22 objects, two more than the reader keeps by default.
        fill += trainEntry("Many", carriages(2), objectsFor(2, 22));
        writeContent("TrainView.plist", fill);
        std::string cloud;
        // C13 holds one object more than the limit of 12 that the reader test passes in.
        for (int m : {3, 12, 13}) cloud += trainEntry("C" + std::to_string(m), carriages(3), objectsFor(3, m));
        cloud += trainEntry("CLong", longWords, longObjects);
        writeContent("TrainCloud.plist", cloud);
    }

    FillTheTrain* openFill(const std::string& key) {
        // Each call overwrites the member, so after a second open in a loop fill refers to the
        // newest game, and references taken from the earlier one must no longer be used.
        fill = run<FillTheTrain>(FillTheTrain::createScene(key.c_str()));
        return fill;
    }
    Cloud_Train* openCloud(const std::string& key) {
        cloud = run<Cloud_Train>(Cloud_Train::createScene(key.c_str()));
        return cloud;
    }
    // A point inside carriage i's drop zone, on screen.
    [[nodiscard]] static Vec2 zoneOf(const sorting::TrainSortingLayer* game, int i) {
        // The index counts from 0 while the targets in the content count from 1. The point is
        // worked out at the moment of the call, so during the roll-in it has to be asked for again
        // before each drag.
        return worldOf(game->train.dropZones[static_cast<size_t>(i)]);
    }
    [[nodiscard]] static Vec2 holderOf(const sorting::TrainSortingLayer* game, int j) {
        // The holder is the button or cloud that carries object j. It moves when objects are
        // offered, fall or drift, so the result holds only for the current frame.
        return worldOf(game->holders[static_cast<size_t>(j)]);
    }

    FillTheTrain* fill = nullptr;
    Cloud_Train* cloud = nullptr;
};

} // namespace

TEST_F(SteamTrainTest, TheTrainRollsInByItsCarriages) {
    struct Case {
        const char* key;
        bool cloudTrain;
        Vec2 end;
        // The layer starts at x = 1000 and covers the way to end in this time: N2 goes 770 in 10
        // s, N3 goes 1000 in 13.33333 s. N6 stays where it was built.
        double seconds; // 0: never moves
    } cases[] = {
        {"N2", false, {230, 0}, 10},       {"N3", false, {0, 0}, 13.33333}, {"N4", false, {-200, 0}, 13.33333},
        {"N5", false, {-370, 0}, 13.33333}, {"N6", false, {1000, 0}, 0},    {"C3", true, {0, -150}, 13.33333},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        sorting::TrainSortingLayer* game = c.cloudTrain ? static_cast<sorting::TrainSortingLayer*>(openCloud(c.key))
                                                        : openFill(c.key);
        ASSERT_NE(game, nullptr);
        const double t0 = Harness::now() - 1.0 / 60; // the scene was built a frame ago
        const Vec2 start = game->train.trainLayer->getPosition();
        EXPECT_EQ(start, (Vec2{1000, c.cloudTrain ? -150.0f : 0.0f}));
        // Looking 0.1 s before the end and again 0.1 s after it pins the length of the roll-in,
        // not just its final place.
        if (c.seconds > 0) {
            Harness::advanceTo(t0 + c.seconds - 0.1);
            EXPECT_FALSE(game->train.standing);
            EXPECT_NE(game->train.trainLayer->getPosition(), c.end);
        }
        // A train that never moves is given 20 s, longer than any roll-in in the table, before it
        // is expected to be still at its start.
        Harness::advanceTo(t0 + (c.seconds > 0 ? c.seconds : 20) + 0.1);
        const Vec2 at = game->train.trainLayer->getPosition();
        EXPECT_NEAR(at.x, c.end.x, 0.01);
        EXPECT_NEAR(at.y, c.end.y, 0.01);
        // standing means that the roll-in has ended. For N6 it stays false although the layer does
        // not move, and this goes together with its wheels turning on.
        EXPECT_EQ(game->train.standing, c.seconds > 0);
        const Sprite* wheel = game->train.engineWheels[0];
        const float turned = wheel->getRotation();
        Harness::advance(0.5);
        if (c.seconds > 0) {
            EXPECT_FLOAT_EQ(wheel->getRotation(), turned) << "the wheels stand still";
            EXPECT_LT(game->train.sortLabel->getPositionX(), -300) << "the label left with the stop";
        } else {
            EXPECT_NE(wheel->getRotation(), turned) << "a train that never stops keeps turning";
        }
    }
}

TEST_F(SteamTrainTest, TheMissingCarriageTrainSits30HigherAndAlwaysRollsToTheSamePlace) {
    // Both trains are built straight into a bare layer without a game around them, so the two
    // looks can be compared part by part with the same three carriages.
    auto* scene = Scene::create();
    auto* layer = Layer::create();
    scene->addChild(layer);
    Director::getInstance()->replaceScene(scene);
    sorting::SteamTrain high, low;
    high.build(layer, sorting::kMissingTrainLook, 3, nullptr);
    low.build(layer, sorting::kFillTrainLook, 3, nullptr);
    EXPECT_EQ(high.trainLayer->getPosition(), (Vec2{1000, 0}));
    for (size_t k = 0; k < 3; ++k)
        EXPECT_FLOAT_EQ(high.engineWheels[k]->getPositionY(), low.engineWheels[k]->getPositionY() + 30);
    EXPECT_FLOAT_EQ(high.engine->getPositionY(), 474);
    EXPECT_FLOAT_EQ(high.carriages[2]->getPositionY(), 441);
    // Carriages follow each other 231 apart from 439, so the third stands at 901.
    EXPECT_FLOAT_EQ(high.carriages[2]->getPositionX(), 439 + 2 * 231);
    EXPECT_EQ(high.sortLabel, nullptr);
    // For this look the carriage count does not matter: even six carriages roll to -200, whereas
    // the fill look leaves six standing at 1000.
    for (int n : {1, 3, 6}) {
        const sorting::RollIn r = sorting::rollInFor(sorting::kMissingTrainLook, n);
        EXPECT_TRUE(r.moves);
        EXPECT_EQ(r.to, (Vec2{-200, 0}));
        EXPECT_FLOAT_EQ(r.seconds, 13.33333f);
    }
    high.startTrain();
    // Just past the 13.33333 s of the roll-in. Only high was started, so low plays no part from
    // here on.
    Harness::advance(13.4);
    EXPECT_EQ(high.trainLayer->getPosition(), (Vec2{-200, 0}));
    EXPECT_TRUE(high.standing);
    // The reset comes while high and low still exist; they are locals and end with this test.
    Harness::resetAll();
}

TEST_F(SteamTrainTest, ThePlateFollowsThePins) {
    // The plate is 50 long and the pins are 60 apart: 60 / 50 = 1.2, plus a fixed 0.08 of overlap,
    // gives 1.28.
    EXPECT_NEAR(sorting::plateBetween({0, 0}, {0, 60}, 50).scaleY, 1.28f, 1e-5);
    for (const Vec2 b : {Vec2{0, 60}, Vec2{60, 0}, Vec2{-30, -30}, Vec2{20, -50}}) {
        const sorting::PlatePlacement p = sorting::plateBetween({0, 0}, b, 50);
        // x comes before y because the rotation is measured clockwise from straight up: (0, 60)
        // gives 0 degrees, (60, 0) gives 90 and (-30, -30) gives -135.
        EXPECT_NEAR(p.rotation, std::atan2(b.x, b.y) * 180 / M_PI, 1e-3) << b.x << " " << b.y;
    }

    ASSERT_NE(openFill("N3"), nullptr);
    const sorting::SteamTrain& t = fill->train;
    // Taken before any time passes, as the height that the wheel is held against in every frame
    // below.
    const float wheelY = worldOf(t.carriageWheels[1][0]).y;
    for (int frame = 0; frame < 12; ++frame) {
        // Twelve rounds of 0.37 s plus one frame each come to under 5 s, so the train is still
        // rolling throughout, and the pins are sampled at different angles of the wheels.
        Harness::advance(0.37);
        // The plate hangs from the driving wheel's pin and reaches the rear wheel's,
        // as the pins stand when the frame's timers run (before its actions).
        const Vec2 a = t.trainLayer->convertToNodeSpace(worldOf(t.rodDots[1]));
        const Vec2 b = t.trainLayer->convertToNodeSpace(worldOf(t.rodDots[0]));
        // The pins and the layer are read before the step, since the plate is placed from their
        // state at the start of the frame. Reading them afterwards would compare the plate with
        // pins that had already moved on.
        const Vec2 trainAt = t.trainLayer->getPosition();
        Harness::step(1);
        EXPECT_NE(t.trainLayer->getPosition(), trainAt) << "the train moves";
        EXPECT_NEAR(t.wheelPlate->getPositionX(), a.x, 0.01);
        EXPECT_NEAR(t.wheelPlate->getPositionY(), a.y, 0.01);
        const float d = (b - a).length();
        EXPECT_NEAR(t.wheelPlate->getScaleY(), d / 50 + 0.08f, 1e-4);
        // Degrees to radians. Sine and cosine are both checked, because either alone would accept
        // a second angle; multiplied by d they must give back the offset from a to b.
        const float r = t.wheelPlate->getRotation() / 57.29578f;
        EXPECT_NEAR(std::sin(r) * d, b.x - a.x, 0.01);
        EXPECT_NEAR(std::cos(r) * d, b.y - a.y, 0.01);
        EXPECT_NEAR(worldOf(t.carriageWheels[1][0]).y, wheelY, 0.05) << "the wheels stay on the rails";
        if (frame == 5) {
            EXPECT_NE(worldOf(t.carriages[1]).y, 411) << "while the bodies bob";
        }
    }
}

TEST_F(SteamTrainTest, TheReaderCountsWhatItFinds) {
    // The keys are written 3, 2, 1 and 6 to 1, so the checks below pass only if entries are placed
    // by their number.
    writeContent("Reversed.plist", trainEntry("R", carriages(3), objectsFor(3, 6), true));
    const sorting::TrainCompartments r = sorting::readTrainCompartments("Reversed.plist", "R");
    EXPECT_EQ(r.compartmentCount(), 3);
    EXPECT_EQ(r.objectCount(), 6);
    EXPECT_EQ(r.compartments[2].label, "Caption3");
    EXPECT_EQ(r.compartments[2].tag, 3);
    // Index 4 is the fifth object: 4 mod 3 + 1 = 2.
    EXPECT_EQ(r.objects[4].target, 2);
    EXPECT_TRUE(logged("TotalCompartment :: 3"));
    EXPECT_TRUE(logged("Total_Iteam :: 6"));

    const sorting::TrainCompartments many = sorting::readTrainCompartments("TrainView.plist", "Many");
    EXPECT_EQ(many.objectCount(), 20) << "at most 20 objects";
    // The log gives the number found in the content, 22, while the result is cut to 20.
    EXPECT_TRUE(logged("Total_Iteam :: 22"));
    // The third argument lowers the limit: 13 objects are in the entry and 12 come back.
    EXPECT_EQ(sorting::readTrainCompartments("TrainCloud.plist", "C13", 12).objectCount(), 12);
    // An unknown key gives an empty result with found false, and the caller can still ask for the
    // counts.
    const sorting::TrainCompartments none = sorting::readTrainCompartments("TrainView.plist", "Nothing");
    EXPECT_FALSE(none.found);
    EXPECT_EQ(none.compartmentCount(), 0);

    // Clears earlier output, so the line expected below can come only from the calls that follow.
    clearLoggedLines();
    (void)sorting::readTrainCompartments("TrainView.plist", "Lost");
    sorting::logUnfinishable(sorting::readTrainCompartments("TrainView.plist", "Lost"), "Lost", 2, 5);
    EXPECT_TRUE(logged("\"Lost\": Object2 names compartment 3 of 2 and can never be placed"));

    ASSERT_NE(openFill("Mixed"), nullptr);
    // The prefix LABEL turns the rest of the name into the text of the card, so LABELHot reads
    // Hot. The card's sprite still exists but is fully transparent.
    EXPECT_TRUE(fill->compartmentImages[0].isText);
    EXPECT_EQ(fill->compartmentImages[0].text->getString(), "Hot");
    EXPECT_EQ(fill->compartmentImages[0].sprite->getOpacity(), 0);
    EXPECT_FALSE(fill->compartmentImages[1].isText);
    EXPECT_FLOAT_EQ(fill->compartmentImages[1].sprite->getScaleX(), 0.5f) << "200 fitted into 100";
    // Fitting only shrinks: 40 x 30 already lies inside 100 and stays at scale 1.
    EXPECT_FLOAT_EQ(fill->items[2].sprite->getScaleX(), 1) << "a small picture keeps its size";
    EXPECT_EQ(fill->captionLabels[1]->getString(), "Caption2");
    EXPECT_EQ(fill->items[0].text->getString(), "Sun");
    EXPECT_TRUE(logged("String ::: LABELSun"));
    EXPECT_TRUE(logged("Is Label ::: 0"));
}

TEST_F(SteamTrainTest, LongTextCardsAreDrawnSmallerToStayOnTheirCarriagesButtonsAndClouds) {
    // On screen, the letters inside the picture they stand on.
    const auto onIt = [](const sorting::Card& card, const Node* on) {
        // The ink box is in the label's own space and is carried to the screen with the label's
        // full transform, so scaling by its parents counts too.
        const Rect ink = transformRect(card.text->getInkBox(), card.text->getNodeToWorldTransform());
        const Rect box = on->getWorldBoundingBox();
        // The width check keeps an empty label, which has no ink, from passing as one that fits.
        return ink.size.width > 0 && ink.getMinX() >= box.getMinX() && ink.getMaxX() <= box.getMaxX() &&
               ink.getMinY() >= box.getMinY() && ink.getMaxY() <= box.getMaxY();
    };
    for (const bool clouds : {false, true}) {
        SCOPED_TRACE(clouds ? "clouds" : "buttons");
        sorting::TrainSortingLayer* game = nullptr;
        if (clouds) game = openCloud("CLong");
        else game = openFill("Long");
        ASSERT_NE(game, nullptr);
        Harness::advance(20); // the train has rolled in
        for (const sorting::Card& c : game->compartmentImages) EXPECT_TRUE(onIt(c, c.sprite->getParent()));
        // Compartment cards are measured against their sprite's parent, but object cards against
        // their holder, the button or cloud.
        for (size_t j = 0; j < game->items.size(); ++j)
            EXPECT_TRUE(onIt(game->items[j], game->holders[j])) << game->items[j].text->getString();
        EXPECT_FLOAT_EQ(game->items[2].text->getFontSize(), sorting::kTrainTextSize) << "a short word keeps its size";
        EXPECT_LT(game->items[0].text->getFontSize(), sorting::kTrainTextSize);
    }
}

TEST_F(SteamTrainTest, ObjectsAreOfferedInThrees) {
    struct Case {
        const char* key;
        int m;
    } cases[] = {{"M2", 2}, {"M3", 3}, {"M7", 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_NE(openFill(c.key), nullptr);
        // Tells where button j stands: 0 to 2 for an offering place, -1 for the waiting place, -2
        // for anywhere else, such as on its way between them.
        auto offeredAt = [&](int j) {
            const Vec2 p = fill->itemButtons[static_cast<size_t>(j)]->getPosition();
            for (int k = 0; k < 3; ++k)
                if (p == FillTheTrain::offerPlace(k)) return k;
            return p == FillTheTrain::waitingPlace() ? -1 : -2;
        };
        for (int j = 0; j < c.m; ++j) EXPECT_EQ(offeredAt(j), j < 3 ? j : -1);
        for (int j = 0; j < c.m; ++j) {
            // Dragging starts while the train is still rolling in. Object j belongs in compartment
            // j mod 3 + 1, which is index j % 3 here.
            dragNow(holderOf(fill, j), zoneOf(fill, j % 3));
            EXPECT_EQ(fill->placedCount, j + 1);
            if (j == 2 && c.m > 3) {
                // Placing the third object brings in the next three. Checked at 0.55 s, 1.75 s and
                // 2.75 s after the drop, objects 4, 5 and 6 have arrived one after the other at
                // places 0, 1 and 2.
                Harness::advance(0.55);
                EXPECT_EQ(offeredAt(3), 0) << "the next three slide in at once, a second apart";
                EXPECT_EQ(offeredAt(4), -1);
                Harness::advance(1.2);
                EXPECT_EQ(offeredAt(4), 1);
                Harness::advance(1.0);
                EXPECT_EQ(offeredAt(5), 2);
            }
            // Leaves time for the next objects to arrive. In M7 the seventh is offered only after
            // the sixth has been placed, and it must be in reach before the loop drags it.
            Harness::advance(2.6);
        }
        EXPECT_EQ(fill->placedCount, c.m);
        EXPECT_TRUE(fill->completed);
        EXPECT_EQ(_errors, 0);
    }
}

TEST_F(SteamTrainTest, JudgingALift) {
    struct Case {
        const char* what;
        int where; // a compartment, -1 outside every carriage, -2 a tap without moving
        bool right;
    } cases[] = {{"its own compartment", 1, true}, {"another compartment", 0, false},
                 {"outside", -1, false},           {"a tap without moving", -2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(openFill("N3"), nullptr);
        Harness::advance(14);
        // Later checks compare differences from these counts, so what earlier cases in the loop
        // added does not matter.
        const int errors = _errors, wrongs = wrongCount(), praises = praiseCount();
        const Vec2 from = holderOf(fill, 1); // object 2 belongs in compartment 2
        // A press and lift on the same spot is judged like any other lift outside a carriage and
        // costs an error.
        if (c.where == -2) InputHarness::tapNow(from);
        else dragNow(from, c.where >= 0 ? zoneOf(fill, c.where) : Vec2{500, 700});
        EXPECT_EQ(fill->placedCount, c.right ? 1 : 0);
        EXPECT_EQ(_errors, errors + (c.right ? 0 : 1));
        EXPECT_EQ(wrongCount(), wrongs) << "the voice comes 0.1 s later";
        Harness::advance(0.15);
        EXPECT_EQ(wrongCount(), wrongs + (c.right ? 0 : 1));
        EXPECT_EQ(praiseCount(), praises + (c.right ? 1 : 0));
        EXPECT_FALSE(fill->dragSprite->isVisible());
        // After a wrong lift the picture shows on its button again; after a right one it stays
        // hidden there.
        EXPECT_EQ(fill->items[1].sprite->isVisible(), !c.right);
        if (c.right) {
            EXPECT_EQ(fill->sparkle->getPosition(), fill->train.carriageCentre(1));
            Harness::advance(1.5);
            EXPECT_LT(fill->itemButtons[1]->getPositionY(), -500) << "the button falls away";
            InputHarness::tapNow(holderOf(fill, 1));
            EXPECT_FALSE(fill->dragging) << "a placed object cannot be picked again";
        } else {
            // While nothing is dragged, the drag sprite is parked far off the screen.
            EXPECT_EQ(fill->dragSprite->getPosition(), (Vec2{10000, 10000}));
        }
    }
}

TEST_F(SteamTrainTest, TheFirstRightDropShrinksTheDropArea) {
    // A drop zone of 200 x 100: the fixture folder alone, so the size is the override's.
    FileUtils::getInstance().setAssetRoots({});
    PictureSizes::setOverride("CompartmentHIdden.png", {200, 100});
    // A texture already cached would keep its earlier size, so it is dropped before the scene is
    // built with the new override.
    TextureCache::getInstance().removeTextureForKey("CompartmentHIdden.png");
    ASSERT_NE(openFill("N2"), nullptr);
    Harness::advance(11);
    EXPECT_FLOAT_EQ(fill->train.dropZones[0]->getScaleX(), 1);
    dragNow(holderOf(fill, 0), zoneOf(fill, 0));
    // The zone starts at full size and goes to 0.575 on the first right drop, so its 200 of width
    // become 115.
    EXPECT_FLOAT_EQ(fill->train.dropZones[0]->getScaleX(), 0.575f);
}

TEST_F(SteamTrainTest, ASecondFingerMovesAndJudgesTheDrag) {
    ASSERT_NE(openFill("N2"), nullptr);
    Harness::advance(11);
    InputHarness::pressNow(0, holderOf(fill, 0));
    // The second finger comes down on empty sky, away from every object, while the first still
    // holds object 1.
    InputHarness::pressNow(1, {900, 700});
    InputHarness::moveNow(1, zoneOf(fill, 0));
    // The drag follows whichever finger moved last, not only the one that picked the object up.
    EXPECT_EQ(fill->dragSprite->getPosition(), zoneOf(fill, 0));
    InputHarness::liftNow(1, zoneOf(fill, 0));
    EXPECT_EQ(fill->placedCount, 1);
    // The drag ended with the second finger's lift, so this one finds nothing to judge and adds
    // neither a placement nor an error.
    InputHarness::liftNow(0, zoneOf(fill, 0));
    EXPECT_EQ(fill->placedCount, 1);
    EXPECT_EQ(_errors, 0);
}

TEST_F(SteamTrainTest, ACancelledTouchPutsTheObjectBackWithoutAnError) {
    for (bool clouds : {false, true}) {
        SCOPED_TRACE(clouds ? "clouds" : "buttons");
        sorting::TrainSortingLayer* game =
            clouds ? static_cast<sorting::TrainSortingLayer*>(openCloud("C3")) : openFill("N3");
        ASSERT_NE(game, nullptr);
        InputHarness::pressNow(0, holderOf(game, 0));
        InputHarness::moveNow(0, {500, 650});
        EXPECT_TRUE(game->dragging);
        InputHarness::cancelNow(0, {500, 650});
        EXPECT_FALSE(game->dragging);
        EXPECT_TRUE(game->items[0].sprite->isVisible());
        EXPECT_FALSE(game->dragSprite->isVisible());
        // Longer than the 0.1 s after which the wrong voice would come, so a late one would be
        // noticed.
        Harness::advance(0.3);
        EXPECT_EQ(_errors, 0);
        EXPECT_EQ(wrongCount(), 0);
        dragNow(holderOf(game, 0), zoneOf(game, 0));
        EXPECT_EQ(game->placedCount, 1) << "the next touch is taken";
    }
}

TEST_F(SteamTrainTest, FillTheTrainEndsOnceAndItsOverlayGoesWithIt) {
    ASSERT_NE(openFill("M2"), nullptr);
    EXPECT_EQ(Harness::runningSceneName(), "FillTheTrain");
    EXPECT_NE(FillTheTrainStar, nullptr);
    EXPECT_EQ(effectCount("Help Pelkon Sort the items.ogg"), 1);
    // Two objects complete the game although the third carriage stays empty: the end depends on
    // placed objects, not on filled carriages.
    dragNow(holderOf(fill, 0), zoneOf(fill, 0));
    dragNow(holderOf(fill, 1), zoneOf(fill, 1));
    EXPECT_TRUE(fill->completed);
    Harness::advance(4);
    EXPECT_TRUE(FillTheTrainStar && FillTheTrainStar->resultShown());
    EXPECT_EQ(effectCount("clapping-beginning-and-e.ogg"), 1) << "one completion";
    // Steps follow the replacement so that the old scene is really gone before the global pointer
    // is read.
    Director::getInstance()->replaceScene(Scene::create());
    Harness::step(2);
    EXPECT_EQ(FillTheTrainStar, nullptr) << "no released overlay is left behind";
}

TEST_F(SteamTrainTest, CloudsTakePlacesZeroToMInAShuffledOrder) {
    struct Case {
        const char* key;
        // The last open place k - 1 is swapped with the place drawn, for k from m down to 2, so m
        // clouds use m - 1 draws. For C3 with 0, 0: 0 1 2 becomes 2 1 0, then 1 2 0. Drawing k - 1
        // each time swaps nothing.
        std::vector<uint32_t> draws; // arc4random, from k = m down to 2
        std::vector<int> order;
    } cases[] = {
        {"C3", {0, 0}, {1, 2, 0}},
        {"C3", {2, 1}, {0, 1, 2}},
        {"C12", {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"C12", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Queued before the scene opens, because the order is already drawn when openCloud
        // returns.
        RandomSources::shared().queueRaw32(c.draws);
        ASSERT_NE(openCloud(c.key), nullptr);
        EXPECT_EQ(cloud->cloudOrder, c.order);
        // order[j] is the place of cloud j, not the cloud at place j.
        for (size_t j = 0; j < c.order.size(); ++j)
            EXPECT_EQ(cloud->clouds[j]->getPosition(), Cloud_Train::cloudPlace(c.order[j]));
    }
}

TEST_F(SteamTrainTest, CloudInputRestsAfterALiftAndAPlacedCloudStaysPlaced) {
    ASSERT_NE(openCloud("C3"), nullptr);
    Harness::advance(14);
    // Kept for the later drags of cloud 1, which returns to this place after its wrong drop.
    const Vec2 home1 = holderOf(cloud, 1);
    dragNow(holderOf(cloud, 0), zoneOf(cloud, 0));
    EXPECT_EQ(cloud->placedCount, 1);
    EXPECT_FALSE(InputHarness::dispatchEnabled()) << "Done too rests";
    Harness::advance(0.1);
    // Both the press and the lift fall within the rest, so they neither place the cloud nor count
    // as an error.
    dragNow(home1, zoneOf(cloud, 1));
    EXPECT_EQ(cloud->placedCount, 1) << "a touch 0.1 s after a lift is dropped";
    EXPECT_EQ(_errors, 0);
    // Now 0.25 s after the lift, when touches are passed on again.
    Harness::advance(0.15);
    EXPECT_TRUE(InputHarness::dispatchEnabled());
    EXPECT_EQ(cloud->clouds[0]->getOpacity(), Cloud_Train::kPlacedCloud);
    EXPECT_EQ(cloud->clouds[0]->getLocalZOrder(), 1);
    Harness::advance(1);
    InputHarness::tapNow(holderOf(cloud, 0));
    EXPECT_FALSE(cloud->dragging) << "a drifting cloud cannot be picked";
    EXPECT_EQ(_errors, 0);
    Harness::advance(4);
    EXPECT_LT(cloud->clouds[0]->getPositionX(), -500);

    dragNow(home1, {512, 700});
    EXPECT_EQ(_errors, 1) << "the sky is a wrong drop";
    // Waits out the rest that follows every lift, the wrong one included; without it the next drag
    // would be dropped.
    Harness::advance(0.3);
    dragNow(home1, zoneOf(cloud, 1));
    Harness::advance(0.3);
    dragNow(holderOf(cloud, 2), zoneOf(cloud, 2));
    EXPECT_TRUE(cloud->completed);
    Harness::advance(4);
    EXPECT_TRUE(CloudTrainStar && CloudTrainStar->resultShown());
}
