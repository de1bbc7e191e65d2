/*
 * Runs a show in which letters are dragged from six buttons onto the blanks of three words. init
 * reads the entry; buildWords stacks the three missing letters on each word's blank as candidates
 * and puts the right ones first in options, randomNoGenerator adds three other letters, and
 * buildButtons lays out the shuffled six. The touch that opens the stage runs openShow, and hint
 * turns touches on once the hand has moved. onTouchBegan then lends a button's letter to the one
 * shared dragLetter, and onTouchEnded lets fill compare it with the candidates. A candidate's
 * opacity and a button letter's scale carry the state of play.
 */
#include "games/quiz/Magic_FillBlanks.h"

#include "games/kit/overlay.h"
#include "games/quiz/common/quiz_kit.h"
#include "games/quiz/common/sentence_blanks.h"

#include "core/overlay/StarCount.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"
#include "core/state/globals.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/touch.h"
#include "engine/input/utf8.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/services/plist/plist_file.h"
#include "engine/services/random/random_sources.h"
#include "engine/services/value/value.h"
#include "engine/skeleton/figure.h"
#include "engine/visuals/particle_system.h"

#include <cmath>

using namespace engine;
using namespace quiz;

std::string magicFillKeyName;
int i_totalLimitFill = 0;
StarCount* o_magicFillStar = nullptr;
std::string abcd;

namespace {
constexpr const char* kSceneName = "Magic_FillBlanks";
constexpr const char* kContent = "magic_fillBlanks.plist";
constexpr const char* kOpeningVoice = "Fill in the blanks with correct answer.ogg";
constexpr const char* kLetterFont = "arial";
constexpr int kCandidateZ = -1, kPlacedZ = 1, kDragZ = 50;
// Opacity doubles as a flag: fill accepts a candidate only at exactly 255, and 254 looks almost
// the same, so a candidate can be refused with no visible change. Fading a candidate would upset
// that test.
constexpr uint8_t kOpen = 255, kClosed = 254;
constexpr float kWordsY = 297, kButtonsY = 85;
constexpr float kLetterSize = 65;
constexpr float kPotHalfInside = 84; // a pot's face ends 84 right of its centre (its picture is 200 wide)
const Vec2 kParked{5555, 5555};
constexpr const char* kBurstTimer = "particleDelay";

std::string letterOf(char c) { return std::string(1, c); }
int tagOf(char c) { return c - 'a'; }
} // namespace

namespace quiz {
// Elements 0 to 2 are the words, 3 to 5 their missing letters and 6 the flag, so word i belongs
// with element 3 + i. The first check that fails returns with problem set and entry empty; w is
// moved into the result only after the last check, so no half-read entry gets out.
MagicWordsRead readMagicWords(const Value& root, const std::string& key) {
    MagicWordsRead r;
    auto fail = [&](const std::string& why) {
        r.problem = "\"" + key + "\": " + why;
        return r;
    };
    const Value* entry = root.isMap() ? root.find(key) : nullptr;
    if (!entry || !entry->isArray()) return fail("missing or not a list");
    if (entry->size() != 7) return fail(std::to_string(entry->size()) + " elements, seven needed");
    MagicWords w;
    for (size_t i = 0; i < kMagicWords; ++i) {
        const Value& word = entry->at(i);
        const Value& letter = entry->at(3 + i);
        if (!word.isString() || !letter.isString()) return fail("word or letter " + std::to_string(i + 1) + " is not text");
        w.words[i] = word.asString();
        // Counts characters, not bytes, because buildWords makes one label per character.
        if (utf8::length(w.words[i]) > kMagicWordLetters) return fail("\"" + w.words[i] + "\" is over 20 letters");
        // Without a "_" blankAt would stay 0 and the candidates would lie over the word's first
        // letter.
        if (w.words[i].find('_') == std::string::npos) return fail("\"" + w.words[i] + "\" has no \"_\"");
        const std::string l = letter.asString();
        // tagOf turns this letter into an index into the 26 usedLetters, so anything outside a..z
        // would index past the array.
        if (l.size() != 1 || l[0] < 'a' || l[0] > 'z') return fail("missing letter \"" + l + "\" is not one of a..z");
        w.missing[i] = l[0];
    }
    if (entry->at(6).getType() != Value::Type::Bool) return fail("the any-order flag is not a bool");
    w.anyOrder = entry->at(6).asBool();
    r.entry = std::move(w);
    return r;
}

// Picks the row by length and the column by word: four characters use the first row, five the
// second, and every other length the third. Word 1 with five characters starts at 510, with nine
// at 536.
float magicWordStartX(int word, size_t length) {
    static const float starts[3][3] = {{308, 530, 752}, {305, 510, 750}, {313, 536, 757}};
    const int column = length == 4 ? 0 : length == 5 ? 1 : 2;
    return starts[column][word];
}
} // namespace quiz

