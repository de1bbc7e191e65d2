/*
 * Moves the entry name into quiz::roadEntryName before building the scene; the caller's string
 * arrives by value.
 */
#include "games/quiz/new_road_select_answer.h"

#include "core/screen/scenes.h"

#include <utility>

StarCount* New_roadStar = nullptr;

engine::Scene* new_road_select_answer::createScene(std::string entryName) {
    quiz::roadEntryName = std::move(entryName);
    return kit::sceneOf<new_road_select_answer>("new_road_select_answer");
}
