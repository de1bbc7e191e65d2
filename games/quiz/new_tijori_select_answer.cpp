/*
 * Puts the entry name, or an empty string for null, in quiz::safeEntryName before building the
 * scene.
 */
#include "games/quiz/new_tijori_select_answer.h"

#include "core/screen/scenes.h"

StarCount* New_candyStar = nullptr;

engine::Scene* new_tijori_select_answer::createScene(const char* entryName) {
    quiz::safeEntryName = entryName ? entryName : "";
    return kit::sceneOf<new_tijori_select_answer>("new_tijori_select_answer");
}
