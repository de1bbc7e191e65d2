/*
 * Runs one picture question whose look and timing come from a table row picked by the layer's
 * kind. init attaches the overlay, lets the row's builder place the pictures and choose the
 * question's parent, then Create_Veiw reads the entry and builds question, fixed pictures, panels
 * and options; the options come last because their labels measure the panels. Options, labels,
 * places and the content's options share one index, and order maps it to a dealt place. Touches go
 * to judge, which knows the right option by its tag and leaves the ending to the overlay.
 */
#include "games/quiz/popup_quiz.h"

#include "games/quiz/New_House_QusAns.h"
#include "games/quiz/common/quiz_kit.h"
#include "games/kit/overlay.h"
#include "core/screen/touches.h"
#include "games/quiz/new_car_select_answer.h"
#include "games/quiz/new_road_select_answer.h"
#include "games/quiz/new_tijori_select_answer.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/touch.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/random/random_sources.h"
#include "engine/visuals/particle_system.h"

#include <algorithm>
#include <utility>

using namespace engine;

namespace quiz {

// The table rows point at these strings, so the text is read when the view is built; a change
// after that does not alter a layer that already stands.
std::string carEntryName;
std::string safeEntryName;
std::string roadEntryName;
std::string houseEntryName;

namespace {
constexpr const char* kOpeningVoice = kHelpSelectVoice;
constexpr const char* kEntrySound = "EntrySFX.ogg";
constexpr const char* kTapSound = "otherbutton.ogg";
constexpr const char* kFallingStars = "fallingstar.plist";
constexpr const char* kRightSparks = "toolComplete.plist";
constexpr const char* kHindiPrefix = "hindi_word";
constexpr int kFallingStarsZ = 1000;
constexpr int kSparksZ = 50;
constexpr int kQuestionZ = 3;
constexpr int kQuestionOnPictureZ = 2;
constexpr float kQuestionGrow = 1.0f;
constexpr float kStep = 0.2f;      // between panels, between options
constexpr float kRise = 0.5f;
constexpr float kPop = 0.2f;
constexpr float kBounce = 0.2f;
constexpr float kBounceShrink = 0.1f;
constexpr float kFallingStarsTime = 1.5f;
constexpr float kSparksTime = 0.2f;
constexpr float kPraiseDelay = 0.1f;
constexpr float kLowerLabel = 80;
const Color3B kCarQuestion{99, 30, 15};

// The rows are filled by position and picked by the number of the PopupKind value, so their order
// must follow that enum and each value must follow the field order of PopupScenery. Many
// neighbouring fields are bools or numbers, so a swapped pair would still compile.
const PopupScenery kSceneries[] = {
    // car: the model
    {"new_car_select_answer", "New_CarQueAns.plist", &new_carStar, &carEntryName, buildCarScenery,
     kCarQuestion, 700, QuestionHolder::Layer, true, false,
     3, false, 300, 6, 7, false,
     false, false, true, LabelCentre::Panel, {180, 0}, false,
     true, false, 0, true, false, true, 1.0f},
    // safe: the label 80 lower, in the content's colour, in a 140 x 100 box; voices overlap
    {"new_tijori_select_answer", "New_TijoryQueAns.plist", &New_candyStar, &safeEntryName, buildSafeScenery,
     kCarQuestion, 700, QuestionHolder::Layer, true, false,
     3, false, 300, 6, 7, false,
     true, false, true, LabelCentre::PanelLower, {140, 100}, false,
     true, false, 0.1f, false, false, true, 1.0f},
    // river road: the question on the bridge, pictures on tufts, shuffled pops, the end at once
    {"new_road_select_answer", "new_road_QueAns.plist", &New_roadStar, &roadEntryName, buildRiverScenery,
     Color3B::YELLOW, 700, QuestionHolder::Picture, false, true,
     10, true, 200, 6, 7, true,
     true, false, true, LabelCentre::Panel, {0, 0}, true,
     true, true, 0, false, false, false, -1},
    // house: the question on the growing board, labels as stored on the option itself
    {"New_House_QusAns", "house_QueAns.plist", &New_HouseStar, &houseEntryName, buildHouseScenery,
     Color3B::YELLOW, 407, QuestionHolder::Picture, false, false,
     2, false, 200, 3, 3, true,
     true, true, false, LabelCentre::Option, {0, 0}, false,
     false, true, 0.1f, false, true, false, -1},
};
} // namespace

// The table is static, so the reference that PopupQuiz keeps from here stays valid for the whole
// run.
const PopupScenery& popupScenery(PopupKind kind) { return kSceneries[static_cast<int>(kind)]; }

// Searching backwards from position 0 can only match at the very start, which makes this a prefix
// test: with the rule on, "hindi_word2" gives arial.ttf, while "my_hindi_word" gives cars.ttf.
const char* optionLabelFont(const std::string& entryName, bool hindiRule) {
    return hindiRule && entryName.rfind(kHindiPrefix, 0) == 0 ? "arial.ttf" : "cars.ttf";
}

} // namespace quiz

