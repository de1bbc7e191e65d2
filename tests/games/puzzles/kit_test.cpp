// The puzzle kit's rules on small fixtures: the content readers with each kind
// of malformed entry, the cut, the panel order, the snap judges, the pair judge,
// the card layouts and turns, text cards, the shuffle and the voice pickers.

#include "games/puzzles/designs/jigsaw_design.h"
#include "games/puzzles/designs/line_pairs.h"
#include "games/puzzles/designs/memory_cards.h"
#include "games/puzzles/kit/puzzle_rules.h"

#include "engine/services/audio/audio_engine.h"
#include "engine/services/plist/plist_file.h"
#include "engine/services/random/random_sources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

using namespace engine;
using namespace puzzles;

namespace {

// Wraths the body as the root dictionary of a plist, so the cases below write nothing but their
// own keys.
Value plist(const std::string& body) {
    return parsePlist("<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>" + body +
                      "</dict></plist>");
}

// Keys are numbered from 1: the prefix "posx" with {10, 11} gives posx1 = 10 and posx2 = 11.
std::string places(const char* name, const char* prefix, std::vector<int> values) {
    std::string s = std::string("<key>") + name + "</key><dict>";
    for (size_t i = 0; i < values.size(); ++i)
        s += "<key>" + std::string(prefix) + std::to_string(i + 1) + "</key><integer>" + std::to_string(values[i]) +
             "</integer>";
    return s + "</dict>";
}

// `n` is the piece count the entry claims and `given` the number of places it really lists, so n =
// 4 with given = 3 makes tables that stop one short. Values start at 10 on both axes. `without`
// drops image_name, max_part or panel_Positionx; another name drops nothing.
std::string jigsawEntry(const std::string& key, int n, int given, const std::string& without = "") {
    std::vector<int> v(static_cast<size_t>(given));
    std::iota(v.begin(), v.end(), 10);
    std::string e = "<key>" + key + "</key><dict>";
    if (without != "image_name") e += "<key>image_name</key><string>pic.png</string>";
    if (without != "max_part") e += "<key>max_part</key><integer>" + std::to_string(n) + "</integer>";
    e += places("Positionx", "posx", v) + places("Positiony", "posy", v);
    if (without != "panel_Positionx") e += places("panel_Positionx", "posx", v);
    return e + places("panel_Positiony", "posy", v) + "</dict>";
}

// Elements by index: 0 face, 1 size, 2 opacity, 3 pair key, 4 colour word. The colour is left out
// when null, which gives the four-element card that the text-card cases need. The error messages
// use these same indices.
std::string card(const std::string& face, const std::string& key, int opacity = 255, const char* colour = nullptr) {
    std::string s = "<array><string>" + face + "</string><real>40.7</real><real>" + std::to_string(opacity) +
                    "</real><string>" + key + "</string>";
    if (colour) s += std::string("<string>") + colour + "</string>";
    return s + "</array>";
}

// Both cards come in as finished arrays, so a case can pass cards with different faces, opacities
// or colours under one pair number.
std::string pair(int p, const std::string& one, const std::string& two) {
    return "<key>PAIR_" + std::to_string(p) + "</key><dict><key>IMAGE_1</key>" + one + "<key>IMAGE_2</key>" + two +
           "<key>SOUND</key><string>s.ogg</string></dict>";
}

// Builds a well-formed game with pairs numbered from 1 without gaps, the two cards of pair p
// sharing p as their key. A case made with it can therefore fail on nothing but the number of
// pairs.
std::string game(const std::string& key, int pairs, int gameType = 0) {
    std::string g = "<key>" + key + "</key><dict><key>GAME_TYPE</key><integer>" + std::to_string(gameType) +
                    "</integer>";
    for (int p = 1; p <= pairs; ++p) g += pair(p, card("a.png", std::to_string(p)), card("a.png", std::to_string(p)));
    return g + "</dict>";
}

} // namespace

