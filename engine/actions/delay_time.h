#pragma once
// Waiting as an action step.

#include "engine/scene/action.h"

namespace engine {

// Does nothing for `duration` seconds (0 s is allowed and ends at once). Counts
// as running while it waits.
class DelayTime : public ActionInterval {
public:
    [[nodiscard]] static DelayTime* create(float duration);
    bool init(float duration);
    [[nodiscard]] DelayTime* clone() const override;
    [[nodiscard]] DelayTime* reverse() const override { return clone(); }
};

} // namespace engine