Scene* Magic_FillBlanks::createScene(const char* key, int count) {
    // init takes no arguments, so the key reaches it through this global, which has to be set
    // before the scene is made. A null key becomes empty text and is looked up like any other.
    magicFillKeyName = key ? key : "";
    i_totalLimitFill = count;
    return kit::sceneOf<Magic_FillBlanks>(kSceneName);
}

bool Magic_FillBlanks::init() {
    if (!Layer::init()) return false;
    kit::playOnce(kOpeningVoice);
    // randomNoGenerator indexes this with 0 to 25, so it is filled before the letters are drawn.
    abcd = "abcdefghijklmnopqrstuvwxyz";
    openingFlag = true;
    filledCount = 0;
    if (StarCount* overlay = kit::attachOverlay(this, o_magicFillStar, kMagicOverlayZ)) {
        if (overlay->mascotFigure) overlay->mascotFigure->setScale(0);
        if (overlay->instructionLabel) overlay->instructionLabel->setScale(0);
    }
    stage.build(this, wordBuildingShow());
    MagicWordsRead r = readMagicWords(*readPlistShared(kContent), magicFillKeyName);
    if (r.entry) {
        entry = std::move(r.entry);
        wordCount = kMagicWords; // seven elements / 2
        anyOrder = entry->anyOrder;
        buildWords();
        randomNoGenerator();
        // The time-seeded shuffle of the six letters, as a permutation of their places.
        std::array<int, kMagicOptions> order{0, 1, 2, 3, 4, 5};
        randomize(order.data(), kMagicOptions, ShuffleSource::TimeSeeded48);
        // The permutation reads from a copy, since writing in place would overwrite letters still
        // to be read. With a, b, c in front and an order starting 2, 0, 1 the result starts c, a,
        // b; in place, the second step would read the c just written.
        const std::array<char, kMagicOptions> dealt = options;
        for (size_t i = 0; i < options.size(); ++i) options[i] = dealt[static_cast<size_t>(order[i])];
        buildButtons();
    } else {
        // Buttons, option letters and dragLetter stay null on this path. onTouchBegan skips null
        // option letters, so dragging never becomes true and the other touch handlers do not reach
        // dragLetter.
        log("Magic_FillBlanks: %s %s; the stage shows no words", kContent, r.problem.c_str());
    }
    stage.buildFront();
    stage.startIdle(3.0f);
    stage.listen(kit::listenToTouches(this, kit::Input::TurnOn));
    return true;
}

