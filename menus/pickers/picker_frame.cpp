/*
 * Shows a set of worksheets as pages of numbered tiles and opens the tapped one, with looks and
 * rules taken from m_theme. init first works out the limits from shared tables and stored
 * progress, and the buttons and tiles are then built from them. One fixed group of tile slots
 * serves all pages: a page turn moves the tiles, changes which_Common_Level and renumbers them.
 * Input is switched off while an arrow, tile or return animation runs, and a callback or the next
 * scene has to switch it on again.
 */
#include "menus/pickers/picker_frame.h"

#include "core/navigation/navigation.h"
#include "core/progress/PlayedWorksheetData.h"
#include "core/state/checked_index.h"
#include "core/state/globals.h"
#include "core/state/persistent_keys.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener_keyboard.h"
#include "engine/input/event_listener_touch.h"
#include "engine/input/message_box.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/store/user_default.h"
#include "engine/visuals/animate.h"
#include "engine/visuals/flip_actions.h"
#include "engine/visuals/frame_animation.h"
#include "engine/visuals/frame_names.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"
#include "menus/pickers/tile_turns.h"

#include <algorithm>
#include <climits>

using namespace engine;

namespace {

// A stored limit is outside data; far above any set it only adds empty pages,
// and this bound keeps every position's number inside an int.
constexpr int kLimitCeiling = INT_MAX / 2;

const Color4B kNumberColour{253, 241, 93, 255};
const Color4B kNumberOutline{87, 38, 22, 255};

Vec2 placeIn(const Node* parent, const TilePlace& at) {
    const Size c = parent->getContentSize();
    return {c.width * at.fx + at.dx, c.height * at.fy + at.dy};
}

void playEffect(const std::string& file) { AudioEngine::getInstance().playEffect(file, false, 1.0f, 0.0f, 1.0f); }

// The decoration's motion, forever; null when it has none.
Action* sceneryMotion(const SceneryPiece& piece, const LayoutScale& s) {
    // A patrol wins over frames: a piece that has both just walks. The flips at the two ends turn
    // the picture for the other direction.
    if (piece.patrolLeg > 0)
        return RepeatForever::create(Sequence::create(
            MoveTo::create(piece.patrolLeg, s.at(piece.patrolTo.x, piece.patrolTo.y)), FlipX::create(true),
            MoveTo::create(piece.patrolLeg, s.at(piece.patrolBack.x, piece.patrolBack.y)), FlipX::create(false)));
    if (!piece.framePattern) return nullptr;
    FrameAnimation* frames = FrameAnimation::createWithFiles(
        frameNames(piece.framePattern, piece.firstFrame, piece.lastFrame), piece.frameDelay);
    Animate* animate = frames ? Animate::create(frames) : nullptr;
    if (!animate) return nullptr;
    std::vector<FiniteTimeAction*> run;
    // The wait is inside the repeated sequence, so it comes before each run and not just the
    // first. A piece with showForRun and hideAfterRun is therefore out of sight between runs.
    if (piece.leadIn > 0) run.push_back(DelayTime::create(piece.leadIn));
    if (piece.showForRun) run.push_back(Show::create());
    run.push_back(animate);
    if (piece.hideAfterRun) run.push_back(Hide::create());
    return RepeatForever::create(Sequence::create(run));
}

} // namespace

int pickerSetSize() {
    // Slot 0 holds the count, the numbers start at slot 2 and the link is at n + 2, hence the 3
    // taken off the size. A negative count becomes 0.
    const int n = selectedLevel[0];
    // The numbers and the next-row link after them stay inside the table.
    return std::clamp(n, 0, kSelectedLevelSize - 3);
}

// Rounds up: 25 items at 12 a page need 3 pages, 24 need 2. An empty set or a page size of 0 still
// gives 1, so there is a page to show.
int pickerPageCount(long long count, int perPage) {
    if (perPage <= 0 || count <= 0) return 1;
    const long long pages = count / perPage + (count % perPage != 0 ? 1 : 0);
    return static_cast<int>(std::min<long long>(pages, INT_MAX));
}

// Counts the unbroken run of played worksheets from the start and opens one more. With records for
// the first, second and fourth the answer is 3, as the gap at the third ends the run. When all
// have records the result is one past the set.
int pickerOpenCount(const std::vector<int>& worksheets, const std::function<bool(int)>& hasRecord) {
    int played = 0;
    for (int worksheet : worksheets) {
        if (!hasRecord(worksheet)) break;
        ++played;
    }
    return played + 1;
}

