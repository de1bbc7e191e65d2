#include "games/quiz/common/quiz_kit.h"

#include "core/StarCount.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/random/random_sources.h"

#include <utility>

using namespace engine;

namespace quiz {

namespace {
constexpr float kHintHandAnchorX = 0.75f;
constexpr float kHintHandAnchorY = 1.0f;
constexpr float kHintHandTurn = -50;
constexpr const char* kChainTimer = "quiz_next_key";

template <size_t N>
const char* playOneOf(const std::array<const char*, N>& voices, int first, Effects effects) {
    AudioEngine& audio = AudioEngine::getInstance();
    if (effects == Effects::StopFirst) audio.stopAllEffects();
    const int r = RandomSources::shared().uniformInt(1, first);
    const char* name = voices[static_cast<size_t>(r - 1)];
    audio.playEffect(name);
    return name;
}
} // namespace

Sprite* makeHintHand(const LayoutScale& scale) {
    Sprite* hand = Sprite::create(kHintHandPicture);
    if (!hand) return nullptr;
    hand->setAnchorPoint({kHintHandAnchorX, kHintHandAnchorY});
    hand->setRotation(kHintHandTurn);
    hand->setScale(scale.sx, scale.sy);
    return hand;
}

const char* playPraise(Effects effects) { return playOneOf(kPraiseVoices, 7, effects); }
const char* playShortPraise(Effects effects) { return playOneOf(kPraiseVoices, 3, effects); }
const char* playWrong(Effects effects) { return playOneOf(kWrongVoices, 3, effects); }

void randomize(int* values, int count, ShuffleSource source) {
    if (!values || count < 2) return;
    RandomSources& rnd = RandomSources::shared();
    if (source == ShuffleSource::TimeSeeded48) rnd.seed48FromTime();
    for (int n = count; n >= 2; --n) {
        const uint64_t r = source == ShuffleSource::System32 ? rnd.arc4random() : static_cast<uint64_t>(rnd.lrand48());
        std::swap(values[n - 1], values[r % static_cast<uint64_t>(n)]);
    }
}

ChainResult chainByGameNumber(int& whichgame, int& time, int nooftimes, int lastGame, GameNumberFactory create,
                              StarCount* overlay) {
    if (time < nooftimes && whichgame < lastGame && create) {
        ++time;
        ++whichgame;
        if (Scene* next = create(whichgame, time, nooftimes)) {
            Director::getInstance()->replaceScene(next);
            return ChainResult::NextScene;
        }
        log("the run's next game %d could not be built", whichgame);
    } else if (time < nooftimes) {
        log("the run would pass the last game (%d); the worksheet ends", lastGame);
    }
    if (overlay) {
        overlay->call_level_complete();
        overlay->full_paticle(0);
    }
    return ChainResult::Ended;
}

ChainResult chainByKeyList(Node* owner, float delay, int& index, int count, std::function<Scene*()> make) {
    ++index;
    if (index >= count || !owner) return ChainResult::Ended;
    owner->scheduleOnce(
        [make = std::move(make)](float) {
            if (Scene* next = make ? make() : nullptr) Director::getInstance()->replaceScene(next);
        },
        kChainTimer, delay);
    return ChainResult::NextScene;
}

} // namespace quiz
