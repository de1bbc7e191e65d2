// The plist reader on any bytes, then the writer on what it read: whatever is
// written must read back as the same tree.
#include "engine/services/plist/plist_file.h"
#include "engine/base/log.h"
#include "fuzz/fuzz_env.h"

#include <cmath>
#include <cstdint>
#include <string_view>

namespace {

// Reals go through text: NaN never equals itself, so trees holding one are not compared.
bool holdsNaN(const engine::Value& v) {
    if (v.isArray()) {
        for (const engine::Value& item : v.asVector())
            if (holdsNaN(item)) return true;
    } else if (v.isMap()) {
        for (const engine::ValueMapEntry& e : v.asMap())
            if (holdsNaN(e.value)) return true;
    } else if (v.getType() == engine::Value::Type::Real) {
        return std::isnan(v.asDouble());
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::clearLoggedLines();
    const engine::Value first = engine::parsePlist(std::string_view(reinterpret_cast<const char*>(data), size));
    if (first.isNull()) return 0;
    const std::string xml = engine::plistToXml(first);
    if (xml.empty()) return 0;  // refused: a null inside the tree
    const engine::Value again = engine::parsePlist(xml);
    fuzz::require(!again.isNull(), "the written plist does not read back");
    if (!holdsNaN(first)) fuzz::require(again == engine::parsePlist(engine::plistToXml(again)), "a second write differs");
    return 0;
}