bool PickerFrame::init() {
    if (!Layer::init()) return false;
    m_scale = LayoutScale::current();
    scheduleOnce([this](float) { Entry_Sound(); }, "Entry_Sound", 1.5f);
    readLimits();
    addScenery();
    addButtons();
    addTiles();

    kit::listenToTouches(this, kit::Input::TurnOn);
    if (m_theme.backKeyToChooser) setKeyboardEnabled(true);
    return true;
}

// Two rules decide what can be opened. With the progress file the limit is the set size, and
// totalPlayed holds back the later tiles in tapTile. With a stored limit that number alone decides
// which tiles light up, and it may be larger than the set, which NavigateToLevel deals with.
void PickerFrame::readLimits() {
    const int n = pickerSetSize();
    const int perPage = m_theme.tilesPerPage;
    MaximumLevelOpen = n;
    if (m_theme.unlock == UnlockRule::ProgressFile) {
        MaximumLevelLimit = n;
        const PlayedWorksheetData progress = PlayedWorksheetData::loadOfStoredUser();
        std::vector<int> worksheets(selectedLevel.begin() + 2, selectedLevel.begin() + 2 + n);
        totalPlayed = pickerOpenCount(worksheets, [&](int w) { return progress.hasRecord(w); });
        log("totalPlayed = %d", totalPlayed);
    } else {
        const std::string key = format(keys::StandardLevelOpenFormat, Which_Standard, whichSubLevel);
        MaximumLevelLimit = std::min(UserDefault::getInstance().getInt(key, 0), kLimitCeiling);
    }
    which_Limit_Level = pickerPageCount(MaximumLevelLimit, perPage);
    const int opened = getAt(Level_Open, whichSubLevel);
    const int page = static_cast<int>(pickerPageCount(opened, perPage));
    // Opens on the page of the current position: 14 at 12 a page is page 2. It is held to the last
    // page of the limit, which is at least 1, so a position past the limit still leads to a real
    // page.
    which_Common_Level = page < 2 ? 1 : std::min(page, which_Limit_Level);
    log("MaximumLevelOpen ::: %d", MaximumLevelOpen);
    log("which_Common_Level ::: %d", which_Common_Level);
    log("MaximumLevelLimit ::: %d", MaximumLevelLimit);
    log("which_Limit_Level ::: %d", which_Limit_Level);
}

void PickerFrame::addScenery() {
    const Size win = Director::getInstance()->getWinSize();
    for (const SceneryPiece& piece : m_theme.scenery) {
        Sprite* sprite = Sprite::create(piece.picture);
        sprite->setPosition(piece.atWindowCentre ? Vec2{win.width / 2, win.height / 2}
                                                 : m_scale.at(piece.place.x, piece.place.y));
        sprite->setScale(m_scale.sx, m_scale.sy);
        sprite->setFlippedX(piece.mirrored);
        sprite->setVisible(!piece.hiddenAtStart);
        addChild(sprite, piece.depth);
        if (Action* motion = sceneryMotion(piece, m_scale)) sprite->runAction(motion);
        m_scenery.push_back(sprite);
    }
}

void PickerFrame::addButtons() {
    auto button = [this](const char* picture, Vec2 at, bool arrow) {
        Sprite* sprite = Sprite::create(picture);
        sprite->setPosition(m_scale.at(at.x, at.y));
        // The anchor is also the pivot, so in turnPage the arrows swing about the middle of their
        // lower edge.
        if (arrow) sprite->setAnchorPoint({0.5f, 0});
        sprite->setScale(m_scale.sx, m_scale.sy);
        addChild(sprite);
        return sprite;
    };
    m_nextArrow = button("LevelScreen_Next_Button.png", m_theme.nextArrowAt, true);
    m_prevArrow = button("LevelScreen_Back_Button.png", m_theme.prevArrowAt, true);
    m_returnButton = button("LevelScreenButton.png", m_theme.returnAt, false);
    // The dimming holds the page number in range: responds accepts an arrow at full opacity and no
    // other, so a touch can't lead below page 1 or past the last page. With a single page both
    // arrows are dimmed.
    if (which_Common_Level == 1) m_prevArrow->setOpacity(kDimmed);
    if (which_Common_Level == which_Limit_Level) m_nextArrow->setOpacity(kDimmed);
}

