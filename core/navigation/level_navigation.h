#pragma once
// The worksheet picker of a subject (1/4 -> A, 2/5 -> B, 3/6 -> C), or the
// sub-topic chooser for any other subject: where Level and the back key lead.

namespace engine {
class Scene;
}

engine::Scene* levelScreenForSubject(int subjectNo);
