#pragma once
// The worksheet picker shared by every themed picker: the set in `selectedLevel`
// as numbered tiles, a page at a time, by position in the set (not by worksheet
// number); arrows that turn the page, a return button and (by theme) the back
// key to the sub-topic chooser; a tap on an open tile opens the router with the
// worksheet at that position. The theme (PickerTheme) gives scenery, tiles per
// page, places and the page-turn animation.

#include "core/state/layout_scale.h"
#include "engine/base/types.h"
#include "engine/scene/scene.h"
#include "core/screen/scenes.h"
#include "menus/pickers/picker_theme.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Event;
class Label;
class Sprite;
class Touch;
} // namespace engine

class PickerFrame : public engine::Layer {
public:
    // An arrow or tile at this opacity is dimmed and does not respond.
    static constexpr int kDimmed = 150;
    static constexpr int kEmptyTile = 100;

    bool init() override;
    void onKeyReleased(int keyCode) override;

    // Record the touch point; the first also decides what the touch hits, and
    // always claims the touch.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    // Opens the router with the worksheet at `position` in the set. A position
    // outside the set opens nothing and gives touch back.
    void NavigateToLevel(int position);
    // Back to the sub-topic chooser.
    void navigateToLevelScreen();
    // One page on / back: numbers, dimmed tiles and the marker follow the page.
    void LevelIncChange();
    void LevelDecChange();
    // Event dispatching on (and, where the back key counts, keyboard handling);
    // off.
    void Touch_Enable();
    void Touch_Disable();
    void Entry_Sound();
    void Tap_Sound();
    void Start_Vocal();

    // ---- state, for the screens that follow and for tests
    int which_Common_Level = 1; // the page shown, from 1
    int which_Limit_Level = 1;  // pages, at least 1
    int MaximumLevelOpen = 0;   // the set's size; only logged
    int MaximumLevelLimit = 0;  // tiles at positions above it are empty
    int totalPlayed = 0;        // positions up to this one open (progress-file pickers)

    [[nodiscard]] const PickerTheme& theme() const { return m_theme; }
    [[nodiscard]] int tilesPerPage() const { return m_theme.tilesPerPage; }
    // The position in the set of the tile in `slot` on the page shown.
    [[nodiscard]] int positionOf(int slot) const;
    [[nodiscard]] engine::Sprite* tile(int slot) const;  // the touch area
    [[nodiscard]] engine::Sprite* face(int slot) const;  // null for one-picture tiles
    [[nodiscard]] engine::Label* label(int slot) const;
    [[nodiscard]] engine::Sprite* marker(int slot) const;
    [[nodiscard]] engine::Vec2 homeOf(int slot) const;   // window point
    [[nodiscard]] engine::Sprite* nextArrow() const { return m_nextArrow; }
    [[nodiscard]] engine::Sprite* prevArrow() const { return m_prevArrow; }
    [[nodiscard]] engine::Sprite* returnButton() const { return m_returnButton; }
    [[nodiscard]] const std::vector<engine::Sprite*>& scenery() const { return m_scenery; }
    [[nodiscard]] engine::Vec2 touchPoint() const { return m_touchPoint; }

protected:
    explicit PickerFrame(const PickerTheme& theme) : m_theme(theme) {}

private:
    struct Slot {
        engine::Sprite* tile = nullptr;
        engine::Sprite* face = nullptr;
        engine::Label* label = nullptr;
        engine::Sprite* marker = nullptr;
        engine::Vec2 home;
    };

    void readLimits();
    void addScenery();
    void addButtons();
    void addTiles();
    void nextPage();
    void previousPage();
    // The tapped arrow wiggles, the other one fades in and changes the page.
    void turnPage(bool forward);
    void returnToChooser();
    void tapTile(int slot);
    // Numbers, opacities and the marker after the page changed.
    void refreshTiles(bool forward);
    void setSlotOpacity(const Slot& s, uint8_t opacity, bool withMarker);
    [[nodiscard]] bool responds(const engine::Sprite* button, engine::Vec2 point, bool needsFullOpacity) const;
    [[nodiscard]] int markedPosition() const;

    const PickerTheme& m_theme;
    LayoutScale m_scale;
    engine::Vec2 m_touchPoint;
    std::vector<Slot> m_slots;
    std::vector<engine::Sprite*> m_scenery;
    engine::Sprite* m_nextArrow = nullptr;
    engine::Sprite* m_prevArrow = nullptr;
    engine::Sprite* m_returnButton = nullptr;
};

// The set's size from `selectedLevel[0]`, held so that every position's number
// lies inside the table (a negative count is 0).
[[nodiscard]] int pickerSetSize();
// Pages for `count` tiles at `perPage` a page: the rounded-up quotient, at least 1.
[[nodiscard]] int pickerPageCount(long long count, int perPage);
// Open positions of the set: up to and including the first worksheet without a
// progress record (1 with no records, n + 1 with all of them).
[[nodiscard]] int pickerOpenCount(const std::vector<int>& worksheets, const std::function<bool(int)>& hasRecord);

// Builds a new scene named after `T` holding one picker of class T (none when
// its build fails).
template <class T>
engine::Scene* makePickerScene(const char* name) {
    return kit::sceneWith(engine::createObject<T>(), name);
}
