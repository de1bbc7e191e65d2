#pragma once
// Playing script text in a test session and finding the running game layer.

#include "tests/support/script_backend.h"

#include "app/script.h"
#include "app/session.h"
#include "engine/base/types.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace testing_support {

// Parses and runs `text` (script lines) on `backend`; a parse or run error fails the test.
inline void playScript(ScriptBackend& backend, const std::string& text) {
    std::istringstream in(text);
    const lumakin::ParsedScript parsed = lumakin::parseScript(in);
    ASSERT_FALSE(parsed.error) << parsed.error->message;
    const lumakin::SessionResult r = lumakin::runScript(parsed, backend);
    ASSERT_TRUE(r.ok) << r.line << ": " << r.message;
}

// The running scene's first child as a T, or null.
template <class T>
T* runningLayer() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene && scene->getChildrenCount() ? dynamic_cast<T*>(scene->getChildren().front()) : nullptr;
}

// A point as script arguments ("X Y").
inline std::string scriptPoint(engine::Vec2 p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

} // namespace testing_support
