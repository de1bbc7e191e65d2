/*
 * Builds the tens-and-ones scene and keeps its two columns of blocks in step with their counts.
 * buildScene comes first: it sets the foot of each column and needs each column's look filled in
 * beforehand. Then stackBlock and removeBlock work on the top of a column, and check compares both
 * counts with the wanted digits. After a right answer the bottom block's pulse ends in
 * sparkleAndClear; after a wrong one dropAll empties both columns and the counts return to 0.
 * Falling blocks have already left the list and take themselves off the layer.
 */
#include "games/numbers/tens_ones/tens_ones_layer.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/actions/actions.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/services/random/random_sources.h"
#include "engine/visuals/particle_system.h"
#include "games/kit/overlay.h"
#include "core/screen/voices.h"
#include "games/numbers/common/number_voices.h"

#include <cmath>
#include <string>

using namespace engine;

namespace {

constexpr const char* kFont = "GROBOLD.ttf";
constexpr const char* kSparkles = "sparkles (1).plist";
constexpr Color3B kBoardInk{96, 57, 19};
constexpr float kRemoveTensX = 530;
constexpr float kRemoveOnesX = 865;
constexpr int kButtonZ = 110;
constexpr int kSparkleZ = 101;
// Blocks stand at this z or at 0, so the sparkles at 101 and the add buttons at 110 draw over both
// kinds.
constexpr int kTopZ = 100;
constexpr float kDrop = 1100;       // how far the blocks fall off the screen
constexpr float kBlockTextSize = 35;

int drawn(int from, int to) { return RandomSources::shared().uniformInt(from, to); }

Sprite* picture(const char* file, Vec2 at, float sx, float sy) {
    Sprite* s = Sprite::create(file);
    s->setPosition(at);
    s->setScale(sx, sy);
    return s;
}

Label* text(const std::string& t, float size, Vec2 at, Color3B colour = Color3B::WHITE) {
    Label* l = Label::createWithTTF(t, kFont, size);
    l->setPosition(at);
    l->setColor(colour);
    return l;
}

} // namespace

// A node with an endless action, such as a drifting cloud, is never idle.
bool TensOnesLayer::idle(const Node* n) { return n->getNumberOfRunningActions() == 0; }

// The bounding box is in the parent's space, so `at` must be in the layer's space for the layer's
// own children.
bool TensOnesLayer::hit(const Node* n, Vec2 at) { return n->getBoundingBox().containsPoint(at); }

// Returns null when attachOverlay gives none; check accepts that and leaves out the overlay's
// reactions.
StarCount* TensOnesLayer::makeOverlay(StarCount*& global) {
    StarCount* overlay = kit::attachOverlay(this, global, kOverlayZ);
    if (overlay && overlay->mascotFigure) {
        overlay->mascotFigure->setPosition(layout.at(300, 123));
        overlay->mascotFigure->setScale(0.5f);
    }
    return overlay;
}

// Clouds and tufts share one z, so the order of the calls at the end decides which covers which.
void TensOnesLayer::buildCloudsAndGrass() {
    const float sx = layout.sx, sy = layout.sy;
    const std::array<Vec2, 3> cloudStarts = {layout.at(-50, 550), layout.at(-100, 615), layout.at(-150, 685)};
    std::array<Sprite*, 3> clouds{};
    auto cloud = [&](int i) {
        Sprite* c = picture("seaShow_Cloud.png", cloudStarts[static_cast<size_t>(i)], sx, sy);
        // The three draws happen once per cloud: each round repeats the same wait, distance and
        // speed, then Place puts the cloud back at its start.
        const int wait = drawn(0, 2);
        const int distance = drawn(1250, 1400);
        const int seconds = drawn(10, 14);
        c->runAction(RepeatForever::create(Sequence::create(
            DelayTime::create(static_cast<float>(wait)),
            MoveBy::create(static_cast<float>(seconds), {static_cast<float>(distance) * sx, 0}),
            Place::create(cloudStarts[static_cast<size_t>(i)]))));
        addChild(c);
        scenery.push_back(c);
        clouds[static_cast<size_t>(i)] = c;
    };
    // A tuft sways for ever: it stretches up and back while it leans one way and the other.
    auto grass = [&](int picture, Vec2 at, bool small) {
        const float k = small ? 0.75f : 1.0f;
        Sprite* g = ::picture(("tens_ones_grass_" + std::to_string(picture) + ".png").c_str(), at, k * sx, k * sy);
        // Anchored at its foot, the tuft stretches upwards and its base stays on the ground.
        g->setAnchorPoint({0.5f, 0});
        const float wait = static_cast<float>(drawn(0, 2));
        const float up = static_cast<float>(drawn(2, 5)), down = static_cast<float>(drawn(2, 5));
        const float lean = static_cast<float>(drawn(2, 5)), back = static_cast<float>(drawn(2, 5));
        const float leanTo = small ? static_cast<float>(drawn(2, 5)) : 5;
        const float backTo = small ? -static_cast<float>(drawn(2, 5)) : -5;
        // The stretch and the sway are drawn apart, so a round lasts as long as the longer one: a
        // stretch of 2 + 3 s beside a sway of 5 + 4 s gives 9 s, plus the wait.
        g->runAction(RepeatForever::create(Sequence::create(
            DelayTime::create(wait),
            Spawn::create(Sequence::create(ScaleTo::create(up, k * sx, (small ? 0.85f : 1.1f) * sy),
                                           ScaleTo::create(down, k * sx, k * sy)),
                          Sequence::create(SkewTo::create(lean, leanTo, 2), SkewTo::create(back, backTo, 2))))));
        addChild(g);
        scenery.push_back(g);
    };
    cloud(0);
    grass(1, layout.at(340, 144), false);
    grass(1, layout.at(910, 144), true);
    cloud(1);
    grass(2, layout.at(400, 144), false);
    grass(2, layout.at(860, 144), true);
    cloud(2);
    // These replace the sx, sy scale the clouds were made with; the third cloud keeps it.
    clouds[0]->setScale(0.7f * layout.mean());
    clouds[1]->setScale(0.85f * layout.mean());
}

