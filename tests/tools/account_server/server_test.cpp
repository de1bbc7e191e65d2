// The local account server over HTTP on 127.0.0.1, driven by the app's own request
// builders and reply judges, so both sides of the protocol are checked together.
#include "tools/account_server/local_account_server.h"
#include "tools/account_server/guarded_http_server.h"

#include "core/protocol/account_files.h"
#include "core/protocol/account_request.h"
#include "core/protocol/login_reply.h"
#include "core/protocol/otp_reply.h"
#include "core/protocol/safe_names.h"
#include "engine/services/plist/plist_file.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <regex>
#include <set>
#include <thread>

namespace account_server {
namespace {

using accounts::AccountRequest;
using accounts::AccountServer;
using accounts::LoginEndpoint;
using accounts::OtpOutcome;
using accounts::ReplyOutcome;

// The status stays -1 when no HTTP reply came at all, so a failed connection can't be mistaken for
// a status the server sent.
struct Answer {
    int status = -1;
    std::string body;
};

// One server, store folder and log are shared by the whole suite, so what one test uploads is
// still there for the next. Tests that change an account or fill up the connections start a server
// of their own through startServer.
class AccountServerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder.emplace("account-server-test");
        ASSERT_TRUE(folder->made());
        root = folder->dir();
        // The store lies one level below the temporary folder, so a name that climbs out with
        // "../" would land in `root`, where the upload test looks for it.
        std::filesystem::create_directory(root + "/store");
        server = startServer(root + "/store");
        config.serverUrl = server->origin();
        config.clientToken = "abcdefghi012345678901234567890123456789";
        config.check = accounts::checkBaseAddress(config.serverUrl, false);
    }

    static void TearDownTestSuite() {
        // The server goes first because its store lies inside the folder that is removed next.
        server.reset();
        folder.reset();
    }

    // Callers own the returned server and must keep the store folder alive as long as it runs. A
    // failed start is reported as a test failure, but the object is still returned.
    static std::unique_ptr<LocalAccountServer> startServer(const std::string& store) {
        ServerOptions options;
        options.dataDir = LUMAKIN_ACCOUNT_SERVER_DATA;
        options.storeDir = store;
        // With port 0 the system picks a free port, so parallel runs don't collide. The real
        // number has to be read back from port() or origin().
        options.port = 0;
        options.requestLog = [](const std::string& line) {
            // The server calls this while tests run, and the servers started for single tests add
            // to the same list, so both writing and reading it take the lock.
            std::lock_guard lock(logMutex);
            requestLog.push_back(line);
        };
        auto s = std::make_unique<LocalAccountServer>(options);
        EXPECT_TRUE(s->start()) << s->error();
        return s;
    }

    // Sends a request the way the app builds it: its method, path, header lines and
    // request data (as the body, also on GET).
    static Answer send(const std::optional<AccountRequest>& request, int port = 0) {
        // The builders return an empty optional when they can't make a request. That fails the
        // test here, and the early return keeps the code below from dereferencing it.
        EXPECT_TRUE(request);
        if (!request) return {};
        // Port 0 stands for the shared server. This origin is written without a trailing slash, so
        // cutting it off the address leaves a path that starts with "/".
        const std::string origin = "http://127.0.0.1:" + std::to_string(port ? port : server->port());
        EXPECT_EQ(request->url.rfind(origin, 0), 0u);
        httplib::Client client("127.0.0.1", port ? port : server->port());
        client.set_connection_timeout(5, 0);
        client.set_read_timeout(5, 0);
        httplib::Request req;
        req.method = request->method == AccountRequest::Method::POST ? "POST" : "GET";
        req.path = request->url.substr(origin.size());
        for (const auto& line : request->headers) {
            const size_t colon = line.find(':');
            // Skips the colon and the space after it: "Name: value" is split into "Name" and
            // "value". Header lines must have exactly that form.
            req.set_header(line.substr(0, colon), line.substr(colon + 2));
        }
        req.body = request->requestData;
        httplib::Response res;
        httplib::Error error = httplib::Error::Success;
        if (!client.send(req, res, error)) return {};
        return {res.status, res.body};
    }

