/*
 * Holds settings in one process-wide map, filled by load and set, and answers lookups from the
 * environment first, then the map. The getters go through find, so they share that precedence.
 * Loading adds to the existing entries instead of clearing them, so a later file or set overrides
 * earlier values key by key.
 */
#include "engine/base/settings.h"

#include "engine/base/app_identity.h"
#include "engine/base/log.h"

#include <cctype>
#include <cstdlib>
#include <fstream>

namespace engine {

namespace {
std::string g_path;

std::string trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

std::string envName(const std::string& key) {
    std::string name = appIdentity().envPrefix;
    for (char c : key) name += std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : '_';
    return name;
}
} // namespace

std::map<std::string, std::string>& Settings::entries() {
    static std::map<std::string, std::string> map;
    return map;
}

void Settings::load(const std::string& path) {
    // Kept even when the file cannot be opened.
    g_path = path;
    std::ifstream in(path);
    if (!in) return;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        const std::string t = trim(line);
        if (t.empty() || t[0] == '#') continue;
        const size_t eq = t.find('=');
        if (eq == std::string::npos) {
            log("settings: line %d of %s has no '='; ignored", lineNo, path.c_str());
            continue;
        }
        // Splits at the first '=', so "a = b=c" stores "b=c" under "a"; a repeated key keeps its
        // last value.
        entries()[trim(t.substr(0, eq))] = trim(t.substr(eq + 1));
    }
}

void Settings::set(const std::string& key, const std::string& value) { entries()[key] = value; }

void Settings::clear() {
    entries().clear();
    g_path.clear();
}

std::optional<std::string> Settings::find(const std::string& key) {
    // A variable set to an empty value still counts and hides the file's entry.
    if (const char* env = std::getenv(envName(key).c_str())) return std::string(env);
    auto it = entries().find(key);
    if (it != entries().end()) return it->second;
    return std::nullopt;
}

std::string Settings::get(const std::string& key, const std::string& fallback) {
    return find(key).value_or(fallback);
}

bool Settings::getBool(const std::string& key, bool fallback) {
    auto v = find(key);
    if (!v) return fallback;
    std::string s;
    for (char c : *v) s += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Other text, an empty value included, is false; the fallback serves only a missing key.
    return s == "1" || s == "true" || s == "yes" || s == "on";
}

const std::string& Settings::loadedPath() { return g_path; }

} // namespace engine
