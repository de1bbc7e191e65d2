#pragma once
// The award of one finished worksheet: stars from its wrong answers, and the
// play added to the signed-in user's progress file.

#include "core/progress/PlayedWorksheetData.h"

#include <optional>
#include <string>

// 0 wrong answers: 5 stars; 1-2: 4; 3-4: 3; 5-6: 2; anything else (negative too): 1.
[[nodiscard]] int starsForErrors(int errors);

struct PlayAward {
    std::optional<std::string> path;        // the progress file; none for an unusable UserId
    std::optional<WorksheetRecord> record;  // the record as written; none when nothing was written
    PlayedWorksheetData file;               // what the file holds now (the old file after a failed write)
};

// Reads the stored user's progress file, adds the play and writes the whole file
// back (logged "file path : %s"). With an unusable UserId nothing is read or
// written. A failed write is logged and the award goes on with the file as it is.
PlayAward recordPlayOfStoredUser(int worksheet, int stars, int seconds, bool freePlay);