    // A plain GET of a whole address, as the file downloader makes it.
    static Answer fetch(const std::string& url) {
        const std::string origin = server->origin();
        // An address outside the shared server gives status -1 without any request being made, so
        // a reply that points elsewhere fails the test instead of reaching the network.
        if (url.rfind(origin, 0) != 0) return {};
        httplib::Client client("127.0.0.1", server->port());
        client.set_read_timeout(5, 0);
        // origin() ends with a slash, which the substr removes along with the rest, so it is put
        // back in front of the path.
        auto res = client.Get(("/" + url.substr(origin.size())).c_str());
        if (!res) return {};
        return {res->status, res->body};
    }

    // Goes the app's whole way: the builder makes the request, the server answers, and the judge
    // turns status and body into an outcome. A connection failure reaches the judge as status -1
    // with an empty body.
    static accounts::LoginJudgement login(const std::string& user, const std::string& password) {
        const Answer a = send(AccountServer::login(config, user, password));
        return accounts::judgeLoginReply(LoginEndpoint::Login, a.status, a.body);
    }

    static inline std::optional<testing_support::TempFolder> folder;
    static inline std::string root;
    static inline std::unique_ptr<LocalAccountServer> server;
    static inline accounts::ServerConfig config;
    static inline std::mutex logMutex;
    static inline std::vector<std::string> requestLog;
};

// Separates four outcomes: a good account, a refusal, a status that isn't OK, and a reply that
// arrives but can't be used. The "spaced" account has a slash, a space and a percent sign in its
// password, so it is accepted only if the builder's escaping and the server's decoding fit
// together.
TEST_F(AccountServerTest, LoginRepliesForEachKindOfAccount) {
    struct Case {
        const char* user;
        const char* password;
        ReplyOutcome outcome;
        const char* userType;
        const char* firstlogin;
        const char* fileName;
    } cases[] = {
        {"pupil", "demo1234", ReplyOutcome::Accepted, "student", "no", "syllabus_nursery.plist"},
        {"newpupil", "demo1234", ReplyOutcome::Accepted, "student", "yes", "syllabus_nursery.plist"},
        {"teacher", "demo1234", ReplyOutcome::Accepted, "teacher", "", "pupils_teacher.plist"},
        {"spaced", "a/b c%", ReplyOutcome::Accepted, "student", "no", "syllabus_nursery.plist"},
        {"pupil", "wrong", ReplyOutcome::Refused, "", "", ""},
        {"pupil", "demo1234/x", ReplyOutcome::Refused, "", "", ""},
        {"nobody", "demo1234", ReplyOutcome::Refused, "", "", ""},
        {"", "", ReplyOutcome::Refused, "", "", ""},
        {"srv500", "demo1234", ReplyOutcome::NotOk, "", "", ""},
        {"garbled", "demo1234", ReplyOutcome::Unusable, "", "", ""},
        {"badid", "demo1234", ReplyOutcome::Unusable, "", "", ""},
        {"badfile", "demo1234", ReplyOutcome::Unusable, "", "", ""},
        {"ownini", "demo1234", ReplyOutcome::Unusable, "", "", ""},
        {"ownstore", "demo1234", ReplyOutcome::Unusable, "", "", ""},
        {"ownwal", "demo1234", ReplyOutcome::Unusable, "", "", ""},
        {"owncred", "demo1234", ReplyOutcome::Unusable, "", "", ""},
        {"ownplays", "demo1234", ReplyOutcome::Unusable, "", "", ""},
        {"owntemp", "demo1234", ReplyOutcome::Unusable, "", "", ""},
        {"ownasset", "demo1234", ReplyOutcome::Unusable, "", "", ""},
    };
    for (const auto& c : cases) {
        const auto j = login(c.user, c.password);
        EXPECT_EQ(j.outcome, c.outcome) << c.user << ": " << j.problem;
        // The remaining fields are compared for accepted replies alone; their expected values are
        // left empty in the other rows.
        if (c.outcome != ReplyOutcome::Accepted) continue;
        EXPECT_EQ(j.reply.data.userType, c.userType) << c.user;
        EXPECT_EQ(j.reply.data.firstlogin, c.firstlogin) << c.user;
        EXPECT_EQ(j.reply.FileName, c.fileName) << c.user;
        EXPECT_TRUE(accounts::isDownloadSource(j.reply.fileDetail.url)) << c.user;
        // Asserted before the dereference below, since the version is optional.
        ASSERT_TRUE(j.targetVersion);
        EXPECT_FLOAT_EQ(*j.targetVersion, 1.0f);
    }
}

