#pragma once
// The question popup quiz in the safe scenery (games/quiz/popup_quiz.h holds
// the play; its scenery row holds what is this scenery's own).

#include "games/quiz/popup_quiz.h"

class StarCount;

// The overlay of the running safe quiz.
extern StarCount* New_candyStar;

class new_tijori_select_answer : public PopupQuiz {
public:
    // Keeps the entry name and returns a new scene named "new_tijori_select_answer".
    static engine::Scene* createScene(const char* entryName);
    ENGINE_CREATE_FUNC(new_tijori_select_answer)
    new_tijori_select_answer() : PopupQuiz(quiz::PopupKind::Safe) {}
};
