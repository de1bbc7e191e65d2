/*
 * Stores the entry name, empty for null, before making the house quiz scene.
 */
#include "games/quiz/New_House_QusAns.h"

#include "core/screen/scenes.h"

StarCount* New_HouseStar = nullptr;

engine::Scene* New_House_QusAns::createScene(const char* entryName) {
    quiz::houseEntryName = entryName ? entryName : "";
    return kit::sceneOf<New_House_QusAns>("New_House_QusAns");
}
