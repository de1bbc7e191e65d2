#pragma once
// The worksheet's result screen, built hidden inside every game's overlay. This
// first form counts the worksheet's seconds and the play-time allowance and
// takes the hand-over; the stars, buttons and progress file come with the result
// screen itself.

#include "engine/scene/scene.h"

class LevelCompleted : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(LevelCompleted)
    static engine::Scene* createScene();
    bool init() override;

    // The one-second tick: timesec + 1; while parent_Timer >= 1 it drops by one
    // and is stored under "RemainTimeLimit" (not flushed).
    void timeCounter();
    // Turns the worksheet's wrong answers into its stars and records the play.
    void callStarScreen();

    // How often the award ran on this layer.
    [[nodiscard]] int starScreenCalls() const { return m_starScreenCalls; }

private:
    int m_starScreenCalls = 0;
};
