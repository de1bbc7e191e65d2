// Scripted sessions through the host's script runner: the last unplayed
// worksheet of a sub-topic brings the certificate over the result screen, and
// the achievement path from the subject menu reaches the same certificate.
// Each session keeps its screenshots in the test's data folder.
#include "tests/core/achievements/achievement_fixture.h"
#include "tests/support/script_backend.h"

#include "app/script.h"
#include "app/session.h"
#include "core/achievements/AchivementLevelScreen.h"
#include "core/certificate/AchivementScreen.h"
#include "core/achievements/AchivementSubjectScreen.h"
#include "core/result/LevelCompleted.h"
#include "core/overlay/StarCount.h"
#include "core/intro/core_scenes.h"
#include "engine/input/button.h"
#include "engine/input/menu_item_image.h"
#include "menus/MainLevelScreen.h"
#include "menus/menu_scenes.h"
#include "router/router_scenes.h"

#include <fstream>
#include <sstream>

using namespace engine;
using namespace achievements_test;

namespace {

// The test backend with stored values and files put in the writable folder.
class TestBackend : public testing_support::ScriptBackend {
public:
    // Only the type "int" is stored as a number; every other type is kept as text. std::stoi
    // throws on a value that does not start with a number, so a script must give "int" a numeric
    // value.
    bool store(const std::string& type, const std::string& key, const std::string& value) override {
        KeyValueStore& kv = UserDefault::getInstance();
        if (type == "int") kv.setInt(key, std::stoi(value));
        else kv.setString(key, value);
        return true;
    }
    // Joins the writable path and `dest` without a separator, so the path has to end with one. An
    // existing file is overwritten. The error_code form reports a failed copy through `error` and
    // the result instead of throwing.
    bool putFile(const std::string& src, const std::string& dest, std::string& error) override {
        std::error_code ec;
        std::filesystem::copy_file(src, FileUtils::getInstance().getWritablePath() + dest,
                                   std::filesystem::copy_options::overwrite_existing, ec);
        if (ec) error = ec.message();
        return !ec;
    }
};

std::string shotPath(const std::string& name) {
    // Creates the folder on first use and does nothing when it already exists, so each session can
    // ask for a path without preparing the folder.
    std::filesystem::create_directories(LUMAKIN_TEST_DATA);
    return std::string(LUMAKIN_TEST_DATA) + "/" + name;
}

// A tap at `across` of the node's width (its middle unless said otherwise).
std::string tapAt(const Node* node, float across = 0.5f) {
    // The box is read when the line is built, not when the script runs, so the node must not move
    // in between. A box from x = 100 with a width of 200 and `across` 0.15 gives a tap at x = 130,
    // at half its height.
    const Rect box = node->getWorldBoundingBox();
    std::ostringstream line;
    line << "tap " << box.origin.x + box.size.width * across << " " << box.origin.y + box.size.height / 2 << "\n";
    return line.str();
}

class SessionTest : public AchievementTest {
protected:
    TestBackend backend;

    void SetUp() override {
        AchievementTest::SetUp();
        registerRouterScenes();
        registerMenuScenes();
        registerCoreScenes();
        registerAchievementScenes();
        parent_Timer = 3600;
        // Placeholder pictures of plausible sizes, so the screenshots read like the screens.
        const std::pair<const char*, Size> sizes[] = {
            {"Certificate.png", {1000, 640}},      {"LevelComplete_Bg.png", {1024, 768}},
            {"Button_Done.png", {110, 110}},       {"Button_Facebook.png", {110, 110}},
            {"AchivementLine.png", {8, 420}},      {"Parent_Login_BG.jpg", {1084, 828}},
            {"TopicSelection_Popup.png", {860, 640}}, {"MainSubTitle.png", {560, 90}},
            {"Subject_Box.png", {620, 200}},       {"Topic_Box.png", {170, 200}},
            {"SubTopicBox.png", {165, 170}},       {"SubTopicBg.png", {490, 180}},
            {"Topic_Line.png", {6, 520}},          {"CharacterBox.png", {200, 230}},
        };
        // Sizes are set before any scene is built, because layout and tap boxes follow from them.
        for (const auto& [name, size] : sizes) PictureSizes::setOverride(name, size);
    }
    // Parses the whole text before running any of it, so a malformed line stops the script before
    // its first step. A failing ASSERT ends only this helper, not the test, which is why callers
    // check the scene or layer they expected to reach.
    void runScript(const std::string& text) {
        std::istringstream in(text);
        const lumakin::ParsedScript script = lumakin::parseScript(in);
        ASSERT_FALSE(script.error) << script.error->line << ": " << script.error->message;
        // The qualified name picks the host's script runner; without it the call would look for
        // this method itself.
        const lumakin::SessionResult result = lumakin::runScript(script, backend);
        ASSERT_TRUE(result.ok) << result.line << ": " << result.message;
    }
    template <class T>
    static T* layerOf() {
        return dynamic_cast<T*>(findFirst(runningRoot(), [](const Node* n) { return dynamic_cast<const T*>(n) != nullptr; }));
    }
};

} // namespace

