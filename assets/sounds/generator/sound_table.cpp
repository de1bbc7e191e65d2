/*
 * Turns the tab-separated tables into one list of rows and a list of complaints, and names the
 * recipe behind a row. readTables hands the files of both folders to readTable with the same
 * TableRead, so a name repeated in another file or folder is still compared with its first row. A
 * bad line adds an error and reading goes on, so one run can report several.
 */
#include "assets/sounds/generator/sound_table.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace sounds {
namespace {

// The length test refuses a lone ".ogg" and keeps the compare from starting before the text.
bool bareOggName(const std::string& f) {
    return f.size() > 4 && f.compare(f.size() - 4, 4, ".ogg") == 0 && f.find('/') == std::string::npos &&
           f.find('\\') == std::string::npos && f.front() != '.' && f.front() != ' ' && f.back() != ' ';
}

// Tabs are kept; a string of nothing but spaces comes back empty.
std::string trimmed(std::string s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == ' ')) s.pop_back();
    size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return s.substr(i);
}

} // namespace

// One such letter is enough, so mixed text counts as Devanagari too. The casts matter where char
// is signed: there 0xE0 would compare as a negative number.
bool isDevanagari(const std::string& words) {
    // U+0900..U+097F is E0 A4 80 .. E0 A5 BF in UTF-8.
    for (size_t i = 0; i + 1 < words.size(); ++i)
        if (static_cast<unsigned char>(words[i]) == 0xE0 &&
            (static_cast<unsigned char>(words[i + 1]) == 0xA4 || static_cast<unsigned char>(words[i + 1]) == 0xA5))
            return true;
    return false;
}

void readTable(const std::string& text, Source source, const std::string& origin, TableRead& into) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::string where = origin + ":" + std::to_string(number);
        if (trimmed(line).empty() || trimmed(line).front() == '#') continue;
        // The line is split untrimmed, so spaces around the name survive and bareOggName refuses
        // them. Later tabs stay in the text.
        const size_t tab = line.find('\t');
        if (tab == std::string::npos) {
            into.errors.push_back(where + ": expected `file<TAB>" +
                                  (source == Source::Voice ? "words`" : "sox effects`"));
            continue;
        }
        SoundRow row{line.substr(0, tab), source, trimmed(line.substr(tab + 1)), where};
        if (!bareOggName(row.file)) {
            into.errors.push_back(where + ": \"" + row.file + "\" is not a bare .ogg file name");
            continue;
        }
        if (row.text.empty()) {
            into.errors.push_back(where + ": \"" + row.file + "\" has nothing to say or play");
            continue;
        }
        const auto same = std::find_if(into.rows.begin(), into.rows.end(),
                                       [&](const SoundRow& r) { return r.file == row.file; });
        // An exact repeat is dropped silently and the first row keeps its origin.
        if (same != into.rows.end()) {
            if (same->source != row.source || same->text != row.text)
                into.errors.push_back(where + ": \"" + row.file + "\" differs from " + same->origin);
            continue;
        }
        into.rows.push_back(std::move(row));
    }
    std::sort(into.rows.begin(), into.rows.end(), [](const SoundRow& a, const SoundRow& b) { return a.file < b.file; });
}

TableRead readTables(const std::string& dir) {
    namespace fs = std::filesystem;
    TableRead read;
    for (const auto& [folder, source] : {std::pair{"voices", Source::Voice}, std::pair{"effects", Source::Effect}}) {
        const fs::path root = fs::path(dir) / folder;
        std::vector<fs::path> files;
        std::error_code ec;
        // If the folder can't be opened the loop runs zero times and ec is set; the other folder
        // is still read.
        for (const fs::directory_entry& e : fs::directory_iterator(root, ec))
            if (e.is_regular_file() && e.path().extension() == ".tsv") files.push_back(e.path());
        if (ec) read.errors.push_back(root.string() + ": cannot list the folder");
        // Directory order is unspecified; sorting fixes which of two clashing rows counts as the
        // first.
        std::sort(files.begin(), files.end());
        for (const fs::path& f : files) {
            std::ifstream in(f, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            readTable(text.str(), source, std::string(folder) + "/" + f.filename().string(), read);
        }
    }
    return read;
}

std::string recipeKey(const SoundRow& row) {
    // Bump the version when the synthesis commands change, so every file is made again.
    constexpr const char* kVersion = "1";
    // A row saying "Well done" gives "1 english Well done". The origin is left out, so moving a
    // row to another table keeps its key.
    const std::string how = row.source == Source::Effect ? "effect" : isDevanagari(row.text) ? "hindi" : "english";
    return std::string(kVersion) + " " + how + " " + row.text;
}

} // namespace sounds
