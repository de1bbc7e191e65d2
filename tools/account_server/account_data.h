#pragma once
// The local account server's accounts, read from "accounts.json" in its data
// folder. Plain data: the server keeps it read-only after loading.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace account_server {

// A fixed answer for accounts that stand for a broken server (tests).
struct RawReply {
    int status = 200;
    std::string body;
};

struct Account {
    std::string username, password, parentPassword;
    std::string userId, userType, firstname, lastname, classId, className, timeLimit, midTerm, firstlogin;
    std::string file;                  // the syllabus file in the data folder (pupils)
    std::vector<std::string> pupils;   // user names on the pupil list (teachers)
    nlohmann::ordered_json override;   // {"root": {...}, "data": {...}, "fileDetail": {...}} merged into replies
    std::optional<RawReply> reply;     // answered instead of a login reply
};

struct AccountData {
    std::string dataDir;
    std::string android = "1.0", ios = "1.0";
    std::string otpCode;
    std::vector<std::string> takenMobiles;
    std::string schoolName, schoolLogo;
    std::vector<Account> accounts;

    [[nodiscard]] const Account* byUsername(std::string_view username) const;
    [[nodiscard]] const Account* byUserId(std::string_view userId) const;
    // True when a pupil appears on some teacher's list.
    [[nodiscard]] bool onAPupilList(std::string_view username) const;
    // True when `name` is the syllabus file of some account.
    [[nodiscard]] bool isSyllabusFile(std::string_view name) const;
};

// Reads "accounts.json" in `dataDir` ("users" and "odd" accounts). Nothing, with
// `error` set, when the file is missing or malformed.
[[nodiscard]] std::optional<AccountData> loadAccountData(const std::string& dataDir, std::string& error);

} // namespace account_server
