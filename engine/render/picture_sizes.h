#pragma once
// Picture sizes without decoding: read from PNG (IHDR) and JPEG (SOF) headers,
// or from a table of names that tests fill in. Also the rules for pictures that
// no search path holds (placeholder size, switch, one log line per name).

#include "engine/base/types.h"

#include <optional>
#include <string>

namespace engine {

class PictureSizes {
public:
    // Width and height from the header of the file at `path`; none when the file
    // is missing or not a PNG/JPEG.
    [[nodiscard]] static std::optional<Size> readHeader(const std::string& path);

    // Size of picture `name`: the override table first, then the header of the
    // file the search paths give. Empty name: 0 x 0. Missing or unreadable: the
    // default set by setDefaultSize (0 x 0 unless set), logged once per name.
    [[nodiscard]] static Size sizeOf(const std::string& name);

    // Test table: `name` reports `size` (and a missing `name` gets a placeholder
    // of that size).
    static void setOverride(const std::string& name, Size size);
    [[nodiscard]] static std::optional<Size> findOverride(const std::string& name);
    static void setDefaultSize(Size size);

    // Placeholder pictures for names no path holds (on, 96 x 96 unless the
    // setting "placeholder_picture_size" = "W H" or a call says otherwise).
    static void setPlaceholderEnabled(bool on);
    [[nodiscard]] static bool isPlaceholderEnabled();
    static void setPlaceholderSize(Size size);
    // The placeholder size for `name` (its override when the table has one).
    [[nodiscard]] static Size placeholderSize(const std::string& name);

    // Logs "picture not found: NAME" the first time a name is reported missing.
    static void noteMissing(const std::string& name);

    // Back to start values: empty table, no default, placeholders on at 96 x 96.
    static void reset();
};

} // namespace engine
