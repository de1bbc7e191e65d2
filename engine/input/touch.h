#pragma once
// One finger on the screen, from its began to its end. Locations are kept both in
// view coordinates (top-left origin, as the window reports them) and in GL/world
// coordinates (bottom-left origin, y up), where nodes live.

#include "engine/base/types.h"

namespace engine {

class Touch {
public:
    Touch() = default;
    // Starts a touch: start, previous and current location are all `view` / `gl`.
    Touch(int id, Vec2 view, Vec2 gl) : m_id(id), m_view(view), m_prevView(view), m_startView(view), m_gl(gl), m_prevGl(gl), m_startGl(gl) {}

    // The current location becomes the previous one; `view` / `gl` the current.
    void moveTo(Vec2 view, Vec2 gl) {
        m_prevView = m_view;
        m_prevGl = m_gl;
        m_view = view;
        m_gl = gl;
    }

    [[nodiscard]] int getId() const { return m_id; }
    [[nodiscard]] Vec2 getLocation() const { return m_gl; }
    [[nodiscard]] Vec2 getPreviousLocation() const { return m_prevGl; }
    [[nodiscard]] Vec2 getStartLocation() const { return m_startGl; }
    // Current minus previous location, in GL coordinates.
    [[nodiscard]] Vec2 getDelta() const { return m_gl - m_prevGl; }
    [[nodiscard]] Vec2 getLocationInView() const { return m_view; }
    [[nodiscard]] Vec2 getPreviousLocationInView() const { return m_prevView; }
    [[nodiscard]] Vec2 getStartLocationInView() const { return m_startView; }

private:
    int m_id = 0;
    Vec2 m_view, m_prevView, m_startView;
    Vec2 m_gl, m_prevGl, m_startGl;
};

} // namespace engine
