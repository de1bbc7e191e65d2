/*
 * Builds a scene in which two answer words must be dropped on the boxes that carry the same tag.
 * createScene stores the run in file-level variables, and init takes its pattern from there, so
 * they must be set before the scene is made. init reads and checks the pattern, deals the start
 * places, builds the pictures and hands the answers to the drag, which calls judge when one is let
 * go. The second right drop moves patternIndex on and either schedules the next scene or tells the
 * overlay that the level is complete.
 */
#include "games/quiz/New_Small_Big.h"

#include "games/kit/overlay.h"
#include "games/quiz/common/quiz_kit.h"

#include "core/overlay/StarCount.h"
#include "core/screen/voices.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/state/globals.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/plist/plist_file.h"
#include "engine/services/random/random_sources.h"
#include "engine/services/value/value.h"
#include "engine/skeleton/figure.h"
#include "engine/visuals/particle_system.h"

using namespace engine;
using namespace quiz;

// The run lives outside the class because each pattern replaces the scene; these variables carry
// the keys, the position and the count from one scene to the next.
std::array<std::string, kSmallBigKeys> tepmKey;
std::string patternKey;
int patternIndex = 0;
int patternCount = 0;
StarCount* New_Small_BigStar = nullptr;

namespace {
constexpr const char* kSceneName = "New_Small_Big";
constexpr const char* kContent = "New_Small_Big.plist";
constexpr const char* kOpeningVoice = kHelpSelectVoice;
constexpr const char* kTapSound = kit::kTapVoice;
// A held answer (2000) rises above the overlay (1000), while a resting one (5) lies below it. At
// -1000 the hand is hidden behind the background, which sits at 0.
constexpr int kOverlayZ = 1000, kGroupZ = 3, kAnswerZ = 5, kSparksZ = 20, kHeldZ = 2000, kHandBehind = -1000;
// Looks almost opaque but differs from 255, which is how canPick tells a placed answer from a free
// one.
constexpr uint8_t kPlaced = 250;
// Index 0 is the left box and index 1 the right; the answers and their tags are paired with the
// boxes by this order.
constexpr std::array<Vec2, 2> kDropBoxes = {{{327, 560}, {678, 560}}};
constexpr Vec2 kStartLeft{345, 60}, kStartRight{685, 60};
constexpr float kRepeatAfter = 0.5f;

// A missing key and a value of the wrong kind both give null, so callers need one test for the two
// cases.
const Value* dictAt(const Value& v, const std::string& key) {
    const Value* d = v.find(key);
    return d && d->isMap() ? d : nullptr;
}

// A group: its picture, scale and count items at "Item%d_x" / "Item%d_y".
std::optional<SmallBigGroupData> readGroup(const Value& pattern, const char* dataKey, const char* nameKey,
                                           const char* countKey, std::string& problem) {
    // Each lookup depends on the group being there, so a missing group makes all of them null and
    // the single test below catches it before anything is converted.
    const Value* group = dictAt(pattern, dataKey);
    const Value* name = group ? group->find(nameKey) : nullptr;
    const Value* scale = group ? group->find("scale") : nullptr;
    const Value* count = pattern.find(countKey);
    const Value* xs = group ? dictAt(*group, "PositionX") : nullptr;
    const Value* ys = group ? dictAt(*group, "PositionY") : nullptr;
    if (!name || !name->isString() || !scale || !scale->isNumber() || !count || !count->isNumber() || !xs || !ys) {
        problem = std::string(dataKey) + " or " + countKey + " is missing or of the wrong kind";
        return std::nullopt;
    }
    const int n = count->asInt();
    // The count comes from the content file, so it is checked before the loop trusts it: 20 is
    // accepted, 21 or -1 rejects the group.
    if (n < 0 || n > kSmallBigGroup) {
        problem = std::string(countKey) + " " + std::to_string(n) + " is outside 0..20";
        return std::nullopt;
    }
    SmallBigGroupData g{name->asString(), scale->asFloat(), {}};
    // Items are numbered from 1 in the file, so a count of 3 reads Item1 to Item3. One missing
    // coordinate rejects the whole group; a half-filled group would change the answer the picture
    // shows.
    for (int i = 1; i <= n; ++i) {
        const Value* x = xs->find("Item" + std::to_string(i) + "_x");
        const Value* y = ys->find("Item" + std::to_string(i) + "_y");
        if (!x || !y || !x->isNumber() || !y->isNumber()) {
            problem = std::string(dataKey) + ": no position for item " + std::to_string(i);
            return std::nullopt;
        }
        g.items.push_back({x->asFloat(), y->asFloat()});
    }
    return g;
}
} // namespace

