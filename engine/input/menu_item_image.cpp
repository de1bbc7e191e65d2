/*
 * Builds a menu item from two sprites, both added as children at init; pressing the item or
 * replacing a picture then only changes textures and visibility. The init, the two setters and
 * selected()/unselected() all end in updateLook(), which works out the size and the visible sprite
 * from the current state.
 */
#include "engine/input/menu_item_image.h"

#include "engine/input/widget_parts.h"

namespace engine {

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile, Callback callback) {
    auto* item = new (std::nothrow) MenuItemImage();
    // autorelease() is reached only after a successful init, so the failure path below still owns
    // the object and deletes it.
    if (item && item->initWithFiles(normalFile, selectedFile, std::move(callback))) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool MenuItemImage::initWithFiles(const std::string& normalFile, const std::string& selectedFile, Callback callback) {
    if (!initWithCallback(std::move(callback))) return false;
    m_normalFile = normalFile;
    m_selectedFile = selectedFile;
    m_normal = makeCornerPicture(normalFile);
    m_selected = makeCornerPicture(selectedFile);
    Node::addChild(m_normal);
    Node::addChild(m_selected);
    updateLook();
    return true;
}

void MenuItemImage::setNormalImage(const std::string& file) {
    m_normalFile = file;
    m_normal->setTexture(file);
    updateLook();
}

void MenuItemImage::setSelectedImage(const std::string& file) {
    m_selectedFile = file;
    m_selected->setTexture(file);
    updateLook();
}

void MenuItemImage::selected() {
    MenuItem::selected();
    updateLook();
}

void MenuItemImage::unselected() {
    MenuItem::unselected();
    updateLook();
}

void MenuItemImage::updateLook() {
    // The size ignores the selected picture, so the area that takes touches stays the same while
    // the item is pressed.
    setContentSize(m_normal->getContentSize());
    // Without a selected picture the normal one stays while pressed.
    const bool pressedLook = isSelected() && !m_selectedFile.empty();
    m_normal->setVisible(!pressedLook);
    m_selected->setVisible(pressedLook);
}

} // namespace engine
