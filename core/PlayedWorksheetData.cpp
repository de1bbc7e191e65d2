/*
 * Keeps each user's play totals in a property list, one dictionary per worksheet under a
 * "Worksheet<n>" key. The stored user type and id give the file's path, load() reads it into
 * m_root, addPlay() changes that tree in memory, and nothing reaches the disk until save().
 * m_state remembers whether the bytes read were a dictionary, and save() relies on it to keep an
 * unreadable file from being overwritten. summarise() adds up the records of a worksheet set.
 */
#include "core/PlayedWorksheetData.h"

#include "accounts/protocol/account_files.h"
#include "accounts/protocol/safe_names.h"
#include "core/persistent_keys.h"
#include "engine/base/log.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/plist/plist_file.h"
#include "engine/services/store/user_default.h"
#include "engine/services/value/text_convert.h"

#include <algorithm>
#include <climits>

using namespace engine;

namespace {

// Elements 0 and 1 hold the count and "Last Played"; the link follows the numbers.
constexpr int kMaxSetSize = kSelectedLevelSize - 3;

// Adds in 64 bits and clamps, so a full total stays put: INT_MAX + 1 gives INT_MAX instead of
// overflowing.
int saturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

} // namespace

// A negative count becomes 0 and one too large is cut, so a loop reading from element 2 stops
// before the link in the last element.
int boundedSetSize(const WorksheetSet& set) { return std::clamp(set[0], 0, kMaxSetSize); }

std::optional<std::string> PlayedWorksheetData::fileNameFor(std::string_view userType, std::string_view userId) {
    return accounts::progressFileName(userType, userId);
}

std::optional<std::string> PlayedWorksheetData::fileNameOfStoredUser() {
    KeyValueStore& store = UserDefault::getInstance();
    const std::string userId = store.getString(keys::UserId);
    auto name = fileNameFor(store.getString(keys::userType), userId);
    // The id itself is not logged: it is what was refused.
    if (!name) log("progress file: the stored UserId (%zu bytes) is not a plain account id; progress is not kept", userId.size());
    return name;
}

std::optional<std::string> PlayedWorksheetData::pathOfStoredUser() {
    auto name = fileNameOfStoredUser();
    if (!name) return std::nullopt;
    return FileUtils::getInstance().getWritablePath() + *name;
}

PlayedWorksheetData PlayedWorksheetData::parse(std::string_view bytes) {
    PlayedWorksheetData data;
    Value root = parsePlist(bytes);
    if (root.isMap()) {
        data.m_state = State::Read;
        data.m_root = std::move(root);
    } else {
        data.m_state = State::Unreadable;
    }
    return data;
}

// A missing file is not an error: the object keeps its default state, so save() has nothing to
// move aside.
PlayedWorksheetData PlayedWorksheetData::load(const std::string& path) {
    FileUtils& files = FileUtils::getInstance();
    PlayedWorksheetData data;
    if (files.isFileExist(path)) {
        std::string bytes;
        if (files.readFile(path, bytes)) data = parse(bytes);
        else data.m_state = State::Unreadable;
        if (data.m_state == State::Unreadable) log("progress file %s holds no dictionary; read as empty", path.c_str());
    }
    // Set last, because the assignment from parse() replaces the whole object, path included.
    data.m_path = path;
    return data;
}

PlayedWorksheetData PlayedWorksheetData::loadOfStoredUser() {
    auto path = pathOfStoredUser();
    if (!path) return {};
    return load(*path);
}

std::string PlayedWorksheetData::keyFor(int worksheet) { return format("Worksheet%d", worksheet); }

// Goes through the value's text, so a number kept as a string is read the same way.
int PlayedWorksheetData::readNumber(const Value& value) { return leadingInt(value.asString()); }

std::optional<WorksheetRecord> PlayedWorksheetData::record(int worksheet) const {
    const Value* entry = m_root.find(keyFor(worksheet));
    if (!entry || !entry->isMap()) return std::nullopt;
    return WorksheetRecord{readNumber(entry->at("ID")), readNumber(entry->at("TotalPlayed")),
                           readNumber(entry->at("TotalStar")), readNumber(entry->at("Duration"))};
}

// With 2 plays, 5 stars and 60 seconds on record, a play of 3 stars and 30 seconds gives 3, 8 and
// 90. In free play the star total is written as 0, whatever it was.
WorksheetRecord PlayedWorksheetData::addPlay(int worksheet, int stars, int seconds, bool freePlay) {
    const WorksheetRecord old = record(worksheet).value_or(WorksheetRecord{});
    const WorksheetRecord now{worksheet, saturatingAdd(old.TotalPlayed, 1),
                              freePlay ? 0 : saturatingAdd(old.TotalStar, stars),
                              saturatingAdd(old.Duration, seconds)};
    Value& entry = m_root.mapRef()[keyFor(worksheet)];
    ValueMap& fields = entry.mapRef();  // a non-dictionary entry becomes a new record
    fields.set("ID", now.ID);
    fields.set("TotalPlayed", now.TotalPlayed);
    fields.set("TotalStar", now.TotalStar);
    fields.set("Duration", now.Duration);
    return now;
}

bool PlayedWorksheetData::save(const std::string& path) {
    FileUtils& files = FileUtils::getInstance();
    // Renaming comes before writing, and a failed rename stops the save, so the unreadable bytes
    // are still there either way.
    if (m_state == State::Unreadable && files.isFileExist(path)) {
        const std::string aside = path + ".bad";
        if (!files.renameFile(path, aside)) {
            log("progress file %s holds no dictionary and cannot be moved aside; not written", path.c_str());
            return false;
        }
        log("progress file %s held no dictionary; kept as %s", path.c_str(), aside.c_str());
    }
    if (!writePlist(m_root, path)) {
        log("progress file %s: write failed", path.c_str());
        return false;
    }
    // Left as Unreadable, the next save would move the good file just written to ".bad".
    m_state = State::Read;
    m_path = path;
    return true;
}

SetSummary PlayedWorksheetData::summarise(const WorksheetSet& set, const char* logPrefix) const {
    SetSummary summary;
    if (set[0] > kMaxSetSize) log("set of %d worksheets is larger than its table; %d counted", set[0], kMaxSetSize);
    summary.setSize = boundedSetSize(set);
    summary.worksheets.reserve(static_cast<size_t>(summary.setSize));
    for (int i = 0; i < summary.setSize; ++i) {
        // Worksheet numbers start at element 2, after the count and "Last Played".
        const int w = set[static_cast<size_t>(i) + 2];
        summary.worksheets.push_back(w);
        const auto r = record(w);
        if (!r) {
            // One worksheet without a record is enough to clear allPlayed; the loop goes on so the
            // sums and the list still cover the rest.
            summary.allPlayed = false;
            continue;
        }
        summary.starSum = saturatingAdd(summary.starSum, r->TotalStar);
        summary.playedSum = saturatingAdd(summary.playedSum, r->TotalPlayed);
        if (logPrefix) log("%sWorksheet%d = %d", logPrefix, w, r->TotalStar);
    }
    return summary;
}