TEST(PuzzleReaders, JigsawEntriesAndTheirFaults) {
    struct Case {
        const char* what;
        std::string body;
        const char* error; // "" when the entry reads
    };
    // Each faulty entry is otherwise whole, so the message names one cause. With three and seven
    // pieces the tables are full length, which leaves max_part as the fault; the short table lists
    // 3 of 4 places, and Positionx is the first table reported.
    const Case cases[] = {
        {"a whole entry", jigsawEntry("K", 4, 4), ""},
        {"no file entry", jigsawEntry("Other", 4, 4), "content error: f.plist K: no entry for the key"},
        {"a missing key", jigsawEntry("K", 4, 4, "panel_Positionx"),
         "content error: f.plist K: panel_Positionx missing"},
        {"a short place table", jigsawEntry("K", 4, 3), "content error: f.plist K: Positionx/posx4 missing"},
        {"three pieces", jigsawEntry("K", 3, 3), "content error: f.plist K: max_part 3 is not 2, 4 or 6"},
        {"seven pieces", jigsawEntry("K", 7, 7), "content error: f.plist K: max_part 7 is not 2, 4 or 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Checked<JigsoData> read = readJigsoData(plist(c.body), "f.plist", "K");
        EXPECT_EQ(static_cast<bool>(read), std::string(c.error).empty());
        // error() is read just for a failed result; a successful one holds the data instead.
        if (!read) {
            EXPECT_EQ(read.error().text(), c.error);
        }
    }
    const Checked<JigsoData> read = readJigsoData(plist(jigsawEntry("K", 2, 2)), "f.plist", "K");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->imageName, "pic.png");
    // Value k of Positionx and value k of Positiony make one point, so posx1 = posy1 = 10 gives
    // (10, 10) and the second place is (11, 11).
    EXPECT_EQ(read->targets, (std::vector<Vec2>{{10, 10}, {11, 11}}));
    // `what` is the bare cause, while text() puts "content error:", the file and the key in front
    // of it.
    EXPECT_EQ(loadJigsoData("no such file.plist", "K").error().what, "file missing or unreadable");
}

