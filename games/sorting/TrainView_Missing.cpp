/*
 * Builds and plays a drag-and-drop worksheet from one plist entry. createScene keeps the key in a
 * global, init has Data_Get load the entry into parallel vectors and lays out the train, the tiles
 * and one shared drag label, and the touch handlers do the rest. While dragging is true,
 * selectedTile is the tile whose own label is hidden and dragLabel shows its text instead. The tag
 * on a carriage's drop zone says which tile target it accepts; a right drop overwrites it, so the
 * zones also record what is filled.
 */
#include "games/sorting/TrainView_Missing.h"

#include "games/sorting/common/sounds.h"
#include "games/sorting/common/train_compartments.h"
#include "games/sorting/common/train_sorting.h"

#include "games/kit/overlay.h"
#include "games/kit/rules/timed_shuffle.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "core/state/layout_scale.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/visuals/particle_system.h"

#include <algorithm>
#include <set>

using namespace engine;

std::string Key_Train_Missing;
StarCount* TrainView_MissingStar = nullptr;

namespace {

constexpr const char* kSceneName = "FillTheTrain"; // the instruction entry it shares
constexpr const char* kContentFile = "Train_MissingPlist.plist";
constexpr const char* kBackground = "TS_bg.png";
constexpr const char* kPanel = "bg_Number_Panal.png";
constexpr int kOverlayZ = 100;
constexpr int kCarriageOutline = 5, kTileOutline = 3;
constexpr float kFlyTextSize = 40, kPanelScale = 0.8f, kFall = 1.5f;
const Vec2 kLabelInCarriage{102, 92};
// Far outside the 1024 by 768 design area, where the unused drag label waits.
const Vec2 kParked{10000, 10000};
const Vec2 kFallBy{10, -1000};
const Vec2 kSparkleAt{153, 505};
// Design units, about 170 apart; tileSlot turns them into screen positions.
const std::array<Vec2, TrainView_Missing::kTileSlots> kSlotPlaces = {
    {{90, 107}, {260, 108}, {430, 107}, {600, 106}, {770, 106}, {940, 106}}};

Label* trainText(const std::string& text, float size, int outline) {
    Label* label = Label::createWithSystemFont(text, sorting::kTrainFont, size);
    label->setColor(sorting::randomTextColour());
    label->enableOutline({0, 0, 0, 255}, outline);
    return label;
}

// What the game's own rules leave unfinishable; the entry is played as it stands.
void logUnfinishable(const sorting::TrainCompartments& d, const std::string& key) {
    if (!d.found) return;
    const int n = d.compartmentCount();
    if (n >= 5) log("\"%s\": %d carriages, the fifth stops off the screen", key.c_str(), n);
    if (d.objectCount() < n) log("\"%s\": %d tiles for %d carriages", key.c_str(), d.objectCount(), n);
    // insert reports false for a value already in the set, so tags 1, 2, 1 are logged at the third
    // carriage.
    std::set<int> tags;
    for (const sorting::Compartment& c : d.compartments) {
        if (!tags.insert(c.tag).second) log("\"%s\": the tag %d stands on two carriages", key.c_str(), c.tag);
        // onTouchEnded writes this same value on a used drop zone, so a carriage that starts with
        // it cannot be told from a filled one.
        if (c.tag == TrainView_Missing::kFilledTag) log("\"%s\": tag 10 marks a filled carriage", key.c_str());
        if (c.imageName.find('_') == std::string::npos)
            log("\"%s\": \"%s\" has no blank", key.c_str(), c.imageName.c_str());
    }
}

} // namespace

Scene* TrainView_Missing::createScene(std::string key) {
    // Stored before the layer is built, because Data_Get takes the key from this global.
    Key_Train_Missing = std::move(key);
    return kit::sceneOf<TrainView_Missing>(kSceneName);
}

// k must be 0 to 5; the index is not checked.
Vec2 TrainView_Missing::tileSlot(int k) {
    const Vec2 p = kSlotPlaces[static_cast<size_t>(k)];
    return LayoutScale::current().at(p.x, p.y);
}

// Index i means the same carriage in all carriage vectors and the same tile in all tile vectors.
// The rows are appended, so a second call on one layer would leave the old rows in front of the
// new ones.
void TrainView_Missing::Data_Get() {
    const sorting::TrainCompartments d = sorting::readTrainCompartments(kContentFile, Key_Train_Missing, kTileSlots);
    logUnfinishable(d, Key_Train_Missing);
    compartmentCount = d.compartmentCount();
    objectCount = d.objectCount();
    for (const sorting::Compartment& c : d.compartments) {
        carriageTexts.push_back(c.imageName);
        carriageLabelTexts.push_back(c.label);
        carriageFontSizes.push_back(c.size);
        carriageTags.push_back(c.tag);
    }
    for (const sorting::TrainObject& o : d.objects) {
        tileFontSizes.push_back(o.size);
        tileTexts.push_back(o.imageName);
        tileTargets.push_back(o.target);
    }
    // Starts as 0, 1, 2 and so on, so that shuffling in init still gives each tile a slot of its
    // own.
    slotOrder.resize(static_cast<size_t>(objectCount));
    for (int i = 0; i < objectCount; ++i) slotOrder[static_cast<size_t>(i)] = i;
}

