/*
 * Supplies the two achievement list screens with touch tracking, a switch for touch dispatch and
 * builders for their common widgets. The backdrop, title bar and back arrow are attached to the
 * given screen by their builders, whereas rowList returns a list the caller must fill and add
 * itself.
 */
#include "core/achievements/achievement_screen_support.h"

#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener_touch.h"
#include "engine/input/menu.h"
#include "engine/input/menu_item_image.h"
#include "engine/input/scroll_view.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/services/audio/audio_engine.h"
#include "core/screen/voices.h"

using namespace engine;

namespace achievement_screens {

namespace {
constexpr Size kListSize{755, 525};
} // namespace

// Returning true claims the touch, so its move and end events arrive as well. The position is kept
// in layer coordinates, which the screens shift by {30, -30} against the window.
bool ListScreen::onTouchBegan(Touch* touch, Event*) {
    touchLocation = convertToNodeSpace(touch->getLocation());
    return true;
}

void ListScreen::onTouchMoved(Touch* touch, Event*) { touchLocation = convertToNodeSpace(touch->getLocation()); }

void ListScreen::onTouchEnded(Touch* touch, Event*) { touchLocation = convertToNodeSpace(touch->getLocation()); }

// Works on the one shared dispatcher, so the setting reaches beyond this screen and outlasts it.
void ListScreen::Touch_Enable() { EventDispatcher::getInstance()->setEnabled(true); }
void ListScreen::Touch_Disable() { EventDispatcher::getInstance()->setEnabled(false); }
void ListScreen::Tap_Sound() { kit::playTap(); }
void ListScreen::Entry_Sound() { AudioEngine::getInstance().playEffect(""); }
void ListScreen::Start_Vocal() { AudioEngine::getInstance().playEffect(""); }

void addBackdrop(Layer* screen, const LayoutScale& s, uint8_t popupOpacity, Sprite*& background, Sprite*& popup) {
    const Size win = Director::getInstance()->getWinSize();
    const Vec2 centre{win.width / 2, win.height / 2};
    background = Sprite::create("Parent_Login_BG.jpg");
    // In a 1024 x 768 window this gives {482, 414}, and the screen's own shift of {30, -30} brings
    // it back to {512, 384}. The popup has no such offset and moves with the layer.
    background->setPosition(centre + Vec2{-30, 30});
    background->setScale(s.sx, s.sy);
    screen->addChild(background);
    popup = Sprite::create("TopicSelection_Popup.png");
    popup->setPosition(centre);
    popup->setScale(s.sx, s.sy);
    popup->setOpacity(popupOpacity);
    screen->addChild(popup);
}

Sprite* addTitleBar(Layer* screen, const LayoutScale& s, int z) {
    Sprite* title = Sprite::create("MainSubTitle.png");
    title->setPosition(s.at(512, 727));
    title->setScale(s.sx, s.sy);
    screen->addChild(title, z);
    return title;
}

ScrollView* rowList(float innerHeight) {
    ScrollView* list = ScrollView::create();
    list->setDirection(ScrollView::Direction::VERTICAL);
    list->setContentSize(kListSize);
    list->setAnchorPoint({0.5f, 0.5f});
    list->setPosition({512, 384});
    list->setBounceEnabled(true);
    list->setTouchEnabled(true);
    list->setInnerContainerSize({kListSize.width, innerHeight});
    list->setBackGroundColor(Color3B::GREEN);
    // Comes after the inner size is set, because the bottom position depends on it. Both screens
    // rely on this start for their glide to the top.
    list->jumpToBottom();
    list->setScrollBarEnabled(true);
    list->setScrollBarOpacity(255);
    list->setScrollBarColor(Color3B::WHITE);
    list->setInertiaScrollEnabled(true);
    return list;
}

// The callback moves into the menu item and lives as long as the arrow does; menu receives the new
// parent menu.
MenuItemImage* addBackArrow(Layer* screen, const LayoutScale& s, std::function<void()> onBack, Menu*& menu) {
    MenuItemImage* arrow =
        MenuItemImage::create("Button_Next.png", "Button_Next2.png", [onBack = std::move(onBack)](Ref*) { onBack(); });
    // The negative x scale mirrors the picture left to right; without the sign the arrow would
    // point the other way.
    arrow->setScale(-s.sx, s.sy);
    menu = Menu::create(arrow);
    menu->setPosition({33, 739});
    screen->addChild(menu);
    return arrow;
}

} // namespace achievement_screens
