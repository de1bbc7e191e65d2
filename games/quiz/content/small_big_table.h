#pragma once
// The source of "New_Small_Big.plist": for every pattern key the worksheets
// pass, the two answers and the two groups of pictures they name.

#include <string>
#include <vector>

namespace quiz_content {

struct SmallBigGroup {
    std::string picture;
    int count = 1;
    float scale = 1;
};

struct SmallBigPattern {
    std::string key;
    std::string text1; // names the left group
    std::string text2; // names the right group
    SmallBigGroup left;
    SmallBigGroup right;
    int fontSize = 44;
};

[[nodiscard]] const std::vector<SmallBigPattern>& smallBigPatterns();

} // namespace quiz_content
