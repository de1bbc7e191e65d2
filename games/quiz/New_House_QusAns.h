#pragma once
// The question popup quiz in the house scenery (games/quiz/popup_quiz.h holds
// the play; its scenery row holds what is this scenery's own).

#include "games/quiz/popup_quiz.h"

class StarCount;

// The overlay of the running house quiz.
extern StarCount* New_HouseStar;

class New_House_QusAns : public PopupQuiz {
public:
    // Keeps the entry name and returns a new scene named "New_House_QusAns".
    static engine::Scene* createScene(const char* entryName);
    ENGINE_CREATE_FUNC(New_House_QusAns)
    New_House_QusAns() : PopupQuiz(quiz::PopupKind::House) {}
};
