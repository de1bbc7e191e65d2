/*
 * Draws an outline round the focused text widget and a blinking caret in it. Each update advances
 * the elapsed time, picks the blink half and redraws, so the mark follows changes of the widget's
 * size, caret and focus.
 */
#include "engine/input/focus_mark.h"

#include "engine/input/text_input.h"

#include <cmath>

namespace engine {

namespace {
constexpr Color4F kMarkColor{0.26f, 0.52f, 0.96f, 1.0f};
constexpr float kOutlineWidth = 2;
constexpr float kOutlineGap = 3; // between the widget's box and its outline
} // namespace

FocusMark* FocusMark::create(TextInputTarget* target) {
    auto* mark = new (std::nothrow) FocusMark();
    if (!mark || !mark->init()) {
        delete mark;
        return nullptr;
    }
    mark->m_target = target;
    mark->setName(kName);
    mark->autorelease();
    return mark;
}

void FocusMark::onEnter() {
    DrawNode::onEnter();
    scheduleUpdate();
    redraw();
}

void FocusMark::update(float dt) {
    m_elapsed += dt;
    // At 1.3 s the remainder is 0.3, so the caret shows; at 0.7 s it is hidden.
    m_caretShown = std::fmod(m_elapsed, 2 * kBlinkSeconds) < kBlinkSeconds;
    redraw();
}

void FocusMark::redraw() {
    clear();
    Node* widget = getParent();
    // The old drawing is already cleared, so a mark whose target has lost focus goes blank.
    if (!widget || !m_target || !TextInput::hasFocus(m_target)) return;
    const Size box = widget->getContentSize();
    setLineWidth(kOutlineWidth);
    drawRect({-kOutlineGap, -kOutlineGap}, {box.width + kOutlineGap, box.height + kOutlineGap}, kMarkColor);
    if (!m_caretShown) return;
    const Rect caret = m_target->caretRect();
    const float x = caret.origin.x + caret.size.width / 2;
    const Color4B c = m_target->caretColor();
    drawSegment({x, caret.getMinY()}, {x, caret.getMaxY()}, caret.size.width / 2,
                {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f});
}

} // namespace engine