using namespace quiz;

PopupQuiz::PopupQuiz(PopupKind kind) : m_scenery(popupScenery(kind)) {}

bool PopupQuiz::init() {
    if (!Layer::init()) return false;
    scale = LayoutScale::current();
    order.fill(0);

    // The global forgets the overlay when it goes (kit::attachOverlay).
    overlay = kit::attachOverlay(this, *m_scenery.overlay, kit::kOverlayZ);
    AudioEngine::getInstance().playEffect(kOpeningVoice);

    // Set before the builder runs, so a scenery that names no picture of its own leaves the
    // question on the layer.
    questionParent = this;
    // The builders read scale and overlay, so both must be set by now.
    m_scenery.build(*this);

    kit::listenToTouches(this, kit::Input::TurnOn);

    if (m_scenery.hasFallingStars) {
        fallingStars = ParticleSystem::create(kFallingStars);
        if (fallingStars) {
            fallingStars->setPosition(scale.at(512, 384));
            fallingStars->setScale(scale.sx, scale.sy);
            fallingStars->setDuration(kFallingStarsTime);
            addChild(fallingStars, kFallingStarsZ);
            // Stopped at once so that nothing falls yet; judge restarts the system on the right
            // tap.
            fallingStars->stopSystem();
        }
    }
    // Comes after the builder because the question needs its parent. A failed read does not fail
    // init.
    Create_Veiw();
    return true;
}

Sprite* PopupQuiz::addScenery(const std::string& picture, Vec2 designPlace, int z) {
    Sprite* s = addPicture(this, picture, designPlace, z, scale);
    sceneryPictures.push_back(s);
    return s;
}

// When the read fails, entry stays empty and no options are made, so touches find nothing to judge
// and Ans_Entry is never scheduled.
void PopupQuiz::Create_Veiw() {
    const std::string name = m_scenery.entryName ? *m_scenery.entryName : std::string();
    QueRead read = readQueFile(m_scenery.contentFile, name);
    if (!read.entry) {
        log("%s: %s; the scenery shows without a question", m_scenery.sceneName, read.problem.c_str());
        return;
    }
    // Kept for the layer's life: popOption and judge still read the options' scales from it after
    // the view is built.
    entry = std::move(read.entry);
    buildQuestion();
    buildFixedPictures();
    buildPanels();
    buildOptions();
}

