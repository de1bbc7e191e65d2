/*
 * Reads, updates and writes an account's progress file, a property list with one entry per
 * worksheet. The stored user's id gives the path, load parses the bytes, and adopt builds m_index,
 * which maps each key to its position in m_doc.entries. Lookups go through that index, so entries
 * and index must change together. addPlay changes memory alone; save must follow for the play to
 * reach the disk. The state left by parse tells save to move an unreadable file aside before
 * writing.
 */
#include "core/progress/PlayedWorksheetData.h"

#include "core/protocol/account_files.h"
#include "core/protocol/safe_names.h"
#include "core/state/persistent_keys.h"
#include "core/progress/progress_plist.h"
#include "engine/base/log.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/store/user_default.h"
#include "engine/services/value/text_convert.h"

#include <algorithm>
#include <climits>

using namespace engine;

namespace {

// Elements 0 and 1 hold the count and "Last Played"; the link follows the numbers.
constexpr int kMaxSetSize = kSelectedLevelSize - 3;
// Limits save to the names .bad and .bad2 to .bad20; when all are taken it returns false and
// leaves the file untouched.
constexpr int kMaxAsideCopies = 20;

// Adds in long long and clamps, so INT_MAX plus 1 stays INT_MAX instead of overflowing.
int saturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

} // namespace

// A negative count gives 0 and an oversized one kMaxSetSize, so a loop reading element i + 2 stops
// before the last element, where the link may stand.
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

// Bytes that do not parse give an object without entries, marked Unreadable so that save can tell
// it from a new account's.
PlayedWorksheetData PlayedWorksheetData::parse(std::string_view bytes) {
    PlayedWorksheetData data;
    if (auto doc = parseProgressDocument(bytes)) {
        data.m_state = State::Read;
        data.adopt(std::move(*doc));
    } else {
        data.m_state = State::Unreadable;
    }
    return data;
}

void PlayedWorksheetData::adopt(ProgressDocument doc) {
    // A repeated key keeps its first place and takes the later value.
    m_index.clear();
    m_index.reserve(doc.entries.size());
    size_t kept = 0;
    // Compacts in place: keys A, B, A, C put the second A into slot 0 and C into slot 2, and the
    // resize then cuts the list to 3.
    for (size_t i = 0; i < doc.entries.size(); ++i) {
        auto [it, fresh] = m_index.try_emplace(doc.entries[i].key, kept);
        if (fresh) {
            if (kept != i) doc.entries[kept] = std::move(doc.entries[i]);
            ++kept;
        } else {
            doc.entries[it->second] = std::move(doc.entries[i]);
        }
    }
    doc.entries.resize(kept);
    m_doc = std::move(doc);
}

PlayedWorksheetData PlayedWorksheetData::load(const std::string& path) {
    FileUtils& files = FileUtils::getInstance();
    PlayedWorksheetData data;
    if (files.isFileExist(path)) {
        std::string bytes;
        if (files.readFile(path, bytes)) data = parse(bytes);
        else data.m_state = State::Unreadable;
        if (data.m_state == State::Unreadable) log("progress file %s holds no dictionary; read as empty", path.c_str());
    }
    // Set last because assigning the result of parse replaces the whole object, path included. A
    // missing file also gets its path and is not marked Unreadable.
    data.m_path = path;
    return data;
}

PlayedWorksheetData PlayedWorksheetData::loadOfStoredUser() {
    auto path = pathOfStoredUser();
    if (!path) return {};
    return load(*path);
}

std::string PlayedWorksheetData::keyFor(int worksheet) { return format("Worksheet%d", worksheet); }

int PlayedWorksheetData::readNumber(const Value& value) { return leadingInt(value.asString()); }

int PlayedWorksheetData::readNumber(const PlistScalar& value) {
    using Kind = PlistScalar::Kind;
    // As text: booleans read "true" / "false", which hold no digits.
    return value.kind == Kind::True || value.kind == Kind::False ? 0 : leadingInt(value.text);
}

// The pointer goes into m_doc.entries, so an addPlay that appends an entry can invalidate it.
const ProgressEntry* PlayedWorksheetData::entryFor(int worksheet) const {
    const auto it = m_index.find(keyFor(worksheet));
    return it == m_index.end() ? nullptr : &m_doc.entries[it->second];
}

// Handles both stored shapes: a flat field list, where a missing field counts as 0, and a map held
// in other. An entry of another kind counts as not played.
std::optional<WorksheetRecord> PlayedWorksheetData::record(int worksheet) const {
    const ProgressEntry* entry = entryFor(worksheet);
    if (!entry) return std::nullopt;
    if (entry->isRecord) {
        const auto field = [entry](std::string_view name) {
            for (const ProgressField& f : entry->fields)
                if (f.key == name) return readNumber(f.value);
            return 0;
        };
        return WorksheetRecord{field("ID"), field("TotalPlayed"), field("TotalStar"), field("Duration")};
    }
    const Value& v = entry->other;
    if (!v.isMap()) return std::nullopt;
    return WorksheetRecord{readNumber(v.at("ID")), readNumber(v.at("TotalPlayed")), readNumber(v.at("TotalStar")),
                           readNumber(v.at("Duration"))};
}

