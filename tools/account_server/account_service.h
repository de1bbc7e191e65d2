#pragma once
// What the local account server answers, apart from HTTP: each request below
// "/tobbleApp/" as decoded path segments in, a status and a body out. Safe to call
// from several threads (the one-time codes are the only state that changes).

#include "tools/account_server/account_data.h"
#include "tools/account_server/upload_store.h"

#include <mutex>
#include <set>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace account_server {

// True when the two secrets are equal. Time depends only on the length of `given`,
// never on where the texts differ, so answers do not reveal a password byte by byte.
[[nodiscard]] bool secretsMatch(std::string_view stored, std::string_view given);

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
};

class AccountService {
public:
    // `origin` is the server's own address with a final "/" ("http://127.0.0.1:8765/").
    AccountService(AccountData data, std::string origin, UploadStore store);

    // A GET; `segments` follow "tobbleApp" ("login", user, password).
    [[nodiscard]] Reply get(const std::vector<std::string>& segments);
    // The progress upload's file part.
    [[nodiscard]] Reply upload(const std::string& fileName, const std::string& content);

    // The endpoint of a request for the request log: never a user name, password or code.
    [[nodiscard]] static std::string endpointOf(const std::vector<std::string>& segments);

    // The address of a file in the data folder whose part before the name is exactly
    // `prefixLength` characters long, as the app cuts it (37 for login, 44 for studentlogin).
    [[nodiscard]] std::string accountFileUrl(size_t prefixLength, const std::string& name) const;
    [[nodiscard]] std::string pictureUrl(const std::string& name) const;

private:
    [[nodiscard]] Reply login(const std::string& user, const std::string& password) const;
    [[nodiscard]] Reply studentLogin(const std::string& pupil) const;
    [[nodiscard]] Reply parentPassword(const std::string& userId, const std::string& password) const;
    [[nodiscard]] Reply sendOtp(const std::string& user, const std::string& mobile, const std::string& email);
    [[nodiscard]] Reply checkOtp(const std::string& mobile, const std::string& code);
    [[nodiscard]] Reply accountFile(const std::string& name) const;
    [[nodiscard]] Reply picture(const std::string& name) const;
    [[nodiscard]] Reply storedUpload(const std::string& name) const;

    [[nodiscard]] std::string firstloginOf(const Account& account) const;
    [[nodiscard]] std::string expand(const std::string& text) const;
    void applyOverride(const Account& account, nlohmann::ordered_json& reply) const;

    AccountData m_data;
    std::string m_origin;
    UploadStore m_store;

    mutable std::mutex m_mutex;
    std::map<std::string, std::string> m_pendingCodes;  // mobile -> user name
    std::set<std::string> m_confirmed;                  // user names whose number was confirmed
};

} // namespace account_server
