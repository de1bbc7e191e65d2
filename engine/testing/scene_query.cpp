/*
 * Flattens a node tree into draw order and searches that list. The finders by name and tag go
 * through findFirst, the one by kind through findAll, and both rest on nodesInDrawOrder, so
 * results come in draw order and a null root finds nothing.
 */
#include "engine/testing/scene_query.h"

#include "engine/scene/director.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {
// Needs the children already sorted by z: the first loop stops at the first z of 0 or more and the
// second goes on from there. Children with z -1, 0 and 2 give -1, the node itself, 0, 2.
void walk(Node* n, std::vector<Node*>& out) {
    const auto& children = n->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) walk(children[i], out);
    out.push_back(n);
    for (; i < children.size(); ++i) walk(children[i], out);
}
} // namespace

std::vector<Node*> nodesInDrawOrder(Node* root) {
    std::vector<Node*> out;
    if (root) walk(root, out);
    return out;
}

// Among several matches the one drawn first wins.
Node* findFirst(Node* root, const NodePredicate& pred) {
    for (Node* n : nodesInDrawOrder(root))
        if (pred(n)) return n;
    return nullptr;
}

std::vector<Node*> findAll(Node* root, const NodePredicate& pred) {
    std::vector<Node*> out;
    for (Node* n : nodesInDrawOrder(root))
        if (pred(n)) out.push_back(n);
    return out;
}

Node* findByName(Node* root, const std::string& name) {
    return findFirst(root, [&](const Node* n) { return n->getName() == name; });
}

Node* findByTag(Node* root, int tag) {
    return findFirst(root, [&](const Node* n) { return n->getTag() == tag; });
}

std::vector<Node*> findByKind(Node* root, const std::string& kind) {
    return findAll(root, [&](const Node* n) { return kind == n->kind(); });
}

Node* runningRoot() { return Director::getInstance()->getRunningScene(); }

std::string nodePath(const Node* node) {
    std::string path;
    for (const Node* n = node; n; n = n->getParent()) {
        std::string part = n->getName().empty() ? std::string(n->kind()) : n->getName();
        if (n->getTag() != Node::kInvalidTag) {
            part.push_back('#');
            part.append(std::to_string(n->getTag()));
        }
        // The climb runs from the node up to the root, so each new part goes in front of the path
        // built so far.
        if (!path.empty()) {
            part.push_back('/');
            part.append(path);
        }
        path = std::move(part);
    }
    return path;
}

} // namespace engine
