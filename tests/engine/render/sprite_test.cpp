/*
 * Draws sprites into the painted scene and compares single pixels of the result with the colours
 * that picture, transform, tint and opacity should give there. The drawing tests write a small
 * picture into the fixture's folder, add a sprite to the scene, call renderScene() and read the
 * screen back with at(), in points with y up; a spot that nothing covers reads black. The later
 * tests follow a picture name to its texture or size through TextureCache, PictureSizes and the
 * log.
 */
#include "engine/render/sprite.h"
#include "render_fixture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

using namespace engine;

namespace {
// Counts lines, not occurrences: a line that holds the text twice adds one. This tells one report
// of a file from two.
size_t logLinesWith(const std::string& needle) {
    size_t n = 0;
    for (const LogLine& l : loggedLines())
        if (l.text.find(needle) != std::string::npos) ++n;
    return n;
}
} // namespace

TEST_F(RenderTest, SpriteDrawsThroughItsFullTransform) {
    // Centred on (512, 384), the plain 40 x 20 picture covers x 492 to 532 and y 374 to 394, so
    // (502, 389) is the middle of its top-left, red quarter.
    writeQuarters("q.png", 40, 20);
    struct Probe {
        Vec2 at;
        Color4B expected;
    };
    // Scale applies before the turn. Red's middle is 10 left of and 5 above the centre; doubled
    // that is 20 left and 10 above, and a clockwise quarter turn makes it 10 right and 20 above:
    // (522, 404). Stretched in y, the picture ends at 414 and not 394, so (502, 397) is red.
    struct Case {
        const char* what;
        float rotation, sx, sy;
        bool flipX;
        std::vector<Probe> probes;
    } cases[] = {
        {"plain", 0, 1, 1, false,
         {{{502, 389}, kRed}, {{522, 389}, kGreen}, {{502, 379}, kBlue}, {{522, 379}, kWhite}, {{535, 384}, kBlack}}},
        // Clockwise quarter turn at twice the size: 40 wide, 80 high on screen.
        {"rotated 90 scaled 2", 90, 2, 2, false,
         {{{522, 404}, kRed}, {{522, 364}, kGreen}, {{502, 404}, kBlue}, {{502, 364}, kWhite},
          {{535, 384}, kBlack}, {{520, 420}, kRed}, {{520, 428}, kBlack}}},
        {"mirrored by negative scale", 0, -1, 1, false, {{{502, 389}, kGreen}, {{522, 389}, kRed}}},
        {"flipped x", 0, 1, 1, true, {{{502, 389}, kGreen}, {{522, 389}, kRed}, {{502, 379}, kWhite}}},
        {"stretched in y", 0, 1, 3, false, {{{502, 410}, kRed}, {{502, 358}, kBlue}, {{502, 397}, kRed}}},
        {"zero scale draws nothing", 0, 0, 1, false, {{{502, 389}, kBlack}, {{512, 384}, kBlack}}},
    };
    for (const Case& c : cases) {
        Sprite* s = Sprite::create("q.png");
        s->setPosition(512, 384);
        s->setRotation(c.rotation);
        s->setScaleX(c.sx);
        s->setScaleY(c.sy);
        s->setFlippedX(c.flipX);
        scene->addChild(s);
        // The second frame draws from the kept turned-and-scaled copy.
        for (int frame = 0; frame < 2; ++frame) {
            renderer.renderScene();
            for (const Probe& p : c.probes)
                EXPECT_TRUE(near(at(p.at.x, p.at.y), p.expected))
                    << c.what << " frame " << frame << " at " << p.at.x << "," << p.at.y << ": " << str(at(p.at.x, p.at.y));
        }
        // The next case needs a black screen; the zero-scale one would otherwise read this
        // sprite's colours.
        s->removeFromParent();
    }
}

