/*
 * Builds a two-stage drag game from one content key and judges the drops by label tags. init reads
 * the groups for the key and lays out panels, signs, pictures and tiles, with the answers already
 * written in hidden labels. A touch copies the text and tag of a tile or sign into the one
 * dragLabel while the button itself stays in place, and drop compares that tag with the panel's.
 * placedCount is the stage: up to 1 pickedIndex means a tile, from 2 on a sign, and DoneAns makes
 * the change.
 */
#include "games/numbers/Less_Then_Greater_Then.h"

#include "core/overlay/StarCount.h"
#include "engine/actions/actions.h"
#include "engine/input/event_dispatcher.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/visuals/particle_system.h"
#include "games/kit/overlay.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "games/numbers/common/number_voices.h"
#include "games/numbers/common/refused_scene.h"
#include "games/numbers/common/shuffle.h"

using namespace engine;

std::string DataKey;
StarCount* Star_Less_geater = nullptr;

namespace {

constexpr const char* kSceneName = "Less_Greater";
constexpr const char* kContent = "Less_Then_Greater_Then.plist";
constexpr const char* kFont = "cars_by_quilmorent-mulvoke.ttf";
constexpr const char* kButton = "tens_ones_ok_button.png";
constexpr const char* kPanel = "bg_Panal.png";
constexpr int kOverlayZ = 50;
constexpr int kSparkleZ = 5000;
constexpr float kBelow = 200;        // tiles and signs wait this far below their slots, unscaled
constexpr float kInputPause = 0.3f;  // after every drop
constexpr Color3B kAnswerGreen{23, 150, 84};

constexpr std::array<Vec2, 2> kBoards = {{{259, 455}, {764, 455}}};
constexpr std::array<Vec2, 2> kCountPanels = {{{230, 250}, {795, 250}}};
constexpr Vec2 kSignPanel{512, 250};
constexpr std::array<Vec2, 3> kSignSlots = {{{263, 77}, {505, 77}, {747, 77}}};
constexpr std::array<const char*, 3> kSignTexts = {"<", ">", "="};
constexpr std::array<Vec2, 4> kTileSlots = {{{143, 77}, {385, 77}, {627, 77}, {869, 77}}};

// The tag is what drop compares, so callers pass a count or a sign mark here. The position is in
// the parent's own coordinates, so the text follows its button.
Label* centredLabel(Node* parent, const std::string& text, float size, Color3B colour, int tag) {
    Label* l = Label::createWithTTF(text, kFont, size);
    l->setColor(colour);
    l->setTag(tag);
    const Size s = parent->getContentSize();
    l->setPosition({s.width / 2, s.height / 2});
    parent->addChild(l);
    return l;
}

void dispatch(bool on) { EventDispatcher::getInstance()->setEnabled(on); }

} // namespace

Scene* Less_Then_Greater_Then::createScene(std::string key) {
    // The key must be stored before sceneOf makes the layer, because init takes no arguments and
    // GetData reads DataKey.
    DataKey = std::move(key);
    return kit::sceneOf<Less_Then_Greater_Then>(kSceneName);
}

