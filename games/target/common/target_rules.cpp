/*
 * Carries out the choices, marks and animations the target games have in common. The helpers keep
 * no state of their own: what lasts is held in the nodes (scale, opacity, running actions) and in
 * the shared random generator. Most effects are built as one action sequence and handed to the
 * node, so a call returns at once and the effect plays out later. tapSoundButton shows how they
 * combine: it reads the opacity mark, shakes the node, plays the voice and sets the mark again.
 */
#include "games/target/common/target_rules.h"

#include "core/screen/voices.h"
#include "engine/actions/actions.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/services/random/random_sources.h"

#include <utility>

namespace target_kit {

std::optional<int> drawItem(int count) {
    if (count < 1) return std::nullopt;
    return engine::RandomSources::shared().uniformInt(1, count);
}

std::vector<int> timedPlaceOrder(int count) {
    engine::RandomSources& random = engine::RandomSources::shared();
    random.seed48FromTime();
    std::vector<int> work;
    for (int i = 0; i < count; ++i) work.push_back(i);
    // A forward shuffle: place p swaps with a place from p to the end, so earlier places stay
    // settled. The last place has no choice left and takes no draw.
    for (int p = 0; count - p > 1; ++p) {
        const int64_t m = count - p;
        // Dividing by 2147483647 / m + 1 maps a 31-bit draw onto 0..m-1. With m = 4 the divisor is
        // 536870912, so the largest draw, 2147483647, gives 3 and j never passes the end.
        const auto j = static_cast<size_t>(p + random.lrand48() / (2147483647 / m + 1));
        std::swap(work[static_cast<size_t>(p)], work[j]);
    }
    for (int& w : work) ++w;
    return work;
}

// Replaces the node's scale rather than multiplying it: factor 0.6 with sx 0.5 and sy 0.75 sets
// 0.3 and 0.45.
void scaleByLayout(engine::Node* node, float factor, const LayoutScale& s) {
    if (node) node->setScale(factor * s.sx, factor * s.sy);
}

void scaleByMean(engine::Node* node, float factor, const LayoutScale& s) {
    if (node) node->setScale(factor * s.mean());
}

void wobble(engine::Node* node, float degrees) {
    if (node) node->runAction(wobbleAction(degrees, 0.1f));
}

engine::FiniteTimeAction* wobbleAction(float degrees, float step) {
    using namespace engine;
    // The turns are to absolute angles, so the node ends upright whatever its rotation was at the
    // start.
    return Sequence::create(RotateTo::create(step, -degrees), RotateTo::create(step, degrees),
                            RotateTo::create(step, -degrees), RotateTo::create(step, degrees),
                            RotateTo::create(step, 0));
}

void markTakenFor(engine::Node* node, float seconds) {
    using namespace engine;
    if (!node) return;
    node->setOpacity(254);
    // The restore runs as an action of the very node it captures. Overlapping marks would end at
    // the earliest restore; tapSoundButton avoids that by refusing a node that is not at 255.
    node->runAction(Sequence::create(DelayTime::create(seconds), CallFunc::create([node] { node->setOpacity(255); })));
}

namespace {
constexpr float kPopStep = 0.2f;
}

void popBubble(engine::Node* bubble) {
    using namespace engine;
    if (!bubble) return;
    // Each call builds new actions, so the two swells share no action object.
    auto swell = [] {
        return Sequence::create(EaseBackOut::create(ScaleTo::create(kPopStep, 1.1f)),
                                EaseSineIn::create(ScaleTo::create(kPopStep, 1.0f)));
    };
    bubble->runAction(Sequence::create(swell(), swell(), ScaleTo::create(kPopStep, 0), Place::create(kParkFar)));
}

void spinAway(engine::Node* item, const std::array<float, 4>& scales, std::function<void()> done) {
    using namespace engine;
    // A null item returns here, and `done` is then not called. Otherwise `done` runs after six
    // steps of 0.2 s, 1.2 s in, when the item is hidden but not yet parked.
    if (!item) return;
    item->runAction(Sequence::create(
        EaseBackOut::create(ScaleTo::create(kPopStep, scales[0])), EaseSineIn::create(ScaleTo::create(kPopStep, scales[1])),
        EaseBackOut::create(ScaleTo::create(kPopStep, scales[2])), EaseSineIn::create(ScaleTo::create(kPopStep, scales[3])),
        RotateBy::create(kPopStep, 360), ScaleTo::create(kPopStep, 0), Hide::create(), CallFunc::create(std::move(done)),
        Place::create(kParkFar)));
}

bool tapSoundButton(engine::Node* sample, engine::Vec2 point, const std::string& voice) {
    if (!sample || !sample->getBoundingBox().containsPoint(point) || sample->getOpacity() != 255) return false;
    wobble(sample, 15);
    kit::playOnce(voice.c_str());
    markTakenFor(sample, 2);
    return true;
}

void breathe(engine::Node* node, float peak, const LayoutScale& s) {
    using namespace engine;
    if (!node) return;
    RandomSources& random = RandomSources::shared();
    const auto wait = static_cast<float>(random.uniformReal(1, 2));
    const auto grow = static_cast<float>(random.uniformReal(0.5, 0.8));
    const auto shrink = static_cast<float>(random.uniformReal(0.5, 0.8));
    // The three times are fixed before the loop is built, so a node keeps its own rhythm while
    // several nodes drift apart. The scales are absolute and replace the scale the node had.
    node->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(wait), ScaleTo::create(grow, peak * s.sx, peak * s.sy), ScaleTo::create(shrink, s.sx, s.sy))));
}

engine::FiniteTimeAction* growIn(float delay, float sx, float sy) {
    using namespace engine;
    constexpr float kRate = 5;
    return Sequence::create(DelayTime::create(delay), EaseInOut::create(ScaleTo::create(1, sx, sy), kRate));
}

void addGrowing(engine::Node* parent, engine::Node* node, int z, float sx, float sy) {
    // Scale 0 comes before addChild so that the node is never shown at full size. Neither pointer
    // is tested, so both must be non-null.
    node->setScale(0);
    parent->addChild(node, z);
    node->runAction(growIn(0, sx, sy));
}

engine::Sprite* itemPicture(const std::string& file, bool texts) {
    engine::Sprite* picture = engine::Sprite::create("Apple.png"); // switched at once
    if (!texts) picture->setTexture(file);
    return picture;
}

engine::Sprite* addGrowingPicture(engine::Node* parent, const std::string& file, engine::Vec2 at, float scale, int z,
                                  bool texts) {
    engine::Sprite* picture = itemPicture(file, texts);
    picture->setPosition(at);
    addGrowing(parent, picture, z, scale, scale);
    return picture;
}

} // namespace target_kit
