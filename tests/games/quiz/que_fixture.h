#pragma once
// Small question entries built in code: `panels` answer panels and `options`
// options 200 points apart on one row, option 1 at x 150, y 150.

#include "engine/services/value/value.h"

#include <string>

namespace quiz_testing {

engine::ValueMap queItem(const std::string& picture, float x, float y, float scale = 1);
engine::ValueMap queOption(int n, float x, float y, const std::string& label = "");
engine::ValueMap queEntry(int panels, int options, int rightAns);
// A content file's root holding `entry` under `name`, written to `path`.
bool writeQueFile(const std::string& path, const std::string& name, const engine::ValueMap& entry);

} // namespace quiz_testing
