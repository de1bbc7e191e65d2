/*
 * Pairs each picker's scene name with its createScene function. Registering builds no scene; that
 * happens when the stored function is called.
 */
#include "menus/pickers/picker_scenes.h"

#include "engine/scene/scene_registry.h"
#include "menus/pickers/Level_Screen_A.h"
#include "menus/pickers/Level_Screen_B.h"
#include "menus/pickers/Level_Screen_C.h"
#include "menus/pickers/Level_Screen_D.h"
#include "menus/pickers/Level_Screen_E.h"

using namespace engine;

void registerPickerScenes() {
    struct Entry {
        const char* name;
        Scene* (*build)();
    };
    static const Entry entries[] = {
        {"Level_Screen_A", &Level_Screen_A::createScene}, {"Level_Screen_B", &Level_Screen_B::createScene},
        {"Level_Screen_C", &Level_Screen_C::createScene}, {"Level_Screen_D", &Level_Screen_D::createScene},
        {"Level_Screen_E", &Level_Screen_E::createScene},
    };
    for (const Entry& e : entries) {
        // Captures the function pointer by value, so the stored function doesn't depend on the
        // loop's reference; the scene arguments are ignored.
        SceneRegistry::add(e.name, {}, [build = e.build](const SceneArgs&) { return build(); });
    }
}