void PickerFrame::addTiles() {
    const int perPage = std::min<int>(m_theme.tilesPerPage, static_cast<int>(m_theme.homes.size()));
    for (int s = 0; s < perPage; ++s) {
        Slot slot;
        const Vec2 design = m_theme.homes[static_cast<size_t>(s)];
        slot.home = m_scale.at(design.x, design.y);
        slot.tile = Sprite::create(m_theme.tilePicture);
        slot.tile->setAnchorPoint(m_theme.tileAnchor);
        slot.tile->setPosition(slot.home);
        slot.tile->setScale(m_scale.sx, m_scale.sy);
        addChild(slot.tile);
        // Label and marker hang on the face when there is one, so they move with it and are placed
        // by its size.
        Node* holder = slot.tile;
        if (m_theme.tileFacePicture) {
            slot.face = Sprite::create(m_theme.tileFacePicture);
            const Size c = slot.tile->getContentSize();
            slot.face->setPosition(c.width / 2, c.height / 2);
            slot.tile->addChild(slot.face);
            holder = slot.face;
        }
        const int position = positionOf(s);
        slot.label = Label::createWithSystemFont(std::to_string(position), "cars.ttf", 40);
        slot.label->setPosition(placeIn(holder, m_theme.labelAt));
        slot.label->setTextColor(kNumberColour);
        slot.label->enableOutline(kNumberOutline, 5);
        holder->addChild(slot.label);

        slot.marker = Sprite::create("Pylka_Face.png");
        slot.marker->setPosition(placeIn(holder, m_theme.markerAt));
        holder->addChild(slot.marker, m_theme.markerDepth);
        if (m_theme.markerMotion == MarkerMotion::Pulse)
            slot.marker->runAction(
                RepeatForever::create(Sequence::create(ScaleTo::create(0.3f, 1.1f), ScaleTo::create(0.3f, 1.0f))));
        else
            slot.marker->runAction(RepeatForever::create(Sequence::create(
                DelayTime::create(1.0f), JumpBy::create(2.0f, {0, 0}, m_theme.markerHopHeight * m_scale.sy, 3))));
        slot.marker->setVisible(position == markedPosition());

        // A tile past the limit is dimmed, and onTouchBegan passes over it. With a limit of 14 and
        // 12 a page, page 2 shows 13 to 24 and dims 15 to 24.
        if (position > MaximumLevelLimit) setSlotOpacity(slot, kEmptyTile, m_theme.markerDimmedWhenBuilt);
        m_slots.push_back(slot);
    }
}

void PickerFrame::setSlotOpacity(const Slot& s, uint8_t opacity, bool withMarker) {
    s.tile->setOpacity(opacity);
    if (s.face) s.face->setOpacity(opacity);
    s.label->setOpacity(opacity);
    if (withMarker) s.marker->setOpacity(opacity);
}

int PickerFrame::markedPosition() const { return getAt(Level_Open, whichSubLevel); }

// Positions count from 1 across pages: at 12 a page, slot 0 of page 3 is 2 * 12 + 0 + 1 = 25.
int PickerFrame::positionOf(int slot) const { return (which_Common_Level - 1) * m_theme.tilesPerPage + slot + 1; }

Sprite* PickerFrame::tile(int slot) const {
    return slot >= 0 && slot < static_cast<int>(m_slots.size()) ? m_slots[static_cast<size_t>(slot)].tile : nullptr;
}
Sprite* PickerFrame::face(int slot) const {
    return slot >= 0 && slot < static_cast<int>(m_slots.size()) ? m_slots[static_cast<size_t>(slot)].face : nullptr;
}
Label* PickerFrame::label(int slot) const {
    return slot >= 0 && slot < static_cast<int>(m_slots.size()) ? m_slots[static_cast<size_t>(slot)].label : nullptr;
}
Sprite* PickerFrame::marker(int slot) const {
    return slot >= 0 && slot < static_cast<int>(m_slots.size()) ? m_slots[static_cast<size_t>(slot)].marker
                                                                 : nullptr;
}
Vec2 PickerFrame::homeOf(int slot) const {
    return slot >= 0 && slot < static_cast<int>(m_slots.size()) ? m_slots[static_cast<size_t>(slot)].home : Vec2{};
}

// A running action locks a button, so a second touch during its animation is ignored.
bool PickerFrame::responds(const Sprite* button, Vec2 point, bool needsFullOpacity) const {
    if (!button || !button->getBoundingBox().containsPoint(point)) return false;
    if (button->getNumberOfRunningActions() != 0) return false;
    return !needsFullOpacity || button->getOpacity() == 255;
}

