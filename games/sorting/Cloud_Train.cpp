/*
 * Builds a drag-and-sort scene in the sky and holds its rules for what may be lifted and what a
 * right drop does. createScene stores the content key in a global, and init reads it back to load
 * the content, build the train and put one cloud per object at a shuffled place. After that the
 * base layer runs the drag and reaches this class through canPick, afterLift and onRightDrop.
 * These work on holders, where index j is object j's cloud, and a cloud's opacity doubles as the
 * record of whether it has been placed.
 */
#include "games/sorting/Cloud_Train.h"

#include "games/sorting/common/sounds.h"

#include "games/kit/overlay.h"
#include "games/kit/rules/timed_shuffle.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"

#include "core/overlay/StarCount.h"
#include "core/state/layout_scale.h"
#include "engine/actions/actions.h"
#include "engine/render/sprite.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/visuals/animate.h"
#include "engine/visuals/flip_actions.h"
#include "engine/visuals/frame_animation.h"

#include <cstdio>

using namespace engine;

std::string cloudTrainKey;
StarCount* CloudTrainStar = nullptr;

namespace {

constexpr const char* kSceneName = "Cloud_Train";
constexpr const char* kContentFile = "TrainCloud.plist";
constexpr const char* kBackground = "Cloud_TRainbackground.jpg";
constexpr const char* kCloud = "Cloude_object.png";
constexpr const char* kBirdFrames = "BalloonPoping_WithObject_Birds_%d_kor.png";
constexpr int kBirdFrameCount = 6;
// Waiting clouds draw above placed ones, so a cloud that drifts off passes behind those still to
// be sorted.
constexpr int kCloudZ = 2, kPlacedCloudZ = 1;
constexpr float kBirdFrame = 0.1f, kBirdPass = 15, kBirdWait = 2;
constexpr float kInputRest = 0.2f;
constexpr float kDrift = 4.5f;
const Vec2 kDriftBy{-1300, 10};

const std::array<Vec2, Cloud_Train::kPlaces> kCloudPlaces = {{{113, 586}, {287, 589}, {461, 599}, {635, 598},
                                                              {796, 599}, {947, 599}, {70, 475}, {223, 478},
                                                              {379, 480}, {537, 490}, {698, 487}, {866, 501}}};

} // namespace

// The key has to be stored before the scene is made, because init takes no argument and reads
// cloudTrainKey. Null becomes an empty string, since a std::string can't be assigned from a null
// pointer.
Scene* Cloud_Train::createScene(const char* key) {
    cloudTrainKey = key ? key : "";
    return kit::sceneOf<Cloud_Train>(kSceneName);
}

// k must be 0 to 11, as the table is indexed without a check. Its entries are layout positions
// that still need the current scale: k = 7 starts from (223, 478).
Vec2 Cloud_Train::cloudPlace(int k) {
    const Vec2 p = kCloudPlaces[static_cast<size_t>(k)];
    return LayoutScale::current().at(p.x, p.y);
}

