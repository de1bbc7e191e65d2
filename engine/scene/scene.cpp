/*
 * Gives scenes and layers a window-sized box that pivots about its centre, and fills the
 * solid-colour layer. LayerColor::create runs initWithColor, which needs Layer::init first for the
 * size that draw later fills. Listener numbers come from one rising counter.
 */
#include "engine/scene/scene.h"

#include "engine/scene/director.h"
#include "engine/scene/draw_context.h"
#include "engine/scene/draw_state.h"

namespace engine {

namespace {
uint64_t g_listenerSeq = 0;
}

// Incremented before use, so the first number is 1 and 0 remains the value of a layer never
// enabled.
uint64_t nextListenerSequence() { return ++g_listenerSeq; }

bool Scene::init() {
    setContentSize(Director::getInstance()->getWinSize());
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorPointForPosition(true);
    return true;
}

bool Layer::init() {
    setContentSize(Director::getInstance()->getWinSize());
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorPointForPosition(true);
    return true;
}

void Layer::setKeyboardEnabled(bool on) {
    // Only a switch from off to on takes a new number; repeating true keeps the old one.
    if (on && !m_keyboardEnabled) m_keyboardSeq = nextListenerSequence();
    m_keyboardEnabled = on;
}

LayerColor* LayerColor::create(const Color4B& color) {
    auto* layer = new (std::nothrow) LayerColor();
    if (layer && layer->initWithColor(color)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool LayerColor::initWithColor(const Color4B& color) {
    if (!Layer::init()) return false;
    m_fill = color;
    return true;
}

void LayerColor::addDrawState(DrawState& state) const {
    state.mix(uint64_t{m_fill.r} | uint64_t{m_fill.g} << 8 | uint64_t{m_fill.b} << 16 | uint64_t{m_fill.a} << 24);
}

void LayerColor::draw(DrawContext& ctx, const Affine& nodeToWorld) {
    const Size s = getContentSize();
    Color4B c = m_fill;
    // Multiplies before dividing: fill alpha 200 at opacity 128 gives 25600 / 255 = 100.
    c.a = static_cast<uint8_t>(c.a * getDisplayedOpacity() / 255);
    ctx.fillRect(nodeToWorld, Rect(0, 0, s.width, s.height), c);
}

} // namespace engine
