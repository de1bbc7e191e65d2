#pragma once
// Dressing a boy or a girl figure: garment buttons fly in beside the figure and
// each tap shows the next variant of that garment (a slot of the figure shown
// at alpha 1, the others hidden at 0), with a sparkle. Open-ended (left with
// Done); touches stay off until the buttons are in.

#include "core/state/layout_scale.h"
#include "engine/input/event_listener_touch.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/figure.h"
#include "engine/visuals/particle_system.h"
#include "games/cards_play/common/cards_kit.h"

#include <array>
#include <string>

class StarCount;

extern std::string dressUpKey;
extern StarCount* o_DressUp;

class DressUp : public engine::Layer, public cards_kit::SheetMembers {
public:
    // Keeps `key` in dressUpKey and returns the scene "DressUp".
    static engine::Scene* createScene(const char* key);
    ENGINE_CREATE_FUNC(DressUp)
    bool init() override;

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    void Boy_IdealAnimation();
    void Girl_IdealAnimation();
    void Button_Entry_Effect();
    void Default_Hide();
    void appriciation();
    void Tshirt_Change();
    void Pant_Change();
    void Glass_Change();
    void Shoose_Change();
    void Girls_Dress_Change();
    void Girls_Pant_Change();
    void Girl_Blush_Change();
    void Girl_Tshirt_Change();
    void Girl_Crown_Change();
    void Girl_Glass_Change();
    void Girl_Shoose_Change();

    static constexpr int kMaxButtons = 7;

    bool isBoy = false;
    int buttonCount = 0;
    std::array<engine::Sprite*, kMaxButtons> buttons{};
    std::array<engine::Vec2, kMaxButtons> buttonHomes{};
    std::array<engine::Vec2, kMaxButtons> buttonStarts{};
    engine::Figure* figure = nullptr;
    engine::Sprite* shadow = nullptr;
    engine::Sprite* backdrop = nullptr;
    engine::Sprite* backdropTop = nullptr;
    engine::ParticleSystem* sparkle = nullptr;
    engine::Vec2 touchPoint;
    // The variant the next tap on each garment's button shows, by button (index 0: button 1).
    std::array<int, kMaxButtons> garmentIndex{};
    bool pantsChosen = false;
    bool topChosen = false;

private:
    // The plain garment operation of button `button` (1-based) of the running figure.
    void changeGarment(int button);
    void dressRule(int button);
    // The operation a tap on button `button` (1-based) runs.
    void changeFor(int button);
    void show(const std::string& slot, bool shown);
    void sparkleAt(engine::Vec2 design);

    LayoutScale m_layout;
};