// The content's position is used unscaled and in the parent's coordinates, so the same numbers
// mean a different spot on the bridge or board than on the layer.
void PopupQuiz::buildQuestion() {
    const QueQuestion& q = entry->question;
    questionLabel = Label::createWithSystemFont(q.text, "cars.ttf", static_cast<float>(q.size),
                                                {m_scenery.questionWrap, 0}, TextHAlignment::CENTER);
    questionLabel->setColor(m_scenery.questionColour);
    questionLabel->setPosition({q.posX, q.posY});
    if (m_scenery.questionGrows) {
        questionLabel->setScale(0);
        questionLabel->runAction(EaseBackOut::create(ScaleTo::create(kQuestionGrow, scale.sx, scale.sy)));
    } else if (m_scenery.questionLayoutScaled) {
        questionLabel->setScale(scale.sx, scale.sy);
    }
    // A scenery of the Picture kind whose builder left questionParent alone counts as on the layer
    // too, and gets the layer's depth.
    const bool onLayer = m_scenery.questionHolder == QuestionHolder::Layer || questionParent == this;
    questionParent->addChild(questionLabel, onLayer ? kQuestionZ : kQuestionOnPictureZ);
}

void PopupQuiz::buildFixedPictures() {
    for (const QuePicture& p : entry->fixed) {
        Sprite* picture = Sprite::create(p.imageName);
        picture->setScale(p.scaleX * scale.sx, p.scaleY * scale.sy);
        if (m_scenery.fixedOnTuft) {
            // The picture's centre stands on the top edge of its tuft.
            Sprite* tuft = Sprite::create("select_answer_river_grass.png");
            tuft->setPosition({p.posX, p.posY});
            tuft->setScale(scale.sx, scale.sy);
            addChild(tuft, m_scenery.fixedZ);
            const Size ts = tuft->getContentSize();
            picture->setPosition({ts.width / 2, ts.height});
            tuft->addChild(picture);
            tufts.push_back(tuft);
        } else {
            picture->setPosition({p.posX, p.posY});
            addChild(picture, m_scenery.fixedZ);
        }
        fixedPictures.push_back(picture);
    }
}

void PopupQuiz::buildPanels() {
    // The delay adds up over the panels: the first rises after 0.2 s, the third after 0.6 s, each
    // with its own entry sound. A panel with content y 400 and a drop of 300 starts at 100 and
    // ends at 400.
    float d = 0;
    for (const QuePicture& p : entry->panels) {
        d += kStep;
        Sprite* panel = Sprite::create(p.imageName);
        panel->setPosition({p.posX, p.posY - m_scenery.panelDrop});
        panel->setScale(p.scaleX * scale.sx, p.scaleY * scale.sy);
        addChild(panel, m_scenery.panelZ);
        panel->runAction(Sequence::create(DelayTime::create(d), CallFunc::create([this] { Entry_Sound(); }),
                                          EaseBackOut::create(MoveTo::create(kRise, {p.posX, p.posY}))));
        panels.push_back(panel);
    }
}

// The result is in the option's own coordinates, since the label is its child. A 200 x 300 panel
// gives (100, 150), or (100, 70) for PanelLower. An option without a panel of the same index falls
// back to half its own size, and that fallback is never lowered. The option and its panel must
// already be in their lists.
Vec2 PopupQuiz::labelCentreIn(size_t option) const {
    const bool ownCentre = m_scenery.labelCentre == LabelCentre::Option || option >= panels.size();
    const Size s = (ownCentre ? options[option] : panels[option])->getContentSize();
    const float lower = !ownCentre && m_scenery.labelCentre == LabelCentre::PanelLower ? kLowerLabel : 0;
    return {s.width / 2, s.height / 2 - lower};
}

