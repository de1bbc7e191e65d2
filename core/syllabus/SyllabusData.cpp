/*
 * Reads a syllabus property list and turns one subject of it into ordered topics and sub-topics
 * with rows, icons and revision marks. Data enters through fromRoot(), which keeps just the
 * subject dictionary; subjects() and subject() walk it anew on each call and leave it unchanged.
 * subject() places entries by display order, numbers rows in walking order, grades each sub-topic
 * against the progress records and then cuts the lists to the number of entries read.
 * writeSubTopicTable() takes that result and is the one step here that writes the shared global
 * tables.
 */
#include "core/syllabus/SyllabusData.h"

#include "core/progress/PlayedWorksheetData.h"
#include "core/state/checked_index.h"
#include "core/state/globals.h"
#include "core/state/persistent_keys.h"
#include "engine/base/log.h"
#include "engine/services/plist/plist_file.h"
#include "engine/services/store/user_default.h"

using namespace engine;

namespace {

constexpr char kSubjectKey[] = "Subject";
// The subject id, topic id and display order lie among the child dictionaries, so subject() uses
// these keys both to read the values and to step over them in its walks.
constexpr char kSubjectId[] = "subjectId";
constexpr char kTopicId[] = "topicId";
constexpr char kDisplayOrder[] = "DisplayOrder";
constexpr char kSubtopicId[] = "subtopicId";
constexpr char kTotalWorksheet[] = "Total Worksheet";
constexpr char kLastPlayed[] = "Last Played";
constexpr char kWorksheet[] = "Worksheet";

// Sums of one sub-topic's worksheets over the progress file.
void gradeSubTopic(SubTopicEntry& sub, const PlayedWorksheetData& progress) {
    // Starts true and is cleared by the first worksheet without a record. A sub-topic with no
    // worksheets therefore stays "all played" with 0 plays, which needsRevision() answers with
    // true.
    sub.allPlayed = true;
    for (int worksheet : sub.worksheets) {
        const auto record = progress.record(worksheet);
        if (!record) {
            sub.allPlayed = false;
            continue;
        }
        log("Worksheet%d = %d", worksheet, record->TotalStar);
        // A record without stars (open-ended scenes) counts as played and adds nothing.
        if (record->TotalStar != 0) {
            sub.stars += record->TotalStar;
            sub.plays += record->TotalPlayed;
        }
    }
    // This floating-point grade is for the log alone; the mark below comes from the integer rule,
    // so rounding cannot move a sub-topic across the 60 % limit.
    const double grade = sub.plays != 0 ? 100.0 * static_cast<double>(sub.stars) / (5.0 * static_cast<double>(sub.plays)) : 0.0;
    log("%s Grade Percentage = %f", sub.name.c_str(), grade);
    sub.needsRevision = needsRevision(sub.allPlayed, sub.stars, sub.plays);
    log("isRequireForRevision : %d ", sub.needsRevision ? 1 : 0);
}

// One sub-topic dictionary; false (logged) when it does not fit the tables.
bool readSubTopic(const std::string& name, const Value& dict, const IconLists& icons, SubTopicEntry& sub) {
    // Checked before anything is stored or reserved: a negative n would become a huge size_t in
    // reserve(), and a row needs columns 0..n+2, so 497 worksheets end exactly at column 499.
    const int n = dict.at(kTotalWorksheet).asInt();
    if (n < 0 || n > SyllabusLimits::kWorksheets) {
        log("sub-topic %s: %d worksheets do not fit a row of %d; skipped", name.c_str(), n, SyllabusLimits::kWorksheets);
        return false;
    }
    sub.name = name;
    sub.subtopicId = dict.at(kSubtopicId).asInt();
    sub.lastPlayed = dict.at(kLastPlayed).asInt();
    // An id outside the range costs the sub-topic just its icon; it is still read, graded and
    // given a row.
    if (sub.subtopicId >= 0 && sub.subtopicId < SyllabusLimits::kSubtopicIds) {
        sub.icon = icons.subtopicIcon(sub.subtopicId);
    } else {
        log("sub-topic %s: subtopicId %d is outside 0..%d; no icon", name.c_str(), sub.subtopicId,
            SyllabusLimits::kSubtopicIds - 1);
    }
    const Value& sheets = dict.at(kWorksheet);
    sub.worksheets.reserve(static_cast<size_t>(n));
    // The file numbers its worksheets from 1: n = 3 reads "worksheet1" to "worksheet3", which land
    // at indexes 0 to 2.
    for (int k = 1; k <= n; ++k) sub.worksheets.push_back(sheets.at(format("worksheet%d", k)).asInt());
    return true;
}

// Shrinks a list of display positions to the number of entries read: positions
// past it are not shown, as the screens count entries, not positions.
template <class Entry, class Filled>
void keepCounted(std::vector<Entry>& slots, int count, const char* what, Filled filled) {
    // With entries at positions 1, 2 and 5, count is 3: the entry at 5 is logged and cut off, and
    // position 3 stays as an unfilled slot. Each counted entry has a slot of its own, so count
    // never exceeds the size and the resize never adds slots.
    for (size_t i = static_cast<size_t>(count); i < slots.size(); ++i)
        if (filled(slots[i])) log("%s at display order %zu lies past the %d read; not shown", what, i + 1, count);
    slots.resize(static_cast<size_t>(count));
}

} // namespace

