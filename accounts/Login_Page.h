#pragma once
// Not built yet: opens an empty scene named after the class.

#include "engine/scene/scene.h"

class Login_Page {
public:
    static engine::Scene* createScene();
};