bool Cloud_Train::init() {
    if (!Layer::init()) return false;
    dragging = false;
    selectedItem = 0;
    placedCount = 0;
    createView(kContentFile, cloudTrainKey, kPlaces);
    if (kit::attachOverlay(this, CloudTrainStar, sorting::kTrainOverlayZ) && CloudTrainStar->cornerMascot)
        CloudTrainStar->cornerMascot->setScale(0);
    const LayoutScale s = LayoutScale::current();

    Sprite* background = Sprite::create(kBackground);
    background->setPosition(s.at(512, 384));
    background->setScale(s.sx, s.sy);
    addChild(background);

    // The pattern takes a frame number: the bird starts on picture 1, and the loop below collects
    // names 1 to 6. At 0.1 s each, one cycle lasts 0.6 s.
    char first[64];
    std::snprintf(first, sizeof first, kBirdFrames, 1);
    bird = Sprite::create(first);
    bird->setPosition(s.at(1198, 661));
    bird->setScale(0.6f * s.sx, 0.6f * s.sy);
    addChild(bird);
    std::vector<std::string> frames;
    for (int n = 1; n <= kBirdFrameCount; ++n) {
        char name[64];
        std::snprintf(name, sizeof name, kBirdFrames, n);
        frames.emplace_back(name);
    }
    if (FrameAnimation* flap = FrameAnimation::createWithFiles(frames, kBirdFrame))
        bird->runAction(RepeatForever::create(Animate::create(flap)));
    // The instant move of +1300 cancels the 15 s move of -1300, so each round starts from the same
    // point. With the 2 s wait a round takes 17 s. The flight is separate from the frame
    // animation, so it runs even if that could not be created.
    bird->runAction(RepeatForever::create(Sequence::create(FlipX::create(false), MoveBy::create(kBirdPass, {-1300, 0}),
                                                           MoveBy::create(0, {1300, 0}), DelayTime::create(kBirdWait))));

    buildTrain(sorting::kCloudTrainLook);

    const int m = content.objectCount();
    items.assign(static_cast<size_t>(m), sorting::Card{});
    cloudOrder.assign(static_cast<size_t>(m), 0);
    for (int j = 0; j < m; ++j) {
        cloudOrder[static_cast<size_t>(j)] = j;
        Sprite* cloud = Sprite::create(kCloud);
        cloud->setPosition(cloudPlace(j));
        cloud->setScale(0.9f * s.mean());
        addChild(cloud, kCloudZ);
        holders.push_back(cloud);
        const Size size = cloud->getContentSize();
        putObjectOn(j, cloud, {size.width / 2, size.height / 2});
    }
    // The place numbers are shuffled, not the holders, which keeps holders[j] matched to object j.
    // If cloudOrder[0] comes out as 7, object 0's cloud moves to place 7.
    randomize(cloudOrder.data(), m);
    for (int j = 0; j < m; ++j) holders[static_cast<size_t>(j)]->setPosition(cloudPlace(cloudOrder[static_cast<size_t>(j)]));

    buildDragAndSparkle(kCloudZ);
    schedule([this](float) { setWheelPlate(); }, "setWheelPlate", 0);
    AudioEngine::getInstance().playEffect(sorting::kTrainHelpVoice, false, 1.0f, 0.0f, 1.0f);
    startTrain();
    // Touches are connected last, when the items, the clouds and the train are there for a drag to
    // use.
    listener = kit::listenToTouches(this, kit::Input::TurnOn);
    return true;
}

void Cloud_Train::randomize(int* values, int count) { kit::randomize(values, count, kit::ShuffleDraws::DownTo2); }
void Cloud_Train::swap(int* a, int* b) { kit::swap(a, b); }
void Cloud_Train::Touch_Enable() { sorting::switchTouch(true); }
void Cloud_Train::Touch_Disable() { sorting::switchTouch(false); }
void Cloud_Train::Tap_Sound() { kit::playOnce("otherbutton.ogg"); }
void Cloud_Train::Entry_Sound() { sorting::playNoFile(); }
void Cloud_Train::Start_Vocal() { sorting::playNoFile(); }

// Full opacity means "not placed yet". onRightDrop lowers it to 230, so a placed cloud can't be
// lifted again while it drifts. Fading a waiting cloud for any other reason would lock it too.
bool Cloud_Train::canPick(int j) const { return holders[static_cast<size_t>(j)]->getOpacity() == 255; }

void Cloud_Train::afterLift() {
    sorting::switchTouch(false);
    scheduleOnce([this](float) { Touch_Enable(); }, "Touch_Enable", kInputRest);
}

void Cloud_Train::onRightDrop(int j, int) {
    Sprite* cloud = holders[static_cast<size_t>(j)];
    cloud->setLocalZOrder(kPlacedCloudZ);
    // The count goes up before the comparison, so with 12 objects the last drop compares 12 with
    // 12. The completed flag keeps the overlay from being told twice.
    if (++placedCount == content.objectCount() && !completed) {
        completed = true;
        if (CloudTrainStar) CloudTrainStar->call_level_complete();
    }
    cloud->setOpacity(kPlacedCloud);
    // Earlier actions are stopped so that nothing else moves the cloud during its drift. The
    // offset is relative: a cloud at x = 947 ends at -353 after 4.5 s.
    cloud->stopAllActions();
    cloud->runAction(MoveBy::create(kDrift, kDriftBy));
}
