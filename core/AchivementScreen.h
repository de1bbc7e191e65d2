#pragma once
// The certificate of a completed sub-topic. Not built yet: an empty layer (over
// the result screen) or an empty scene, both named after the class.

#include "engine/scene/scene.h"

class AchivementScreen : public engine::Layer {
public:
    // The layer the star award puts over the result screen; logs "not built yet".
    static AchivementScreen* create();
    // The certificate as a scene of its own (from the achievement screens).
    static engine::Scene* createScene();
    bool init() override;
};