// Two plays, 5 stars and 60 seconds plus a play of 3 stars in 40 seconds give 3, 8 and 100. With
// freePlay the stored TotalStar becomes 0, earlier stars included.
WorksheetRecord PlayedWorksheetData::addPlay(int worksheet, int stars, int seconds, bool freePlay) {
    const WorksheetRecord old = record(worksheet).value_or(WorksheetRecord{});
    const WorksheetRecord now{worksheet, saturatingAdd(old.TotalPlayed, 1),
                              freePlay ? 0 : saturatingAdd(old.TotalStar, stars),
                              saturatingAdd(old.Duration, seconds)};
    const std::string key = keyFor(worksheet);
    // The size before the append is the new entry's position, so the push_back must follow before
    // anything else uses the index.
    auto [it, fresh] = m_index.try_emplace(key, m_doc.entries.size());
    if (fresh) m_doc.entries.push_back({key, true, {}, {}});
    ProgressEntry& entry = m_doc.entries[it->second];
    const std::pair<const char*, int> values[] = {
        {"ID", now.ID}, {"TotalPlayed", now.TotalPlayed}, {"TotalStar", now.TotalStar}, {"Duration", now.Duration}};
    if (!entry.isRecord && entry.other.isMap()) {
        // A record holding more than plain values keeps them; the four become integers.
        for (const auto& [name, n] : values) entry.other.mapRef().set(name, n);
        return now;
    }
    if (!entry.isRecord) {  // something that is no record becomes a new record
        entry.isRecord = true;
        entry.other = Value();
        entry.fields.clear();
    }
    for (const auto& [name, n] : values) {
        PlistScalar number{PlistScalar::Kind::Integer, std::to_string(n)};
        bool found = false;
        // Runs on after a match so that repeated fields of one name all get the new number; record
        // reads the first of them.
        for (ProgressField& f : entry.fields)
            if (f.key == name) {
                f.value = number;
                found = true;
            }
        if (!found) entry.fields.push_back({name, std::move(number)});
    }
    return now;
}

bool PlayedWorksheetData::save(const std::string& path) {
    FileUtils& files = FileUtils::getInstance();
    if (m_state == State::Unreadable && files.isFileExist(path)) {
        // An earlier copy set aside stays too: the first free "<path>.bad", ".bad2", ...
        std::string aside = path + ".bad";
        for (int n = 2; files.isFileExist(aside) && n <= kMaxAsideCopies; ++n) aside = format("%s.bad%d", path.c_str(), n);
        if (files.isFileExist(aside) || !files.renameFile(path, aside)) {
            log("progress file %s holds no dictionary and cannot be moved aside; not written", path.c_str());
            return false;
        }
        log("progress file %s held no dictionary; kept as %s", path.c_str(), aside.c_str());
    }
    const std::string text = progressDocumentText(m_doc);
    if (text.empty()) {
        log("progress file %s: its content cannot be written as a property list; not written", path.c_str());
        return false;
    }
    if (!files.writeStringToFile(text, path)) {
        log("progress file %s: write failed", path.c_str());
        return false;
    }
    // Reached after a completed write; until then an Unreadable state stays, and the next save
    // again moves aside whatever file stands at path.
    m_state = State::Read;
    m_path = path;
    return true;
}

// One worksheet without a record makes allPlayed false, but the loop goes on so the sums cover the
// rest. A worksheet listed twice is counted twice.
SetSummary PlayedWorksheetData::summarise(const WorksheetSet& set, const char* logPrefix) const {
    SetSummary summary;
    if (set[0] > kMaxSetSize) log("set of %d worksheets is larger than its table; %d counted", set[0], kMaxSetSize);
    summary.setSize = boundedSetSize(set);
    summary.worksheets.reserve(static_cast<size_t>(summary.setSize));
    for (int i = 0; i < summary.setSize; ++i) {
        // Skips the two leading elements: a count of 3 reads elements 2, 3 and 4.
        const int w = set[static_cast<size_t>(i) + 2];
        summary.worksheets.push_back(w);
        const auto r = record(w);
        if (!r) {
            summary.allPlayed = false;
            continue;
        }
        summary.starSum = saturatingAdd(summary.starSum, r->TotalStar);
        summary.playedSum = saturatingAdd(summary.playedSum, r->TotalPlayed);
        if (logPrefix) log("%sWorksheet%d = %d", logPrefix, w, r->TotalStar);
    }
    return summary;
}
