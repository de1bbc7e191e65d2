#pragma once
// Where the login form's sync chain sends the user once everything has arrived.

#include <string_view>

namespace accounts {

enum class SyncRoute {
    OutOfDate,    // the installed app is older than the server's version
    PupilList,    // a teacher's own login
    ContactForm,  // a pupil's first login
    SubjectMenu,
};

// The device version strictly below the target is outdated; then "userType"
// exactly "teacher", then "firstlogin" exactly "yes".
[[nodiscard]] SyncRoute loginFormRoute(float deviceVersion, float targetVersion, std::string_view userType,
                                       std::string_view firstlogin);

} // namespace accounts
