#include "core/progress/next_worksheet.h"

#include "core/progress/PlayedWorksheetData.h"
#include "engine/base/log.h"

std::optional<int> positionInSet(const WorksheetSet& set, int worksheet) {
    const int n = boundedSetSize(set);
    for (int i = 0; i < n; ++i)
        if (set[static_cast<size_t>(i) + 2] == worksheet) return i;
    return std::nullopt;
}

int nextRowLink(const WorksheetSet& set) { return set[static_cast<size_t>(boundedSetSize(set)) + 2]; }

NextRule nextRuleFor(const WorksheetSet& set, const std::array<WorksheetSet, kWorksheetRows>& rows, int worksheet) {
    const int n = boundedSetSize(set);
    if (n < 1 || set[static_cast<size_t>(n) + 1] != worksheet)
        return positionInSet(set, worksheet) ? NextRule::WithinSet : NextRule::NotInSet;
    const int link = nextRowLink(set);
    if (link == 0) return NextRule::Disabled;
    if (link < 1 || link >= kWorksheetRows) {
        engine::log("next-row link %d names no sub-topic row; Next is off", link);
        return NextRule::Disabled;
    }
    return rows[static_cast<size_t>(link)][0] > 0 ? NextRule::IntoNextSubtopic : NextRule::Disabled;
}

std::string subTopicNameOfRow(int row) {
    if (row <= 0) return {};
    for (size_t p = 0; p < SubTopicId.size(); ++p)
        for (size_t q = 0; q < SubTopicId[p].size(); ++q)
            if (SubTopicId[p][q] == row) return SubTopicName[p][q];
    return {};
}
