/*
 * Steps the director frame by frame and checks which scene runs, what becomes of the one it
 * replaces, and how scenes are opened by name. replaceScene() only records a request; a later
 * step() carries it out, so the tests ask first, step, and then look at getRunningScene() and
 * replaceHistory(). The last two tests cover the installed Application object, which stops and
 * restarts the director's loop, and SceneRegistry, which turns a name and arguments into a scene.
 */
#include "engine/base/log.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_registry.h"
#include "engine/scene/node.h"
#include "scene_fixture.h"

using namespace engine;

TEST_F(SceneTest, ReplaceSwapsAtNextFrameAfterCallerFinishes) {
    Scene* next = Scene::create();
    next->setName("Next");
    bool afterCall = false;
    Node* n = Node::create();
    scene->addChild(n);
    // With delay 0 the callback runs inside the first step below. The request it makes waits for
    // the second step, so the old scene finishes its frame.
    n->scheduleOnce(
        [&](float) {
            director()->replaceScene(next);
            // Code after the request still runs in the old scene.
            afterCall = director()->getRunningScene() == scene;
        },
        "go", 0);
    director()->step(1);
    EXPECT_TRUE(afterCall);
    EXPECT_EQ(director()->getRunningScene(), scene);
    director()->step(1);
    EXPECT_EQ(director()->getRunningScene(), next);
    EXPECT_EQ(director()->getRunningScene()->getName(), "Next");
}

TEST_F(SceneTest, LastRequestInAFrameWinsAndEarlierNeverRuns) {
    Scene* home = Scene::create();
    home->setName("Home");
    Scene* level = Scene::create();
    level->setName("Level");
    Node* n = Node::create();
    home->addChild(n);
    bool homeTimerRan = false;
    // A timer with delay 0 would fire in the first frame Home ran, so the flag shows whether it
    // ever did.
    n->scheduleOnce([&](float) { homeTimerRan = true; }, "t", 0);
    director()->replaceScene(home);
    director()->replaceScene(level);
    director()->step(5);
    EXPECT_EQ(director()->getRunningScene(), level);
    EXPECT_FALSE(homeTimerRan);
    const auto& history = director()->replaceHistory();
    // Dropped requests are recorded too, so the last two entries are Home and Level. The size
    // check must stop the test first, because size() - 2 would wrap round on a shorter list.
    ASSERT_GE(history.size(), 2u);
    EXPECT_EQ(history[history.size() - 2].sceneName, "Home");
    EXPECT_FALSE(history[history.size() - 2].ran);
    EXPECT_TRUE(history.back().ran);
}

TEST_F(SceneTest, OldSceneIsReleasedWithItsTimers) {
    // Reports its own destruction through the pointer, which has to be set before the node can be
    // freed.
    struct Probe : Node {
        bool* freed = nullptr;
        ~Probe() override { *freed = true; }
    };
    bool freed = false;
    auto* p = createObject<Probe>();
    p->freed = &freed;
    scene->addChild(p);
    int runs = 0;
    p->schedule([&](float) { ++runs; }, "t", 0);
    director()->step(1);
    director()->replaceScene(Scene::create());
    director()->step(2);
    EXPECT_TRUE(freed);
    // The timer fires on each frame, so one run means that the swap came before the old scene's
    // timers in the next step.
    EXPECT_EQ(runs, 1);
}

TEST_F(SceneTest, FadeWrappedSceneRunsAtOnceUnderTheFade) {
    Scene* next = Scene::create();
    next->setName("house_lock_jigso");
    director()->replaceScene(next, FadeTransition{0.1, Color3B::BLACK});
    director()->step(1);
    EXPECT_EQ(director()->getRunningScene(), next);
    EXPECT_EQ(director()->getRunningScene()->getName(), "house_lock_jigso");
    EXPECT_GE(director()->fadeProgress(), 0.0);
    EXPECT_TRUE(director()->replaceHistory().back().fade);
    // The 0.1 second fade is over within these six frames; a negative progress means that no fade
    // is running.
    director()->step(6);
    EXPECT_LT(director()->fadeProgress(), 0.0);
}

TEST_F(SceneTest, EndIsRecordedAndDoesNothing) {
    director()->end();
    director()->step(1);
    EXPECT_EQ(director()->endCalls(), 1);
    EXPECT_EQ(director()->getRunningScene(), scene);
}