// Being accepted says only that the reply is well formed. What it contains is judged at the point
// of use: the download address is checked by isDownloadSource, and the names pass through
// logoFileName before they become file names.
TEST_F(AccountServerTest, OutdatedAppAndHostileReplies) {
    const auto outdated = login("update", "demo1234");
    ASSERT_EQ(outdated.outcome, ReplyOutcome::Accepted);
    EXPECT_FLOAT_EQ(*outdated.targetVersion, 99.0f);

    const auto fileUrl = login("fileurl", "demo1234");
    ASSERT_EQ(fileUrl.outcome, ReplyOutcome::Accepted);
    EXPECT_FALSE(accounts::isDownloadSource(fileUrl.reply.fileDetail.url));
    EXPECT_FALSE(accounts::isDownloadSource(fileUrl.reply.data.profilePic));

    const auto evil = login("evilschool", "demo1234");
    ASSERT_EQ(evil.outcome, ReplyOutcome::Accepted);
    const auto writes = accounts::accountWrites(LoginEndpoint::Login, evil.reply);
    // The school name is handed on unchanged, slashes and dots included. It is the file name
    // derived from it that must be bare, as the next lines check.
    EXPECT_EQ(*accounts::findText(writes.writes, "SchoolName"), "../../etc/Evil School/");
    EXPECT_TRUE(accounts::isBareFileName(accounts::logoFileName(*accounts::findText(writes.writes, "SchoolName"))));
    EXPECT_TRUE(accounts::isBareFileName(accounts::logoFileName(writes.studentName)));
    EXPECT_EQ(writes.parentTimer, INT_MAX);
}

TEST_F(AccountServerTest, AccountFilesAreTheSyllabusOrThePupilList) {
    const auto pupil = login("pupil", "demo1234");
    const Answer syllabus = fetch(pupil.reply.fileDetail.url);
    ASSERT_EQ(syllabus.status, 200);
    const engine::Value root = engine::parsePlist(syllabus.body);
    ASSERT_TRUE(accounts::holdsExpectedContent(accounts::AccountFileKind::Syllabus, root));
    // The numbers sit four maps deep: subject, topic, sub-topic and then its "Worksheet" map. A
    // set is used because the same worksheet may be listed in several places.
    std::set<int> worksheets;
    for (const auto& subject : root["Subject"].asMap())
        for (const auto& topic : subject.value.asMap())
            for (const auto& sub : topic.value.asMap())
                for (const auto& w : sub.value["Worksheet"].asMap()) worksheets.insert(w.value.asInt());
    for (int n = 5101; n <= 5200; ++n) EXPECT_TRUE(worksheets.count(n)) << n;
    // 5101 to 5200 are exactly 100 numbers, so more than 100 distinct ones means that the syllabus
    // also has worksheets outside that range.
    EXPECT_GT(worksheets.size(), 100u);

    const auto teacher = login("teacher", "demo1234");
    const Answer list = fetch(teacher.reply.fileDetail.url);
    ASSERT_EQ(list.status, 200);
    const engine::Value pupils = engine::parsePlist(list.body);
    ASSERT_TRUE(accounts::holdsExpectedContent(accounts::AccountFileKind::PupilList, pupils));
    // An assertion, because the indexing below relies on the list having entries.
    ASSERT_EQ(pupils.size(), 3u);
    EXPECT_EQ(pupils[0]["User Name"].asString(), "pupil");
    EXPECT_EQ(pupils[0]["Full Name"].asString(), "Asha Rao");

    const std::string files = server->origin() + "tobbleApp/ffff/";
    // The escapes are decoded by the server after splitting, so "..%2Faccounts.json" arrives as
    // one segment that names a file in the parent folder. It must be answered like a file that
    // doesn't exist.
    for (const char* name : {"accounts.json", "%2E%2E", "..%2Faccounts.json", "missing.plist"})
        EXPECT_EQ(fetch(files + name).status, 404) << name;
}

