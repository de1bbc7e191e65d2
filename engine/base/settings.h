#pragma once
// Run settings of the app: a small "key = value" file plus environment
// overrides. The app's environment variable <prefix><KEY> (key upper-cased, the
// prefix from engine/base/app_identity.h) wins over the file, the file over the
// caller's default. Nothing here is ever logged by value, because settings may
// hold tokens.

#include <map>
#include <optional>
#include <string>

namespace engine {

class Settings {
public:
    // Reads `path` (missing file = no entries). Lines: "key = value"; '#' starts a
    // comment line; blanks around key and value are trimmed.
    static void load(const std::string& path);
    // Sets a value as if the file held it (tests, command-line options).
    static void set(const std::string& key, const std::string& value);
    static void clear();

    [[nodiscard]] static std::optional<std::string> find(const std::string& key);
    [[nodiscard]] static std::string get(const std::string& key, const std::string& fallback = "");
    [[nodiscard]] static bool getBool(const std::string& key, bool fallback = false);
    [[nodiscard]] static const std::string& loadedPath();

private:
    static std::map<std::string, std::string>& entries();
};

} // namespace engine
