/*
 * Reads two picture groups from a content file and works out, without a scene, the picture grid,
 * the sign between the counts and the tile numbers. Reading is all or nothing: one bad value on
 * either side gives no groups.
 */
#include "games/numbers/compare/compare_groups.h"

#include "engine/base/log.h"
#include "games/numbers/common/content_reader.h"

using number_kit::ContentDict;
using number_kit::ContentReader;

namespace {

// All eight values are read before the test, so one run logs every fault of the group. If the
// dictionary itself is missing, the reads from the empty handle add no further messages.
std::optional<PictureGroup> readGroup(ContentReader& in, const ContentDict& entry, const char* name) {
    const ContentDict d = in.dictionary(entry, name);
    const std::optional<int> count = in.integer(d, "Total_Image");
    const std::optional<std::string> picture = in.text(d, "Image_Name");
    const std::optional<int> size = in.integer(d, "Image_Size");
    const std::optional<int> startX = in.integer(d, "Start_POSX");
    const std::optional<int> startY = in.integer(d, "Start_POSY");
    const std::optional<int> stepX = in.integer(d, "PosX_Diff");
    const std::optional<int> stepY = in.integer(d, "PosY_Diff");
    const std::optional<int> perRow = in.integer(d, "Colum");
    if (!count || !picture || !size || !startX || !startY || !stepX || !stepY || !perRow) return std::nullopt;
    return PictureGroup{*count, *picture, *size, *startX, *startY, *stepX, *stepY, *perRow};
}

int drawn(const number_kit::DrawSource& draw) { return static_cast<int>(draw() % 20) + 1; }

// After a clash with a count the scan restarts at slot 0; after a clash between slots the nested
// call settles the whole array before the scan goes on. With counts 3 and 5, {3, 7, 7, 9} and
// draws 30 and 31 become {11, 7, 7, 9}, then {11, 7, 12, 9}. It returns only once the draws have
// given values that fit.
void check(std::array<int, 4>& n, int left, int right, const number_kit::DrawSource& draw) {
    size_t i = 0;
    for (;;) {
        if (n[i] == left || n[i] == right) {
            n[i] = drawn(draw);
            i = 0;
            continue;
        }
        for (size_t j = i + 1; j < n.size(); ++j) {
            if (n[j] == n[i] || n[j] == left || n[j] == right) {
                n[j] = drawn(draw);
                check(n, left, right, draw);
                break;
            }
        }
        // Stopping at slot 2 is enough, because the inner loop has already held slot 3 against it
        // and both counts.
        if (i >= 2) return;
        ++i;
    }
}

} // namespace

std::optional<CompareGroups> readCompareGroups(const std::string& file, const std::string& key) {
    ContentReader in(file);
    const ContentDict entry = in.dictionary(in.root(), key);
    // Both sides are read before either is tested, so faults on the right are logged even when the
    // left fails.
    std::optional<PictureGroup> left = readGroup(in, entry, "Left_Data");
    std::optional<PictureGroup> right = readGroup(in, entry, "Right_Data");
    if (!left || !right || !in.ok()) return std::nullopt;
    return CompareGroups{*left, *right};
}

std::vector<engine::Vec2> pictureGrid(const PictureGroup& g) {
    int perRow = g.perRow;
    if (perRow < 1) {
        engine::log("Less_Greater: %d pictures per row read as 1", perRow);
        perRow = 1;
    }
    int shown = g.count;
    if (shown > kGroupPictures) {
        engine::log("Less_Greater: %d pictures of %s, the first %d shown", g.count, g.picture.c_str(), kGroupPictures);
        shown = kGroupPictures;
    }
    std::vector<engine::Vec2> places;
    float x = static_cast<float>(g.startX), y = static_cast<float>(g.startY);
    for (int n = 1; n <= shown; ++n) {
        places.push_back({x, y});
        x += static_cast<float>(g.stepX);
        // With start (100, 500), steps 50 and 60 and three per row, pictures 1 to 3 stand at x
        // 100, 150 and 200, and picture 4 at (100, 440). Since n starts counting at 2 here, a row
        // length of 1 still puts two pictures in the first row.
        if (n >= 2 && n % perRow == 0) {
            y -= static_cast<float>(g.stepY);
            x = static_cast<float>(g.startX);
        }
    }
    return places;
}

const char* compareSign(int left, int right) { return left < right ? "<" : left > right ? ">" : "="; }

void Duplication_Chk(std::array<int, 4>& numbers, int left, int right, const number_kit::DrawSource& draw) {
    check(numbers, left, right, draw);
}
