#pragma once
// The scene's entry point, as the worksheet router calls it; the game itself
// fills in the class.

#include <string>

namespace engine {
class Scene;
}

class Less_Then_Greater_Then {
public:
    static engine::Scene* createScene(std::string);
};
