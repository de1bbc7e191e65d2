#include "core/progress/play_time.h"

#include "engine/base/log.h"
#include "engine/services/store/user_default.h"

void flushPlayTime() {
    if (!engine::UserDefault::getInstance().flush()) engine::log("play time: the key-value store could not be flushed");
}
