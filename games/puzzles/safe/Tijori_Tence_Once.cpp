/*
 * Sets a counting puzzle in the safe story: pictures are laid out for a count, and the player
 * drags digits into a tens and a ones box to enter it. createScene leaves count and sign in
 * statics for init, which builds the frame and then has create_tijori read the content and lay out
 * boxes, pictures and tiles. Touching a tile starts a drag of one shared copy, letting go over a
 * box changes the running sum `entered`, and a tap on Ok makes check compare that sum with
 * `count`. After a right answer `locked` shuts out further input.
 */
#include "games/puzzles/safe/Tijori_Tence_Once.h"

#include "games/puzzles/kit/content_error.h"
#include "games/puzzles/kit/puzzle_rules.h"

#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/services/random/random_sources.h"
#include "engine/visuals/frame_names.h"
#include "engine/visuals/particle_system.h"

using namespace engine;

StarCount* o_tijori_Tence_Once = nullptr;

namespace {

int s_count = 0;
char s_sign = '=';

constexpr const char* kSceneName = "Tijori_Tence_Once";
constexpr const char* kContentFile = "Tijori_Tence_Once.plist";
constexpr const char* kStartVoice = "Lets do this worksheet.ogg";
constexpr const char* kPanel = "seaShow_Panel.png";
constexpr const char* kFont = "GROBOLD.ttf";
constexpr const char* kDigit = "Number_%d.png";
constexpr int kItemChoices = 14, kDigits = 10, kLayoutValues = 6;
constexpr float kDigitBox = 120;
constexpr float kCopyRaise = 30;
// Far outside any screen. Moving there in 0.2 s covers about 8 million units in one frame of 1/60
// s, so the copy is gone almost at once.
constexpr float kCopyAway = 100000000;
constexpr float kCopyBack = 0.2f;
constexpr float kOkPulse = 0.2f;
constexpr float kSparkSeconds = 0.2f;
const Color3B kOrange{255, 127, 0};
// The index is the digit, so digit 3 stands at x 361. There has to be an entry for each of the
// kDigits tiles.
const std::array<float, 10> kTileX = {51, 161, 261, 361, 461, 561, 661, 761, 871, 971};

} // namespace

Scene* Tijori_Tence_Once::createScene(int count, char sign) {
    s_count = count;
    s_sign = sign;
    return kit::sceneOf<Tijori_Tence_Once>(kSceneName);
}

bool Tijori_Tence_Once::init() {
    if (!SafeStory::init()) return false;
    // Set before create_tijori, which chooses the layout and the places by `count`. `entered`
    // starts at 0 to agree with the tag 0 of both boxes.
    count = s_count;
    entered = 0;
    kit::playOnce(kStartVoice);
    puzzles::SafeFrameLook look;
    look.mascot = puzzles::SafeFrameLook::Mascot::ShiftBy;
    look.mascotAt = {-40, 40};
    look.teaserWait = 0.4f;
    look.board = "Puzzle_Bigbg.png";
    look.boardAt = {589, 369};
    look.boardStretchX = 1;
    look.shellZ = 0;
    look.keyBar = false;
    frame.build(this, o_tijori_Tence_Once, look);
    frame.buildScenery();
    create_tijori();
    kit::listenToTouches(this, kit::Input::TurnOn);
    return true;
}

