#pragma once
// The scene's entry point, as the worksheet router calls it; the game itself
// fills in the class.

namespace engine {
class Scene;
}

class New_House_QusAns {
public:
    static engine::Scene* createScene(const char*);
};