void PopupQuiz::buildOptions() {
    const size_t k = entry->options.size();
    if (m_scenery.labelCentre != LabelCentre::Option && entry->panels.size() < k)
        log("%s: %d options but %d panels; the labels of options without a panel sit on the option",
            m_scenery.sceneName, static_cast<int>(k), static_cast<int>(entry->panels.size()));
    const std::string name = m_scenery.entryName ? *m_scenery.entryName : std::string();
    const char* font = optionLabelFont(name, m_scenery.hindiFontRule);
    for (size_t j = 0; j < k; ++j) {
        const QueOption& o = entry->options[j];
        const int number = static_cast<int>(j) + 1;
        // rightAns counts from 1: with rightAns 2, the options at index 0, 1 and 2 are tagged 1,
        // kRightTag and 3. The tag travels with the sprite, so dealing the places cannot change
        // which answer is right.
        const int tag = number == entry->rightAns ? kRightTag : number;
        Sprite* picture = Sprite::create(o.picture.imageName);
        picture->setPosition({o.picture.posX, o.picture.posY});
        // Options start at nothing and get their size from popOption.
        picture->setScale(0);
        picture->setTag(tag);
        addChild(picture, m_scenery.optionZ);
        options.push_back(picture);
        places.push_back({o.picture.posX, o.picture.posY});

        Label* label = Label::createWithSystemFont(o.label.text, font, static_cast<float>(o.label.size),
                                                   m_scenery.labelBox, TextHAlignment::CENTER);
        label->setPosition(labelCentreIn(j));
        label->setColor(m_scenery.labelColourFromContent ? o.label.colour : Color3B::YELLOW);
        // A label with the content's scale needs no action of its own, as it grows with its parent
        // option. The others start at 0 and are grown by popOption.
        if (m_scenery.labelScaleFromContent) label->setScale(o.label.scaleX, o.label.scaleY);
        else label->setScale(0);
        if (m_scenery.labelTagged) label->setTag(tag);
        picture->addChild(label);
        optionLabels.push_back(label);
        order[j] = static_cast<int>(j);

        // The pops carry on the panels' rhythm: after 3 panels, the first option comes at 0.2 * 4
        // = 0.8 s, one step after the last panel starts.
        if (!m_scenery.popFromAnsEntry) popOption(j, kStep * static_cast<float>(entry->panels.size() + j + 1));
    }
    // Only the first k slots are dealt. With order {2, 0, 1}, option 0 goes to the place of option
    // 2, option 1 to that of option 0, and option 2 to that of option 1. The pops already started
    // change only the scale, so moving the sprites here does not disturb them.
    randomize(order.data(), static_cast<int>(k));
    for (size_t i = 0; i < k; ++i) options[i]->setPosition(places[static_cast<size_t>(order[i])]);
    if (m_scenery.popFromAnsEntry)
        scheduleOnce([this](float) { Ans_Entry(); }, "Ans_Entry", kStep * static_cast<float>(entry->panels.size() + 1));
}

// Picture and label wait the same delay and grow for the same time, so they appear as one. The
// label is skipped when its scale comes from the content, since it was set for good in
// buildOptions.
void PopupQuiz::popOption(size_t j, float delay) {
    const QuePicture& p = entry->options[j].picture;
    options[j]->runAction(Sequence::create(
        DelayTime::create(delay), EaseBackOut::create(ScaleTo::create(kPop, p.scaleX * scale.sx, p.scaleY * scale.sy))));
    if (!m_scenery.labelScaleFromContent)
        optionLabels[j]->runAction(
            Sequence::create(DelayTime::create(delay), EaseBackOut::create(ScaleTo::create(kPop, scale.sx, scale.sy))));
}

// The deal serves as the pop order too: with order {2, 0, 1}, option 2 pops after 0.2 s, option 0
// after 0.4 s and option 1 after 0.6 s.
void PopupQuiz::Ans_Entry() {
    if (!entry) return;
    for (size_t i = 0; i < options.size(); ++i) popOption(static_cast<size_t>(order[i]), kStep * static_cast<float>(i + 1));
}

bool PopupQuiz::onTouchBegan(Touch* touch, Event*) {
    touchPoint = kit::touchIn(this, touch);
    // Every option under the finger is judged; popping or bouncing ones are not.
    for (size_t c = 0; c < options.size(); ++c) {
        Sprite* o = options[c];
        // The delay before a pop is part of its action, so an option still waiting to pop is
        // skipped too. The bounce that judge starts blocks the same option for another 0.4 s.
        if (o->getBoundingBox().containsPoint(touchPoint) && o->getNumberOfRunningActions() == 0) judge(c);
    }
    return true;
}

