/*
 * Deals four pictures over four pots and judges which one the child taps as the odd one. init
 * schedules the first deal, and the tap that opens the stage leads to hint, which demonstrates the
 * answer on turn 1, shrinks the pictures, turns touches on and schedules the next deal. judge then
 * handles each tapped picture, and a right answer either completes the level or calls hint for
 * another round. The odd picture is known only by its slot's tag: generateNewItems sets it, and
 * hint or judge must clear it before the next deal.
 */
#include "games/quiz/Magic_OddOneOut.h"

#include "games/kit/overlay.h"
#include "games/quiz/common/quiz_kit.h"

#include "core/overlay/StarCount.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"
#include "core/state/globals.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/touch.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/services/plist/plist_file.h"
#include "engine/services/value/value.h"
#include "engine/skeleton/figure.h"
#include "engine/visuals/particle_system.h"

using namespace engine;
using namespace quiz;

std::string magicKeyName;
int i_totalLimit = kMagicAnsweredTurns;
StarCount* o_magicStar = nullptr;

namespace {
constexpr const char* kSceneName = "Magic_OddOneOut";
constexpr const char* kContent = "MagicOddOut.plist";
constexpr const char* kShowVoice = "Tap the odd object from the group of objects.ogg";
constexpr int kSignZ = 10;
constexpr float kAfterRightVanish = 0.5f;
constexpr float kDemonstrationAfter = 8; // after the opening layer has left

} // namespace

namespace quiz {
// Reads the first four names and ignores the rest of a longer list. On any failure names stays
// empty and problem says why; pictures are counted from 1 there, so a bad element 2 is reported as
// picture 3.
OddOutRead readOddOut(const Value& root, const std::string& key) {
    OddOutRead r;
    const Value* entry = root.isMap() ? root.find(key) : nullptr;
    if (!entry || !entry->isArray()) {
        r.problem = "\"" + key + "\" is missing or not a list of pictures";
        return r;
    }
    if (entry->size() < kOddOutPictures) {
        r.problem = "\"" + key + "\" names " + std::to_string(entry->size()) + " pictures, four needed";
        return r;
    }
    OddOutNames names;
    for (size_t i = 0; i < names.size(); ++i) {
        const Value& v = entry->at(i);
        if (!v.isString() || v.asString().empty()) {
            r.problem = "\"" + key + "\": picture " + std::to_string(i + 1) + " is not a name";
            return r;
        }
        names[i] = v.asString();
    }
    r.names = std::move(names);
    return r;
}
} // namespace quiz

Scene* Magic_OddOneOut::createScene(const char* key, int count) {
    magicKeyName = key ? key : "";
    i_totalLimit = count;
    return kit::sceneOf<Magic_OddOneOut>(kSceneName);
}

bool Magic_OddOneOut::init() {
    if (!Layer::init()) return false;
    vanishDelay = 6.2f;
    popTime = 0.6f;
    turn = 0;
    openingFlag = true;
    // Replaces the count that createScene stored, so judge compares against 1 whatever the caller
    // passed.
    i_totalLimit = kMagicAnsweredTurns;
    if (StarCount* overlay = kit::attachOverlay(this, o_magicStar, kMagicOverlayZ); overlay && overlay->mascotFigure)
        overlay->mascotFigure->setScale(0);

    stage.build(this, oddOneOutShow());
    OddOutRead r = readOddOut(*readPlistShared(kContent), magicKeyName);
    if (r.names) names = std::move(r.names);
    else log("Magic_OddOneOut: %s %s; the stage shows no pictures", kContent, r.problem.c_str());

    // Four empty sprites are made once and given new textures at every deal. They are placed from
    // the pots, so the stage has to be built first, and they exist even when no names were read,
    // which lets the touch loop use them unchecked.
    for (size_t j = 0; j < slots.size(); ++j) {
        Sprite* slot = Sprite::create();
        slot->setPosition(stage.pots[j]->getPosition());
        slot->setScale(0);
        addChild(slot, 0);
        slots[j] = slot;
    }
    // The first deal runs from the scheduler, not inside init. It makes turn 1 and sets the odd
    // tag, both of which hint needs for its demonstration.
    scheduleOnce([this](float dt) { generateNewItems(dt); }, "generateNewItems", 0);
    stage.buildFront();
    stage.startIdle(3.0f);
    stage.listen(kit::listenToTouches(this, kit::Input::TurnOn));
    return true;
}