TEST_F(AccountServerTest, PupilSignInFromTheList) {
    const Answer a = send(AccountServer::studentLogin(config, "kgpupil"));
    const auto j = accounts::judgeLoginReply(LoginEndpoint::StudentLogin, a.status, a.body);
    ASSERT_EQ(j.outcome, ReplyOutcome::Accepted) << j.problem;
    EXPECT_EQ(j.reply.FileName, "syllabus_kg.plist");
    EXPECT_EQ(j.reply.data.userId, "1003");
    EXPECT_EQ(fetch(j.reply.fileDetail.url).status, 200);
    for (const std::string& picture : {j.reply.data.SchoolLogo, j.reply.data.profilePic}) {
        const Answer png = fetch(picture);
        EXPECT_EQ(png.status, 200);
        // These eight bytes are the PNG signature. They show that a picture was served and not an
        // error page with status 200.
        EXPECT_EQ(png.body.substr(0, 8), "\x89PNG\r\n\x1a\n");
    }
    // Only pupils on a teacher's list, and no teacher, can be signed in this way.
    for (const char* other : {"update", "teacher", "nobody", ""}) {
        // "update" can log in with its own password, as another test shows, yet it is refused
        // here: having an account isn't enough for this route.
        const Answer refused = send(AccountServer::studentLogin(config, other));
        EXPECT_EQ(accounts::judgeLoginReply(LoginEndpoint::StudentLogin, refused.status, refused.body).outcome,
                  ReplyOutcome::Refused)
            << other;
    }
}

TEST_F(AccountServerTest, ParentPassword) {
    struct Case {
        const char* userId;
        const char* password;
        ReplyOutcome outcome;
        float target;
    } cases[] = {
        {"1001", "parent12", ReplyOutcome::Accepted, 1.0f}, {"1001", "wrong", ReplyOutcome::Refused, 1.0f},
        {"3002", "p/q r%", ReplyOutcome::Accepted, 1.0f},  {"3001", "parent12", ReplyOutcome::Accepted, 99.0f},
        {"9999", "parent12", ReplyOutcome::Refused, 1.0f},
    };
    for (const auto& c : cases) {
        const Answer a = send(AccountServer::checkParentPassword(config, c.userId, c.password));
        const auto j = accounts::judgeLoginReply(LoginEndpoint::ParentPassword, a.status, a.body);
        EXPECT_EQ(j.outcome, c.outcome) << c.userId;
        // Checked for refused passwords as well, so a refusal also has to carry the target
        // version. In the login test that field is looked at for accepted replies only.
        ASSERT_TRUE(j.targetVersion);
        EXPECT_FLOAT_EQ(*j.targetVersion, c.target) << c.userId;
    }
}

TEST_F(AccountServerTest, OneTimeCodeConfirmsTheNumberOnce) {
    // A server of its own: confirming changes what later logins of the account say.
    const std::string store = root + "/otp-store";
    std::filesystem::create_directory(store);
    auto own = startServer(store);
    accounts::ServerConfig c = config;
    c.serverUrl = own->origin();
    // Sends to this test's server and reduces the reply to its outcome. The port has to be passed
    // along with the changed serverUrl, because send() compares the address with the origin it
    // builds from that port.
    auto otp = [&](std::optional<AccountRequest> r) {
        const Answer a = send(r, own->port());
        return accounts::judgeOtpReply(a.status, a.body).outcome;
    };
    EXPECT_EQ(otp(AccountServer::sendOtp(c, "newpupil", "9999999999", "a@b.in")), OtpOutcome::Fail);  // taken
    EXPECT_EQ(otp(AccountServer::sendOtp(c, "nobody", "9876543210", "a@b.in")), OtpOutcome::Fail);
    EXPECT_EQ(otp(AccountServer::checkOtp(c, "9876543210", "123456")), OtpOutcome::Fail);  // nothing sent yet
    // The steps depend on each other: the same number and code that failed one line earlier are
    // accepted after this one, a wrong code in between doesn't use up the right one, and a success
    // does.
    EXPECT_EQ(otp(AccountServer::sendOtp(c, "newpupil", "9876543210", "a@b.in")), OtpOutcome::Success);
    EXPECT_EQ(otp(AccountServer::checkOtp(c, "9876543210", "000000")), OtpOutcome::Fail);
    EXPECT_EQ(otp(AccountServer::checkOtp(c, "9876543210", "123456")), OtpOutcome::Success);
    EXPECT_EQ(otp(AccountServer::checkOtp(c, "9876543210", "123456")), OtpOutcome::Fail);  // used up

    const Answer a = send(AccountServer::login(c, "newpupil", "demo1234"), own->port());
    const auto j = accounts::judgeLoginReply(LoginEndpoint::Login, a.status, a.body);
    ASSERT_EQ(j.outcome, ReplyOutcome::Accepted);
    // The login test sees "yes" for this account on the shared server; confirming the number is
    // what turns it into "no".
    EXPECT_EQ(j.reply.data.firstlogin, "no");
}

