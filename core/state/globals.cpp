/*
 * Defines the process-wide state with its start values and the function that restores them.
 * resetSharedGlobals repeats those values by hand, and a static initialiser at the end registers
 * it as an engine reset hook. setSelectedWorksheets rebuilds the selected row as a whole.
 */
#include "core/state/globals.h"

#include "core/state/host_class_path.h"
#include "engine/base/reset_hooks.h"

#include <algorithm>

int subjectNo = 0;
int totalLevel = 1;
WorksheetSet selectedLevel{};
std::array<WorksheetSet, kWorksheetRows> worksheetid{};
int worksheetId = 0;
int currentWorksheet = 0;
int timesec = 0;
int _errors = 0;
LevelCompleted* level_complete = nullptr;
int parent_Timer = 0;
int Which_Standard = 0;
bool isRevision = false;
bool isRevisionAvailabel = false;
bool isforAchivement = false;
bool isInfinite = false;
int whichLevel = 0;
int whichSubLevel = 0;
std::array<int, kLevelOpenSize> Level_Open{};
std::array<std::array<int, kSubTopicTable>, kSubTopicTable> SubTopicId{};
std::array<std::array<std::string, kSubTopicTable>, kSubTopicTable> SubTopicName{};

std::string studentName;
std::string mobileno;
std::string emailid;
bool liveUpdate = true;
std::string classStringName = "BLANK";
int whichCharacter = 0;
int B_error = 0;
int M_error = 0;
int T_error = 0;
int Sen_error = 0;
int School_error = 0;

const char* App_Activity_Class_Name = kHostActivityClassPath;
const char* AppActivityClassName = kHostActivityClassPath;
const char* AppActivityClassName3 = kHostActivityClassPath;
const char* App_Activity_Class_Name2 = kHostActivityClassPath;
const char* App_Activity_ClassName = kHostActivityClassPath;

// For numbers {7, 9} the row becomes 2, 0, 7, 9, 0: the count, last played, the two numbers and
// the link. With 500 slots at most 497 numbers are kept; they fill indexes 2 to 498 and leave
// index 499 at 0 for the link.
void setSelectedWorksheets(const std::vector<int>& numbers) {
    // The count, "Last Played", the numbers and the next-row link fit the row.
    const size_t count = std::min(numbers.size(), static_cast<size_t>(kSelectedLevelSize - 3));
    // Clearing first matters when the new set is shorter than the previous one, whose tail would
    // otherwise remain behind the new numbers.
    selectedLevel.fill(0);
    selectedLevel[0] = static_cast<int>(count);
    for (size_t i = 0; i < count; ++i) selectedLevel[i + 2] = numbers[i];
}

// A start value changed at a definition above must be changed here too, or a reset session would
// begin differently from a fresh process.
void resetSharedGlobals() {
    subjectNo = 0;
    totalLevel = 1;
    selectedLevel.fill(0);
    for (WorksheetSet& row : worksheetid) row.fill(0);
    worksheetId = 0;
    currentWorksheet = 0;
    timesec = 0;
    _errors = 0;
    // Only the pointer is dropped; the object it pointed to is not deleted here.
    level_complete = nullptr;
    parent_Timer = 0;
    Which_Standard = 0;
    isRevision = false;
    isRevisionAvailabel = false;
    isforAchivement = false;
    isInfinite = false;
    whichLevel = 0;
    whichSubLevel = 0;
    Level_Open.fill(0);
    for (auto& row : SubTopicId) row.fill(0);
    for (auto& row : SubTopicName) row.fill(std::string());
    studentName.clear();
    mobileno.clear();
    emailid.clear();
    liveUpdate = true;
    classStringName = "BLANK";
    whichCharacter = 0;
    B_error = M_error = T_error = Sen_error = School_error = 0;
}

namespace {
// The constant exists for its initialiser, which runs the registration during static
// initialisation without an explicit call from elsewhere.
[[maybe_unused]] const bool kResetRegistered = [] {
    engine::addResetHook("core globals", resetSharedGlobals);
    return true;
}();
} // namespace