TEST_F(RenderTest, SteadySpriteCopiesFollowMovesAndChanges) {
    writeQuarters("q.png", 40, 20);
    Sprite* s = Sprite::create("q.png");
    s->setPosition(512, 384);
    s->setScale(2);
    s->setRotation(90);
    scene->addChild(s);
    renderer.renderScene();
    renderer.renderScene();
    // Moved: the copy goes along.
    s->setPosition(312, 384);
    renderer.renderScene();
    // Red's middle is 10 right of and 20 above the position, so it went from (522, 404) to (322,
    // 404), and the old spot must be black again.
    EXPECT_TRUE(near(at(322, 404), kRed)) << str(at(322, 404));
    EXPECT_TRUE(near(at(522, 404), kBlack));
    // Turned again, tinted, given another rect: drawn afresh each time.
    s->setRotation(0);
    renderer.renderScene();
    EXPECT_TRUE(near(at(292, 394), kRed)) << str(at(292, 394));
    renderer.renderScene();
    s->setColor({0, 0, 0});
    renderer.renderScene();
    EXPECT_TRUE(near(at(292, 394), kBlack));
    // White is the neutral tint, so the blue expected below is the picture's own.
    s->setColor({255, 255, 255});
    s->setTextureRect(Rect(0, 10, 20, 10)); // blue quarter, 40 x 20 on screen
    renderer.renderScene();
    renderer.renderScene();
    EXPECT_TRUE(near(at(312, 384), kBlue)) << str(at(312, 384));
    // The rect's part ends at y 394, while the whole picture at this scale would reach 404. Black
    // at 400 shows that the drawn size followed the rect.
    EXPECT_TRUE(near(at(312, 400), kBlack));
}

TEST_F(RenderTest, FlatSpriteDoesNotStopLaterDrawing) {
    writeSolid("w.png", 10, 10, 1, 1, 1);
    Sprite* flat = Sprite::create("w.png");
    // Scale 0 gives a transform without an inverse. A cairo context handed such a matrix enters an
    // error state and ignores the drawing that follows, which would lose the second sprite too.
    flat->setScale(0);
    flat->setPosition(100, 100);
    Sprite* later = Sprite::create("w.png");
    later->setPosition(200, 200);
    scene->addChild(flat);
    scene->addChild(later);
    renderer.renderScene();
    EXPECT_TRUE(near(at(200, 200), kWhite));
}

// The tint multiplies each channel: grey 128 under a blue tint of 128 gives 128 * 128 / 255 = 64.
// White at opacity 128 over the black scene gives 128, with alpha 255 because the screen behind it
// is opaque.
TEST_F(RenderTest, TintMultipliesAndOpacityFades) {
    writeSolid("white.png", 20, 20, 1, 1, 1);
    writeSolid("grey.png", 20, 20, 0.5, 0.5, 0.5);
    struct Case {
        const char* file;
        Color3B tint;
        uint8_t opacity;
        Color4B expected;
    } cases[] = {
        {"white.png", {128, 0, 128}, 255, {128, 0, 128, 255}},
        {"white.png", {255, 255, 255}, 128, {128, 128, 128, 255}},
        {"white.png", {0, 0, 0}, 255, {0, 0, 0, 255}},
        {"grey.png", {255, 0, 128}, 255, {128, 0, 64, 255}},
        {"white.png", {255, 0, 0}, 0, kBlack},
    };
    for (const Case& c : cases) {
        Sprite* s = Sprite::create(c.file);
        s->setPosition(300, 300);
        s->setColor(c.tint);
        s->setOpacity(c.opacity);
        scene->addChild(s);
        renderer.renderScene();
        EXPECT_TRUE(near(at(300, 300), c.expected)) << c.file << " " << int(c.tint.r) << ": " << str(at(300, 300));
        s->removeFromParent();
    }
    // A changed tint is seen by the next frame.
    Sprite* s = Sprite::create("white.png");
    s->setPosition(300, 300);
    scene->addChild(s);
    s->setColor({0, 255, 0});
    // This frame uses the green tint, so the blue one has to replace a tint already drawn.
    renderer.renderScene();
    s->setColor({0, 0, 255});
    renderer.renderScene();
    EXPECT_TRUE(near(at(300, 300), kBlue));
}