bool TrainView_Missing::init() {
    if (!Layer::init()) return false;
    dragging = false;
    selectedTile = 0;
    placedCount = 0;
    Data_Get();
    if (kit::attachOverlay(this, TrainView_MissingStar, kOverlayZ) && TrainView_MissingStar->cornerMascot)
        TrainView_MissingStar->cornerMascot->setScale(0, 0);
    const LayoutScale s = LayoutScale::current();

    Sprite* background = Sprite::create(kBackground);
    background->setPosition(s.at(512, 384));
    background->setScale(s.sx, s.sy);
    addChild(background);

    // Sized before build, since the callback below writes its label by index.
    carriageLabels.assign(static_cast<size_t>(compartmentCount), nullptr);
    train.build(this, sorting::kMissingTrainLook, compartmentCount, [this](int i, Sprite* carriage) {
        Label* label = trainText(carriageTexts[static_cast<size_t>(i)],
                                 static_cast<float>(carriageFontSizes[static_cast<size_t>(i)]), kCarriageOutline);
        // The label is a child of the carriage, so this is in the carriage's own units and the
        // text rides along as the train moves.
        label->setPosition(kLabelInCarriage);
        carriage->addChild(label, 1);
        carriageLabels[static_cast<size_t>(i)] = label;
    });
    // The tags carry the content's matching numbers onto the zones that carriageFor searches.
    for (int i = 0; i < compartmentCount; ++i)
        train.dropZones[static_cast<size_t>(i)]->setTag(carriageTags[static_cast<size_t>(i)]);

    // slotOrder[i] is the slot of tile i. With 2, 0, 1 the first tile stands in slot 2, at design
    // point 430, 107, and the second in slot 0.
    randomize(slotOrder.data(), objectCount);
    for (int i = 0; i < objectCount; ++i) {
        Sprite* panel = Sprite::create(kPanel);
        panel->setPosition(tileSlot(slotOrder[static_cast<size_t>(i)]));
        panel->setScale(kPanelScale * s.mean());
        addChild(panel);
        tilePanels.push_back(panel);
        Label* label = trainText(tileTexts[static_cast<size_t>(i)],
                                 static_cast<float>(tileFontSizes[static_cast<size_t>(i)]), kTileOutline);
        // The label is a sibling of the panel, not its child: it keeps its own scale, and hiding
        // it on pick-up leaves the panel in place.
        label->setPosition(panel->getPosition());
        addChild(label);
        tileLabels.push_back(label);
    }
    // Added after the tiles so that it is drawn above them. Its text and colour are replaced at
    // each pick-up.
    dragLabel = trainText("", sorting::kTrainTextSize, kTileOutline);
    addChild(dragLabel);

    startTrain();
    schedule([this](float) { setWheelPlate(); }, "setWheelPlate", 0);
    sparkle = ParticleSystem::create(sorting::kTrainSparkle, false);
    if (sparkle) {
        sparkle->setPosition(s.at(kSparkleAt.x, kSparkleAt.y));
        sparkle->setScale(s.sx, s.sy);
        // Stopped before it is added, so nothing sparkles as the scene opens.
        sparkle->stopSystem();
        addChild(sparkle, sorting::kTrainOverlayZ);
    }
    listener = kit::listenToTouches(this);
    return true;
}

void TrainView_Missing::randomize(int* values, int count) {
    kit::randomize(values, count, kit::ShuffleDraws::DownTo2);
}
void TrainView_Missing::swap(int* a, int* b) { kit::swap(a, b); }
void TrainView_Missing::appriciation(float) { sorting::praiseAfterSilence(); }
void TrainView_Missing::wrong_appriciation(float) { sorting::wrongAfterSilence(); }
void TrainView_Missing::Touch_Enable() { sorting::switchTouch(true); }
void TrainView_Missing::Touch_Disable() { sorting::switchTouch(false); }
void TrainView_Missing::Tap_Sound() { kit::playOnce("otherbutton.ogg"); }
void TrainView_Missing::Entry_Sound() { sorting::playNoFile(); }
void TrainView_Missing::Start_Vocal() { sorting::playNoFile(); }

