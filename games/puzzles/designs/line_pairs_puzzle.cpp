/*
 * Lets the player join two columns of cards by drawing lines between their dots. build creates the
 * rows and flies in the left column; the right one stays at its start until generateRightRandom is
 * called. A touch then passes through began, moved and ended, which share selected, startDot and
 * the direction flags, and cancelled drops the line unjudged. ended takes no point of its own: it
 * judges by the marker, which moved keeps under the finger. Both partners live in the same Row, so
 * shuffling changes where they stand but not how a line is judged.
 */
#include "games/puzzles/designs/line_pairs_puzzle.h"

#include "games/puzzles/kit/puzzle_rules.h"

#include "core/overlay/StarCount.h"
#include "core/screen/voices.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/utf8.h"
#include "engine/render/draw_node.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"

#include <algorithm>
#include <tuple>

namespace puzzles {

using namespace engine;

namespace {

constexpr const char* kCardStart = "Apple2.png";
constexpr const char* kDot = "Circle_Water Activity_Picture_Main Screen_wam_pemrod.png";
constexpr const char* kMarker = "dummy_dot.png";
constexpr const char* kFont = "GROBOLD.ttf";
constexpr float kLeftTextSize = 40, kLongTextSize = 24;
constexpr size_t kLongText = 8;
constexpr int kRightDotTag = 10;
constexpr float kFlyWait = 0.2f, kFly = 0.6f, kDotWait = 1.0f, kDotFade = 0.6f;
constexpr float kPulse = 0.2f, kPulseGrow = 0.05f, kLineRadius = 4;
constexpr int kDragLineZ = 10, kMarkerZ = -10, kLineZ = 40;
// Far outside the board, so that the marker overlaps no dot before it is first moved.
const Vec2 kParked{99999, 99999};
const Color4F kInk{0, 0, 0, 1};

// Measures the longest unbreakable stretch of a text by building a throwaway label for each word.
// Only the space character separates words.
float widestWord(const std::string& text, const std::string& font, float size) {
    float widest = 0;
    size_t at = 0;
    while (at < text.size()) {
        // The last word has no space after it, so find returns npos and min cuts that back to the
        // text's end. Two spaces in a row give end == at, an empty word that is not measured.
        const size_t end = std::min(text.find(' ', at), text.size());
        if (end > at) {
            Label* word = Label::createWithTTF(text.substr(at, end - at), font, size);
            widest = std::max(widest, word->getContentSize().width);
        }
        at = end + 1;
    }
    return widest;
}

// Shrinks a TrueType label's font a point at a time until it fits: without a box its width within
// maxWidth; with a wrap width every word within it and the lines within maxHeight.
void shrinkToFit(Label* l, float maxWidth, float maxHeight) {
    // The loop goes no lower than this even if the text still does not fit: from 14 it tries 14
    // and 13, sets 12 and stops without measuring again.
    constexpr float kSmallest = 12;
    const float wrap = l->getDimensions().width;
    for (float size = l->getFontSize(); size > kSmallest; --size) {
        const Size box = l->getContentSize();
        // A wrapped label's box says nothing about a single word that is too long for the line, so
        // the words are measured one by one. Without a wrap width the whole box is compared with
        // maxWidth instead.
        const bool wide = wrap > 0 ? widestWord(l->getString(), l->getFontName(), size) > wrap : box.width > maxWidth;
        const bool tall = maxHeight > 0 && box.height > maxHeight;
        if (!wide && !tall) return;
        l->setFontSize(size - 1);
    }
}

} // namespace

// Rows count downwards from 0: with firstY 550 and stepY 150, row 2 lies at a design height of
// 250.
Vec2 LinePairsPuzzle::slot(int row, float x) const {
    const LayoutScale s = LayoutScale::current();
    return s.at(x, m_look.firstY - m_look.stepY * static_cast<float>(row));
}

void LinePairsPuzzle::build(Layer* puzzle, const LinePairs& content, const LinePairsLook& look, LinePairsHooks hooks) {
    m_puzzle = puzzle;
    m_look = look;
    m_hooks = std::move(hooks);
    const LayoutScale s = LayoutScale::current();
    const float m = s.mean();
    auto card = [&](const std::string& item, Vec2 start, int size) {
        Sprite* c = Sprite::create(kCardStart);
        c->setPosition(s.at(start.x, start.y));
        puzzle->addChild(c, look.z);
        c->setTexture(textCardText(item) ? std::string() : item);
        const float base = StarCount::rescaleImage(c, static_cast<float>(size), static_cast<float>(size)) * m;
        // The base scale is handed back and stored in the row, because the pulse after a right
        // line has to return to exactly this size.
        c->setScale(base);
        return std::pair{c, base};
    };
    auto label = [&](const std::string& item, Label* l, Sprite* c) {
        l->setScale(m);
        l->setPosition(s.at(look.labelAt.x, look.labelAt.y));
        l->setColor({255, 0, 0});
        puzzle->addChild(l, look.z);
        const std::optional<std::string> text = textCardText(item);
        l->setString(text.value_or(""));
        l->setVisible(text.has_value());
        // Card and label are both created for every item, but just one of them shows: the label
        // for a text card, the sprite for a picture. Both still fly to the same slot, so flyIn
        // need not tell them apart.
        c->setVisible(!text);
    };
    for (int i = 0; i < content.pairs(); ++i) {
        const std::string& left = content.left[static_cast<size_t>(i)];
        const std::string& right = content.right[static_cast<size_t>(i)];
        for (const std::string& item : {left, right}) {
            log("String ::: %s", item.c_str());
            log("Is Label ::: %d", labelPosition(item));
        }
        Row row;
        std::tie(row.leftCard, row.leftBase) = card(left, look.leftStart, content.leftSize);
        if (look.logScaledLeft) log("New String ::: %s", left.c_str());
        const float leftSize = look.labelSizesFromContent ? static_cast<float>(content.leftSize) : kLeftTextSize;
        row.leftLabel = Label::createWithTTF("", kFont, leftSize);
        label(left, row.leftLabel, row.leftCard);
        std::tie(row.rightCard, row.rightBase) = card(right, look.rightStart, content.rightSize);
        // The two kinds of right label need different size calls later: this one is TrueType, the
        // other a system font, and setSystemFontSize below is kept to the latter.
        if (look.labelSizesFromContent) {
            row.rightLabel = Label::createWithTTF(right, kFont, static_cast<float>(content.rightSize));
            if (look.rightLabelWidth > 0) row.rightLabel->setWidth(look.rightLabelWidth);
        } else {
            row.rightLabel = Label::createWithSystemFont("", kFont, static_cast<float>(look.rightTextSize));
        }
        label(right, row.rightLabel, row.rightCard);
        if (look.leftLabelMaxWidth > 0) shrinkToFit(row.leftLabel, look.leftLabelMaxWidth, 0);
        // Meant for a label with a wrap width: the width limit passed here is 0, and shrinkToFit
        // compares the box with it when the label does not wrap.
        if (look.rightLabelMaxHeight > 0) shrinkToFit(row.rightLabel, 0, look.rightLabelMaxHeight);
        // The length is counted in code points, not bytes, so accented letters do not make a short
        // word count as long. Seven letters keep rightTextSize, eight drop to 24.
        if (!look.labelSizesFromContent && utf8::length(row.rightLabel->getString()) >= kLongText)
            row.rightLabel->setSystemFontSize(kLongTextSize);
        row.rightIsText = textCardText(right).has_value();
        for (Sprite** dot : {&row.leftDot, &row.rightDot}) {
            *dot = Sprite::create(kDot);
            (*dot)->setScale(s.sx, s.sy);
            (*dot)->setOpacity(0);
            puzzle->addChild(*dot, look.z);
        }
        // The tags mark a dot as still free; began checks them and ended replaces them once the
        // pair is joined.
        row.leftDot->setTag(i);
        row.rightDot->setTag(i + kRightDotTag);
        rows.push_back(row);
        // order needs one entry per row before flyIn, which shuffles it in place and uses its
        // values as row indices.
        order.push_back(i);
    }
    flyIn(false);
    dragLine = DrawNode::create();
    puzzle->addChild(dragLine, kDragLineZ);
    marker = Sprite::create(kMarker);
    marker->setPosition(kParked);
    marker->setScale(2 * s.sx, 2 * s.sy);
    marker->setVisible(!look.hideMarker);
    puzzle->addChild(marker, kMarkerZ);
}

// Both columns share this routine and the order list. The shuffle for the right column overwrites
// the left column's order, which does no harm, as the left targets were already handed to its
// actions.
void LinePairsPuzzle::flyIn(bool right) {
    randomize(order.data(), static_cast<int>(order.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        // order[i] is the slot that row i flies to. With order {2, 0, 1}, row 0 lands in the third
        // slot and row 1 in the first.
        const int at = order[i];
        // The slot's x follows the kind of the item that row `at` holds itself.
        const bool textSlot = right && m_look.rightTextSlotX >= 0 && rows[static_cast<size_t>(at)].rightIsText;
        const Vec2 target = slot(at, textSlot ? m_look.rightTextSlotX : right ? m_look.rightX : m_look.leftX);
        for (Node* n : {static_cast<Node*>(right ? row.rightLabel : row.leftLabel),
                        static_cast<Node*>(right ? row.rightCard : row.leftCard)})
            n->runAction(Sequence::create(DelayTime::create(kFlyWait), MoveTo::create(kFly, target)));
        Sprite* dot = right ? row.rightDot : row.leftDot;
        // The cards land after 0.2 + 0.6 = 0.8 s, so the dots, starting at 1.0 s, appear beside
        // resting cards. Place moves a dot while its opacity is still 0, so the jump is not seen.
        dot->runAction(Sequence::create(DelayTime::create(kDotWait),
                                        Place::create(slot(at, right ? m_look.rightDotX : m_look.leftDotX)),
                                        FadeTo::create(kDotFade, 255)));
    }
}

void LinePairsPuzzle::generateRightRandom() { flyIn(true); }

bool LinePairsPuzzle::began(Vec2 at) {
    if (rows.empty()) return false;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const Row& row = rows[static_cast<size_t>(i)];
        // A joined dot carries kJoinedTag and fails this comparison, so no second line can start
        // from a finished pair.
        const bool onLeft = row.leftDot->getTag() == i && row.leftDot->getBoundingBox().containsPoint(at);
        const bool onRight =
            row.rightDot->getTag() == i + kRightDotTag && row.rightDot->getBoundingBox().containsPoint(at);
        if (!onLeft && !onRight) continue;
        kit::playTap();
        drawing = true;
        selected = i;
        if (onLeft) {
            fromLeft = true;
            startDot = row.leftDot;
        } else {
            fromRight = true;
            startDot = row.rightDot;
        }
    }
    return drawing;
}

void LinePairsPuzzle::moved(Vec2 at) {
    if (!drawing) return;
    // The node keeps what was drawn before, so without clearing, each move would leave another
    // segment behind.
    dragLine->clear();
    dragLine->drawSegment(startDot->getPosition(), at, kLineRadius * LayoutScale::current().mean(), kInk);
    marker->setPosition(at);
}

void LinePairsPuzzle::clearLine() {
    fromRight = drawing = fromLeft = false;
    dragLine->clear();
}

void LinePairsPuzzle::cancelled() {
    if (drawing) clearLine();
}

void LinePairsPuzzle::ended() {
    if (!drawing) return;
    const Row& row = rows[static_cast<size_t>(selected)];
    const Rect pointer = marker->getBoundingBox();
    // The line has to end on the dot opposite the one it started from in the same row. The
    // marker's whole box counts, so touching the dot's edge is enough. The direction flags are
    // read here, before clearLine resets them.
    const bool right = (fromLeft && pointer.intersectsRect(row.rightDot->getBoundingBox())) ||
                       (fromRight && pointer.intersectsRect(row.leftDot->getBoundingBox()));
    if (!right) {
        clearLine();
        if (m_hooks.wrongLine) m_hooks.wrongLine();
        return;
    }
    const float m = LayoutScale::current().mean();
    row.leftDot->setTag(kJoinedTag);
    row.rightDot->setTag(kJoinedTag);
    // Each visible or hidden card grows by 0.05 times the mean scale and shrinks back: at mean
    // scale 1, a base of 0.8 goes to 0.85 and returns to 0.8.
    for (const auto& [c, base] : {std::pair{row.leftCard, row.leftBase}, std::pair{row.rightCard, row.rightBase}})
        c->runAction(Sequence::create(ScaleTo::create(kPulse, base + kPulseGrow * m), ScaleTo::create(kPulse, base)));
    clearLine();
    // The finished line gets a node of its own, because dragLine is cleared again by the next
    // drag.
    DrawNode* line = DrawNode::create();
    m_puzzle->addChild(line, kLineZ);
    line->drawSegment(row.leftDot->getPosition(), row.rightDot->getPosition(), kLineRadius * m, kInk);
    if (m_hooks.lineParticle) m_hooks.lineParticle((row.leftDot->getPosition() + row.rightDot->getPosition()) * 0.5f);
    ++joined;
    playVoice(Voices::Praise, StopEffects::Yes);
    if (m_hooks.progressStep) m_hooks.progressStep();
    // joined is raised before the hooks run. On the last pair progressStep comes first and
    // solvedStep follows, so the host gets both calls for that line.
    if (joined == pairs() && m_hooks.solvedStep) m_hooks.solvedStep();
}

} // namespace puzzles
