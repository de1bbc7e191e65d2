/*
 * Plays a line-drawing game in which two columns of items are joined in pairs by dragging from dot
 * to dot. createScene leaves the game number in a static, and init, which takes no arguments,
 * reads it, draws one of two orders for the right column and builds the story and its popup.
 * addPairs puts up the items and hands the puzzle two callbacks; the touch handlers pass touches
 * on, and praise, road steps and the ending come back through those callbacks. Touch stays off
 * while the hint runs, until start_playarea turns it on.
 */
#include "games/puzzles/road/road_making.h"

#include "games/puzzles/kit/content_error.h"
#include "games/puzzles/kit/puzzle_rules.h"

#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"
#include "core/state/globals.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/services/random/random_sources.h"
#include "engine/visuals/particle_system.h"

using namespace engine;

StarCount* road_making_star = nullptr;

namespace {

int s_game = 0;

constexpr const char* kSceneName = "road_making";
constexpr const char* kFont = "Marker Felt.ttf";
// The numerals are drawn at 68, not 100: at 100 their boxes (115 high) are taller than the rows are apart
// and cross the panel's rim at the first and last row.
constexpr float kTextSize = 40, kNumeralSize = 68, kDotOffset = 100;
constexpr float kNameShift = 30, kNameDotOffset = 160; // numeral to name: the word and its dot move left
// The names are drawn at 36, not 40: at 40 "Twenty three" (215 wide round x 694) reaches its dot at 564.
constexpr float kNameSize = 36;
constexpr int kItemZ = 1, kDragLineZ = 10, kStarZ = 200, kMarkerZ = 1000000, kHandZ = 10;
// The hint waits 2 s and travels 1 s, so it is over at 3 s. kHintLasts has to stay above that sum,
// or start_playarea would hide the hand while it is still moving.
constexpr float kHintWait = 2.0f, kHintTravel = 1.0f, kHintLasts = 4.0f, kEndingAfter = 1.0f;
const Color3B kLeftInk{13, 69, 124}, kRightInk{197, 82, 157};

} // namespace

// The number is stored first, because building the layer runs init, which reads s_game.
Scene* road_making::createScene(int gameNumber) {
    s_game = gameNumber;
    return kit::sceneOf<road_making>(kSceneName);
}

bool road_making::init() {
    if (!Layer::init()) return false;
    frame.build(this, road_making_star);
    // An unknown number leaves `game` without pairs; roadLayout then gets n = 0 and returns empty
    // columns, and create_popup stops after the panel.
    if (std::optional<puzzles::RoadGame> row = puzzles::roadGame(s_game))
        game = *row;
    else // the story without its pairs, and no hint: the overlay leads out
        puzzles::logContentError({"road_making", std::to_string(s_game), "no game with this number"});
    // Drawn anew for each scene, so one game can show its right column in two orders. With two
    // pairs both draws give the same order.
    arrangement = RandomSources::shared().uniformInt(1, 2);
    layout = puzzles::roadLayout(static_cast<int>(game.pairs.size()), arrangement);
    frame.buildScenery();
    frame.setListener(kit::listenToTouches(this, kit::Input::TurnOn));
    create_popup();
    frame.touch_off(0); // until the hint is over
    return true;
}

void road_making::create_popup() {
    const LayoutScale s = LayoutScale::current();
    Layer* popup = frame.createPopupLayer();
    kit::playOnce("Match the correct answers.ogg");
    Sprite* panel = Sprite::create("road_back_penal.png");
    panel->setPosition(s.at(524, 210));
    panel->setScale(s.sx, s.sy);
    popup->addChild(panel, kItemZ);
    if (game.pairs.empty()) return;

    addPairs(popup);
    puzzle.addDragLine(kDragLineZ);
    star = ParticleSystem::create("Pink_Star_Particle.plist", false);
    star->setPosition(s.at(265, 420));
    star->setScale(s.sx, s.sy);
    popup->addChild(star, kStarZ);
    puzzle.addMarker(kMarkerZ);
    hintHand = Sprite::create("corvel_Hand.png");
    // Pair 0 is there at this point: the empty case has returned above and addPairs has filled the
    // dots. The hand starts at an offset of -10 and -45 design units from its left dot.
    const Vec2 dot = puzzle.dots[0].left->getPosition();
    hintHand->setPosition({dot.x - 10 * s.sx, dot.y - 45 * s.sy});
    hintHand->setScale(s.sx, s.sy);
    popup->addChild(hintHand, kHandZ);
    puzzle.startHint(kHintWait, kHintTravel);
    // start_playarea unschedules by this same key; if the two differed, the hint would go on
    // stepping during play.
    schedule([this](float dt) { auto_play(dt); }, "auto_play");
    scheduleOnce([this](float dt) { start_playarea(dt); }, "start_playarea", kHintLasts);
}

