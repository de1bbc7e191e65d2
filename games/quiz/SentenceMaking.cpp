/*
 * Plays one sentence with gaps: the letters appear one by one, word cards grow in a shuffled row,
 * and a copy of the touched word is dragged onto a hidden marker. createScene enters the run and
 * stores its key before the scene is made, because init loads the entry through that key. While a
 * word is held, the layer's own tag is its index, from which heldCopy finds the dragged label and
 * judge tests it against the marker's tag. When the last blank is filled, the run decides whether
 * Replace_Scene follows.
 */
#include "games/quiz/SentenceMaking.h"

#include "games/kit/overlay.h"
#include "games/quiz/common/quiz_kit.h"
#include "games/quiz/common/sentence_run.h"

#include "core/overlay/StarCount.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"
#include "core/state/globals.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/utf8.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/random/random_sources.h"
#include "engine/skeleton/figure.h"
#include "engine/visuals/particle_system.h"

#include <algorithm>

using namespace engine;
using namespace quiz;

std::string sentenceMakingKey;
std::array<std::string, kMaxRunKeys> sentenceMakingKeys;
int sentenceMakingIndex = 0;
int sentenceMakingCount = 0;
StarCount* o_sentenceMakingStar = nullptr;

namespace {
constexpr const char* kSceneName = "SentenceMaking";
constexpr const char* kFont = "arial.ttf";
constexpr const char* kStartVoice = "Fill in the blanks with correct answer.ogg";
// Markers lie far behind the background at z 0: they are never seen and serve as the drop areas of
// the blanks.
constexpr int kOverlayZ = 500, kMarkerZ = -770, kCopyZ = 10, kSparkleZ = 50;
// The copy of word 2 gets tag 12. The offset keeps copies apart from the markers, which are
// children of the same layer and use the word index itself as their tag. 1000 takes a placed copy
// out of that range.
constexpr int kCopyTagBase = 10, kPlacedTag = 1000;
constexpr float kParkedY = 150000;
constexpr float kCardsY = 110, kCardsStartY = -250;
constexpr float kLetterStep = 0.13f, kCardStep = 0.3f, kNextAfter = 1.0f, kVoiceAfter = 0.7f;
const Vec2 kCloudStarts[3] = {{-150, 590}, {-200, 635}, {-250, 680}};

// The run state this class keeps in its file-level variables.
SentenceRun run() { return {sentenceMakingKeys, sentenceMakingIndex, sentenceMakingCount, Sen_error}; }
} // namespace

Scene* SentenceMaking::createScene(std::string* keys, int index, int count) {
    // The key must be stored before the scene is created, since build loads its entry by it.
    sentenceMakingKey = run().enter(kSceneName, keys, index, count);
    return kit::sceneOf<SentenceMaking>(kSceneName);
}

bool SentenceMaking::init() {
    if (!Layer::init()) return false;
    scale = LayoutScale::current();
    placedCount = 0;
    if (StarCount* overlay = kit::attachOverlay(this, o_sentenceMakingStar, kOverlayZ); overlay && overlay->mascotFigure)
        overlay->mascotFigure->setScale(0);
    fontSize = 80;
    // The voice is scheduled in every scene; Start_Vocal itself decides whether this one speaks.
    scheduleOnce([this](float) { Start_Vocal(); }, "Start_Vocal", kVoiceAfter);
    // Comes before the touch listener, because the touch handlers index the cards and labels made
    // here.
    build();
    kit::listenToTouches(this, kit::Input::TurnOn);
    return true;
}

void SentenceMaking::GetData() { entry = loadSentence(kSceneName, sentenceMakingKey, SentenceFile::Making); }

