#include "tools/account_server/account_service.h"

#include "tools/account_server/pictures.h"

#include <fstream>
#include <sstream>

namespace account_server {

namespace {

using Json = nlohmann::ordered_json;

Reply json(const Json& body, int status = 200) { return Reply{status, body.dump(), "application/json"}; }

Reply notFound() { return json(Json{{"status", "0"}, {"message", "Not found"}}, 404); }

Json refusal() { return Json{{"status", "0"}, {"message", "Invalid username and password"}}; }

std::string xmlEscape(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

bool onlyChar(const std::string& s, char c) { return !s.empty() && s.find_first_not_of(c) == std::string::npos; }

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string pupilListName(const Account& teacher) { return "pupils_" + teacher.username + ".plist"; }

} // namespace

bool secretsMatch(std::string_view stored, std::string_view given) {
    // Every byte of `given` is looked at; a stored text that runs out counts as a difference.
    volatile unsigned char diff = stored.size() == given.size() ? 0 : 1;
    for (size_t i = 0; i < given.size(); ++i) {
        const unsigned char s = i < stored.size() ? static_cast<unsigned char>(stored[i]) : 0;
        diff = static_cast<unsigned char>(diff | (s ^ static_cast<unsigned char>(given[i])));
    }
    return diff == 0;
}

AccountService::AccountService(AccountData data, std::string origin, UploadStore store)
    : m_data(std::move(data)), m_origin(std::move(origin)), m_store(std::move(store)) {}

std::string AccountService::accountFileUrl(size_t prefixLength, const std::string& name) const {
    // origin + "tobbleApp/" + a folder of 'f's + "/", padded to the length the app cuts.
    const size_t fixed = m_origin.size() + std::string("tobbleApp/").size() + 1;
    const size_t folder = prefixLength > fixed ? prefixLength - fixed : 1;
    return m_origin + "tobbleApp/" + std::string(folder, 'f') + "/" + name;
}

std::string AccountService::pictureUrl(const std::string& name) const {
    return m_origin + "tobbleApp/pictures/" + name;
}

std::string AccountService::expand(const std::string& text) const {
    std::string out = text;
    const std::pair<std::string, std::string> marks[] = {
        {"{files37}", accountFileUrl(37, "")}, {"{files44}", accountFileUrl(44, "")}, {"{origin}", m_origin}};
    for (const auto& [mark, value] : marks)
        for (size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at + value.size()))
            out.replace(at, mark.size(), value);
    return out;
}

void AccountService::applyOverride(const Account& account, Json& reply) const {
    auto merge = [this](Json& into, const Json& from) {
        for (const auto& [key, value] : from.items()) into[key] = value.is_string() ? Json(expand(value)) : value;
    };
    if (const auto it = account.override.find("root"); it != account.override.end()) merge(reply, *it);
    for (const char* part : {"data", "fileDetail"})
        if (const auto it = account.override.find(part); it != account.override.end() && reply.contains(part))
            merge(reply[part], *it);
}

std::string AccountService::firstloginOf(const Account& account) const {
    std::lock_guard lock(m_mutex);
    return m_confirmed.count(account.username) ? "no" : account.firstlogin;
}

Reply AccountService::login(const std::string& user, const std::string& password) const {
    const Account* a = m_data.byUsername(user);
    if (!a || !secretsMatch(a->password, password)) return json(refusal());
    if (a->reply) return Reply{a->reply->status, a->reply->body, "application/json"};
    const bool teacher = a->userType == "teacher";
    Json reply{{"status", "1"},
               {"message", "Login successfully"},
               {"IOS", m_data.ios},
               {"Android", m_data.android},
               {"data",
                {{"firstname", a->firstname},
                 {"mid_term", a->midTerm},
                 {"timeLimit", a->timeLimit},
                 {"classId", a->classId},
                 {"SchoolName", m_data.schoolName},
                 {"profilePic", pictureUrl("profile_" + a->userId + ".png")},
                 {"userType", a->userType},
                 {"firstlogin", firstloginOf(*a)},
                 {"username", a->username},
                 {"lastname", a->lastname},
                 {"userId", a->userId},
                 {"className", a->className}}},
               {"fileDetail", {{"url", accountFileUrl(37, teacher ? pupilListName(*a) : a->file)}}}};
    applyOverride(*a, reply);
    return json(reply);
}

Reply AccountService::studentLogin(const std::string& pupil) const {
    // No password travels here; only pupils on a teacher's list can be signed in.
    const Account* a = m_data.byUsername(pupil);
    if (!a || a->userType != "student" || !m_data.onAPupilList(pupil)) return json(refusal());
    Json reply{{"status", "1"},
               {"message", "Login successfully"},
               {"data",
                {{"firstname", a->firstname},
                 {"mid_term", a->midTerm},
                 {"timeLimit", a->timeLimit},
                 {"classId", a->classId},
                 {"SchoolName", m_data.schoolName},
                 {"profilePic", pictureUrl("profile_" + a->userId + ".png")},
                 {"SchoolLogo", pictureUrl(m_data.schoolLogo + ".png")},
                 {"username", a->username},
                 {"lastname", a->lastname},
                 {"userId", a->userId},
                 {"className", a->className}}},
               {"fileDetail", {{"url", accountFileUrl(44, a->file)}, {"AnimationFileDetail", "none"}}}};
    applyOverride(*a, reply);
    return json(reply);
}

Reply AccountService::parentPassword(const std::string& userId, const std::string& password) const {
    const Account* a = m_data.byUserId(userId);
    Json reply = a && !a->parentPassword.empty() && secretsMatch(a->parentPassword, password)
                     ? Json{{"status", "1"}, {"message", "Password matched"}}
                     : Json{{"status", "0"}, {"message", "Wrong password"}};
    reply["IOS"] = m_data.ios;
    reply["Android"] = m_data.android;
    if (a) {
        if (const auto it = a->override.find("root"); it != a->override.end() && it->contains("Android"))
            reply["Android"] = (*it)["Android"];
    }
    return json(reply);
}

Reply AccountService::sendOtp(const std::string& user, const std::string& mobile, const std::string& email) {
    const Account* a = m_data.byUsername(user);
    bool taken = false;
    for (const auto& m : m_data.takenMobiles) taken = taken || m == mobile;
    if (!a || taken || mobile.size() != 10 || email.find('@') == std::string::npos)
        return json(Json{{"message", "Fail"}});
    std::lock_guard lock(m_mutex);
    m_pendingCodes[mobile] = a->username;
    return json(Json{{"message", "Success"}});
}

Reply AccountService::checkOtp(const std::string& mobile, const std::string& code) {
    std::lock_guard lock(m_mutex);
    const auto it = m_pendingCodes.find(mobile);
    if (it == m_pendingCodes.end() || m_data.otpCode.empty() || !secretsMatch(m_data.otpCode, code))
        return json(Json{{"message", "Fail"}});
    m_confirmed.insert(it->second);
    m_pendingCodes.erase(it);
    return json(Json{{"message", "Success"}});
}

Reply AccountService::accountFile(const std::string& name) const {
    for (const auto& a : m_data.accounts) {
        if (a.userType != "teacher" || pupilListName(a) != name) continue;
        std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<array>\n";
        for (const auto& username : a.pupils) {
            const Account* p = m_data.byUsername(username);
            const std::string full = p ? p->firstname + " " + p->lastname : username;
            xml += "  <dict>\n    <key>User Name</key><string>" + xmlEscape(username) +
                   "</string>\n    <key>Full Name</key><string>" + xmlEscape(full) + "</string>\n  </dict>\n";
        }
        xml += "</array>\n</plist>\n";
        return Reply{200, xml, "application/xml"};
    }
    // Only the syllabus files that accounts name are served from the data folder.
    if (!m_data.isSyllabusFile(name) || !UploadStore::isStorableName(name)) return notFound();
    std::ifstream in(m_data.dataDir + "/" + name, std::ios::binary);
    if (!in) return notFound();
    std::stringstream bytes;
    bytes << in.rdbuf();
    return Reply{200, bytes.str(), "application/xml"};
}

Reply AccountService::picture(const std::string& name) const {
    if (!endsWith(name, ".png")) return notFound();
    const std::string stem = name.substr(0, name.size() - 4);
    if (!m_data.schoolLogo.empty() && stem == m_data.schoolLogo)
        return Reply{200, drawPicture(PictureKind::Logo, stem), "image/png"};
    if (stem.rfind("profile_", 0) == 0 && m_data.byUserId(stem.substr(8)))
        return Reply{200, drawPicture(PictureKind::Profile, stem), "image/png"};
    return notFound();
}

Reply AccountService::storedUpload(const std::string& name) const {
    const auto bytes = m_store.get(name);
    if (!bytes) return notFound();
    return Reply{200, *bytes, "application/octet-stream"};
}

Reply AccountService::upload(const std::string& fileName, const std::string& content) {
    if (!UploadStore::isStorableName(fileName)) return Reply{400, "Bad file name", "text/plain"};
    if (!m_store.put(fileName, content)) return Reply{500, "File not stored", "text/plain"};
    return Reply{200, "File uploaded successfully", "text/plain"};
}

Reply AccountService::get(const std::vector<std::string>& s) {
    if (s.empty()) return notFound();
    const std::string& e = s[0];
    if (e == "login" && s.size() == 3) return login(s[1], s[2]);
    if (e == "studentlogin" && s.size() == 2) return studentLogin(s[1]);
    if (e == "sendotp" && s.size() == 4) return sendOtp(s[1], s[2], s[3]);
    if (e == "checkotp" && s.size() == 3) return checkOtp(s[1], s[2]);
    if (e == "chkParentPassword" && s.size() == 3) return parentPassword(s[1], s[2]);
    if (e == "uploads" && s.size() == 2) return storedUpload(s[1]);
    if (e == "pictures" && s.size() == 2) return picture(s[1]);
    if (onlyChar(e, 'f') && s.size() == 2) return accountFile(s[1]);
    return notFound();
}

std::string AccountService::endpointOf(const std::vector<std::string>& s) {
    if (s.empty()) return "(none)";
    static const char* const kKnown[] = {"login", "studentlogin", "sendotp", "checkotp", "chkParentPassword",
                                         "uploads", "pictures"};
    for (const char* k : kKnown)
        if (s[0] == k) return k;
    if (onlyChar(s[0], 'f')) return "account file";
    return "(unknown)";
}

} // namespace account_server