// The tile picks its target and a zone qualifies only while its tag equals it. With zone tags 1,
// 3, 2 a tile with target 3 fits only the second carriage; once that is filled the tags are 1, 10,
// 2 and another such tile gets -1.
int TrainView_Missing::carriageFor(int tile, Vec2 world) const {
    if (tile < 0 || tile >= objectCount) return -1;
    const int target = tileTargets[static_cast<size_t>(tile)];
    return train.compartmentAt(
        world, [this, target](int d) { return train.dropZones[static_cast<size_t>(d)]->getTag() == target; });
}

bool TrainView_Missing::onTouchBegan(Touch* touch, Event*) {
    const Vec2 p = kit::touchIn(this, touch);
    // One tile at a time: a further touch does not replace the tile being dragged.
    if (dragging) return true;
    for (int i = 0; i < objectCount; ++i) {
        Sprite* panel = tilePanels[static_cast<size_t>(i)];
        // The lowest index wins if panels overlap.
        if (!panel->getBoundingBox().containsPoint(p)) continue;
        kit::playTap();
        dragging = true;
        selectedTile = i;
        Label* tile = tileLabels[static_cast<size_t>(i)];
        dragLabel->setColor(tile->getColor());
        dragLabel->setString(tile->getString());
        dragLabel->setVisible(true);
        dragLabel->setPosition(panel->getPosition());
        tile->setVisible(false);
        break;
    }
    // The touch is claimed even when it hits no tile; the other handlers then do nothing because
    // dragging is false.
    return true;
}

void TrainView_Missing::onTouchMoved(Touch* touch, Event*) {
    if (dragging) dragLabel->setPosition(kit::touchIn(this, touch));
}

void TrainView_Missing::onTouchEnded(Touch* touch, Event*) {
    if (!dragging) return;
    dragging = false;
    const int i = selectedTile;
    // The zones are searched with the touch's world location, while the drag label is placed in
    // the layer's coordinates.
    const int d = carriageFor(i, touch->getLocation());
    if (d < 0) {
        sendBack(i);
        ++_errors;
        scheduleOnce([this](float) { wrong_appriciation(0); }, "wrong_appriciation", sorting::kVoiceDelay);
        return;
    }
    // Marked at once, before the flight ends, so the next tile cannot land on the same carriage.
    train.dropZones[static_cast<size_t>(d)]->setTag(kFilledTag);
    dragLabel->setVisible(false);
    // A separate label makes the flight, because dragLabel must be free for the next tile while
    // this one is still moving.
    Label* flying = Label::createWithSystemFont(dragLabel->getString(), sorting::kTrainFont, kFlyTextSize);
    flying->setColor(dragLabel->getColor());
    flying->enableOutline({0, 0, 0, 255}, kTileOutline);
    flying->setPosition(dragLabel->getPosition());
    addChild(flying);
    sorting::flyIntoCarriage(flying, train.carriageCentre(d), sparkle);

    // A reference, so the filled text is kept in carriageTexts as well as shown: "c_t" with the
    // tile "a" becomes "cat".
    std::string& text = carriageTexts[static_cast<size_t>(d)];
    // A text without a blank stays as it is; the drop still counts.
    text = sorting::fillFirstBlank(text, tileTexts[static_cast<size_t>(i)]);
    Label* carriage = carriageLabels[static_cast<size_t>(d)];
    carriage->setString(text);
    carriage->setSystemFontSize(static_cast<float>(carriageFontSizes[static_cast<size_t>(d)]));

    scheduleOnce([this](float) { appriciation(0); }, "appriciation", sorting::kVoiceDelay);
    // Right drops are counted against carriages, not tiles: with six tiles and four carriages the
    // fourth right drop ends the worksheet and two tiles are left over. The completed flag keeps
    // the call to a single one.
    if (++placedCount == compartmentCount && !completed) {
        completed = true;
        if (TrainView_MissingStar) TrainView_MissingStar->call_level_complete();
    }
    // The used panel drops 1000 units, taking its touch area off the screen with it. Its label has
    // been hidden since the pick-up and stays so.
    Sprite* panel = tilePanels[static_cast<size_t>(i)];
    panel->stopAllActions();
    panel->runAction(MoveBy::create(kFall, kFallBy));
}

void TrainView_Missing::onTouchCancelled(Touch*, Event*) {
    if (!dragging) return;
    dragging = false;
    sendBack(selectedTile);
}

// The panel stays put during a drag, so returning a tile only means showing its label again and
// parking the drag label. Callers clear dragging first.
void TrainView_Missing::sendBack(int tile) {
    tileLabels[static_cast<size_t>(tile)]->setVisible(true);
    dragLabel->setPosition(tilePanels[static_cast<size_t>(tile)]->getPosition());
    dragLabel->setVisible(false);
    dragLabel->setPosition(kParked);
}
