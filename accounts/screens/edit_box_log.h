#pragma once
// The edit-box event lines of the account forms: the box's address only, never its text.

#include "engine/base/log.h"
#include "engine/input/edit_box.h"

namespace accounts {
inline void logEditBoxBegan(engine::EditBox* box) { engine::log("editBox %p DidBegin !", static_cast<void*>(box)); }
inline void logEditBoxEnded(engine::EditBox* box) { engine::log("editBox %p DidEnd !", static_cast<void*>(box)); }
inline void logEditBoxReturned(engine::EditBox* box) {
    engine::log("editBox %p was returned !", static_cast<void*>(box));
}
} // namespace accounts
