#pragma once
// The director runs one scene at a time, one frame at a time on a fixed-step
// virtual clock (1/60 s). A frame is, in this order:
//   1. pending scene swap (the old scene exits and is released);
//   2. work posted to the main queue (network completions);
//   3. frame phase Input (queued touches and keys);
//   4. timers (Scheduler), then actions (ActionManager) in start order;
//   5. frame phase Skeleton (figure track time);
//   6. frame phase Render (bookkeeping; drawing is asked for separately);
//   7. the autorelease pool is drained.
// While the loop is stopped (app in the background) a step does nothing.

#include "engine/base/ref.h"
#include "engine/base/ticks.h"
#include "engine/base/types.h"
#include "engine/scene/action_manager.h"
#include "engine/scene/scheduler.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Scene;

enum class FramePhase { Input, Skeleton, Render };

// A scene wrapped in a fade: the wrapped scene runs at once, the fade is drawn
// over it for its duration.
struct FadeTransition {
    double duration = 0.1;
    Color3B color = Color3B::BLACK;
};

struct ReplaceRecord {
    std::string sceneName; // name at the time of the swap
    bool fade = false;
    double fadeDuration = 0;
    Ticks requestedAt = 0;
    bool ran = false;      // false when a later request in the same frame won
};

class Director {
public:
    static Director* getInstance();

    // ---- view
    void setViewName(const std::string& name) { m_viewName = name; }
    [[nodiscard]] const std::string& getViewName() const { return m_viewName; }
    void setDesignResolutionSize(Size s) { m_designSize = s; }
    [[nodiscard]] Size getDesignResolutionSize() const { return m_designSize; }
    // The reported window size: the design size unless a test overrides it.
    [[nodiscard]] Size getWinSize() const { return m_winOverride.width > 0 ? m_winOverride : m_designSize; }
    [[nodiscard]] Size getVisibleSize() const { return getWinSize(); }
    [[nodiscard]] Vec2 getVisibleOrigin() const { return {0, 0}; }
    void overrideWinSize(Size s) { m_winOverride = s; }
    void setAnimationInterval(double seconds) { m_animationInterval = seconds; }
    [[nodiscard]] double getAnimationInterval() const { return m_animationInterval; }
    void setDisplayStats(bool on) { m_displayStats = on; }
    [[nodiscard]] bool isDisplayStats() const { return m_displayStats; }
    // View (top-left origin) to world (bottom-left origin) coordinates.
    [[nodiscard]] Vec2 convertToGL(Vec2 view) const { return {view.x, getWinSize().height - view.y}; }
    [[nodiscard]] Vec2 convertToUI(Vec2 gl) const { return {gl.x, getWinSize().height - gl.y}; }

    // ---- scenes
    void runWithScene(Scene* scene);
    // Returns at once; the swap happens at the start of the next frame. Several
    // requests in one frame: the last wins, the others are released unrun.
    void replaceScene(Scene* scene);
    void replaceScene(Scene* scene, const FadeTransition& fade);
    [[nodiscard]] Scene* getRunningScene() const { return m_running; }
    [[nodiscard]] Scene* getPendingScene() const { return m_pending; }
    [[nodiscard]] const std::vector<ReplaceRecord>& replaceHistory() const { return m_history; }
    // Fade drawn over the running scene: progress 0..1, or a negative value when none.
    [[nodiscard]] double fadeProgress() const;
    [[nodiscard]] Color3B fadeColor() const { return m_fade.color; }

    // ---- main loop
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    [[nodiscard]] bool isAnimating() const { return m_animating; }
    // The app has no exit of its own: recorded, does nothing.
    void end() { ++m_endCalls; }
    [[nodiscard]] int endCalls() const { return m_endCalls; }

    // One frame of 1/60 s (nothing while stopped).
    void mainLoopStep();
    void step(int frames = 1);
    // Whole frames covering `seconds` (rounded to the nearest frame).
    void advance(double seconds);
    [[nodiscard]] Ticks now() const { return m_now; }
    [[nodiscard]] double seconds() const { return ticksToSeconds(m_now); }
    [[nodiscard]] uint64_t frameCount() const { return m_frames; }

    Scheduler& getScheduler() { return m_scheduler; }
    ActionManager& getActionManager() { return m_actions; }

    // Engine modules hook their work into the frame (input, figures, render).
    using PhaseHook = std::function<void(Ticks dt)>;
    void addFramePhase(FramePhase phase, const std::string& name, PhaseHook hook);

    // Releases every scene, timer, action and pending work; back to time 0.
    void reset();

private:
    Director() = default;
    void swapScene();

    std::string m_viewName;
    Size m_designSize{1024, 768};
    Size m_winOverride;
    double m_animationInterval = 1.0 / 60.0;
    bool m_displayStats = false;

    Scene* m_running = nullptr; // retained
    Scene* m_pending = nullptr; // retained
    bool m_pendingFade = false;
    FadeTransition m_pendingFadeSpec;
    struct {
        bool active = false;
        Ticks start = 0;
        Ticks duration = 0;
        Color3B color = Color3B::BLACK;
    } m_fade;
    std::vector<ReplaceRecord> m_history;

    bool m_animating = true;
    int m_endCalls = 0;
    Ticks m_now = 0;
    uint64_t m_frames = 0;
    Scheduler m_scheduler;
    ActionManager m_actions;
    struct Hook {
        FramePhase phase;
        std::string name;
        PhaseHook fn;
    };
    std::vector<Hook> m_hooks;
};

} // namespace engine