TEST_F(AccountServerTest, UploadIsStoredAndServedBackByteForByte) {
    std::string content = "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict/></plist>\n";
    // The tail holds what a careless multipart reader or C string would trip over: line breaks
    // with dashes, a zero byte and 0xff. The length is given because of the zero: 2 + 16 + 2 + 1 +
    // 1 = 22 bytes.
    content += std::string("\r\n--not a boundary\r\n\0\xff", 22);
    const std::string name = "PlayedWorksheetDataOfUser1001.plist";
    const Answer up = send(AccountServer::progressUpload(config, name, content));
    ASSERT_EQ(up.status, 200) << up.body;

    const Answer down = fetch(*AccountServer::progressDownloadUrl(config, name));
    ASSERT_EQ(down.status, 200);
    EXPECT_EQ(down.body, content);
    // Read from disk as well, in binary mode, so that a change made on storing and undone on
    // serving would still show.
    std::ifstream stored(server->storeDir() + "/" + name, std::ios::binary);
    const std::string onDisk((std::istreambuf_iterator<char>(stored)), std::istreambuf_iterator<char>());
    EXPECT_EQ(onDisk, content);

    // A second upload replaces the first; an empty one is stored empty.
    ASSERT_EQ(send(AccountServer::progressUpload(config, name, "")).status, 200);
    EXPECT_EQ(fetch(*AccountServer::progressDownloadUrl(config, name)).body, "");
}

TEST_F(AccountServerTest, UploadNamesMustBePlainFileNames) {
    // The names go through the app's builder, which passes them on as they are; the refusal with
    // 400 is the server's.
    for (const char* name : {"../evil.plist", "..", "a b.plist", "", "sub/evil.plist"}) {
        const Answer up = send(AccountServer::progressUpload(config, name, "x"));
        EXPECT_EQ(up.status, 400) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(root + "/evil.plist"));
    EXPECT_FALSE(std::filesystem::exists(server->storeDir() + "/sub"));

    AccountRequest noPart = *AccountServer::progressUpload(config, "f.plist", "x");
    const std::string field = "name=\"mobileFile\"";
    // Renames the form field and leaves the rest of the body alone, so the request is well formed
    // but lacks the part the server looks for. httplib sets Content-Length from the changed body,
    // so the shorter name does no harm.
    noPart.requestData.replace(noPart.requestData.find(field), field.size(), "name=\"otherFile\"");
    EXPECT_EQ(send(noPart).status, 400);

    // No test in this suite uploads a file for this user, so a download has to find nothing.
    EXPECT_EQ(fetch(*AccountServer::progressDownloadUrl(config, "PlayedWorksheetDataOfUser42.plist")).status, 404);
    EXPECT_EQ(fetch(server->origin() + "tobbleApp/uploads/%2E%2E").status, 404);
}

TEST_F(AccountServerTest, RequestDataOnGetDoesNotSpoilTheNextRequest) {
    // Two JSON requests with request data on one kept-alive client.
    httplib::Client client("127.0.0.1", server->port());
    client.set_keep_alive(true);
    client.set_read_timeout(5, 0);
    for (int i = 0; i < 3; ++i) {
        httplib::Request req;
        req.method = "GET";
        req.path = "/tobbleApp/login/pupil/demo1234";
        // If the server left this data unread, it would stay on the kept-alive connection and be
        // taken for the start of the next request, which would then fail. The first round alone
        // can't show that, hence the loop.
        req.body = config.requestData();
        httplib::Response res;
        httplib::Error error = httplib::Error::Success;
        ASSERT_TRUE(client.send(req, res, error)) << i;
        EXPECT_EQ(res.status, 200);
        EXPECT_EQ(accounts::judgeLoginReply(LoginEndpoint::Login, res.status, res.body).outcome,
                  ReplyOutcome::Accepted);
    }
}

