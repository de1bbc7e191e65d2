#pragma once
// The figures the app parses once at start-up, in the order they are loaded:
// the cache global that keeps each one, its key there, and its two files.
// "pelkoMain2" is a second, separate figure made from the same files as
// "pelkoMain"; the girl's key has an underscore where her file names have a blank.

#include <array>
#include <string_view>

namespace figures {

struct FigurePreload {
    std::string_view cache;
    std::string_view key;
    std::string_view skeletonFile;
    std::string_view atlasFile;
};

inline constexpr std::array<FigurePreload, 6> kFigurePreloads{{
    {"skeleRendererCache", "pelkoMain", "pelko.json", "pelko.atlas"},
    {"skeleRendererCache1", "pelko_Pichakari", "pelko_Pichakari.json", "pelko_Pichakari.atlas"},
    {"skeleRendererCache2", "girls_charecter", "girls charecter.json", "girls charecter.atlas"},
    {"skeleRendererCache3", "Boy_Character_Done", "Boy_Character_Done.json", "Boy_Character_Done.atlas"},
    {"skeleRendererCache4", "pelkoMain2", "pelko.json", "pelko.atlas"},
    {"skeleRendererCache5", "pelko_Baloon", "pelko_Ballon_View.json", "pelko_Ballon_View.atlas"},
}};

} // namespace figures