bool Less_Then_Greater_Then::init() {
    if (!Layer::init()) return false;
    layout = number_kit::NumberLayout::current();
    placedCount = 0;
    dragging = false;
    // Without groups init still returns true, so that the refused scene can be shown. It leaves
    // before the touch listener is registered, because the handlers need the labels and buttons
    // that are built further down.
    if (!GetData()) {
        refusedKey = true;
        number_kit::refuseScene(this, Star_Less_geater, "A_BG.png", kOverlayZ,
                                "Less_Greater: no groups for \"" + DataKey + "\" in " + kContent);
        return true;
    }
    if (StarCount* overlay = kit::attachOverlay(this, Star_Less_geater, kOverlayZ))
        if (overlay->mascotFigure) overlay->mascotFigure->setScale(0);

    background = Sprite::create("A_BG.png");
    background->setPosition(layout.at(512, 384));
    background->setScale(layout.sx, layout.sy);
    addChild(background);
    for (size_t i = 0; i < boards.size(); ++i) {
        boards[i] = Sprite::create("SM_board.png");
        boards[i]->setPosition(layout.at(kBoards[i].x, kBoards[i].y));
        boards[i]->setScale(0.5f * layout.sx, 0.78f * layout.sy);
        addChild(boards[i]);
    }
    buildPanels();
    buildSigns();
    buildPictures();
    buildTiles();

    // Added after the tiles and signs at the same z-order, so the carried text is drawn over them.
    // Its anchor is the bottom middle, so the text stands above the finger; until the first pick
    // it waits far off the screen.
    dragLabel = Label::createWithTTF("", kFont, 100);
    dragLabel->setColor({0, 0, 0});
    dragLabel->setAnchorPoint({0.5f, 0});
    dragLabel->setPosition({100000000, 100000000});
    addChild(dragLabel);

    // The last tile starts after 1.8 s and rises for 0.2 s, so the keyboard comes on at 2.0 s,
    // just as that tile arrives.
    scheduleOnce([this](float) { KeyBackOn(); }, "KeyBackOn", 2.0f);
    sparkles = ParticleSystem::create("sparkles.plist", false);
    sparkles->setScale(layout.sx, layout.sy);
    addChild(sparkles, kSparkleZ);
    kit::listenToTouches(this);
    return true;
}

bool Less_Then_Greater_Then::GetData() {
    std::optional<CompareGroups> read = readCompareGroups(kContent, DataKey);
    if (!read) return false;
    groups = *read;
    return true;
}

void Less_Then_Greater_Then::buildPanels() {
    const std::array<const PictureGroup*, 2> sides = {&groups.left, &groups.right};
    for (size_t i = 0; i < countPanels.size(); ++i) {
        countPanels[i] = Sprite::create(kPanel);
        countPanels[i]->setPosition(layout.at(kCountPanels[i].x, kCountPanels[i].y));
        countPanels[i]->setScale(layout.sx, layout.sy);
        addChild(countPanels[i]);
        countLabels[i] = centredLabel(countPanels[i], std::to_string(sides[i]->count), 80, {0, 0, 0}, sides[i]->count);
        countLabels[i]->setVisible(false);
    }
}

void Less_Then_Greater_Then::buildSigns() {
    for (int k = 0; k < kSigns; ++k) slotOrder[static_cast<size_t>(k)] = k;
    for (size_t k = 0; k < kSigns; ++k) {
        signSlots[k] = layout.at(kSignSlots[k].x, kSignSlots[k].y);
        signs[k] = Sprite::create(kButton);
        signs[k]->setScale(layout.mean());
        // slotOrder is the identity here, so sign k waits under slot k. DoneAns raises the signs
        // by the same unscaled kBelow, which brings them exactly onto their slots; change both
        // together.
        signs[k]->setPosition(signSlots[static_cast<size_t>(slotOrder[k])] - Vec2{0, kBelow});
        addChild(signs[k]);
        signLabels[k] = centredLabel(signs[k], kSignTexts[k], 120, {0, 0, 0}, kSignTag);
    }
    signPanel = Sprite::create(kPanel);
    signPanel->setPosition(layout.at(kSignPanel.x, kSignPanel.y));
    signPanel->setScale(layout.sx, layout.sy);
    addChild(signPanel);
    const std::string answer = compareSign(groups.left.count, groups.right.count);
    answerLabel = centredLabel(signPanel, answer, 140, kAnswerGreen, kAnswerTag);
    answerLabel->setVisible(false);
    // For the answer "<" the label of signs[0] gets tag 101 and the other two keep 100, so one
    // sign alone matches answerLabel. Tiles use their number as tag, so counts must stay below 100
    // to remain distinct from signs.
    for (size_t k = 0; k < kSigns; ++k)
        if (signLabels[k]->getString() == answer) signLabels[k]->setTag(kAnswerTag);
}

