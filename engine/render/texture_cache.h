#pragma once
// The picture cache: one texture per file name, decoded on first use. Sprites
// retain the textures they show, so dropping cache entries never pulls a picture
// from under a sprite.

#include "engine/render/texture.h"

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class TextureCache {
public:
    static TextureCache& getInstance();

    // The texture for picture `name` (found through the search paths), loading it
    // on first use. An empty name gives null without a log line; a name no path
    // holds gives a placeholder of the default size showing the name (logged once
    // per name), or null when placeholders are switched off.
    Texture* addImage(const std::string& name);
    // The cached texture for `name`, or null; never loads.
    [[nodiscard]] Texture* getTextureForKey(const std::string& name) const;
    // Drops entries that only the cache still holds.
    void removeUnusedTextures();
    // The same, keeping the pictures named in `kept` (shown again and again).
    void removeUnusedTextures(std::span<const std::string_view> kept);
    // Drops every entry; textures still shown by sprites live on with them.
    void removeAllTextures();
    void removeTextureForKey(const std::string& name);
    [[nodiscard]] size_t cachedTextureCount() const { return m_textures.size(); }

    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

private:
    TextureCache() = default;
    ~TextureCache();
    std::map<std::string, RefPtr<Texture>> m_textures;
};

} // namespace engine
