#pragma once
// A JSON picture of the running scene for tests and scripted sessions: the node
// tree in draw order with the fields every node has; modules that define node
// kinds add their own fields (picture file, label text, ...) through extensions.

#include "engine/scene/node.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace engine {

using DumpExtension = std::function<void(const Node*, nlohmann::json&)>;

// Registered once per module (idempotent by name).
void addDumpExtension(const std::string& name, DumpExtension ext);

// One node's fields (no children).
[[nodiscard]] nlohmann::json dumpNode(const Node* node);
// `root` and its subtree in draw order as a flat list, each with its depth.
[[nodiscard]] nlohmann::json dumpTree(Node* root);

} // namespace engine