IconLists IconLists::read() {
    // The order must follow the members topics and subtopics. Both are a ValueMap, so swapped
    // files would still compile, but the "Topic" and "SubTopic" keys would be looked up in the
    // wrong list.
    return {readPlistDictionary("TopicIconList.plist"), readPlistDictionary("SubTopicIconList.plist")};
}

std::string IconLists::topicIcon(int topicId) const { return topics.at(format("Topic%d", topicId)).asString(); }

std::string IconLists::subtopicIcon(int subtopicId) const {
    return subtopics.at(format("SubTopic%d", subtopicId)).asString();
}

SyllabusData SyllabusData::read(const std::string& nameOrPath) { return fromRoot(readPlist(nameOrPath)); }

SyllabusData SyllabusData::readStored() {
    const std::string name = UserDefault::getInstance().getString(keys::FileName);
    if (name.empty()) {
        log("no syllabus file stored");
        return {};
    }
    return read(name);
}

SyllabusData SyllabusData::fromRoot(const Value& root) {
    SyllabusData data;
    const Value* subjects = root.find(kSubjectKey);
    if (!subjects || !subjects->isMap()) {
        log("syllabus file holds no \"Subject\" dictionary");
        return data;
    }
    data.m_subjects = subjects->asMap();
    return data;
}

std::vector<SubjectEntry> SyllabusData::subjects() const {
    std::vector<SubjectEntry> out;
    for (const ValueMapEntry& entry : m_subjects) {
        if (!entry.value.isMap()) {
            log("subject %s is no dictionary; skipped", entry.key.c_str());
            continue;
        }
        // The limit counts accepted subjects, so skipped non-dictionary entries do not use up a
        // place.
        if (static_cast<int>(out.size()) == SyllabusLimits::kSubjects) {
            log("subject %s: more than %d subjects; skipped", entry.key.c_str(), SyllabusLimits::kSubjects);
            continue;
        }
        out.push_back({entry.key, entry.value.at(kSubjectId).asInt()});
    }
    return out;
}

