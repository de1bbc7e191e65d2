/*
 * Sets up a clean game environment for each test, opens scenes through the registry and builds
 * small content entries. A test writes its own content first, then opens a scene, taps it and asks
 * what was played or logged. The answers come from the shared audio engine and log, so they cover
 * everything since those were last cleared.
 */
#include "tests/games/cards_play/cards_fixture.h"

#include "tests/support/game_scene_env.h"
#include "tests/support/recorded_audio.h"

#include "engine/base/log.h"
#include "engine/input/input_harness.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/plist/plist_file.h"
#include "games/cards_play/cards_play_scenes.h"
#include "games/cards_play/common/cards_kit.h"

using namespace engine;

void CardsSceneTest::SetUp() {
    testing_support::startGameSceneTest(11);
    ASSERT_TRUE(content.made());
    // Searched in this order: the test's own folder comes first, so a file written by useContent
    // hides the shipped one of the same name.
    FileUtils::getInstance().setSearchPaths({content.dir(), LUMAKIN_TEST_ASSETS, LUMAKIN_TEST_BUILD_ASSETS});
    cards_kit::forgetContentProblems();
    registerCardsPlayScenes();
}

void CardsSceneTest::TearDown() {
    Harness::resetAll();
    FileUtils::getInstance().reset();
}

// Call it before the scene that reads the file is opened.
void CardsSceneTest::useContent(const std::string& name, const Value& root) {
    ASSERT_TRUE(writePlist(root, content / name));
}

// Returns null for an unknown class, and also when no scene runs or the running one has no
// children.
Node* CardsSceneTest::open(const std::string& cls, const SceneArgs& args) {
    Scene* scene = SceneRegistry::create(cls, args);
    if (!scene) return nullptr;
    Director::getInstance()->replaceScene(scene);
    // The replacement takes effect on a frame, so the running scene is read after this step.
    Harness::step(1);
    Scene* running = Director::getInstance()->getRunningScene();
    return running && !running->getChildren().empty() ? running->getChildren().front() : nullptr;
}

void CardsSceneTest::tapAt(Vec2 at) {
    InputHarness::pressNow(0, at);
    InputHarness::liftNow(0, at);
}

Vec2 CardsSceneTest::centreOf(const Node* node) {
    const Rect box = node->getWorldBoundingBox();
    return {box.getMidX(), box.getMidY()};
}

int CardsSceneTest::played(const std::string& file) { return testing_support::playedEffectCount(file); }

std::string CardsSceneTest::lastPlayed() {
    std::string last;
    // Runs through all recorded calls, and each started effect overwrites the one before; stops
    // and other calls are passed over.
    for (const AudioCall& c : AudioEngine::getInstance().calls())
        if (c.op == AudioCall::Op::PlayEffect) last = c.file;
    return last;
}

bool CardsSceneTest::logged(const std::string& part) { return logContains(part); }

// The values are read by position, so their order must stay. The leading false marks a picture,
// and coordinates lose their fraction: 12.7 becomes 12.
Value cardPicture(const std::string& file, Vec2 at, float scale, bool tappable, const std::string& sound, int z) {
    return ValueVector{false, file, static_cast<int>(at.x), static_cast<int>(at.y), scale, z, tappable, sound, 0};
}

// The first nine places match cardPicture, with true in front for a label; text size and the three
// colour parts follow.
Value cardLabel(const std::string& text, Vec2 at, float scale, const std::string& sound, Color3B colour) {
    return ValueVector{true, text, static_cast<int>(at.x), static_cast<int>(at.y), scale, 3, true, sound, 0, 40,
                       static_cast<int>(colour.r), static_cast<int>(colour.g), static_cast<int>(colour.b)};
}

Value cardSheet(const std::vector<Value>& objects, bool isAction) {
    ValueMap e;
    e.set("BG", "FC_BG_Themes.png");
    e.set("isAction", isAction);
    e.set("Pylka", ValueVector{900.0, 40.0, 0.0});
    // Names count from 1, so objects[0] becomes Object_1.
    for (size_t i = 0; i < objects.size(); ++i) e.set("Object_" + std::to_string(i + 1), objects[i]);
    return e;
}