void Magic_FillBlanks::buildWords() {
    const LayoutScale& s = stage.scale;
    for (int r = 0; r < wordCount; ++r) {
        const auto w = static_cast<size_t>(r);
        const std::vector<std::string> chars = utf8::split(entry->words[w]);
        std::vector<Label*> made;
        for (const std::string& c : chars) made.push_back(Label::createWithSystemFont(c, kLetterFont, kLetterSize));
        const float start = magicWordStartX(r, chars.size());
        // A word wider than what its pot shows right of its start is set smaller, so that it stays on the pot.
        float wide = 0;
        for (Label* l : made) wide += l->getContentSize().width;
        const float room = wordBuildingShow().potXs[w] + kPotHalfInside - start;
        // The size shrinks in proportion and is rounded down. With 150 of room and letters 200
        // wide in all, 65 * 150 / 200 is 48.75, so the word is set at 48.
        const float size = wide > room ? std::floor(kLetterSize * room / wide) : kLetterSize;
        if (size < kLetterSize)
            for (Label* l : made) l->setSystemFontSize(size);
        // The callback ignores the text it is given and returns the width of the next label, so it
        // relies on letterStarts asking once per character from left to right. The labels already
        // have their final size here; measuring them earlier would space a shrunken word too
        // widely.
        size_t n = 0;
        const std::vector<float> xs =
            letterStarts(chars, start, [&](const std::string&) { return made[n++]->getContentSize().width; });
        for (size_t i = 0; i < made.size(); ++i) {
            Label* l = made[i];
            l->setPosition(s.at(xs[i], kWordsY));
            // With the anchor at the left edge, x is where the letter begins. The candidates below
            // copy both position and anchor, so they start exactly where the blank does.
            l->setAnchorPoint({0, 0.5f});
            l->setScale(0);
            addChild(l, 0);
            l->runAction(Sequence::create(DelayTime::create(0.2f * static_cast<float>(r)),
                                          EaseBackOut::create(ScaleTo::create(0.5f, 1))));
            if (chars[i] == "_") blankAt[w] = static_cast<int>(i); // several: the last counts
            letters[w].push_back(l);
        }
        // Each word gets all three missing letters on its blank, but unless anyOrder is set only
        // its own is open: word 1 then has opacities 254, 255, 254. They wait at a lower z than
        // the word's letters until fill raises the chosen one.
        for (size_t k = 0; k < 3; ++k) {
            const char c = entry->missing[k];
            Label* cand = Label::createWithSystemFont(letterOf(c), kLetterFont, size);
            cand->setPosition(letters[w][static_cast<size_t>(blankAt[w])]->getPosition());
            cand->setAnchorPoint({0, 0.5f});
            cand->setScale(s.sx, s.sy);
            cand->setTag(tagOf(c));
            cand->setOpacity(k == w || anyOrder ? kOpen : kClosed);
            addChild(cand, kCandidateZ);
            candidates[w][k] = cand;
            // Marked so that randomNoGenerator cannot draw a missing letter again as a wrong
            // choice.
            usedLetters[static_cast<size_t>(tagOf(c))] = true;
        }
        options[w] = entry->missing[w];
    }
}

// Fills options 3 to 5 with letters that are neither missing letters nor drawn before, by drawing
// again until an unused one comes up. It has to run after buildWords, which marks the missing
// letters. At most five of the 26 are taken before the last draw, so the loop finds one.
void Magic_FillBlanks::randomNoGenerator() {
    RandomSources& rnd = RandomSources::shared();
    for (size_t o = kMagicWords; o < kMagicOptions; ++o) {
        int i = rnd.uniformInt(0, 25);
        while (usedLetters[static_cast<size_t>(i)]) i = rnd.uniformInt(0, 25);
        usedLetters[static_cast<size_t>(i)] = true;
        options[o] = abcd[static_cast<size_t>(i)];
    }
}

