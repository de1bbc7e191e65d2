/*
 * Describes nodes as JSON. dumpTree takes the order from nodesInDrawOrder and calls dumpNode for
 * each node, which fills the common fields and then lets the registered extensions add theirs to
 * the same object. The extension list is shared by the whole process, so a module has to register
 * before a dump can carry its fields.
 */
#include "engine/testing/scene_dump.h"

#include "engine/testing/scene_query.h"

#include <vector>

namespace engine {

namespace {
struct NamedExtension {
    std::string name;
    DumpExtension fn;
};

// Built on the first call, so it is ready even when another file registers during static
// initialisation.
std::vector<NamedExtension>& extensions() {
    static std::vector<NamedExtension> list;
    return list;
}

int depthOf(const Node* n) {
    int d = 0;
    for (const Node* p = n->getParent(); p; p = p->getParent()) ++d;
    return d;
}

nlohmann::json rect(const Rect& r) { return {r.origin.x, r.origin.y, r.size.width, r.size.height}; }
} // namespace

void addDumpExtension(const std::string& name, DumpExtension ext) {
    // A known name swaps the function in place and keeps its position in the running order.
    for (auto& e : extensions())
        if (e.name == name) {
            e.fn = std::move(ext);
            return;
        }
    extensions().push_back({name, std::move(ext)});
}

nlohmann::json dumpNode(const Node* n) {
    const Vec2 world = n->convertToWorldSpaceAR({0, 0});
    const Color3B c = n->getColor();
    nlohmann::json j = {
        {"kind", n->kind()},
        {"name", n->getName()},
        {"tag", n->getTag()},
        {"z", n->getLocalZOrder()},
        {"arrival", n->getOrderOfArrival()},
        {"visible", n->isVisible()},
        {"position", {n->getPositionX(), n->getPositionY()}},
        {"world", {world.x, world.y}},
        {"worldBox", rect(n->getWorldBoundingBox())},
        {"anchor", {n->getAnchorPoint().x, n->getAnchorPoint().y}},
        {"size", {n->getContentSize().width, n->getContentSize().height}},
        {"scale", {n->getScaleX(), n->getScaleY()}},
        {"rotation", n->getRotation()},
        {"skew", {n->getSkewX(), n->getSkewY()}},
        {"opacity", n->getOpacity()},
        {"color", {c.r, c.g, c.b}},
        {"actions", n->getNumberOfRunningActions()},
    };
    // NaN (a singular chain) is not JSON; write null instead.
    if (world.isNaN()) j["world"] = nullptr;
    // Extensions run last, in order of registration, so one can overwrite a common field or an
    // earlier extension's.
    for (const auto& e : extensions()) e.fn(n, j);
    return j;
}

nlohmann::json dumpTree(Node* root) {
    nlohmann::json list = nlohmann::json::array();
    // Depth counts from the dumped root: if that sits 2 levels down, its child at level 3 gets 1.
    const int base = root ? depthOf(root) : 0;
    for (Node* n : nodesInDrawOrder(root)) {
        nlohmann::json j = dumpNode(n);
        j["depth"] = depthOf(n) - base;
        list.push_back(std::move(j));
    }
    return list;
}

} // namespace engine
