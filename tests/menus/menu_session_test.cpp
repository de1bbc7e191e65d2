// The desktop host run offscreen with scripted sessions through the menus: a
// first run leaves what a login stores, a second goes from the intro through
// the subject menu and the sub-topic chooser, with screenshots on the way.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* kLogin = "store string classname_data senior KG\n"
                     "store string userType student\n"
                     "store string UserId pupil7\n"
                     "store string studentName Asha\n"
                     "store string FileName Syllabus_pupil7.plist\n"
                     "store int RemainTimeLimit 3725\n"
                     "put syllabus.plist Syllabus_pupil7.plist\n"
                     "put progress.plist PlayedWorksheetDataOfUserpupil7.plist\n"
                     "quit\n";

struct Road {
    const char* name;
    const char* syllabus;
    const char* script;
    std::vector<std::string> scenes; // scene swaps after the intro
    const char* subtopic;            // stored "SelectedSubtopic" at the end
};

class MenuSession : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("lumakin-menus-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    int run(const std::string& script) {
        std::ofstream(dir / "s.txt") << script;
        const std::string cmd = "cd '" + dir.string() + "' && LUMAKIN_QUIET=1 '" + LUMAKIN_BINARY +
                                "' --offscreen --data data --script s.txt 2> err.txt";
        const int rc = std::system(cmd.c_str());
        return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    }
    static bool isPng(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        char head[4] = {};
        in.read(head, 4);
        return in.good() && std::string(head + 1, 3) == "PNG";
    }
    fs::path dir;
};

} // namespace

TEST_F(MenuSession, IntroMenuChooserPicker) {
    const Road roads[] = {
        // English rests on spot 0 of four buttons; "Small" is the first sub-topic of the second row.
        {"subject to picker", "syllabus_basic.plist",
         "wait 11.5\nshot menu.png\ntap 875 410\nwait 5.5\nshot chooser.png\ntap 490 287\nwait 1.5\n"
         "shot picker.png\ndump state.json\nquit\n",
         {"MainLevelScreen", "TopicLevelScreen", "Level_Screen_A"}, "Small"},
        // Revision (the second of two buttons), then the one subject left: only what needs revision.
        {"revision", "syllabus_revision.plist",
         "wait 11.5\ntap 200 410\nwait 4\nshot menu.png\ntap 512 510\nwait 5.5\nshot chooser.png\n"
         "dump state.json\nquit\n",
         {"MainLevelScreen", "MainLevelScreen", "TopicLevelScreen"}, ""},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        fs::remove_all(dir / "data");
        fs::copy_file(fs::path(MENUS_TEST_DIR) / "fixtures" / road.syllabus, dir / "syllabus.plist",
                      fs::copy_options::overwrite_existing);
        fs::copy_file(fs::path(MENUS_TEST_DIR) / "fixtures" / "progress_revision.plist", dir / "progress.plist",
                      fs::copy_options::overwrite_existing);
        ASSERT_EQ(run(kLogin), 0);
        ASSERT_EQ(run(road.script), 0);
        EXPECT_TRUE(isPng(dir / "menu.png"));
        EXPECT_TRUE(isPng(dir / "chooser.png"));

        std::ifstream in(dir / "state.json");
        const nlohmann::json dump = nlohmann::json::parse(in);
        std::vector<std::string> scenes;
        for (const auto& swap : dump["sceneHistory"])
            if (swap["ran"].get<bool>() && !swap["scene"].get<std::string>().empty())
                scenes.push_back(swap["scene"].get<std::string>());
        EXPECT_EQ(scenes, road.scenes);
        EXPECT_TRUE(dump["messageBoxes"].empty());
        std::string stored;
        for (const auto& [key, value] : dump["store"].items())
            if (key == "SelectedSubtopic") stored = value.get<std::string>();
        EXPECT_EQ(stored, road.subtopic);
    }
}
