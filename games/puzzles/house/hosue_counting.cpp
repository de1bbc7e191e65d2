/*
 * Runs one picture question in a popup over the house scene, from building the frame to the
 * animations that follow the right answer. The entry point stores the content key, the door tap
 * reads the entry by that key and builds the cards, and later touches are tested against them.
 * entry and options share the content index, which ties a card on screen to its data. The popup
 * must exist before the question is built, since the question's nodes hang in it.
 */
#include "games/puzzles/house/hosue_counting.h"

#include "games/puzzles/kit/content_error.h"
#include "games/puzzles/kit/puzzle_rules.h"

#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"
#include "core/state/globals.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/touch.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/visuals/particle_system.h"
#include "engine/visuals/progress_actions.h"
#include "engine/visuals/progress_timer.h"

#include <array>

using namespace engine;

std::string hosue_carKeyName;
StarCount* hosue_counting_star = nullptr;

namespace {

constexpr const char* kSceneName = "hosue_counting";
constexpr const char* kContentFile = "house_QueAns.plist";
constexpr const char* kStartVoice = "(47) Help Pelkon select the right answers.ogg";
constexpr const char* kFont = "cars.ttf";
constexpr float kQuestionWidth = 407;
constexpr int kQuestionZ = 2, kSparksZ = 50;

// The lock turns 30 degrees in 2 s; the handle close-up comes 4 s after the answer.
const puzzles::HouseFrameLook kLook{6.0f, 4.0f, 30, 2.0f, {272, 329}, {1, 1}, 0.7f};

// The shrink is taken off the scale itself, not as a share of it: a card at 0.5 goes to 0.4 and
// back, 0.2 s each way.
constexpr float kPulse = 0.2f, kPulseShrink = 0.1f;
constexpr float kSparksTime = 0.2f;
constexpr float kPopupWait = 5.0f, kPopupGo = 0.4f, kPopupTurn = -360;
constexpr float kBarFill = 2.0f, kBounce = 0.4f;
// Four jumps of 0.4 s each make 1.6 s, so the key comes to rest before the 2 s bar fill ends.
constexpr std::array<float, 4> kBounces = {50, 25, 15, 5};

} // namespace

Scene* hosue_counting::createScene(const char* key) {
    hosue_carKeyName = key ? key : "";
    return kit::sceneOf<hosue_counting>(kSceneName);
}

bool hosue_counting::init() {
    if (!Layer::init()) return false;
    frame.build(this, hosue_counting_star, kLook);
    kit::playOnce(kStartVoice);
    frame.buildScenery();
    frame.setListener(kit::listenToTouches(this, kit::Input::TurnOn));
    frame.doorTapped = [this] { createView(); };
    open_puzzle(0);
    frame.buildMascot();
    return true;
}

void hosue_counting::open_puzzle(float) { frame.buildPopup(nullptr); }

// Both content checks return before a node is made or entry is set, leaving options empty so that
// onTouchBegan skips the cards. Success appends to pictures and options without clearing them, so
// it is meant to happen once per scene.
void hosue_counting::createView() {
    quiz::QueRead read = quiz::readQueFile(kContentFile, hosue_carKeyName, {.panels = false, .capPictures = true});
    if (!read.entry) {
        puzzles::logContentError({kContentFile, hosue_carKeyName, read.problem}); // the overlay leads out
        return;
    }
    const int m = static_cast<int>(read.entry->options.size());
    // RightAns counts from 1: with four options 1 to 4 pass, 0 and 5 don't. Outside the range no
    // card would carry the right tag, so no tap could answer. An entry without options fails here
    // too.
    if (read.entry->rightAns < 1 || read.entry->rightAns > m) {
        puzzles::logContentError(
            {kContentFile, hosue_carKeyName, "RightAns " + std::to_string(read.entry->rightAns) + " outside 1.." + std::to_string(m)});
        return;
    }
    if (!read.note.empty()) log("%s %s: %s", kContentFile, hosue_carKeyName.c_str(), read.note.c_str());
    entry = std::move(read.entry);
    const LayoutScale s = LayoutScale::current();
    Layer* popup = frame.popup;

    const quiz::QueQuestion& q = entry->question;
    questionLabel = Label::createWithSystemFont(q.text, kFont, static_cast<float>(q.size));
    questionLabel->setPosition({q.posX, q.posY}); // content positions stand as they are
    questionLabel->setScale(s.sx, s.sy);
    questionLabel->setColor(q.colour);
    popup->addChild(questionLabel, kQuestionZ);
    questionLabel->setWidth(kQuestionWidth);
    questionLabel->setHorizontalAlignment(TextHAlignment::CENTER);

    for (const quiz::QuePicture& p : entry->fixed) {
        Sprite* picture = Sprite::create(p.imageName);
        picture->setPosition({p.posX, p.posY});
        picture->setScale(p.scaleX * s.sx, p.scaleY * s.sy);
        popup->addChild(picture, kQuestionZ);
        pictures.push_back(picture);
    }
    for (int k = 1; k <= m; ++k) {
        const quiz::QueOption& o = entry->options[static_cast<size_t>(k - 1)];
        Sprite* card = Sprite::create(o.picture.imageName);
        card->setPosition({o.picture.posX, o.picture.posY});
        card->setScale(o.picture.scaleX * s.sx, o.picture.scaleY * s.sy);
        // The answer is carried by the tag, which stays with the sprite, so the dealing below can
        // move cards without changing which one is right.
        card->setTag(k == entry->rightAns ? quiz::kRightTag : k);
        popup->addChild(card, kQuestionZ);
        Label* label = Label::createWithSystemFont(o.label.text, kFont, static_cast<float>(o.label.size));
        label->setScale(o.label.scaleX, o.label.scaleY);
        label->setPosition({o.label.posX, o.label.posY}); // in the card's own points
        label->setColor(o.label.colour);
        card->addChild(label);
        label->setHorizontalAlignment(TextHAlignment::CENTER);
        options.push_back(card);
    }
    // Every card to a place of its own, whatever the number of options.
    places = puzzles::dealPlaces(m);
    // Card j goes to the content position of option places[j]: with places 2, 0, 1, card 0 takes
    // option 2's spot, card 1 option 0's and card 2 option 1's. Positions come from entry, since
    // some sprites have already moved. Each card keeps its own scale.
    for (int j = 0; j < m; ++j) {
        const quiz::QuePicture& held = entry->options[static_cast<size_t>(places[static_cast<size_t>(j)])].picture;
        options[static_cast<size_t>(j)]->setPosition({held.posX, held.posY});
    }
}

