/*
 * Joins pairs of items by lines inside the house popup. The scene number waits in a static until
 * init() reads it, because the create function takes no arguments. init() lets the frame build the
 * stage and fills the puzzle from within the popup's build, so hasPuzzle() has a meaning only from
 * then on. Touches go first to the frame for door and handle, then to the puzzle while the popup
 * is open. A door tap also starts a hint that holds the touch listener off until its demonstration
 * ends.
 */
#include "games/puzzles/house/house_connect_lock.h"

#include "games/puzzles/kit/content_error.h"
#include "games/puzzles/kit/puzzle_rules.h"

#include "core/overlay/StarCount.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"
#include "core/state/globals.h"
#include "engine/actions/actions.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/services/random/random_sources.h"
#include "engine/visuals/particle_system.h"

using namespace engine;

StarCount* house_connect_lock_star = nullptr;

namespace {

int s_game = 0;

constexpr const char* kSceneName = "house_connect_lock";
constexpr const char* kFont = "Marker Felt.ttf";
constexpr float kTextSize = 40, kDotOffset = 100;
// A word stays between its dot (to x 372) and the board's rim (x 524) round its place at 452: "Seventeen"
// at 40 is 172 wide, so the longer words are drawn smaller.
constexpr float kWordWidth = 128;
constexpr int kItemZ = 1, kDragLineZ = 10, kStarZ = 200, kMarkerZ = 1000000, kHandZ = 10;
// Seconds, the first two counted from the door tap. The popup reaches full size at 3.5, so a hint
// at 3.6 finds it open. The hint then holds the listener off until 3.6 + 3.0 = 6.6.
constexpr float kTouchOn = 3.0f, kHintAt = 3.6f, kHintWait = 1.0f, kHintTravel = 1.0f, kHintLasts = 3.0f;
constexpr float kSolvedDelay = 1.0f;

// Filled by position, so the order of the look's fields matters: listener back after 3 s, solved
// step after 1 s, ring turn of 10 degrees in 1 s, board place and scale, walk speed 1. The fields
// after these keep their defaults, among them the board picture and both touch switches.
const puzzles::HouseFrameLook kLook{kTouchOn, kSolvedDelay, 10, 1.0f, {272, 329}, {1, 1}, 1.0f};

} // namespace

Scene* house_connect_lock::createScene(int gameNumber) {
    s_game = gameNumber;
    return kit::sceneOf<house_connect_lock>(kSceneName);
}

bool house_connect_lock::init() {
    if (!Layer::init()) return false;
    frame.build(this, house_connect_lock_star, kLook);
    if (std::optional<puzzles::ConnectGame> row = puzzles::connectGame(s_game))
        game = *row;
    else // the story without its pairs, and no hint: the overlay leads out
        puzzles::logContentError({"house_connect_lock", std::to_string(s_game), "no game with this number"});
    arrangement = RandomSources::shared().uniformInt(1, 2);
    layout = puzzles::connectLayout(static_cast<int>(game.pairs.size()), arrangement);
    frame.buildScenery();
    frame.setListener(kit::listenToTouches(this, kit::Input::TurnOn));
    frame.doorTapped = [this] {
        // Without pairs hintHand stays null, and the hint steps use it untested, so they must not
        // be scheduled.
        if (!hasPuzzle()) return;
        scheduleOnce([this](float dt) { display_hint(dt); }, "display_hint", kHintAt);
    };
    // The callback runs before buildPopup() returns. The test below and dots[0] depend on that.
    frame.buildPopup([this](Layer* popup) { open_puzzle(popup); });
    if (hasPuzzle()) {
        // Above the lock ring and its bursts.
        const LayoutScale s = LayoutScale::current();
        hintHand = Sprite::create("corvel_Hand.png");
        const Vec2 dot = puzzle.dots[0].left->getPosition();
        // The dot's position already carries the layout scale, so just the offset is scaled here.
        hintHand->setPosition({dot.x - 10 * s.sx, dot.y - 45 * s.sy});
        hintHand->setScale(s.sx, s.sy);
        frame.popup->addChild(hintHand, kHandZ);
    }
    frame.buildMascot();
    return true;
}

