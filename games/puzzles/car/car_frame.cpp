/*
 * Plays a timed car-repair story as actions and timers on one layer. The calls go build,
 * buildScenery, buildPuzzleLayer, then addSparkles; buildScenery also sets the timer for stopCar,
 * which brings in the repair view and the puzzle and starts the random sparks. Progress in the
 * puzzle arrives through repairWire and sparkAway, and repairEnding takes puzzle and view away
 * again and sets the timer for startCar. Timers and callbacks hold a plain pointer to the frame,
 * so it must stay at its address for as long as the layer can run them.
 */
#include "games/puzzles/car/car_frame.h"

#include "games/kit/overlay.h"
#include "games/puzzles/kit/puzzle_rules.h"

#include "core/overlay/StarCount.h"
#include "core/screen/voices.h"
#include "engine/actions/actions.h"
#include "engine/input/event_listener_touch.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/services/random/random_sources.h"
#include "engine/skeleton/figure.h"
#include "engine/visuals/animate.h"
#include "engine/visuals/frame_animation.h"
#include "engine/visuals/particle_system.h"

#include <string>

namespace puzzles {

using namespace engine;

namespace {

constexpr int kOverlayZ = 500, kSparkZ = 1, kSparkleZ = 100;
// The largest 32-bit count, in practice without end: one lap of the passing car alone takes 22 s.
constexpr uint32_t kEndless = 4294967295u;
// One step below full opacity, used as a mark: repairWire sets it on both ends of a wire and
// repaired() tests for exactly this value. Giving a wire end opacity 254 for another reason would
// silence its spark.
constexpr uint8_t kRepaired = 254;
// Far outside the 1024-wide layout. It is read in the coordinates of the spark's parent, which is
// the wire box or the repair view.
const Vec2 kAway{5555, 5555};
constexpr const char* kWireSpark = "Blue_Wire.plist";

// All three x values are negative, so a cloud enters from beyond the left edge.
constexpr std::array<Vec2, 3> kCloudStarts = {{{-150, 590}, {-200, 635}, {-250, 680}}};
constexpr std::array<float, 3> kCloudScales = {0.6f, 0.75f, 1.0f}; // of the mean layout scale; the last is layout

struct Part {
    Vec2 at;
    int z;
};
constexpr std::array<Vec2, 4> kPassingParts = {{{700, 150}, {795, 75}, {609, 75}, {700, 25}}};
constexpr std::array<Part, 4> kRepairParts = {{{{500, 205}, 0}, {{508, 215}, 0}, {{508, 327}, 0}, {{579, 376}, 1}}};

// In the wire box's own coordinates (unscaled).
const Vec2 kLeftEnd{132, 223}, kRightEnd{422, 218};
// Index j - 1 holds spark j: the first three sit with the left ends, the last three with the right
// ends, the same order as in wireEnd.
constexpr std::array<Vec2, 6> kSparkPlaces = {{{180, 276}, {148, 310}, {196, 141}, {354, 239}, {336, 320}, {380, 162}}};
constexpr std::array<Vec2, 3> kFullWirePlaces = {{{292, 231}, {290, 290}, {290, 194}}};

constexpr float kSparkSize = 0.6f; // of the mean layout scale
constexpr float kSparkEvery = 1.75f, kSparksFrom = 9.0f;
constexpr float kSpin = 0.4f, kFrame = 0.2f;

std::string numbered(const char* prefix, int k, const char* suffix) { return prefix + std::to_string(k) + suffix; }

// Up and down by 3 layout units, five times: 5 x 0.4 s = 2 s. The two moves cancel out, so the
// node ends where it began.
FiniteTimeAction* shake(LayoutScale s) {
    return Repeat::create(Sequence::create(MoveBy::create(0.2f, {0, 3 * s.sy}), MoveBy::create(0.2f, {0, -3 * s.sy})), 5);
}

// Each picture stands for kFrame, so two files take 0.4 s and three take 0.6 s; the delays in
// repairEnding count on this.
FiniteTimeAction* frames(const std::vector<std::string>& files) {
    return Animate::create(FrameAnimation::createWithFiles(files, kFrame));
}

ParticleSystem* wireSpark(Vec2 at, float scale) {
    ParticleSystem* p = ParticleSystem::create(kWireSpark);
    // Grouped ties the particles to their emitter, which lets a spark be hidden by moving the
    // emitter to kAway.
    p->setPositionType(ParticlePositionType::Grouped);
    p->setPosition(at);
    p->setScale(scale);
    return p;
}

} // namespace

void CarFrame::build(Layer* layer, StarCount*& overlay, const CarFrameLook& look) {
    m_layer = layer;
    // Keeps the address of the caller's pointer, not its value, so stopCar, startCar and
    // repairEnding see the overlay as it is at that moment, null included. The pointer variable
    // must therefore outlive the frame.
    m_overlay = &overlay;
    // Copies the look, but startVoice is only a pointer: its text must still exist when
    // Start_Vocal plays it, about 15 s later.
    m_look = look;
    if (StarCount* o = kit::attachOverlay(layer, overlay, kOverlayZ))
        if (Node* corner = o->cornerMascot) corner->setScale(0);
}

void CarFrame::buildScenery() {
    const LayoutScale s = LayoutScale::current();
    const float m = s.mean();
    const Size win = Director::getInstance()->getWinSize();
    const Vec2 centre{win.width / 2, win.height / 2};
    Sprite* road = Sprite::create("car_rep_step1_bg.png");
    road->setPosition(centre);
    road->setScale(s.sx, s.sy);
    m_layer->addChild(road);

    RandomSources& random = RandomSources::shared();
    for (size_t i = 0; i < kCloudStarts.size(); ++i) {
        Sprite* cloud = Sprite::create("car_rep_step1_cloud1.png");
        cloud->setPosition(s.at(kCloudStarts[i].x, kCloudStarts[i].y));
        if (i + 1 < kCloudStarts.size())
            cloud->setScale(kCloudScales[i] * m);
        else
            cloud->setScale(s.sx, s.sy);
        m_layer->addChild(cloud);
        // Drawn once: every crossing of this cloud is the same.
        const float d = static_cast<float>(random.uniformInt(0, 2));
        const float t = static_cast<float>(random.uniformInt(14, 20));
        // Even the shortest trip from the farthest start passes the right edge of the layout: -250
        // + 1350 = 1100.
        const float distance = static_cast<float>(random.uniformInt(1350, 1500));
        // The place to jump back to may be the start of another cloud, so after its first crossing
        // a cloud can travel at a different height.
        const Vec2 p = kCloudStarts[static_cast<size_t>(random.uniformInt(0, 2))];
        cloud->runAction(RepeatForever::create(Sequence::create(
            DelayTime::create(d), MoveBy::create(t, {distance * s.sx, 0}), MoveTo::create(0, s.at(p.x, p.y)))));
    }

    car = Figure::create("Car_01.json", "Car_01.atlas", 1.0f);
    car->setSlotsToSetupPose();
    car->clearTracks();
    car->setAnimation(0, "Run_Step_02", true);
    car->setPosition(s.at(1400, 180));
    car->setScale(0.5f * m);
    m_layer->addChild(car);
    // Arrives at 0.5 + 6 = 6.5 s, while stopCar fires at 6.2 s: the stopping animation begins
    // during the last 0.3 s of the drive.
    car->runAction(Sequence::create(DelayTime::create(0.5f), MoveTo::create(6, s.at(565, 180))));

    passingCar = Layer::create();
    passingCar->setPosition(s.at(-1024, 0));
    m_layer->addChild(passingCar);
    for (size_t i = 0; i < kPassingParts.size(); ++i) {
        Sprite* part = Sprite::create(numbered("car_rep_step1_car2_part", static_cast<int>(i + 1), ".png"));
        part->setPosition(s.at(kPassingParts[i].x, kPassingParts[i].y));
        part->setScale(s.sx, s.sy);
        passingCar->addChild(part);
        // Part 1 bobs up and down, parts 2 and 3 turn, and part 4 only rides along with the layer.
        if (i == 0)
            part->runAction(RepeatForever::create(
                Sequence::create(MoveBy::create(0.2f, {0, 3 * s.sy}), MoveBy::create(0.2f, {0, -3 * s.sy}))));
        else if (i < 3)
            part->runAction(RepeatForever::create(RotateBy::create(2.3f, 300)));
    }
    // Mirrored for the way back.
    passingCar->runAction(Repeat::create(Sequence::create(MoveTo::create(10, s.at(1024, 0)), ScaleTo::create(0, -s.sx, s.sy),
                                                          MoveTo::create(12, s.at(-1024, 0)), ScaleTo::create(0, s.sx, s.sy)),
                                         kEndless));

    repairView = Layer::create();
    repairView->setPosition(s.at(-1024, 0));
    m_layer->addChild(repairView);
    Sprite* viewBg = Sprite::create("car_rep_step2_bg.png");
    viewBg->setPosition(centre);
    viewBg->setScale(s.sx, s.sy);
    repairView->addChild(viewBg);
    for (size_t i = 0; i < kRepairParts.size(); ++i) {
        parts[i] = Sprite::create(numbered("car_rep_step2_car_part", static_cast<int>(i + 1), ".png"));
        parts[i]->setPosition(s.at(kRepairParts[i].at.x, kRepairParts[i].at.y));
        parts[i]->setScale(s.sx, s.sy);
        repairView->addChild(parts[i], kRepairParts[i].z);
    }
    // Place and first delay of each spark. With 0.2 s growing and 1 s of hold the cycles last 2.2
    // s and 2.7 s, so the two sparks keep drifting out of step.
    const std::array<std::pair<Vec2, float>, 2> view = {{{{555, 305}, 1.0f}, {{677, 295}, 1.5f}}};
    for (size_t i = 0; i < view.size(); ++i) {
        viewSparks[i] = wireSpark(s.at(view[i].first.x, view[i].first.y), i == 0 ? 1.0f : 0.0f);
        if (i == 0) viewSparks[i]->setScale(s.sx, s.sy);
        repairView->addChild(viewSparks[i]);
        viewSparks[i]->runAction(Repeat::create(Sequence::create(DelayTime::create(view[i].second),
                                                                 ScaleTo::create(0.2f, kSparkSize * m),
                                                                 DelayTime::create(1.0f), ScaleTo::create(0, 0)),
                                                kEndless));
    }
    // stopCar uses puzzleLayer without a check, so buildPuzzleLayer must have run before this
    // timer fires.
    m_layer->scheduleOnce([this](float dt) { stopCar(dt); }, "stopCar", kStopAt);
}

void CarFrame::addBoard() {
    const LayoutScale s = LayoutScale::current();
    board = Sprite::create("Puzzle_bg.png");
    board->setPosition(s.at(m_look.boardAt.x, m_look.boardAt.y));
    board->setScale(m_look.boardScale.x * s.sx, m_look.boardScale.y * s.sy);
    puzzleLayer->addChild(board);
}

// Needs build first, for the layer and the look. Called after buildScenery, it puts the puzzle
// over the repair view, since both are added without a z of their own. The returned layer takes
// the puzzle's nodes and stays at scale 0 until stopCar spins it in.
Layer* CarFrame::buildPuzzleLayer() {
    const LayoutScale s = LayoutScale::current();
    const Size win = Director::getInstance()->getWinSize();
    puzzleLayer = Layer::create();
    puzzleLayer->setScale(0);
    m_layer->addChild(puzzleLayer);
    Sprite* backdrop = Sprite::create("car_rep_step3_bg.png");
    backdrop->setPosition({win.width / 2, win.height / 2});
    backdrop->setScale(s.sx, s.sy);
    puzzleLayer->addChild(backdrop);
    // The board goes in either before or after the wire box; the later one is drawn on top where
    // they overlap.
    if (!m_look.boardAfterWireBox) addBoard();

    wireBox = Sprite::create("car_rep_step3_wire_bg.png");
    wireBox->setPosition(s.at(m_look.wireBoxAt.x, m_look.wireBoxAt.y));
    wireBox->setScale(m_look.wireBoxScale * s.sx, m_look.wireBoxScale * s.sy);
    puzzleLayer->addChild(wireBox);
    // Takes the spark number 1..6, not the index. Scale 0 keeps the spark unseen until randomSpark
    // picks it.
    auto addSpark = [&](int j) {
        sparks[static_cast<size_t>(j - 1)] = wireSpark(kSparkPlaces[static_cast<size_t>(j - 1)], 0);
        wireBox->addChild(sparks[static_cast<size_t>(j - 1)], kSparkZ);
    };
    for (int k = 1; k <= kWires; ++k) {
        const size_t i = static_cast<size_t>(k - 1);
        fullWires[i] = Sprite::create(numbered("car_rep_step3_full_wire", k, ".png"));
        fullWires[i]->setPosition(kFullWirePlaces[i]);
        // The whole wire is already in its place and only needs a scale from repairWire to appear.
        fullWires[i]->setScale(0);
        wireBox->addChild(fullWires[i]);
        leftEnds[i] = Sprite::create(numbered("car_rep_step3_wire_L", k, ".png"));
        leftEnds[i]->setPosition(kLeftEnd);
        wireBox->addChild(leftEnds[i]);
        addSpark(k);
    }
    // A second pass puts every right end above all left ends and full wires. Wire k gets spark k
    // on the left and k + 3 on the right, so wire 2 has sparks 2 and 5.
    for (int k = 1; k <= kWires; ++k) {
        const size_t i = static_cast<size_t>(k - 1);
        rightEnds[i] = Sprite::create(numbered("car_rep_step3_wire_R", k, ".png"));
        rightEnds[i]->setPosition(kRightEnd);
        wireBox->addChild(rightEnds[i]);
        addSpark(k + kWires);
    }
    if (m_look.boardAfterWireBox) addBoard();
    return puzzleLayer;
}

void CarFrame::addSparkles() {
    const LayoutScale s = LayoutScale::current();
    auto sparkle = [&](Vec2 at) {
        ParticleSystem* p = ParticleSystem::create("sparkles (1).plist", false);
        p->setPosition(at);
        p->setScale(s.sx, s.sy);
        puzzleLayer->addChild(p, kSparkleZ);
        return p;
    };
    puzzleSparkle = sparkle(s.at(265, 420));
    // Box and sparkle share puzzleLayer as parent, so the box's position can be used unchanged.
    // This is why buildPuzzleLayer must come first.
    wireBoxSparkle = sparkle(wireBox->getPosition());
}

// Sets the middle of the story, counted from 6.2 s: the view slides in from 9.7 to 10.5 s, its
// fourth part changes pictures at 12.2 s, and the puzzle spins in from 14.7 to 15.1 s, followed by
// the start voice. Without an overlay the car only gets Run_Step_03.
void CarFrame::stopCar(float) {
    StarCount* overlay = m_overlay ? *m_overlay : nullptr;
    car->clearTracks();
    car->setAnimation(0, "Run_Step_03", false);
    if (overlay) {
        overlay->applyAnimation(car, "Start", 0.1666f, false);
        overlay->applyAnimation(car, "Run_Step_3", 1.33f, true);
    }
    repairView->runAction(Sequence::create(DelayTime::create(3.5f), MoveTo::create(0.8f, {0, 0})));
    parts[3]->runAction(
        Sequence::create(DelayTime::create(6.0f), frames({"car_rep_step2_car_frame1.png", "car_rep_step2_car_frame2.png"})));
    puzzleLayer->runAction(Sequence::create(DelayTime::create(8.5f),
                                            Spawn::create(ScaleTo::create(kSpin, 1.0f), RotateBy::create(kSpin, 360)),
                                            CallFunc::create([this] { Start_Vocal(); })));
    // The first spark is due at 6.2 + 9 = 15.2 s, just after the puzzle has reached full size.
    m_layer->schedule([this](float dt) { randomSpark(dt); }, "randomSpark", kSparkEvery, kEndless, kSparksFrom);
}

// Numbers 1..3 give the left ends and 4..6 the right ones, so 5 is rightEnds[1]. Any other number
// gives null, which repaired() turns into false.
Sprite* CarFrame::wireEnd(int j) const {
    if (j < 1 || j > kSparks) return nullptr;
    return j <= kWires ? leftEnds[static_cast<size_t>(j - 1)] : rightEnds[static_cast<size_t>(j - 1 - kWires)];
}

bool CarFrame::repaired(int wireEnd) const {
    const Sprite* end = this->wireEnd(wireEnd);
    return end && end->getOpacity() == kRepaired;
}

bool CarFrame::puzzleOpen() const { return fullyShown(puzzleLayer); }

// Picks one of the six sparks, repaired or not. A repaired one makes no sound and flashes unseen
// at kAway. A flash takes 0.2 + 0.5 = 0.7 s, less than the 1.75 s between calls, so two flashes
// never overlap.
void CarFrame::randomSpark(float) {
    const int j = RandomSources::shared().uniformInt(0, kSparks - 1) + 1;
    if (j < 1 || j > kSparks) return;
    if (!repaired(j)) kit::playOnce("cable joint.ogg");
    const float m = LayoutScale::current().mean();
    sparks[static_cast<size_t>(j - 1)]->runAction(
        Sequence::create(ScaleTo::create(0.2f, kSparkSize * m), DelayTime::create(0.5f), ScaleTo::create(0, 0)));
}

void CarFrame::Start_Vocal() { kit::playOnce(m_look.startVoice); }

void CarFrame::Entry_Sound() {
    kit::playOnce("Car horn sound effect.ogg");
    kit::playOnce("Car start up sound effect.ogg");
}

// The level is reported complete at once, while the car needs another 6.5 s to leave to the left.
// Without an overlay the car still drives off, but nothing is reported.
void CarFrame::startCar(float) {
    const LayoutScale s = LayoutScale::current();
    kit::playOnce("Car horn sound effect.ogg");
    car->clearTracks();
    car->setAnimation(0, "Run_Step_01", false);
    StarCount* overlay = m_overlay ? *m_overlay : nullptr;
    if (overlay) overlay->applyAnimation(car, "Run_Step_02", 0.1666f, true);
    car->runAction(Sequence::create(DelayTime::create(0.5f), MoveTo::create(6, s.at(-565, 180))));
    if (overlay) overlay->call_level_complete();
}

void CarFrame::sparkAway(int j) {
    if (j < 1 || j > kSparks) return; // a sixth line would name a seventh spark
    sparks[static_cast<size_t>(j - 1)]->setPosition(kAway);
}

void CarFrame::repairWire(int k) {
    if (k < 1 || k > kWires) return;
    const LayoutScale s = LayoutScale::current();
    const size_t i = static_cast<size_t>(k - 1);
    // Scale 0 hides the ends; the opacity is only the mark that repaired() reads.
    for (Sprite* end : {leftEnds[i], rightEnds[i]}) {
        end->setScale(0);
        end->setOpacity(kRepaired);
    }
    fullWires[i]->setScale(s.sx, s.sy);
    sparkAway(k);
    sparkAway(k + kWires);
}

// All delays count from this call. The sounds come at 4 s, the view leaves at 8.5 s and startCar
// runs at 11 s. The flag makes later calls do nothing; a second run would stack another set of
// moves on the same nodes.
void CarFrame::repairEnding(float spinOut, bool cancelSparks) {
    if (m_ending) return;
    m_ending = true;
    if (m_overlay && *m_overlay) (*m_overlay)->beginEnding();
    const LayoutScale s = LayoutScale::current();
    for (ParticleSystem* spark : viewSparks) spark->setPosition(kAway);
    m_layer->scheduleOnce([this](float) { Entry_Sound(); }, "Entry_Sound", 4.0f);
    m_layer->scheduleOnce([this](float dt) { startCar(dt); }, "startCar", kEnding);
    puzzleLayer->runAction(Sequence::create(DelayTime::create(spinOut),
                                            Spawn::create(ScaleTo::create(kSpin, 0), RotateBy::create(kSpin, -360))));
    // Shows the pictures of stopCar in reverse and ends on the part's first one. They take 0.6 s,
    // so the shake starts at 6.1 s together with that of part 3 below, and both end at 8.1 s,
    // before the view slides away.
    parts[3]->runAction(Sequence::create(DelayTime::create(5.5f),
                                         frames({"car_rep_step2_car_frame2.png", "car_rep_step2_car_frame1.png",
                                                 "car_rep_step2_car_part4.png"}),
                                         shake(s)));
    parts[2]->runAction(Sequence::create(DelayTime::create(6.1f), shake(s)));
    repairView->runAction(Sequence::create(DelayTime::create(8.5f), MoveTo::create(0.8f, {1024, 0})));
    // If the timer stays on, it keeps picking sparks inside the shrunken puzzle layer, and any
    // wire not yet repaired can still be heard.
    if (cancelSparks) m_layer->unschedule("randomSpark");
}

} // namespace puzzles
