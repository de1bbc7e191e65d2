#pragma once
// Two flash cards for one word over a fish tank: the popup grows in at 13 s,
// the cards fly in (pictures at 14 s, texts at 15 s) and keep hopping or
// flipping; a tap on a card plays its sound. Open-ended (left with Done).

#include "core/state/layout_scale.h"
#include "engine/input/event_listener_touch.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/figure.h"

#include <array>
#include <string>

class StarCount;
namespace engine {
class ActionInterval;
}

extern std::string whichgame;
extern StarCount* flashcard_star;

class flashcard_alphabet : public engine::Layer {
public:
    // Keeps `key` in whichgame and returns the scene "flashcard_alphabet" with a new sheet.
    static engine::Scene* createScene(std::string key);
    ENGINE_CREATE_FUNC(flashcard_alphabet)
    bool init() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    void call_boy_anim(float);
    void creat_layer(float);
    void touch_on(float);
    void touch_off(float);

    // The card kinds of "whichtype"; a card the content does not give is left out.
    static constexpr int kTextCard = 0;
    static constexpr int kPictureCard = 1;
    static constexpr int kNoCard = -1;
    static constexpr int kCardTags[2] = {10, 20};

    std::array<int, 2> cardTypes{kNoCard, kNoCard};
    std::array<std::string, 2> cardNames;
    std::array<float, 2> cardScales{};
    std::array<std::string, 2> cardSounds;
    std::array<engine::Color3B, 6> textColours{};
    engine::Sprite* background = nullptr;
    engine::Figure* figure = nullptr;
    engine::Sprite* tankBack = nullptr;
    engine::Sprite* tankBackTop = nullptr;
    engine::Sprite* fish = nullptr;
    engine::Sprite* tankFront = nullptr;
    engine::Layer* popup = nullptr;
    engine::Sprite* popupShade = nullptr;
    engine::Sprite* tablet = nullptr;
    std::array<engine::Sprite*, 2> cardPictures{};
    std::array<engine::Label*, 2> cardLabels{};
    engine::EventListenerTouchOneByOne* touchListener = nullptr;
    // The start delays of the flip and the hop, drawn once.
    int flipDelay = 0;
    int hopDelay = 0;

private:
    void readCards();
    void buildTank();
    void buildCard(int card);
    [[nodiscard]] engine::ActionInterval* hop() const;
    [[nodiscard]] engine::ActionInterval* flip() const;

    LayoutScale m_layout;
};
