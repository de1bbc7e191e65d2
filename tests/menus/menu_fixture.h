#pragma once
// Shared set-up of the menu tests: a clean engine and
// the hand-written syllabus and progress fixtures put into the writable folder
// under the names the stored account data give them.

#include "core/state/globals.h"
#include "core/state/persistent_keys.h"
#include "engine/base/log.h"
#include "engine/input/message_box.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/store/user_default.h"
#include "engine/testing/harness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace menus_test {

inline const std::string kUserId = "pupil7";

inline std::string fixturePath(const std::string& name) { return std::string(MENUS_TEST_DIR) + "/fixtures/" + name; }

// Copies fixture `name` into the writable folder as `as`.
inline void putFixture(const std::string& name, const std::string& as) {
    const std::string dest = engine::FileUtils::getInstance().getWritablePath() + as;
    std::filesystem::copy_file(fixturePath(name), dest, std::filesystem::copy_options::overwrite_existing);
}

// A pupil (or teacher) with `syllabus` as the downloaded file and `progress`
// (may be empty: no file) as the progress file.
inline void signIn(const std::string& syllabus, const std::string& progress, const std::string& userType = "student") {
    engine::KeyValueStore& store = engine::UserDefault::getInstance();
    store.setString(keys::userType, userType);
    store.setString(keys::UserId, kUserId);
    store.setString(keys::studentNameKey, "Asha");
    store.setString(keys::FileName, "syllabus.plist");
    putFixture(syllabus, "syllabus.plist");
    const std::string progressName = (userType == "teacher" ? "PlayedWorksheetDataAtSchool" : "PlayedWorksheetDataOfUser") +
                                     kUserId + ".plist";
    const std::string progressPath = engine::FileUtils::getInstance().getWritablePath() + progressName;
    std::filesystem::remove(progressPath);
    if (!progress.empty()) putFixture(progress, progressName);
    putFixture("TopicIconList.plist", "TopicIconList.plist");
    putFixture("SubTopicIconList.plist", "SubTopicIconList.plist");
}

// A folder of this process's own: test cases of one program may run side by side.
inline std::string processDataDir() {
    const char* base = std::getenv("LUMAKIN_DATA");
    return std::string(base ? base : "/tmp") + "/menus-" + std::to_string(::getpid());
}

// A clean engine with an empty memory store and this process's writable folder.
inline void resetMenus() {
    engine::Harness::resetAll();
    engine::UserDefault::useMemoryStore();
    engine::clearLoggedLines();
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setWritablePath(processDataDir());
    files.setSearchPaths({files.getWritablePath()});
}

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override { resetMenus(); }
    void TearDown() override {
        engine::Harness::resetAll();
        std::error_code ignored;
        std::filesystem::remove_all(processDataDir(), ignored);
    }
};

} // namespace menus_test
