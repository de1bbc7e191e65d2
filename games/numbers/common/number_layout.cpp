/*
 * Asks the director for the window size on each call and caches nothing.
 */
#include "games/numbers/common/number_layout.h"

#include "engine/scene/director.h"

namespace number_kit {

NumberLayout NumberLayout::current() { return forWindow(engine::Director::getInstance()->getWinSize()); }

} // namespace number_kit