// Fills the three outputs or logs the error. The lookups are not checked one by one: `look`
// remembers a failure, the loops stop on it, and it is asked for once at the end. On false the
// outputs may be partly filled, so the caller must not use them.
bool Tijori_Tence_Once::readContent(std::vector<std::string>& items, std::vector<std::string>& numbers,
                                    puzzles::CountLayout& layout) {
    puzzles::ContentLookup look(kContentFile, "N=" + std::to_string(count));
    const Value* root = look.dictionary(look.openFile(), "the root");
    if (count < 1 || count > 100) look.fail("the count is outside 1 to 100");
    auto texts = [&](const char* key, size_t atLeast, std::vector<std::string>& out) {
        const Value* list = look.array(look.field(root, key), key);
        // A longer list is accepted and its extra entries are ignored. A shorter one is an error,
        // because create_tijori indexes as if all were there.
        if (list && list->size() < atLeast) look.fail(std::string(key) + " has fewer than " + std::to_string(atLeast));
        for (size_t i = 0; i < atLeast && !look.failed(); ++i)
            if (std::optional<std::string> t = look.text(look.element(list, i, key), key)) out.push_back(*t);
    };
    texts("Items", kItemChoices, items);
    texts("Numbers", kDigits, numbers);
    const std::string key = "Total_" + std::to_string(puzzles::countLayoutKey(count));
    const Value* values = look.array(look.field(root, key), key);
    if (values && values->size() < kLayoutValues) look.fail(key + " has fewer than 6");
    for (size_t i = 0; i < kLayoutValues && !look.failed(); ++i)
        if (std::optional<int> v = look.integer(look.element(values, i, key), key)) layout[i] = *v;
    if (!look.failed()) return true;
    puzzles::logContentError(look.error());
    return false;
}

// Returns the panel already added, but leaves the header label without a parent in `headers`; the
// caller has to add it.
Sprite* Tijori_Tence_Once::box(Layer* puzzle, float x, const char* header) {
    const LayoutScale s = LayoutScale::current();
    Sprite* panel = Sprite::create(kPanel);
    panel->setPosition(s.at(x, 182));
    panel->setScale(0.55f * s.sx, 0.75f * s.sy);
    puzzle->addChild(panel);
    Sprite* top = Sprite::create(kPanel);
    // A child is placed and scaled inside its parent: 0.7 here times the panel's 0.55 shows as
    // 0.385 across. The z of -1 puts it behind the panel.
    top->setPosition({102, 175});
    top->setScale(0.7f, 0.5f);
    panel->addChild(top, -1);
    // The header letter stands at (102, 185) in the panel, on the box's top rim: the 120 digit tile
    // (wider than the box) would cover it there, so it is drawn after the tiles, at the same place.
    Label* label = Label::createWithTTF(header, kFont, 50);
    label->setColor(kOrange);
    label->setScale(panel->getScaleX(), panel->getScaleY());
    const Size size = panel->getContentSize();
    // Converts the panel's inner point (102, 185) to the layer, since the label is not the panel's
    // child. The distance from the panel's centre is scaled and added to its position: in a panel
    // 200 wide at scale 0.55, x would move by (102 - 100) * 0.55 = 1.1.
    label->setPosition(panel->getPosition() + Vec2{(102 - size.width / 2) * panel->getScaleX(),
                                                   (185 - size.height / 2) * panel->getScaleY()});
    headers.push_back(label);
    return panel;
}

