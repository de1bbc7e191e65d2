// The tracing play: every move may light the next dot of the chain, a stroke's
// last dot brings praise and a hint tour of the next stroke, and the chain's
// last dot ends the worksheet. Nothing counts as wrong.

#include "tracing/letters/Letter_Tracing.h"

#include "core/overlay/StarCount.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/touch.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/visuals/particle_system.h"
#include "core/screen/voices.h"

#include <array>

using namespace engine;

namespace {

constexpr float kSparkleSeconds = 0.3f;
constexpr float kTourStep = 0.05f;
constexpr float kHintAfterLift = 1.5f;
constexpr float kHintIntervalWaiting = 4.0f;
constexpr int kStrokeEndsScanned = 15;

} // namespace

Vec2 Letter_Tracing::touchInLayer(Touch* touch) const {
    const Vec2 gl = Director::getInstance()->convertToGL(touch->getLocationInView());
    return convertToNodeSpace(gl);
}

bool Letter_Tracing::onTouchBegan(Touch* touch, Event*) {
    touchPoint = touchInLayer(touch);
    unschedule("Hintmove");
    return true;
}

void Letter_Tracing::onTouchMoved(Touch* touch, Event*) {
    touchPoint = touchInLayer(touch);
    if (!fingerMarker) return; // no glyph: nothing to trace
    fingerMarker->setPosition(touchPoint);
    const int last = lastDotIndex;
    if (last < 1) return;
    const Rect finger = fingerMarker->getBoundingBox();
    // The lit dots are always a prefix of the chain, so only the first unlit dot
    // can pass; the cheap visibility tests go before the box test.
    for (int i = 0; i < last; ++i) {
        Sprite* next = tracingDots[static_cast<size_t>(i + 1)];
        if (!tracingDots[static_cast<size_t>(i)]->isVisible() || next->isVisible()) continue;
        if (!next->getBoundingBox().intersectsRect(finger)) continue;
        lightDot(i + 1);
        if (i + 1 == last) finishGlyph();
        endStrokeAt(i + 1);
        return; // one dot per move
    }
}

void Letter_Tracing::lightDot(int dot) {
    tracingDots[0]->setOpacity(255);
    Sprite* lit = tracingDots[static_cast<size_t>(dot)];
    lit->setVisible(true);
    lit->setOpacity(255);
    if (tracingSparkle) {
        tracingSparkle->stopAllActions();
        tracingSparkle->setPosition(lit->getPosition());
        tracingSparkle->setVisible(true);
        tracingSparkle->runAction(Sequence::create(DelayTime::create(kSparkleSeconds), Hide::create()));
    }
}

void Letter_Tracing::finishGlyph() {
    if (hintHand) hintHand->setScale(0);
    EventDispatcher::getInstance()->setEnabled(false);
    unscheduleAllCallbacks();
    if (o_letterTracing_star)
        o_letterTracing_star->call_level_complete();
    else
        EventDispatcher::getInstance()->setEnabled(true);
    log("Tracing Over");
}

void Letter_Tracing::endStrokeAt(int litDot) {
    for (int j = 1; j <= kStrokeEndsScanned; ++j) {
        const int start = strokeStarts[static_cast<size_t>(j)];
        if (start == 0) return;
        if (start == litDot + 1) {
            ++currentStroke;
            log("start : %d", currentStroke);
            appriciation();
            Hintmove();
            return;
        }
    }
}

void Letter_Tracing::onTouchEnded(Touch* touch, Event*) {
    touchPoint = touchInLayer(touch);
    schedule([this](float) { Hintmove(); }, "Hintmove", kHintIntervalWaiting, kRepeatForever, kHintAfterLift);
}

void Letter_Tracing::Hintmove() {
    const int last = lastDotIndex;
    if (!hintHand || last < 1) return;
    hintStart = 1;
    for (int n = 0; n <= last; ++n) {
        if (!tracingDots[static_cast<size_t>(n)]->isVisible()) {
            hintStart = n;
            break;
        }
    }
    const int next = currentStroke + 1;
    hintEnd = (next >= 0 && next < kStrokeSlots ? strokeStarts[static_cast<size_t>(next)] : 0) - 1;
    hintIndex = hintStart;
    hintHand->setVisible(true);
    hintHand->setPosition(tracingDots[static_cast<size_t>(hintStart)]->getPosition());
    auto step = [this](float) { moveHint(); };
    if (hintEnd >= hintStart && hintEnd <= last)
        scheduleRuns(step, "moveHint", kTourStep, hintEnd - hintStart + 1, kTourStep);
    else // no end of its own within the chain: it stops when it would pass the last dot
        schedule(step, "moveHint", kTourStep, kRepeatForever, kTourStep);
}

void Letter_Tracing::moveHint() {
    if (!hintHand) return;
    if (hintIndex < 0 || hintIndex > lastDotIndex) {
        hintHand->setVisible(false);
        unschedule("moveHint");
        return;
    }
    hintHand->setPosition(tracingDots[static_cast<size_t>(hintIndex)]->getPosition());
    ++hintIndex;
    if (hintIndex == hintEnd) hintHand->setVisible(false);
}

void Letter_Tracing::appriciation() { kit::playPraise(); }

void Letter_Tracing::reDirectLevelscreen(Ref*) {
    kit::playTap();
    EventDispatcher::getInstance()->setEnabled(false);
}
