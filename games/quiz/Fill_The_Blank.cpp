/*
 * Runs a worksheet on which letter cards are dragged into the gaps of words. createScene stores
 * the key, init builds the board and reads the set through Data_Get, and reArrangeWord finds each
 * run of underscores and lays an invisible marker over it. Touches go to the drag helper, which
 * calls back to note the picked card and to let judge compare it with the markers. A right card
 * rewrites the word's text, from which the gaps are found again a second later; once no underscore
 * is left, the sheet ends.
 */
#include "games/quiz/Fill_The_Blank.h"

#include "games/kit/overlay.h"
#include "games/quiz/common/checked_content.h"
#include "games/quiz/common/quiz_kit.h"

#include "core/overlay/StarCount.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"
#include "core/state/globals.h"
#include "core/state/layout_scale.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/services/plist/plist_file.h"
#include "engine/services/random/random_sources.h"
#include "engine/services/value/value.h"
#include "engine/skeleton/figure.h"

using namespace engine;
using namespace quiz;

std::string Key_Fill_The_Blank;
StarCount* Fill_The_Blank_Star = nullptr;

namespace {
constexpr const char* kSceneName = "Fill_The_Blank";
constexpr const char* kContentFile = "Fill_The_Blank.plist";
constexpr const char* kWordFont = "KGBrokenVesselsSketch.ttf";
constexpr const char* kCardFont = "cars.png"; // names no font file: the system's default shows
constexpr int kOverlayZ = 100, kMarkerZ = 5000;
constexpr float kWordsX = 150, kFirstWordY = 570, kWordStep = 150, kBulletX = 110;
constexpr float kReturnSeconds = 0.3f, kAfterFill = 1.0f;
// Parking place far outside the screen for used cards and idle markers, where a card held on the
// screen cannot overlap them.
const Vec2 kAway{10000, 10000};
constexpr const char* kScanTimer = "reArrangeWord";
constexpr const char* kFinishTimer = "CallFinishWorkSheet";

// Gaps are byte offsets, so each letter must take one byte; a two-byte UTF-8 letter would shift
// the offsets and could be cut in half. The loop reads unsigned char because plain char may be
// signed, and then no value would reach 0x80. Empty text passes.
bool singleByte(const std::string& s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

Label* whiteLabel(const std::string& text, const char* font, float size) {
    Label* l = Label::createWithTTF(text, font, size);
    l->setColor({255, 255, 255});
    l->enableOutline({255, 255, 255, 255}, 5);
    return l;
}
} // namespace

namespace quiz {

// All or nothing: the set is built in a local and moved into the result after the last check, so a
// Malformed thrown on the way leaves `set` empty and its message in `problem`.
FillBlankRead readFillBlankSet(const Value& root, const std::string& key) {
    using namespace content;
    FillBlankRead r;
    try {
        if (!root.isMap()) throw Malformed("no content dictionary");
        const Value& entry = needMap(root, key, "file");
        FillBlankSet set;
        int gapTotal = 0;
        set.words = readGroup<FillBlankWord>(
            needMap(entry, "Question", key), "Question", "Word", kMaxFillWords,
            [&gapTotal](const Value& item, const std::string& where) {
                FillBlankWord w;
                w.size = needInt(item, "LabelSize", where);
                w.text = needText(item, "LabelWithBlank", where);
                w.answer = needText(item, "LabelAnswer", where);
                if (!singleByte(w.text) || !singleByte(w.answer))
                    throw Malformed(where + ": the word is not single-byte text");
                // A gap's letters are cut from the answer at the gap's offset in the text, so both
                // must line up: c_t with cat gives "a" at offset 1.
                if (w.text.size() != w.answer.size())
                    throw Malformed(where + ": \"" + w.text + "\" and \"" + w.answer + "\" differ in length");
                // The total runs over all words, because they share one table of gaps and markers.
                gapTotal += static_cast<int>(gapRuns(w.text).size());
                if (gapTotal > kMaxFillGaps)
                    throw Malformed(where + ": more than " + std::to_string(kMaxFillGaps) + " gaps");
                return w;
            });
        set.cards = readGroup<FillBlankCard>(
            needMap(entry, "Option", key), "Option", "Answer", kMaxFillCards,
            [](const Value& item, const std::string& where) {
                FillBlankCard c;
                c.size = needInt(item, "AnswerSize", where);
                c.letters = needText(item, "AnswerLabel", where);
                if (!singleByte(c.letters) || c.letters.empty())
                    throw Malformed(where + ": the card is empty or not single-byte text");
                c.home = {needReal(item, "PosX", where), needReal(item, "PosY", where)};
                return c;
            });
        r.set = std::move(set);
    } catch (const Malformed& m) {
        r.problem = m.what();
    }
    return r;
}

// Neighbouring underscores form one gap, to be filled by one card: b__k_ gives {1, 2} and {4, 1}.
// Text without an underscore gives an empty list.
std::vector<GapRun> gapRuns(const std::string& text) {
    std::vector<GapRun> runs;
    for (size_t i = 0; i < text.size();) {
        if (text[i] != '_') {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < text.size() && text[j] == '_') ++j;
        runs.push_back({i, j - i});
        i = j;
    }
    return runs;
}

// Compares the filled word with the answers of all words, not just its own: c_t filled to cut is
// right if any word's answer is cut. An underscore still in `made` matches any letter, so a word
// with several gaps can be filled one card at a time, in any order.
bool fillAccepted(const std::vector<FillBlankWord>& words, const std::string& made) {
    for (size_t d = 0; d < words.size(); ++d) {
        const std::string& answer = words[d].answer;
        log("tempOption [%d]: %s", static_cast<int>(d), answer.c_str());
        if (answer.size() != made.size()) continue;
        bool same = true;
        for (size_t i = 0; i < made.size() && same; ++i) same = made[i] == '_' || made[i] == answer[i];
        if (same) return true;
    }
    return false;
}

} // namespace quiz

Scene* Fill_The_Blank::createScene(std::string key) {
    Key_Fill_The_Blank = std::move(key);
    return kit::sceneOf<Fill_The_Blank>(kSceneName);
}

bool Fill_The_Blank::init() {
    if (!Layer::init()) return false;
    dragging = false;
    const LayoutScale scale = LayoutScale::current();
    if (StarCount* overlay = kit::attachOverlay(this, Fill_The_Blank_Star, kOverlayZ); overlay && overlay->mascotFigure)
        overlay->mascotFigure->setScale(0);

    addPicture(this, "MainBackground.jpg", {512, 384}, 0, scale);
    addPicture(this, "Line Tracing_Board_kor.png", {512, 460}, 0, scale);
    addPicture(this, "FC_Shape_Downpanel.png", {512, 208}, 0, scale);

    // White on the sky's white clouds needs a dark rim to be read.
    Label* title = whiteLabel("Fill The Blank", "EraserDust.ttf", 80);
    title->enableOutline({30, 80, 60, 255}, 5);
    title->setPosition(scale.at(512, 700));
    addChild(title);

    // `underscore` and `measure` are never shown; they are rulers for reArrangeWord, giving the
    // width of one underscore and of the text before a gap. Both must exist before its first call.
    underscore = Label::createWithTTF("_", kWordFont, 80);
    underscore->setAnchorPoint({0, 0.5f});
    underscore->setPosition(kAway);
    underscore->enableOutline({0, 0, 0, 255}, 5);
    underscore->setVisible(false);
    addChild(underscore);
    measure = Label::createWithTTF("", kWordFont, 80);
    measure->setAnchorPoint({0, 0.5f});
    measure->setPosition(kAway);
    measure->setVisible(false);
    addChild(measure);

    // reArrangeWord moves every marker without a null check, so all are made first. Though
    // invisible, they have the bounding boxes that judge tests.
    for (Sprite*& m : markers) {
        m = Sprite::create("close_Dummy.png");
        m->setPosition(kAway);
        m->setVisible(false);
        addChild(m, kMarkerZ);
    }

    Data_Get();

    // Words step down by 150 from y 570, so the third stands at 270. A word is anchored at its
    // left edge, from which reArrangeWord measures, and its label has the same index as its entry
    // in set.words.
    for (size_t b = 0; b < set.words.size(); ++b) {
        const float y = kFirstWordY - kWordStep * static_cast<float>(b);
        Label* bullet = whiteLabel("*", "GROBOLD.ttf", 100);
        bullet->setAnchorPoint({0.5f, 0.75f});
        bullet->setPosition(scale.at(kBulletX, y));
        addChild(bullet);
        Label* word = Label::createWithTTF(set.words[b].text, kWordFont, static_cast<float>(set.words[b].size));
        word->setColor({255, 255, 255});
        word->setAnchorPoint({0, 0.5f});
        word->setPosition(scale.at(kWordsX, y));
        addChild(word);
        wordLabels.push_back(word);
    }
    reArrangeWord();

    RandomSources& rnd = RandomSources::shared();
    // A card has the same index in cardLabels and set.cards; judge relies on this to get the
    // letters of the picked label.
    for (const FillBlankCard& c : set.cards) {
        Label* card = Label::createWithSystemFont(c.letters, kCardFont, static_cast<float>(c.size));
        card->setColor({static_cast<uint8_t>(rnd.uniformInt(0, 255)), static_cast<uint8_t>(rnd.uniformInt(0, 255)),
                        static_cast<uint8_t>(rnd.uniformInt(0, 255))});
        card->enableOutline({0, 0, 0, 255}, 5);
        card->setPosition(c.home);
        addChild(card);
        cardLabels.push_back(card);
        drag.add(card);
    }

    drag.returnSeconds = kReturnSeconds;
    // `scale` is captured by value because the callback outlives init. Setting `dragging` here,
    // not in onTouchBegan, means that it is true only while a card is held.
    drag.onPick = [this, scale](Node* card) {
        const float mean = scale.mean();
        card->runAction(Sequence::create(ScaleTo::create(0.1f, 1.1f * mean), ScaleTo::create(0.1f, mean)));
        for (size_t j = 0; j < cardLabels.size(); ++j)
            if (cardLabels[j] == card) selected = static_cast<int>(j);
        dragging = true;
        kit::playTap();
    };
    drag.onDrop = [this](Node* card, Vec2) { return judge(card); };
    // Comes last, so that no touch arrives before the labels, markers and callbacks are in place.
    kit::listenToTouches(this);
    return true;
}

void Fill_The_Blank::Data_Get() {
    const FillBlankRead r = readFillBlankSet(*readPlistShared(kContentFile), Key_Fill_The_Blank);
    // On failure `set` stays empty, so the loops in init make neither words nor cards.
    if (!r.set) {
        log("Fill_The_Blank: %s \"%s\": %s; the sheet shows without words", kContentFile, Key_Fill_The_Blank.c_str(),
            r.problem.c_str());
        return;
    }
    set = *r.set;
    log("Total Question :: %d", static_cast<int>(set.words.size()));
    log("Total_Option :: %d", static_cast<int>(set.cards.size()));
}

// Rebuilds the gaps and markers from the current texts. This is needed after each fill because the
// new letters may be wider or narrower than the underscores they replace, which moves the later
// gaps of that word. Parking all markers first leaves none over a gap that is gone.
void Fill_The_Blank::reArrangeWord() {
    gapCount = 0;
    for (Sprite* m : markers) m->setPosition(kAway);
    for (size_t i = 0; i < set.words.size() && i < wordLabels.size(); ++i) {
        const FillBlankWord& word = set.words[i];
        log("LabelWithBlank :: %s", word.text.c_str());
        const auto size = static_cast<float>(word.size);
        underscore->setTTFFont(kWordFont, size);
        measure->setTTFFont(kWordFont, size);
        const float w = underscore->getContentSize().width;
        const Vec2 at = wordLabels[i]->getPosition();
        int inWord = 0;
        for (const GapRun& run : gapRuns(word.text)) {
            if (gapCount >= kMaxFillGaps) break; // the reader keeps a set within this
            measure->setString(word.text.substr(0, run.start));
            const float before = measure->getContentSize().width;
            Gap& g = gaps[static_cast<size_t>(gapCount)];
            g = {static_cast<int>(i), run.start, run.length, word.answer.substr(run.start, run.length)};
            Sprite* m = markers[static_cast<size_t>(gapCount)];
            // The marker is centred on the run: with the word at x 150, 40 of text before the gap
            // and two underscores 20 wide, it goes to 150 + 40 + 20 = 210.
            m->setPosition({at.x + before + 0.5f * w * static_cast<float>(run.length), at.y});
            m->setName(g.expected);
            log("wordLenth %d", static_cast<int>(run.length));
            log("word Part : %s", g.expected.c_str());
            log("word : %s", word.text.c_str());
            ++gapCount;
            ++inWord;
        }
        log("TotalBlankWord :: %d", inWord);
    }
}

// Returning true claims the touch, so its moves and its end arrive here even when no card was
// picked.
bool Fill_The_Blank::onTouchBegan(Touch* touch, Event*) {
    lastTouch = kit::touchIn(this, touch);
    drag.began(touch);
    return true;
}

void Fill_The_Blank::onTouchMoved(Touch* touch, Event*) {
    lastTouch = kit::touchIn(this, touch);
    if (dragging) drag.moved(touch);
}

// drag.ended leads to judge, which sets lastAccepted, so the flag is cleared before that call and
// read after it. `selected` is reset only afterwards because judge needs it.
void Fill_The_Blank::onTouchEnded(Touch* touch, Event*) {
    lastTouch = kit::touchIn(this, touch);
    bool accepted = false;
    if (dragging) {
        dragging = false;
        lastAccepted = false;
        drag.ended(touch);
        accepted = lastAccepted;
    }
    selected = -1;
    if (!accepted) log("Vec2(POSX*%2.f,POSY*%2.f)", lastTouch.x, lastTouch.y);
}

// A lost touch puts the held card back, with no voice and no error.
void Fill_The_Blank::onTouchCancelled(Touch* touch, Event*) {
    drag.cancelled(touch);
    dragging = false;
    selected = -1;
}

// Tries the gaps in order and fills the first that the card overlaps, matches in length and
// completes to an accepted word. A gap that fails one of these tests is passed over, so a card
// lying across two gaps can still fit the second. Without a valid selection the drop is refused
// with no voice and no error.
bool Fill_The_Blank::judge(Node* node) {
    if (selected < 0 || static_cast<size_t>(selected) >= set.cards.size()) return false;
    const std::string& letters = set.cards[static_cast<size_t>(selected)].letters;
    const Rect box = node->getBoundingBox();
    for (int k = 0; k < gapCount; ++k) {
        const Gap& g = gaps[static_cast<size_t>(k)];
        Sprite* marker = markers[static_cast<size_t>(k)];
        log("ansWord :: %s ", letters.c_str());
        log("dummyBlanksImages :: %s ", marker->getName().c_str());
        // The marker of a gap filled within the last second is parked, so that gap is passed over
        // here until the rescan drops it.
        if (!box.intersectsRect(marker->getBoundingBox()) || letters.size() != g.expected.size()) continue;
        log("Success");
        FillBlankWord& word = set.words[static_cast<size_t>(g.word)];
        std::string made = word.text;
        log("str :: %s ", made.c_str());
        // Card and gap are equally long, so the word keeps its length and the offsets of its other
        // gaps stay right until the rescan.
        made.replace(g.start, g.length, letters);
        log("made String : %s", made.c_str());
        if (!fillAccepted(set.words, made)) continue;
        marker->setPosition(kAway);
        // Stops the pick-up animation and any other action, so that none goes on working on the
        // parked card.
        node->stopAllActions();
        node->setPosition(kAway);
        word.text = made;
        wordLabels[static_cast<size_t>(g.word)]->setString(made);
        scheduleOnce([this](float) { reArrangeWord(); }, kScanTimer, kAfterFill);
        appriciation();
        bool open = false;
        // The new text is already stored, so the gap just filled no longer counts as open. A word
        // with two gaps keeps the sheet going until both are filled.
        for (const FillBlankWord& w : set.words) open = open || w.text.find('_') != std::string::npos;
        lastAccepted = true;
        if (!open) scheduleOnce([this](float) { CallFinishWorkSheet(); }, kFinishTimer, kAfterFill);
        return true;
    }
    // Reached when no gap took the card, so a drop on the bare board also counts as an error.
    node->stopAllActions();
    wrong_appriciation();
    ++_errors;
    return false;
}

void Fill_The_Blank::CallFinishWorkSheet() {
    // Drops the layer's pending timers, including a rescan that has not run yet.
    unscheduleAllCallbacks();
    if (Fill_The_Blank_Star) {
        Fill_The_Blank_Star->full_paticle(0);
        Fill_The_Blank_Star->call_level_complete();
    }
}

void Fill_The_Blank::appriciation() { playPraise(Effects::Keep); }
void Fill_The_Blank::wrong_appriciation() { playWrong(Effects::Keep); }
// This pair switches the shared dispatcher, so it affects every listener that uses it and not just
// this layer; a Touch_Disable needs a later Touch_Enable.
void Fill_The_Blank::Touch_Enable() { EventDispatcher::getInstance()->setEnabled(true); }
void Fill_The_Blank::Touch_Disable() { EventDispatcher::getInstance()->setEnabled(false); }