TEST_F(AccountServerTest, ASecondServerCannotShareThePort) {
    ServerOptions options;
    options.dataDir = LUMAKIN_ACCOUNT_SERVER_DATA;
    options.storeDir = root + "/store";
    options.port = server->port();
    // Uses the shared server's port and store on purpose. start() must report the failure through
    // its result and error(), because with a reused port on Linux both could listen and the kernel
    // would spread connections between them. Several logins follow below since a single one might
    // happen to reach the right server.
    LocalAccountServer second(options);
    EXPECT_FALSE(second.start());
    EXPECT_EQ(second.error(), "cannot listen on 127.0.0.1:" + std::to_string(server->port()) + ": the port is taken");
    // The first one still answers every request.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(login("pupil", "demo1234").outcome, ReplyOutcome::Accepted);
}

// A loopback socket connected to the port (-1 when it cannot connect).
int connectTo(int port) {
    // The caller owns the returned socket and has to close it; on a failed connect it is closed
    // here.
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) return -1;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    ::inet_pton(AF_INET, "127.0.0.1", &addr.sin_addr);
    if (::connect(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(s);
        return -1;
    }
    return s;
}

// What arrives on the socket within the time, up to the peer's close (or `until` seen).
std::string receive(int s, std::chrono::milliseconds within, const std::string& until = "") {
    std::string got;
    // One deadline for the whole call: each poll waits only for the time that is left, so a peer
    // sending byte by byte can't stretch it.
    const auto end = std::chrono::steady_clock::now() + within;
    for (int reads = 0; reads < 100; ++reads) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd p{s, POLLIN, 0};
        // The remaining time is tested first because poll takes a negative timeout as "wait
        // forever".
        if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
        char buf[4096];
        const ssize_t n = ::recv(s, buf, sizeof buf, 0);
        if (n <= 0) break;
        got.append(buf, static_cast<size_t>(n));
        // Searches all the text so far, since the mark may be split over two reads. Bytes that
        // came along behind it are returned too.
        if (!until.empty() && got.find(until) != std::string::npos) break;
    }
    return got;
}

