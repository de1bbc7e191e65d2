#pragma once
// The progress file: one record per completed worksheet ("Worksheet%d" ->
// "ID", "TotalPlayed", "TotalStar", "Duration"), a property list in the writable
// folder named after the signed-in user. The result screen is its only writer;
// the pickers, the sub-topic chooser, the certificate and the account sync read
// it through this class, so every reader follows the same rules:
//   - a value is read as text and its leading integer taken (an integer and a
//     string of digits read the same; empty or missing reads 0);
//   - a missing file, or one whose root dictionary is empty, has no records;
//   - a file that exists but is no dictionary reads as empty, and is moved aside
//     to "<name>.bad" (logged) before the writer puts a new one in its place.
// Files are written atomically (a temporary file in the same folder, renamed).

#include "core/state/globals.h"
#include "core/progress/progress_plist.h"
#include "engine/services/value/value.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct WorksheetRecord {
    int ID = 0;
    int TotalPlayed = 0;
    int TotalStar = 0;
    int Duration = 0;
    bool operator==(const WorksheetRecord&) const = default;
};

// What one reading of the file says about a set of worksheets (the layout of
// `selectedLevel`: count, "Last Played", the numbers).
struct SetSummary {
    int setSize = 0;              // the set's count, kept within the set's table
    std::vector<int> worksheets;  // the set's numbers, in order
    bool allPlayed = true;        // every one has a record (an empty set counts as played)
    int starSum = 0;              // "TotalStar" over the set's records
    int playedSum = 0;            // "TotalPlayed" over the set's records
};

class PlayedWorksheetData {
public:
    enum class State {
        Missing,     // no file: no records
        Read,        // a dictionary was read
        Unreadable,  // a file is there but holds no dictionary: no records
    };

    // "PlayedWorksheetDataAtSchool<id>.plist" for the user type "teacher", else
    // "PlayedWorksheetDataOfUser<id>.plist"; nothing when the id is not
    // [A-Za-z0-9_-]{1,64}, since it becomes part of a file name and of the upload.
    [[nodiscard]] static std::optional<std::string> fileNameFor(std::string_view userType, std::string_view userId);
    // The same from the stored "userType" and "UserId"; a refused id is logged.
    [[nodiscard]] static std::optional<std::string> fileNameOfStoredUser();
    // The writable folder followed by that name.
    [[nodiscard]] static std::optional<std::string> pathOfStoredUser();

    // Reads the file at `path`.
    [[nodiscard]] static PlayedWorksheetData load(const std::string& path);
    // Reads the stored user's file; no records when the user has no usable file name.
    [[nodiscard]] static PlayedWorksheetData loadOfStoredUser();
    // Reads plist bytes (no file involved; the state is Read or Unreadable).
    [[nodiscard]] static PlayedWorksheetData parse(std::string_view bytes);

    [[nodiscard]] State state() const { return m_state; }
    [[nodiscard]] const std::string& path() const { return m_path; }
    // Entries of the root dictionary (records and anything else the file holds).
    [[nodiscard]] size_t recordCount() const { return m_doc.entries.size(); }
    // The whole content as a value tree (built on each call).
    [[nodiscard]] engine::Value toValue() const { return progressDocumentValue(m_doc); }

    // "Worksheet%d".
    [[nodiscard]] static std::string keyFor(int worksheet);
    // A stored value by the reading rule above.
    [[nodiscard]] static int readNumber(const engine::Value& value);
    [[nodiscard]] static int readNumber(const PlistScalar& value);

    // The worksheet's record; nothing when it was never completed.
    [[nodiscard]] std::optional<WorksheetRecord> record(int worksheet) const;
    [[nodiscard]] bool hasRecord(int worksheet) const { return record(worksheet).has_value(); }

    // Adds one completed play: "TotalPlayed" + 1, "Duration" + seconds, and
    // "TotalStar" + stars, or 0 for a free-play worksheet. The four values of this
    // record become integers; every other entry stays as it was. Returns the record.
    WorksheetRecord addPlay(int worksheet, int stars, int seconds, bool freePlay);

    // Writes the whole dictionary to `path` atomically. When the file read at load
    // time was unreadable it is first renamed to "<path>.bad" (".bad2", ... when
    // that is taken); if that fails nothing is written, so it is never replaced
    // unseen. False when not written.
    bool save(const std::string& path);
    // The same to the path it was loaded from.
    bool save() { return save(m_path); }

    // The set in `set` (count in element 0, numbers from element 2) against the
    // records. With a prefix, each record found is logged as
    // "<prefix>Worksheet%d = %d" (number, stars).
    [[nodiscard]] SetSummary summarise(const WorksheetSet& set, const char* logPrefix = nullptr) const;

private:
    void adopt(ProgressDocument doc);
    [[nodiscard]] const ProgressEntry* entryFor(int worksheet) const;

    State m_state = State::Missing;
    std::string m_path;
    ProgressDocument m_doc;
    std::unordered_map<std::string, size_t> m_index;  // key -> entry
};

// The number of worksheets in a set, kept so that the numbers and the next-row
// link after them stay inside the set's table (0 for a negative count).
[[nodiscard]] int boundedSetSize(const WorksheetSet& set);
