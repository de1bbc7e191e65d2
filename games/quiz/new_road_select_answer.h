#pragma once
// The question popup quiz by the river road (games/quiz/popup_quiz.h holds the
// play; its scenery row holds what is this scenery's own).

#include "games/quiz/popup_quiz.h"

#include <string>

class StarCount;

// The overlay of the running river road quiz.
extern StarCount* New_roadStar;

class new_road_select_answer : public PopupQuiz {
public:
    // Keeps the entry name and returns a new scene named "new_road_select_answer".
    static engine::Scene* createScene(std::string entryName);
    ENGINE_CREATE_FUNC(new_road_select_answer)
    new_road_select_answer() : PopupQuiz(quiz::PopupKind::River) {}
};