void Magic_FillBlanks::buildButtons() {
    const LayoutScale& s = stage.scale;
    for (size_t i = 0; i < kMagicOptions; ++i) {
        Sprite* b = Sprite::create("magic_option_button.png");
        // The six centres run from 130 to 895 in steps of 153. The buttons stay at scale 0 until
        // openShow lets them grow.
        b->setPosition(s.at(130 + 153 * static_cast<float>(i), kButtonsY));
        b->setScale(0);
        addChild(b, 0);
        Label* l = Label::createWithSystemFont(letterOf(options[i]), kLetterFont, 75);
        l->setPosition({b->getContentSize().width / 2, b->getContentSize().height / 2});
        l->setScale(s.sx, s.sy);
        l->setTag(tagOf(options[i]));
        b->addChild(l);
        buttons[i] = b;
        optionLetters[i] = l;
    }
    // One label serves every drag, and between drags it is parked far outside the layout. Its
    // anchor is the middle of its bottom edge, so the held letter stands above the finger instead
    // of under it.
    dragLetter = Label::createWithTTF(optionLetters[0]->getString(), "arial.ttf", 75);
    dragLetter->setAnchorPoint({0.5f, 0});
    dragLetter->setScale(s.sx, s.sy);
    dragLetter->setPosition(kParked);
    addChild(dragLetter, kDragZ);
}

void Magic_FillBlanks::openShow() {
    openingFlag = false;
    stage.open(nullptr, 0, [this] { hint(); });
    // The buttons pop up one after another: the first starts at 6.5 s, the last at 7.5 s. The null
    // test covers a show whose entry could not be read.
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i])
            buttons[i]->runAction(
                Sequence::create(DelayTime::create(6.5f + 0.2f * static_cast<float>(i)),
                                 EaseBackOut::create(ScaleTo::create(0.4f, stage.scale.sx, stage.scale.sy))));
}

// Sweeps the hand from the first button to the last and back in 4 s, and only then turns touches
// on. With no hand or no buttons it turns them on at once, as otherwise nothing here would. The
// buttons are built together, so testing the first also covers the last.
void Magic_FillBlanks::hint() {
    Sprite* hand = stage.hand.sprite();
    if (!hand || !buttons[0]) {
        touch_enable();
        return;
    }
    hand->setPosition(buttons[0]->getPosition());
    hand->setOpacity(255);
    hand->runAction(Sequence::create(MoveTo::create(2, buttons[5]->getPosition()),
                                     MoveTo::create(2, buttons[0]->getPosition()), Place::create(kParked),
                                     CallFunc::create([this] { touch_enable(); })));
}

void Magic_FillBlanks::pylkaAnimation(float) { stage.pylkaAnimation(); }

bool Magic_FillBlanks::onTouchBegan(Touch* touch, Event*) {
    if (openingFlag) {
        if (stage.opensAt(touch->getLocation())) openShow();
        return true;
    }
    if (dragging) return false; // one letter at a time: other fingers are ignored
    for (size_t i = 0; i < buttons.size(); ++i) {
        Label* letter = optionLetters[i];
        // A scale of 0 marks a letter that has already been used. The letter is a child of its
        // button, so its box is in the button's space and the touch is converted to that space
        // before the test.
        if (!letter || letter->getScaleX() == 0 ||
            !letter->getBoundingBox().containsPoint(buttons[i]->convertToNodeSpace(touch->getLocation())))
            continue;
        selectedOption = static_cast<int>(i);
        dragging = true;
        heldTouch = touch->getId();
        // The button's own letter is hidden, not removed: dropHeld brings it back after a miss,
        // while after a hit it stays at 0 and cannot be taken again.
        letter->setScale(0);
        dragLetter->setString(letter->getString());
        dragLetter->setTag(letter->getTag());
        dragLetter->setPosition(convertToNodeSpace(touch->getLocation()));
        kit::playTap();
        break;
    }
    return true;
}

void Magic_FillBlanks::onTouchMoved(Touch* touch, Event*) {
    if (dragging && touch->getId() == heldTouch) dragLetter->setPosition(convertToNodeSpace(touch->getLocation()));
}

void Magic_FillBlanks::onTouchEnded(Touch* touch, Event*) {
    // onTouchBegan also returns true when no letter was hit, so the end of such a touch arrives
    // here and must not drop a letter held by another finger.
    if (!dragging || touch->getId() != heldTouch) return;
    if (!fill()) dropHeld(true);
}

