#include "accounts/sync/sync_route.h"

namespace accounts {

SyncRoute loginFormRoute(float deviceVersion, float targetVersion, std::string_view userType,
                         std::string_view firstlogin) {
    if (deviceVersion < targetVersion) return SyncRoute::OutOfDate;
    if (userType == "teacher") return SyncRoute::PupilList;
    if (firstlogin == "yes") return SyncRoute::ContactForm;
    return SyncRoute::SubjectMenu;
}

} // namespace accounts