// textX divides the button's width: 2.1 puts the text a little left of the middle, at 100 on a
// button 210 wide. The text is a child, so it scales and moves with the button.
void TensOnesLayer::buildButton(TensOnesColumn& c, const char* picture, const char* letter, float textX) {
    const float x = c.look->footX;
    c.addButton = ::picture(picture, layout.at(x, 73), layout.sx, 0.95f * layout.sy);
    addChild(c.addButton, kButtonZ);
    const Size s = c.addButton->getContentSize();
    c.addButton->addChild(text(c.look->blockText, static_cast<float>(variant.buttonFontSize),
                               {s.width / textX, s.height * variant.buttonTextY}, c.look->textColour));
    if (!variant.letters) return;
    Label* l = text(letter, 30, {s.width / 2.1f, 0.25f * s.height}, c.look->textColour);
    l->enableGlow({0, 0, 0, 255});
    c.addButton->addChild(l);
}

void TensOnesLayer::buildScene(int shownNumber) {
    const float sx = layout.sx, sy = layout.sy;
    Sprite* background = picture("tens_ones_bg.png", layout.at(512, 368), sx, variant.backgroundScaleY * sy);
    addChild(background);
    scenery.push_back(background);
    buildCloudsAndGrass();
    Sprite* tree = picture("tens_ones_bg_tree.png", layout.at(75, 432), sx, sy);
    addChild(tree, 2);
    scenery.push_back(tree);
    board = picture("tens_ones_board.png", layout.at(110, 265), 0.6f * sx, 0.6f * sy);
    addChild(board, 2);
    Sprite* front = picture("tens_ones_bg_2.png", layout.at(512, 370), 1.05f * sx, sy);
    addChild(front);
    scenery.push_back(front);

    // resetRemoveButton takes its height from start, so both starts must be set before it runs
    // below.
    tens.start = layout.at(tens.look->footX, variant.footY);
    ones.start = layout.at(ones.look->footX, variant.footY);
    buildButton(tens, "tens_ones_red_btn.png", "T", 2.1f);
    buildButton(ones, "tens_ones_yellow_btn.png", "O", 2.15f);

    okButton = picture("tens_ones_ok_button.png", layout.at(420, 75), 0.75f * sx, 0.75f * sy);
    okButton->setOpacity(kDisarmed);
    addChild(okButton);
    const Size ok = okButton->getContentSize();
    okButton->addChild(text("Ok", 60, {ok.width / 2.1f, 0.5f * ok.height}));

    targetLabel = text(std::to_string(shownNumber), 60, layout.at(111, 293), kBoardInk);
    addChild(targetLabel, 2);

    for (TensOnesColumn* c : {&tens, &ones}) {
        c->removeButton = Sprite::create(c->look->removePicture);
        addChild(c->removeButton);
    }
    // Without letters removeLabel stays null, which is why every later use of it is guarded.
    for (TensOnesColumn* c : {&tens, &ones}) {
        if (!variant.letters) continue;
        c->removeLabel = text(c == &tens ? "T" : "O", 50, {});
        c->removeLabel->enableShadow({0, 0, 0, 255}, {2, -2});
        addChild(c->removeLabel);
    }
    // Has to follow the making of the buttons and labels: it gives both their first position and
    // hides them.
    resetRemoveButton(tens);
    resetRemoveButton(ones);

    for (TensOnesColumn* c : {&tens, &ones}) {
        c->sparkles = ParticleSystem::create(kSparkles, false);
        c->sparkles->setPosition(layout.at(265, 420));
        c->sparkles->setScale(sx, sy);
        addChild(c->sparkles, kSparkleZ);
    }
}

