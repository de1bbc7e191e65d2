#include "core/protocol/account_files.h"

#include "core/protocol/safe_names.h"

namespace accounts {

namespace {

std::optional<std::string> named(const char* prefix, std::string_view userId, const char* suffix) {
    if (!isPlainUserId(userId)) return std::nullopt;
    return std::string(prefix) + std::string(userId) + suffix;
}

} // namespace

std::optional<std::string> progressFileName(std::string_view userType, std::string_view userId) {
    if (userType == "teacher") return schoolProgressFileName(userId);
    return named("PlayedWorksheetDataOfUser", userId, ".plist");
}

std::optional<std::string> schoolProgressFileName(std::string_view userId) {
    return named("PlayedWorksheetDataAtSchool", userId, ".plist");
}

std::optional<std::string> profilePicFileName(std::string_view userId) {
    return named("ProfilePicOfUser", userId, ".jpg");
}

std::string logoFileName(std::string_view displayText) { return fileNameTextOf(displayText) + "_logo.jpg"; }

AccountFileKind accountFileKind(bool teachersOwnLogin) {
    return teachersOwnLogin ? AccountFileKind::PupilList : AccountFileKind::Syllabus;
}

bool holdsExpectedContent(AccountFileKind kind, const engine::Value& root) {
    switch (kind) {
    case AccountFileKind::Syllabus: return root.isMap() && root.find("Subject") != nullptr;
    case AccountFileKind::PupilList: return root.isArray();
    case AccountFileKind::Progress: return root.isMap();
    }
    return false;
}

} // namespace accounts
