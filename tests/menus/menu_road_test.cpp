// The road through the menus as a pupil takes it: the intro, the subject
// menu, a subject, a sub-topic, and the worksheet picker of that subject.

#include "core/intro/Loading_Screen.h"
#include "engine/input/button.h"
#include "engine/input/input_harness.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/testing/scene_query.h"
#include "menu_fixture.h"
#include "menus/MainLevelScreen.h"
#include "menus/TopicLevelScreen.h"
#include "menus/menu_scenes.h"

using namespace engine;
using namespace menus_test;

namespace {

// Finds the first node of type T, or of a class derived from it, in the tree of the scene now
// running. It gives null both when no scene runs and when the tree holds no such node, so callers
// assert on it first.
template <class T>
T* running() {
    Node* root = runningRoot();
    return root ? dynamic_cast<T*>(findFirst(root, [](const Node* n) { return dynamic_cast<const T*>(n) != nullptr; }))
                : nullptr;
}

Vec2 centre(const Node* n) {
    const Rect box = n->getWorldBoundingBox();
    return {box.getMidX(), box.getMidY()};
}

// The scenes are registered after the base set-up, because that one resets the engine.
class MenuRoad : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        registerMenuScenes();
    }
};

} // namespace

TEST_F(MenuRoad, IntroToPicker) {
    signIn("syllabus_basic.plist", "progress_revision.plist");
    KeyValueStore& store = UserDefault::getInstance();
    store.setString(keys::classname_data, "senior KG");
    // The test never sets the clock itself, so the text checked below shows that this stored limit
    // reached the menu: 3725 s = 62 * 60 + 5.
    store.setInt(keys::RemainTimeLimit, 3725);
    Director::getInstance()->runWithScene(Loading_Screen::createScene());
    Harness::advance(7.5);
    ASSERT_EQ(Harness::runningSceneName(), "MainLevelScreen");
    MainLevelScreen* menu = running<MainLevelScreen>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->clock()->getString(), "62 : 05");

    Harness::advance(3.0); // the buttons have walked in
    // The centre is read only now, as it follows the button's current position during the walk.
    InputHarness::tap(centre(menu->buttons()[0]));
    Harness::advance(1.2);
    ASSERT_EQ(Harness::runningSceneName(), "TopicLevelScreen");
    // Looked up afresh in the running scene, since the menu found earlier belongs to the scene
    // just replaced.
    TopicLevelScreen* chooser = running<TopicLevelScreen>();
    ASSERT_NE(chooser, nullptr);

    Harness::advance(4.0);
    Button* small = chooser->subtopicButtons()[1][0]; // Letters, display order 1
    InputHarness::tap(centre(small));
    Harness::advance(1.2);
    EXPECT_EQ(Harness::runningSceneName(), "Level_Screen_A");
    EXPECT_EQ(subjectNo, 1);
    // Slot 0 holds the count 3, slot 1 the last played mark, slots 2 to 4 the worksheets and slot
    // 5 the link to the next row.
    EXPECT_EQ((std::vector<int>(selectedLevel.begin(), selectedLevel.begin() + 6)), (std::vector<int>{3, 0, 201, 202, 203, 1}));
    EXPECT_EQ(store.getString(keys::SelectdedSubject), "English");
    EXPECT_EQ(store.getString(keys::SelectedTopic), "Letters");
    EXPECT_EQ(store.getString(keys::SelectedSubtopic), "Small");
}
