// The sentence games: the sentence blanks reader and its checks, the card row
// and drop areas, drops (wrong, nowhere, over two markers, on a parked marker),
// the run counts, the timelines, the word sizes and colours, cancelled drags;
// the shipped files against the catalogue, measured.

#include "games/quiz/SentenceMaking.h"
#include "games/quiz/content/sentence_layout.h"
#include "games/quiz/school_sentence.h"
#include "tests/games/quiz/catalogue_keys.h"
#include "tests/games/quiz/quiz_fixture.h"

#include "core/overlay/StarCount.h"
#include "core/result/LevelCompleted.h"
#include "core/screen/voices.h"
#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/input/input_harness.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/plist/plist_file.h"
#include "engine/services/value/value.h"
#include "engine/testing/harness.h"

#include <algorithm>
#include <functional>

using namespace engine;
using namespace quiz;

namespace {

// A wrong drop is checked by the summed count of these three voices, so a test doesn't depend on
// which of them was played.
const std::vector<const char*> kWrong = {"No.ogg", "ohono.ogg", "wrong_ans123.ogg"};
constexpr const char* kStartVoice = "Fill in the blanks with correct answer.ogg";

// Each element of an entry is an array, even a single number or text. The reader refuses a bare
// value, as the case "an element is no array" checks.
ValueVector one(Value v) { return {std::move(v)}; }
ValueVector ints(const std::vector<int>& v) {
    ValueVector out;
    for (int i : v) out.emplace_back(i);
    return out;
}

// The defaults form a valid entry with one blank: word 1, "cat", belongs at (400, 330). Places are
// a flat list of x, y pairs and answers are word numbers counted from 1, so a second blank needs
// two more places and one more answer.
struct Exercise {
    std::string text = "The ____ sat.";
    std::vector<std::string> words = {"cat", "dog", "sun"};
    std::vector<int> places = {400, 330};
    std::vector<int> answers = {1};
    int font = 60;
};

// Builds the array in the order the reader expects: 0 text, 1 blank count, 2 font size, 3 words, 4
// places, 5 answers. The blank count is taken from the number of answers, so a test that wants the
// two to disagree has to alter the finished array.
Value entry(const Exercise& e, bool typed) {
    ValueVector words;
    for (const std::string& w : e.words) words.emplace_back(w);
    ValueVector v = {Value(one(Value(e.text))), Value(one(Value(static_cast<int>(e.answers.size())))),
                     Value(one(Value(e.font))), Value(std::move(words)), Value(ints(e.places)),
                     Value(ints(e.answers))};
    // The seventh element, the start point of the typed text, belongs to the sentence file alone.
    // The classroom entry ends after six.
    if (typed) v.emplace_back(ints({100, 330}));
    return Value(std::move(v));
}

// A test first writes its entries, then opens a scene on their keys, moves the clock past the
// opening animations and drags words. Opening before writing would leave the scene without its
// exercise.
class SentenceTest : public QuizTest {
protected:
    // `typed` picks both the entry shape and the file it goes to, so the two can't be mixed up.
    // The root holds just the entries of this call, which is why keys used together in a run are
    // written together.
    void write(const std::vector<std::pair<std::string, Exercise>>& entries, bool typed) {
        ValueMap root;
        for (const auto& [key, e] : entries) root.set(key, entry(e, typed));
        ASSERT_TRUE(writePlist(Value(std::move(root)), folder / (typed ? kSentenceMakingFile : kSchoolSentenceFile)));
    }
    // The keys form the run and `index` says where in it the scene starts. The result is null if
    // the scene that comes up is of another class.
    SentenceMaking* openMaking(std::vector<std::string> keys, int index = 0) {
        return dynamic_cast<SentenceMaking*>(
            run(SentenceMaking::createScene(keys.data(), index, static_cast<int>(keys.size()))));
    }
    school_sentence* openSchool(std::vector<std::string> keys, int index = 0) {
        return dynamic_cast<school_sentence*>(
            run(school_sentence::createScene(keys.data(), index, static_cast<int>(keys.size()))));
    }
    // Finds the game again after a run has moved on by itself: the pointer from the opening call
    // belongs to the replaced scene. Null if no scene runs, the scene is empty or its first child
    // is not a T.
    template <class T>
    static T* running() {
        Scene* s = Director::getInstance()->getRunningScene();
        return s && s->getChildrenCount() ? dynamic_cast<T*>(s->getChildren().front()) : nullptr;
    }
    // Word d of the sentence game dragged from its card to `to` (layer points).
    static void dropWord(SentenceMaking* s, int d, Vec2 to) {
        // d counts from 0, unlike the classroom's word number and unlike the answers in an entry.
        const auto i = static_cast<size_t>(d);
        // A word label is a child of its card, so its position must be turned into world space
        // before it can be touched. The target is passed on unchanged.
        InputHarness::dragNow({s->cards[i]->convertToWorldSpace(s->wordLabels[i]->getPosition()), to});
    }
    // Word n (1..4) of the classroom dragged to `to` (content layer points).
    static void dropWord(school_sentence* s, int n, Vec2 to) {
        // Both ends go through the content layer, since the words and the drop areas are placed in
        // its coordinates and not in those of the screen.
        InputHarness::dragNow({s->content->convertToWorldSpace(s->wordLabels[static_cast<size_t>(n - 1)]->getPosition()),
                               s->content->convertToWorldSpace(to)});
    }
};

} // namespace

