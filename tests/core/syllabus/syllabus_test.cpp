// The syllabus reader: placement by display order, rows and next-row links,
// the revision rule, and entries that do not fit the tables.

#include "core/progress/PlayedWorksheetData.h"
#include "core/syllabus/SyllabusData.h"
#include "tests/menus/menu_fixture.h"

using namespace engine;
using namespace menus_test;

namespace {

// "Topic[Sub:row>next ...] ..." in display order; "-" marks an empty position.
std::string layout(const SubjectSyllabus& s) {
    std::string out;
    for (const TopicEntry& t : s.topics) {
        if (!out.empty()) out += ' ';
        out += (t.filled ? t.name : "-") + "[";
        for (size_t i = 0; i < t.subtopics.size(); ++i) {
            const SubTopicEntry& sub = t.subtopics[i];
            if (i) out += ' ';
            out += sub.filled() ? sub.name + ":" + std::to_string(sub.row) + ">" + std::to_string(sub.nextRow) : "-";
        }
        out += "]";
    }
    return out;
}

SubjectSyllabus readSubject(const std::string& syllabus, const std::string& progress, int subjectId) {
    signIn(syllabus, progress);
    return SyllabusData::readStored().subject(subjectId, IconLists::read(), PlayedWorksheetData::loadOfStoredUser());
}

const SubTopicEntry* findSub(const SubjectSyllabus& s, const std::string& name) {
    for (const TopicEntry& t : s.topics)
        for (const SubTopicEntry& sub : t.subtopics)
            if (sub.name == name) return &sub;
    return nullptr;
}

class Syllabus : public MenuTest {};

} // namespace

TEST_F(Syllabus, SubjectsInFileOrder) {
    signIn("syllabus_basic.plist", "");
    const std::vector<SubjectEntry> subjects = SyllabusData::readStored().subjects();
    ASSERT_EQ(subjects.size(), 3u);
    EXPECT_EQ(subjects[0].name, "English");
    EXPECT_EQ(subjects[1].name, "Maths");
    EXPECT_EQ(subjects[2].name, "EVS");
    EXPECT_EQ(subjects[2].subjectId, 3);
}

TEST_F(Syllabus, PlacementRowsAndLinks) {
    struct Case {
        const char* file;
        int subjectId;
        const char* layout;
    } cases[] = {
        // File order: Letters (Capital, Small), Shapes (Lines); display order the other way round.
        {"syllabus_basic.plist", 1, "Shapes[Lines:3>0] Letters[Small:2>1 Capital:1>0]"},
        {"syllabus_basic.plist", 2, "Numbers[Count:1>0]"},
        {"syllabus_basic.plist", 9, ""},
        // Zero, past-the-table and repeated orders, oversized sets and non-dictionaries are skipped.
        {"syllabus_malformed.plist", 1, "Good[Kept:1>2 Odd id:2>0]"},
        {"missing.plist", 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " subject " + std::to_string(c.subjectId));
        if (std::string(c.file) == "missing.plist") {
            UserDefault::getInstance().setString(keys::FileName, "missing.plist");
            EXPECT_EQ(layout(SyllabusData::readStored().subject(1, {}, {})), c.layout);
            continue;
        }
        EXPECT_EQ(layout(readSubject(c.file, "", c.subjectId)), c.layout);
    }
}

TEST_F(Syllabus, RowsAndIconsWrittenToTheSharedTables) {
    const SubjectSyllabus s = readSubject("syllabus_basic.plist", "", 1);
    worksheetid[4][0] = 77; // a row this subject does not use keeps its contents
    writeSubTopicTable(s);
    // Capital: row 1, "Last Played" 7, two worksheets, last of its topic.
    EXPECT_EQ((std::vector<int>(worksheetid[1].begin(), worksheetid[1].begin() + 5)), (std::vector<int>{2, 7, 101, 102, 0}));
    // Small: row 2, three worksheets, then the link to Capital's row.
    EXPECT_EQ((std::vector<int>(worksheetid[2].begin(), worksheetid[2].begin() + 6)),
              (std::vector<int>{3, 0, 201, 202, 203, 1}));
    EXPECT_EQ(worksheetid[4][0], 77);
    // Row -> name for the result screen's Next, by (topic position, sub-topic position).
    EXPECT_EQ(SubTopicId[1][0], 2);
    EXPECT_EQ(SubTopicName[1][0], "Small");
    EXPECT_EQ(SubTopicName[1][1], "Capital");
    EXPECT_EQ(s.topics[1].icon, "Letters_icon.png");
    EXPECT_EQ(findSub(s, "Capital")->icon, "Capital_icon.png");
    EXPECT_EQ(findSub(s, "Small")->icon, "");
}

