#pragma once
// What the engine calls the app it runs. The host hands it in at start, before
// the first path, setting or log line is asked for; the engine itself names no
// app. Until then it reads no environment variable and uses a neutral folder.

#include <string>

namespace engine {

struct AppIdentity {
    // Environment variables are this prefix and a name: "DATA" (the writable
    // folder), "ASSETS" and "BUILD_ASSETS" (the asset roots), "QUIET" (no log
    // echo), "DEBUG" (echo debug lines) and, for each setting, its key in capitals.
    std::string envPrefix;
    std::string folderName = "app"; // the per-user preferences folder
    std::string version;            // the installed version the desktop host reports
    std::string assetRoot;          // asset roots when the environment names none
    std::string builtAssetRoot;
};

void setAppIdentity(AppIdentity identity);
[[nodiscard]] const AppIdentity& appIdentity();

// The app's environment variable `name` (envPrefix + name); "" when it is unset
// or empty, or when no prefix was handed in.
[[nodiscard]] std::string appEnv(const std::string& name);
// Whether that variable is set at all (also to an empty value).
[[nodiscard]] bool appEnvSet(const std::string& name);

} // namespace engine