namespace quiz {
SmallBigRead readSmallBig(const Value& root, const std::string& key) {
    SmallBigRead r;
    const Value* pattern = dictAt(root, key);
    const Value* texts = pattern ? dictAt(*pattern, "panel_text") : nullptr;
    const Value* t1 = texts ? texts->find("text1") : nullptr;
    const Value* t2 = texts ? texts->find("text2") : nullptr;
    const Value* font = pattern ? pattern->find("font_size") : nullptr;
    if (!pattern || !t1 || !t2 || !t1->isString() || !t2->isString() || !font || !font->isNumber()) {
        r.problem = "pattern \"" + key + "\" is missing or has no answers";
        return r;
    }
    auto left = readGroup(*pattern, "left_image_data", "left_image_name", "maxleft", r.problem);
    // The right group is read only after the left one succeeded, so `problem` still holds the
    // message of the first failure.
    auto right = left ? readGroup(*pattern, "right_image_data", "right_image_name", "maxright", r.problem) : std::nullopt;
    if (!left || !right) {
        r.problem = "pattern \"" + key + "\": " + r.problem;
        return r;
    }
    r.data = SmallBigData{{t1->asString(), t2->asString()}, font->asInt(), std::move(*left), std::move(*right)};
    return r;
}
} // namespace quiz

Scene* New_Small_Big::createScene(std::string* keys, int index, int count) {
    // A run longer than the room is cut to it (and logged); the keys may be tepmKey itself.
    const int n = storeKeys(tepmKey.data(), kSmallBigKeys, keys, count);
    if (n != count) log("New_Small_Big: a run of %d keys; %d kept", count, n);
    patternIndex = index;
    patternCount = n;
    // The index is tested against the keys kept, not the count asked for: with 60 keys cut to 50,
    // index 55 gives an empty key instead of reading past the array. The test for a negative index
    // must come before the cast to size_t.
    patternKey = index >= 0 && index < n ? tepmKey[static_cast<size_t>(index)] : std::string();
    return kit::sceneOf<New_Small_Big>(kSceneName);
}