TEST(PuzzleReaders, MemoryCardGamesAndTheirFaults) {
    // The reader is handed the pair counts that have a card layout and refuses others, so a game
    // that could not be laid out fails while it is read.
    const std::vector<int>& layouts = layoutPairCounts();
    struct Case {
        const char* what;
        std::string body;
        CardElements elements;
        const char* error;
    };
    // The game without a type still has two pairs, a count with a layout, so GAME_TYPE is the
    // fault reported. In the gap case PAIR_1 and PAIR_3 also make two pairs, so the reader goes
    // looking for PAIR_2. The last two cases share one body: the missing colour word is a fault
    // with WithColour and none with WithoutColour.
    const Case cases[] = {
        {"three pairs", game("K", 3), CardElements::WithColour, ""},
        {"seven pairs have no layout", game("K", 7), CardElements::WithColour, "7 pairs have no layout"},
        {"one pair has no layout", game("K", 1), CardElements::WithColour, "1 pairs have no layout"},
        {"no game type", "<key>K</key><dict><key>PAIR_1</key><dict/><key>PAIR_2</key><dict/></dict>",
         CardElements::WithColour, "GAME_TYPE missing"},
        {"a gap in the pairs",
         "<key>K</key><dict><key>GAME_TYPE</key><integer>0</integer>" + pair(1, card("a", "1"), card("a", "1")) +
             pair(3, card("b", "2"), card("b", "2")) + "</dict>",
         CardElements::WithColour, "PAIR_2 missing"},
        {"a short image array",
         "<key>K</key><dict><key>GAME_TYPE</key><integer>0</integer>" + pair(1, card("a", "1"), card("a", "1")) +
             "<key>PAIR_2</key><dict><key>IMAGE_1</key><array><string>b</string><real>1</real><real>255</real>"
             "</array><key>IMAGE_2</key>" + card("b", "2") + "</dict></dict>",
         CardElements::WithColour, "PAIR_2/IMAGE_1 has no element 3"},
        {"a text card without its colour word",
         "<key>K</key><dict><key>GAME_TYPE</key><integer>0</integer>" + pair(1, card("LABELa", "1"), card("a", "1")) +
             pair(2, card("b", "2"), card("b", "2")) + "</dict>",
         CardElements::WithColour, "PAIR_1/IMAGE_1 has no element 4"},
        {"the framed readers need no colour word",
         "<key>K</key><dict><key>GAME_TYPE</key><integer>0</integer>" + pair(1, card("LABELa", "1"), card("a", "1")) +
             pair(2, card("b", "2"), card("b", "2")) + "</dict>",
         CardElements::WithoutColour, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Checked<MatchCardGame> read = readMatchCards(plist(c.body), "f.plist", "K", c.elements, layouts);
        EXPECT_EQ(static_cast<bool>(read), std::string(c.error).empty());
        if (!read) {
            EXPECT_EQ(read.error().what, c.error);
        }
    }

    // Four cards for the colour rules: a known word on a text card, a known word on a picture
    // card, an unknown word, and a second known word. "xLABELy" is a picture because LABEL does
    // not come first.
    const std::string colours = "<key>K</key><dict><key>GAME_TYPE</key><integer>1</integer>" +
                                pair(1, card("LABELRed", "r", 255, "RED"), card("xLABELy", "r", 254, "RED")) +
                                pair(2, card("LABELOdd", "o", 255, "MAUVE"), card("LABELPk", "o", 254, "PINK")) +
                                "</dict>";
    const Checked<MatchCardGame> read =
        readMatchCards(plist(colours), "f.plist", "K", CardElements::WithColour, layouts);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->gameType, 1);
    EXPECT_EQ(read->pairs(), 2);
    // Cards lie in reading order, IMAGE_1 then IMAGE_2 of pair 1, followed by pair 2, so index 3
    // is the second card of pair 2.
    EXPECT_EQ(read->cards[0].colour, (Color3B{255, 0, 0}));
    EXPECT_EQ(read->cards[1].colour, (Color3B{0, 0, 0})) << "a picture card reads no colour word";
    EXPECT_EQ(read->cards[2].colour, (Color3B{0, 0, 0})) << "an unknown word is black";
    EXPECT_EQ(read->cards[3].colour, (Color3B{255, 0, 255}));
    EXPECT_EQ(read->cards[1].opacity, 254);
    // The size stays a real number; reading it as an integer would give 40.
    EXPECT_FLOAT_EQ(read->cards[0].size, 40.7f);
}

