#pragma once
// Pictures of known sizes for widget tests: no files, only the size table.

#include "engine/render/picture_sizes.h"
#include "engine/render/texture_cache.h"

#include <map>
#include <string>

inline void usePictureSizes(const std::map<std::string, engine::Size>& sizes) {
    engine::PictureSizes::reset();
    engine::TextureCache::getInstance().removeAllTextures();
    for (const auto& [name, size] : sizes) engine::PictureSizes::setOverride(name, size);
}

inline void forgetPictureSizes() {
    engine::TextureCache::getInstance().removeAllTextures();
    engine::PictureSizes::reset();
}