// Stops running moves first, since one still under way would carry the button off its place again.
// Scale 0 hides button and label until something scales them up.
void TensOnesLayer::resetRemoveButton(TensOnesColumn& c) {
    const Vec2 at{c.look->removeX * layout.sx, c.start.y};
    c.removeButton->stopAllActions();
    c.removeButton->setPosition(at);
    c.removeButton->setScale(0);
    if (!c.removeLabel) return;
    const Size s = c.removeButton->getContentSize();
    c.removeLabel->stopAllActions();
    c.removeLabel->setPosition(at + Vec2{c.look->removeLabelSide * s.width, s.height});
    c.removeLabel->setScale(0);
}

// Leaves c.count alone: the caller raises it, and must do so after this call for the tag to hold
// the number of blocks below. The fourth block of the tens gets 3 + 100 = 103, that of the ones
// 13.
Sprite* TensOnesLayer::stackBlock(TensOnesColumn& c) {
    Sprite* block = Sprite::create(c.look->block);
    block->setScale(layout.sx, layout.sy);
    block->setTag(c.count + c.look->tagBase);
    const Size s = block->getContentSize();
    block->addChild(text(c.look->blockText, kBlockTextSize, {0.5f * s.width, s.height / 2.5f}, c.look->textColour));
    // The column alternates z 100 and 0 from the bottom up, so each block covers the edge of the next.
    if (c.blocks.empty()) {
        addChild(block, kTopZ);
        block->setPosition(c.start);
    } else {
        // A new block starts exactly on the one below, and the caller moves it up. Its z is 100
        // minus that block's: 100 gives 0, and 0 gives 100.
        const Sprite* below = c.blocks.back().get();
        addChild(block, kTopZ - below->getLocalZOrder());
        block->setPosition(below->getPosition());
    }
    c.blocks.emplace_back(block);
    return block;
}

// The count drops together with the list, so the two must agree on entry; an empty column is left
// untouched, without even the tap sound.
void TensOnesLayer::removeBlock(TensOnesColumn& c) {
    if (c.blocks.empty()) return;
    kit::playTap();
    --c.count;
    // Holds its own reference, so the block outlives its place in the list while its fall is set
    // up.
    const RefPtr<Sprite> block = c.blocks.back();
    c.blocks.pop_back();
    block->setLocalZOrder(kTopZ);
    const float h = block->getContentSize().height;
    const bool empty = c.count == 0;
    const float m = layout.mean();
    // Steps the button down one block height in a single jump after its press animation. When the
    // last block goes, it is scaled to 0 before the jump, so the move isn't seen.
    auto stepDown = [&](FiniteTimeAction* before) {
        std::vector<FiniteTimeAction*> steps{before};
        if (empty) steps.push_back(ScaleTo::create(0, 0));
        steps.push_back(MoveBy::create(0, {0, -h}));
        return Sequence::create(steps);
    };
    c.removeButton->runAction(stepDown(Sequence::create(ScaleTo::create(0.2f, 0.9f * m), ScaleTo::create(0.2f, m))));
    // The label waits 0.4 s, the length of the button's two 0.2 s scalings, so both jump together.
    if (c.removeLabel) c.removeLabel->runAction(stepDown(DelayTime::create(0.4f)));
    // The signs in the looks send the columns opposite ways: a tens block slides 55 and falls 50
    // to 120 further right, a ones block slides 60 and falls 50 to 120 further left, all times sx.
    const float d = static_cast<float>(drawn(c.look->fallFrom, c.look->fallTo));
    block->runAction(Sequence::create(
        MoveBy::create(0.2f, {c.look->slide * layout.sx, 0}),
        Spawn::create(MoveBy::create(1.5f, {d * layout.sx, -kDrop * layout.sy}), RotateBy::create(1.5f, c.look->turn)),
        RemoveSelf::create()));
}

