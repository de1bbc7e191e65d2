#pragma once
// The JSON dump of a running session (documented in the README): the running
// scene's name, its node tree in draw order, the recorders and the key-value
// store (never the credential store, never a request's secrets).

#include <nlohmann/json.hpp>

#include <string>

namespace lumakin {

// Adds the fields of the engine's node kinds (picture file, label text, ...).
void registerDumpFields();
nlohmann::json sessionDump();
bool writeDump(const std::string& path);

} // namespace lumakin
