#pragma once
// Zone colouring: a sheet of separately placed pictures and labels from
// "ColorZone.plist" ("Game_%d"), painted with seven pencils on the colouring
// canvas; a single-colour sheet shows one pencil and paints only in its
// colour. Open-ended (left with Done).

#include "engine/render/label.h"
#include "engine/input/event_listener_touch.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "games/cards_play/common/cards_kit.h"
#include "games/cards_play/common/colouring_canvas.h"

#include <array>
#include <string>
#include <vector>

class StarCount;

extern int colorFillGame;
extern StarCount* ColorFillstar;

class ColorFill : public engine::Layer, public cards_kit::SheetMembers {
public:
    // Keeps the game number and returns the scene "ColorFill" with a new sheet.
    static engine::Scene* createScene(int game);
    ENGINE_CREATE_FUNC(ColorFill)
    bool init() override;
    void createView(int game);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);


    static constexpr int kPencils = 7;
    static constexpr int kMaxItems = 50;

    struct Picture {
        std::string name;
        engine::Vec2 position;
        engine::Vec2 scale{1, 1};
        int z = 0;
        engine::Sprite* sprite = nullptr;
    };
    struct Text {
        std::string text;
        engine::Vec2 position;
        int size = 0;
        int z = 0;
        engine::Color3B colour;
        engine::Label* label = nullptr;
    };

    cards_kit::ColouringCanvas canvas;
    std::array<engine::Color3B, kPencils> colours{};
    int selectedColour = 0;
    bool singleColour = false;
    engine::Color3B theSingleColour;
    int imageCount = 0;
    std::string sheetPicture;
    std::vector<Picture> otherImages; // from "Image2" on (Image1 is the sheet)
    std::vector<Picture> images;
    std::vector<Text> labels;

private:
    void showSelection(int pencil);
};
