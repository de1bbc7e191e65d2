/*
 * Turns a content problem into a log line and a failed result that carries the same explanation.
 */
#include "games/target/common/content_check.h"

#include "engine/base/log.h"

namespace target_kit {

ContentCheck ContentCheck::bad(const std::string& what, const std::string& where, const std::string& why) {
    engine::log("bad content %s in %s: %s", what.c_str(), where.c_str(), why.c_str());
    return {false, what + " in " + where + ": " + why};
}

} // namespace target_kit
