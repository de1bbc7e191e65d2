#pragma once
// The table files the build found (the list is written at configure time from
// assets/pictures/tables/*.cpp, so adding a file touches no shared list).

#include "assets/pictures/generator/table_kit.h"

#include <vector>

namespace pictures {

struct NamedTable {
    const char* name;
    Table (*make)();
};

// In file-name order.
[[nodiscard]] const std::vector<NamedTable>& pictureTables();

} // namespace pictures
