#pragma once
// The app's one key-value store: "UserDefault.sqlite" in the writable folder,
// opened on first use. Tests swap in a memory store or reopen the file.

#include "engine/services/store/key_value_store.h"

namespace engine {

class UserDefault {
public:
    static constexpr const char* kFileName = "UserDefault.sqlite";

    // The shared store, opened in the writable folder on first use.
    static KeyValueStore& getInstance();
    // Replaces the shared store with a fresh memory store (unflushed values are dropped).
    static void useMemoryStore();
    // Closes the shared store without flushing; the next use reopens the file, as a new process would.
    static void reopen();
    // Flushes and closes the shared store.
    static void destroyInstance();
};

} // namespace engine
