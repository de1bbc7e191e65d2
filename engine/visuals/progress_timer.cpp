/*
 * Draws a sprite's picture through a clip rectangle whose size follows a percentage. The setters
 * bring midpoint, change rate and percentage into range as they store them, so shownRect can
 * compute without checks; it treats each axis alone and scales the resulting fractions by the
 * content size. draw clips to that rectangle, tints the held sprite for the length of the call and
 * lets it paint itself.
 */
#include "engine/visuals/progress_timer.h"

#include "engine/render/render_context.h"
#include "engine/scene/draw_state.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// std::clamp passes NaN through, so it is turned into 0 first.
float unit(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

// The shown interval [lo, hi] of one axis (content fractions).
void shownInterval(float midpoint, float rate, float alpha, float& lo, float& hi) {
    // f is the part of the axis shown, and the midpoint splits it between both sides. With
    // midpoint 0.5, rate 1 and alpha 0.25, f is 0.25 and the interval runs from 0.375 to 0.625;
    // with rate 0, f is 1 and it runs from 0 to 1.
    const float f = (1 - rate) + rate * alpha;
    lo = midpoint - f * midpoint;
    hi = midpoint + f * (1 - midpoint);
}
} // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) { return createObject<ProgressTimer>(sprite); }

bool ProgressTimer::init(Sprite* sprite) {
    setAnchorPoint({0.5f, 0.5f});
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    m_sprite = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size());
}

void ProgressTimer::setMidpoint(Vec2 midpoint) { m_midpoint = {unit(midpoint.x), unit(midpoint.y)}; }

void ProgressTimer::setBarChangeRate(Vec2 rate) { m_rate = {unit(rate.x), unit(rate.y)}; }

void ProgressTimer::setPercentage(float percent) {
    if (std::isnan(percent)) return;
    m_percentage = std::clamp(percent, 0.0f, 100.0f);
}

Rect ProgressTimer::shownRect() const {
    const Size s = getContentSize();
    if (m_type == Type::Radial) return {{0, 0}, s};
    const float alpha = m_percentage / 100.0f;
    float x0, x1, y0, y1;
    shownInterval(m_midpoint.x, m_rate.x, alpha, x0, x1);
    shownInterval(m_midpoint.y, m_rate.y, alpha, y0, y1);
    return {x0 * s.width, y0 * s.height, (x1 - x0) * s.width, (y1 - y0) * s.height};
}

void ProgressTimer::addDrawState(DrawState& state) const {
    state.mix(static_cast<uint64_t>(m_type));
    for (float v : {m_midpoint.x, m_midpoint.y, m_rate.x, m_rate.y, m_percentage}) state.mixFloat(v);
    if (m_sprite) m_sprite->addSubtreeDrawState(state);
}

void ProgressTimer::draw(DrawContext& ctx, const Affine& nodeToWorld) {
    if (!m_sprite) return;
    RenderContext* rc = RenderContext::from(ctx);
    if (!rc) return;
    const Rect shown = shownRect();
    if (shown.isEmpty()) return;
    const Affine device = rc->deviceTransform(nodeToWorld);
    if (!device.isDrawable()) return;
    // The sprite's picture fills the timer's content rectangle; the clip keeps the shown part.
    cairo_t* cr = rc->cairo();
    cairo_save(cr);
    rc->setNodeMatrix(nodeToWorld);
    cairo_rectangle(cr, shown.origin.x, shown.origin.y, shown.size.width, shown.size.height);
    // cairo turned the rectangle's corners into device coordinates when it was added, so resetting
    // the matrix does not move the clip path.
    cairo_identity_matrix(cr);
    cairo_clip(cr);
    // The sprite draws with its own colour and opacity; lend it the products for this draw.
    const Color3B own = m_sprite->getColor();
    const uint8_t ownOpacity = m_sprite->getOpacity();
    const Color3B mine = getDisplayedColor();
    // Channels multiply as fractions of 255, rounding down: 200 under 128 gives 100.
    m_sprite->setColor({static_cast<uint8_t>(own.r * mine.r / 255), static_cast<uint8_t>(own.g * mine.g / 255),
                        static_cast<uint8_t>(own.b * mine.b / 255)});
    m_sprite->setOpacity(static_cast<uint8_t>(ownOpacity * getDisplayedOpacity() / 255));
    m_sprite->draw(ctx, nodeToWorld);
    m_sprite->setColor(own);
    m_sprite->setOpacity(ownOpacity);
    cairo_restore(cr);
}

} // namespace engine