void Less_Then_Greater_Then::buildPictures() {
    const std::array<const PictureGroup*, 2> sides = {&groups.left, &groups.right};
    for (size_t side = 0; side < sides.size(); ++side) {
        const PictureGroup& g = *sides[side];
        for (Vec2 at : pictureGrid(g)) {
            Sprite* p = Sprite::create(g.picture);
            p->setScale(StarCount::rescaleImage(p, static_cast<float>(g.size), static_cast<float>(g.size)));
            p->setPosition(layout.at(at.x, at.y));
            addChild(p);
            pictures[side].push_back(p);
        }
    }
}

void Less_Then_Greater_Then::buildTiles() {
    for (int i = 0; i < kTiles; ++i) slotOrder[static_cast<size_t>(i)] = i;
    std::array<int, 4> numbers{};
    // All four get a number from 1 to 20, then the first two are overwritten by the real counts,
    // so the needed tiles are sure to exist. With counts 5 and 5 two tiles carry 5, and either
    // fits either panel.
    for (int& n : numbers) n = static_cast<int>(number_kit::systemDraw() % 20) + 1;
    Duplication_Chk(numbers, groups.left.count, groups.right.count, number_kit::systemDraw);
    numbers[0] = groups.left.count;
    numbers[1] = groups.right.count;
    // After this call slotOrder[i] is the slot of tile i: the index keeps its number and only the
    // place changes. buildSigns fills the same array for itself, so each builder must set it
    // before use.
    number_kit::randomize(slotOrder.data(), kTiles);
    for (size_t i = 0; i < kTiles; ++i) {
        tileNumbers[i] = numbers[i];
        tileSlots[i] = layout.at(kTileSlots[i].x, kTileSlots[i].y);
    }
    for (size_t i = 0; i < kTiles; ++i) {
        const size_t slot = static_cast<size_t>(slotOrder[i]);
        tiles[i] = Sprite::create(kButton);
        tiles[i]->setScale(layout.mean());
        tiles[i]->setPosition(tileSlots[slot] - Vec2{0, kBelow});
        addChild(tiles[i]);
        // The inverse of slotOrder. If tile 2 goes to slot 0, slotToTile[0] is 2 and the loop
        // below starts that tile first, so the tiles rise from left to right at 1.2, 1.4, 1.6 and
        // 1.8 s.
        slotToTile[slot] = static_cast<int>(i);
        tileLabels[i] = centredLabel(tiles[i], std::to_string(tileNumbers[i]), 80, {0, 0, 0}, tileNumbers[i]);
    }
    for (size_t k = 0; k < kTiles; ++k)
        tiles[static_cast<size_t>(slotToTile[k])]->runAction(
            Sequence::create(DelayTime::create(1.2f + 0.2f * static_cast<float>(k)),
                             EaseBounceOut::create(MoveBy::create(0.2f, {0, kBelow * layout.sy}))));
}

bool Less_Then_Greater_Then::onTouchBegan(Touch* touch, Event*) {
    touchPoint = kit::touchIn(this, touch);
    if (dragging) return true;
    auto pick = [&](std::array<Sprite*, 10>& items, std::array<Label*, 10>& labels, int count) {
        for (int i = 0; i < count; ++i) {
            Sprite* item = items[static_cast<size_t>(i)];
            if (!item->getBoundingBox().containsPoint(touchPoint) || item->getOpacity() != kFree) continue;
            Label* label = labels[static_cast<size_t>(i)];
            pickedIndex = i;
            dragging = true;
            // A return started by the last drop must not go on moving or fading the text under the
            // finger. The opacity is set again because a drop leaves it at 0 whether it succeeds
            // or not.
            dragLabel->stopAllActions();
            dragLabel->setPosition(touchPoint);
            dragLabel->setOpacity(255);
            dragLabel->setString(label->getString());
            dragLabel->setTag(label->getTag());
            label->setOpacity(0);
        }
    };
    pick(tiles, tileLabels, kTiles);
    pick(signs, signLabels, kSigns);
    return true;
}

void Less_Then_Greater_Then::onTouchMoved(Touch* touch, Event*) {
    touchPoint = kit::touchIn(this, touch);
    if (dragging) dragLabel->setPosition(touchPoint);
}

void Less_Then_Greater_Then::onTouchEnded(Touch* touch, Event*) {
    touchPoint = kit::touchIn(this, touch);
    drop(true);
}

