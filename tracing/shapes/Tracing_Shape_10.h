#pragma once
// The scene's entry point, as the worksheet router calls it; the game itself
// fills in the class.

namespace engine {
class Scene;
}

class Tracing_Shape_10 {
public:
    static engine::Scene* createScene(int);
};
