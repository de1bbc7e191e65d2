/*
 * Runs a sorting round in which objects are handed out in groups of three. init loads the content
 * for the stored key, creates all buttons at once off to the right and moves the first group into
 * the row. The base layer runs the drag and relies on canPick to rule out used buttons;
 * onRightDrop records the drop, brings in the next group when one is used up and reports the end
 * to the overlay. Buttons are offered in index order, and the arithmetic in onRightDrop depends on
 * that.
 */
#include "games/sorting/FillTheTrain.h"

#include "games/kit/overlay.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"

#include "core/overlay/StarCount.h"
#include "core/state/layout_scale.h"
#include "engine/actions/actions.h"
#include "engine/input/event_listener_touch.h"
#include "engine/render/sprite.h"
#include "engine/services/audio/audio_engine.h"

using namespace engine;

std::string fillTheTrainKey;
StarCount* FillTheTrainStar = nullptr;

namespace {

constexpr const char* kSceneName = "FillTheTrain";
constexpr const char* kContentFile = "TrainView.plist";
constexpr const char* kBackground = "TS_bg.png";
constexpr const char* kButton = "TS_Button.png";
constexpr float kSlide = 0.5f, kFall = 1.5f;
const Vec2 kItemInButton{89, 88};
const Vec2 kFallBy{10, -1000};
const std::array<Vec2, FillTheTrain::kOffered> kOfferPlaces = {{{312, 93}, {512, 93}, {712, 93}}};

} // namespace

// init finds its content through fillTheTrainKey, so the key must be set before the scene is made.
// Null is stored as an empty string.
Scene* FillTheTrain::createScene(const char* key) {
    fillTheTrainKey = key ? key : "";
    return kit::sceneOf<FillTheTrain>(kSceneName);
}

// x = 1200 lies to the right of the last offer place at 712, so a button slides in from right to
// left.
Vec2 FillTheTrain::waitingPlace() { return LayoutScale::current().at(1200, 93); }

// k is a place in the row, 0 to 2, and not a button index: button 4 goes to place 1. The index
// isn't checked.
Vec2 FillTheTrain::offerPlace(int k) {
    const Vec2 p = kOfferPlaces[static_cast<size_t>(k)];
    return LayoutScale::current().at(p.x, p.y);
}

bool FillTheTrain::init() {
    if (!Layer::init()) return false;
    selectedItem = 0;
    dragging = false;
    placedCount = 0;
    createView(kContentFile, fillTheTrainKey, sorting::kTrainCapacity);
    const LayoutScale s = LayoutScale::current();

    Sprite* background = Sprite::create(kBackground);
    background->setPosition(s.at(512, 384));
    background->setScale(s.sx, s.sy);
    addChild(background);
    buildTrain(sorting::kFillTrainLook);

    const int m = content.objectCount();
    items.assign(static_cast<size_t>(m), sorting::Card{});
    placed.assign(static_cast<size_t>(m), false);
    // Index j ties together a button, its item and its placed flag, so the three lists must stay
    // in the same order.
    for (int j = 0; j < m; ++j) {
        Sprite* button = Sprite::create(kButton);
        button->setPosition(waitingPlace());
        button->setScale(s.mean());
        addChild(button);
        holders.push_back(button);
        putObjectOn(j, button, kItemInButton);
    }
    // The second test covers content with fewer than three objects: with m = 2, places 0 and 1 are
    // filled and the third stays empty.
    for (int k = 0; k < kOffered && k < m; ++k) holders[static_cast<size_t>(k)]->setPosition(offerPlace(k));

    buildDragAndSparkle(0);
    startTrain();
    listener = kit::listenToTouches(this, kit::Input::TurnOn);
    if (kit::attachOverlay(this, FillTheTrainStar, sorting::kTrainOverlayZ) && FillTheTrainStar->cornerMascot)
        FillTheTrainStar->cornerMascot->setScale(0);
    schedule([this](float) { setWheelPlate(); }, "setWheelPlate", 0);
    AudioEngine::getInstance().playEffect(sorting::kTrainHelpVoice, false, 1.0f, 0.0f, 1.0f);
    return true;
}

// The flag is set in onRightDrop, so a used button can't be lifted again during its 1.5 s fall. A
// button still waiting its turn is not ruled out by this test.
bool FillTheTrain::canPick(int j) const { return !placed[static_cast<size_t>(j)]; }

void FillTheTrain::onRightDrop(int j, int) {
    placed[static_cast<size_t>(j)] = true;
    const int c = ++placedCount;
    const int m = content.objectCount();
    // When c is a multiple of 3, buttons 0 to c - 1 are used up and the next group starts at index
    // c. With 8 objects, c = 3 brings in buttons 3, 4 and 5, starting 0, 1 and 2 s later; c = 6
    // brings in 6 and 7, and c + k < m stops the loop there.
    if (c % kOffered == 0)
        for (int k = 0; k < kOffered && c + k < m; ++k)
            holders[static_cast<size_t>(c + k)]->runAction(Sequence::create(
                DelayTime::create(static_cast<float>(k)), MoveTo::create(kSlide, offerPlace(k))));
    if (c == m && !completed) {
        completed = true;
        if (FillTheTrainStar) FillTheTrainStar->call_level_complete();
    }
    Sprite* button = holders[static_cast<size_t>(j)];
    // The button may still have a slide running; stopping it keeps two moves from working against
    // each other. From y = 93 the fall ends at -907.
    button->stopAllActions();
    button->runAction(MoveBy::create(kFall, kFallBy));
}

// A call made while there is no listener does nothing.
void FillTheTrain::touchOn() {
    if (listener) listener->setEnabled(true);
}

void FillTheTrain::touchOff() {
    if (listener) listener->setEnabled(false);
}

// The factor replaces the sprite's scale on both axes, so its proportions are kept. A null sprite
// is ignored.
void FillTheTrain::reSizeImage(Sprite* sprite, float w, float h) {
    if (sprite) sprite->setScale(StarCount::rescaleImage(sprite, w, h));
}
