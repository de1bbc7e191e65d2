/*
 * Shared steps of an odd-one-out round: finding the row, adding its pictures, showing the hint and
 * judging a touch. The scene keeps the flow and passes in its own callbacks. runHint finds the odd
 * picture by its tag among the layer's direct children, so that picture must be added and tagged
 * beforehand. Touch is handed back through the touchOn callback, either at once or after the first
 * game's new deal.
 */
#include "games/quiz/common/odd_one_out.h"

#include "core/overlay/StarCount.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"

using namespace engine;

namespace quiz {

namespace {
constexpr float kHandTravel = 1.5f, kHandWait = 0.3f, kPress = 0.2f, kHandFade = 1.5f;
constexpr float kQuestionWidth = 900;
// The hand needs 1.5 + 0.3 + 4 x 0.2 + 1.5 = 4.1 s, so a pulse at 5 s starts after it has faded.
constexpr float kPulseDelay = 5.0f, kPulse = 0.2f, kPulseGrow = 1.1f, kPressed = 0.9f;
} // namespace

// Games count from 1, so game 1 is table[0]; a number outside the table gives null. The pointer
// refers into the caller's table.
const OddOneOutRow* oddOneOutRow(std::span<const OddOneOutRow> table, int game) {
    if (game < 1 || game > static_cast<int>(table.size())) return nullptr;
    return &table[static_cast<size_t>(game - 1)];
}

Vec2 rowScale(const OddOneOutRow& row, int k, const LayoutScale& scale) {
    return {row.scaleX[static_cast<size_t>(k)] * scale.sx, row.scaleY[static_cast<size_t>(k)] * scale.sy};
}

Sprite* addRowPicture(Node* layer, const OddOneOutRow& row, int k, Vec2 at, int z, const LayoutScale& scale) {
    Sprite* p = Sprite::create(row.pictures[static_cast<size_t>(k)]);
    p->setPosition(at);
    const Vec2 s = rowScale(row, k, scale);
    p->setScale(s.x, s.y);
    layer->addChild(p, z);
    p->runAction(settleWobble());
    return p;
}

// Rotates the places by h, counting from 1: picture 3 with h = 4 gives 5 % 4 + 1 = 2. Adding 4
// before the second remainder keeps negative sums in range, so k = 1 with h = 0 gives 4. For a
// fixed h the four pictures get four different places.
int placeOfPicture(int k, int h) { return ((k + h - 2) % 4 + 4) % 4 + 1; }

FiniteTimeAction* settleWobble() {
    return Sequence::create(DelayTime::create(0.2f), RotateTo::create(0.2f, 10), RotateTo::create(0.2f, -8),
                            RotateTo::create(0.15f, 6), RotateTo::create(0.15f, -4), RotateTo::create(0.1f, 2),
                            RotateTo::create(0.1f, -2), RotateTo::create(0.1f, 0));
}

// The angles are absolute and end at 0, so repeated wrong taps leave no tilt behind.
FiniteTimeAction* wrongWobble() {
    return Sequence::create(RotateTo::create(0.1f, -5), RotateTo::create(0.1f, 5), RotateTo::create(0.1f, -5),
                            RotateTo::create(0.1f, 5), RotateTo::create(0.1f, 0));
}

// The hand travels to the picture's position as it stands, so both need the same parent space.
// Opacity is reset because an earlier run ends faded out. The pulse returns to normalScale, which
// must therefore be the picture's resting scale.
void demonstrateOdd(Sprite* hand, Vec2 from, Node* odd, Vec2 normalScale, const LayoutScale& scale) {
    if (!hand || !odd) return;
    const float m = scale.mean();
    hand->setPosition(from);
    hand->setOpacity(255);
    hand->setRotation(0);
    hand->setVisible(true);
    hand->runAction(Sequence::create(MoveTo::create(kHandTravel, odd->getPosition()), DelayTime::create(kHandWait),
                                     ScaleTo::create(kPress, kPressed * m), ScaleTo::create(kPress, m),
                                     ScaleTo::create(kPress, kPressed * m), ScaleTo::create(kPress, m),
                                     FadeOut::create(kHandFade)));
    odd->runAction(Sequence::create(DelayTime::create(kPulseDelay),
                                    ScaleTo::create(kPulse, kPulseGrow * normalScale.x, kPulseGrow * normalScale.y),
                                    ScaleTo::create(kPulse, normalScale.x, normalScale.y)));
}

// The point must be in the space of the picture's parent, as the bounding box is.
bool judgeableAt(const Node* picture, Vec2 point) {
    return picture && picture->getOpacity() == kJudgeable && picture->getBoundingBox().containsPoint(point);
}

void runHint(Node* layer, Sprite* hand, Vec2 handFrom, Vec2 oddNormalScale, const LayoutScale& scale, bool firstGame,
             Relayout times, std::function<void()> remove, std::function<void()> deal, std::function<void()> touchOn) {
    Node* odd = layer->getChildByTag(kOddTag);
    if (odd) demonstrateOdd(hand, handFrom, odd, oddNormalScale, scale);
    else log("%s: no odd picture to show", layer->getScene() ? layer->getScene()->getName().c_str() : "odd one out");
    if (firstGame && odd) {
        // All three times count from this call, not from the end of the demonstration, which lasts
        // 5.4 s.
        layer->scheduleOnce([remove = std::move(remove)](float) { remove(); }, "remove_pictures", times.remove);
        layer->scheduleOnce([deal = std::move(deal)](float) { deal(); }, "create_image", times.deal);
        layer->scheduleOnce([touchOn = std::move(touchOn)](float) { touchOn(); }, "touch_on", times.touchOn);
        return;
    }
    // Reached in later games, or when no odd picture was found. Touch comes on without waiting, so
    // a missing picture cannot leave the scene locked, and only the picture's pulse remains of the
    // hint.
    if (hand) hand->setVisible(false);
    touchOn();
}

void showQuestion(StarCount* overlay, const char* text, Vec2 at, float size) {
    if (!overlay || !overlay->instructionLabel || !text) return;
    overlay->Instruction_Unschedul();
    Label* label = overlay->instructionLabel;
    label->setString(text);
    label->setPosition(at);
    label->setSystemFontSize(size);
    label->setColor(Color3B::BLACK);
    // A question wider than the window wraps instead of running off its edges.
    label->setDimensions(kQuestionWidth, 0);
    label->setAlignment(TextHAlignment::CENTER);
}

} // namespace quiz
