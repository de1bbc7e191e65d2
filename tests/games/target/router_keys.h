#pragma once
// The content keys the worksheet catalogue passes to a game opened by one key.

#include "router/catalogue_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// One key per row of `sceneClass`, in catalogue order (a key a second row passes again comes again).
inline std::vector<std::string> catalogueKeysOf(const std::string& sceneClass) {
    std::vector<std::string> keys;
    for (const CatalogueRow& row : catalogue().rows) {
        if (row.sceneClass != sceneClass) continue;
        EXPECT_EQ(row.args.size(), 1u) << row.worksheet;
        if (!row.args.empty()) keys.push_back(row.args[0].text);
    }
    return keys;
}
