/*
 * Opens other screens by class name, so this code needs none of their headers. Most helpers are a
 * single registry call; levelScreenForSubject() first maps the subject to a picker through
 * levelTargetFor(). targets() repeats the class names as data, and nothing but care keeps it in
 * step with the helpers.
 */
#include "core/navigation/navigation.h"

#include "core/state/overlay_rules.h"
#include "engine/base/log.h"

#include <string>

using engine::SceneArg;
using engine::SceneRegistry;

namespace navigation {

engine::Scene* subjectMenu() { return SceneRegistry::open("MainLevelScreen"); }
engine::Scene* topicChooser() { return SceneRegistry::open("TopicLevelScreen"); }
// The letter is appended to the prefix, so 'B' opens "Level_Screen_B".
engine::Scene* picker(char theme) { return SceneRegistry::open(std::string("Level_Screen_") + theme); }

engine::Scene* levelScreenForSubject(int subjectNo) {
    switch (levelTargetFor(subjectNo)) {
    case LevelTarget::PickerA: return picker('A');
    case LevelTarget::PickerB: return picker('B');
    case LevelTarget::PickerC: return picker('C');
    // Leaves the switch for the log line and the chooser below.
    case LevelTarget::TopicChooser: break;
    }
    engine::log("no worksheet picker for subject %d; opening the sub-topic chooser", subjectNo);
    return topicChooser();
}

// The id travels as one int argument, matching the K::Int shape listed in targets().
engine::Scene* worksheet(int worksheetId) {
    return SceneRegistry::open("ReplaceLevelScreen", {SceneArg::ofInt(worksheetId)});
}
engine::Scene* loginForm() { return SceneRegistry::open("Login_Page"); }
engine::Scene* teacherLogin() { return SceneRegistry::open("TeacherLogin"); }
engine::Scene* relogin() { return SceneRegistry::open("TopicLoadingScreen"); }
engine::Scene* achievementSubjects() { return SceneRegistry::open("AchivementSubjectScreen"); }
engine::Scene* achievementLevels() { return SceneRegistry::open("AchivementLevelScreen"); }
engine::Scene* certificate() { return SceneRegistry::open("AchivementScreen"); }

const std::vector<Target>& targets() {
    using K = SceneArg::Kind;
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<Target> all = {
        {"MainLevelScreen", {}},         {"TopicLevelScreen", {}},      {"Level_Screen_A", {}},
        {"Level_Screen_B", {}},          {"Level_Screen_C", {}},        {"ReplaceLevelScreen", {K::Int}},
        {"Login_Page", {}},              {"TeacherLogin", {}},          {"TopicLoadingScreen", {}},
        {"AchivementSubjectScreen", {}}, {"AchivementLevelScreen", {}}, {"AchivementScreen", {}},
    };
    return all;
}

} // namespace navigation
