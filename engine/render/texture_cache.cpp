#include "engine/render/texture_cache.h"

#include "engine/base/reset_hooks.h"
#include "engine/render/asset_path.h"
#include "engine/render/image_io.h"
#include "engine/render/picture_sizes.h"

#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace engine {

TextureCache& TextureCache::getInstance() {
    static TextureCache cache;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        addResetHook("render.texture_cache", [] {
            TextureCache::getInstance().endPrefetch();
            TextureCache::getInstance().removeAllTextures();
        });
    }
    return cache;
}

namespace {
// Workers are few: the main thread keeps drawing the loading picture meanwhile.
constexpr unsigned kMaxWorkers = 3;
// What a worker decodes: the pictures the asset tables make (plain PNGs); any other
// file is left to the main thread's loader.
constexpr int kMaxSide = 8192;
} // namespace

// Pictures decoded ahead on worker threads. Each item is taken once, by a worker or
// by the main thread when it needs the picture before a worker reached it.
struct TextureCache::Prefetch {
    struct Item {
        std::string name, path;
        cairo_surface_t* image = nullptr;
        bool taken = false; // by a worker or by the main thread
        bool done = false;  // the worker finished it
        bool claimed = false; // the main thread adopted (or dropped) its result
    };
    std::vector<Item> items;
    std::mutex mutex;
    std::condition_variable finished;
    std::vector<std::thread> workers;

    void work() {
        for (;;) {
            Item* item = nullptr;
            {
                std::lock_guard lock(mutex);
                for (Item& i : items)
                    if (!i.taken) {
                        i.taken = true;
                        item = &i;
                        break;
                    }
            }
            if (!item) return;
            cairo_surface_t* image = readPlainPNG(item->path, kMaxSide);
            {
                std::lock_guard lock(mutex);
                item->image = image;
                item->done = true;
            }
            finished.notify_all();
        }
    }
    // The decoded picture for `name` (null: decode it yourself); false when not prefetched.
    bool take(const std::string& name, cairo_surface_t*& image) {
        std::unique_lock lock(mutex);
        for (Item& i : items) {
            if (i.name != name || i.claimed) continue;
            i.claimed = true;
            if (!i.taken) {
                i.taken = true; // no worker reached it: the caller decodes at once
                image = nullptr;
                return true;
            }
            finished.wait(lock, [&] { return i.done; });
            image = i.image;
            i.image = nullptr;
            return true;
        }
        return false;
    }
    ~Prefetch() {
        for (std::thread& t : workers) t.join();
        for (Item& i : items)
            if (i.image) cairo_surface_destroy(i.image);
    }
};

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

void TextureCache::prefetch(const std::vector<std::string>& names) {
    endPrefetch();
    auto p = std::make_unique<Prefetch>();
    for (const std::string& name : names) {
        if (name.empty() || m_textures.count(name)) continue;
        if (std::any_of(p->items.begin(), p->items.end(), [&](const Prefetch::Item& i) { return i.name == name; })) continue;
        std::string path = findAssetPath(name);
        if (!path.empty()) p->items.push_back({name, std::move(path)});
    }
    if (p->items.empty()) return;
    const unsigned n = std::min<unsigned>({kMaxWorkers, std::max(1u, std::thread::hardware_concurrency()),
                                           static_cast<unsigned>(p->items.size())});
    for (unsigned i = 0; i < n; ++i) p->workers.emplace_back([q = p.get()] { q->work(); });
    m_prefetch = std::move(p);
}

void TextureCache::endPrefetch() { m_prefetch.reset(); }

void TextureCache::startNoting() {
    m_noting = true;
    m_noted.clear();
}

std::vector<std::string> TextureCache::stopNoting() {
    m_noting = false;
    return std::exchange(m_noted, {});
}

Texture* TextureCache::addImage(const std::string& name) {
    if (name.empty()) return nullptr;
    if (auto it = m_textures.find(name); it != m_textures.end()) return it->second.get();
    Texture* tex = nullptr;
    cairo_surface_t* ahead = nullptr;
    if (m_prefetch && m_prefetch->take(name, ahead) && ahead) tex = Texture::createWithSurface(ahead, name);
    const std::string path = tex ? std::string() : findAssetPath(name);
    if (!path.empty()) tex = Texture::createFromFile(path, name);
    if (tex && m_noting) m_noted.push_back(name);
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