SubjectSyllabus SyllabusData::subject(int subjectId, const IconLists& icons, const PlayedWorksheetData& progress) const {
    SubjectSyllabus out;
    std::vector<TopicEntry> topicSlots;
    int topicCount = 0;
    int row = 1;
    for (const ValueMapEntry& subject : m_subjects) {
        // The walk goes on after a match, so subjects sharing this id are merged: their topics
        // compete for the same display positions and draw rows from the same counter.
        if (!subject.value.isMap() || subject.value.at(kSubjectId).asInt() != subjectId) continue;
        log("subject name ::: %s", subject.key.c_str());
        log("subject No ::: %d", subjectId);
        for (const ValueMapEntry& topic : subject.value.asMap()) {
            if (topic.key == kSubjectId) continue;
            if (!topic.value.isMap()) {
                log("topic %s is no dictionary; skipped", topic.key.c_str());
                continue;
            }
            // Positions are 0-based here and 1-based in the file, so DisplayOrder 1 gives p = 0;
            // the log lines add the 1 back.
            const int p = topic.value.at(kDisplayOrder).asInt() - 1;
            if (p < 0 || p >= SyllabusLimits::kTopics) {
                log("topic %s: DisplayOrder %d is outside 1..%d; skipped", topic.key.c_str(), p + 1,
                    SyllabusLimits::kTopics);
                continue;
            }
            // The slot list grows on demand, so the size test has to come before the index. The
            // first topic at a position keeps it, and a later one is dropped before its sub-topics
            // can take any rows.
            if (static_cast<size_t>(p) < topicSlots.size() && topicSlots[static_cast<size_t>(p)].filled) {
                log("topic %s: DisplayOrder %d is taken; skipped", topic.key.c_str(), p + 1);
                continue;
            }

            TopicEntry entry;
            int subCount = 0;
            for (const ValueMapEntry& sub : topic.value.asMap()) {
                if (sub.key == kTopicId || sub.key == kDisplayOrder) continue;
                if (!sub.value.isMap()) {
                    log("sub-topic %s is no dictionary; skipped", sub.key.c_str());
                    continue;
                }
                const int q = sub.value.at(kDisplayOrder).asInt() - 1;
                if (q < 0 || q >= SyllabusLimits::kSubtopicsPerTopic) {
                    log("sub-topic %s: DisplayOrder %d is outside 1..%d; skipped", sub.key.c_str(), q + 1,
                        SyllabusLimits::kSubtopicsPerTopic);
                    continue;
                }
                if (static_cast<size_t>(q) < entry.subtopics.size() && entry.subtopics[static_cast<size_t>(q)].filled()) {
                    log("sub-topic %s: DisplayOrder %d is taken; skipped", sub.key.c_str(), q + 1);
                    continue;
                }
                // Rows are counted over the whole subject, not per topic, so a subject with many
                // topics can run out although each single topic is small.
                if (row > SyllabusLimits::kLastRow) {
                    log("sub-topic %s: all %d rows are taken; skipped", sub.key.c_str(), SyllabusLimits::kLastRow);
                    continue;
                }
                SubTopicEntry read;
                // The row is taken after the read succeeds, so a rejected sub-topic leaves no gap
                // in the numbering.
                if (!readSubTopic(sub.key, sub.value, icons, read)) continue;
                read.row = row++;
                gradeSubTopic(read, progress);
                if (read.needsRevision) out.revisionAvailable = true;
                // Positions jumped over by this resize hold default entries with row 0, which
                // filled() reports as empty.
                if (entry.subtopics.size() <= static_cast<size_t>(q)) entry.subtopics.resize(static_cast<size_t>(q) + 1);
                log("SubTopicName :%d --> %s (%s) == %d", q, read.name.c_str(), read.icon.c_str(), read.subtopicId);
                entry.subtopics[static_cast<size_t>(q)] = std::move(read);
                ++subCount;
            }
            keepCounted(entry.subtopics, subCount, "sub-topic", [](const SubTopicEntry& s) { return s.filled(); });
            // Links are set after the cut, so none leads to a dropped sub-topic. Rows 4, 6, 5 in
            // display order get the links 6, 5, 0. A gap has row 0, so the entry before it links
            // to 0 like the last one. Writing s + 1 < size() avoids the unsigned wrap of size() -
            // 1 on an empty list.
            for (size_t s = 0; s + 1 < entry.subtopics.size(); ++s)
                if (entry.subtopics[s].filled()) entry.subtopics[s].nextRow = entry.subtopics[s + 1].row;

            entry.name = topic.key;
            entry.topicId = topic.value.at(kTopicId).asInt();
            entry.icon = icons.topicIcon(entry.topicId);
            entry.filled = true;
            log("Topicname :%d --> %s (%s) == %d", p, entry.name.c_str(), entry.icon.c_str(), entry.topicId);
            if (topicSlots.size() <= static_cast<size_t>(p)) topicSlots.resize(static_cast<size_t>(p) + 1);
            topicSlots[static_cast<size_t>(p)] = std::move(entry);
            ++topicCount;
        }
    }
    keepCounted(topicSlots, topicCount, "topic", [](const TopicEntry& t) { return t.filled; });
    out.topics = std::move(topicSlots);
    // row is the next free number, so 12 sub-topics leave it at 13 and rowsUsed at 12. Rows of
    // sub-topics cut off by keepCounted() are included.
    out.rowsUsed = row - 1;

    // A mark counts only where the screens can show it.
    out.revisionAvailable = false;
    // Runs over the lists after both cuts, so a sub-topic that was dropped cannot raise the flag.
    for (size_t t = 0; t < out.topics.size(); ++t) {
        log("Topic[%d] == %s", static_cast<int>(t), out.topics[t].name.c_str());
        for (const SubTopicEntry& sub : out.topics[t].subtopics)
            if (sub.filled() && sub.needsRevision) out.revisionAvailable = true;
    }
    return out;
}

// Multiplying out the division keeps the limit exact: 9 stars in 3 plays give 900 <= 900, so
// revision is needed, while 10 stars give 1000 <= 900, which is false.
bool needsRevision(bool allPlayed, long long stars, long long plays) {
    if (!allPlayed) return false;
    if (plays == 0) return true;
    // grade = 100·S / (5·P) <= 60  <=>  100·S <= 300·P
    return 100 * stars <= 300 * plays;
}

void writeSubTopicTable(const SubjectSyllabus& subject) {
    // Both tables are emptied first, so positions that a previously written subject filled and
    // this one lacks do not keep old rows or names.
    for (auto& ids : SubTopicId) ids.fill(0);
    for (auto& names : SubTopicName) names.fill(std::string());
    for (size_t p = 0; p < subject.topics.size(); ++p) {
        const TopicEntry& topic = subject.topics[p];
        for (size_t q = 0; q < topic.subtopics.size(); ++q) {
            const SubTopicEntry& sub = topic.subtopics[q];
            if (!sub.filled()) continue;
            const long long n = static_cast<long long>(sub.worksheets.size());
            // A sub-topic with worksheets 11, 12, 13, last played 2 and next row 6 is written as
            // 3, 2, 11, 12, 13, 6.
            putAt(worksheetid, sub.row, 0, static_cast<int>(n), "worksheetid");
            putAt(worksheetid, sub.row, 1, sub.lastPlayed, "worksheetid");
            for (long long k = 0; k < n; ++k)
                putAt(worksheetid, sub.row, k + 2, sub.worksheets[static_cast<size_t>(k)], "worksheetid");
            // The link's column moves with n, so finding it takes the count in column 0: for n = 3
            // it is column 5.
            putAt(worksheetid, sub.row, n + 2, sub.nextRow, "worksheetid");
            putAt(SubTopicId, static_cast<long long>(p), static_cast<long long>(q), sub.row, "SubTopicId");
            putAt(SubTopicName, static_cast<long long>(p), static_cast<long long>(q), sub.name, "SubTopicName");
        }
    }
}
