#include "games/target/common/target_rules.h"

#include "engine/scene/node.h"
#include "engine/services/random/random_sources.h"

namespace target_kit {

std::optional<int> drawItem(int count) {
    if (count < 1) return std::nullopt;
    return engine::RandomSources::shared().uniformInt(1, count);
}

void scaleByLayout(engine::Node* node, float factor, const LayoutScale& s) {
    if (node) node->setScale(factor * s.sx, factor * s.sy);
}

void scaleByMean(engine::Node* node, float factor, const LayoutScale& s) {
    if (node) node->setScale(factor * s.mean());
}

} // namespace target_kit