bool PickerFrame::onTouchBegan(Touch* touch, Event*) {
    m_touchPoint = convertToNodeSpace(touch->getLocation());
    if (responds(m_nextArrow, m_touchPoint, true))
        nextPage();
    else if (responds(m_prevArrow, m_touchPoint, true))
        previousPage();
    else if (responds(m_returnButton, m_touchPoint, false))
        returnToChooser();
    // Every touch also looks for a tile, whether or not a button fired.
    for (size_t s = 0; s < m_slots.size(); ++s) {
        const Sprite* t = m_slots[s].tile;
        // Where tiles overlap, the lowest slot takes the touch, as the search ends at the first
        // hit.
        if (t->getOpacity() == 255 && t->getBoundingBox().containsPoint(m_touchPoint)) {
            tapTile(static_cast<int>(s));
            break;
        }
    }
    return true;
}

void PickerFrame::onTouchMoved(Touch* touch, Event*) { m_touchPoint = convertToNodeSpace(touch->getLocation()); }

void PickerFrame::onTouchEnded(Touch* touch, Event*) { m_touchPoint = convertToNodeSpace(touch->getLocation()); }

void PickerFrame::nextPage() { turnPage(true); }

void PickerFrame::previousPage() { turnPage(false); }

// Three animations run side by side: the tapped arrow wiggles, the other arrow lights up, and the
// tiles turn. The page number changes from the other arrow's sequence, 1 second plus
// waitBeforeChange after the tap, so a change to the timing of the tile turns has to be weighed
// against that moment.
void PickerFrame::turnPage(bool forward) {
    Sprite* tapped = forward ? m_nextArrow : m_prevArrow;
    Sprite* other = forward ? m_prevArrow : m_nextArrow;
    const ArrowPlan& plan = forward ? m_theme.forward : m_theme.backward;
    const LayoutScale& s = m_scale;
    const float turn = forward ? 45.0f : -45.0f;

    tapped->stopAllActions();
    Tap_Sound();
    Touch_Disable();
    // The turns of 45 and -45 degrees cancel and the last scaling restores the size, so the arrow
    // is back in shape after 0.7 seconds, before the page changes.
    std::vector<FiniteTimeAction*> wiggle{
        ScaleTo::create(0.2f, 0.5f * s.sx, s.sy), EaseBackOut::create(RotateBy::create(0.2f, turn)),
        EaseBackOut::create(RotateBy::create(0.2f, -turn)), EaseBackOut::create(ScaleTo::create(0.1f, s.sx, s.sy)),
        DelayTime::create(1.0f)};
    if (plan.tappedArrowEnablesTouch) wiggle.push_back(CallFunc::create([this] { Touch_Enable(); }));
    tapped->runAction(Sequence::create(wiggle));

    other->stopAllActions();
    std::vector<FiniteTimeAction*> fadeIn{FadeTo::create(1.0f, 255)};
    if (plan.waitBeforeChange > 0) fadeIn.push_back(DelayTime::create(plan.waitBeforeChange));
    fadeIn.push_back(CallFunc::create([this, forward] { forward ? LevelIncChange() : LevelDecChange(); }));
    // A negative delay means this sequence does not switch touches on; 0 switches them on right
    // after the change.
    if (plan.enableAfterChange >= 0) {
        fadeIn.push_back(DelayTime::create(plan.enableAfterChange));
        fadeIn.push_back(CallFunc::create([this] { Touch_Enable(); }));
    }
    other->runAction(Sequence::create(fadeIn));

    TileTurnPlan tiles{m_theme.turn, forward, 0, {}, m_scale, [this] { Touch_Enable(); }};
    for (const Slot& slot : m_slots) tiles.homes.push_back(slot.home);
    for (size_t k = 0; k < m_slots.size(); ++k) {
        tiles.slot = static_cast<int>(k);
        m_slots[k].tile->stopAllActions();
        m_slots[k].tile->runAction(tileTurnAction(tiles));
    }
}

void PickerFrame::LevelIncChange() {
    which_Common_Level += 1;
    if (which_Common_Level == which_Limit_Level) {
        // Stopping the wiggle also drops a Touch_Enable that may still wait at its end, so the
        // fade brings its own. Without it input could stay off.
        m_nextArrow->stopAllActions();
        m_nextArrow->runAction(
            Sequence::create(FadeTo::create(0.5f, kDimmed), CallFunc::create([this] { Touch_Enable(); })));
    }
    refreshTiles(true);
    log("which_Common_Level ::: %d", which_Common_Level);
}