// Each case takes an entry that would be accepted and spoils one thing, so a refusal can be put
// down to that change. The later parts check what the reader ignores, and what the scenes do when
// no entry comes back.
TEST_F(SentenceTest, TheReaderRefusesIncompleteEntries) {
    using Change = std::function<void(ValueVector&)>;
    struct Case {
        const char* what;
        SentenceFile file;
        Change change;
    } cases[] = {
        {"six elements for the sentence file", SentenceFile::Making, [](ValueVector& e) { e.pop_back(); }},
        {"the text is a number", SentenceFile::Making, [](ValueVector& e) { e[0] = Value(one(Value(3))); }},
        {"an element is no array", SentenceFile::School, [](ValueVector& e) { e[2] = Value(60); }},
        {"no blanks", SentenceFile::Making, [](ValueVector& e) { e[1] = Value(one(Value(0))); }},
        {"five blanks", SentenceFile::School, [](ValueVector& e) { e[1] = Value(one(Value(5))); }},
        {"one place for two blanks", SentenceFile::Making, [](ValueVector& e) {
             // Two blanks with two answers, while the places still hold the single pair (400,
             // 330): the second blank has nowhere to be.
             e[1] = Value(one(Value(2)));
             e[5] = Value(ints({1, 2}));
         }},
        {"a word number past the words", SentenceFile::Making, [](ValueVector& e) { e[5] = Value(ints({5})); }},
        {"word number 0", SentenceFile::School, [](ValueVector& e) { e[5] = Value(ints({0})); }},
        {"three words in the classroom", SentenceFile::School, [](ValueVector& e) { e[3].vectorRef().pop_back(); }},
        {"no words", SentenceFile::Making, [](ValueVector& e) { e[3] = Value(ValueVector{}); }},
        {"five cards for four places", SentenceFile::Making,
         [](ValueVector& e) { e[3].vectorRef().insert(e[3].vectorRef().end(), {Value("a"), Value("b")}); }},
        {"a start of one number", SentenceFile::Making, [](ValueVector& e) { e[6] = Value(ints({100})); }},
        {"a word that is a number", SentenceFile::Making, [](ValueVector& e) { e[3].vectorRef()[0] = Value(7); }},
    };
    for (const Case& c : cases) {
        Exercise ex;
        // Four words suit both files: the classroom needs four, and the sentence game has four
        // card places.
        ex.words = {"cat", "dog", "sun", "hat"};
        ValueVector e = entry(ex, true).asVector();
        // The start point goes before the change is applied, so that a classroom entry has its
        // proper six elements and is not refused for its length.
        if (c.file == SentenceFile::School) e.pop_back();
        c.change(e);
        ValueMap root;
        root.set("k", Value(std::move(e)));
        const SentenceRead r = readSentenceBlanks(Value(std::move(root)), "k", c.file);
        EXPECT_FALSE(r.entry) << c.what;
        EXPECT_FALSE(r.problem.empty()) << c.what;
    }

    // Items past the blank count are never read; the classroom keeps four cards of five.
    Exercise ex;
    ex.words = {"cat", "dog", "sun", "hat", "extra"};
    // With one blank just the first pair is used. The three spare numbers would not even form
    // whole pairs, yet the entry is accepted.
    ex.places = {400, 330, 9, 9, 9};
    ex.answers = {2};
    ValueVector e = entry(ex, false).asVector();
    // 99 is far past the five words and would be refused as an answer, but it stands second and
    // the blank count is 1.
    e[5].vectorRef().emplace_back(99);
    ValueMap root;
    root.set("k", Value(std::move(e)));
    const SentenceRead r = readSentenceBlanks(Value(root), "k", SentenceFile::School);
    ASSERT_TRUE(r.entry) << r.problem;
    EXPECT_EQ(r.entry->words.size(), 4u);
    EXPECT_EQ(r.entry->places, (std::vector<Vec2>{{400, 330}}));
    EXPECT_EQ(r.entry->expected, (std::vector<int>{2}));
    // A key that isn't there and a root that is no dictionary both give an empty entry.
    EXPECT_FALSE(readSentenceBlanks(Value(root), "missing", SentenceFile::School).entry);
    EXPECT_FALSE(readSentenceBlanks(Value("text"), "k", SentenceFile::School).entry);

    // Without its exercise a scene shows its scenery, logged, and nothing can be dragged.
    write({{"A", Exercise{}}}, true);
    // Old lines are dropped so that the messages looked for below must come from the scenes opened
    // here.
    clearLoggedLines();
    SentenceMaking* s = openMaking({"nothing"});
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->entry);
    EXPECT_TRUE(s->cards.empty());
    EXPECT_TRUE(logContains("\"nothing\": no entry"));
    // A run of 21 keys shows no exercise either.
    s = openMaking(std::vector<std::string>(21, "A"));
    EXPECT_FALSE(s->entry);
    EXPECT_TRUE(logContains("a run of 21 keys"));
    school_sentence* c = openSchool({"nothing"});
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->entry);
    // The classroom's word labels stand in fixed slots that stay null without an exercise, whereas
    // the sentence game's card list is simply empty.
    EXPECT_EQ(c->wordLabels[0], nullptr);
    // This is past 4.5 s, when word 1 would start to grow, so the tap isn't ignored merely for
    // coming too early.
    advanceTo(6);
    InputHarness::tapNow({267, 153});
    EXPECT_EQ(c->pickedWord, 0);
}

