#pragma once
// The colouring canvas both colouring scenes build: a palette of tinted
// pencils, a paint texture that keeps every stroke, the sheet picture cut open
// where the masks are opaque (so paint shows only inside the regions), the
// stamping of dots along each move and the pencil sound while painting.
//
// The scene owns one canvas as a member, builds it while its layer is built
// and forwards its touches; what differs between the scenes (where pencils go,
// how the selection shows, the clipping z) stays in the scene.

#include "engine/base/ref.h"
#include "engine/base/types.h"
#include "engine/input/touch.h"
#include "engine/render/clipping_node.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"

#include <string>
#include <vector>

namespace cards_kit {

class ColouringCanvas {
public:
    static constexpr float kSoundGate = 1.34f;
    static constexpr int kPaintZ = 1;
    static constexpr int kSheetZ = 100;

    // Binds the canvas to the scene's layer (nodes go there, timers run there).
    void attach(engine::Layer* layer);
    // The 1024 x 768 transparent paint texture at the layer's centre.
    engine::RenderTexture* makePaint();
    // A pencil from "Pencil_Grey.png" tinted `colour`, at `at` with `scale` in both axes.
    engine::Sprite* addPencil(engine::Color3B colour, engine::Vec2 at, engine::Vec2 scale, int z);
    // The clipping pair: `sheetFile` everywhere over its rectangle except where a
    // copy of a mask (same file, place and scale) is opaque; added at `z`.
    void setup(const std::string& sheetFile, const std::vector<engine::Sprite*>& masks, int z);

    // The pencil whose box holds `point` (layer space), first in order; -1 when none.
    [[nodiscard]] int pencilAt(engine::Vec2 point) const;
    // Touch-down: stores the point; on a pencil plays the tap sound. The pencil's index or -1.
    int touchDown(const engine::Touch* touch);
    // A move: stamps dots of `colour` from the previous to the current point into
    // the paint and starts the pencil sound when its gate is open. False when the
    // move was one unit or less (nothing stamped).
    bool stroke(const engine::Touch* touch, engine::Color3B colour);
    // Starts the pencil sound when the gate is open; it opens again 1.34 s later.
    void startStrokeSound();
    // Stops the last pencil sound started.
    void stopStrokeSound();
    // The lift: the gate opens, the sound stops, the pending gate timer is cancelled.
    void lift(const engine::Touch* touch);
    void Sound_Allow() { soundGateShut = false; }

    std::vector<engine::Sprite*> pencils;
    engine::RenderTexture* paint = nullptr;
    engine::Sprite* sheet = nullptr;
    engine::RefPtr<engine::ClippingNode> outer;
    engine::RefPtr<engine::ClippingNode> inner;
    engine::RefPtr<engine::Node> contentHolder;
    engine::RefPtr<engine::Node> maskHolder;
    engine::Vec2 touchPoint;
    std::vector<engine::RefPtr<engine::Sprite>> dots; // the last move's, kept until the next
    bool soundGateShut = false;
    int soundId = 0;

private:
    [[nodiscard]] engine::Vec2 inLayer(engine::Vec2 world) const;
    engine::Layer* m_layer = nullptr;
};

// The dots a move from `previous` to `current` stamps: none for d <= 1, else
// trunc(d) points from the current one towards the previous one, 1 / d apart.
[[nodiscard]] std::vector<engine::Vec2> strokeDots(engine::Vec2 previous, engine::Vec2 current);

} // namespace cards_kit
