// The progress upload through libcurl to a local HTTP server on 127.0.0.1 that
// records what it receives.
#include "tests/core/result/recording_server.h"
#include "tests/core/result/result_fixture.h"

#include "core/progress/PlayedWorksheetData.h"
#include "engine/services/net/curl_transport.h"
#include "engine/services/net/http_client.h"

#include <memory>

using namespace engine;

namespace {

// The log, for failure messages.
std::string logText() {
    std::string text;
    for (const LogLine& l : loggedLines()) text += l.text + "\n";
    return text;
}

// Keeps the Out stream alone, so that an exact comparison isn't upset by lines logged elsewhere,
// such as the upload path, which is checked on its own.
std::vector<std::string> printedLines() {
    std::vector<std::string> out;
    for (const LogLine& l : loggedLines())
        if (l.stream == LogStream::Out) out.push_back(l.text);
    return out;
}

class UploadTest : public ResultTest {
protected:
    std::unique_ptr<RecordingServer> server;

    void SetUp() override {
        // The base set-up comes first because it resets the services and clears the settings,
        // which would undo the server address and transport chosen below. The server has to exist
        // before its origin can be stored.
        ResultTest::SetUp();
        server = std::make_unique<RecordingServer>();
        Settings::set("server_url", server->origin());
        HttpClient::getInstance()->setTransport(std::make_shared<CurlTransport>());
        HttpClient::getInstance()->setTimeouts(2000, 5000);
    }
    void TearDown() override {
        // The client goes before the server, so no request can outlive the server it talks to. The
        // base class then resets what is left.
        HttpClient::destroyInstance();
        server.reset();
        ResultTest::TearDown();
    }
};

} // namespace

TEST_F(UploadTest, TheBodyIsTheFixedFormAroundTheWholeFile) {
    const std::string fixture = readBytes(RESULT_FIXTURES "/progress_digits.plist");
    struct Case {
        const char* userType;
        const char* fileName;
    };
    // The user type picks the file name, "OfUser" for a pupil and "AtSchool" for a teacher. It is
    // read when the upload is made, so one open game serves all three cases.
    const Case cases[] = {{"student", "PlayedWorksheetDataOfUser42.plist"},
                          {"teacher", "PlayedWorksheetDataAtSchool42.plist"},
                          {"student", nullptr}};  // no file yet: an empty file part
    chooseSet({17}, 0);
    openGame(17);
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName ? c.fileName : "no file");
        signIn(c.userType, "42");
        const std::string name = c.fileName ? c.fileName : "PlayedWorksheetDataOfUser42.plist";
        // The third case uses the same name as the first, so without this removal it would find
        // the first case's file and not test a missing one.
        std::filesystem::remove(progressPath(name.c_str()));
        if (c.fileName) writeBytes(progressPath(c.fileName), fixture);
        clearLoggedLines();
        result->sendData();
        // The transfer is a real one and doesn't follow the virtual clock, so the test waits here
        // before it reads the server's record and the printed lines.
        HttpClient::getInstance()->waitForCompletion();

        const auto got = server->received();
        ASSERT_EQ(got.size(), ++sent) << logText();
        EXPECT_EQ(got.back().path, "/tobbleApp/uploads/movefile.php");
        EXPECT_EQ(got.back().contentType,
                  "multipart/form-data; boundary=---------------------------14737809831466499882746641449");
        // A missing file still gives a complete form with the file name in it, just with no
        // content in the file part.
        EXPECT_EQ(got.back().body, expectedUploadBody(name, c.fileName ? fixture : ""));
        EXPECT_TRUE(logContains("upload File path : " + progressPath(name.c_str())));
        EXPECT_EQ(printedLines(),
                  (std::vector<std::string>{"Get data from server:", "stored Response Code 200   ", "OK "}));
    }
}

TEST_F(UploadTest, AWonGameUploadsTheFileItJustWrote) {
    chooseSet({17, 18}, 0);
    openGame(18);
    // 20 s of play and the 3.5 s in win() are recorded as 23 whole seconds, and two errors leave 4
    // stars.
    Harness::advance(20.0);
    win(2);
    EXPECT_EQ(result->starCount, 4);
    // Nothing may have been sent yet: the upload has its own short delay after the award, which
    // the next 0.2 s cover.
    ASSERT_TRUE(server->received().empty());
    Harness::advance(0.2);
    HttpClient::getInstance()->waitForCompletion();

    const auto got = server->received();
    ASSERT_EQ(got.size(), 1u) << logText();
    const std::string onDisk = readBytes(progressPath());
    EXPECT_EQ(PlayedWorksheetData::parse(onDisk).record(18), (WorksheetRecord{18, 1, 4, 23}));
    // The body equals the file that already holds this win, which shows that the record was
    // written before the upload read it.
    EXPECT_EQ(got[0].body, expectedUploadBody("PlayedWorksheetDataOfUser42.plist", onDisk));
}

TEST_F(UploadTest, ARefusedServerAddressSendsNothing) {
    Settings::set("server_url", "http://accounts.example.org/");  // plain http off this machine
    chooseSet({17}, 0);
    openGame(17);
    win(0);
    Harness::advance(0.3);
    HttpClient::getInstance()->waitForCompletion();
    EXPECT_TRUE(server->received().empty());
    // The local server would stay empty for any other address too, so this line is what shows the
    // refusal. The record is saved all the same.
    EXPECT_TRUE(logContains("account server: base address refused"));
    EXPECT_TRUE(PlayedWorksheetData::load(progressPath()).hasRecord(17));
}
