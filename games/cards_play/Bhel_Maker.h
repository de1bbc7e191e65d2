#pragma once
// Making a snack: ten ingredients dragged into the bowl in a fixed order (the
// solid ones jump in as 50 pieces, the sauces stream in), then the spoon stirs
// five times and the sheet is complete. The item whose turn it is stands at
// opacity 255; every other item at 250. The whole dispatcher is off while the
// mascot walks in, during each transfer and during the stirring.

#include "core/state/layout_scale.h"
#include "engine/input/event_listener_touch.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/figure.h"
#include "games/cards_play/common/cards_kit.h"
#include "games/kit/drag.h"

#include <array>
#include <string>

class StarCount;

extern StarCount* BhelStar;

class Bhel_Maker : public engine::Layer, public cards_kit::SheetMembers {
public:
    // The scene "Bhel_Maker".
    static engine::Scene* createScene();
    ENGINE_CREATE_FUNC(Bhel_Maker)
    bool init() override;

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // A cancelled touch does what a lift outside the bowl does.
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    void Ideal_EB();
    void idleAnimationbhel(float);
    void Clap_Animation();
    void appriciation();
    void Tometo_Piese();
    void Onion_Piese();
    void PuffRice_Piese();
    void Sev_Piese();
    void Peanut_Piese();
    void Puri_Piese();
    void Pasley_Piese();
    void Tometo_Opacity();
    void Onion_Opacity();
    void PuffRice_Opacity();
    void Sev_Opacity();
    void Peanut_Opacity();
    void Puri_Opacity();
    void Pasley_Opacity();
    void Animat_LiquidFlow();
    void Animat_LiquidFlow_Done();
    void Mix_Bhel();
    void DoneScren();

    static constexpr int kItems = 11;
    static constexpr int kSpoon = 11;
    static constexpr int kPieces = 50;
    static constexpr int kBowlLayers = 10;

    engine::Vec2 touchPoint;
    bool isHolding = false;
    int heldItem = 0;
    engine::Vec2 grabOffset;
    int mixStage = 0;

    engine::Sprite* background = nullptr;
    engine::Figure* mascot = nullptr;
    engine::Sprite* table = nullptr;
    engine::Sprite* dishShadow = nullptr;
    engine::Sprite* bowl = nullptr;
    engine::Sprite* spoon = nullptr;
    engine::Sprite* bowlFront = nullptr;
    // In the order of the table of items' bowl pictures (tomato, onion, puffed rice, ...).
    std::array<engine::Sprite*, kBowlLayers> bowlLayers{};
    engine::Sprite* mixPicture = nullptr;
    engine::Sprite* dropZone = nullptr;
    engine::Sprite* tomatoDish = nullptr;
    engine::Sprite* tomatoOnDish = nullptr;
    engine::Sprite* onionDish = nullptr;
    engine::Sprite* onionOnDish = nullptr;
    engine::Sprite* parsleyDish = nullptr;
    engine::Sprite* parsleyOnDish = nullptr;
    engine::Sprite* puffRiceBag = nullptr;
    engine::Sprite* sevBag = nullptr;
    engine::Sprite* peanutBox = nullptr;
    engine::Sprite* puriBox = nullptr;
    engine::Sprite* imliBottle = nullptr;
    engine::Sprite* greenChilliBottle = nullptr;
    engine::Sprite* tomatoSauceBottle = nullptr;
    engine::Sprite* stream = nullptr;
    engine::Sprite* hintHand = nullptr;

    // Item n (1..11) of the table of items, null at index 0.
    [[nodiscard]] engine::Sprite* item(int n) const;

private:
    void launch(int item);
    void landed(int item);
    void finishItem(int item);
    void sendHome(bool cancelled);
    void pulse(engine::Sprite* it) const;
    [[nodiscard]] engine::Sprite* bowlLayerOf(int item) const;

    LayoutScale m_layout;
    kit::LiftedOrder heldOrder; // the held item's z order before it was lifted
};
