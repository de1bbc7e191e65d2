/*
 * Builds the underwater train as one layer and keeps each wagon's state in its own sprite: the
 * opacity says whether it is free. build creates the wagons as free, wagonAt and firstFree read
 * that mark, and load sets it to filled. A caller first finds a wagon, then passes its index to
 * load, which does not test the mark again.
 */
#include "games/sorting/common/water_train.h"

#include "core/state/layout_scale.h"
#include "engine/actions/actions.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/figure.h"
#include "engine/visuals/particle_system.h"

namespace sorting {
namespace {

constexpr const char* kBubblePair = "Small_BubblePair.png";
constexpr const char* kWagon = "Snial_buble.png";
constexpr const char* kFishSkeleton = "fishani.json";
constexpr const char* kFishAtlas = "fishani.atlas";
constexpr const char* kSparkle = "sparkles (1).plist";

const std::array<engine::Vec2, 5> kBubblePairs = {{{299, 123}, {341, 123}, {502, 123}, {662, 123}, {817, 123}}};
const std::array<engine::Vec2, kWagons> kWagonPlaces = {{{427, 132}, {586, 132}, {744, 132}, {900, 132}}};
const engine::Vec2 kFishPlace{295, -10};
const engine::Vec2 kSparklePlace{265, 420};
const engine::Vec2 kTrainStart{1000, 0};
constexpr float kLoadMove = 0.1f;

} // namespace

WaterTrain WaterTrain::build(engine::Node* parent) {
    const LayoutScale s = LayoutScale::current();
    WaterTrain t;
    t.layer = engine::Layer::create();
    t.layer->setPosition(kTrainStart);
    parent->addChild(t.layer, 1);
    // The bubbles take the mean scale, so they stay round on a stretched screen; the fish and the
    // sparkle stretch with both axes.
    for (const engine::Vec2 at : kBubblePairs) {
        engine::Sprite* pair = engine::Sprite::create(kBubblePair);
        pair->setPosition(s.at(at.x, at.y));
        pair->setScale(s.mean());
        t.layer->addChild(pair);
    }
    for (int k = 0; k < kWagons; ++k) {
        engine::Sprite* slot = engine::Sprite::create(kWagon);
        slot->setPosition(s.at(kWagonPlaces[static_cast<size_t>(k)].x, kWagonPlaces[static_cast<size_t>(k)].y));
        slot->setScale(s.mean());
        slot->setOpacity(kFreeWagon);
        t.layer->addChild(slot);
        t.slots[static_cast<size_t>(k)] = slot;
    }
    t.figure = engine::Figure::create(kFishSkeleton, kFishAtlas, 1.0f);
    if (t.figure) {
        t.figure->setPosition(s.at(kFishPlace.x, kFishPlace.y));
        t.figure->setScale(s.sx, s.sy);
        t.figure->setAnimation(0, "Swim", true);
        t.layer->addChild(t.figure, 1);
    }
    // Stopped at once, so nothing sparkles before the first load restarts it.
    t.sparkle = engine::ParticleSystem::create(kSparkle, false);
    if (t.sparkle) {
        t.sparkle->setPosition(s.at(kSparklePlace.x, kSparklePlace.y));
        t.sparkle->setScale(s.sx, s.sy);
        t.sparkle->stopSystem();
        t.layer->addChild(t.sparkle, 10);
    }
    return t;
}

// The boxes are in the layer's space, and the layer starts at x = 1000, so a screen point must be
// converted first. Where boxes overlap, the lowest index wins.
int WaterTrain::wagonAt(engine::Vec2 inTrain, bool freeOnly) const {
    for (int k = 0; k < kWagons; ++k) {
        const engine::Sprite* slot = slots[static_cast<size_t>(k)];
        if (!slot || !slot->getBoundingBox().containsPoint(inTrain)) continue;
        if (freeOnly && slot->getOpacity() != kFreeWagon) continue;
        return k;
    }
    return -1;
}

int WaterTrain::firstFree() const {
    for (int k = 0; k < kWagons; ++k)
        if (slots[static_cast<size_t>(k)] && slots[static_cast<size_t>(k)]->getOpacity() == kFreeWagon) return k;
    return -1;
}

// wagon must be 0..3: it indexes slots directly, so a -1 from the searches has to be dropped
// before the call.
Card WaterTrain::load(int wagon, const std::string& name, engine::Vec2 fromInTrain, float scale,
                      const CardLook& look) {
    engine::Sprite* slot = slots[static_cast<size_t>(wagon)];
    Card card = makeCard(name, look);
    card.sprite->setPosition(fromInTrain);
    card.sprite->setScale(scale);
    card.sprite->setTag(wagon);
    layer->addChild(card.sprite);
    // Card and slot are children of the same layer, so the slot's position serves as the target
    // unconverted.
    card.sprite->runAction(engine::MoveTo::create(kLoadMove, slot->getPosition()));
    // Marked before the 0.1 s move ends, so a search made meanwhile already skips this wagon.
    slot->setOpacity(kFilledWagon);
    if (sparkle) {
        sparkle->setPosition(slot->getPosition());
        sparkle->resetSystem();
    }
    return card;
}

} // namespace sorting
