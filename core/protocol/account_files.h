#pragma once
// File names the account code derives from stored account data, and what a
// downloaded account file must hold before it may replace the one on the device.

#include "engine/services/value/value.h"

#include <optional>
#include <string>
#include <string_view>

namespace accounts {

// The progress file: "PlayedWorksheetDataAtSchool%s.plist" when `userType` is
// exactly "teacher", else "PlayedWorksheetDataOfUser%s.plist"; nothing when the
// id is not a plain account id (it names a file).
[[nodiscard]] std::optional<std::string> progressFileName(std::string_view userType, std::string_view userId);
// The pupil list's variant: always "PlayedWorksheetDataAtSchool%s.plist".
[[nodiscard]] std::optional<std::string> schoolProgressFileName(std::string_view userId);
// "ProfilePicOfUser%s.jpg"; nothing when the id is not plain.
[[nodiscard]] std::optional<std::string> profilePicFileName(std::string_view userId);
// "%s_logo.jpg" with the display text turned into file-name text.
[[nodiscard]] std::string logoFileName(std::string_view displayText);

enum class AccountFileKind {
    Syllabus,   // a dictionary with "Subject"
    PupilList,  // an array
    Progress,   // a dictionary
};

// The account file of a sign-in: the pupil list after a teacher's own login, else the syllabus.
[[nodiscard]] AccountFileKind accountFileKind(bool teachersOwnLogin);

// True when a parsed download holds what its kind needs.
[[nodiscard]] bool holdsExpectedContent(AccountFileKind kind, const engine::Value& root);

} // namespace accounts
