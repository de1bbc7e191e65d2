/*
 * Counts code points by reading each lead byte for its length and checking the continuation bytes.
 */
#include "engine/render/text_length.h"

namespace engine {

size_t codePointCount(std::string_view text) {
    size_t count = 0;
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
        // A cut-off E2 82 at the end fails and counts as two.
        bool ok = len > 0 && i + len <= text.size();
        for (size_t k = 1; ok && k < len; ++k) ok = (static_cast<unsigned char>(text[i + k]) & 0xc0) == 0x80;
        i += ok ? len : 1;
        ++count;
    }
    return count;
}

} // namespace engine
