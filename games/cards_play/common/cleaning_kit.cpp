/*
 * Hit areas, the tool pulse and a rate-limited rub sound for the cleaning scenes.
 */
#include "games/cards_play/common/cleaning_kit.h"

#include "engine/actions/actions.h"
#include "engine/scene/node.h"
#include "engine/services/audio/audio_engine.h"

using namespace engine;

namespace cards_kit::cleaning {

Rect squareFromCentre(const Node* node, float w, float h, const LayoutScale& s) {
    const Rect box = node->getBoundingBox();
    // A box from x 100 to 200 with w = 40 and factor 1 gives 150 to 190.
    return {box.getMidX(), box.getMidY(), w * s.sx, h * s.sy};
}

RepeatForever* pulse(const LayoutScale& s) {
    return RepeatForever::create(
        Sequence::create(ScaleTo::create(0.5f, 1.1f * s.sx, 1.1f * s.sy), ScaleTo::create(0.5f, s.sx, s.sy)));
}

bool rubSound(Node* gate, const char* file, int& soundId) {
    // Any action on the gate blocks the sound, a pulse included, and soundId then keeps its old
    // value.
    if (!gate || gate->getNumberOfRunningActions() > 0) return false;
    soundId = AudioEngine::getInstance().playEffect(file);
    gate->runAction(FadeTo::create(1, 255));
    return true;
}

} // namespace cards_kit::cleaning
