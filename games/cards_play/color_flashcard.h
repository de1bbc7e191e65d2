#pragma once
// Picture colouring: one whole picture from "Coloring_paint.plist", painted
// with the entry's own pencils (up to nine, on a side panel) on the colouring
// canvas; the paint shows inside the picture and its outline stays on top.
// Open-ended (left with Done at (80, 700)).

#include "engine/input/event_listener_touch.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "games/cards_play/common/cards_kit.h"
#include "games/cards_play/common/colouring_canvas.h"

#include <string>
#include <vector>

class StarCount;

extern std::string colorFlashcardKey;
extern StarCount* Color_Star_Count;

class color_flashcard : public engine::Layer, public cards_kit::SheetMembers {
public:
    // Keeps the key and returns the scene "color_flashcard" with a new picture.
    static engine::Scene* createScene(const char* key);
    ENGINE_CREATE_FUNC(color_flashcard)
    bool init() override;
    void setup();
    void sound_play(float);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    void appriciation();

    static constexpr int kMaxPencils = 9;

    cards_kit::ColouringCanvas canvas;
    engine::Sprite* whitePicture = nullptr;
    engine::Sprite* outlinePicture = nullptr;
    engine::Sprite* panel = nullptr;
    engine::Sprite* clouds[2] = {nullptr, nullptr};
    int pencilCount = 0;
    std::vector<engine::Color3B> colours;
    std::vector<engine::Vec2> pencilPlaces;
    int selectedColour = 1; // counts from 1

private:
    bool readEntry();
    void pulse(int pencil);
    std::string m_white;
    std::string m_outline;
    engine::Vec2 m_place;
    engine::Vec2 m_scale{1, 1};
};
