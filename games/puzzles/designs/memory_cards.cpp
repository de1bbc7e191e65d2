/*
 * Provides the working parts of a pairs memory game: reading its cards, laying them out in a grid,
 * matching two of them, tracking which are open and animating the turns. Both readers end in
 * readGame, which puts the two faces of a pair next to each other in cards. In play,
 * CardTurns::tap reports a first or second card; the caller judges a second one, for which isPair
 * gives the rule, and calls settleRight or settleWrong before passing on another tap.
 */
#include "games/puzzles/designs/memory_cards.h"

#include "games/puzzles/kit/puzzle_rules.h"

#include "engine/actions/actions.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

namespace puzzles {

using engine::Value;
using engine::Vec2;

namespace {

// A grid for one number of pairs, in design units. Cards fill it row by row, so columns should
// divide twice the pairs if the last row is to be full.
struct Layout {
    int pairs;
    int columns;
    float firstX;
    float firstY;
    float stepX;
};

constexpr float kRowStep = 140;

// Counts without a row here, such as 7 or 11, have no layout: layoutPairCounts leaves them out and
// cardSlots returns an empty list.
constexpr std::array<Layout, 9> kLayouts = {{
    {2, 2, 432, 450, 155},
    {3, 3, 360, 450, 155},
    {4, 4, 287, 450, 148},
    {5, 5, 220, 450, 148},
    {6, 4, 270, 568, 148},
    {8, 4, 287, 568, 148},
    {9, 6, 140, 520, 148},
    {10, 5, 210, 568, 148},
    {12, 6, 140, 568, 148},
}};

struct ColourWord {
    const char* word;
    engine::Color3B colour;
};

constexpr std::array<ColourWord, 7> kColourWords = {{
    {"RED", {255, 0, 0}},
    {"GREEN", {22, 150, 105}},
    {"BLUE", {0, 0, 255}},
    {"YELLOW", {219, 160, 2}},
    {"ORANGE", {255, 127, 0}},
    {"PINK", {255, 0, 255}},
    {"PURPLE", {128, 0, 128}},
}};

constexpr std::array<float, 5> kShake = {5, -10, 8, -8, 4};
constexpr float kShakeStep = 0.1f;

std::optional<MatchCardFace> readFace(ContentLookup& look, const Value* pair, const std::string& pairName,
                                      const char* image, CardElements elements) {
    const std::string where = pairName + "/" + image;
    const Value* array = look.array(look.field(pair, image, pairName + "/"), where);
    MatchCardFace face;
    if (std::optional<std::string> name = look.text(look.element(array, 0, where), where + "[0]")) face.face = *name;
    if (std::optional<float> size = look.number(look.element(array, 1, where), where + "[1]")) face.size = *size;
    if (std::optional<float> o = look.number(look.element(array, 2, where), where + "[2]")) face.opacity = *o;
    if (std::optional<std::string> key = look.text(look.element(array, 3, where), where + "[3]")) face.key = *key;
    // The fifth element is read only for a text card in a game with colours, so a picture card may
    // leave it out.
    if (elements == CardElements::WithColour && textCardText(face.face))
        if (std::optional<std::string> word = look.text(look.element(array, 4, where), where + "[4]"))
            face.colour = colourOfWord(*word);
    if (look.failed()) return std::nullopt;
    return face;
}

Checked<MatchCardGame> readGame(ContentLookup& look, const Value* root, CardElements elements,
                                const std::vector<int>& allowedPairs) {
    const Value* game = look.dictionary(look.entry(root), "the game");
    MatchCardGame out;
    if (std::optional<int> type = look.integer(look.field(game, "GAME_TYPE"), "GAME_TYPE")) out.gameType = *type;
    // One entry of the dictionary is GAME_TYPE and the rest are counted as pairs: seven entries
    // mean PAIR_1 to PAIR_6. Another extra key would raise the count and make the loop look for a
    // pair that is not there.
    const int n = game ? static_cast<int>(game->size()) - 1 : 0;
    if (!look.failed() && std::find(allowedPairs.begin(), allowedPairs.end(), n) == allowedPairs.end())
        look.fail(std::to_string(n) + " pairs have no layout");
    for (int p = 1; p <= n && !look.failed(); ++p) {
        const std::string pairName = "PAIR_" + std::to_string(p);
        const Value* pair = look.dictionary(look.field(game, pairName), pairName);
        std::optional<MatchCardFace> one = readFace(look, pair, pairName, "IMAGE_1", elements);
        std::optional<MatchCardFace> two = readFace(look, pair, pairName, "IMAGE_2", elements);
        std::string sound;
        // The sound is optional. A pair without one still adds an empty name, which keeps sounds[p
        // - 1] in step with cards[2p - 2] and cards[2p - 1].
        if (const Value* s = pair ? pair->find("SOUND") : nullptr)
            if (std::optional<std::string> name = look.text(s, pairName + "/SOUND")) sound = *name;
        // Has to come before the faces are dereferenced, since readFace returns nullopt after a
        // failure.
        if (look.failed()) break;
        out.cards.push_back(std::move(*one));
        out.cards.push_back(std::move(*two));
        out.sounds.push_back(std::move(sound));
    }
    if (look.failed()) return look.error();
    return out;
}

} // namespace

Checked<MatchCardGame> readMatchCards(const Value& root, const std::string& file, const std::string& key,
                                      CardElements elements, const std::vector<int>& allowedPairs) {
    ContentLookup look(file, key);
    return readGame(look, &root, elements, allowedPairs);
}

Checked<MatchCardGame> loadMatchCards(const std::string& file, const std::string& key, CardElements elements,
                                      const std::vector<int>& allowedPairs) {
    ContentLookup look(file, key);
    const Value* root = look.openFile();
    return readGame(look, root, elements, allowedPairs);
}

engine::Color3B colourOfWord(const std::string& word) {
    // The comparison is exact and case-sensitive, so "Red" finds nothing and gets black like an
    // unknown word.
    for (const ColourWord& c : kColourWords)
        if (word == c.word) return c.colour;
    return {0, 0, 0};
}

bool isPair(const std::string& keyA, const std::string& keyB, int gameType, uint8_t opacityA, uint8_t opacityB) {
    if (keyA != keyB) return false;
    if (gameType != 1) return true;
    // In game type 1 equal keys are not enough: one card must have opacity 255 and the other 254,
    // in either order. Two cards at 255 with the same key do not match.
    return (opacityA == 255 && opacityB == 254) || (opacityA == 254 && opacityB == 255);
}

const std::vector<int>& layoutPairCounts() {
    static const std::vector<int> counts = [] {
        std::vector<int> c;
        // Taken from the table itself, so a layout added there is allowed here without a second
        // list to update.
        for (const Layout& l : kLayouts) c.push_back(l.pairs);
        return c;
    }();
    return counts;
}

std::vector<Vec2> cardSlots(int pairs) {
    for (const Layout& l : kLayouts) {
        if (l.pairs != pairs) continue;
        std::vector<Vec2> slots;
        // Remainder and quotient give column and row. For 6 pairs in 4 columns, card 5 is in
        // column 1 of row 1, at (270 + 148, 568 - 140) = (418, 428).
        for (int k = 0; k < 2 * pairs; ++k)
            slots.emplace_back(l.firstX + l.stepX * static_cast<float>(k % l.columns),
                               l.firstY - kRowStep * static_cast<float>(k / l.columns));
        return slots;
    }
    return {};
}

const std::vector<int>& framedPairCounts() {
    static const std::vector<int> counts = [] {
        std::vector<int> c(kMaxFramedPairs);
        // Fills the list with 1, 2, 3 and so on up to kMaxFramedPairs.
        std::iota(c.begin(), c.end(), 1);
        return c;
    }();
    return counts;
}

Vec2 framedSlot(Vec2 first, int k) {
    constexpr int kColumns = 4;
    // This kRowStep hides the file-wide one of 140 inside this function. Card 5 lies one column
    // right and one row down from first, at (+127, -123).
    constexpr float kColumnStep = 127, kRowStep = 123;
    return {first.x + kColumnStep * static_cast<float>(k % kColumns),
            first.y - kRowStep * static_cast<float>(k / kColumns)};
}

CardTurns::Tap CardTurns::tap(int card) {
    // An open card is ignored, which also stops the first card from being tapped again as its own
    // partner.
    if (card < 0 || card >= static_cast<int>(m_open.size()) || m_open[static_cast<size_t>(card)]) return Tap::Ignored;
    if (!m_oneOpen) {
        m_open[static_cast<size_t>(card)] = true;
        m_first = card;
        m_oneOpen = true;
        return Tap::First;
    }
    // The second card is not marked open yet, and m_oneOpen stays set until the turn is settled;
    // another tap before that would replace m_second.
    m_second = card;
    return Tap::Second;
}

void CardTurns::settleRight() {
    m_oneOpen = false;
    // The first card was marked open when tapped, so only the second is left to mark. Both then
    // stay open and ignore later taps.
    if (m_second >= 0) m_open[static_cast<size_t>(m_second)] = true;
    ++m_found;
}

void CardTurns::settleWrong() {
    m_oneOpen = false;
    // Closes both cards so that they can be tapped again; for the second this changes nothing if
    // it was never marked open.
    for (int c : {m_first, m_second})
        if (c >= 0) m_open[static_cast<size_t>(c)] = false;
}

bool CardTurns::isOpen(int card) const {
    return card >= 0 && card < static_cast<int>(m_open.size()) && m_open[static_cast<size_t>(card)];
}

void turnOpen(const CardNodes& card, float frontScaleX, float flip) {
    using namespace engine;
    card.back->runAction(ScaleTo::createX(flip, 0));
    // The front waits until the back has narrowed to nothing, so the two look like one card
    // turning. The whole turn takes twice flip.
    card.front->runAction(Sequence::create(DelayTime::create(flip), ScaleTo::createX(flip, frontScaleX)));
}

engine::FiniteTimeAction* wrongShake(LayoutScale s) {
    using namespace engine;
    std::vector<FiniteTimeAction*> steps;
    // The steps are relative moves, so the shake works for a card in any slot. Five steps of 0.1 s
    // last 0.5 s, and the caller runs the returned action.
    for (float dx : kShake) steps.push_back(MoveBy::create(kShakeStep, {dx * s.sx, 0}));
    return Sequence::create(steps);
}

} // namespace puzzles