TEST_F(SceneTest, ViewConversionFlipsY) {
    // y is measured from the other edge: 768 - 68 = 700. After the override the height is 1536, so
    // y 0 becomes 1536.
    Vec2 gl = director()->convertToGL({100, 68});
    EXPECT_EQ(gl, (Vec2{100, 700}));
    director()->overrideWinSize({2048, 1536});
    EXPECT_EQ(director()->getWinSize(), (Size{2048, 1536}));
    EXPECT_EQ(director()->convertToGL({0, 0}), (Vec2{0, 1536}));
}

TEST(Application, InstallReplacesEarlierObjectAndBackgroundStopsLoop) {
    struct App : Application {
        bool* deleted;
        explicit App(bool* d) : deleted(d) {}
        ~App() override { *deleted = true; }
        bool applicationDidFinishLaunching() override { return true; }
    };
    bool firstDeleted = false, secondDeleted = false;
    Application::install(std::make_unique<App>(&firstDeleted));
    Application::install(std::make_unique<App>(&secondDeleted));
    EXPECT_TRUE(firstDeleted);
    EXPECT_FALSE(secondDeleted);
    Application::getInstance()->applicationDidEnterBackground();
    EXPECT_FALSE(Director::getInstance()->isAnimating());
    Application::getInstance()->applicationWillEnterForeground();
    EXPECT_TRUE(Director::getInstance()->isAnimating());
    // Installing null deletes the current object. It has to happen before the test returns, since
    // the destructor writes to a local flag.
    Application::install(nullptr);
    EXPECT_TRUE(secondDeleted);
}

TEST_F(SceneTest, RegistryOpensBuiltClassesWithFittingArguments) {
    using K = SceneArg::Kind;
    SceneArgs seen;
    SceneRegistry::add("Letter_Tracing", {K::Text, K::Int}, [&](const SceneArgs& a) {
        seen = a;
        Scene* s = Scene::create();
        s->setName("Letter_Tracing");
        return s;
    });
    SceneRegistry::addNotBuilt("Flash_Card", {K::Text});
    SceneRegistry::addNotBuilt("Letter_Tracing", {K::Text, K::Int}); // never hides a built one

    // A factory may fail by returning null: create() passes the null on, and open() falls back to
    // the empty scene.
    SceneRegistry::add("Broken", {}, [](const SceneArgs&) { return nullptr; });

    // create() opens nothing that does not fit; open() gives the empty scene of
    // the name instead, after one log line.
    struct Case {
        const char* name;
        SceneArgs args;
        bool opens;
        const char* log;
        const char* openLog;
    } cases[] = {
        {"Letter_Tracing", {SceneArg::ofText("NUMBER_7"), SceneArg::ofInt(2)}, true, nullptr, nullptr},
        {"Letter_Tracing", {SceneArg::ofInt(2)}, false, "arguments do not fit Letter_Tracing",
         "not built yet: Letter_Tracing"},
        {"Flash_Card", {SceneArg::ofText("FC_EYE")}, false, "not built yet: Flash_Card", "not built yet: Flash_Card"},
        {"Nope", {}, false, "no scene class Nope", "not built yet: Nope"},
        {"Broken", {}, false, nullptr, "not built yet: Broken"},
    };
    for (const Case& c : cases) {
        clearLoggedLines();
        // Emptied before each call, so that arguments found in it afterwards prove that this call
        // reached the factory.
        seen.clear();
        Scene* s = SceneRegistry::create(c.name, c.args);
        EXPECT_EQ(s != nullptr, c.opens) << c.name;
        if (c.log) {
            EXPECT_TRUE(logContains(c.log)) << c.log;
        }
        EXPECT_EQ(seen, c.opens ? c.args : SceneArgs{}) << c.name;

        // create() and open() can log the same text, as for Flash_Card, so a line left from the
        // first would satisfy the check on the second.
        clearLoggedLines();
        seen.clear();
        Scene* opened = SceneRegistry::open(c.name, c.args);
        ASSERT_NE(opened, nullptr) << c.name;
        EXPECT_EQ(opened->getName(), c.name);
        EXPECT_EQ(seen, c.opens ? c.args : SceneArgs{}) << c.name; // the class's own factory, or none
        if (c.openLog) {
            EXPECT_TRUE(logContains(c.openLog)) << c.openLog;
            EXPECT_TRUE(opened->getChildren().empty()) << c.name;
        } else {
            EXPECT_FALSE(logContains("not built yet")) << c.name;
        }
    }
}