void house_connect_lock::open_puzzle(Layer* popup) {
    const LayoutScale s = LayoutScale::current();
    // A right join: sparkle at the end dot, praise, then the bar's share. The comparison counts on
    // `joined` already including this pair. After the last pair the listener goes off, and the
    // frame's complete_jigso() switches it on again one second later for the handle.
    puzzle.begin(popup, {[this](int, Sprite* endDot) {
                             star->setPosition(endDot->getPosition());
                             star->resetSystem();
                             appriciation();
                             frame.rightAnswer(puzzle.pairs());
                             if (puzzle.joined == puzzle.pairs()) {
                                 frame.solved();
                                 frame.touch_off(0);
                             }
                         },
                         [this] {
                             ++_errors;
                             wrong_appriciation();
                         }});
    for (size_t i = 0; i < game.pairs.size(); ++i) {
        const puzzles::ConnectPair& pair = game.pairs[i];
        const Vec2 left = layout.left[i], right = layout.right[i];
        auto card = [&](const std::string& picture, Vec2 at, Vec2 scale) {
            Sprite* c = Sprite::create(picture);
            c->setPosition(s.at(at.x, at.y));
            c->setScale(scale.x * s.sx, scale.y * s.sy);
            popup->addChild(c, kItemZ);
            return c;
        };
        leftCards.push_back(card(pair.left, left, pair.leftScale));
        rightCards.push_back(card(pair.right, right, pair.rightScale));
        Label* label = Label::createWithTTF(pair.text, kFont, kTextSize);
        label->setMaxLineWidth(kWordWidth);
        label->setScale(s.sx, s.sy);
        label->setPosition(s.at(right.x, right.y));
        label->setColor({0, 0, 0});
        popup->addChild(label, kItemZ);
        rightLabels.push_back(label);
        // The dots stand 100 units inward from the cards, facing each other: a right card at x 452
        // gets its dot at 352.
        puzzle.addPair({left.x + kDotOffset, left.y}, {right.x - kDotOffset, right.y}, kItemZ);
    }
    puzzle.addDragLine(kDragLineZ);
    star = ParticleSystem::create("Pink_Star_Particle.plist", false);
    star->setPosition(s.at(265, 420));
    star->setScale(s.sx, s.sy);
    popup->addChild(star, kStarZ);
    puzzle.addMarker(kMarkerZ);
    // Both picture and label are made for each pair and one is hidden here by style, so the card
    // and label lists keep the same index as game.pairs.
    for (size_t i = 0; i < game.pairs.size(); ++i) {
        if (game.style == puzzles::ConnectStyle::PicturesNoLabel) rightLabels[i]->setVisible(false);
        if (game.style == puzzles::ConnectStyle::PictureToWord) rightCards[i]->setVisible(false);
    }
}

bool house_connect_lock::onTouchBegan(Touch* touch, Event*) {
    frame.touchBegan(touch->getLocation());
    // The door and handle taps can't also start a line: the popup stands at scale 0 both when the
    // door is first tapped and after the solved step. Returning true claims the touch, which is
    // what brings its later moves and its end here.
    if (frame.popupOpen() && hasPuzzle()) puzzle.began(kit::touchIn(frame.popup, touch));
    return true;
}

void house_connect_lock::onTouchMoved(Touch* touch, Event*) {
    if (hasPuzzle()) puzzle.moved(kit::touchIn(frame.popup, touch));
}

void house_connect_lock::onTouchEnded(Touch*, Event*) {
    if (hasPuzzle()) puzzle.ended();
}

void house_connect_lock::onTouchCancelled(Touch*, Event*) {
    if (hasPuzzle()) puzzle.resetDrag();
}

void house_connect_lock::display_hint(float) {
    kit::playOnce("Match the correct answers.ogg");
    // A line begun just before the listener goes off would otherwise be judged
    // at the first release after the hint.
    puzzle.resetDrag();
    puzzle.startHint(kHintWait, kHintTravel);
    schedule([this](float dt) { auto_play(dt); }, "auto_play");
    scheduleOnce([this](float dt) { start_playarea(dt); }, "start_playarea", kHintLasts);
}

void house_connect_lock::auto_play(float) {
    // Runs each frame during the hint, so the listener stays off even if something else switches
    // it on meanwhile.
    frame.touch_off(0);
    puzzle.hintStep(hintHand);
}

void house_connect_lock::start_playarea(float) {
    frame.touch_on(0);
    unschedule("display_hint");
    // auto_play must stop together with the switch-on above, or its next frame would turn the
    // listener off again and the puzzle could not be played.
    unschedule("auto_play");
    hintHand->setVisible(false);
    puzzle.endHint(kDragLineZ);
}

void house_connect_lock::appriciation() { puzzles::HouseFrame::appriciation(); }

void house_connect_lock::wrong_appriciation() { puzzles::HouseFrame::wrong_appriciation(); }