TEST_F(AccountServerTest, SlowClientsCannotHoldTheWorkers) {
    // Four times as many sockets as workers, each sending a header line now and then and never ending the header.
    std::vector<int> slow;
    for (int i = 0; i < 64; ++i) {
        const int s = connectTo(server->port());
        ASSERT_GE(s, 0);
        const std::string start = "GET /tobbleApp/login/pupil/demo1234 HTTP/1.1\r\n";
        ::send(s, start.data(), start.size(), MSG_NOSIGNAL);
        slow.push_back(s);
    }
    // Tells the trickling thread to stop as soon as the measured request is done, so that a good
    // run doesn't last the full 60 rounds.
    std::atomic<bool> answered{false};
    std::thread trickle([&] {
        for (int k = 0; k < 60 && !answered; ++k) {  // at most 12 s
            // MSG_NOSIGNAL matters here: the server closes these sockets while the thread is still
            // writing, and a plain send would then raise SIGPIPE and end the test program.
            for (int s : slow) ::send(s, "X-Slow: 1\r\n", 11, MSG_NOSIGNAL);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // every slow socket has begun its header
    httplib::Client client("127.0.0.1", server->port());
    // Longer than the 12 s of trickling, so a late answer is still received and fails on the time
    // bound below.
    client.set_read_timeout(20, 0);
    const auto asked = std::chrono::steady_clock::now();
    auto res = client.Get("/tobbleApp/login/pupil/demo1234");
    const auto took = std::chrono::steady_clock::now() - asked;
    answered = true;
    // Joined before the first assertion that can leave the test, as destroying a running
    // std::thread terminates the program. The sockets also stay open until the thread has stopped
    // using them.
    trickle.join();
    ASSERT_TRUE(res);
    EXPECT_EQ(accounts::judgeLoginReply(LoginEndpoint::Login, res->status, res->body).outcome, ReplyOutcome::Accepted);
    EXPECT_LT(took, std::chrono::seconds(1));
    // The server ended every slow connection (after at most an error reply).
    for (int s : slow) {
        char buf[512];
        ssize_t n = 1;
        // An error reply may arrive before the close, so reading goes on until recv returns 0
        // (closed) or less (reset). Starting n at 1 lets the loop begin.
        for (int reads = 0; n > 0 && reads < 20; ++reads) {
            pollfd p{s, POLLIN, 0};
            ASSERT_GT(::poll(&p, 1, 10000), 0) << "a slow connection is still open";
            n = ::recv(s, buf, sizeof buf, 0);
        }
        EXPECT_LE(n, 0);
        ::close(s);
    }
}

// The request as it goes over the wire: the header, then the body.
std::pair<std::string, std::string> onTheWire(const AccountRequest& r, const std::string& origin) {
    // origin ends with a slash; cutting one character less keeps that slash as the start of the
    // path.
    std::string head = (r.method == AccountRequest::Method::POST ? "POST " : "GET ") + r.url.substr(origin.size() - 1) +
                       " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    for (const auto& line : r.headers) head += line + "\r\n";
    head += "Content-Length: " + std::to_string(r.requestData.size()) + "\r\n\r\n";
    return {head, r.requestData};
}

// Sends the header at once and the body in pieces of `piece` bytes each `every` (stopping
// early when the server has answered or closed); what came back.
std::string sendAtPace(int port, const std::pair<std::string, std::string>& request, size_t piece,
                       std::chrono::milliseconds every) {
    const int s = connectTo(port);
    if (s < 0) return "";
    ::send(s, request.first.data(), request.first.size(), MSG_NOSIGNAL);
    for (size_t at = 0; at < request.second.size(); at += piece) {
        pollfd p{s, POLLIN, 0};
        // A poll with no waiting time: anything readable, be it a reply or a close, means that the
        // server has decided, and further pieces would be pointless.
        if (::poll(&p, 1, 0) > 0) break;
        // The last piece may be shorter: for 25 bytes in pieces of 10 the sizes are 10, 10 and 5.
        const size_t n = std::min(piece, request.second.size() - at);
        if (::send(s, request.second.data() + at, n, MSG_NOSIGNAL) != static_cast<ssize_t>(n)) break;
        std::this_thread::sleep_for(every);
    }
    const std::string reply = receive(s, std::chrono::milliseconds(5000), "\r\n\r\n");
    ::close(s);
    return reply;
}

TEST_F(AccountServerTest, ABodyAtAnHonestPaceIsTakenHoweverLongAndATrickleIsCut) {
    std::string progress = "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict>";
    while (progress.size() < 400000) progress += "<key>Worksheet1</key><dict><key>ID</key><integer>1</integer></dict>";
    progress += "</dict></plist>\n";
    struct Row {
        const char* what;
        std::string file;
        // `bytes` is how much of the progress text is uploaded; the multipart wrapping comes on
        // top. `piece` and `every` set the pace.
        size_t bytes, piece;
        std::chrono::milliseconds every;
        bool taken;
        std::string reply;
    } rows[] = {
        // About 4 s, past the header's deadline, well above the least rate.
        {"400 kB at 100 kB/s", "PlayedWorksheetDataOfUser8.plist", progress.size(), 10000, std::chrono::milliseconds(100),
         true, ""},
        // Under the least rate from the start: cut once the slack is spent.
        {"10 bytes a second", "PlayedWorksheetDataOfUser9.plist", 200, 1, std::chrono::milliseconds(100), false, ""},
    };
    // Both uploads run side by side, so the test takes as long as the slower one. Each thread
    // writes the reply of its own row, and the rows are read after the joins.
    std::vector<std::thread> clients;
    for (Row& r : rows)
        clients.emplace_back([&r, &progress] {
            const auto request =
                onTheWire(*AccountServer::progressUpload(config, r.file, progress.substr(0, r.bytes)), server->origin());
            r.reply = sendAtPace(server->port(), request, r.piece, r.every);
        });
    for (std::thread& t : clients) t.join();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(r.reply.rfind("HTTP/1.1 200 ", 0) == 0, r.taken) << r.reply;
        // A body that was cut off must leave no file behind, not even a partial one.
        EXPECT_EQ(std::filesystem::exists(server->storeDir() + "/" + r.file), r.taken);
    }
    EXPECT_EQ(fetch(*AccountServer::progressDownloadUrl(config, rows[0].file)).body, progress);
}

TEST_F(AccountServerTest, PastTheBoundTheConnectionThatWaitedLongestGivesWay) {
    // Declared before the server and therefore destroyed after it, so the store folder outlives
    // its user. The separate server keeps the many sockets from pushing out connections of the
    // shared one.
    testing_support::TempFolder store("account-server-bound");
    const auto own = startServer(store.dir());
    // One client holds more sockets than the bound, each with a request begun and stalled.
    constexpr size_t kPast = 44;
    std::vector<int> held;
    // The sockets are kept in the order they connected, so held[0] has waited longest and the
    // first kPast entries are the ones expected to give way.
    for (size_t i = 0; i < GuardedHttpServer::kMaxConnections + kPast; ++i) {
        const int s = connectTo(own->port());
        ASSERT_GE(s, 0) << i;
        ::send(s, "GET /tobbleApp/", 15, MSG_NOSIGNAL);
        held.push_back(s);
    }
    // The first ones gave their places up, each told so.
    for (size_t i = 0; i < kPast; ++i) {
        const std::string reply = receive(held[i], std::chrono::milliseconds(1000));
        EXPECT_EQ(reply.rfind("HTTP/1.1 503 ", 0), 0u) << i << ": " << reply;
    }
    // Logins beside them are answered, the first in the place of the next held socket
    // (the later ones find the places of the earlier ones, closed by their clients).
    for (int i = 0; i < 8; ++i) {
        httplib::Client client("127.0.0.1", own->port());
        client.set_read_timeout(5, 0);
        auto res = client.Get("/tobbleApp/login/pupil/demo1234");
        ASSERT_TRUE(res) << i;
        EXPECT_EQ(accounts::judgeLoginReply(LoginEndpoint::Login, res->status, res->body).outcome,
                  ReplyOutcome::Accepted) << i;
    }
    // held[kPast] was the oldest socket left after the first 44 had gone, so the first login
    // displaced it.
    EXPECT_EQ(receive(held[kPast], std::chrono::milliseconds(1000)).rfind("HTTP/1.1 503 ", 0), 0u);
    // The newest held socket is still open: nothing came, no close.
    pollfd p{held.back(), POLLIN, 0};
    EXPECT_EQ(::poll(&p, 1, 0), 0);
    for (int s : held) ::close(s);
}

TEST_F(AccountServerTest, AClientWaitingForContinueGetsItOnce) {
    const AccountRequest upload = *AccountServer::progressUpload(config, "PlayedWorksheetDataOfUser7.plist", "<plist/>");
    std::string head = "POST " + upload.url.substr(server->origin().size() - 1) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    // Written by hand because the test has to hold back the body until the interim reply has
    // arrived; the HTTP client would do that by itself.
    for (const auto& line : upload.headers) head += line + "\r\n";
    head += "Expect: 100-continue\r\nContent-Length: " + std::to_string(upload.requestData.size()) + "\r\n\r\n";
    const int s = connectTo(server->port());
    ASSERT_GE(s, 0);
    ::send(s, head.data(), head.size(), MSG_NOSIGNAL);
    EXPECT_EQ(receive(s, std::chrono::milliseconds(5000), "\r\n\r\n"), "HTTP/1.1 100 Continue\r\n\r\n");
    ::send(s, upload.requestData.data(), upload.requestData.size(), MSG_NOSIGNAL);
    const std::string reply = receive(s, std::chrono::milliseconds(5000), "\r\n\r\n");
    // Also shows that the interim reply isn't repeated: a second one would stand here in front of
    // the 200.
    EXPECT_EQ(reply.rfind("HTTP/1.1 200 ", 0), 0u) << reply;
    ::close(s);
}

TEST_F(AccountServerTest, RequestLogHoldsNoSecrets) {
    // Runs after requests of every endpoint in this process (the list is shared).
    send(AccountServer::login(config, "pupil", "demo1234"));
    send(AccountServer::checkParentPassword(config, "1001", "parent12"));
    send(AccountServer::checkOtp(config, "9876543210", "123456"));
    std::lock_guard lock(logMutex);
    ASSERT_FALSE(requestLog.empty());
    // The path part allows no digits, so an id or a code can't slip through; the three digits at
    // the end are the status. The list of texts below catches secrets and names made of letters.
    const std::regex shape(R"((GET|POST) [A-Za-z ./()]+ -> \d{3})");
    for (const auto& line : requestLog) {
        EXPECT_TRUE(std::regex_match(line, shape)) << line;
        for (const char* secret : {"demo1234", "parent12", "123456", "9876543210", "pupil", "1001", "abcdefghi"})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
}

} // namespace
} // namespace account_server