// Without an entry the scene still gets its scenery and the stopped sparkle, while wordCount and
// blankCount stay 0, so a touch finds no card and does nothing.
void SentenceMaking::build() {
    auto picture = [this](const char* file, Vec2 design) { return addPicture(this, file, design, 0, scale); };
    background = picture("SM_bg.png", {512, 384});
    RandomSources& rnd = RandomSources::shared();
    for (size_t k = 0; k < clouds.size(); ++k) {
        clouds[k] = picture("SM_cloud.png", kCloudStarts[k]);
        // Drawn once: each cloud repeats the same wait, drift and return place.
        const auto wait = static_cast<float>(rnd.uniformInt(0, 2));
        const auto drift = static_cast<float>(rnd.uniformInt(1350, 1500));
        const auto seconds = static_cast<float>(rnd.uniformInt(14, 20));
        const Vec2 back = kCloudStarts[rnd.uniformInt(0, 2)];
        // MoveBy is relative, so without the Place at the end each round would carry the cloud
        // further to the right. The shortest drift is 1350: from the furthest start, -250, the
        // cloud still reaches 1100, past the right edge of a picture centred on 512.
        clouds[k]->runAction(RepeatForever::create(Sequence::create(DelayTime::create(wait),
                                                                    MoveBy::create(seconds, {scale.sx * drift, 0}),
                                                                    Place::create(scale.at(back.x, back.y)))));
    }
    clouds[0]->setScale(scale.mean() * 0.6f);
    clouds[1]->setScale(scale.mean() * 0.75f);
    board = picture("SM_board.png", {512, 308});
    leaf = picture("SM_Leaf.png", {512, 630});
    line = picture("SM_line.png", {512, 400});

    // Letters and cards share z 0 with the scenery, so they are added after it to be drawn on top.
    GetData();
    if (entry) {
        fontSize = entry->fontSize;
        blankCount = entry->blanks;
        const float markerSize = markerScale(sentenceMakingKey, SentenceFile::Making);
        for (int i = 0; i < blankCount; ++i) {
            const auto b = static_cast<size_t>(i);
            blankPlaces.push_back(scale.at(entry->places[b].x, entry->places[b].y));
            // The entry counts its words from 1, while cards and the layer's tag count from 0: an
            // expected 3 becomes 2 and matches the third card.
            expectedWord.push_back(entry->expected[b] - 1);
            Sprite* m = Sprite::create("Article_dummy.png");
            m->setPosition(blankPlaces[b]);
            m->setScale(markerSize);
            m->setTag(expectedWord[b]);
            addChild(m, kMarkerZ);
            markers.push_back(m);
        }

        // One label per code point, typed out left to right.
        std::vector<std::string> chars = utf8::split(entry->text);
        // Only the letters shown are cut; the blanks take their places from the entry and don't
        // depend on the text's length.
        if (chars.size() > static_cast<size_t>(kMaxSentenceLetters)) {
            log("SentenceMaking: \"%s\" has %d letters; the first %d are shown", sentenceMakingKey.c_str(),
                static_cast<int>(chars.size()), kMaxSentenceLetters);
            chars.resize(kMaxSentenceLetters);
        }
        const auto size = static_cast<float>(fontSize);
        std::vector<Label*> made;
        for (const std::string& c : chars) {
            Label* l = Label::createWithTTF(c, kFont, size);
            l->setAlignment(TextHAlignment::LEFT);
            made.push_back(l);
        }
        // The labels are made first because letterStarts asks for their widths. The counter pairs
        // each request with the next label, which relies on the requests coming once per letter,
        // in order.
        size_t n = 0;
        const std::vector<float> starts = letterStarts(chars, entry->textStart.x, [&](const std::string&) {
            return made[n++]->getContentSize().width;
        });
        for (size_t i = 0; i < made.size(); ++i) {
            Label* l = made[i];
            l->setPosition(scale.at(starts[i], entry->textStart.y));
            // The computed starts are left edges, so the anchor sits on the left and at mid
            // height.
            l->setAnchorPoint({0, 0.5f});
            l->setColor(Color3B::BLACK);
            l->setScale(0);
            addChild(l, 0);
            // Each letter waits for those before it: letter 10 starts to show after 1.3 seconds.
            l->runAction(Sequence::create(DelayTime::create(static_cast<float>(i) * kLetterStep),
                                          ScaleTo::create(0.2f, scale.sx, scale.sy)));
            letters.push_back(l);
        }

        wordCount = static_cast<int>(entry->words.size());
        for (int d = 0; d < wordCount; ++d) {
            const std::string& word = entry->words[static_cast<size_t>(d)];
            const Vec2 place = scale.at(cardPlaceX(wordCount, d), kCardsY);
            Sprite* card = Sprite::create("seaShow_Panel.png");
            // The card waits below the screen at scale 0 until its action moves it into the row.
            card->setPosition({place.x, scale.sy * kCardsStartY});
            card->setScale(0);
            addChild(card, 0);
            cards.push_back(card);
            cardPlaces.push_back(place);
            // Words of five or more characters get the smaller size so that they fit the card.
            const float labelSize = utf8::length(word) >= 5 ? 60.0f : 70.0f;
            Label* label = Label::createWithSystemFont(word, kFont, labelSize);
            label->setColor(Color3B::BLACK);
            const Size cs = card->getContentSize();
            // The label is a child of the card, so its position is in the card's own coordinates
            // and it moves and grows with the card.
            label->setPosition({cs.width / 2.1f, cs.height / 1.9f});
            label->setTag(d);
            card->addChild(label);
            wordLabels.push_back(label);
            cardOrder.push_back(d);
        }
        // Only the places are shuffled; word, label and tag keep their index. If cardOrder becomes
        // {2, 0, 1}, word 0 stands in the third place and is still word 0 for judge.
        randomize(cardOrder.data(), wordCount, ShuffleSource::TimeSeeded48);
        for (int d = 0; d < wordCount; ++d) {
            // A second loop is needed because the shuffle has to wait for the full list of places.
            // Place acts at once, then the delays let the cards grow 0.3 seconds apart.
            const auto i = static_cast<size_t>(d);
            cards[i]->runAction(Sequence::create(Place::create(cardPlaces[static_cast<size_t>(cardOrder[i])]),
                                                 DelayTime::create(static_cast<float>(d) * kCardStep),
                                                 EaseBackOut::create(ScaleTo::create(0.5f, scale.sx, scale.sy))));
        }
    }
    sparkle = ParticleSystem::create("sparkles (1).plist");
    if (sparkle) {
        sparkle->setPosition(scale.at(265, 420));
        sparkle->setScale(scale.sx, scale.sy);
        sparkle->stopSystem();
        addChild(sparkle, kSparkleZ);
    }
}

