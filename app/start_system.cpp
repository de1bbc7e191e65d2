#include "app/start_system.h"

#include "engine/scene/director.h"
#include "engine/scene/scene.h"

namespace lumakin {

// Until the system's application object is wired in, an empty named scene runs.
void startSystem() {
    engine::Scene* scene = engine::Scene::create();
    scene->setName("Empty");
    engine::Director::getInstance()->runWithScene(scene);
}

void stopSystem() {}

} // namespace lumakin