void Magic_OddOneOut::generateNewItems(float) {
    if (o_magicStar && o_magicStar->instructionLabel) o_magicStar->instructionLabel->setVisible(false);
    ++turn;
    if (!names) return;
    // Reset to 0, 1, 2, 3 and shuffled at every deal. With the result 2, 3, 0, 1, slot 1 shows
    // name 3, the odd one, and gets the tag.
    for (size_t j = 0; j < dealOrder.size(); ++j) dealOrder[j] = static_cast<int>(j);
    randomize(dealOrder.data(), kOddOutPictures, ShuffleSource::System32);
    const float mean = stage.scale.mean();
    for (size_t j = 0; j < slots.size(); ++j) {
        Sprite* slot = slots[j];
        const auto name = static_cast<size_t>(dealOrder[j]);
        // Only the odd slot is tagged and the others keep their old tags. If the previous odd slot
        // had not been retagged, two slots would now count as right.
        if (name == kOddOutPictures - 1) slot->setTag(kOddSlotTag);
        slot->setTexture((*names)[name]);
        // Kept per slot because judge pulses the picture and has to bring it back to this same
        // size.
        baseScale[j] = StarCount::rescaleImage(slot, 100, 100);
        slot->runAction(Spawn::create(EaseBackOut::create(ScaleTo::create(popTime, baseScale[j] * mean)),
                                      RotateBy::create(popTime, -360)));
    }
}

void Magic_OddOneOut::pylkaAnimation(float) { stage.pylkaAnimation(); }

// Ends the current deal and prepares the next one; on turn 1 it first shows the answer. Without
// names there is nothing to show, so it only turns touches on.
void Magic_OddOneOut::hint() {
    if (!names) {
        touch_enable();
        return;
    }
    const float mean = stage.scale.mean();
    if (turn == 1) {
        kit::playOnce(kShowVoice);
        Node* odd = getChildByTag(kOddSlotTag);
        if (Sprite* hand = stage.hand.sprite(); hand && odd) {
            hand->setPosition(slots[0]->getPosition());
            hand->setOpacity(255);
            hand->setRotation(0);
            // The hand's steps add up to 5.9 s, just inside the 6.2 s after which the pictures
            // begin to shrink.
            hand->runAction(Sequence::create(
                MoveTo::create(1.5f, slots[3]->getPosition()), DelayTime::create(0.3f),
                MoveTo::create(1.5f, odd->getPosition()), DelayTime::create(0.3f), ScaleTo::create(0.2f, 0.9f * mean),
                ScaleTo::create(0.2f, mean), ScaleTo::create(0.2f, 0.9f * mean), ScaleTo::create(0.2f, mean),
                FadeOut::create(1.5f)));
        }
        if (odd) {
            // The picture hops at 5 s for 0.2 s, and the sign appears at 5.2 s as the hop ends. It
            // has faded by 6.2 s, when the pictures start to go.
            odd->runAction(Sequence::create(DelayTime::create(5), JumpBy::create(0.2f, {0, 0}, 10, 4)));
            Sprite* right = Sprite::create("Right_Sign.png");
            right->setPosition(odd->getPosition());
            right->setScale(0);
            addChild(right, kSignZ);
            right->runAction(Sequence::create(
                DelayTime::create(5.2f), CallFunc::create([right, s = stage.scale] { right->setScale(s.sx, s.sy); }),
                Spawn::create(ScaleTo::create(1, 2 * mean), FadeOut::create(1))));
            // The demonstrated picture loses its odd tag at once; the actions above already hold
            // its node and position, so they are not affected.
            odd->setTag(kJudgedTag);
        }
    }
    // Each slot turns touches on when it has shrunk to nothing, so taps are taken again only once
    // the old pictures are gone.
    for (Sprite* slot : slots)
        slot->runAction(Sequence::create(DelayTime::create(vanishDelay),
                                         Spawn::create(EaseBackIn::create(ScaleTo::create(popTime, 0)),
                                                       RotateBy::create(popTime, 360)),
                                         CallFunc::create([this] { touch_enable(); })));
    // The new deal comes when the old pictures have finished shrinking: 6.2 + 0.6 = 6.8 s after
    // the demonstration starts, or 0.5 + 0.6 = 1.1 s after a right answer. An earlier deal would
    // change textures still in view.
    scheduleOnce([this](float dt) { generateNewItems(dt); }, "generateNewItems", vanishDelay + popTime);
}