// A lost touch puts the letter back on its button, as a drop on no blank does, without an error.
void Magic_FillBlanks::onTouchCancelled(Touch* touch, Event*) {
    if (dragging && touch->getId() == heldTouch) dropHeld(false);
}

// Ends the drag and shows the letter on its button again. With counted set, the drop also adds an
// error and plays the wrong-answer sound.
void Magic_FillBlanks::dropHeld(bool counted) {
    dragging = false;
    heldTouch = -1;
    dragLetter->setPosition(kParked);
    if (selectedOption >= 0) optionLetters[static_cast<size_t>(selectedOption)]->setScale(stage.scale.sx, stage.scale.sy);
    if (counted) depreciation();
}

// Tries the held letter against each word and, on a match, ends the drag itself and returns true.
// On false nothing has changed, and onTouchEnded then calls dropHeld.
bool Magic_FillBlanks::fill() {
    const Rect held = dragLetter->getBoundingBox();
    for (int r = 0; r < wordCount; ++r) {
        auto& word = candidates[static_cast<size_t>(r)];
        // The three candidates of a word share one position, so the first one's box stands for the
        // blank. A touched word that refuses the letter does not end the search; a later word may
        // still take it.
        if (!held.intersectsRect(word[0]->getBoundingBox())) continue;
        for (Label* cand : word) {
            // Compares the text, not the button, so when two words miss the same letter either
            // button fits either word.
            if (cand->getString() != dragLetter->getString() || cand->getOpacity() != kOpen) continue;
            dragging = false;
            heldTouch = -1;
            cand->setLocalZOrder(kPlacedZ);
            dragLetter->setPosition(kParked);
            // Closes the whole word, the placed letter included, so it can be filled only once and
            // filledCount rises once per word.
            for (Label* c : word) c->setOpacity(kClosed);
            if (stage.sparkles) {
                stage.sparkles->setPosition(stage.pots[static_cast<size_t>(r)]->getPosition());
                stage.sparkles->resetSystem();
            }
            ++filledCount;
            cand->runAction(Sequence::create(ScaleTo::create(0.2f, 1.2f), ScaleTo::create(0.2f, 1.0f)));
            const auto& chars = letters[static_cast<size_t>(r)];
            for (size_t j = 0; j < chars.size(); ++j)
                chars[j]->runAction(Sequence::create(DelayTime::create(0.2f * static_cast<float>(j)),
                                                     ScaleTo::create(0.2f, 1.2f), ScaleTo::create(0.2f, 1.0f)));
            if (filledCount == wordCount) {
                // With the flag set, onTouchBegan returns before it looks at the buttons, so no
                // further letter can be picked up.
                openingFlag = true;
                if (o_magicFillStar) o_magicFillStar->call_level_complete();
                kit::playOnce("aabra ka daabra.ogg");
                schedule([this](float) { particleDelay(); }, kBurstTimer, 0.8f, 2, 0.3f);
            } else {
                appriciation();
            }
            stage.cheer();
            return true;
        }
    }
    return false;
}

// Fires one burst per call and moves on to the next. The index advances past a null burst too, and
// calls beyond the last one do nothing but count.
void Magic_FillBlanks::particleDelay() {
    if (burstIndex >= 0 && static_cast<size_t>(burstIndex) < stage.bursts.size())
        if (ParticleSystem* b = stage.bursts[static_cast<size_t>(burstIndex)]) b->resetSystem();
    ++burstIndex;
}

void Magic_FillBlanks::appriciation() { playPraise(Effects::StopFirst); }
void Magic_FillBlanks::depreciation() {
    ++_errors;
    playWrong(Effects::StopFirst);
}
void Magic_FillBlanks::touch_enable() { stage.touchOn(true); }
void Magic_FillBlanks::touch_disable() { stage.touchOn(false); }
