#pragma once
// Where a screen leads to a screen of another folder. Each helper opens its
// class by name through the engine's scene registry (SceneRegistry::open), so
// no folder links the screens it leads to: the host registers them all. A class
// nobody registered opens as the empty scene of its name, with one log line.

#include "engine/scene/scene_registry.h"

#include <vector>

namespace engine {
class Scene;
}

namespace navigation {

// The subject menu, home screen after login ("MainLevelScreen").
engine::Scene* subjectMenu();
// The sub-topic chooser of `subjectNo` ("TopicLevelScreen").
engine::Scene* topicChooser();
// The worksheet picker of one theme, 'A' to 'E' ("Level_Screen_A" ...).
engine::Scene* picker(char theme);
// The worksheet picker of a subject (1/4 -> A, 2/5 -> B, 3/6 -> C), or the
// sub-topic chooser for any other subject: where Level and the back key lead.
engine::Scene* levelScreenForSubject(int subjectNo);
// The router, which opens the game of one worksheet ("ReplaceLevelScreen").
engine::Scene* worksheet(int worksheetId);
// The login form ("Login_Page") and the teacher's pupil list ("TeacherLogin").
engine::Scene* loginForm();
engine::Scene* teacherLogin();
// The silent re-login on the way back to the subject menu ("TopicLoadingScreen").
engine::Scene* relogin();
// The achievement screens: subjects, then sub-topics, then the certificate.
engine::Scene* achievementSubjects();
engine::Scene* achievementLevels();
engine::Scene* certificate();

struct Target {
    const char* className;
    std::vector<engine::SceneArg::Kind> shape; // the kinds of the arguments handed over
};
// Every class the helpers above open: the host must have registered each.
[[nodiscard]] const std::vector<Target>& targets();

} // namespace navigation
