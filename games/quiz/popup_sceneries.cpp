// The four sceneries of the question popup quiz: their pictures, idle motions,
// where the overlay's mascot goes, and which picture holds the question.

#include "games/quiz/popup_quiz.h"

#include "core/overlay/StarCount.h"
#include "engine/actions/actions.h"
#include "engine/render/sprite.h"
#include "engine/services/random/random_sources.h"
#include "engine/skeleton/figure.h"

using namespace engine;

namespace quiz {

namespace {

constexpr float kCentreX = 512, kCentreY = 384;
constexpr float kCloudDrift1 = 17, kCloudDrift2 = 20;
constexpr float kBoardDelay = 1.0f, kBoardGrow = 0.5f;
constexpr float kIdleStep = 0.5f;

// Moves the overlay's corner mascot by a raw offset.
void nudgeMascot(PopupQuiz& q, float dx, float dy) {
    // The mascot is optional: without an overlay or a figure just the move is skipped, and the
    // builder goes on placing its pictures.
    if (!q.overlay || !q.overlay->mascotFigure) return;
    Node* m = q.overlay->mascotFigure;
    m->setPosition({m->getPositionX() + dx, m->getPositionY() + dy});
}

// Multiplies the scale the figure has now, so a second call with 0.8 would leave 0.64 of the first
// size.
void shrinkMascot(PopupQuiz& q, float factor) {
    if (!q.overlay || !q.overlay->mascotFigure) return;
    Node* m = q.overlay->mascotFigure;
    m->setScale(m->getScaleX() * factor, m->getScaleY() * factor);
}

// Wait a whole 2 or 3 s, then the motion, for ever.
void idle(Node* n, FiniteTimeAction* first, FiniteTimeAction* second, FiniteTimeAction* third = nullptr) {
    // Drawn once, when the motion is built, so a node keeps the same pause in every round while
    // another node may have a different one.
    const float wait = static_cast<float>(RandomSources::shared().uniformInt(2, 3));
    std::vector<FiniteTimeAction*> steps{DelayTime::create(wait), first, second};
    if (third) steps.push_back(third);
    n->runAction(RepeatForever::create(Sequence::create(steps)));
}

// Both clouds end at design x 1100, past the right side of the 1024-wide design: the first covers
// 1300 points in 17 s, the second 1500 in 20 s, so they drift at nearly the same speed. The
// zero-time MoveTo then puts each back on its exact start, so no error builds up over the rounds.
void clouds(PopupQuiz& q, int z) {
    const LayoutScale& s = q.scale;
    Sprite* c1 = q.addScenery("New_HouseBackcloud.png", {-200, 716}, z);
    Sprite* c2 = q.addScenery("New_HouseBackcloud.png", {-400, 716}, z);
    for (Sprite* c : {c1, c2}) c->setScale(s.sx / 2, s.sy / 2);
    c1->runAction(RepeatForever::create(Sequence::create(MoveBy::create(kCloudDrift1, s.at(1300, 0)),
                                                         MoveTo::create(0, s.at(-200, 716)))));
    c2->runAction(RepeatForever::create(Sequence::create(MoveBy::create(kCloudDrift2, s.at(1500, 0)),
                                                         MoveTo::create(0, s.at(-400, 716)))));
}

} // namespace

void buildCarScenery(PopupQuiz& q) {
    const LayoutScale& s = q.scale;
    // The shrink works on the current scale, but the place set next is absolute, so where the
    // overlay had put the mascot does not matter here.
    shrinkMascot(q, 0.8f);
    if (q.overlay && q.overlay->mascotFigure) q.overlay->mascotFigure->setPosition(s.at(965, -20));

    q.addScenery("select_answer_car.png", {kCentreX, kCentreY}, 1);
    q.addScenery("flower_back_up.png", {625, 25}, 2);
    q.addScenery("up_grass.png", {kCentreX, kCentreY}, 3);
    Sprite* balloon = q.addScenery("Balloon_select_answer.png", {66, 495}, 4);
    // The balloon swells around a point in its upper part. The anchor also decides which point of
    // the picture stands on (66, 495), so changing it moves the balloon.
    balloon->setAnchorPoint({0.5f, 0.7f});
    idle(balloon, EaseBackOut::create(ScaleTo::create(kIdleStep, 1.1f * s.sx, 1.1f * s.sy)),
         EaseBackOut::create(ScaleTo::create(kIdleStep, s.sx, s.sy)));
    Sprite* face = q.addScenery("select_answer_Face-flower.png", {101, 107}, 4);
    idle(face, EaseBackOut::create(ScaleTo::create(kIdleStep, 0.9f * s.sx, 0.9f * s.sy)),
         EaseBackOut::create(ScaleTo::create(kIdleStep, s.sx, s.sy)));
    Sprite* butterfly = q.addScenery("butterfly_select_answer.png", {910, 673}, 4);
    // The turns of -10 and 10 cancel out, so the angle does not creep from round to round; the
    // last turn, by 0, is just half a second of rest.
    idle(butterfly, RotateBy::create(kIdleStep, -10), RotateBy::create(kIdleStep, 10), RotateBy::create(kIdleStep, 0));
}

void buildSafeScenery(PopupQuiz& q) {
    const LayoutScale& s = q.scale;
    shrinkMascot(q, 0.8f);
    if (q.overlay && q.overlay->mascotFigure) {
        Node* m = q.overlay->mascotFigure;
        // x is shifted 70 design points left from where the overlay put it, while y is set
        // outright to 10 below the layer's origin.
        m->setPosition({m->getPositionX() - 70 * s.sx, -10 * s.sy});
    }
    q.addScenery("candy_select_answer_bg.jpg", {kCentreX, kCentreY}, 1);
    q.addScenery("question_panel_bg.png", {498, 353}, 2);
}

void buildRiverScenery(PopupQuiz& q) {
    nudgeMascot(q, -20, 20);
    clouds(q, 2);
    q.addScenery("select_answer_sky.jpg", {kCentreX, kCentreY}, 1);
    q.addScenery("select_ans_River.png", {489, 222}, 3);
    q.addScenery("select_ans_Back_BG.png", {512, 438}, 2);
    q.addScenery("select_ans_grass.png", {504, 311}, 4);
    q.addScenery("select_ans_up_grass.png", {512, 62}, 4);
    // buildQuestion runs after this builder and hangs the label on the bridge, so the content's
    // question position counts in the bridge's own coordinates.
    q.questionParent = q.addScenery("question_wood_bridge.png", {510, 424}, 6);
    q.addScenery("select_answer_Panel.png", {540, 61}, 5);
}

void buildHouseScenery(PopupQuiz& q) {
    const LayoutScale& s = q.scale;
    nudgeMascot(q, -50, 20);
    // The sky, rainbow, clouds, house and board all have depth 0, so the order of these calls
    // stacks them.
    q.addScenery("New_HouseBackSky.png", {kCentreX, kCentreY}, 0);
    q.addScenery("New_HouseBackrainbow.png", {741, 522}, 0);
    clouds(q, 0);
    q.addScenery("New_HouseBack.png", {512, 384}, 0);
    // The board grows up from its bottom edge after a second, the question on it.
    Sprite* board = q.addScenery("New_HouseBackPopup.png", {516, 149}, 0);
    board->setAnchorPoint({0.5f, 0});
    // With the height at 0 the question on the board is flattened too, so it comes into view as
    // the board grows, from 1.0 to 1.5 s.
    board->setScale(s.sx, 0);
    board->runAction(Sequence::create(DelayTime::create(kBoardDelay),
                                      EaseBackOut::create(ScaleTo::create(kBoardGrow, s.sx, s.sy))));
    q.questionParent = board;
    q.addScenery("New_HouseBackup.png", {512, 384}, 2);
    q.addScenery("New_HouseBackpanel.png", {489, 54}, 3);
}

} // namespace quiz