TEST_F(RenderTest, TextureRectShowsPartOfThePicture) {
    writeQuarters("q.png", 40, 20);
    Sprite* s = Sprite::create("q.png");
    s->setPosition(100, 100);
    // Anchored at its bottom-left corner, the 20 x 10 part covers x 100 to 120 and y 100 to 110.
    // The whole picture would reach (140, 120) and cover both black probes.
    s->setAnchorPoint({0, 0});
    scene->addChild(s);
    s->setTextureRect(Rect(20, 0, 20, 10)); // the top-right quarter
    EXPECT_EQ(s->getContentSize(), Size(20, 10));
    renderer.renderScene();
    EXPECT_TRUE(near(at(105, 105), kGreen)) << str(at(105, 105));
    EXPECT_TRUE(near(at(115, 105), kGreen));
    EXPECT_TRUE(near(at(125, 105), kBlack));
    EXPECT_TRUE(near(at(105, 115), kBlack));

    s->setSpriteFrame(s->getTexture(), Rect(0, 10, 20, 10)); // bottom-left
    renderer.renderScene();
    EXPECT_TRUE(near(at(105, 105), kBlue));

    s->setTextureRect(Rect(0, 0, 0, 0));
    EXPECT_EQ(s->getContentSize(), Size(0, 0));
    renderer.renderScene();
    EXPECT_TRUE(near(at(105, 105), kBlack));
}

TEST_F(RenderTest, MissingAndEmptyPictureNames) {
    writeSolid("real.png", 30, 40, 1, 0, 0);
    clearLoggedLines();

    // An empty name asks for no picture, so nothing is logged. A name without a file gets a
    // placeholder and a log line.
    Sprite* empty = Sprite::create("");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getContentSize(), Size(0, 0));
    EXPECT_EQ(empty->getTexture(), nullptr);
    EXPECT_EQ(loggedLines().size(), 0u);

    Sprite* missing = Sprite::create("Not_Shipped.png");
    Sprite* again = Sprite::create("Not_Shipped.png");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getContentSize(), Size(96, 96));
    EXPECT_EQ(missing->getFileName(), "Not_Shipped.png");
    ASSERT_NE(missing->getTexture(), nullptr);
    EXPECT_TRUE(missing->getTexture()->isPlaceholder());
    EXPECT_EQ(again->getContentSize(), Size(96, 96));
    // Two sprites asked for the missing file, but it is reported once.
    EXPECT_EQ(logLinesWith("Not_Shipped.png"), 1u);

    // The placeholder shows something where an empty sprite shows nothing.
    missing->setPosition(200, 200);
    empty->setPosition(600, 200);
    scene->addChild(missing);
    scene->addChild(empty);
    renderer.renderScene();
    EXPECT_FALSE(near(at(200, 200), kBlack));
    EXPECT_TRUE(near(at(600, 200), kBlack));

    // Replacing a real picture by a missing or empty name never keeps the old one.
    Sprite* s = Sprite::create("real.png");
    EXPECT_EQ(s->getContentSize(), Size(30, 40));
    s->setTexture("Not_Shipped_2.png");
    EXPECT_EQ(s->getContentSize(), Size(96, 96));
    EXPECT_EQ(s->getFileName(), "Not_Shipped_2.png");
    s->setTexture("");
    EXPECT_EQ(s->getContentSize(), Size(0, 0));
    EXPECT_EQ(s->getTexture(), nullptr);
    s->setTexture("real.png");
    EXPECT_EQ(s->getContentSize(), Size(30, 40));

    // Tests fix sizes through the table and can switch placeholders off.
    PictureSizes::setOverride("Not_Shipped_Marker.png", {12, 34});
    EXPECT_EQ(Sprite::create("Not_Shipped_Marker.png")->getContentSize(), Size(12, 34));
    // With placeholders off, a missing picture leaves the sprite without size or texture, but it
    // still keeps the name.
    PictureSizes::setPlaceholderEnabled(false);
    Sprite* off = Sprite::create("Not_Shipped_Dummy.png");
    EXPECT_EQ(off->getContentSize(), Size(0, 0));
    EXPECT_EQ(off->getTexture(), nullptr);
    EXPECT_EQ(off->getFileName(), "Not_Shipped_Dummy.png");
}