bool New_Small_Big::init() {
    if (!Layer::init()) return false;
    scale = LayoutScale::current();
    if (StarCount* overlay = kit::attachOverlay(this, New_Small_BigStar, kOverlayZ); overlay && overlay->mascotFigure)
        overlay->mascotFigure->setPosition(scale.at(100, 100));
    AudioEngine::getInstance().playEffect(kOpeningVoice);

    // One random bit deals the two start slots; answer 1 always belongs to the left box.
    const bool straight = RandomSources::shared().uniformInt(0, 1) == 1;
    // With the bit at 0, answer 0 starts on the right with tag 2, and box 0 gets tag 2 as well.
    // Boxes and answers take their tags from the same array, so the pairs hold for either deal.
    answerStarts = {scale.at(straight ? kStartLeft.x : kStartRight.x, 60),
                    scale.at(straight ? kStartRight.x : kStartLeft.x, 60)};
    answerTags = {straight ? 1 : 2, straight ? 2 : 1};
    // Must come before the `if (data)` block below. When the pattern can't be read, `data` stays
    // empty and the scene shows its boxes without answers or groups.
    GetData();

    auto sprite = [this](const std::string& file, Vec2 at, int z) { return addPicture(this, file, at, z, scale); };
    sprite("Answer_BG.png", {512, 384}, 0);
    sprite("Answerholder.png", {382, 379}, 1);
    sprite("Answerholder.png", {733, 375}, 1);
    for (size_t i = 0; i < 2; ++i) {
        dropBoxes[i] = sprite("Answerpanal_button.png", kDropBoxes[i], 2);
        dropBoxes[i]->setScale(0.8f * scale.sx, 0.8f * scale.sy);
        dropBoxes[i]->setTag(answerTags[i]);
    }
    sprite("Answerpanal.png", {512, 73}, 1);
    sprite("Answerpanal_button.png", {348, 63}, 2);
    sprite("Answerpanal_button.png", {679, 63}, 2);

    if (data) {
        for (size_t i = 0; i < 2; ++i) {
            Label* a = Label::createWithSystemFont(data->texts[i], "cars.ttf", static_cast<float>(data->fontSize),
                                                   {302, 224}, TextHAlignment::CENTER, TextVAlignment::CENTER);
            a->setPosition(answerStarts[i]);
            // Scale 0 is refused by canPick, so an answer can't be picked up before its delay has
            // passed and it starts to grow.
            a->setScale(0);
            a->setColor(Color3B::YELLOW);
            a->setTag(answerTags[i]);
            addChild(a, kAnswerZ);
            a->runAction(Sequence::create(DelayTime::create(i == 0 ? 0.9f : 1.2f),
                                          EaseBackOut::create(ScaleTo::create(1.0f, scale.sx, scale.sy))));
            answers[i] = a;
            drag.add(a);
            // The start is stored so that the drag can take the answer back there after a refused
            // drop or a lost touch.
            drag.setStart(a, answerStarts[i]);
        }
        const SmallBigGroupData* sides[2] = {&data->left, &data->right};
        for (size_t s = 0; s < 2; ++s)
            for (Vec2 at : sides[s]->items) {
                Sprite* p = Sprite::create(sides[s]->picture);
                // The group positions are screen points and are used as stored; only the picture's
                // size follows the layout scale.
                p->setPosition(at);
                p->setScale(sides[s]->scale * scale.sx, sides[s]->scale * scale.sy);
                addChild(p, kGroupZ);
                groups[s].push_back(p);
            }
    }

    kit::HintHandLook look;
    look.visible = false;
    // The hand is made for each pattern, even when no hint is shown, because onPick uses it
    // without a null test.
    hand = hintHand.create(this, answerStarts[0], look);
    if (patternIndex != 0 || !data) {
        hand->setLocalZOrder(kHandBehind);
    } else {
        hand->setVisible(true);
        hand->setOpacity(0);
        kit::Tour tour;
        tour.wait = 1.0f;
        // The tour leads from answer 0 to box 0, which share a tag, so the hint shows a correct
        // move. It runs for the first pattern of a run only.
        hintHand.tour(answerStarts[0], dropBoxes[0]->getPosition(), tour);
    }
    // The effect may fail to load, so each use tests the pointer. It is stopped here and stays
    // still until judge restarts it over a box.
    sparks = ParticleSystem::create("toolComplete.plist");
    if (sparks) {
        sparks->setScale(scale.sx, scale.sy);
        addChild(sparks, kSparksZ);
        sparks->stopSystem();
    }

    drag.raisedZ = kHeldZ;
    // Opacity 255 rules out answers that judge has already placed, so the same answer can't count
    // twice towards the two right drops.
    drag.canPick = [](Node* a) { return a->getOpacity() == 255 && a->getScaleX() > 0; };
    drag.onPick = [this](Node*) {
        AudioEngine::getInstance().playEffect(kTapSound);
        hand->stopAllActions();
        hand->setLocalZOrder(kHandBehind);
    };
    // The result of judge tells the drag what to do: true leaves the answer where judge put it,
    // false sends it back to its start.
    drag.onDrop = [this](Node* a, Vec2) { return judge(a); };
    kit::listenToTouches(this, kit::Input::TurnOn);
    return true;
}

void New_Small_Big::GetData() {
    SmallBigRead r = readSmallBig(*readPlistShared(kContent), patternKey);
    if (!r.data) {
        log("New_Small_Big: %s; the pattern shows without groups", r.problem.c_str());
        return;
    }
    // The sizes are logged before the move below, which empties r.data's vectors.
    log("left_no **** %d", static_cast<int>(r.data->left.items.size()));
    log("right_no **** %d", static_cast<int>(r.data->right.items.size()));
    data = std::move(r.data);
}