// Doesn't test whether OK is armed; the caller does. After a right answer the button stays
// disarmed.
bool TensOnesLayer::check(StarCount* overlay, bool fling) {
    kit::playTap();
    const float m = layout.mean();
    // Opacity 254 looks the same as 255 to the eye and serves as the disarmed flag.
    okButton->setOpacity(kDisarmed);
    okButton->runAction(Sequence::create(ScaleTo::create(0.2f, 0.65f * m), ScaleTo::create(0.2f, 0.75f * m)));
    for (TensOnesColumn* c : {&tens, &ones}) {
        // A button still climbing beside a new block would show itself again at the end of its move.
        c->removeButton->stopAllActions();
        c->removeButton->setScale(0);
        if (c->removeLabel) {
            c->removeLabel->stopAllActions();
            c->removeLabel->setScale(0);
        }
    }
    // Both digits must match: for 34 that is three tens and four ones, and thirty-four ones can't
    // stand in for them.
    if (tens.count == wantedTens() && ones.count == wantedOnes()) {
        // The pulse climbs from the bottom block; the bottom one then sparkles the column.
        for (TensOnesColumn* c : {&tens, &ones}) {
            // Block i starts 0.15 * i s late, so the fourth one (i = 3) starts at 0.45 s. An empty
            // column, as the ones of 30, has no pulse, so it never sparkles and its count stays 0.
            for (size_t i = c->blocks.size(); i-- > 0;) {
                std::vector<FiniteTimeAction*> pulse{
                    DelayTime::create(0.15f * static_cast<float>(i)),
                    ScaleTo::create(0.2f, 1.15f * layout.sx, 1.15f * layout.sy),
                    ScaleTo::create(0.2f, layout.sx, layout.sy)};
                if (i == 0)
                    pulse.push_back(CallFunc::create([this, c] { c == &tens ? particle1Delay() : particle2Delay(); }));
                c->blocks[i]->runAction(Sequence::create(pulse));
            }
        }
        appriciation();
        if (overlay) overlay->call_level_complete();
        return true;
    }
    ++_errors;
    // Arms OK again after 2 s, when the dropped blocks are gone: their fall ends at 0.4 + 1.0 =
    // 1.4 s.
    okButton->runAction(Sequence::create(DelayTime::create(2.0f), CallFunc::create([this] { okButton->setOpacity(kArmed); })));
    dropAll(fling);
    depreciation();
    tens.count = 0;
    ones.count = 0;
    resetRemoveButton(tens);
    resetRemoveButton(ones);
    if (overlay) overlay->sadAnimation(0.5f);
    return false;
}

// The fling runs on the bottom blocks beside the straight drop that every block gets, and the two
// moves add up. The drop's RemoveSelf at 1.4 s ends both.
void TensOnesLayer::dropAll(bool fling) {
    if (fling) {
        for (TensOnesColumn* c : {&tens, &ones}) {
            if (c->blocks.empty()) continue;
            const float d = static_cast<float>(drawn(50, 100));
            c->blocks.front()->runAction(Sequence::create(
                DelayTime::create(0.2f), MoveBy::create(0.2f, {100 * layout.sx, 0}),
                Spawn::create(MoveBy::create(1.5f, {d * layout.sx, -kDrop * layout.sy}), RotateBy::create(1.5f, 300))));
        }
    }
    for (TensOnesColumn* c : {&tens, &ones}) {
        for (size_t i = c->blocks.size(); i-- > 0;)
            c->blocks[i]->runAction(Sequence::create(DelayTime::create(0.4f), MoveBy::create(1.0f, {0, -kDrop}),
                                                     RemoveSelf::create()));
        // The list empties at once while the sprites still fall, so a new block starts at the foot
        // again. The layer keeps the sprites until RemoveSelf.
        c->blocks.clear();
    }
}

// Runs from the bottom block's pulse, 0.4 s after the check. The early return keeps a second call
// from sparkling an already cleared column.
void TensOnesLayer::sparkleAndClear(TensOnesColumn& c) {
    if (c.blocks.empty()) return;
    const Vec2 top = c.blocks.back()->getPosition(), bottom = c.blocks.front()->getPosition();
    // Halfway between the lowest and the highest block: with these at y 150 and 450 the burst is
    // at 300. A single block gets it at its own position.
    c.sparkles->setPosition({top.x, bottom.y + (top.y - bottom.y) * 0.5f});
    c.sparkles->resetSystem();
    for (size_t i = c.blocks.size(); i-- > 0;)
        c.blocks[i]->runAction(
            Sequence::create(DelayTime::create(1.0f), MoveBy::create(1.0f, {0, -kDrop}), RemoveSelf::create()));
    c.blocks.clear();
    // No digit equals 100, so a cleared column can't pass check again and can be told from one
    // that is merely empty.
    c.count = 100;
}

void TensOnesLayer::particle1Delay() { sparkleAndClear(tens); }
void TensOnesLayer::particle2Delay() { sparkleAndClear(ones); }

void TensOnesLayer::appriciation() { number_kit::praiseVoice(); }
void TensOnesLayer::depreciation() { number_kit::wrongVoice(); }
