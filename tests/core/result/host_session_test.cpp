// The desktop host run offscreen with a script: an empty game scene with its
// overlay is won with Done, the result screen records the play and a local
// server receives the exact upload.
#include "tests/core/result/recording_server.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace {

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

} // namespace

TEST(HostSession, AGameWonWithDoneRecordsAndUploadsThePlay) {
    testing_support::TempFolder dir{"lumakin-result"};
    RecordingServer server;
    std::ofstream(dir.path() + "s.txt") << "store string UserId 42\n"
                                           "store string userType student\n"
                                           "store int RemainTimeLimit 600\n"
                                           "scene StarCount\n"
                                           "wait 1\n"
                                           "tap 950 700\n"  // Done
                                           "wait 8\n"  // result after 3.5 s, the fifth star lit 3.9 s later
                                           "dump state.json\n"
                                           "quit\n";
    const std::string cmd = "cd '" + dir.path() + "' && LUMAKIN_QUIET=1 ASAN_OPTIONS=detect_leaks=0 LUMAKIN_SERVER_URL='" +
                            server.origin() + "' '" + LUMAKIN_BINARY +
                            "' --offscreen --data data --script s.txt 2> err.txt";
    const int rc = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(rc)) << readAll(dir.path() + "err.txt");
    EXPECT_EQ(WEXITSTATUS(rc), 0) << readAll(dir.path() + "err.txt");

    const nlohmann::json dump = nlohmann::json::parse(readAll(dir.path() + "state.json"));
    int litStars = 0;
    for (const auto& node : dump["nodes"])
        if (node.value("picture", "") == "LC_Star.png" && node.value("opacity", 0) == 255) ++litStars;
    EXPECT_EQ(litStars, 5) << dump["nodes"].dump().substr(0, 2000);  // Done counts no wrong answers

    const std::string file = readAll(dir.path() + "data/PlayedWorksheetDataOfUser42.plist");
    EXPECT_NE(file.find("<key>TotalStar</key>\n\t\t<integer>5</integer>"), std::string::npos) << file;
    const auto got = server.received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].body, expectedUploadBody("PlayedWorksheetDataOfUser42.plist", file));
}
