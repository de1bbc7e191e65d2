/*
 * Shows a timed demonstration of building 23, then lets the child stack tens and ones blocks to
 * build i_totalNumber. init builds the scene first, because the demonstration reads the board
 * label and the OK button. The table kDemonstration is turned into one action sequence per node,
 * and the last beat of the hand calls hintComplete, which restores the number and enables touches.
 * From then on onTouchEnded decides everything: it adds a block, removes one or checks the answer.
 */
#include "games/numbers/Tens_Ones_Units.h"

#include "core/overlay/StarCount.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/event_listener_touch.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/services/random/random_sources.h"
#include "games/kit/hint_hand.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"
#include "games/numbers/common/number_hint_hand.h"
#include "games/numbers/tens_ones/tens_ones_columns.h"

#include <cmath>
#include <string>

using namespace engine;

int i_totalNumber = 0;
StarCount* o_TensOnesStar = nullptr;

namespace {

constexpr const char* kSceneName = "Tens_Ones_Units";
constexpr int kHintZ = 111;
// Only the board label follows this constant. The blocks that make 23 are fixed in kDemonstration,
// so another number needs new beats too.
constexpr int kDemonstrated = 23;

// The add buttons' numbers are set at 40, not 80: at 80 they covered the T and O written under them on the
// 96-high buttons (the letters, at 30, sit at a quarter of the height).
const TensOnesLayer::Variant kBuild{
    .sceneName = kSceneName, .backgroundScaleY = 1.1f, .footY = 124, .letters = true, .buttonFontSize = 40,
    .buttonTextY = 1 / 1.7f};

// The demonstration: the hand builds 23 while the pieces it touches appear.
enum class Who { Hand, Red0, Red1, Red2, Yellow0, Yellow1, Yellow2, RemoveTens, RemoveOnes, Caption };
enum class What {
    FadeIn,          // the hand, to opacity 255 in 0.2 s
    Pulse,           // a tap and a pause: 0.6 s
    Tap,             // bigger and back: 0.4 s
    ToRemoveTens,    // turned to 45 degrees, at once beside the remove-tens button
    ToYellowButton,  // vanished, turned, at once beside the yellow button
    ToOk,            // at once on the OK button
    FadeOut,         // to opacity 0 in 1 s
    Done,            // the demonstration ends
    Appear,          // at once at the mean scale
    TakenAway,       // slides right and falls away turning (1.7 s)
    StepDown,        // at once one block lower
    Grow,            // to the mean scale in 0.8 s
};
struct Beat {
    // Seconds from the start of the demonstration, not from the beat before.
    double at;
    Who who;
    What what;
};
// Three red blocks appear, one too many, and the third is taken away at 5.2 s; with the three
// yellow ones that leaves 2 tens and 3 ones. The beats of one node must stand in order of time and
// must not overlap, because they are chained into a single sequence. Beats of different nodes may
// overlap freely.
constexpr Beat kDemonstration[] = {
    {1.0, Who::Hand, What::FadeIn},      {1.2, Who::Hand, What::Pulse},        {1.4, Who::Red0, What::Appear},
    {1.8, Who::Hand, What::Pulse},       {2.2, Who::Red1, What::Appear},       {2.4, Who::Hand, What::Pulse},
    {2.8, Who::Red2, What::Appear},      {2.8, Who::RemoveTens, What::Appear}, {3.0, Who::Hand, What::ToRemoveTens},
    {3.6, Who::Hand, What::Tap},         {5.0, Who::Hand, What::ToYellowButton}, {5.2, Who::Red2, What::TakenAway},
    {5.4, Who::RemoveTens, What::StepDown}, {6.0, Who::Hand, What::Pulse},     {6.2, Who::Yellow0, What::Appear},
    {6.6, Who::Hand, What::Pulse},       {7.0, Who::Yellow1, What::Appear},    {7.2, Who::Hand, What::Pulse},
    {7.4, Who::Yellow2, What::Appear},   {7.6, Who::RemoveOnes, What::Appear}, {8.4, Who::Hand, What::ToOk},
    {8.4, Who::Hand, What::Tap},         {8.5, Who::Caption, What::Grow},      {8.8, Who::Hand, What::FadeOut},
    {10.8, Who::Hand, What::Done},
};

} // namespace

Tens_Ones_Units::Tens_Ones_Units() : TensOnesLayer(kBuild) {
    tens.look = &kTensColumn;
    ones.look = &kOnesColumn;
}

Scene* Tens_Ones_Units::createScene(int number) {
    // Stored before the layer is made, since init reads the number from this global.
    i_totalNumber = number;
    return kit::sceneOf<Tens_Ones_Units>(kSceneName);
}

bool Tens_Ones_Units::init() {
    if (!Layer::init()) return false;
    layout = number_kit::NumberLayout::current();
    makeOverlay(o_TensOnesStar);
    kit::playOnce("Lets do this worksheet.ogg");
    buildScene(i_totalNumber);
    hint();
    // Everything is decided when a touch ends, so a cancelled touch does nothing.
    touchListener = kit::listenToTouches(this, kit::Input::TurnOn);
    // Stays off until hintComplete, so no tap can add blocks while the demonstration is running.
    touchListener->setEnabled(false);
    return true;
}

