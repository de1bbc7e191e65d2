#include "engine/render/texture_cache.h"

#include "engine/base/reset_hooks.h"
#include "engine/render/asset_path.h"
#include "engine/render/image_io.h"
#include "engine/render/picture_sizes.h"

#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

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
// Workers are few, and of low priority (see Prefetch::work): the main thread keeps
// drawing the loading picture meanwhile.
constexpr unsigned kMaxWorkers = 3;
constexpr int kWorkerNice = 10;
// How long the main thread waits, all in all for one prefetch, for pictures a worker
// is decoding before it decodes them itself (a busy core may give the workers little
// time; a run on the virtual clock asks for them at once).
constexpr std::chrono::milliseconds kLongestWait{2};
// What a worker decodes: the pictures the asset tables make (plain PNGs); any other
// file is left to the main thread's loader.
constexpr int kMaxSide = 8192;
} // namespace

// Pictures decoded ahead on worker threads. Each item is taken once, by a worker or
// by the main thread when it needs the picture before a worker reached it. The main
// thread waits for a worker only briefly: a picture still being decoded then is
// decoded again on the spot (low-priority workers may get little of a busy core),
// and the worker's copy is dropped. The workers hold the state, so ending a
// prefetch lets them finish their last picture on their own.
struct TextureCache::Prefetch {
    struct Item {
        std::string name, path;
        cairo_surface_t* image = nullptr;
        bool taken = false;   // by a worker or by the main thread
        bool done = false;    // the worker finished it
        bool claimed = false; // the main thread adopted (or gave up) its result
    };
    struct State {
        std::vector<Item> items;
        std::mutex mutex;
        std::condition_variable finished;
        bool stopped = false;
        ~State() {
            for (Item& i : items)
                if (i.image) cairo_surface_destroy(i.image);
        }
    };
    std::shared_ptr<State> state = std::make_shared<State>();
    std::chrono::microseconds waited{}; // by the main thread, for pictures under way

    static void work(const std::shared_ptr<State>& s) {
#if defined(__linux__)
        // Decoding gives way to frames: on a busy or single core the loading picture
        // keeps its frame rate. (Idle priority would starve the workers on a core
        // other programs keep busy.)
        setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), kWorkerNice);
#endif
        for (;;) {
            Item* item = nullptr;
            {
                std::lock_guard lock(s->mutex);
                if (s->stopped) return;
                for (Item& i : s->items)
                    if (!i.taken) {
                        i.taken = true;
                        item = &i;
                        break;
                    }
            }
            if (!item) return;
            cairo_surface_t* image = readPlainPNG(item->path, kMaxSide);
            {
                std::lock_guard lock(s->mutex);
                if (item->claimed || s->stopped) {
                    if (image) cairo_surface_destroy(image);
                } else {
                    item->image = image;
                }
                item->done = true;
            }
            s->finished.notify_all();
        }
    }
    // The decoded picture for `name` (null: decode it yourself); false when not prefetched.
    bool take(const std::string& name, cairo_surface_t*& image) {
        std::unique_lock lock(state->mutex);
        for (Item& i : state->items) {
            if (i.name != name || i.claimed) continue;
            // One under way is waited for a little: on a free core it is nearly
            // done, and decoding it twice would cost a single core the more. The
            // waits of one prefetch add up to kLongestWait at most: workers that a
            // busy core starves would otherwise stretch a build by a wait a picture.
            if (i.taken && !i.done && waited < kLongestWait) {
                const auto start = std::chrono::steady_clock::now();
                state->finished.wait_for(lock, kLongestWait - waited, [&] { return i.done; });
                waited += std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
            }
            i.claimed = true;
            i.taken = true;
            image = std::exchange(i.image, nullptr);
            return true;
        }
        return false;
    }
    ~Prefetch() {
        std::lock_guard lock(state->mutex);
        state->stopped = true;
    }
};

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

void TextureCache::prefetch(const std::vector<std::string>& names) {
    endPrefetch();
    auto p = std::make_unique<Prefetch>();
    for (const std::string& name : names) {
        if (name.empty() || m_textures.count(name)) continue;
        std::vector<Prefetch::Item>& items = p->state->items;
        if (std::any_of(items.begin(), items.end(), [&](const Prefetch::Item& i) { return i.name == name; })) continue;
        std::string path = findAssetPath(name);
        if (!path.empty()) items.push_back({name, std::move(path)});
    }
    if (p->state->items.empty()) return;
    const unsigned n = std::min<unsigned>({kMaxWorkers, std::max(1u, std::thread::hardware_concurrency()),
                                           static_cast<unsigned>(p->state->items.size())});
    for (unsigned i = 0; i < n; ++i) std::thread([s = p->state] { Prefetch::work(s); }).detach();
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
