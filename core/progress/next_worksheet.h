#pragma once
// Where the result screen's Next leads: the following worksheet of the set, or,
// from the set's last worksheet, the first one of the next sub-topic's row.

#include "core/state/globals.h"

#include <optional>
#include <string>

// The first position (from 0) of `worksheet` among the set's numbers; the search
// stops at the set's count.
[[nodiscard]] std::optional<int> positionInSet(const WorksheetSet& set, int worksheet);

enum class NextRule {
    NotInSet,         // the worksheet is not in the set: Next does nothing
    WithinSet,        // Next opens the set's following worksheet
    IntoNextSubtopic, // last of the set, and the next-row link names a filled row
    Disabled,         // last of the set without a usable next row
};

// Only links 1 to kWorksheetRows - 1 name rows; 0 means "no next sub-topic" and any
// other value is refused the same way (logged).
[[nodiscard]] NextRule nextRuleFor(const WorksheetSet& set, const std::array<WorksheetSet, kWorksheetRows>& rows,
                                   int worksheet);

// The set's next-row link (the element after its numbers).
[[nodiscard]] int nextRowLink(const WorksheetSet& set);

// The name the sub-topic chooser gave row `row` in SubTopicId / SubTopicName;
// empty when it named none.
[[nodiscard]] std::string subTopicNameOfRow(int row);
