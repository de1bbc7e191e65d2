#pragma once
// Mirroring a sprite as an action step.

#include "engine/scene/action.h"

namespace engine {

// Sets the sprite's flip-x flag to `flipped` at once (FlipX::create() mirrors,
// FlipX::create(false) un-mirrors); on a node that is no sprite it does nothing
// (logged). Its reverse sets the opposite flag.
class FlipX : public ActionInstant {
public:
    [[nodiscard]] static FlipX* create(bool flipped = true);
    bool init(bool flipped);
    void execute() override;
    [[nodiscard]] FlipX* clone() const override { return create(m_flipped); }
    [[nodiscard]] FlipX* reverse() const override { return create(!m_flipped); }
    [[nodiscard]] bool isFlipped() const { return m_flipped; }

private:
    bool m_flipped = true;
};

// The un-mirroring step: FlipX with the flag off.
class FlipXOff : public FlipX {
public:
    [[nodiscard]] static FlipXOff* create();
    bool init() { return FlipX::init(false); }
    [[nodiscard]] FlipXOff* clone() const override { return create(); }
};

} // namespace engine
