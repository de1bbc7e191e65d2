#pragma once
// `Out_Of_Date`: the forced-update screen. One button opens the app's store page
// (setting "store_url"); the back key asks the host for its exit dialog. There is
// no way back into the app from here.

#include "engine/scene/scene.h"

namespace engine {
class Label;
class Menu;
class MenuItemImage;
class Sprite;
} // namespace engine

class Out_Of_Date : public engine::Layer {
public:
    static engine::Scene* createScene();
    ENGINE_CREATE_FUNC(Out_Of_Date)
    bool init() override;
    void onKeyReleased(int keyCode) override;

    void downloadAction();
    void gotoStore();

    [[nodiscard]] engine::MenuItemImage* downloadButton() const { return m_downloadButton; }

private:
    engine::Sprite* m_background = nullptr;
    engine::Sprite* m_panel = nullptr;
    engine::MenuItemImage* m_downloadButton = nullptr;
    engine::Menu* m_menu = nullptr;
    engine::Label* m_message = nullptr;
    engine::Label* m_caption = nullptr;
    engine::Label* m_title = nullptr;
};