TEST(PuzzleReaders, LinePairsAndTheirFaults) {
    // `tail` is raw XML placed after the items, where the two sizes belong, so a case can give too
    // few sizes or one of the wrong type.
    auto array = [](std::vector<std::string> items, std::string tail) {
        std::string s = "<key>K</key><array>";
        for (const std::string& i : items) s += "<string>" + i + "</string>";
        return s + tail + "</array>";
    };
    const std::string sizes = "<integer>120</integer><integer>150</integer>";
    struct Case {
        const char* what;
        std::string body;
        int pairs; // -1: content error
    };
    // The number of pairs is half the items, rounded down: five items make two pairs. No items
    // with both sizes present is a valid entry of zero pairs, unlike an array with fewer than two
    // elements. Ten items make five pairs, one over the limit of 4 passed to the reader.
    const Case cases[] = {
        {"one text pair", array({"LABELCat", "dog.png"}, sizes), 1},
        {"an odd item is never shown", array({"a", "b", "c", "d", "e"}, sizes), 2},
        {"no items", array({}, sizes), 0},
        {"fewer than two elements", array({}, "<integer>1</integer>"), -1},
        {"a size that is no number", array({"a", "b"}, "<integer>1</integer><string>x</string>"), -1},
        {"more pairs than the host has rows", array({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}, sizes), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Checked<LinePairs> read = readLinePairs(plist(c.body), "f.plist", "K", 4);
        // The two kinds of outcome share one number: a count of 0 or more means the entry must
        // read, -1 that it must not.
        ASSERT_EQ(static_cast<bool>(read), c.pairs >= 0) << (read ? "" : read.error().text());
        if (read) {
            EXPECT_EQ(read->pairs(), c.pairs);
        }
    }
    // The first half of the items is the left column and the second half the right; the last two
    // numbers are the left and right sizes.
    const Checked<LinePairs> read = readLinePairs(plist(array({"LABELCat", "dog.png"}, sizes)), "f", "K", 4);
    EXPECT_EQ(read->left, std::vector<std::string>{"LABELCat"});
    EXPECT_EQ(read->right, std::vector<std::string>{"dog.png"});
    EXPECT_EQ(read->leftSize, 120);
    EXPECT_EQ(read->rightSize, 150);
}

// A text card must have LABEL at position 0. "LABEL" alone is still a text card, with empty text,
// which differs from nullopt for a picture. labelPosition() reports where the word lies even when
// it is not at the front.
TEST(PuzzleRules, TextCardsBeginWithLabel) {
    EXPECT_EQ(textCardText("LABELCat"), "Cat");
    EXPECT_EQ(textCardText("LABEL"), "");
    EXPECT_EQ(textCardText("xLABELy"), std::nullopt);
    EXPECT_EQ(textCardText("dog.png"), std::nullopt);
    EXPECT_EQ(labelPosition("xLABELy"), 1);
    EXPECT_EQ(labelPosition("dog.png"), -1);
}

TEST(JigsawDesign, CutOfA300By200Picture) {
    const Size picture{300, 200};
    using R = std::vector<Rect>;
    EXPECT_EQ(jigsawCut(picture, 2, TwoPieceCut::Halves), (R{{0, 0, 150, 200}, {150, 0, 150, 200}}));
    // The middle-third cut uses just the centre column, x from 100 to 200, split into two squares;
    // the outer thirds belong to no piece.
    EXPECT_EQ(jigsawCut(picture, 2, TwoPieceCut::MiddleThird), (R{{100, 0, 100, 100}, {100, 100, 100, 100}}));
    const R four = jigsawCut(picture, 4, TwoPieceCut::Halves);
    ASSERT_EQ(four.size(), 4u);
    // Pieces run along a row before moving to the next: index 2 of four is column 0 of the second
    // row. Of six, in three columns, index 4 is column 1 of the second row.
    EXPECT_EQ(four[2], (Rect{0, 100, 150, 100}));
    const R six = jigsawCut(picture, 6, TwoPieceCut::MiddleThird);
    ASSERT_EQ(six.size(), 6u);
    EXPECT_EQ(six[4], (Rect{100, 100, 100, 100}));
    // A count without a cut gives an empty list, so a caller has to check the size before
    // indexing.
    EXPECT_TRUE(jigsawCut(picture, 3, TwoPieceCut::Halves).empty());
}

// The order has six entries whatever the puzzle, and smaller ones use its front. That works
// because the first 2, 4 or 6 entries hold exactly the numbers 1 to 2, 4 or 6, under both bits.
TEST(JigsawDesign, PanelOrder) {
    EXPECT_EQ(panelOrder(0), (std::array<int, 6>{1, 2, 4, 3, 5, 6}));
    EXPECT_EQ(panelOrder(1), (std::array<int, 6>{2, 1, 4, 3, 6, 5}));
    RandomSources::shared().reset(1);
    // The bit is the draw's lowest one: 7 is odd and gives 1, 8 is even and gives 0.
    RandomSources::shared().queueRaw32({7, 8});
    EXPECT_EQ(drawPanelBit(), 1);
    EXPECT_EQ(drawPanelBit(), 0);
}

TEST(JigsawDesign, SnapJudges) {
    const LayoutScale one{1, 1};
    const Rect target{200, 300, 0, 0}; // a target at scale 0: its box is its place
    // Places a 100 x 80 box by its centre, so the cases can be read as distances from (200, 300).
    auto piece = [](float cx, float cy) { return Rect{cx - 50, cy - 40, 100, 80}; };
    struct Case {
        const char* what;
        Rect piece;
        bool right;
    };
    // The limit of 45 is included, on both axes and in both directions: 200 + 45 = 245 snaps and
    // 245.5 does not.
    const Case byCentre[] = {
        {"on the place", piece(200, 300), true},
        {"45 right", piece(245, 300), true},
        {"45.5 right", piece(245.5f, 300), false},
        {"45 left", piece(155, 300), true},
        {"45 up", piece(200, 345), true},
        {"45.5 down", piece(200, 254.5f), false},
        {"on another piece's place", piece(400, 300), false},
    };
    for (const Case& c : byCentre) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(centresSnap(c.piece, target, one), c.right);
    }
    // The offset is 290 - 200 = 90, twice the limit at scale 1, and just reaches it at scale 2.
    EXPECT_TRUE(centresSnap(piece(290, 300), target, {2, 2})) << "the boxes scale with the layout";

    struct PositionCase {
        const char* what;
        Vec2 at;
        bool right;
    };
    // This judge allows 50 rather than 45, again with the limit included: 250 snaps and 250.5 does
    // not.
    const PositionCase byPosition[] = {
        {"on the place", {200, 300}, true},      {"50 right", {250, 300}, true}, {"50.5 right", {250.5f, 300}, false},
        {"50 down", {200, 250}, true},           {"50.5 up", {200, 350.5f}, false},
    };
    for (const PositionCase& c : byPosition) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(positionsSnap(dragBoxAt(c.at, one), {200, 300}, one), c.right);
    }
    // Box and target are both at the origin, so distance alone would pass; it is the empty size of
    // the dragged box that refuses the snap.
    EXPECT_FALSE(positionsSnap(Rect{}, {0, 0}, one)) << "no move yet: an empty box meets nothing";
}

