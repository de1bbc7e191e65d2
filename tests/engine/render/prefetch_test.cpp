// Pictures decoded ahead on worker threads are the pictures the cache would
// have decoded itself.

#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"

#include <cstring>
#include <string>
#include <vector>
#include "render_fixture.h"

using namespace engine;

namespace {
// Returns a copy, so the bytes stay comparable after the cache has dropped the texture. The flush
// must come before the data pointer is read, or pending cairo drawing could be missing. The length
// is stride times height, so any row padding is compared too.
std::vector<unsigned char> pixelsOf(Texture* t) {
    cairo_surface_t* s = t->surface();
    cairo_surface_flush(s);
    const auto* p = cairo_image_surface_get_data(s);
    return {p, p + static_cast<size_t>(cairo_image_surface_get_stride(s)) * cairo_image_surface_get_height(s)};
}
} // namespace

TEST_F(RenderTest, PrefetchedPicturesAreThePicturesDecodedOnDemand) {
    writeQuarters("a.png", 64, 48);
    writeSolid("b.png", 30, 30, 0.2, 0.4, 0.6, 0.5);
    writeText("c.png", "not a picture");
    TextureCache& cache = TextureCache::getInstance();
    std::vector<std::vector<unsigned char>> want;
    // Reference pixels, taken before the first prefetch in this test.
    for (const char* name : {"a.png", "b.png"}) want.push_back(pixelsOf(cache.addImage(name)));
    struct Case {
        const char* what;
        std::vector<std::string> prefetched;
    } cases[] = {
        {"all of them", {"a.png", "b.png", "c.png"}},
        {"some of them, twice, and one nothing holds", {"b.png", "b.png", "missing.png"}},
        {"none", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without emptying the cache, addImage would return the previous round's textures and the
        // prefetched pictures would go unused.
        cache.removeAllTextures();
        AutoreleasePool::drain();
        cache.prefetch(c.prefetched);
        // Noting spans only the addImage calls, so the expected list is the same in all three
        // cases, even when nothing was prefetched.
        cache.startNoting();
        EXPECT_EQ(pixelsOf(cache.addImage("a.png")), want[0]);
        EXPECT_EQ(pixelsOf(cache.addImage("b.png")), want[1]);
        Texture* damaged = cache.addImage("c.png"); // the main thread's loader takes it: a placeholder
        ASSERT_NE(damaged, nullptr);
        EXPECT_TRUE(damaged->isPlaceholder());
        cache.addImage("a.png"); // cached: not read again
        // The placeholder's name is not noted, and the repeated a.png adds no second entry.
        EXPECT_EQ(cache.stopNoting(), (std::vector<std::string>{"a.png", "b.png"}));
        cache.endPrefetch();
    }
    // Left over: decoded for nobody, dropped at the end.
    cache.removeAllTextures();
    cache.prefetch({"a.png", "b.png"});
    cache.endPrefetch();
    // Null here shows that prefetching alone enters nothing in the cache.
    EXPECT_EQ(cache.getTextureForKey("a.png"), nullptr);
}
