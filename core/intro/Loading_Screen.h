#pragma once
// The intro: the intro video, the remaining play time read back from the store,
// and 7 s later the menu music and the subject menu (a class name is stored) or
// the login form.

#include "engine/scene/scene.h"

class Loading_Screen : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(Loading_Screen)
    // A new, unnamed scene holding one intro layer.
    static engine::Scene* createScene();
    bool init() override;
    void replaceToMainScreen();
};
