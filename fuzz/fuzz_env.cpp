/*
 * Prepares the process once, before libFuzzer sends it any input: it sets the app's names, turns
 * log echo off and picks a folder named after the process id, which becomes both the writable path
 * and the one search path.
 */
#include "fuzz/fuzz_env.h"

#include "app/lumakin_identity.h"
#include "engine/base/log.h"
#include "engine/services/files/file_utils.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

std::string& dataFolder() {
    static std::string folder;
    return folder;
}

// At the end of a run; a crash or time-out skips it (scripts/fuzz.sh removes what those leave).
void removeDataFolder() {
    std::error_code ec;
    if (!dataFolder().empty()) std::filesystem::remove_all(dataFolder(), ec);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    lumakin::useAppIdentity();
    engine::setLogEcho(false);
    std::error_code ec;
    const std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
    dataFolder() = ((ec ? std::filesystem::path("/tmp") : tmp) / ("lumakin-fuzz-" + std::to_string(::getpid()))).string();
    // Registered after the folder string is first built, so at exit this handler runs before that
    // static string is destroyed.
    std::atexit(removeDataFolder);
    engine::FileUtils::getInstance().setWritablePath(dataFolder());
    engine::FileUtils::getInstance().setSearchPaths({dataFolder()});
    return 0;
}
