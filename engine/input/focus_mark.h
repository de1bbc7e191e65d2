#pragma once
// The mark of the focused text widget, drawn as its child: an outline round the
// widget's box and a caret at the end of its text. The caret blinks on the
// scheduler, so on the virtual clock: shown for the first half of each second
// of focus, hidden for the second half.

#include "engine/render/draw_node.h"

namespace engine {

class TextInputTarget;

class FocusMark : public DrawNode {
public:
    static constexpr float kBlinkSeconds = 0.5f;
    static constexpr const char* kName = "focusMark";

    // A mark for `target`, which is the node the mark is added to.
    static FocusMark* create(TextInputTarget* target);
    [[nodiscard]] const char* kind() const override { return "FocusMark"; }

    [[nodiscard]] bool isCaretShown() const { return m_caretShown; }
    void update(float dt) override;
    void onEnter() override;

private:
    void redraw();

    TextInputTarget* m_target = nullptr; // the parent
    float m_elapsed = 0;
    bool m_caretShown = true;
};

} // namespace engine
