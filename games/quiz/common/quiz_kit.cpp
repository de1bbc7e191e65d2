/*
 * Places pictures, plays voices, shuffles numbers and moves a worksheet from one scene to the
 * next. Both chain functions step the caller's counters through references and report whether the
 * run goes on. They differ at the end: chainByGameNumber swaps scenes at once and finishes the
 * overlay itself, while chainByKeyList only arms a timer and leaves the finish to its caller.
 */
#include "games/quiz/common/quiz_kit.h"

#include "core/overlay/StarCount.h"
#include "engine/base/log.h"
#include "core/screen/voices.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/random/random_sources.h"

#include <algorithm>
#include <utility>

using namespace engine;

namespace quiz {

namespace {
constexpr const char* kChainTimer = "quiz_next_key";

// Has to run before the new voice starts, or it would silence that voice too.
void before(Effects effects) {
    if (effects == Effects::StopFirst) AudioEngine::getInstance().stopAllEffects();
}
} // namespace

Sprite* addPicture(Node* parent, const std::string& file, Vec2 design, int z, const LayoutScale& scale) {
    Sprite* s = Sprite::create(file);
    s->setPosition(scale.at(design.x, design.y));
    s->setScale(scale.sx, scale.sy);
    parent->addChild(s, z);
    return s;
}

const char* playPraise(Effects effects) {
    before(effects);
    return kit::playPraise(kit::Praise::All);
}
const char* playShortPraise(Effects effects) {
    before(effects);
    return kit::playPraise(kit::Praise::FirstThree);
}
const char* playWrong(Effects effects) {
    before(effects);
    return kit::playWrong(kit::Wrong::FirstThree);
}

void randomize(int* values, int count, ShuffleSource source) {
    if (!values || count < 2) return;
    RandomSources& rnd = RandomSources::shared();
    if (source == ShuffleSource::TimeSeeded48) rnd.seed48FromTime();
    // Position n - 1 is final after its step, as later steps touch only lower ones. With four
    // values and r = 10, the first step swaps values[3] with values[10 mod 4 = 2].
    for (int n = count; n >= 2; --n) {
        const uint64_t r = source == ShuffleSource::System32 ? rnd.arc4random() : static_cast<uint64_t>(rnd.lrand48());
        std::swap(values[n - 1], values[r % static_cast<uint64_t>(n)]);
    }
}

ChainResult chainByGameNumber(int& whichgame, int& time, int nooftimes, int lastGame, GameNumberFactory create,
                              StarCount* overlay) {
    if (time < nooftimes && whichgame < lastGame && create) {
        // Both counters move before the factory call because the new scene is built from the new
        // values. If the factory gives null they stay stepped and the worksheet ends below.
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

int storeKeys(std::string* stored, int capacity, const std::string* given, int count) {
    // 25 keys for 20 places give 20, and a negative count gives 0. The inner max keeps clamp's
    // upper bound from falling below its lower one.
    const int n = std::clamp(count, 0, std::max(capacity, 0));
    // Copying is skipped when source and store are the same array; a null `given` empties the
    // first n places.
    if (stored && given != stored)
        for (int i = 0; i < n; ++i) stored[i] = given ? given[i] : std::string();
    return stored ? n : 0;
}

ChainResult chainByKeyList(Node* owner, float delay, int& index, int count, std::function<Scene*()> make) {
    ++index;
    if (index >= count || !owner) return ChainResult::Ended;
    // `make` is moved into the timer, so the scene is built when the delay has passed, not now.
    // NextScene therefore means that a change is scheduled, not that it has happened.
    owner->scheduleOnce(
        [make = std::move(make)](float) {
            if (Scene* next = make ? make() : nullptr) Director::getInstance()->replaceScene(next);
        },
        kChainTimer, delay);
    return ChainResult::NextScene;
}

} // namespace quiz
