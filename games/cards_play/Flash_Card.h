#pragma once
// The flash-card sheet: a background and up to 50 pictures and labels from
// "flash_card.plist"; a tap plays the object's sound with a sparkle and a
// pulse. Open-ended (left with Done), except the three-card sequence of an
// "isAction" sheet, which only changes what is shown, and the two body-part
// sheets, which end once their figure has done four things.

#include "core/state/layout_scale.h"
#include "engine/input/event_listener_touch.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "games/cards_play/common/cards_kit.h"
#include "engine/skeleton/figure.h"
#include "engine/visuals/particle_system.h"
#include "games/cards_play/flash_card_sheet.h"
#include "games/kit/hint_hand.h"

#include <array>
#include <string>

class StarCount;

extern std::string FC_KeyName;
extern StarCount* o_FC_Star;

class Flash_Card : public engine::Layer, public cards_kit::SheetMembers {
public:
    // Keeps `key` in FC_KeyName and returns the scene "Flash_Card" with a new sheet.
    static engine::Scene* createScene(const char* key);
    ENGINE_CREATE_FUNC(Flash_Card)
    bool init() override;

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);


    engine::Sprite* background = nullptr;
    int objectCount = 0;
    std::array<bool, kFlashCardMaxObjects> objectIsLabel{};
    std::array<std::string, kFlashCardMaxObjects> objectNames;
    std::array<engine::Vec2, kFlashCardMaxObjects> objectPositions{};
    std::array<float, kFlashCardMaxObjects> objectScales{};
    std::array<int, kFlashCardMaxObjects> objectZOrders{};
    std::array<bool, kFlashCardMaxObjects> objectIsTappable{};
    std::array<std::string, kFlashCardMaxObjects> objectSounds;
    std::array<int, kFlashCardMaxObjects> objectFontSizes{};
    std::array<engine::Color3B, kFlashCardMaxObjects> objectColours{};
    std::array<engine::Sprite*, kFlashCardMaxObjects> objectPictures{};
    std::array<engine::Label*, kFlashCardMaxObjects> objectLabels{};
    bool isAction = false;
    std::array<float, 3> mascotPlace{};
    int actionTapCount = 0;
    bool lookedDown = false;
    bool lookedLeft = false;
    bool didThird = false;
    bool spoke = false;
    bool sheetEnded = false; // the body-part ending has begun: taps do nothing more
    engine::Figure* girlFigure = nullptr;
    engine::Figure* boyFigure = nullptr;
    engine::ParticleSystem* sparkle = nullptr;
    engine::Sprite* hintHand = nullptr;
    engine::Vec2 touchPoint;

private:
    void buildObjects(const FlashCardSheet& sheet);
    void buildFigure();
    void buildHand();
    // Node of object index i (from 0), picture or label; null when it was left out.
    [[nodiscard]] engine::Node* objectNode(int i) const;
    void react(int i);
    void pulseLabel(int i);
    void stepThreeCards(int i);
    void actBodyPart(int i);

    LayoutScale m_layout;
    kit::HintHand m_hand;
};
