/*
 * Loads the accounts of the local server from JSON and answers lookups on them. loadAccountData()
 * checks the file as a whole, then turns each entry into an Account through accountOf(), whose
 * helpers replace absent or wrongly typed values with fallbacks. Only an unreadable file, a root
 * that is not an object or an empty account list makes loading fail. The lookups are linear scans
 * over the loaded list.
 */
#include "tools/account_server/account_data.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace account_server {

namespace {

using Json = nlohmann::ordered_json;

// A value of another type counts as absent: the number 12 gives the fallback, not "12".
std::string textOf(const Json& object, const char* key, std::string fallback = {}) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// Only JSON integers count, so 200.0 or "200" gives the fallback.
int intOf(const Json& object, const char* key, int fallback) {
    const auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

Account accountOf(const Json& j) {
    Account a;
    a.username = textOf(j, "username");
    a.password = textOf(j, "password");
    a.parentPassword = textOf(j, "parent_password");
    a.userId = textOf(j, "userId");
    a.userType = textOf(j, "userType");
    a.firstname = textOf(j, "firstname");
    a.lastname = textOf(j, "lastname");
    a.classId = textOf(j, "classId");
    a.className = textOf(j, "className");
    a.timeLimit = textOf(j, "timeLimit");
    a.midTerm = textOf(j, "mid_term");
    a.firstlogin = textOf(j, "firstlogin");
    a.file = textOf(j, "file");
    if (const auto it = j.find("pupils"); it != j.end() && it->is_array())
        for (const auto& p : *it)
            if (p.is_string()) a.pupils.push_back(p.get<std::string>());
    if (const auto it = j.find("override"); it != j.end() && it->is_object()) a.override = *it;
    // The object's presence alone sets the reply: an empty {} becomes status 200 with an empty
    // body.
    if (const auto it = j.find("reply"); it != j.end() && it->is_object())
        a.reply = RawReply{intOf(*it, "status", 200), textOf(*it, "body")};
    return a;
}

} // namespace

// The first match wins. The pointer refers into `accounts`, so it is valid only while that list is
// unchanged.
const Account* AccountData::byUsername(std::string_view username) const {
    for (const auto& a : accounts)
        if (a.username == username) return &a;
    return nullptr;
}

const Account* AccountData::byUserId(std::string_view userId) const {
    // Accounts without an id hold an empty string; skipping them keeps an empty query from
    // matching one.
    for (const auto& a : accounts)
        if (!a.userId.empty() && a.userId == userId) return &a;
    return nullptr;
}

bool AccountData::onAPupilList(std::string_view username) const {
    for (const auto& a : accounts)
        if (std::find(a.pupils.begin(), a.pupils.end(), username) != a.pupils.end()) return true;
    return false;
}

bool AccountData::isSyllabusFile(std::string_view name) const {
    for (const auto& a : accounts)
        if (!a.file.empty() && a.file == name) return true;
    return false;
}

std::optional<AccountData> loadAccountData(const std::string& dataDir, std::string& error) {
    const std::string path = dataDir + "/accounts.json";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, malformed text yields a discarded value, which the next check turns
    // into an error.
    const Json root = Json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded() || !root.is_object()) {
        error = path + " is not a JSON object";
        return std::nullopt;
    }
    AccountData data;
    data.dataDir = dataDir;
    // Passing the current value as the fallback keeps the default "1.0" when the key is absent.
    data.android = textOf(root, "Android", data.android);
    data.ios = textOf(root, "IOS", data.ios);
    data.otpCode = textOf(root, "otp_code");
    if (const auto it = root.find("taken_mobiles"); it != root.end() && it->is_array())
        for (const auto& m : *it)
            if (m.is_string()) data.takenMobiles.push_back(m.get<std::string>());
    if (const auto it = root.find("school"); it != root.end() && it->is_object()) {
        data.schoolName = textOf(*it, "name");
        data.schoolLogo = textOf(*it, "logo");
    }
    // "users" are added first, so they win over "odd" accounts with the same name in the lookups.
    for (const char* group : {"users", "odd"})
        if (const auto it = root.find(group); it != root.end() && it->is_array())
            for (const auto& j : *it)
                if (j.is_object()) data.accounts.push_back(accountOf(j));
    if (data.accounts.empty()) {
        error = path + " holds no accounts";
        return std::nullopt;
    }
    return data;
}

} // namespace account_server
