#pragma once
// The worksheet router's entry, until the router itself lands.

#include "engine/scene/scene.h"

class ReplaceLevelScreen {
public:
    static engine::Scene* createScene(int worksheet);
};
