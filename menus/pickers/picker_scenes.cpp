#include "menus/pickers/picker_scenes.h"

#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/scene/scene_registry.h"
#include "engine/services/store/user_default.h"
#include "menus/pickers/Level_Screen_A.h"
#include "menus/pickers/Level_Screen_B.h"
#include "menus/pickers/Level_Screen_C.h"
#include "menus/pickers/Level_Screen_D.h"
#include "menus/pickers/Level_Screen_E.h"

#include <cerrno>
#include <cstdlib>
#include <vector>

using namespace engine;

namespace {

// Blank- or comma-separated whole numbers; nothing when anything else is there.
bool parseNumbers(const std::string& text, std::vector<int>& out) {
    const char* p = text.c_str();
    while (*p) {
        if (*p == ' ' || *p == ',' || *p == '\t') {
            ++p;
            continue;
        }
        char* end = nullptr;
        errno = 0;
        const long v = std::strtol(p, &end, 10);
        if (end == p || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) return false;
        out.push_back(static_cast<int>(v));
        p = end;
    }
    return true;
}

} // namespace

bool takeSessionWorksheetSet() {
    KeyValueStore& store = UserDefault::getInstance();
    if (!store.hasKey(kSessionSetKey)) return false;
    const std::string text = store.getString(kSessionSetKey);
    store.deleteKey(kSessionSetKey);
    std::vector<int> numbers;
    if (!parseNumbers(text, numbers)) {
        log("%s holds no list of worksheet numbers; the set stays", kSessionSetKey);
        return false;
    }
    // The count, "Last Played", the numbers and the next-row link fit the table.
    if (numbers.size() > static_cast<size_t>(kSelectedLevelSize - 3)) numbers.resize(kSelectedLevelSize - 3);
    selectedLevel.fill(0);
    selectedLevel[0] = static_cast<int>(numbers.size());
    for (size_t i = 0; i < numbers.size(); ++i) selectedLevel[i + 2] = numbers[i];
    return true;
}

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
        SceneRegistry::add(e.name, {}, [build = e.build](const SceneArgs&) {
            takeSessionWorksheetSet();
            return build();
        });
    }
}