void PopupQuiz::onTouchMoved(Touch* touch, Event*) { touchPoint = kit::touchIn(this, touch); }
void PopupQuiz::onTouchEnded(Touch* touch, Event*) { touchPoint = kit::touchIn(this, touch); }

// Needs an entry and a valid index; onTouchBegan gives both, since options exist only when an
// entry was read.
void PopupQuiz::judge(size_t c) {
    Sprite* o = options[c];
    const QuePicture& p = entry->options[c].picture;
    const float fullX = p.scaleX * scale.sx, fullY = p.scaleY * scale.sy;
    // The bounce works from the content's scale and not the current one, so repeated taps cannot
    // make the size drift: a full scale of 0.8 dips to 0.7 and comes back to 0.8.
    o->runAction(Sequence::create(ScaleTo::create(kBounce, fullX - kBounceShrink, fullY - kBounceShrink),
                                  ScaleTo::create(kBounce, fullX, fullY)));
    if (o->getTag() != kRightTag) {
        // With countInReaction the count is left to wrong_appriciation, so the two places never
        // both add an error for one tap.
        if (!m_scenery.countInReaction) {
            ++_errors;
            if (overlay) overlay->sadAnimation(0);
        }
        scheduleOnce([this](float) { wrong_appriciation(); }, "wrong_appriciation", m_scenery.wrongDelay);
        return;
    }
    // The right answer wins: the end begins here, though the overlay's comes later.
    if (overlay) overlay->beginEnding();
    if (ParticleSystem* sparks = ParticleSystem::create(kRightSparks)) {
        sparks->setPosition(o->getPosition());
        sparks->setScale(scale.sx, scale.sy);
        sparks->setDuration(kSparksTime);
        addChild(sparks, kSparksZ);
    }
    if (m_scenery.praiseAtOnce) appriciation();
    else scheduleOnce([this](float) { appriciation(); }, "appriciation", kPraiseDelay);
    if (fallingStars) fallingStars->resetSystem();
    // A delay of 0 would still go through the scheduler; only a negative one ends the level within
    // this touch.
    if (m_scenery.endDelay >= 0) scheduleOnce([this](float) { call_star(); }, "call_star", m_scenery.endDelay);
    else if (overlay) overlay->call_level_complete();
    if (m_scenery.mascotReacts && overlay) {
        switch (RandomSources::shared().uniformInt(1, 3)) {
        case 1: overlay->happyAnimation(0); break;
        case 2: overlay->clapAnimation(0); break;
        default: overlay->jumpAnimation(0); break;
        }
    }
}

void PopupQuiz::appriciation() {
    playShortPraise(m_scenery.voicesStopEffects ? Effects::StopFirst : Effects::Keep);
}

void PopupQuiz::wrong_appriciation() {
    if (m_scenery.countInReaction) ++_errors;
    playWrong(m_scenery.voicesStopEffects ? Effects::StopFirst : Effects::Keep);
}

void PopupQuiz::Entry_Sound() { AudioEngine::getInstance().playEffect(kEntrySound); }

void PopupQuiz::call_star() {
    if (overlay) overlay->call_level_complete();
}

// The quiz:: is needed: a plain randomize would find this two-argument member and not the shared
// function.
void PopupQuiz::randomize(int* values, int count) { quiz::randomize(values, count, ShuffleSource::System32); }

void PopupQuiz::Tap_Sound() { AudioEngine::getInstance().playEffect(kTapSound); }
void PopupQuiz::Start_Vocal() { AudioEngine::getInstance().playEffect(""); }
// This switches the one shared dispatcher, so it reaches further than this layer's own touches.
void PopupQuiz::Touch_Enable() { EventDispatcher::getInstance()->setEnabled(true); }
void PopupQuiz::Touch_Disable() { EventDispatcher::getInstance()->setEnabled(false); }

// A null pointer leaves both values as they are. The std:: is needed, since a plain swap would
// find this member, which takes pointers.
void PopupQuiz::swap(int* a, int* b) {
    if (a && b) std::swap(*a, *b);
}
