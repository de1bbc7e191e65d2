#pragma once
// The question popup quiz in the car scenery (games/quiz/popup_quiz.h holds
// the play; its scenery row holds what is this scenery's own).

#include "games/quiz/popup_quiz.h"

class StarCount;

// The overlay of the running car quiz.
extern StarCount* new_carStar;

class new_car_select_answer : public PopupQuiz {
public:
    // Keeps the entry name and returns a new scene named "new_car_select_answer".
    static engine::Scene* createScene(const char* entryName);
    ENGINE_CREATE_FUNC(new_car_select_answer)
    new_car_select_answer() : PopupQuiz(quiz::PopupKind::Car) {}
};
