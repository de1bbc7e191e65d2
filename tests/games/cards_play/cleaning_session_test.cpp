// The cleaning worksheets as scripted sessions through the router: worksheet
// 319 washes the car with the shipped content, worksheet 32 bathes the mascot;
// each ends on the result screen with five stars and the progress record.
// The scripts and screenshots stay in the test's data folder.

#include "games/cards_play/pulka_bath_view.h"
#include "games/cards_play/wash_view.h"
#include "tests/games/cards_play/pupil_session.h"

#include "core/overlay/StarCount.h"
#include "core/result/LevelCompleted.h"
#include "core/state/globals.h"


using namespace engine;
using testing_support::runningLayer;

namespace {

// Down on the tool, the tool's centre over each place (the finger 50 below), up.
std::string rub(const Node* tool, const std::vector<Sprite*>& places) {
    std::string s = touchLine("down", tool->getPosition());
    for (const Sprite* p : places) s += touchLine("move", p->getPosition() - Vec2{0, 50});
    return s + touchLine("up", {0, 0});
}

} // namespace

class CleaningSessionTest : public PupilSessionTest {
protected:
    void expectFiveStars(int worksheet) {
        ASSERT_NE(level_complete, nullptr);
        EXPECT_TRUE(level_complete->isVisible());
        EXPECT_EQ(level_complete->starCount, 5);
        EXPECT_EQ(starsRecorded(worksheet), 5);
    }
};

TEST_F(CleaningSessionTest, Worksheet319WashesTheCar) {
    play("scene ReplaceLevelScreen 319\nwait 3\nshot " + data.path() + "/worksheet_319_start.png\n", "w319");
    auto* w = runningLayer<wash_view>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(gamename, "Car_wash");
    // Each tool goes home at the end of its step drawn where it was before.
    auto expectToolsAtTheirZ = [w] {
        for (int k = 1; k <= wash_view::kTools; ++k) EXPECT_EQ(w->toolSprites[k]->getLocalZOrder(), 4) << "tool " << k;
    };
    expectToolsAtTheirZ();
    play(rub(w->toolSprites[wash_view::kShampoo], w->bubbles) + "wait 1.2\nshot " + data.path() +
             "/worksheet_319_foam.png\n",
         "w319");
    EXPECT_EQ(w->currentTool, wash_view::kShower);
    expectToolsAtTheirZ();
    play(rub(w->toolSprites[wash_view::kShower], w->bubbles) + "wait 1.2\n", "w319");
    EXPECT_EQ(w->currentTool, wash_view::kWiper);
    expectToolsAtTheirZ();
    play(rub(w->toolSprites[wash_view::kWiper], w->drops) + "wait 4\nshot " + data.path() +
             "/worksheet_319_result.png\n",
         "w319");
    expectToolsAtTheirZ();
    expectFiveStars(319);
}

TEST_F(CleaningSessionTest, Worksheet32BathesTheMascot) {
    play("scene ReplaceLevelScreen 32\nwait 3\n", "w32");
    auto* b = runningLayer<pulka_bath_view>();
    ASSERT_NE(b, nullptr);
    std::vector<int> zs;
    for (const Sprite* tool : b->toolSprites) zs.push_back(tool->getLocalZOrder());
    auto expectToolsAtTheirZ = [b, &zs] {
        for (size_t k = 0; k < zs.size(); ++k) EXPECT_EQ(b->toolSprites[k]->getLocalZOrder(), zs[k]) << "tool " << k;
    };
    auto all = [](const auto& sprites) { return std::vector<Sprite*>(sprites.begin(), sprites.end()); };
    const std::string shower = touchLine("tap", b->toolHomes[pulka_bath_view::kShower]) + "wait 4.2\n";
    play(rub(b->toolSprites[0], all(b->lowerBubbles)) + "shot " + data.path() + "/worksheet_32_foam.png\n", "w32");
    ASSERT_EQ(b->stepsDone, 1) << b->rubCount;
    play(shower, "w32");
    play(rub(b->toolSprites[1], all(b->upperBubbles)) + shower, "w32");
    ASSERT_EQ(b->stepsDone, 2);
    expectToolsAtTheirZ();
    play(rub(b->toolSprites[2], all(b->drops)) + "wait 4\nshot " + data.path() + "/worksheet_32_result.png\n", "w32");
    EXPECT_EQ(b->stepsDone, 3);
    expectToolsAtTheirZ();
    expectFiveStars(32);
}
