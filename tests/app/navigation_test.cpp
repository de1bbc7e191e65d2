// After the host's registration, every class the navigation opens by name is
// registered with the arguments it is handed, and opens its real screen.

#include "app/start_system.h"
#include "core/navigation/navigation.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_registry.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/store/user_default.h"
#include "engine/testing/harness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace engine;

TEST(Navigation, EveryNameItOpensIsRegisteredByTheHost) {
    // Failed ASSERT lines below return from the test at once, so later targets go unchecked and
    // the closing reset is skipped; this opening reset does not depend on that one.
    Harness::resetAll();
    UserDefault::useMemoryStore();
    const std::string dir = std::string(LUMAKIN_TEST_DATA) + "/navigation/";
    std::filesystem::create_directories(dir);
    FileUtils::getInstance().setWritablePath(dir);
    lumakin::registerScenes();

    // With an empty target list the loop would check nothing and the test would still pass.
    ASSERT_FALSE(navigation::targets().empty());
    for (const navigation::Target& t : navigation::targets()) {
        SCOPED_TRACE(t.className);
        const SceneClass* cls = SceneRegistry::find(t.className);
        ASSERT_NE(cls, nullptr) << "not registered";
        ASSERT_TRUE(cls->built()) << "registered as not built";
        // EXPECT lets the row go on, since the arguments below are built from t.shape and not from
        // the registered shape.
        EXPECT_EQ(cls->shape, t.shape) << "registered with other arguments";

        SceneArgs args;
        for (SceneArg::Kind k : t.shape) {
            ASSERT_EQ(k, SceneArg::Kind::Int); // the only kind the helpers hand over
            args.push_back(SceneArg::ofInt(5200));
        }
        // Lines logged while an earlier target was open would otherwise satisfy logContains below
        // and blame the wrong screen.
        clearLoggedLines();
        Scene* scene = SceneRegistry::open(t.className, args);
        ASSERT_NE(scene, nullptr);
        EXPECT_FALSE(scene->getChildren().empty()) << "an empty stand-in";
        EXPECT_FALSE(logContains("not built yet")) << "the stand-in was opened";
    }
    Harness::resetAll();
}