TEST_F(Syllabus, RevisionMarks) {
    const SubjectSyllabus s = readSubject("syllabus_revision.plist", "progress_revision.plist", 1);
    struct Case {
        const char* name;
        bool allPlayed;
        bool needsRevision;
    } cases[] = {
        {"Fifty nine", true, true},   // 59 %
        {"Sixty", true, true},        // exactly 60 % still needs revision
        {"Sixty one", true, false},   // 61 %
        {"Half played", false, false},
        {"No stars", true, true},     // played, no stars: grade undefined
        {"Empty", true, true},        // no worksheets
        {"Ninety", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SubTopicEntry* sub = findSub(s, c.name);
        ASSERT_NE(sub, nullptr);
        EXPECT_EQ(sub->allPlayed, c.allPlayed);
        EXPECT_EQ(sub->needsRevision, c.needsRevision);
    }
    EXPECT_TRUE(s.revisionAvailable);
    // Without a progress file only the sub-topic without worksheets counts as played.
    const SubjectSyllabus unplayed = readSubject("syllabus_revision.plist", "", 1);
    EXPECT_FALSE(findSub(unplayed, "Sixty")->needsRevision);
    EXPECT_TRUE(findSub(unplayed, "Empty")->needsRevision);
}

TEST_F(Syllabus, RevisionRuleInIntegers) {
    struct Case {
        bool allPlayed;
        long long stars, plays;
        bool needs;
    } cases[] = {
        {true, 12, 4, true},  {true, 13, 4, false}, {true, 59, 20, true}, {true, 60, 20, true},
        {true, 61, 20, false}, {true, 0, 0, true},  {false, 0, 0, false}, {false, 1, 20, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(needsRevision(c.allPlayed, c.stars, c.plays), c.needs) << c.stars << "/" << c.plays;
}

TEST_F(Syllabus, OversizedFilesStopAtTheTables) {
    // 25 subjects, one of which holds two topics of 300 sub-topics: more rows than the table.
    ValueMap subjects;
    for (int i = 0; i < 25; ++i) subjects.set("Subject " + std::to_string(i), ValueMap{});
    ValueMap big;
    big.set("subjectId", 1);
    for (int t = 1; t <= 2; ++t) {
        ValueMap topic;
        topic.set("topicId", t);
        topic.set("DisplayOrder", t);
        for (int s = 1; s <= 300; ++s) {
            ValueMap sub;
            sub.set("subtopicId", s);
            sub.set("DisplayOrder", s);
            sub.set("Total Worksheet", 1);
            ValueMap sheets;
            sheets.set("worksheet1", s);
            sub.set("Worksheet", sheets);
            topic.set("S" + std::to_string(t) + "_" + std::to_string(s), sub);
        }
        big.set("T" + std::to_string(t), topic);
    }
    subjects.set("Subject 0", big);
    ValueMap root;
    root.set("Subject", subjects);
    const SyllabusData data = SyllabusData::fromRoot(Value(root));
    EXPECT_EQ(data.subjects().size(), static_cast<size_t>(SyllabusLimits::kSubjects));

    const SubjectSyllabus s = data.subject(1, {}, {});
    EXPECT_EQ(s.rowsUsed, SyllabusLimits::kLastRow);
    ASSERT_EQ(s.topics.size(), 2u);
    EXPECT_EQ(s.topics[0].subtopics.size(), 300u);
    EXPECT_EQ(s.topics[1].subtopics.size(), 199u); // rows 301..499
    EXPECT_EQ(s.topics[1].subtopics.back().nextRow, 0);
    writeSubTopicTable(s); // stays inside worksheetid (sanitizers watch)
    EXPECT_EQ(worksheetid[499][0], 1);
}