// Card places lie 230 apart from x = 165. One, three or four cards fill them from the left, but
// two cards take the middle places 395 and 625. The marker shrinks to 0.45 for keys that begin
// with "WORD": "WORDY" counts, "Game_WORD" does not.
TEST_F(SentenceTest, CardRowsAndDropAreas) {
    struct Case {
        const char* key;
        std::vector<std::string> words;
        std::vector<float> cardXs;
        float marker;
    } cases[] = {
        {"Game_1", {"is", "are"}, {395, 625}, 1.0f},
        {"WORD_IB_ID_1", {"crib", "lid", "rib"}, {165, 395, 625}, 0.45f},
        {"WORDY", {"a", "b", "c", "d"}, {165, 395, 625, 855}, 0.45f},
        {"Game_WORD", {"one"}, {165}, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Exercise ex;
        ex.words = c.words;
        write({{c.key, ex}}, true);
        SentenceMaking* s = openMaking({c.key});
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(s->entry);
        // By 2.5 s the cards have reached their row and full size, so resting values are compared.
        advanceTo(2.5);
        std::vector<float> xs;
        for (Sprite* card : s->cards) {
            xs.push_back(card->getPositionX());
            EXPECT_FLOAT_EQ(card->getPositionY(), 110);
            EXPECT_FLOAT_EQ(card->getScaleX(), 1);
        }
        // Sorted, because the check is about which places are taken and not about which card took
        // which.
        std::sort(xs.begin(), xs.end());
        EXPECT_EQ(xs, c.cardXs);
        EXPECT_FLOAT_EQ(s->markers[0]->getScaleX(), c.marker);
        EXPECT_EQ(s->markers[0]->getLocalZOrder(), -770);
    }
    struct SchoolCase {
        const char* key;
        float marker;
    } school[] = {{"WORD_ET_EW_1", 0.45f}, {"Game_2", 0.6f}};
    // The classroom follows the same key rule, but its marker is 0.6 instead of 1 for other keys.
    for (const SchoolCase& c : school) {
        Exercise ex;
        ex.words = {"cat", "dog", "sun", "hat"};
        write({{c.key, ex}}, false);
        school_sentence* s = openSchool({c.key});
        ASSERT_TRUE(s->entry) << c.key;
        EXPECT_FLOAT_EQ(s->markers[0]->getScaleX(), c.marker) << c.key;
        EXPECT_EQ(s->markers[0]->getTag(), 1);
        // The cards keep their places while the words are dealt over the word places.
        EXPECT_EQ(s->cards[1]->getPosition(), Vec2(425, 153));
        std::vector<float> xs;
        for (Label* w : s->wordLabels) xs.push_back(w->getPositionX());
        std::sort(xs.begin(), xs.end());
        EXPECT_EQ(xs, (std::vector<float>{267, 415, 588, 759}));
    }
}

TEST_F(SentenceTest, TheTextIsTypedOutOneLabelPerCodePoint) {
    Exercise ex;
    ex.text = "h\xc3\xa9 ____";             // "hé ____": 7 code points, 8 bytes
    ex.words = {"h\xc3\xa9llo", "h\xc3\xa9ll"}; // five and four code points
    write({{"Game_1", ex}}, true);
    SentenceMaking* s = openMaking({"Game_1"});
    // One label per code point, blanks included: h, é, the space and four underscores make seven.
    // Counting bytes would give eight and split the é.
    ASSERT_EQ(s->letters.size(), 7u);
    EXPECT_EQ(s->letters[1]->getString(), "\xc3\xa9");
    EXPECT_EQ(s->letters[0]->getPosition(), Vec2(100, 330));
    for (size_t i = 1; i < s->letters.size(); ++i) {
        // Each letter starts where the one before ends, cut to a whole number: a letter at 100
        // that is 33.6 wide puts the next at 133, not 133.6.
        const float x = s->letters[i - 1]->getPositionX() + s->letters[i - 1]->getContentSize().width;
        EXPECT_FLOAT_EQ(s->letters[i]->getPositionX(), static_cast<float>(static_cast<long>(x))) << i;
    }
    // The size depends on the word's length in code points: five give 60, four give 70. "héll" has
    // five bytes, so a count of bytes would treat it as the longer word.
    EXPECT_FLOAT_EQ(s->wordLabels[0]->getSystemFontSize(), 60);
    EXPECT_FLOAT_EQ(s->wordLabels[1]->getSystemFontSize(), 70);
    // Each letter grows 0.13 s after the one before.
    advanceTo(0.3);
    EXPECT_GT(s->letters[0]->getScaleX(), 0);
    // Letter 3 waits 3 × 0.13 = 0.39 s after letter 0, so at 0.3 s it is still at scale 0. Letter
    // 6 waits 0.78 s and is full size by 1.2 s.
    EXPECT_FLOAT_EQ(s->letters[3]->getScaleX(), 0);
    advanceTo(1.2);
    EXPECT_FLOAT_EQ(s->letters[6]->getScaleX(), 1);

    // At most 600 labels.
    ex.text = std::string(700, 'a');
    write({{"Game_1", ex}}, true);
    EXPECT_EQ(openMaking({"Game_1"})->letters.size(), 600u);
}

TEST_F(SentenceTest, DropsAreJudgedByTheFirstMarkerTheyTouch) {
    Exercise apart; // two drop areas far apart
    apart.words = {"cat", "dog"};
    apart.places = {300, 330, 700, 330};
    apart.answers = {1, 2};
    Exercise close = apart; // two drop areas overlapping
    // The centres are just 50 apart, so one dropped word touches both markers.
    close.places = {400, 330, 450, 330};
    write({{"apart", apart}, {"close", close}}, true);

    SentenceMaking* s = openMaking({"close"});
    advanceTo(2);
    dropWord(s, 1, {450, 330}); // over both: the first blank wants word 1
    // The word is right for the second blank and lies exactly on it, but the first blank's marker
    // is touched too and decides alone.
    EXPECT_EQ(Sen_error, 1);
    EXPECT_EQ(effectCount(kWrong), 1);
    // The dragged copy carries tag 10 + d, here 11 for word 1, and must be gone once the drop is
    // judged.
    EXPECT_EQ(s->getChildByTag(11), nullptr);

    s = openMaking({"apart"});
    advanceTo(2);
    dropWord(s, 0, {512, 600}); // nowhere: forgiven, silent
    // The error from the scene before is gone as well: opening a run at index 0 starts the count
    // afresh.
    EXPECT_EQ(Sen_error, 0);
    EXPECT_EQ(s->getChildByTag(10), nullptr);
    dropWord(s, 0, {300, 330});
    EXPECT_EQ(s->placedCount, 1);
    // A filled blank's marker is moved far off the screen. That is what keeps a later drop on the
    // same spot from being judged against it.
    EXPECT_FLOAT_EQ(s->markers[0]->getPositionY(), 150000);
    // The word placed in the first blank is found by tag 1000.
    ASSERT_NE(s->getChildByTag(1000), nullptr);
    EXPECT_EQ(s->getChildByTag(1000)->getPosition(), Vec2(300, 330));
    EXPECT_EQ(s->sparkle->getPosition(), Vec2(300, 330));
    dropWord(s, 0, {300, 330}); // the filled blank's marker is parked: forgiven
    EXPECT_EQ(Sen_error, 0);
    EXPECT_EQ(s->placedCount, 1);
    dropWord(s, 1, {700, 330});
    EXPECT_EQ(s->placedCount, 2);
    // Every blank filled: no card starts a drag.
    InputHarness::pressNow(0, s->cards[0]->convertToWorldSpace(s->wordLabels[0]->getPosition()));
    EXPECT_FALSE(s->dragging);
    // Ends touch 0, so that the next press with the same number starts clean.
    InputHarness::liftNow(0, {0, 0});

    // A lost touch takes the word back, counting nothing.
    s = openMaking({"apart"});
    advanceTo(2);
    InputHarness::pressNow(0, s->cards[1]->convertToWorldSpace(s->wordLabels[1]->getPosition()));
    EXPECT_TRUE(s->dragging);
    // The word is carried onto the blank where it would be right. That nothing is placed is
    // therefore due to the cancel and not to the position.
    InputHarness::moveNow(0, {700, 330});
    InputHarness::cancelNow(0, {700, 330});
    EXPECT_FALSE(s->dragging);
    EXPECT_EQ(s->getChildByTag(11), nullptr);
    EXPECT_EQ(s->placedCount, 0);
    EXPECT_EQ(Sen_error, 0);
}

// Follows a run of two entries in each game. Wrong drops add up over the scenes of a run, reach
// the overlay when the last entry is solved and decide the stars: three errors give 3 stars, two
// give 4.
TEST_F(SentenceTest, RunsCountTheirOwnWrongDrops) {
    Exercise ex;
    write({{"A", ex}, {"B", ex}}, true);
    SentenceMaking* s = openMaking({"A", "B"});
    // The start voice is due between these two moments, so the pair of checks catches it coming
    // early as well as late.
    advanceTo(0.66);
    EXPECT_EQ(effectCount(kStartVoice), 0);
    advanceTo(0.75);
    EXPECT_EQ(effectCount(kStartVoice), 1);
    advanceTo(2);
    // Two wrong words and then the right one: the entry is solved with two errors on the count.
    dropWord(s, 1, {400, 330});
    dropWord(s, 2, {400, 330});
    dropWord(s, 0, {400, 330});
    // The index moves on with the last right drop, while the scene itself changes about 1 s later:
    // still the old one after 0.9 s, the new one after 1.1 s.
    EXPECT_EQ(sentenceMakingIndex, 1);
    Harness::advance(0.9);
    EXPECT_EQ(running<SentenceMaking>(), s);
    Harness::advance(0.2);
    s = running<SentenceMaking>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(sentenceMakingKey, "B");
    EXPECT_EQ(Sen_error, 2);
    EXPECT_EQ(_errors, 0); // the new overlay
    // The second scene has its own timeline, so the times given to advanceTo have to count from
    // its start.
    startedAt = Harness::now();
    advanceTo(2);
    EXPECT_EQ(effectCount(kStartVoice), 1); // index 1 is silent
    dropWord(s, 1, {400, 330});
    dropWord(s, 0, {400, 330});
    // The two errors of entry A and the one just made in B arrive together, although this overlay
    // had counted none before.
    EXPECT_EQ(_errors, 3);
    EXPECT_TRUE(o_sentenceMakingStar->isScheduled("start_screen"));
    Harness::advance(3.6);
    ASSERT_NE(level_complete, nullptr);
    EXPECT_EQ(level_complete->starCount, 3);
    openMaking({"A"});
    EXPECT_EQ(Sen_error, 0);

    // The classroom: two wrong in the first entry, none in the second.
    ex.words = {"cat", "dog", "sun", "hat"};
    ex.places = {515, 450};
    write({{"A", ex}, {"B", ex}}, false);
    // The sentence game has already played the same start voice, so the count must begin at zero
    // again for the classroom.
    AudioEngine::getInstance().clearCalls();
    school_sentence* c = openSchool({"A", "B"});
    advanceTo(4.45);
    EXPECT_EQ(effectCount(kStartVoice), 0);
    advanceTo(4.55);
    EXPECT_EQ(effectCount(kStartVoice), 1);
    advanceTo(7);
    dropWord(c, 2, {515, 450});
    dropWord(c, 3, {515, 450});
    dropWord(c, 1, {515, 450});
    Harness::advance(1.1);
    c = running<school_sentence>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(schoolSentenceKey, "B");
    startedAt = Harness::now();
    advanceTo(7);
    EXPECT_EQ(effectCount(kStartVoice), 1);
    const std::vector<const char*> praise(kit::kPraiseVoices.begin(), kit::kPraiseVoices.end());
    // The first entry has had its own praise, so the count is compared before and after the drop
    // instead of with a fixed number.
    const int praised = effectCount(praise);
    dropWord(c, 1, {515, 450}); // the praise comes before the end
    EXPECT_EQ(effectCount(praise), praised + 1);
    EXPECT_EQ(_errors, 2);
    Harness::advance(3.6);
    EXPECT_EQ(level_complete->starCount, 4);
    openSchool({"A"});
    EXPECT_EQ(School_error, 0);
}

TEST_F(SentenceTest, ClassroomWordsGrowInAndChangeColourOverTheBoard) {
    Exercise ex;
    ex.words = {"cat", "bird", "\xe0\xa4\xaf\xe0\xa5\x87", "\xe0\xa4\x96\xe0\xa4\xbf\xe0\xa4\xb2\xe0\xa5\x8c"}; // "ये", "खिलौ"
    ex.places = {515, 450};
    write({{"Game_2", ex}}, false);
    school_sentence* s = openSchool({"Game_2"});
    // Up to three code points are shown at 75 and four at 45. The third word has two code points
    // but six bytes, and the fourth has four in twelve, so the sizes would be wrong if bytes were
    // counted.
    const float sizes[] = {75, 45, 75, 45};
    for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(s->wordLabels[i]->getSystemFontSize(), sizes[i]) << i;

    // Word 1 starts growing at 4.5 s: before, a press picks nothing.
    advanceTo(4.45);
    InputHarness::pressNow(0, s->content->convertToWorldSpace(s->wordLabels[0]->getPosition()));
    EXPECT_EQ(s->pickedWord, 0);
    InputHarness::liftNow(0, {0, 0});
    advanceTo(7);
    const Vec2 from = s->content->convertToWorldSpace(s->wordLabels[1]->getPosition());
    InputHarness::pressNow(0, from);
    EXPECT_EQ(s->pickedWord, 2);
    // The classroom's copy is tagged 10 + the word number counted from 1, so word 2 has tag 12.
    Node* copy = s->content->getChildByTag(12);
    ASSERT_NE(copy, nullptr);
    // The colour follows the position during the drag: white over the board at y = 450, black
    // again below it at y = 40.
    InputHarness::moveNow(0, s->content->convertToWorldSpace({515, 450}));
    EXPECT_EQ(copy->getColor(), Color3B::WHITE);
    InputHarness::moveNow(0, s->content->convertToWorldSpace({515, 40}));
    EXPECT_EQ(copy->getColor(), Color3B::BLACK);
    InputHarness::cancelNow(0, {0, 0}); // lost: no copy, nothing counted
    EXPECT_EQ(s->content->getChildByTag(12), nullptr);
    EXPECT_EQ(s->pickedWord, 0);
    EXPECT_EQ(School_error, 0);

    dropWord(s, 1, {515, 450});
    Node* placed = s->content->getChildByTag(1000);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->getColor(), Color3B::WHITE);
    EXPECT_EQ(placed->getPosition(), Vec2(515, 450));
    // The sparkle belongs to the scene's layer and not to the content layer, so the blank's
    // position goes through world space before the two are compared.
    EXPECT_EQ(s->sparkle->getPosition(), s->convertToNodeSpace(s->content->convertToWorldSpace({515, 450})));
}

