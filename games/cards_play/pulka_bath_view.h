#pragma once
// The scene's entry point, as the worksheet router calls it; the game itself
// fills in the class.

namespace engine {
class Scene;
}

class pulka_bath_view {
public:
    static engine::Scene* createScene();
};