TEST_F(SessionTest, TheLastUnplayedWorksheetOfASubTopicBringsTheCertificate) {
    // Leaves 18 as the only worksheet of the set without a record, so that winning it completes
    // the set.
    played({{17, 4}});
    chooseSet({17, 18});  // "Capital Letters", as the sub-topic chooser leaves it
    runScript("store string SelectedTopic Letters\n"
              "store string SelectedSubtopic Capital Letters\n"
              "scene ReplaceLevelScreen 18\n"
              "wait 1\n"
              "scene StarCount\n"
              "wait 2\n");
    ASSERT_EQ(worksheetId, 18);
    auto* overlay = layerOf<StarCount>();
    ASSERT_NE(overlay, nullptr);
    // The result screen comes 3.5 s after the win and the certificate then flies for about a
    // second. The first picture therefore catches it just after its start, and the second, 1.2 s
    // later, at rest.
    runScript(tapAt(overlay->doneItem) + "wait 3.6\nshot " + shotPath("result_certificate_flying.png") +
              "\nwait 1.2\nshot " + shotPath("result_certificate.png") + "\n");
    auto* certificate = layerOf<AchivementScreen>();
    ASSERT_NE(certificate, nullptr);
    // Here the certificate is a child of the result screen and not a scene of its own, which is
    // why the back key below removes it without a scene change.
    EXPECT_NE(dynamic_cast<LevelCompleted*>(certificate->getParent()), nullptr);
    // Exactly 90 % is still "A"; "A+" needs more.
    EXPECT_EQ(certificate->grade(), "A");  // 4 + 5 stars over 2 plays: 90 %
    EXPECT_EQ(certificate->topicLabel->getString(), "\"Letters - Capital Letters\"");

    const size_t swaps = Director::getInstance()->replaceHistory().size();
    runScript("key back\nwait 1.5\n");
    EXPECT_EQ(layerOf<AchivementScreen>(), nullptr);
    EXPECT_EQ(Director::getInstance()->replaceHistory().size(), swaps);
}

TEST_F(SessionTest, TheAchievementPathFromTheSubjectMenuReachesTheCertificate) {
    played({{17, 4}, {18, 5}});
    runScript("scene MainLevelScreen\nwait 3\nshot " + shotPath("subject_menu.png") + "\n");
    auto* menu = layerOf<MainLevelScreen>();
    ASSERT_NE(menu, nullptr);
    // Placeholder pictures put the logout button over the achievement button's right part.
    runScript(tapAt(menu->achievementButton(), 0.15f) + "wait 1.5\n");
    ASSERT_EQ(Harness::runningSceneName(), "AchivementSubjectScreen");
    // Set by the menu's achievement button. The certificate at the end of this path reads it to
    // choose its centred look.
    EXPECT_TRUE(isforAchivement);

    auto* subjects = layerOf<AchivementSubjectScreen>();
    ASSERT_NE(subjects, nullptr);
    // The box is taken while the list is still in its starting place. The wait covers the
    // one-second delay before the next screen.
    runScript(tapAt(subjects->subjectButtons[0]) + "wait 1.2\n");  // English, before the list glides up
    ASSERT_EQ(Harness::runningSceneName(), "AchivementLevelScreen");
    // The sub-topic button's box is read only after this wait, so the tap below aims at where the
    // list has moved and not at where it began.
    runScript("wait 3\nshot " + shotPath("achievement_subtopics.png") + "\n");

    auto* subtopics = layerOf<AchivementLevelScreen>();
    ASSERT_NE(subtopics, nullptr);
    runScript(tapAt(subtopics->subtopicButtons[0][0]) + "wait 1.2\nshot " + shotPath("achievement_certificate.png") + "\n");
    auto* certificate = layerOf<AchivementScreen>();
    ASSERT_NE(certificate, nullptr);
    EXPECT_EQ(certificate->grade(), "A");  // the same records as after the play above
    EXPECT_EQ(certificate->topicLabel->getString(), "\"Letters - Capital Letters\"");
    EXPECT_EQ(certificate->certificateSprite->getPosition(), (Vec2{512, 384}));

    // On this path the certificate is a scene of its own, so the back key changes the scene, and
    // without the one-second delay of the taps: 0.2 s is enough.
    runScript("key back\nwait 0.2\n");
    EXPECT_EQ(Harness::runningSceneName(), "AchivementLevelScreen");
}
