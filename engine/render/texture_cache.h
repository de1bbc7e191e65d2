#pragma once
// The picture cache: one texture per file name, decoded on first use. Sprites
// retain the textures they show, so dropping cache entries never pulls a picture
// from under a sprite.

#include "engine/render/texture.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

    // Starts decoding the pictures `names` on low-priority worker threads (those
    // not cached and found through the search paths); addImage then takes a decoded
    // picture instead of decoding it itself, and decodes one still under way itself
    // rather than wait for it long. The pixels are the same either way. Replaces an
    // earlier prefetch.
    void prefetch(const std::vector<std::string>& names);
    // Drops the prefetched pictures nobody asked for; a worker still decoding drops
    // its picture when done.
    void endPrefetch();
    // Between the two calls, the names of pictures decoded from files (in order):
    // what a scene being built reads.
    void startNoting();
    [[nodiscard]] std::vector<std::string> stopNoting();

    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

private:
    TextureCache();
    ~TextureCache();
    std::map<std::string, RefPtr<Texture>> m_textures;
    struct Prefetch;
    std::unique_ptr<Prefetch> m_prefetch;
    bool m_noting = false;
    std::vector<std::string> m_noted;
};

} // namespace engine