TEST_F(RenderTest, TextureCacheSharesAndDropsEntries) {
    writeSolid("a.png", 8, 8, 0, 0, 1);
    writeSolid("b.png", 8, 8, 0, 1, 0);
    TextureCache& cache = TextureCache::getInstance();
    Texture* a = cache.addImage("a.png");
    EXPECT_EQ(cache.addImage("a.png"), a);
    EXPECT_EQ(cache.getTextureForKey("a.png"), a);
    // getTextureForKey() only looks up: b.png is in the folder, yet the answer is null until
    // addImage() loads it.
    EXPECT_EQ(cache.getTextureForKey("b.png"), nullptr);
    cache.addImage("b.png");
    EXPECT_EQ(cache.cachedTextureCount(), 2u);

    Sprite* holder = Sprite::createWithTexture(a);
    Sprite* sharer = Sprite::create();
    sharer->setTexture(cache.getTextureForKey("a.png"));
    EXPECT_EQ(sharer->getTexture(), a);
    EXPECT_EQ(sharer->getContentSize(), Size(8, 8));
    holder->setPosition(50, 50);
    scene->addChild(holder);
    scene->addChild(sharer);
    // Drops the references still waiting in the pool, so that they do not count as use. The
    // sprites live on as children of the scene.
    AutoreleasePool::drain();

    // The sprites hold a.png, so it stays; nobody took b.png, so it goes.
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.cachedTextureCount(), 1u);
    EXPECT_EQ(cache.getTextureForKey("a.png"), a);

    // This ends the cache's own hold; the sprite still has its texture and draws blue.
    cache.removeAllTextures();
    EXPECT_EQ(cache.cachedTextureCount(), 0u);
    renderer.renderScene();
    EXPECT_TRUE(near(at(50, 50), kBlue)) << str(at(50, 50));
    // A new request loads a fresh texture.
    EXPECT_NE(cache.addImage("a.png"), nullptr);
    EXPECT_EQ(cache.cachedTextureCount(), 1u);
}

TEST_F(RenderTest, PictureSizesFromHeaders) {
    writeSolid("p.png", 37, 23, 1, 0, 0);
    // Stays false if the JPEG cannot be written, and the checks on it are then skipped.
    bool jpeg = false;
    if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 31, 17, 32, SDL_PIXELFORMAT_ARGB8888)) {
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 200, 10, 10));
        jpeg = IMG_SaveJPG(s, (folder + "/j.jpg").c_str(), 90) == 0;
        SDL_FreeSurface(s);
    }
    FILE* f = std::fopen((folder + "/junk.png").c_str(), "wb");
    std::fputs("not a picture", f);
    std::fclose(f);

    // readHeader() takes a full path and answers nullopt on failure; sizeOf() takes an asset name
    // and answers 0 x 0.
    EXPECT_EQ(PictureSizes::readHeader(folder + "/p.png"), std::optional<Size>(Size(37, 23)));
    EXPECT_EQ(PictureSizes::readHeader(folder + "/junk.png"), std::nullopt);
    EXPECT_EQ(PictureSizes::readHeader(folder + "/none.png"), std::nullopt);
    if (jpeg) {
        EXPECT_EQ(PictureSizes::readHeader(folder + "/j.jpg"), std::optional<Size>(Size(31, 17)));
        EXPECT_EQ(Sprite::create("j.jpg")->getContentSize(), Size(31, 17));
    }

    clearLoggedLines();
    struct Case {
        const char* name;
        Size expected;
    } cases[] = {{"p.png", {37, 23}}, {"", {0, 0}}, {"none.png", {0, 0}}, {"none.png", {0, 0}}, {"junk.png", {0, 0}}};
    for (const Case& c : cases) EXPECT_EQ(PictureSizes::sizeOf(c.name), c.expected) << c.name;
    EXPECT_EQ(logLinesWith("none.png"), 1u);

    // The override wins over the header's 37 x 23 and over the default set after it.
    PictureSizes::setOverride("p.png", {5, 6});
    PictureSizes::setDefaultSize({10, 10});
    EXPECT_EQ(PictureSizes::sizeOf("p.png"), Size(5, 6));
    EXPECT_EQ(PictureSizes::sizeOf("never_shipped.png"), Size(10, 10)); // a missing file takes the default
    // Names that would leave the asset folders are not looked up.
    EXPECT_EQ(findAssetPath("../etc/passwd"), "");
    EXPECT_EQ(findAssetPath("p.png"), folder + "/p.png");
}
