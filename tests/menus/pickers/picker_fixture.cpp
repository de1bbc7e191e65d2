/*
 * Prepares the state a worksheet picker reads, opens the picker by its registered name and drives
 * it with taps on the virtual clock. The set, the progress and the stored limit go into globals, a
 * file and the key-value store, so tests fill them after SetUp and before open. The remaining
 * helpers read back what the picker shows and which sounds it asked for.
 */
#include "tests/menus/pickers/picker_fixture.h"

#include "core/progress/PlayedWorksheetData.h"
#include "core/state/globals.h"
#include "core/state/persistent_keys.h"
#include "engine/base/log.h"
#include "engine/input/input_harness.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_registry.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/store/user_default.h"
#include "engine/testing/harness.h"
#include "menus/pickers/picker_scenes.h"
#include "router/router_scenes.h"

#include <filesystem>

using namespace engine;

// Some tests call this again for each case of a loop, so it starts from nothing each time: the
// folder named after the test is wiped, and progress saved by one case can't reach the next.
void PickerTest::SetUp() {
    Harness::resetAll();
    resetSharedGlobals();
    UserDefault::useMemoryStore();
    const std::string dir = std::string(LUMAKIN_TEST_DATA) + "/" +
                            ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
    std::filesystem::remove_all(dir);
    FileUtils::getInstance().setWritablePath(dir);
    UserDefault::getInstance().setString(keys::userType, "pupil");
    UserDefault::getInstance().setString(keys::UserId, "u7");
    AudioEngine::getInstance().clearCalls();
    registerPickerScenes();
    registerRouterScenes(); // the router a tile opens
}

void PickerTest::TearDown() {
    Harness::resetAll();
    resetSharedGlobals();
}

void PickerTest::useSet(int count) {
    selectedLevel.fill(0);
    selectedLevel[0] = count;
    // Worksheets start at slot 2, so a count of 3 gives 3, 0, 101, 102, 103. The second bound
    // stops the writes at the array's end, while slot 0 keeps the full count.
    for (int i = 0; i < count && i + 2 < kSelectedLevelSize; ++i) selectedLevel[static_cast<size_t>(i + 2)] = kFirstWorksheet + i;
}

void PickerTest::play(const std::vector<int>& positions) {
    const auto path = PlayedWorksheetData::pathOfStoredUser();
    ASSERT_TRUE(path.has_value());
    PlayedWorksheetData data = PlayedWorksheetData::load(*path);
    // Position 3 becomes worksheet 101 + 3 - 1 = 103. Plays are added to the data loaded from the
    // file, so repeated calls build up.
    for (int p : positions) data.addPlay(kFirstWorksheet + p - 1, 3, 20, false);
    ASSERT_TRUE(data.save(*path));
}

void PickerTest::storeLimit(int limit) {
    UserDefault::getInstance().setInt(engine::format(keys::StandardLevelOpenFormat, 0, 0), limit);
}

PickerFrame* PickerTest::open(const std::string& className) {
    Scene* scene = SceneRegistry::create(className, {});
    if (!scene) return nullptr;
    Director::getInstance()->replaceScene(scene);
    Harness::step(1);
    // Null also covers a scene that holds anything but one single picker layer.
    if (scene->getChildrenCount() != 1) return nullptr;
    return dynamic_cast<PickerFrame*>(scene->getChildren().front());
}

void PickerTest::tapOn(const Node* node) {
    const Rect box = node->getWorldBoundingBox();
    InputHarness::tap({box.getMidX(), box.getMidY()});
    Harness::step(1);
}

int PickerTest::effectCount(const std::string& file) {
    int n = 0;
    for (const AudioCall& c : AudioEngine::getInstance().calls())
        if (c.op == AudioCall::Op::PlayEffect && c.file == file) ++n;
    return n;
}

void PickerTest::turn(PickerFrame* picker, bool forward) {
    tapOn(forward ? picker->nextArrow() : picker->prevArrow());
    Harness::advance(10); // the slowest turn (the trail's hops) is home after 9.7 s
}

std::vector<int> PickerTest::brightPositions(const PickerFrame* picker) {
    std::vector<int> out;
    // Only full opacity counts as bright, and the result holds positions in the set, not tile
    // slots.
    for (int s = 0; s < picker->tilesPerPage(); ++s)
        if (picker->tile(s)->getOpacity() == 255) out.push_back(picker->positionOf(s));
    return out;
}

std::vector<std::string> PickerTest::labels(const PickerFrame* picker) {
    std::vector<std::string> out;
    for (int s = 0; s < picker->tilesPerPage(); ++s) out.push_back(picker->label(s)->getString());
    return out;
}
