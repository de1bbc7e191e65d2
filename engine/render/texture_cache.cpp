#include "engine/render/texture_cache.h"

#include "engine/base/reset_hooks.h"
#include "engine/render/asset_path.h"
#include "engine/render/picture_sizes.h"

#include <algorithm>

namespace engine {

TextureCache& TextureCache::getInstance() {
    static TextureCache cache;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        addResetHook("render.texture_cache", [] { TextureCache::getInstance().removeAllTextures(); });
    }
    return cache;
}

TextureCache::~TextureCache() = default;

Texture* TextureCache::addImage(const std::string& name) {
    if (name.empty()) return nullptr;
    if (auto it = m_textures.find(name); it != m_textures.end()) return it->second.get();
    Texture* tex = nullptr;
    const std::string path = findAssetPath(name);
    if (!path.empty()) tex = Texture::createFromFile(path, name);
    if (!tex) {
        PictureSizes::noteMissing(name);
        if (!PictureSizes::isPlaceholderEnabled()) return nullptr;
        tex = Texture::createPlaceholder(name, PictureSizes::placeholderSize(name));
        if (!tex) return nullptr;
    }
    m_textures[name] = tex;
    return tex;
}

Texture* TextureCache::getTextureForKey(const std::string& name) const {
    auto it = m_textures.find(name);
    return it == m_textures.end() ? nullptr : it->second.get();
}

void TextureCache::removeUnusedTextures() { removeUnusedTextures({}); }

void TextureCache::removeUnusedTextures(std::span<const std::string_view> kept) {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        // The cache's own handle is the only reference left (pooled ones drain at frame end).
        if (it->second->getReferenceCount() == 1 && std::find(kept.begin(), kept.end(), it->first) == kept.end())
            it = m_textures.erase(it);
        else
            ++it;
    }
}

void TextureCache::removeAllTextures() { m_textures.clear(); }

void TextureCache::removeTextureForKey(const std::string& name) { m_textures.erase(name); }

} // namespace engine