bool Magic_OddOneOut::onTouchBegan(Touch* touch, Event*) {
    touchPoint = touch->getLocation();
    if (openingFlag) {
        if (stage.opensAt(touchPoint)) {
            openingFlag = false;
            stage.open([this] { hint(); }, kDemonstrationAfter, nullptr);
        }
        return true;
    }
    const Vec2 at = convertToNodeSpace(touchPoint);
    for (size_t j = 0; j < slots.size(); ++j)
        if (slots[j]->getBoundingBox().containsPoint(at)) judge(j);
    return true;
}

void Magic_OddOneOut::onTouchMoved(Touch* touch, Event*) { touchPoint = touch->getLocation(); }
void Magic_OddOneOut::onTouchEnded(Touch* touch, Event*) { touchPoint = touch->getLocation(); }

// A wrong tap wobbles the picture, counts an error and leaves touches on, so the child can try
// again. A right tap goes on to the pulse, the bursts and the next step.
void Magic_OddOneOut::judge(size_t j) {
    Sprite* slot = slots[j];
    const float mean = stage.scale.mean();
    kit::playTap();
    if (slot->getTag() != kOddSlotTag) {
        magicWobble(slot);
        depreciation();
        sign("Wrong_Sign.png", slot->getPosition());
        ++_errors;
        return;
    }
    slot->runAction(Sequence::create(ScaleTo::create(0.2f, (baseScale[j] + 0.05f) * mean),
                                     ScaleTo::create(0.2f, baseScale[j] * mean)));
    if (stage.sparkles) {
        stage.sparkles->setPosition(slot->getPosition());
        stage.sparkles->resetSystem();
    }
    // Stays off after the last answer; otherwise the shrinking slots in hint turn it on again.
    touch_disable();
    // The demonstration is turn 1, so the first answered deal is turn 2, and 2 - 1 equals the
    // limit of 1: the level completes on the first right answer.
    if (turn - 1 == i_totalLimit) {
        if (o_magicStar) o_magicStar->call_level_complete();
    } else {
        vanishDelay = kAfterRightVanish;
        hint();
    }
    // The pot under the picture: its tag is 100 (k + 1) times the tag-10 picture's.
    for (size_t k = 0; k < stage.pots.size(); ++k)
        if (stage.pots[k]->getTag() == kJudgedTag * static_cast<int>(k + 1) * slots[k]->getTag() && stage.bursts[k])
            stage.bursts[k]->resetSystem();
    // Has to come after the burst loop, which needs the tag still at 10: for slot 2 it looks for
    // pot tag 100 * 3 * 10 = 3000.
    slot->setTag(kJudgedTag);
    kit::playOnce("aabra ka daabra.ogg");
    sign("Right_Sign.png", slot->getPosition());
    stage.cheer();
}

// A sign over a picture that grows to twice its size and fades in 1 s.
void Magic_OddOneOut::sign(const char* file, Vec2 at) {
    const LayoutScale& s = stage.scale;
    Sprite* mark = Sprite::create(file);
    mark->setPosition(at);
    mark->setScale(s.sx, s.sy);
    addChild(mark, kSignZ);
    mark->runAction(Spawn::create(ScaleTo::create(1, 2 * s.mean()), FadeOut::create(1)));
}

void Magic_OddOneOut::depreciation() { playWrong(Effects::StopFirst); }
void Magic_OddOneOut::touch_enable() { stage.touchOn(true); }
void Magic_OddOneOut::touch_disable() { stage.touchOn(false); }