bool New_Small_Big::onTouchBegan(Touch* touch, Event*) {
    touchPoint = kit::touchIn(this, touch);
    drag.began(touch);
    return true;
}

void New_Small_Big::onTouchMoved(Touch* touch, Event*) {
    touchPoint = kit::touchIn(this, touch);
    drag.moved(touch);
}

void New_Small_Big::onTouchEnded(Touch* touch, Event*) {
    touchPoint = kit::touchIn(this, touch);
    drag.ended(touch);
}

// A lost touch puts the held answer back at its start and z, with no voice and no error.
void New_Small_Big::onTouchCancelled(Touch* touch, Event*) { drag.cancelled(touch); }

// The box's centre must lie inside the answer's bounds; touching an edge is not enough. At scale 1
// an answer 302 by 224 let go at (400, 600) spans x 249 to 551 and y 488 to 712, so it covers the
// centre (327, 560) and gives 1. The result counts from 1 to keep 0 free for a miss.
int New_Small_Big::boxUnder(const Node* answer) const {
    const Rect box = answer->getBoundingBox();
    for (size_t i = 0; i < 2; ++i)
        if (box.containsPoint(dropBoxes[i]->getPosition())) return static_cast<int>(i) + 1;
    return 0;
}

// A miss and a wrong box both send the answer back with the wrong voice, but only the wrong box
// adds to _errors and makes the mascot sad.
bool New_Small_Big::judge(Node* answer) {
    const int hit = boxUnder(answer);
    if (hit == 0) {
        wrong_appriciation(0);
        return false;
    }
    Sprite* box = dropBoxes[static_cast<size_t>(hit - 1)];
    if (box->getTag() != answer->getTag()) {
        if (New_Small_BigStar) New_Small_BigStar->sadAnimation(0);
        ++_errors;
        wrong_appriciation(0);
        return false;
    }
    // Takes the answer off the drag's raised z, so that it lies under the overlay again.
    answer->setLocalZOrder(kAnswerZ);
    answer->setPosition(box->getPosition());
    answer->setOpacity(kPlaced);
    if (sparks) {
        sparks->setPosition(box->getPosition());
        sparks->resetSystem();
    }
    appriciation(0);
    // patternIndex moves on here, before the delay, and Replace_Repeat reads it afterwards. In a
    // run of 3, finishing index 0 gives 1 and brings the next scene; finishing index 2 gives 3,
    // which is not below the count, so the level is complete.
    if (++rightDrops == 2) {
        ++patternIndex;
        if (patternIndex < patternCount)
            scheduleOnce([this](float) { Replace_Repeat(); }, "Replace_Repeat", kRepeatAfter);
        else if (New_Small_BigStar)
            New_Small_BigStar->call_level_complete();
    }
    if (New_Small_BigStar) New_Small_BigStar->happyAnimation(0);
    return true;
}

void New_Small_Big::appriciation(float) { playPraise(Effects::StopFirst); }
void New_Small_Big::wrong_appriciation(float) { playWrong(Effects::StopFirst); }

void New_Small_Big::Replace_Repeat() {
    // Passes the stored keys back to createScene, so source and target are the same array; the
    // count was already cut to the room when the run began.
    Director::getInstance()->replaceScene(createScene(tepmKey.data(), patternIndex, patternCount));
}

// These two act on the shared dispatcher, so they switch input for other listeners too, not just
// for this layer.
void New_Small_Big::Touch_Enable() { EventDispatcher::getInstance()->setEnabled(true); }
void New_Small_Big::Touch_Disable() { EventDispatcher::getInstance()->setEnabled(false); }
void New_Small_Big::Tap_Sound() { AudioEngine::getInstance().playEffect("otherbutton.ogg"); }
void New_Small_Big::Entry_Sound() { AudioEngine::getInstance().playEffect(""); }
void New_Small_Big::Start_Vocal() { AudioEngine::getInstance().playEffect(""); }
