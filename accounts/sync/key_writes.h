#pragma once
// Applies the account code's key writes to the persistent store, in order.

#include "core/protocol/key_write.h"
#include "engine/services/store/key_value_store.h"

#include <vector>

namespace accounts {

void applyWrites(engine::KeyValueStore& store, const std::vector<KeyWrite>& writes);

} // namespace accounts