TEST(MemoryCards, PairJudge) {
    struct Case {
        bool equalKeys;
        int gameType;
        uint8_t a, b;
        bool pair;
    };
    // Equal keys are needed in every game. Type 0 asks for nothing more, while type 1 also wants
    // different opacities, in either order, so 255 with 254 pairs and 255 with 255 does not.
    const Case cases[] = {
        {true, 0, 255, 255, true},  {true, 0, 255, 254, true},  {true, 1, 255, 254, true},
        {true, 1, 254, 255, true},  {true, 1, 255, 255, false}, {true, 1, 254, 254, false},
        {false, 0, 255, 255, false}, {false, 1, 255, 254, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isPair("7", c.equalKeys ? "7" : "8", c.gameType, c.a, c.b), c.pair)
            << c.equalKeys << " " << c.gameType << " " << int(c.a) << "/" << int(c.b);
}

TEST(MemoryCards, SlotPoints) {
    struct Case {
        int pairs;
        size_t slot;
        Vec2 at;
    };
    // Slots count from 0 along a row and then down, 2 x pairs of them. Neighbouring rows lie 140
    // apart: with 12 pairs there are six to a row, so slot 6 opens the second row at y 428 and
    // slot 23 closes the fourth at 428 - 2 x 140 = 148.
    const Case cases[] = {
        {2, 0, {432, 450}}, {2, 3, {587, 310}},  {6, 4, {270, 428}},  {6, 11, {714, 288}},
        {9, 6, {140, 380}}, {9, 17, {880, 240}}, {12, 23, {880, 148}}, {12, 6, {140, 428}},
    };
    for (const Case& c : cases) {
        const std::vector<Vec2> slots = cardSlots(c.pairs);
        ASSERT_EQ(slots.size(), static_cast<size_t>(2 * c.pairs));
        EXPECT_EQ(slots[c.slot], c.at) << c.pairs << " pairs, slot " << c.slot;
    }
    // These counts have no layout, and 1 and 7 are also the ones the card reader refuses above.
    for (int n : {1, 7, 11, 13}) EXPECT_TRUE(cardSlots(n).empty()) << n;
}

TEST(MemoryCards, Turns) {
    // Four cards with indices 0 to 3. The test settles after each Second tap before it taps again,
    // which is the order a game follows: First, Second, then right or wrong.
    CardTurns turns(4);
    EXPECT_EQ(turns.tap(2), CardTurns::Tap::First);
    EXPECT_EQ(turns.tap(2), CardTurns::Tap::Ignored) << "the open first card again";
    EXPECT_EQ(turns.tap(0), CardTurns::Tap::Second);
    // A wrong pair is closed again and can be tapped anew; no card stays open, so the next tap
    // counts as a First.
    turns.settleWrong();
    EXPECT_FALSE(turns.isOpen(2));
    EXPECT_FALSE(turns.oneOpen());
    EXPECT_EQ(turns.tap(1), CardTurns::Tap::First);
    EXPECT_EQ(turns.tap(3), CardTurns::Tap::Second);
    turns.settleRight();
    // found() counts pairs and not cards, so it is 1 after two cards were matched.
    EXPECT_EQ(turns.found(), 1);
    EXPECT_EQ(turns.tap(3), CardTurns::Tap::Ignored) << "a matched card";
    // Index 9 lies outside the four cards and is ignored like a matched card.
    EXPECT_EQ(turns.tap(9), CardTurns::Tap::Ignored);
}

TEST(PuzzleRules, ShuffleSwapsDownFromTheEnd) {
    RandomSources::shared().reset(1);
    // From {0, 1, 2, 3} the first swap gives {3, 1, 2, 0} and the second {3, 2, 1, 0}. The last
    // draw is 5 % 2 = 1, which swaps index 1 with itself and changes nothing.
    RandomSources::shared().queueRaw32({0, 1, 5}); // count 4: 0 -> swap 3,0; count 3: 1 -> swap 2,1; count 2: 5 % 2
    int v[4] = {0, 1, 2, 3};
    randomize(v, 4);
    EXPECT_EQ(std::vector<int>(v, v + 4), (std::vector<int>{3, 2, 1, 0}));
    int one[1] = {9};
    // One element has nothing to swap with and must come back as it was.
    randomize(one, 1);
    EXPECT_EQ(one[0], 9);
}

TEST(PuzzleRules, VoicesAndTheStopFlag) {
    AudioEngine& audio = AudioEngine::getInstance();
    struct Case {
        Voices list;
        StopEffects stop;
        int draw;
        const char* file;
    };
    const Case cases[] = {
        {Voices::Praise, StopEffects::Yes, 7, "owsome.ogg"},
        {Voices::ShortPraise, StopEffects::No, 3, "Well_Done.ogg"},
        {Voices::Wrong, StopEffects::Yes, 1, "No.ogg"},
    };
    for (const Case& c : cases) {
        // The queued number decides which voice of the list is played, so the file name can be
        // checked exactly.
        RandomSources::shared().reset(1);
        RandomSources::shared().queueInts({c.draw});
        audio.clearCalls();
        EXPECT_EQ(playVoice(c.list, c.stop), c.file);
        const std::vector<AudioCall>& calls = audio.calls();
        // With the stop flag there are two calls, the stop and then the voice. The order matters,
        // since a stop after the voice would silence it. Without the flag the voice is the single
        // call, both front and back.
        ASSERT_EQ(calls.size(), c.stop == StopEffects::Yes ? 2u : 1u);
        EXPECT_EQ(calls.front().op == AudioCall::Op::StopAllEffects, c.stop == StopEffects::Yes);
        EXPECT_EQ(calls.back().file, c.file);
    }
}
