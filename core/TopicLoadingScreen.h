#pragma once
// The silent re-login that ends in the subject menu. Stand-in until the account
// screens build it: an empty scene named after the class.

#include "engine/scene/scene.h"

class TopicLoadingScreen {
public:
    static engine::Scene* createScene();
};