// Creates all pieces of the demonstration up front, hidden, then translates the beats into actions
// and starts them together. Nothing here waits: the method returns at once and the actions play
// out over 10.8 s.
void Tens_Ones_Units::hint() {
    const float m = layout.mean(), sx = layout.sx, sy = layout.sy;
    targetLabel->setString(std::to_string(kDemonstrated));
    hintLayer = Layer::create();
    addChild(hintLayer, kHintZ);

    kit::HintHand hand;
    Sprite* hintHand = hand.create(hintLayer, layout.at(560, 40), number_kit::hiddenHand({0.5f, 0.5f}, 45));
    // Keeps the hand above the blocks (order 0) and above the remove buttons and the caption
    // (order 1).
    hintHand->setLocalZOrder(10);

    // Indexed by Who, so the size must equal the number of enumerators. The three reds and the
    // three yellows must stay consecutive in the enum, because the loop below reaches them as Red0
    // + i and Yellow0 + i.
    std::array<Node*, 10> nodes{};
    nodes[static_cast<size_t>(Who::Hand)] = hintHand;
    auto hintBlock = [&](const TensOnesColumnLook& look, float y) {
        Sprite* b = Sprite::create(look.block);
        b->setPosition({look.footX * sx, y});
        // Scale 0 hides the block together with its label, which is a child; the Appear beat later
        // sets the mean scale.
        b->setScale(0);
        const Size s = b->getContentSize();
        Label* l = Label::createWithTTF(look.blockText, "GROBOLD.ttf", 35);
        l->setPosition({0.5f * s.width, s.height / 2.5f});
        l->setColor(look.textColour);
        b->addChild(l);
        hintLayer->addChild(b);
        return b;
    };
    // Block i of each colour stands i red block heights above 180, in whole points.
    float y = std::trunc(180 * sy);
    float redH = 0, yellowH = 0;
    for (size_t i = 0; i < 3; ++i) {
        Sprite* red = hintBlock(kTensColumn, y);
        Sprite* yellow = hintBlock(kOnesColumn, y);
        nodes[static_cast<size_t>(Who::Red0) + i] = red;
        nodes[static_cast<size_t>(Who::Yellow0) + i] = yellow;
        redH = red->getContentSize().height;
        yellowH = yellow->getContentSize().height;
        y = std::trunc(y + redH);
    }
    auto hintRemove = [&](const TensOnesColumnLook& look, float h) {
        Sprite* r = Sprite::create(look.removePicture);
        r->setPosition({look.removeX * sx, (180 + 2 * h) * sy});
        r->setScale(0);
        hintLayer->addChild(r, 1);
        return r;
    };
    Sprite* removeTens = hintRemove(kTensColumn, redH);
    nodes[static_cast<size_t>(Who::RemoveTens)] = removeTens;
    nodes[static_cast<size_t>(Who::RemoveOnes)] = hintRemove(kOnesColumn, yellowH);
    Sprite* caption = Sprite::create("Right_Text.png");
    caption->setPosition(layout.at(512, 600));
    caption->setScale(0);
    hintLayer->addChild(caption, 1);
    nodes[static_cast<size_t>(Who::Caption)] = caption;

    // Taken while the remove button is still at its first height. The hand goes there at 3.0 s,
    // before the button steps down at 5.4 s, so the fixed point fits.
    const Vec2 besideRemove = removeTens->getPosition() - Vec2{50 * sx, 30 * sy};
    const Vec2 onOk = okButton->getPosition() - Vec2{25 * sx, 25 * sy};
    const float fall = static_cast<float>(RandomSources::shared().uniformInt(50, 120));
    // Builds new actions on every call, so no two beats share an action object.
    auto tap = [&] { return Sequence::create(ScaleTo::create(0.2f, 1.1f * m), ScaleTo::create(0.2f, m)); };
    auto turnAndPlace = [&](Vec2 at) { return Sequence::create(RotateTo::create(0, 45), Place::create(at)); };

    // Each node's beats become one sequence, waiting between them.
    std::array<std::vector<FiniteTimeAction*>, 10> steps;
    // For each node, the second at which its queued actions end. The hand fades in at 1.0 for 0.2
    // s, so its cursor is 1.2 and the pulse at 1.2 needs no wait. The move at 3.0 takes no time,
    // so the tap at 3.6 is preceded by a delay of 0.6 s.
    std::array<double, 10> cursor{};
    for (const Beat& beat : kDemonstration) {
        const size_t who = static_cast<size_t>(beat.who);
        FiniteTimeAction* a = nullptr;
        // Must equal the real length of the action made below, and stays 0 for instant ones. A
        // wrong value would shift the later beats of that node, and the overlap check would not
        // notice, as it sees only this number.
        double seconds = 0;
        switch (beat.what) {
        case What::FadeIn: a = FadeTo::create(0.2f, 255), seconds = 0.2; break;
        case What::Pulse: a = Sequence::create(tap(), DelayTime::create(0.2f)), seconds = 0.6; break;
        case What::Tap: a = tap(), seconds = 0.4; break;
        case What::ToRemoveTens: a = turnAndPlace(besideRemove); break;
        case What::ToYellowButton:
            // Scale 0 makes the hand vanish at 5.0 s; it comes back when the pulse at 6.0 s scales
            // it up again.
            a = Sequence::create(ScaleTo::create(0, 0), turnAndPlace(layout.at(760, 40)));
            break;
        case What::ToOk: a = Place::create(onOk); break;
        case What::FadeOut: a = FadeTo::create(1.0f, 0), seconds = 1.0; break;
        case What::Done: a = CallFunc::create([this] { hintComplete(); }); break;
        case What::Appear: a = ScaleTo::create(0, m); break;
        case What::TakenAway:
            // Slides for 0.2 s, then falls and turns for 1.5 s, which gives the 1.7 s below. The
            // node removes itself at the end, so this has to be its last beat.
            a = Sequence::create(MoveBy::create(0.2f, {55 * sx, 0}),
                                 Spawn::create(MoveBy::create(1.5f, {fall * sx, -1100 * sy}), RotateBy::create(1.5f, 300)),
                                 RemoveSelf::create());
            seconds = 1.7;
            break;
        case What::StepDown: a = MoveBy::create(0, {0, -redH}); break;
        case What::Grow: a = ScaleTo::create(0.8f, m), seconds = 0.8; break;
        }
        // The tolerance absorbs rounding in the sums: 1.2 + 0.6 comes out slightly below 1.8 in a
        // double, which would otherwise add a needless tiny delay.
        if (beat.at > cursor[who] + 1e-6) steps[who].push_back(DelayTime::create(static_cast<float>(beat.at - cursor[who])));
        // An overlapping beat is reported but still queued, so it starts late, after the one
        // before has ended.
        if (beat.at + 1e-6 < cursor[who]) log("Tens_Ones_Units: demonstration beat at %.1f s overlaps the one before", beat.at);
        steps[who].push_back(a);
        cursor[who] = beat.at + seconds;
    }
    for (size_t i = 0; i < nodes.size(); ++i)
        if (!steps[i].empty()) nodes[i]->runAction(Sequence::create(steps[i]));
}

