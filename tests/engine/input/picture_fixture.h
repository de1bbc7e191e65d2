#pragma once
// Pictures of known sizes for widget tests (unknown names get 0 x 0).

#include "engine/input/widget_graphics.h"

#include <map>
#include <string>

inline void usePictureSizes(std::map<std::string, engine::Size> sizes) {
    engine::WidgetGraphics g;
    g.createPicture = [sizes](const std::string& file) -> engine::Node* {
        auto* p = engine::WidgetPicture::create(file);
        auto it = sizes.find(file);
        p->setContentSize(it == sizes.end() ? engine::Size{} : it->second);
        return p;
    };
    g.setPicture = [sizes](engine::Node* node, const std::string& file) {
        auto* p = dynamic_cast<engine::WidgetPicture*>(node);
        if (!p) return;
        p->setFile(file);
        auto it = sizes.find(file);
        p->setContentSize(it == sizes.end() ? engine::Size{} : it->second);
    };
    engine::setWidgetGraphics(g);
}
