/*
 * Fills each column with a random number of blocks greater than the matching digit of
 * i_subTotalNumber; the child can only take blocks away and press OK. init checks the number,
 * draws the start counts and then builds the columns from them, in that order. A failed check
 * draws new counts at once and builds both columns again after a delay.
 */
#include "games/numbers/Tens_Ones_Units_Sub.h"

#include "core/overlay/StarCount.h"
#include "engine/actions/actions.h"
#include "engine/input/event_dispatcher.h"
#include "engine/render/sprite.h"
#include "engine/services/random/random_sources.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"
#include "games/numbers/common/refused_scene.h"
#include "games/numbers/tens_ones/tens_ones_columns.h"

#include <cmath>
#include <string>

using namespace engine;

int i_subTotalNumber = 0;
StarCount* o_TensOnesStarSub = nullptr;

namespace {

constexpr const char* kSceneName = "Tens_Ones_Units_Sub";
constexpr float kRebuildDelay = 2.5f;

const TensOnesLayer::Variant kTakeAway{
    .sceneName = kSceneName, .backgroundScaleY = 1.08f, .footY = 180, .letters = false, .buttonFontSize = 90,
    .buttonTextY = 1 / 2.15f};

// A start count drawn until it lies above the digit; only digits up to 8 have one.
int startCountAbove(int digit) {
    int n = 0;
    // For digit 5 the draws 0 to 5 are thrown away and 6 to 9 are accepted; for digit 8 only 9
    // ends the loop. Digit 9 would never end it, which is why init refuses such numbers before
    // drawing.
    do n = RandomSources::shared().uniformInt(0, 9);
    while (n <= digit);
    return n;
}

} // namespace

Tens_Ones_Units_Sub::Tens_Ones_Units_Sub() : TensOnesLayer(kTakeAway) {
    tens.look = &kTensColumn;
    ones.look = &kOnesColumn;
}

Scene* Tens_Ones_Units_Sub::createScene(int number) {
    i_subTotalNumber = number;
    return kit::sceneOf<Tens_Ones_Units_Sub>(kSceneName);
}

bool Tens_Ones_Units_Sub::init() {
    if (!Layer::init()) return false;
    layout = number_kit::NumberLayout::current();
    // Both digits must lie between 0 and 8: 80 and 88 pass, while 79 fails on its ones and 90 on
    // its tens.
    if (i_subTotalNumber < 0 || i_subTotalNumber > 99 || i_subTotalNumber / 10 > 8 || i_subTotalNumber % 10 > 8) {
        refusedNumber = true;
        number_kit::refuseScene(this, o_TensOnesStarSub, "tens_ones_bg.png", kOverlayZ,
                                "Tens_Ones_Units_Sub: no start count for " + std::to_string(i_subTotalNumber));
        // Still true, so the scene exists, but with no columns and no touch listener.
        return true;
    }
    kit::playOnce("Lets do this worksheet.ogg");
    targetTens = i_subTotalNumber / 10;
    targetOnes = i_subTotalNumber % 10;
    random_Tens_No_Generator();
    random_Ones_No_Generator();
    makeOverlay(o_TensOnesStarSub);
    buildScene(i_subTotalNumber);
    // Armed from the start, because the columns begin filled and this game has no add step that
    // would arm it.
    okButton->setOpacity(kArmed);
    createTensBlocks();
    createOnesBlocks();
    // Everything is decided when a touch ends, so a cancelled touch does nothing.
    touchListener = kit::listenToTouches(this, kit::Input::TurnOn);
    return true;
}

void Tens_Ones_Units_Sub::random_Tens_No_Generator() { startTensCount = startCountAbove(targetTens); }
void Tens_Ones_Units_Sub::random_Ones_No_Generator() { startOnesCount = startCountAbove(targetOnes); }

void Tens_Ones_Units_Sub::createTensBlocks() {
    buildColumn(tens, startTensCount);
    // Event dispatch is switched on whenever the tens are built, at the start as well as after a
    // failed check.
    EventDispatcher::getInstance()->setEnabled(true);
}

void Tens_Ones_Units_Sub::createOnesBlocks() { buildColumn(ones, startOnesCount); }

// Drops the blocks in one after another: each waits 0.3 s longer than the last, exactly the time
// one move takes. With start.y 180, blocks 60 high and an empty column, the third block (k = 2)
// waits 0.6 s and lands at 300. The remove button gets the same waits and heights, so it climbs
// along and ends level with the top block. A start count of 0 would build nothing.
void Tens_Ones_Units_Sub::buildColumn(TensOnesColumn& c, int startCount) {
    for (int k = 0; k < startCount; ++k) {
        Sprite* block = stackBlock(c);
        const float wait = 0.3f * static_cast<float>(k);
        const float y = std::trunc(c.start.y + static_cast<float>(c.count) * block->getContentSize().height);
        block->runAction(Sequence::create(DelayTime::create(wait),
                                          EaseBackOut::create(MoveTo::create(0.3f, {c.start.x, y}))));
        Sprite* remove = c.removeButton;
        remove->runAction(Sequence::create(DelayTime::create(wait), MoveTo::create(0.3f, {remove->getPositionX(), y}),
                                           CallFunc::create([this, remove] { remove->setScale(layout.sx, layout.sy); })));
        // Raised inside the loop because the next height is computed from it; the column thus has
        // its full count before the first block has landed.
        ++c.count;
    }
}

bool Tens_Ones_Units_Sub::onTouchBegan(Touch* touch, Event*) {
    touchPoint = kit::touchIn(this, touch);
    return true;
}

void Tens_Ones_Units_Sub::onTouchMoved(Touch* touch, Event*) { touchPoint = kit::touchIn(this, touch); }

void Tens_Ones_Units_Sub::onTouchEnded(Touch* touch, Event*) {
    touchPoint = kit::touchIn(this, touch);
    // A remove button at scale 0 (its column empty) has an empty box and is never hit.
    if (hit(tens.removeButton, touchPoint) && idle(tens.removeButton)) return removeBlock(tens);
    if (hit(ones.removeButton, touchPoint) && idle(ones.removeButton)) return removeBlock(ones);
    if (!hit(okButton, touchPoint) || okButton->getOpacity() != kArmed) return;
    // A passed check ends here, without new counts or a rebuild.
    if (check(o_TensOnesStarSub, false)) return;
    random_Ones_No_Generator();
    random_Tens_No_Generator();
    // Keyed timers: a second wrong check before they fire restarts them, so each
    // column is built once, from the last counts drawn.
    scheduleOnce([this](float) { createOnesBlocks(); }, "createOnesBlocks", kRebuildDelay);
    scheduleOnce([this](float) { createTensBlocks(); }, "createTensBlocks", kRebuildDelay);
}
