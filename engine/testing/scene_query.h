#pragma once
// Finding nodes in a tree, for tests, scripted sessions and dumps. Walks go in
// draw order (children sorted by z, then arrival; z < 0 children before their
// parent's own content).

#include "engine/scene/node.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

using NodePredicate = std::function<bool(const Node*)>;

// Every node under `root` (root included) in draw order.
std::vector<Node*> nodesInDrawOrder(Node* root);
[[nodiscard]] Node* findFirst(Node* root, const NodePredicate& pred);
[[nodiscard]] std::vector<Node*> findAll(Node* root, const NodePredicate& pred);
[[nodiscard]] Node* findByName(Node* root, const std::string& name);
[[nodiscard]] Node* findByTag(Node* root, int tag);
[[nodiscard]] std::vector<Node*> findByKind(Node* root, const std::string& kind);

// The running scene, or null.
[[nodiscard]] Node* runningRoot();

// Names a node by its path of names/kinds from the root ("Scene/Layer/Sprite#3").
[[nodiscard]] std::string nodePath(const Node* node);

} // namespace engine
