/*
 * Owns the frame loop: a scene request is parked in m_pending, and the next mainLoopStep swaps it
 * in before queue work, hooks, timers and actions run. Both scene pointers hold a reference, which
 * passes from pending to running at the swap. Fades and history are stamped with the virtual clock
 * m_now, which moves by one fixed step per frame and stands still while the loop is stopped.
 */
#include "engine/scene/director.h"

#include "engine/base/log.h"
#include "engine/base/main_queue.h"
#include "engine/base/scene_watch.h"
#include "engine/scene/scene.h"

#include <algorithm>
#include <cmath>

namespace engine {

Director* Director::getInstance() {
    // Never destroyed: nodes released at exit still reach the scheduler.
    static Director* instance = new Director();
    return instance;
}

void Director::runWithScene(Scene* scene) { replaceScene(scene); }

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        log("replaceScene: null scene ignored");
        return;
    }
    // Retained before the pending scene is released, so asking twice for the same scene can't drop
    // its last reference.
    scene->retain();
    if (m_pending) {
        // A later request in the same frame wins; this one never runs.
        m_history.push_back({m_pending->getName(), m_pendingFade, m_pendingFadeSpec.duration, m_now, false});
        m_pending->release();
    }
    m_pending = scene;
    m_pendingFade = false;
}

void Director::replaceScene(Scene* scene, const FadeTransition& fade) {
    replaceScene(scene);
    // The flag is set after the plain overload, which clears it.
    if (m_pending == scene) {
        m_pendingFade = true;
        m_pendingFadeSpec = fade;
    }
}

void Director::swapScene() {
    Scene* next = m_pending;
    m_pending = nullptr;
    if (Scene* old = m_running) {
        m_running = nullptr;
        old->onExit();
        old->cleanup();
        scene_watch::released(old);
        old->release();
    }
    m_running = next;
    scene_watch::setRunning(next);
    m_history.push_back({next->getName(), m_pendingFade, m_pendingFade ? m_pendingFadeSpec.duration : 0, m_now, true});
    if (m_pendingFade) {
        m_fade.active = true;
        m_fade.start = m_now;
        m_fade.duration = secondsToTicks(m_pendingFadeSpec.duration);
        m_fade.color = m_pendingFadeSpec.color;
    } else {
        m_fade.active = false;
    }
    // Cleared before onEnter, so a faded replacement requested from there keeps its flag for the
    // next frame.
    m_pendingFade = false;
    next->onEnter();
}

double Director::fadeProgress() const {
    // A 0.1 s fade lasts 6 frames: 0 in the swap frame, 0.5 three frames later.
    if (!m_fade.active || m_fade.duration <= 0) return -1;
    return std::clamp(static_cast<double>(m_now - m_fade.start) / static_cast<double>(m_fade.duration), 0.0, 1.0);
}

void Director::addFramePhase(FramePhase phase, const std::string& name, PhaseHook hook) {
    // A known name is replaced in its slot, so registering again neither runs a hook twice nor
    // moves it in the order.
    for (Hook& h : m_hooks)
        if (h.name == name) {
            h = {phase, name, std::move(hook)};
            return;
        }
    m_hooks.push_back({phase, name, std::move(hook)});
}

void Director::mainLoopStep() {
    if (!m_animating) return;
    const Ticks dt = kTicksPerFrame;
    m_now += dt;
    ++m_frames;
    if (m_pending) swapScene();
    MainQueue::drain();
    auto runPhase = [&](FramePhase phase) {
        for (size_t i = 0; i < m_hooks.size(); ++i)
            if (m_hooks[i].phase == phase) {
                // Copied because the hook may call addFramePhase, which can reallocate the list or
                // overwrite the running function.
                PhaseHook fn = m_hooks[i].fn;
                fn(dt);
            }
    };
    runPhase(FramePhase::Input);
    m_scheduler.tick(dt);
    m_actions.update(dt);
    runPhase(FramePhase::Skeleton);
    runPhase(FramePhase::Render);
    // Checked after Render, so that phase still sees progress 1.0 in the last frame.
    if (m_fade.active && m_now - m_fade.start >= m_fade.duration) m_fade.active = false;
    AutoreleasePool::drain();
}

void Director::step(int frames) {
    for (int i = 0; i < frames; ++i) mainLoopStep();
}

void Director::advance(double seconds) {
    // Written this way round so that NaN is turned away along with zero and negatives.
    if (!(seconds > 0)) return;
    step(static_cast<int>(std::llround(seconds * 60.0)));
}

// Frame hooks, the view name and the design size stay; the window override goes.
void Director::reset() {
    if (m_pending) {
        m_pending->release();
        m_pending = nullptr;
    }
    if (Scene* old = m_running) {
        m_running = nullptr;
        old->onExit();
        old->cleanup();
        scene_watch::released(old);
        old->release();
    }
    scene_watch::setRunning(nullptr);
    m_scheduler.unscheduleEverything();
    m_actions.removeAllActions();
    MainQueue::clear();
    AutoreleasePool::drain();
    m_history.clear();
    m_fade.active = false;
    m_pendingFade = false;
    m_animating = true;
    m_endCalls = 0;
    m_now = 0;
    m_frames = 0;
    m_winOverride = {};
}

} // namespace engine
