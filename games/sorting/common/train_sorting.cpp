/*
 * Runs the drag and drop of the train games: objects wait on holders, and the child carries them
 * to the carriage they name. `createView` reads the content, `buildTrain` draws the compartments
 * from it, and `putObjectOn` and `buildDragAndSparkle` add what a drag needs; all of this comes
 * before a touch can pick anything up. Picking up hides the object's card and shows one shared
 * drag sprite in its place. The release either flies a copy into the carriage or brings the card
 * back, and a voice follows after a delay. `dragging` and `selectedItem` carry the state between
 * touch calls.
 */
#include "games/sorting/common/train_sorting.h"

#include "games/sorting/common/sounds.h"

#include "core/overlay/StarCount.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"
#include "core/state/globals.h"
#include "core/state/layout_scale.h"
#include "engine/actions/actions.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/visuals/particle_system.h"

using namespace engine;

namespace sorting {
namespace {

constexpr int kCompartmentOutline = 5, kObjectOutline = 3;
constexpr float kCaptionSize = 40, kFlyTextSize = 40;
constexpr float kFly = 0.3f, kFlyTurn = 720;
constexpr float kZoneBox = 115;
// `takeUp` gives the drag sprite opacity 0 for text and 255 for a picture, so a limit between them
// tells `flyIntoCarriage` which one is held.
constexpr uint8_t kTextDragBelow = 200;
const Vec2 kParked{10000, 10000};
const Vec2 kSparkleAt{153, 505};
// A compartment's text keeps inside its carriage's card (187 wide, "TS_bogi_*.png"),
// below the caption; an object's inside the button or cloud it waits on.
const Size kCompartmentTextBox{176, 110};
constexpr float kOnHolderWidth = 0.9f, kOnHolderHeight = 0.8f;

void centreOn(Label* label, const Sprite* sprite) {
    const Size size = sprite->getContentSize();
    label->setPosition({size.width / 2, size.height / 2});
}

} // namespace

void flyIntoCarriage(Node* copy, Vec2 centre, ParticleSystem* sparkle) {
    copy->setPosition(centre);
    copy->runAction(Spawn::create(RotateBy::create(kFly, kFlyTurn), ScaleTo::create(kFly, 0)));
    if (sparkle) {
        sparkle->setPosition(centre);
        // The system waits stopped after `buildDragAndSparkle`; the reset starts it afresh at the
        // new place.
        sparkle->resetSystem();
    }
}

void TrainSortingLayer::createView(const std::string& file, const std::string& key, int maxObjects) {
    content = readTrainCompartments(file, key, maxObjects);
    logUnfinishable(content, key, 2, 5);
}

void TrainSortingLayer::buildTrain(const TrainLook& look) {
    // Sized up front because the callback below writes by index while `build` runs.
    compartmentImages.assign(static_cast<size_t>(content.compartmentCount()), Card{});
    captionLabels.assign(static_cast<size_t>(content.compartmentCount()), nullptr);
    train.build(this, look, content.compartmentCount(), [this](int i, Sprite* carriage) {
        const Compartment& c = content.compartments[static_cast<size_t>(i)];
        Card card = drawTrainEntry(c.imageName, c.size, kCompartmentOutline);
        card.sprite->setPosition({102, 87});
        if (card.isText) fitCardText(card.text, kTrainTextSize, kCompartmentTextBox);
        carriage->addChild(card.sprite);
        compartmentImages[static_cast<size_t>(i)] = card;
        Label* caption = Label::createWithSystemFont(c.label, kTrainFont, kCaptionSize);
        caption->setColor(Color3B::WHITE);
        caption->enableOutline({0, 0, 0, 255}, kObjectOutline);
        caption->setPosition({102, 170});
        carriage->addChild(caption);
        captionLabels[static_cast<size_t>(i)] = caption;
    });
}

void TrainSortingLayer::putObjectOn(int j, Sprite* holder, Vec2 at) {
    // j must be a valid index of both `content.objects` and `items`; `items` is not grown here.
    const TrainObject& o = content.objects[static_cast<size_t>(j)];
    Card card = drawTrainEntry(o.imageName, o.size, kObjectOutline);
    if (card.isText) {
        card.sprite->setScale(LayoutScale::current().mean());
        const Size room = holder->getContentSize();
        // The card is scaled by k, so the room is divided by k to get it in the text's own units:
        // a holder 200 wide with k = 0.5 gives 200 * 0.9 / 0.5 = 360. A k of 0 skips the fit and
        // its division.
        const float k = card.sprite->getScaleX();
        if (k > 0)
            fitCardText(card.text, kTrainTextSize, {room.width * kOnHolderWidth / k, room.height * kOnHolderHeight / k});
    }
    card.sprite->setPosition(at);
    holder->addChild(card.sprite);
    items[static_cast<size_t>(j)] = card;
}

void TrainSortingLayer::buildDragAndSparkle(int dragZ) {
    const LayoutScale s = LayoutScale::current();
    dragSprite = Sprite::create(kDragPicture);
    dragSprite->setScale(s.sx, s.sy);
    dragSprite->setVisible(false);
    dragSprite->setPosition(kParked);
    addChild(dragSprite, dragZ);
    dragLabel = Label::createWithSystemFont("", kTrainFont, kTrainTextSize);
    dragLabel->setColor(randomTextColour());
    dragLabel->enableOutline({0, 0, 0, 255}, kObjectOutline);
    centreOn(dragLabel, dragSprite);
    dragSprite->addChild(dragLabel);

    sparkle = ParticleSystem::create(kTrainSparkle, false);
    if (sparkle) {
        sparkle->setPosition(s.at(kSparkleAt.x, kSparkleAt.y));
        sparkle->setScale(s.sx, s.sy);
        sparkle->stopSystem();
        addChild(sparkle, kTrainOverlayZ);
    }
}

int TrainSortingLayer::compartmentFor(int item, Vec2 world) const {
    if (item < 0 || item >= content.objectCount()) return -1;
    const int target = content.objects[static_cast<size_t>(item)].target;
    // Targets count from 1 and carriages from 0, so target 3 accepts carriage 2 alone.
    return train.compartmentAt(world, [target](int i) { return target == i + 1; });
}

bool TrainSortingLayer::onTouchBegan(Touch* touch, Event*) {
    touchPoint = kit::touchIn(this, touch);
    // `takeUp` sets `dragging`, which ends the loop, so where holders overlap the first one that
    // can be picked wins. A drag already under way blocks a second.
    for (int j = 0; j < static_cast<int>(holders.size()) && !dragging; ++j)
        if (holders[static_cast<size_t>(j)]->getBoundingBox().containsPoint(touchPoint) && canPick(j)) takeUp(j);
    return true;
}

void TrainSortingLayer::takeUp(int j) {
    kit::playTap();
    selectedItem = j;
    dragging = true;
    const Card& item = items[static_cast<size_t>(j)];
    const TrainObject& o = content.objects[static_cast<size_t>(j)];
    const kit::TextCard test = kit::testTextCard(o.imageName);
    const LayoutScale s = LayoutScale::current();
    if (test.isText()) {
        dragSprite->setTexture(kDragPicture); // nothing of an earlier picture
        dragSprite->setScale(s.sx, s.sy);
        dragSprite->setOpacity(0);
        dragLabel->setString(test.text);
        dragLabel->setFontSize(item.text->getFontSize()); // as fitted to its holder
        dragLabel->setColor(item.text->getColor());
        dragLabel->setScale(1);
        dragLabel->setVisible(true);
    } else {
        dragLabel->setVisible(false);
        // The texture goes in before the scale is worked out, because the fit depends on the
        // picture the sprite shows.
        dragSprite->setTexture(o.imageName);
        dragSprite->setOpacity(255);
        const auto box = static_cast<float>(o.size);
        dragSprite->setScale(StarCount::rescaleImage(dragSprite, box, box));
    }
    // A new texture can change the sprite's size, so the label is centred again.
    centreOn(dragLabel, dragSprite);
    item.sprite->setVisible(false);
    dragSprite->setPosition(holders[static_cast<size_t>(j)]->getPosition());
    dragSprite->setVisible(true);
}

void TrainSortingLayer::onTouchMoved(Touch* touch, Event*) {
    touchPoint = kit::touchIn(this, touch);
    if (dragging) dragSprite->setPosition(touchPoint);
}

void TrainSortingLayer::onTouchEnded(Touch* touch, Event*) {
    touchPoint = kit::touchIn(this, touch);
    if (!dragging) return;
    dragging = false;
    afterLift();
    const int j = selectedItem;
    // The touch point is in this layer's space, while `compartmentAt` expects world space.
    const int compartment = compartmentFor(j, convertToWorldSpace(touchPoint));
    // A drop beside the train and one on another object's compartment end up here alike, and both
    // count as errors.
    if (compartment < 0) {
        sendBack(j);
        ++_errors;
        scheduleOnce([this](float) { wrong_appriciation(0); }, "wrong_appriciation", kVoiceDelay);
        return;
    }
    Sprite* zone = train.dropZones[static_cast<size_t>(compartment)];
    // The zone's box is what `compartmentAt` tests, so this also sets the area for later drops on
    // this carriage.
    zone->setScale(StarCount::rescaleImage(zone, kZoneBox, kZoneBox));
    flyIntoCarriage(compartment);
    scheduleOnce([this](float) { appriciation(0); }, "appriciation", kVoiceDelay);
    onRightDrop(j, compartment);
}

void TrainSortingLayer::onTouchCancelled(Touch* touch, Event*) {
    touchPoint = kit::touchIn(this, touch);
    if (!dragging) return;
    dragging = false;
    // A cancelled touch is not judged: the card returns with no error, no voice and no
    // `afterLift`.
    sendBack(selectedItem);
}

void TrainSortingLayer::sendBack(int j) {
    dragSprite->setPosition(holders[static_cast<size_t>(j)]->getPosition());
    dragSprite->setVisible(false);
    dragSprite->setPosition(kParked);
    items[static_cast<size_t>(j)].sprite->setVisible(true);
}

void TrainSortingLayer::flyIntoCarriage(int compartment) {
    Sprite* copy = nullptr;
    if (dragSprite->getOpacity() < kTextDragBelow) {
        CardLook look;
        look.fontName = kTrainFont;
        look.textSize = kFlyTextSize;
        look.textScale = 1;
        look.textColour = dragLabel->getColor();
        look.outline = kObjectOutline;
        // The "LABEL" prefix marks the name as a text card, since the drag label holds the bare
        // text.
        copy = makeCard("LABEL" + dragLabel->getString(), look).sprite;
    } else {
        copy = Sprite::create(content.objects[static_cast<size_t>(selectedItem)].imageName);
        // The copy takes the drag sprite's scale so that it starts at the size the child was
        // holding.
        copy->setScale(dragSprite->getScaleX(), dragSprite->getScaleY());
    }
    copy->setPosition(dragSprite->getPosition());
    addChild(copy, 1);
    dragSprite->setVisible(false);
    // The qualifier is needed: inside the class the member of the same name hides the free
    // function.
    sorting::flyIntoCarriage(copy, train.carriageCentre(compartment), sparkle);
}

void TrainSortingLayer::appriciation(float) { praiseAfterSilence(); }
void TrainSortingLayer::wrong_appriciation(float) { wrongAfterSilence(); }

} // namespace sorting