// Gives null when no child has the tag, so callers test the result before use.
Node* SentenceMaking::heldCopy() const { return getChildByTag(getTag() + kCopyTagBase); }

bool SentenceMaking::onTouchBegan(Touch* touch, Event*) {
    touchPoint = kit::touchIn(this, touch);
    const Vec2 world = convertToWorldSpace(touchPoint);
    for (int d = 0; d < wordCount; ++d) {
        const auto i = static_cast<size_t>(d);
        // The label's bounds are in its card's coordinates, so the touch goes through world space
        // into that card first. The word itself is the touch area, not the whole card. Once all
        // blanks are filled no new copy is made, which keeps the scene still while the next one is
        // due.
        if (!wordLabels[i]->getBoundingBox().containsPoint(cards[i]->convertToNodeSpace(world)) ||
            placedCount >= blankCount)
            continue;
        log("l_Option=%d....", wordLabels[i]->getTag());
        dragging = true;
        // A copy is dragged and the card stays in the row, so the same word can be used for
        // another blank. The copy takes the sentence's font size to fit the gap.
        Label* copy = Label::createWithTTF(entry->words[i], kFont, static_cast<float>(fontSize));
        copy->setScale(scale.sx, scale.sy);
        copy->setColor(Color3B::BLACK);
        copy->setTag(d + kCopyTagBase);
        copy->setPosition(touchPoint);
        addChild(copy, kCopyZ);
        // The layer's own tag remembers the held word; heldCopy and judge both read it, so it has
        // to be set with each new copy.
        setTag(d);
        kit::playTap();
        log("Article %d....", copy->getTag());
    }
    return true;
}

