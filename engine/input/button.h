#pragma once
// Image button: one normal picture (no pressed or disabled picture). Its size is
// the picture's until a content size is set, which stretches the picture. Child
// labels sit in the button's own space.

#include "engine/input/widget.h"
#include "engine/render/sprite.h"

#include <string>

namespace engine {

class Button : public Widget {
public:
    static Button* create();
    static Button* create(const std::string& normalFile);
    bool init() override;
    [[nodiscard]] const char* kind() const override { return "Button"; }

    // Shows `file`; the button takes the picture's size.
    void loadTextureNormal(const std::string& file);
    [[nodiscard]] const std::string& getNormalFile() const { return m_normalFile; }
    [[nodiscard]] Sprite* getRendererNormal() const { return m_picture; }
    // Resizes the button; the picture stretches to fill it.
    void setContentSize(Size size) override;

private:
    void fitPicture();

    std::string m_normalFile;
    Sprite* m_picture = nullptr; // child
};

} // namespace engine