bool hosue_counting::onTouchBegan(Touch* touch, Event*) {
    frame.touchBegan(touch->getLocation());
    if (!frame.popupOpen() || options.empty()) return true;
    const LayoutScale s = LayoutScale::current();
    const Vec2 at = kit::touchIn(frame.popup, touch);
    for (size_t j = 0; j < options.size(); ++j) {
        Sprite* card = options[j];
        // A card still pulsing is skipped, so a second tap within its 0.4 s neither counts another
        // error nor starts a second pulse over the first.
        if (!card->getBoundingBox().containsPoint(at) || card->getNumberOfRunningActions() > 0) continue;
        const quiz::QuePicture& p = entry->options[j].picture;
        card->runAction(Sequence::create(
            ScaleTo::create(kPulse, p.scaleX * s.sx - kPulseShrink, p.scaleY * s.sy - kPulseShrink),
            ScaleTo::create(kPulse, p.scaleX * s.sx, p.scaleY * s.sy)));
        if (card->getTag() == quiz::kRightTag) {
            rightAnswer(card);
            return true;
        }
        wrong_appriciation();
    }
    return true;
}

// Starts separate chains on the popup, the bar and the key. The key rests after 1.6 s, then praise
// and circle_action run; the bar is full at 2 s and progresComplete follows; the popup waits 5 s,
// then shrinks and turns away in 0.4 s. solved() is called at once, not after the chains.
void hosue_counting::rightAnswer(Sprite* card) {
    const LayoutScale s = LayoutScale::current();
    frame.touch_off(0);
    ParticleSystem* sparks = ParticleSystem::create("toolComplete.plist");
    sparks->setPosition(card->getPosition());
    sparks->setScale(s.sx, s.sy);
    sparks->setDuration(kSparksTime);
    frame.popup->addChild(sparks, kSparksZ);
    frame.popup->runAction(Sequence::create(
        DelayTime::create(kPopupWait), Spawn::create(ScaleTo::create(kPopupGo, 0), RotateBy::create(kPopupGo, kPopupTurn))));
    frame.keyBar->runAction(Sequence::create(CallFunc::create([this] { frame.progressParticle(); }),
                                             ProgressTo::create(kBarFill, 100),
                                             CallFunc::create([this] { frame.progresComplete(); })));
    std::vector<FiniteTimeAction*> bounces;
    // The zero displacement makes each jump land where it started, so the key doesn't drift.
    for (float h : kBounces) bounces.push_back(JumpBy::create(kBounce, {0, 0}, h * s.sy, 1));
    bounces.push_back(CallFunc::create([] { puzzles::HouseFrame::appriciation(); }));
    bounces.push_back(CallFunc::create([this] { frame.circle_action(); }));
    frame.key->runAction(Sequence::create(bounces));
    frame.solved();
}

void hosue_counting::wrong_appriciation() {
    ++_errors;
    // The class name in front is needed: without it the method would call itself.
    puzzles::HouseFrame::wrong_appriciation();
}