void Tijori_Tence_Once::create_tijori() {
    Layer* puzzle = frame.buildShell();
    std::vector<std::string> items, numbers;
    puzzles::CountLayout layout{};
    if (!readContent(items, numbers, layout)) return; // the story without its puzzle: the overlay leads out
    const LayoutScale s = LayoutScale::current();
    // One factor for both axes, so that pictures keep their proportions where sx and sy differ.
    const float m = s.mean();

    auto digitAt = [&](float x) {
        Sprite* digit = Sprite::create(formatFrameName(kDigit, 0));
        digit->setPosition(s.at(x, 182));
        digit->setScale(StarCount::rescaleImage(digit, kDigitBox, kDigitBox) * m);
        // The tag is what the box adds to `entered`, not the digit it shows: a 2 in the tens box
        // has tag 20.
        digit->setTag(0);
        puzzle->addChild(digit);
        return digit;
    };
    tensPanel = box(puzzle, 765, "T");
    tensDigit = digitAt(765);
    onesPanel = box(puzzle, 875, "O");
    onesDigit = digitAt(875);
    for (Label* header : headers) puzzle->addChild(header);

    okPanel = Sprite::create(kPanel);
    okPanel->setPosition(s.at(970, 168));
    okPanel->setScale(0.4f * s.sx, 0.4f * s.sy);
    puzzle->addChild(okPanel);
    Label* ok = Label::createWithTTF("Ok", kFont, 90);
    ok->setColor(kOrange);
    ok->setPosition({okPanel->getContentSize().width / 2, okPanel->getContentSize().height / 2});
    okPanel->addChild(ok);

    plus = Label::createWithTTF("+", kFont, 70);
    plus->setColor({255, 0, 0});
    plus->setPosition(s.at(568, 506));
    plus->setVisible(false);
    puzzle->addChild(plus);
    if (s_sign != '+') plus->setVisible(false);

    // One copy serves all drags. It takes the picked digit's texture, and between drags it is
    // transparent and parked far away.
    dragCopy = Sprite::create(formatFrameName(kDigit, 1));
    dragCopy->setPosition({kCopyAway, kCopyAway});
    dragCopy->setScale(StarCount::rescaleImage(dragCopy, kDigitBox, kDigitBox) * m);
    dragCopy->setOpacity(0);
    puzzle->addChild(dragCopy, 10);

    // The remainder is 0 to 13, and readContent has made sure of 14 entries. The one name drawn is
    // used for all the pictures.
    const std::string object = items[RandomSources::shared().arc4random() % kItemChoices];
    const std::vector<Vec2> places = puzzles::countedPlaces(count, layout);
    for (const Vec2& p : places) {
        Sprite* picture = Sprite::create(object);
        picture->setPosition(s.at(p.x, p.y));
        picture->setScale(StarCount::rescaleImage(picture, static_cast<float>(layout[2]), static_cast<float>(layout[2])) * m);
        puzzle->addChild(picture);
        pictures.push_back(picture);
    }

    Sprite* strip = Sprite::create("Box_panel.png");
    strip->setPosition(s.at(512, 55));
    strip->setScale(m);
    puzzle->addChild(strip);
    for (int d = 0; d < kDigits; ++d) {
        // From here on a tile's index is its digit: onTouchBegan takes the digit from it. So
        // Numbers has to list its pictures in order from 0 to 9, or a tile would show one digit
        // and enter another.
        tileSlots[static_cast<size_t>(d)] = s.at(kTileX[static_cast<size_t>(d)], 50);
        Sprite* tile = Sprite::create(numbers[static_cast<size_t>(d)]);
        tile->setPosition(tileSlots[static_cast<size_t>(d)]);
        const float fit = StarCount::rescaleImage(tile, kDigitBox, kDigitBox);
        tile->setScale(fit * s.sx, fit * s.sy);
        puzzle->addChild(tile);
        tiles.push_back(tile);
    }
}

bool Tijori_Tence_Once::onTouchBegan(Touch* touch, Event*) {
    if (locked) return true;
    // The frame is asked first and can use up the touch; the puzzle gets what is left, and only
    // while it is open.
    if (frame.touchBegan(touch->getLocation())) return true;
    // When readContent fails, create_tijori makes neither okPanel nor the tiles, so the lines
    // below must not run then.
    if (!hasPuzzle() || !frame.puzzleOpen()) return true;
    const Vec2 at = frame.puzzleLayer->convertToNodeSpace(touch->getLocation());
    if (okPanel->getBoundingBox().containsPoint(at)) {
        // The pulse started by check takes 0.4 s. Taps during it are ignored, so a double tap does
        // not check twice or start a second scaling over the first.
        if (okPanel->getNumberOfRunningActions() == 0) check();
        return true;
    }
    // Keeps a second finger from changing the picked digit in the middle of a drag.
    if (dragging) return true;
    // Runs on after a hit: where two tiles overlap, the higher digit wins, which is also the one
    // on top because it was added later.
    for (int d = 0; d < kDigits; ++d) {
        if (!tiles[static_cast<size_t>(d)]->getBoundingBox().containsPoint(at)) continue;
        kit::playTap();
        // The copy may still be on its way from the last drop. Left running, those steps would
        // hide and park it under the new drag.
        dragCopy->stopAllActions();
        dragCopy->setTexture(formatFrameName(kDigit, d));
        dragCopy->setOpacity(255);
        dragCopy->setPosition(tiles[static_cast<size_t>(d)]->getPosition());
        dragging = true;
        pickedDigit = d;
    }
    return true;
}

