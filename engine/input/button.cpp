/*
 * Wraps one picture, a child sprite drawn under the button's other children, and keeps the two
 * sizes in step: loading a file sizes the button from the picture, while setting a size scales the
 * picture.
 */
#include "engine/input/button.h"

#include "engine/input/widget_parts.h"

namespace engine {

Button* Button::create() { return createObject<Button>(); }

Button* Button::create(const std::string& normalFile) {
    Button* b = create();
    if (b) b->loadTextureNormal(normalFile);
    return b;
}

bool Button::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    m_picture = makeCornerPicture("");
    Node::addChild(m_picture, -1);
    return true;
}

void Button::loadTextureNormal(const std::string& file) {
    m_normalFile = file;
    m_picture->setTexture(file);
    m_picture->setScale(1);
    Node::setContentSize(m_picture->getContentSize());
}

void Button::setContentSize(Size size) {
    Node::setContentSize(size);
    if (m_picture) fitPicture();
}

void Button::fitPicture() {
    const Size own = getContentSize();
    m_picture->setScale(1);
    const Size pic = m_picture->getContentSize();
    // A 200 by 50 button over a 100 by 100 picture scales it by 2 and 0.5. An empty picture keeps
    // scale 1, which avoids dividing by zero.
    m_picture->setScale(pic.width > 0 ? own.width / pic.width : 1, pic.height > 0 ? own.height / pic.height : 1);
}

} // namespace engine
