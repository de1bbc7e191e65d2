#pragma once
// The syllabus file: the school's arrangement of worksheet numbers into
// subjects, topics and sub-topics, downloaded at login under the stored
// "FileName". The subject menu, the sub-topic chooser and the achievement
// screens all read it through this module.
//
// Placement follows "DisplayOrder" (from 1), never the file's order. Walking
// order (and so the sub-topic rows) is the file's document order: the same on
// every read of the same file. The file is outside input: an entry that does
// not fit the shared tables (a display order of 0 or past the limits, a row,
// sub-topic or worksheet count past the limits) is skipped with a log line.
//
//   SyllabusData file = SyllabusData::readStored();
//   for (const SubjectEntry& s : file.subjects()) ...               // the menu
//   SubjectSyllabus subject = file.subject(subjectNo, IconLists::read(), PlayedWorksheetData::loadOfStoredUser());
//   writeSubTopicTable(subject);                                    // worksheetid rows

#include "engine/services/value/value.h"

#include <string>
#include <vector>

class PlayedWorksheetData;

// Limits of one subject, set by the shared tables the rows go into.
struct SyllabusLimits {
    static constexpr int kSubjects = 20;            // subjects the menu keeps
    static constexpr int kTopics = 300;             // topic display positions
    static constexpr int kSubtopicsPerTopic = 300;  // sub-topic display positions in a topic
    static constexpr int kSubtopicIds = 1000;       // "subtopicId" 0..999 (icon list keys)
    static constexpr int kLastRow = 499;            // rows 1..499 of worksheetid
    static constexpr int kWorksheets = 497;         // a row holds n + 3 numbers in 500 places
};

struct SubjectEntry {
    std::string name;
    int subjectId = 0;
};

struct SubTopicEntry {
    std::string name;
    int subtopicId = 0;
    int row = 0;              // worksheetid row; 0 for a display position no sub-topic filled
    int nextRow = 0;          // row at the next display position of the same topic, 0 after the last
    int lastPlayed = 0;       // "Last Played", carried along unchanged
    std::vector<int> worksheets;
    std::string icon;         // from the sub-topic icon list; may be empty
    bool allPlayed = false;   // every worksheet has a progress record
    long long stars = 0;      // S: sum of "TotalStar" over records with stars
    long long plays = 0;      // P: sum of "TotalPlayed" over those records
    bool needsRevision = false;
    [[nodiscard]] bool filled() const { return row != 0; }
};

struct TopicEntry {
    std::string name;
    int topicId = 0;
    std::string icon;         // from the topic icon list; may be empty
    bool filled = false;      // false for a display position no topic filled
    // By display position; as many positions as sub-topics were read.
    std::vector<SubTopicEntry> subtopics;
};

struct SubjectSyllabus {
    // By display position; as many positions as topics were read.
    std::vector<TopicEntry> topics;
    bool revisionAvailable = false; // some sub-topic needs revision
    int rowsUsed = 0;               // rows 1..rowsUsed were given out
};

// "TopicIconList.plist" and "SubTopicIconList.plist" (search paths: the
// writable folder first when the screen set it so, then the app's assets).
struct IconLists {
    engine::ValueMap topics;
    engine::ValueMap subtopics;
    [[nodiscard]] static IconLists read();
    // The picture name under "Topic%d" / "SubTopic%d"; "" when absent.
    [[nodiscard]] std::string topicIcon(int topicId) const;
    [[nodiscard]] std::string subtopicIcon(int subtopicId) const;
};

class SyllabusData {
public:
    // The file's "Subject" dictionary; empty (logged) when the file is missing,
    // malformed or has none.
    [[nodiscard]] static SyllabusData read(const std::string& nameOrPath);
    // The file named by the stored "FileName", through the search paths.
    [[nodiscard]] static SyllabusData readStored();
    [[nodiscard]] static SyllabusData fromRoot(const engine::Value& root);

    // Subjects in the file's order, at most SyllabusLimits::kSubjects (the rest
    // is skipped with a log line).
    [[nodiscard]] std::vector<SubjectEntry> subjects() const;
    // Topics and sub-topics of every subject whose "subjectId" is `subjectId`,
    // with their rows from 1, icons, grades and revision marks.
    [[nodiscard]] SubjectSyllabus subject(int subjectId, const IconLists& icons,
                                          const PlayedWorksheetData& progress) const;
    [[nodiscard]] bool empty() const { return m_subjects.empty(); }

private:
    engine::ValueMap m_subjects;
};

// The revision rule: every worksheet played and a grade 100·S / (5·P) of at
// most 60 %, in integers (so exactly 60 % needs revision). With no stars at
// all (P = 0) the grade is undefined, which counts as needing revision.
[[nodiscard]] bool needsRevision(bool allPlayed, long long stars, long long plays);

// Writes each filled sub-topic's row into `worksheetid`: n, "Last Played", the
// n worksheet numbers and the next-row link. Rows the subject does not use
// keep what they held. Also fills `SubTopicId` / `SubTopicName` at (topic
// position, sub-topic position) with the row and the sub-topic's name, so the
// result screen can name the sub-topic its Next moves into.
void writeSubTopicTable(const SubjectSyllabus& subject);
