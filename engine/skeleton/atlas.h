#pragma once
// A figure's atlas: one page picture and the named rectangles cut from it.
// The text format is described in FORMAT.md.

#include "engine/base/types.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

struct AtlasRegion {
    std::string name;
    Rect rect; // page pixels, origin at the picture's top-left
};

class Atlas {
public:
    // Parses atlas text; on malformed input returns nothing and describes the
    // first fault in `error`.
    static std::optional<Atlas> parse(const std::string& text, std::string* error = nullptr);
    // Reads and parses a file; a missing or malformed file is logged and gives nothing.
    static std::optional<Atlas> load(const std::string& path);

    // The page picture's file name as written (relative to the atlas file).
    [[nodiscard]] const std::string& getPageFile() const { return m_pageFile; }
    [[nodiscard]] Size getPageSize() const { return m_pageSize; }
    // Null when the atlas has no region of that exact name.
    [[nodiscard]] const AtlasRegion* findRegion(const std::string& name) const;
    [[nodiscard]] const std::vector<AtlasRegion>& getRegions() const { return m_regions; }

private:
    std::string m_pageFile;
    Size m_pageSize;
    std::vector<AtlasRegion> m_regions;
    std::unordered_map<std::string, size_t> m_index;
};

} // namespace engine