// Makes both pictures and both labels for each pair whatever the style, then hides what the style
// does not show. So the four vectors always share their index with game.pairs.
void road_making::addPairs(Layer* popup) {
    const LayoutScale s = LayoutScale::current();
    const int n = static_cast<int>(game.pairs.size());
    // The callbacks run later, during play, so they can use `star` although create_popup makes it
    // after this method. n is captured by value because the local is gone by then.
    puzzle.begin(popup, {[this, n](int, Sprite* endDot) {
                             star->setPosition(endDot->getPosition());
                             star->resetSystem();
                             frame.roadStep(n);
                             appriciation();
                             // `joined` already counts the pair just made: with four pairs the
                             // fourth join meets 4 == 4. Touch then goes off so that no line can
                             // be started during the ending.
                             if (puzzle.joined == n) {
                                 frame.solved(kEndingAfter);
                                 frame.touch_off(0);
                             }
                         },
                         [this] {
                             ++_errors;
                             wrong_appriciation();
                         }});
    // Left labels show in the two text styles alone. Right labels start visible, and only the
    // Pictures case below can hide them.
    const bool texts = game.style == puzzles::RoadStyle::NumeralToName || game.style == puzzles::RoadStyle::WordToWord;
    for (size_t i = 0; i < game.pairs.size(); ++i) {
        const puzzles::RoadPair& pair = game.pairs[i];
        const Vec2 left = layout.left[i], right = layout.right[i];
        auto picture = [&](const std::string& name, Vec2 at, Vec2 scale) {
            Sprite* p = Sprite::create(name);
            p->setPosition(s.at(at.x, at.y));
            p->setScale(scale.x * s.sx, scale.y * s.sy);
            popup->addChild(p, kItemZ);
            return p;
        };
        auto label = [&](const std::string& text, Vec2 at, Color3B ink) {
            Label* l = Label::createWithSystemFont(text, kFont, kTextSize);
            l->setScale(s.sx, s.sy);
            l->setPosition(s.at(at.x, at.y));
            l->setColor(ink);
            popup->addChild(l, kItemZ);
            return l;
        };
        leftPictures.push_back(picture(pair.leftPicture, left, pair.leftScale));
        rightPictures.push_back(picture(pair.rightPicture, right, pair.rightScale));
        leftLabels.push_back(label(pair.leftText, left, kLeftInk));
        leftLabels.back()->setVisible(texts);
        rightLabels.push_back(label(pair.rightText, right, kRightInk));
        float rightDotOffset = kDotOffset;
        switch (game.style) {
        case puzzles::RoadStyle::Pictures:
            rightLabels.back()->setVisible(!game.rightLabelHidden);
            break;
        case puzzles::RoadStyle::PictureToWord:
            rightPictures.back()->setVisible(false);
            break;
        case puzzles::RoadStyle::NumeralToName:
            // The labels are made at 40 and resized here. The name also moves from x 724 to 694,
            // and the fallthrough then hides both pictures, as for any game of texts.
            leftLabels.back()->setSystemFontSize(kNumeralSize);
            rightLabels.back()->setSystemFontSize(kNameSize);
            rightLabels.back()->setPosition(s.at(right.x - kNameShift, right.y));
            rightDotOffset = kNameDotOffset;
            [[fallthrough]];
        case puzzles::RoadStyle::WordToWord:
            leftPictures.back()->setVisible(false);
            rightPictures.back()->setVisible(false);
            break;
        }
        // The dots face each other across the gap: the left one at 320 + 100 = 420, the right one
        // at 724 - 100 = 624, or at 724 - 160 = 564 beside a name.
        puzzle.addPair({left.x + kDotOffset, left.y}, {right.x - rightDotOffset, right.y}, kItemZ);
    }
}

bool road_making::onTouchBegan(Touch* touch, Event*) {
    if (hasPuzzle()) puzzle.began(kit::touchIn(frame.popup, touch));
    return true;
}

void road_making::onTouchMoved(Touch* touch, Event*) {
    if (hasPuzzle()) puzzle.moved(kit::touchIn(frame.popup, touch));
}

void road_making::onTouchEnded(Touch*, Event*) {
    if (hasPuzzle()) puzzle.ended();
}

void road_making::onTouchCancelled(Touch*, Event*) {
    if (hasPuzzle()) puzzle.resetDrag();
}

void road_making::auto_play(float) { puzzle.hintStep(hintHand); }

// Ends the hint and opens play, undoing the touch_off from init. The timer goes first, so that no
// further hintStep works on the hidden hand.
void road_making::start_playarea(float) {
    unschedule("auto_play");
    hintHand->setVisible(false);
    puzzle.endHint(kDragLineZ);
    frame.touch_on(0);
}

void road_making::appriciation() { puzzles::playVoice(puzzles::Voices::ShortPraise, puzzles::StopEffects::No); }

void road_making::wrong_appriciation() { puzzles::playVoice(puzzles::Voices::Wrong, puzzles::StopEffects::No); }
