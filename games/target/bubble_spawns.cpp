/*
 * Builds the bubbles, mascot and backdrop of the bubble scenes and finds the bubble under a point.
 * spawnBubble ties a bubble to its number through the node tag, and newestBubbleAt searches by
 * that tag, so callers must number bubbles upwards from 1 without reuse.
 */
#include "games/target/bubble_spawns.h"
#include "games/target/common/target_rules.h"

#include "engine/base/log.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/skeleton/figure.h"

using namespace engine;

namespace {
constexpr const char* kBubble = "big_Bubules.png";
constexpr const char* kFont = "cars.ttf";
constexpr int kBubbleZ = 3;
constexpr int kPictureZ = 3;
constexpr int kTextZ = 6;
} // namespace

SpawnedBubble spawnBubble(Node* layer, const BubbleEntry& entry, int item, int number, const BubbleLook& look, Vec2 at,
                          Color3B textColour) {
    // No range check follows: the item must be a valid index into names, tags and scales alike.
    const auto i = static_cast<size_t>(item);
    SpawnedBubble made;
    made.bubble = Sprite::create(kBubble);
    made.bubble->setPosition(at);
    made.bubble->setScale(0);
    // Position and scaling refer to a point one fifth up the bubble, so it swells mostly upwards
    // from its start point.
    made.bubble->setAnchorPoint({0.5f, 0.2f});
    made.bubble->setTag(number);
    // Content values keep their low byte (0..255), as every mark does.
    made.bubble->setOpacity(static_cast<uint8_t>(entry.tags[i] & 0xff));
    // The opacity logged is the judging mark: a content value of 255 or 511 gives 255, while 256
    // gives 0.
    log("bubble %d", made.bubble->getOpacity());
    layer->addChild(made.bubble, kBubbleZ);

    const Size size = made.bubble->getContentSize();
    const Vec2 centre{size.width / 2, size.height / 2};
    made.picture = target_kit::itemPicture(entry.names[i], entry.itemForm == 1);
    made.picture->setPosition(centre);
    made.picture->setScale(entry.scales[i]);
    made.bubble->addChild(made.picture, kPictureZ);

    // One content value serves both children: 0.5 makes sense as a picture scale, 40 as a font
    // size. The child it does not suit is the one hidden below.
    made.text = Label::createWithSystemFont(entry.names[i], kFont, entry.scales[i]);
    made.text->setPosition(centre + Vec2{0, -10});
    made.text->setAlignment(TextHAlignment::CENTER, TextVAlignment::BOTTOM);
    made.text->setColor(textColour);
    if (look.wrapWidth > 0) made.text->setWidth(look.wrapWidth);
    made.bubble->addChild(made.text, kTextZ);

    if (entry.itemForm == 1) made.picture->setVisible(false);
    if (entry.itemForm == 0) made.text->setVisible(false);
    return made;
}

Figure* addBubbleMascot(Node* layer, Vec2 at, const LayoutScale& scale, const char* animation,
                        std::initializer_list<SlotAlpha> slots) {
    Figure* mascot = Figure::create("pelko_Ballon_View.json", "pelko_Ballon_View.atlas", 1.0f);
    mascot->setPosition(scale.at(at.x, at.y));
    mascot->setScale(0.5f * scale.sx, 0.5f * scale.sy);
    mascot->setAnimation(0, animation, true);
    for (const SlotAlpha& s : slots) mascot->setSlotAlpha(s.slot, s.alpha);
    layer->addChild(mascot, 1);
    return mascot;
}

Sprite* addBackdrop(Node* layer, const char* file, const LayoutScale& scale) {
    const Size win = Director::getInstance()->getWinSize();
    Sprite* s = Sprite::create(file);
    s->setPosition({win.width / 2, win.height / 2});
    s->setScale(scale.sx, scale.sy);
    layer->addChild(s, 0);
    return s;
}

// Counts down, so where bubbles 5 and 6 overlap the answer is 6. Numbers whose node has left the
// layer are skipped, and a newest of 0 returns 0 at once. The point must be in the layer's
// coordinates, like the boxes.
int newestBubbleAt(const Node* layer, Vec2 point, int newest) {
    for (int n = newest; n >= 1; --n) {
        const Node* bubble = layer->getChildByTag(n);
        if (bubble && bubble->getBoundingBox().containsPoint(point)) return n;
    }
    return 0;
}