void SentenceMaking::onTouchMoved(Touch* touch, Event*) {
    touchPoint = kit::touchIn(this, touch);
    if (!dragging) return;
    if (Node* copy = heldCopy()) copy->setPosition(touchPoint);
}

void SentenceMaking::onTouchEnded(Touch* touch, Event*) {
    touchPoint = kit::touchIn(this, touch);
    if (!dragging) return;
    dragging = false;
    if (Node* copy = heldCopy()) judge(copy);
}

// A lost touch takes the word back: no voice, no count.
void SentenceMaking::onTouchCancelled(Touch* touch, Event*) {
    touchPoint = kit::touchIn(this, touch);
    if (Node* copy = dragging ? heldCopy() : nullptr) copy->removeFromParentAndCleanup(true);
    dragging = false;
    // With -1, heldCopy looks for tag 9, which no copy has, since copies start at 10.
    setTag(-1);
}

// A drop beside the blanks takes the copy away silently, while a wrong word on a blank also adds
// to Sen_error and plays the wrong voice. Touching a marker's bounds is enough for a hit, and the
// first one in blank order decides.
void SentenceMaking::judge(Node* copy) {
    const Rect box = copy->getBoundingBox();
    const auto hit = std::find_if(markers.begin(), markers.end(),
                                  [&](Sprite* m) { return m->getBoundingBox().intersectsRect(box); });
    if (hit == markers.end()) {
        copy->removeFromParentAndCleanup(true);
        return;
    }
    Sprite* marker = *hit;
    if (marker->getTag() != getTag()) {
        copy->removeFromParentAndCleanup(true);
        ++Sen_error;
        depreciation(0);
        return;
    }
    log("touch..");
    copy->setPosition(marker->getPosition());
    // Without the new tag, heldCopy could find this placed word when the same card is dragged
    // again, and would move it out of its blank.
    copy->setTag(kPlacedTag);
    if (sparkle) {
        sparkle->setPosition(marker->getPosition());
        sparkle->resetSystem();
    }
    // Moves the filled blank's marker far off the screen, so that later drops can't hit it.
    marker->setPositionY(kParkedY);
    // The run is asked only when the last blank is filled: with two blanks, the first right word
    // makes the count 1 and the second test is skipped.
    if (++placedCount == blankCount && run().sentenceDone(o_sentenceMakingStar))
        scheduleOnce([this](float) { Replace_Scene(); }, "Replace_Scene", kNextAfter);
    appriciation(0);
}

void SentenceMaking::Start_Vocal() {
    // The instruction is spoken only at the first sentence of a run.
    if (sentenceMakingIndex == 0) kit::playOnce(kStartVoice);
}

void SentenceMaking::appriciation(float) { playPraise(Effects::StopFirst); }
void SentenceMaking::depreciation(float) { playWrong(Effects::StopFirst); }

void SentenceMaking::Replace_Scene() {
    // The index is read when the timer fires, not when it was scheduled, and the stored keys are
    // handed back to createScene as they are.
    Director::getInstance()->replaceScene(createScene(sentenceMakingKeys.data(), sentenceMakingIndex, sentenceMakingCount));
}

void SentenceMaking::Touch_Enable() { EventDispatcher::getInstance()->setEnabled(true); }
void SentenceMaking::Touch_Disable() { EventDispatcher::getInstance()->setEnabled(false); }
void SentenceMaking::Tap_Sound() { kit::playTap(); }
void SentenceMaking::Entry_Sound() {}