// Called by the Done beat of the hand, one second after its fade-out has finished. The emptied
// layer stays a child of the scene, moved far off screen.
void Tens_Ones_Units::hintComplete() {
    targetLabel->setString(std::to_string(i_totalNumber));
    hintLayer->removeAllChildren();
    hintLayer->setPosition({9999, 9999});
    if (touchListener) touchListener->setEnabled(true);
}

// Claims every touch, so that its end is delivered to onTouchEnded, where the decision is made.
bool Tens_Ones_Units::onTouchBegan(Touch*, Event*) { return true; }

void Tens_Ones_Units::onTouchMoved(Touch*, Event*) {}

void Tens_Ones_Units::onTouchEnded(Touch* touch, Event*) {
    const Vec2 at = kit::touchIn(this, touch);
    if (rightCount >= i_totalNumber) return;
    // The limit of 9 per column keeps the built number within 99.
    if (hit(tens.addButton, at) && tens.count < 9 && idle(tens.addButton)) return addBlock(tens);
    if (hit(ones.addButton, at) && ones.count < 9 && idle(ones.addButton)) return addBlock(ones);
    // OK answers only while its opacity is exactly kArmed, a value that addBlock sets; the opacity
    // serves as the state of the button.
    if (hit(okButton, at) && okButton->getOpacity() == kArmed) {
        if (check(o_TensOnesStar, true)) ++rightCount;
        return;
    }
    if (hit(tens.removeButton, at) && idle(tens.removeButton) && tens.count > 0) return removeBlock(tens);
    if (hit(ones.removeButton, at) && idle(ones.removeButton) && ones.count > 0) return removeBlock(ones);
}

void Tens_Ones_Units::addBlock(TensOnesColumn& c) {
    kit::playTap();
    c.addButton->runAction(Sequence::create(ScaleTo::create(0.2f, 0.9f * layout.sx, 0.85f * layout.sy),
                                            ScaleTo::create(0.15f, layout.sx, 0.95f * layout.sy)));
    Sprite* block = stackBlock(c);
    const float h = block->getContentSize().height;
    // The block starts one block height below its place and rises into it, slightly overshooting
    // before it settles.
    block->runAction(EaseBackOut::create(MoveTo::create(0.3f, {c.start.x, block->getPositionY() + h})));
    // The remove button (and its letter) climb beside the new top block and show.
    for (Node* n : {static_cast<Node*>(c.removeButton), static_cast<Node*>(c.removeLabel)}) {
        // The letter is optional, so its pointer may be null.
        if (!n) continue;
        // The scale is set only after the climb, so with the first block a hidden button turns up
        // already in its place.
        n->runAction(Sequence::create(MoveBy::create(0.3f, {0, h}), CallFunc::create([this, n] {
                                          n->setScale(layout.sx, layout.sy);
                                      })));
    }
    okButton->setOpacity(kArmed);
    // Counted at once, while the block is still moving, so the limit in onTouchEnded already
    // includes it at the next tap.
    ++c.count;
}
