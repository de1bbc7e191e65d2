#pragma once
// What the two achievement list screens share: their base with the touch
// point, the input switch and the sounds; the backdrop, the title bar, the vertical list and the back arrow.

#include "core/state/layout_scale.h"
#include "engine/base/types.h"
#include "engine/scene/scene.h"

#include <cstdint>
#include <functional>

namespace engine {
class Event;
class Menu;
class MenuItemImage;
class ScrollView;
class Sprite;
class Touch;
} // namespace engine

namespace achievement_screens {

// The list screens' base: single touches keep `touchLocation`.
class ListScreen : public engine::Layer {
public:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void Touch_Enable();
    void Touch_Disable();
    void Tap_Sound();
    void Entry_Sound();
    void Start_Vocal();

    engine::Vec2 touchLocation;
};

// The backdrop behind the list and the popup over it, the popup at `popupOpacity`.
void addBackdrop(engine::Layer* screen, const LayoutScale& s, uint8_t popupOpacity, engine::Sprite*& background,
                 engine::Sprite*& popup);
// The title bar at the top, added at `z`; its text is the screen's own.
[[nodiscard]] engine::Sprite* addTitleBar(engine::Layer* screen, const LayoutScale& s, int z);
// The vertical list of rows in the middle, `innerHeight` tall inside, shown from its bottom.
[[nodiscard]] engine::ScrollView* rowList(float innerHeight);
// The back arrow at the top left, calling `onBack`; the arrow, with its menu in `menu`.
engine::MenuItemImage* addBackArrow(engine::Layer* screen, const LayoutScale& s, std::function<void()> onBack,
                                    engine::Menu*& menu);

} // namespace achievement_screens
