/*
 * Stores the entry name before building the scene, with a null pointer kept as an empty string.
 */
#include "games/quiz/new_car_select_answer.h"

#include "core/screen/scenes.h"

StarCount* new_carStar = nullptr;

engine::Scene* new_car_select_answer::createScene(const char* entryName) {
    quiz::carEntryName = entryName ? entryName : "";
    return kit::sceneOf<new_car_select_answer>("new_car_select_answer");
}