void Less_Then_Greater_Then::onTouchCancelled(Touch*, Event*) { drop(false); }

Sprite* Less_Then_Greater_Then::carried() const {
    // The stage tells which array pickedIndex belongs to. placeCount raises placedCount, so this
    // names the carried button only as long as its drop has not been counted.
    return placedCount <= 1 ? tiles[static_cast<size_t>(pickedIndex)] : signs[static_cast<size_t>(pickedIndex)];
}

Label* Less_Then_Greater_Then::carriedLabel() const {
    return placedCount <= 1 ? tileLabels[static_cast<size_t>(pickedIndex)] : signLabels[static_cast<size_t>(pickedIndex)];
}

void Less_Then_Greater_Then::drop(bool judge) {
    if (!dragging) return;
    dragging = false;
    dispatch(false);
    scheduleOnce([this](float) { Touch_Enable(); }, "Touch_Enable", kInputPause);
    // A panel takes the text when the panel's centre lies in the text's box; the finger itself is
    // not tested. On an unscaled layout a release at (230, 230) with text more than 20 high covers
    // the left panel's centre at (230, 250).
    const Rect box = dragLabel->getBoundingBox();
    if (judge) {
        for (int side = 0; side < 2; ++side)
            if (box.containsPoint(countPanels[static_cast<size_t>(side)]->getPosition()) &&
                dragLabel->getTag() == countLabels[static_cast<size_t>(side)]->getTag())
                if (placeCount(side)) return;
        if (box.containsPoint(signPanel->getPosition()) && dragLabel->getTag() == answerLabel->getTag()) {
            Sprite* sign = signs[static_cast<size_t>(pickedIndex)];
            answerLabel->setVisible(true);
            placed(signPanel);
            sign->setOpacity(kUsed);
            dispatch(false);
            if (Star_Less_geater) Star_Less_geater->call_level_complete();
            return;
        }
    }
    // No target took it: back to where it came from.
    Sprite* item = carried();
    // The text slides back in 0.2 s, then fades out in 0.1 s while the button's own text fades in,
    // so the two swap at the button. Together that is 0.3 s, the same as kInputPause.
    dragLabel->runAction(Sequence::create(MoveTo::create(0.2f, item->getPosition()), FadeTo::create(0.1f, 0)));
    carriedLabel()->runAction(Sequence::create(DelayTime::create(0.2f), FadeTo::create(0.1f, 255)));
}

bool Less_Then_Greater_Then::placeCount(int side) {
    Sprite* tile = tiles[static_cast<size_t>(pickedIndex)];
    ++placedCount;
    countLabels[static_cast<size_t>(side)]->setVisible(true);
    placed(countPanels[static_cast<size_t>(side)]);
    if (placedCount >= 2) {
        dispatch(false);
        DoneAns();
    }
    tile->setOpacity(kUsed);
    return true;
}

void Less_Then_Greater_Then::placed(Node* panel) {
    dragLabel->setOpacity(0);
    sparkles->setPosition(panel->getPosition());
    sparkles->resetSystem();
    appriciation(0);
}

void Less_Then_Greater_Then::DoneAns() {
    // Marks the left-over tiles as used too, so none can be picked while the row sinks. The signs
    // start after 0.5 s, when the tiles have been down for 0.3 s, and turn input on as they arrive
    // at 0.7 s.
    for (size_t i = 0; i < kTiles; ++i) {
        tiles[i]->setOpacity(kUsed);
        tiles[i]->runAction(MoveBy::create(0.2f, {0, -kBelow}));
    }
    for (size_t k = 0; k < kSigns; ++k)
        signs[k]->runAction(Sequence::create(DelayTime::create(0.5f), EaseBounceOut::create(MoveBy::create(0.2f, {0, kBelow})),
                                             CallFunc::create([this] { Touch_Enable(); })));
}

void Less_Then_Greater_Then::appriciation(float) { number_kit::praiseVoice(); }

void Less_Then_Greater_Then::Touch_Enable() { dispatch(true); }

void Less_Then_Greater_Then::KeyBackOn() { setKeyboardEnabled(true); }
