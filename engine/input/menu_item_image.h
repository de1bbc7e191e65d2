#pragma once
// Menu item drawn with a normal picture and a selected (pressed) picture; its
// size is the normal picture's. Either picture can be replaced later.

#include "engine/input/menu_item.h"
#include "engine/render/sprite.h"

#include <string>

namespace engine {

class MenuItemImage : public MenuItem {
public:
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 Callback callback = nullptr);
    bool initWithFiles(const std::string& normalFile, const std::string& selectedFile, Callback callback);
    [[nodiscard]] const char* kind() const override { return "MenuItemImage"; }

    // Shows `file` as the normal picture from now on; the item's size follows.
    void setNormalImage(const std::string& file);
    // Shows `file` while pressed from now on.
    void setSelectedImage(const std::string& file);
    [[nodiscard]] const std::string& getNormalImageFile() const { return m_normalFile; }
    [[nodiscard]] const std::string& getSelectedImageFile() const { return m_selectedFile; }
    [[nodiscard]] Sprite* getNormalImage() const { return m_normal; }
    [[nodiscard]] Sprite* getSelectedImage() const { return m_selected; }

    void selected() override;
    void unselected() override;

private:
    void updateLook();

    std::string m_normalFile;
    std::string m_selectedFile;
    Sprite* m_normal = nullptr;   // child
    Sprite* m_selected = nullptr; // child
};

} // namespace engine
