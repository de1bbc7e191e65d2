// A scripted session: the demo pupil logs in through the login form (typing
// into its fields) against the local account server, reaches the subject menu
// with the synced syllabus, and the server holds the uploaded progress file.
#include "tests/accounts/screens/account_fixture.h"
#include "tests/support/script_backend.h"

#include "app/script.h"
#include "app/session.h"
#include "engine/input/text_input.h"
#include "engine/scene/scene_registry.h"
#include "engine/services/plist/plist_file.h"

#include <fstream>

namespace account_tests {
namespace {

// The session's commands on the virtual clock, with replies let in every frame.
class PumpingBackend : public testing_support::ScriptBackend {
public:
    // The wait for open requests comes before each frame, so a slow reply costs real time but no
    // scripted frames, and a script's frame counts give the same result on any machine.
    void step(int frames) override {
        for (int i = 0; i < frames; ++i) {
            engine::HttpClient::getInstance()->waitForCompletion();
            engine::Harness::step(1);
        }
    }
    bool typeText(const std::string& text) override { return engine::TextInput::typeText(text); }
    // The first argument is ignored: every value goes into the one key-value store, and nothing is
    // flushed here.
    bool store(const std::string&, const std::string& key, const std::string& value) override {
        engine::UserDefault::getInstance().setString(key, value);
        return true;
    }
    bool putFile(const std::string& src, const std::string& dest, std::string& error) override {
        std::ifstream in(std::string(ACCOUNT_SCREENS_TEST_DIR) + "/" + src, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string path = engine::FileUtils::getInstance().getWritablePath() + dest;
        // A source that can't be opened leaves the stream neither good nor at its end, which sets
        // the error. An empty but readable file passes.
        if (!in.good() && !in.eof()) error = "cannot read " + src;
        // The write is tried only when error is empty, so a failed read never leaves an empty file
        // at dest. The caller must pass error in empty, as old text in it also counts as a
        // failure.
        return error.empty() && engine::FileUtils::getInstance().writeStringToFile(bytes, path);
    }
    bool openScene(const std::vector<std::string>& words, std::string& error) override {
        // Only the first word is used, and at() throws if the list is empty. An unknown scene name
        // gives null and is reported through error.
        engine::Scene* scene = engine::SceneRegistry::create(words.at(0), {});
        if (!scene) {
            error = "no scene " + words.at(0);
            return false;
        }
        engine::Director* d = engine::Director::getInstance();
        // The first scene of a session has nothing to replace, so it has to start through
        // runWithScene.
        if (d->getRunningScene()) d->replaceScene(scene);
        else d->runWithScene(scene);
        return true;
    }
    // Refuses with a message instead of reporting success, so a script can't believe it took a
    // picture.
    bool screenshot(const std::string&, std::string& error) override {
        error = "no screenshots here";
        return false;
    }
};

using LoginSessionTest = AccountServerTest;

// The script does the typing and waiting, and the checks below look only at what it left behind:
// the scene, the stored keys, and the progress file on both sides.
TEST_F(LoginSessionTest, DemoPupilLogsInThroughTheFormAndSyncs) {
    std::ifstream file(std::string(ACCOUNT_SCREENS_TEST_DIR) + "/fixtures/login_session.txt");
    ASSERT_TRUE(file);
    const lumakin::ParsedScript script = lumakin::parseScript(file);
    // The streamed part runs only when the assertion fails, so error is read only when it is set.
    ASSERT_FALSE(script.error) << script.error->message;
    PumpingBackend backend;
    const lumakin::SessionResult result = lumakin::runScript(script, backend);
    ASSERT_TRUE(result.ok) << result.line << ": " << result.message;

    EXPECT_EQ(engine::Harness::runningSceneName(), "MainLevelScreen");
    EXPECT_EQ(kv().getString("classname_data"), "Nursery");
    const std::string syllabus = writable() + kv().getString("FileName");
    EXPECT_TRUE(engine::readPlistDictionary(syllabus).contains("Subject"));
    const std::string uploaded = uploads() + "/PlayedWorksheetDataOfUser1001.plist";
    ASSERT_TRUE(exists(uploaded)) << "the local server holds the uploaded progress file";
    EXPECT_TRUE(engine::readPlistDictionary(uploaded).contains("Worksheet1174"));
    // The same worksheet must be in the server's copy and in the local file, so the sync has
    // neither lost the record on the way up nor wiped it on the way back.
    EXPECT_TRUE(engine::readPlistDictionary(writable() + "PlayedWorksheetDataOfUser1001.plist").contains("Worksheet1174"));
    expectSecretFree({"demo1234", kToken});
}

} // namespace
} // namespace account_tests