// Reads the built assets instead of entries written by the test, and lays out every text with the
// game's own measuring functions. An entry passes if it can be read, each blank sits on its gap
// and each right word can be dropped without being judged by an earlier blank.
TEST_F(SentenceTest, TheShippedFilesAnswerEveryCatalogueKeyPlayably) {
    struct Case {
        const char* sceneClass;
        const char* file;
        SentenceFile kind;
        size_t keys;
    } cases[] = {{"SentenceMaking", kSentenceMakingFile, SentenceFile::Making, 66},
                 {"school_sentence", kSchoolSentenceFile, SentenceFile::School, 61}};
    const Size marker = Sprite::create("Article_dummy.png")->getContentSize();
    for (const Case& c : cases) {
        const Value root = readPlist(std::string(LUMAKIN_TEST_BUILD_ASSETS) + "/" + c.file);
        const std::set<std::string> keys = quiz_testing::catalogueKeysOf(c.sceneClass);
        // The exact count matters, because with an empty or shortened key set the check below
        // would pass without looking at much.
        EXPECT_EQ(keys.size(), c.keys) << c.sceneClass;
        EXPECT_EQ(quiz_testing::contentProblems(keys, [&](const std::string& key) -> std::string {
                      const SentenceRead r = readSentenceBlanks(root, key, c.kind);
                      if (!r.entry) return r.problem;
                      const SentenceEntry& e = *r.entry;
                      const bool typed = c.kind == SentenceFile::Making;
                      const quiz_content::TypedText text =
                          typed ? quiz_content::typedText(e.text, e.fontSize, e.textStart.x)
                                : quiz_content::boardText(e.text, e.fontSize, {515, 450}, 500);
                      // Checked before the loop, which takes a gap for each blank by the same
                      // index.
                      if (static_cast<int>(text.gaps.size()) != e.blanks) return "the gaps and blanks differ";
                      const float m = markerScale(key, c.kind);
                      for (int b = 0; b < e.blanks; ++b) {
                          const auto i = static_cast<size_t>(b);
                          const quiz_content::GapSpan& g = text.gaps[i];
                          // Typed text runs along one line at the height of its start point, while
                          // text on the board can break into lines, so each gap brings its own
                          // height.
                          const float y = typed ? e.textStart.y : g.y;
                          if (e.places[i].x < g.left || e.places[i].x > g.right || std::abs(e.places[i].y - y) > 1)
                              return "blank " + std::to_string(b + 1) + " lies off its gap";
                          // The right word dropped on its gap touches no earlier drop area.
                          const std::string& w = e.words[static_cast<size_t>(e.expected[i] - 1)];
                          const Size ws = typed ? quiz_content::typedWordSize(w, e.fontSize)
                                                : quiz_content::boardWordSize(w, e.fontSize);
                          // Just the earlier blanks are compared, since the first marker touched
                          // decides and a later one can't take the drop away.
                          for (int o = 0; o < b; ++o) {
                              const float dx = std::abs(e.places[static_cast<size_t>(o)].x - e.places[i].x);
                              // Word and marker touch when their centres are closer than half of
                              // both widths together. With a word 120 wide and a marker of 100 at
                              // 0.45 that is (120 + 45) / 2 = 82.5, so blanks 80 apart would be
                              // reported. Heights play no part.
                              if (dx < (ws.width + marker.width * m) / 2)
                                  return "blank " + std::to_string(b + 1) + " reaches blank " + std::to_string(o + 1);
                          }
                      }
                      if (e.text.find("____") == std::string::npos) return "no gap in the text";
                      return "";
                  }),
                  "")
            << c.file;
    }
}
