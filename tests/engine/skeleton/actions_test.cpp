// Figures under node actions: delayed reactions (wait, then clear the tracks and
// play a name) side by side, none after the figure is gone; and a jump moving
// the figure moves its box.

#include "figure_fixture.h"

#include "engine/actions/composite_actions.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/position_actions.h"

using namespace engine;

namespace {

// Wait `delay` seconds, then clear the tracks and play `name` on track 0.
Action* reaction(Figure* f, float delay, const std::string& name, bool loop) {
    return f->runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([f, name, loop] {
        f->clearTracks();
        f->setAnimation(0, name, loop);
    })));
}

TEST_F(FigureTest, DelayedReactionsRunSideBySide) {
    reaction(figure, 0.5f, "Wave", false);
    reaction(figure, 1.0f, "Idle", true);
    reaction(figure, 1.5f, "NoSuchName", false);
    EXPECT_EQ(figure->getNumberOfRunningActions(), 3u);
    struct Mark {
        double at;
        const char* playing;
    };
    // Checked between the reactions (the action clock may start a frame late).
    // The unknown name at 1.5 s clears the tracks and then sets nothing.
    const Mark marks[] = {{0.4, ""}, {0.6, "Wave"}, {1.1, "Idle"}, {1.6, ""}};
    for (const Mark& m : marks) {
        director()->advance(m.at - director()->seconds() + 1.0 / 60);
        EXPECT_EQ(figure->getCurrentAnimationName(0), m.playing) << m.at;
    }
    EXPECT_EQ(figure->getNumberOfRunningActions(), 0u);
}

TEST_F(FigureTest, NoReactionAfterTheFigureIsRemoved) {
    RefPtr<Figure> keep(figure);
    reaction(figure, 0.5f, "Wave", false);
    director()->step(10);
    figure->removeFromParent();
    director()->step(60);
    EXPECT_EQ(figure->getCurrentAnimationName(0), "");
    EXPECT_EQ(figure->getNumberOfRunningActions(), 0u);
}

TEST_F(FigureTest, JumpActionCarriesTheBox) {
    figure->setPosition(100, 0);
    figure->runAction(JumpBy::create(1.0f, {0, 0}, 120, 1));
    director()->step(30);
    const Rect box = figure->getBoundingBox();
    EXPECT_NEAR(box.getMinY(), 120, 1.0);
    EXPECT_EQ(box.size, Size(40, 40));
    director()->step(40);
    EXPECT_NEAR(figure->getBoundingBox().getMinY(), 0, 1e-3);
}

} // namespace
