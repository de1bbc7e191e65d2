#pragma once
// The points in which the login form's sync chain and the pupil list's differ.

namespace accounts {

struct SyncVariant {
    bool loginForm = true;             // else the pupil list
    bool alwaysSchoolProgressFile = false;
    float waitWithoutProgressFile = 1.0f;  // seconds before the download when nothing was uploaded
    const char* accountFileDone = "";
    const char* accountFileFailed = "";
    const char* accountFileMessage = "";   // message box, titled "Error"
    const char* progressDone = "";
};

inline constexpr SyncVariant kLoginFormSync{
    true, false, 1.0f, "Ohh Downloading Completed onFileTaskSuccess .....", "Ohh Error 1.............",
    "Download error please try again.", "Ohh Downloading Completed onFileTaskSuccess2..........."};

inline constexpr SyncVariant kPupilListSync{
    false, true, 2.0f, "Ohh Downloading Completed...........", "Ohh Error.............",
    "Download error please try again", "Ohh Downloading Completed..........."};

} // namespace accounts
