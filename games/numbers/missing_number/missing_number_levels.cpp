/*
 * Turns one level of a content file into a MissingNumberLevel, or into nothing when a fault is
 * found. The two public functions differ only in how the ContentReader gets its tree; both then
 * hand over to readLevel. That function first fetches the dictionaries, lists and font sizes, then
 * checks and copies the values. A test of ok() closes both steps, so several faults of one step
 * can be reported before the level is refused.
 */
#include "games/numbers/missing_number/missing_number_levels.h"

#include "engine/base/log.h"
#include "engine/services/plist/plist_file.h"
#include "games/numbers/common/content_reader.h"

using number_kit::ContentDict;
using number_kit::ContentList;
using number_kit::ContentReader;

namespace {

std::optional<MissingNumberLevel> readLevel(ContentReader& in, const std::string& key, int level) {
    MissingNumberLevel out;
    const ContentDict levels = in.dictionary(in.root(), key);
    // Tested at once because the next line follows levels.map; entry, question and options are
    // handed on untested until ok() is asked.
    if (!levels) return std::nullopt;
    out.levelCount = static_cast<int>(levels.map->size());
    const ContentDict entry = in.dictionary(levels, "Level_" + std::to_string(level));
    const ContentDict question = in.dictionary(entry, "Question");
    const ContentDict options = in.dictionary(entry, "Options");

    const ContentList numbers = in.list(question, "Numbers");
    const std::optional<int> rowFont = in.integer(question, "Font_Size");
    const ContentList missing = in.list(question, "Missing_Index");
    const ContentList tiles = in.list(options, "Numbers");
    const std::optional<int> tileFont = in.integer(options, "Font_Size");
    const ContentList answers = in.list(options, "Answer_Index");
    if (!in.ok()) return std::nullopt;

    const int rowLength = static_cast<int>(numbers.size());
    if (rowLength < kMissingRowMin || rowLength > kMissingRowMax)
        in.problem(numbers.path, std::to_string(rowLength) + " numbers; a row holds 2 to 4");
    for (size_t i = 0; i < numbers.size(); ++i)
        if (std::optional<std::string> t = in.text(numbers, i)) out.row.push_back(*t);

    // The length of Answer_Index sets the number of gaps; its values are not read here. With one
    // answer and Missing_Index 2, 4, only position 2 becomes a gap.
    const size_t gapCount = answers.size();
    if (gapCount == 0) in.problem(answers.path, "no gap");
    if (missing.size() < gapCount)
        in.problem(missing.path, std::to_string(missing.size()) + " positions for " + std::to_string(gapCount) +
                                     " gaps");
    // Bounded by missing.size() as well, since a list that is too short has been reported above
    // but has not ended the function.
    for (size_t k = 0; k < gapCount && k < missing.size(); ++k) {
        const std::optional<int> at = in.integer(missing, k);
        if (!at) continue;
        // Positions count from 1: a row of three takes 1, 2 and 3, while 0 or 4 refuses the level.
        if (*at < 1 || *at > rowLength) {
            in.problem(missing.path + "[" + std::to_string(k) + "]",
                       "position " + std::to_string(*at) + " outside the row of " + std::to_string(rowLength));
            continue;
        }
        out.gaps.push_back(*at);
    }

    if (tiles.size() == 0) in.problem(tiles.path, "no option");
    if (tiles.size() > static_cast<size_t>(kMissingTileSlots))
        engine::log("content: %s %s: %zu options, the first %d shown", in.file().c_str(), tiles.path.c_str(),
                    tiles.size(), kMissingTileSlots);
    for (size_t i = 0; i < tiles.size() && i < static_cast<size_t>(kMissingTileSlots); ++i)
        if (std::optional<std::string> t = in.text(tiles, i)) out.tiles.push_back(*t);

    if (!in.ok()) return std::nullopt;
    // The font sizes get no test of their own: both dereferences lean on ok() being false whenever
    // integer() gave nothing.
    out.rowFontSize = *rowFont;
    out.tileFontSize = *tileFont;
    return out;
}

} // namespace

std::optional<MissingNumberLevel> readMissingNumberLevel(const std::string& file, const engine::Value& root,
                                                         const std::string& key, int level) {
    ContentReader in(file, root);
    return readLevel(in, key, level);
}

std::optional<MissingNumberLevel> readMissingNumberLevel(const std::string& file, const std::string& key, int level) {
    ContentReader in(file);
    return readLevel(in, key, level);
}
