/*
 * Paints finger strokes into a render texture and hides whatever falls outside the pictures. A
 * sheet lies over the paint with holes cut in the shape of the masks, so the paint itself is never
 * clipped. attach comes first, then makePaint, addPencil and setup; touches then go through
 * touchDown, stroke and lift, which share touchPoint in layer space and one gate for the stroke
 * sound.
 */
#include "games/cards_play/common/colouring_canvas.h"

#include "core/screen/voices.h"
#include "core/state/layout_scale.h"
#include "engine/services/audio/audio_engine.h"

#include <cmath>

using namespace engine;

namespace cards_kit {
namespace {

constexpr const char* kPencil = "Pencil_Grey.png";
constexpr const char* kDot = "dummy_dot.png";
constexpr const char* kStrokeSound = "pencil_color.ogg";
constexpr const char* kGateTimer = "Sound_Allow";
constexpr int kPaintWidth = 1024;
constexpr int kPaintHeight = 768;
constexpr float kDotScale = 1.2f;
constexpr float kMaskThreshold = 0.05f;

} // namespace

std::vector<Vec2> strokeDots(Vec2 previous, Vec2 current) {
    const float d = std::hypot(current.x - previous.x, current.y - previous.y);
    std::vector<Vec2> out;
    // Moves of one unit or less give no dots. Written as a negation so that a NaN distance also
    // returns here, before the cast to int.
    if (!(d > 1.0f)) return out;
    const int n = static_cast<int>(d);
    // Runs from the current point back towards the previous one, one unit apart. From (0, 0) to
    // (3, 4), d is 5 and the dots are (3, 4), (2.4, 3.2) and so on to (0.6, 0.8); the previous
    // point itself is left out.
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / d;
        out.push_back({current.x + t * (previous.x - current.x), current.y + t * (previous.y - current.y)});
    }
    return out;
}

void ColouringCanvas::attach(Layer* layer) { m_layer = layer; }

Vec2 ColouringCanvas::inLayer(Vec2 world) const { return m_layer ? m_layer->convertToNodeSpace(world) : world; }

RenderTexture* ColouringCanvas::makePaint() {
    paint = RenderTexture::create(kPaintWidth, kPaintHeight);
    const Size size = m_layer->getContentSize();
    paint->setPosition({size.width / 2, size.height / 2});
    m_layer->addChild(paint, kPaintZ);
    return paint;
}

Sprite* ColouringCanvas::addPencil(Color3B colour, Vec2 at, Vec2 scale, int z) {
    Sprite* pencil = Sprite::create(kPencil);
    pencil->setPosition(at);
    pencil->setScale(scale.x, scale.y);
    pencil->setColor(colour);
    m_layer->addChild(pencil, z);
    pencils.push_back(pencil);
    return pencil;
}

void ColouringCanvas::setup(const std::string& sheetFile, const std::vector<Sprite*>& masks, int z) {
    sheet = Sprite::create(sheetFile);
    sheet->setAnchorPoint({0, 0});
    // The sheet is the stencil here and also the content of `inner`, so drawing stays within its
    // own shape.
    outer = ClippingNode::create(sheet);
    const Size sheetSize = sheet->getContentSize();
    outer->setContentSize({sheetSize.width * sheet->getScaleX(), sheetSize.height * sheet->getScaleY()});
    outer->setAnchorPoint({0.5f, 0.5f});
    const Size layerSize = m_layer->getContentSize();
    // Mask copies keep their layer positions, so they match the pictures when the sheet is as
    // large as the layer: 1024 wide in 1024 puts the left edge at 512 - 512 = 0.
    outer->setPosition({layerSize.width / 2, layerSize.height / 2});

    maskHolder = Node::create();
    contentHolder = Node::create();
    inner = ClippingNode::create(maskHolder.get());
    // Inverted, the sheet is drawn everywhere except where a mask has alpha above the threshold.
    inner->setInverted(true);
    inner->setAlphaThreshold(kMaskThreshold);
    inner->addChild(sheet, kSheetZ);
    inner->addChild(contentHolder.get(), kSheetZ);
    outer->addChild(inner.get(), kSheetZ);
    m_layer->addChild(outer.get(), z);
    for (const Sprite* mask : masks) {
        if (!mask) continue;
        // A node has one parent, so the mask is a copy and the picture stays in the layer.
        // Rotation and anchor are not carried over.
        Sprite* copy = Sprite::create(mask->getFileName());
        copy->setPosition(mask->getPosition());
        copy->setScale(mask->getScaleX(), mask->getScaleY());
        maskHolder->addChild(copy);
    }
}

int ColouringCanvas::pencilAt(Vec2 point) const {
    // Where boxes overlap, the pencil added first wins.
    for (size_t i = 0; i < pencils.size(); ++i)
        if (pencils[i]->getBoundingBox().containsPoint(point)) return static_cast<int>(i);
    return -1;
}

int ColouringCanvas::touchDown(const Touch* touch) {
    touchPoint = inLayer(touch->getLocation());
    const int hit = pencilAt(touchPoint);
    if (hit >= 0) kit::playTap();
    return hit;
}

bool ColouringCanvas::stroke(const Touch* touch, Color3B colour) {
    touchPoint = inLayer(touch->getLocation());
    const Vec2 previous = inLayer(touch->getPreviousLocation());
    const std::vector<Vec2> points = strokeDots(previous, touchPoint);
    // touchPoint is already updated by now, which the caller relies on even when nothing is
    // painted.
    if (!paint) return false;
    paint->begin();
    if (!points.empty()) {
        dots.clear();
        const float scale = kDotScale * LayoutScale::current().mean();
        for (const Vec2 at : points) {
            RefPtr<Sprite> dot(Sprite::create(kDot));
            dot->setColor(colour);
            dot->setScale(scale);
            dot->setPosition(at);
            paint->visitNode(dot.get());
            // Keeps the sprites alive past paint->end(), until the next stroke that has dots.
            dots.push_back(dot);
        }
        startStrokeSound();
    }
    paint->end();
    return !points.empty();
}

void ColouringCanvas::startStrokeSound() {
    // Moves come in quick succession; while the gate is shut, further calls neither restart the
    // sound nor replace soundId.
    if (soundGateShut) return;
    soundGateShut = true;
    soundId = kit::playOnce(kStrokeSound);
    m_layer->scheduleOnce([this](float) { Sound_Allow(); }, kGateTimer, kSoundGate);
}

// Leaves the gate shut, so a stopped sound does not start again at once.
void ColouringCanvas::stopStrokeSound() { AudioEngine::getInstance().stopEffect(soundId); }

void ColouringCanvas::lift(const Touch* touch) {
    touchPoint = inLayer(touch->getLocation());
    soundGateShut = false;
    stopStrokeSound();
    // A timer left running could open the gate in the middle of the next stroke and start a second
    // sound over the first.
    m_layer->unschedule(kGateTimer);
}

} // namespace cards_kit