void PickerFrame::LevelDecChange() {
    which_Common_Level -= 1;
    if (which_Common_Level == 1) {
        m_prevArrow->stopAllActions();
        m_prevArrow->runAction(
            Sequence::create(FadeTo::create(0.5f, kDimmed), CallFunc::create([this] { Touch_Enable(); })));
    }
    refreshTiles(false);
    log("which_Common_Level ::: %d", which_Common_Level);
}

// Going forward needs no brightening: the page just left came before the last, so its tiles were
// within the limit. At most some have to be dimmed.
void PickerFrame::refreshTiles(bool forward) {
    for (size_t s = 0; s < m_slots.size(); ++s) {
        const Slot& slot = m_slots[s];
        const int position = positionOf(static_cast<int>(s));
        slot.label->setString(std::to_string(position));
        // Every page before the last is full, so going back brightens them all.
        if (!forward)
            setSlotOpacity(slot, 255, true);
        else if (position > MaximumLevelLimit)
            setSlotOpacity(slot, kEmptyTile, true);
        slot.marker->setVisible(position == markedPosition());
    }
}

// The animation takes 0.4 + 0.4 + 0.2 + 0.4 = 1.4 seconds before the scene changes, with touches
// off meanwhile.
void PickerFrame::returnToChooser() {
    const LayoutScale& s = m_scale;
    m_returnButton->stopAllActions();
    Tap_Sound();
    Touch_Disable();
    m_returnButton->runAction(Sequence::create(
        ScaleTo::create(0.4f, -0.5f * s.sx, s.sy), ScaleTo::create(0.4f, 0.5f * s.sx, s.sy),
        ScaleTo::create(0.2f, 1.2f * s.sx, 0.5f * s.sy), EaseBackOut::create(ScaleTo::create(0.4f, s.sx, s.sy)),
        CallFunc::create([this] { navigateToLevelScreen(); })));
}

void PickerFrame::tapTile(int slot) {
    const int position = positionOf(slot);
    // totalPlayed already includes the first unplayed worksheet: with two played it is 3, so tile
    // 3 opens and tile 4 is refused. The return comes before Touch_Disable, so the screen stays
    // usable.
    if (m_theme.unlock == UnlockRule::ProgressFile && position > totalPlayed) {
        // Locked tiles look like open ones; only this tells them apart.
        showMessageBox("First complete prior worksheet.", "Alert!");
        return;
    }
    whichLevel = position;
    log("which_Common_Level ::: %d", position);
    Tap_Sound();
    Sprite* t = m_slots[static_cast<size_t>(slot)].tile;
    const float m = m_scale.mean();
    t->stopAllActions();
    t->runAction(Sequence::create(ScaleTo::create(0.2f, 1.1f * m), ScaleTo::create(0.2f, m),
                                  CallFunc::create([this, position] { NavigateToLevel(position); })));
    Touch_Disable();
}

void PickerFrame::NavigateToLevel(int position) {
    const int n = pickerSetSize();
    if (position < 1 || position > n) {
        // A stored limit can light tiles past the end of the set: they hold no
        // worksheet, so the picker stays and takes touches again.
        log("no worksheet at position %d of a set of %d", position, n);
        Touch_Enable();
        return;
    }
    // Positions start at 1 and worksheet numbers at slot 2, so position 1 reads slot 2. The check
    // above keeps the index at n + 1 or below.
    Director::getInstance()->replaceScene(navigation::worksheet(selectedLevel[position + 1]));
}

void PickerFrame::navigateToLevelScreen() { Director::getInstance()->replaceScene(navigation::topicChooser()); }

void PickerFrame::onKeyReleased(int keyCode) {
    if (keyCode != kKeyCodeBack || !m_theme.backKeyToChooser) return;
    setKeyboardEnabled(false); // one release, one scene change
    navigateToLevelScreen();
}

// Also restores the back key for themes that use it, since onKeyReleased switches it off.
void PickerFrame::Touch_Enable() {
    EventDispatcher::getInstance()->setEnabled(true);
    if (m_theme.backKeyToChooser) setKeyboardEnabled(true);
}

// This stops the one dispatcher that the screens share. A path that calls it must end in
// Touch_Enable or in a new scene that turns input on, or the program no longer reacts to touch.
void PickerFrame::Touch_Disable() { EventDispatcher::getInstance()->setEnabled(false); }

void PickerFrame::Entry_Sound() { playEffect("(48)Chosse the worksheet.ogg"); }

void PickerFrame::Tap_Sound() { kit::playTap(); }

void PickerFrame::Start_Vocal() { playEffect(""); }