void Tijori_Tence_Once::check() {
    const LayoutScale s = LayoutScale::current();
    okPanel->runAction(Sequence::create(ScaleTo::create(kOkPulse, 0.3f * s.sx), ScaleTo::create(kOkPulse, 0.4f * s.sx)));
    if (entered != count) {
        depreciation();
        // The sum and both tags go to 0 together; otherwise the next drop would subtract a share
        // that is no longer in `entered`.
        entered = 0;
        putDigit(tensDigit, 0);
        putDigit(onesDigit, 0);
        return;
    }
    // From here on the touch handlers return at once, so the right answer cannot be altered during
    // the ending.
    locked = true;
    ParticleSystem* sparks = ParticleSystem::create("toolComplete.plist");
    sparks->setPosition(s.at(528, 180));
    sparks->setScale(s.sx, s.sy);
    sparks->setDuration(kSparkSeconds);
    frame.puzzleLayer->addChild(sparks, 50);
    appriciation();
    // The callback captures nothing and looks up the global overlay when it runs, so the null test
    // holds for that moment.
    frame.solvedStep([] {
        if (o_tijori_Tence_Once) o_tijori_Tence_Once->jumpAnimation(1.0f);
    });
}

// `tag` is a place value: 20 shows Number_2.png, 7 shows Number_7.png. It has to be 0 to 9 or a
// multiple of ten up to 90, so that the shown number is one digit.
void Tijori_Tence_Once::putDigit(Sprite* digit, int tag) {
    digit->setTexture(formatFrameName(kDigit, tag >= 10 ? tag / 10 : tag));
    digit->setOpacity(255);
    digit->setTag(tag);
}

void Tijori_Tence_Once::onTouchMoved(Touch* touch, Event*) {
    if (locked || !dragging) return;
    const Vec2 at = frame.puzzleLayer->convertToNodeSpace(touch->getLocation());
    // Raised by 30 design units, which keeps the digit visible above the finger. onTouchEnded
    // tests this raised copy, not the finger's point.
    dragCopy->setPosition(at + Vec2{0, kCopyRaise * LayoutScale::current().sy});
}

void Tijori_Tence_Once::onTouchEnded(Touch*, Event*) {
    if (locked || !dragging) return;
    const Rect copy = dragCopy->getBoundingBox();
    // A box is hit when the copy covers the centre of its digit. If the copy covers both centres,
    // the tens box wins because it is tested first.
    if (copy.containsPoint(tensDigit->getPosition())) {
        // The box's old share leaves the sum before its tag is replaced. With 23 entered, a 5
        // dropped on the tens gives 23 - 20 = 3, then 3 + 50 = 53.
        entered -= tensDigit->getTag();
        putDigit(tensDigit, 10 * pickedDigit);
        entered += tensDigit->getTag();
        putCopyAway(false);
    } else if (copy.containsPoint(onesDigit->getPosition())) {
        entered -= onesDigit->getTag();
        putDigit(onesDigit, pickedDigit);
        entered += onesDigit->getTag();
        putCopyAway(false);
    } else {
        // Only a drop outside both boxes counts here; a wrong digit in a box is not judged until
        // Ok is tapped.
        ++_errors;
        putCopyAway(true);
    }
    // Cleared after putCopyAway, which finds the way home by pickedDigit; cleared before it, a 7
    // would fly back to tile 0.
    pickedDigit = 0;
    dragging = false;
}

void Tijori_Tence_Once::onTouchCancelled(Touch*, Event*) {
    if (locked || !dragging) return;
    // Unlike a missed drop, a cancelled drag returns to its tile without counting an error.
    putCopyAway(true);
    pickedDigit = 0;
    dragging = false;
}

void Tijori_Tence_Once::putCopyAway(bool backToTile) {
    const Vec2 away{kCopyAway, kCopyAway};
    // The order of steps lets the copy be seen flying home: it moves, turns transparent with a
    // fade of 0 s, and only then jumps to the parking place. After a hit it goes straight there,
    // because the box already shows the digit.
    if (backToTile)
        dragCopy->runAction(Sequence::create(MoveTo::create(kCopyBack, tiles[static_cast<size_t>(pickedDigit)]->getPosition()),
                                             FadeTo::create(0, 0), Place::create(away)));
    else
        dragCopy->runAction(Sequence::create(MoveTo::create(kCopyBack, away), FadeTo::create(0, 0)));
}
