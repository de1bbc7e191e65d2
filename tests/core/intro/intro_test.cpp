/*
 * Starts the app on simulated time and checks what the stored play time and class name lead to:
 * the intro video first, then music and either the menu or the login page at seven seconds. A
 * parameterised fixture covers those choices, and separate tests cover window settings, filled
 * caches, flushing the store to disk, and the intro's still picture. Store, director, audio log
 * and globals are shared by the whole process, so a test has to put them in a known state before
 * it starts the app.
 */
#include "core/intro/AppMain.h"
#include "core/state/globals.h"
#include "core/state/persistent_keys.h"
#include "core/state/skeleton_caches.h"
#include "tests/core/test_paths.h"
#include "tests/support/temp_folder.h"
#include "assets/figures/figure_preload.h"

#include "engine/scene/director.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/store/user_default.h"
#include "engine/testing/harness.h"
#include "engine/testing/scene_query.h"
#include "engine/render/image_io.h"
#include "engine/visuals/video_decoder.h"
#include "engine/visuals/video_player.h"
#include "core/state/start_rules.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>

using namespace engine;

namespace {

// One start: the stored values and globals put in, then what must come out. An empty remain means
// the key is not written at all, which is a different input from a stored 0 although both end at
// the login page.
struct StartCase {
    const char* label;
    std::optional<int> remain;     // "RemainTimeLimit", stored as an int
    const char* className;         // "classname_data"
    // Put into Which_Standard before the start, so a row can show that the value is left alone:
    // the unknown class name begins with 2 and must still have 2.
    int standardBefore;
    int wantTimer;
    const char* wantClassName;     // "classname_data" after the start
    int wantStandard;
    const char* wantScene;         // 7.0 s later
};

class IntroTest : public ::testing::TestWithParam<StartCase> {
protected:
    // The "missing" row needs a store without RemainTimeLimit, and musicStarted searches the whole
    // audio log, so neither may carry anything over from the row before.
    void SetUp() override {
        Harness::resetAll();
        UserDefault::useMemoryStore();
        useGeneratedFigures();
        AudioEngine::getInstance().clearCalls();
    }
    void TearDown() override { Harness::resetAll(); }
};

// True once both calls are in the log, in whatever order they came. The volume is compared
// exactly, so a computed value that is merely close to 0.2f does not count.
bool musicStarted() {
    bool play = false, volume = false;
    for (const AudioCall& c : AudioEngine::getInstance().calls()) {
        play |= c.op == AudioCall::Op::PlayMusic && c.file == "mainbg.ogg" && c.loop;
        volume |= c.op == AudioCall::Op::MusicVolume && c.volume == 0.2f;
    }
    return play && volume;
}

} // namespace

TEST_P(IntroTest, SevenSecondsThenMenuOrLogin) {
    const StartCase& c = GetParam();
    KeyValueStore& store = UserDefault::getInstance();
    if (c.remain) store.setInt(keys::RemainTimeLimit, *c.remain);
    store.setString(keys::classname_data, c.className);
    Which_Standard = c.standardBefore;
    // Set to true so that the check after the start proves the start cleared it.
    isRevision = true;

    ASSERT_TRUE(startLumakin());
    EXPECT_EQ(parent_Timer, c.wantTimer);
    EXPECT_EQ(store.getString(keys::classname_data), c.wantClassName);
    EXPECT_FALSE(isRevision);

    // The scene needs one step before its tree is searched. The size check has to stop the test on
    // failure, because videos[0] is read right after it.
    Harness::step();
    auto videos = findByKind(runningRoot(), "VideoPlayer");
    ASSERT_EQ(videos.size(), 1u);
    auto* video = static_cast<VideoPlayer*>(videos[0]);
    EXPECT_EQ(video->getFileName(), "Varnel Tobble with SFX .m4v");
    EXPECT_TRUE(video->isPlaying());
    // The middle of the 1024 by 768 design area, which the video fills completely.
    EXPECT_EQ(video->getPosition(), (Vec2{512, 384}));
    EXPECT_EQ(video->getContentSize(), (Size{1024, 768}));

    // 6.9 and 7.1 sit on either side of the change at 7.0 s. Until then the running scene has an
    // empty name and the music is silent, so a change that comes too early fails here.
    Harness::advanceTo(6.9);
    EXPECT_EQ(Harness::runningSceneName(), "");
    EXPECT_FALSE(musicStarted());
    Harness::advanceTo(7.1);
    EXPECT_TRUE(musicStarted());
    EXPECT_EQ(Harness::runningSceneName(), c.wantScene);
    EXPECT_EQ(Which_Standard, c.wantStandard);
}

// With no time left the class name is wiped and the login page follows. With 600 s left, "senior
// KG" gives standard 3 and the menu. The match is case sensitive: "Senior KG" keeps the old
// standard 2 but still reaches the menu, while an empty name goes to the login page and keeps its
// time.
INSTANTIATE_TEST_SUITE_P(
    Start, IntroTest,
    ::testing::Values(
        StartCase{"missing", std::nullopt, "senior KG", 0, 0, "", 0, "Login_Page"},
        StartCase{"zero", 0, "senior KG", 0, 0, "", 0, "Login_Page"},
        StartCase{"time left", 600, "senior KG", 0, 600, "senior KG", 3, "MainLevelScreen"},
        StartCase{"stored as int read as text", 125, "Nursery", 0, 125, "Nursery", 1, "MainLevelScreen"},
        StartCase{"unknown class name", 125, "Senior KG", 2, 125, "Senior KG", 2, "MainLevelScreen"},
        StartCase{"no class name", 300, "", 2, 300, "", 2, "Login_Page"}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so "time left"
        // becomes "time_left".
        std::string n = info.param.label;
        for (char& ch : n) if (ch == ' ') ch = '_';
        return n;
    });

TEST(AppStart, WindowFirstLaunchCachesAndBackground) {
    Harness::resetAll();
    UserDefault::useMemoryStore();
    useGeneratedFigures();
    Director* d = Director::getInstance();
    ASSERT_TRUE(startLumakin());
    EXPECT_EQ(d->getViewName(), "Lumakin");
    EXPECT_EQ(d->getDesignResolutionSize(), (Size{1024, 768}));
    EXPECT_DOUBLE_EQ(d->getAnimationInterval(), 1.0 / 60);
    EXPECT_TRUE(UserDefault::getInstance().getBool(keys::FirstLaunch));
    EXPECT_EQ(Application::getGLContextAttrs().stencil, 8);

    // Every preload entry must find its cache holding exactly one figure. The null check asserts,
    // since the next line dereferences the pointer.
    for (const figures::FigurePreload& e : figures::kFigurePreloads) {
        const FigureCache* cache = skeletonCacheNamed(e.cache);
        ASSERT_NE(cache, nullptr) << e.cache;
        ASSERT_EQ(cache->size(), 1u) << e.cache;
        EXPECT_NE(cachedSkeletonData(*cache, std::string(e.key)), nullptr) << e.key;
    }
    // The two caches must own separate figure objects; sharing one would make a change on one
    // screen show on the other.
    EXPECT_NE(skeleRendererCache.at("pelkoMain").get(), skeleRendererCache4.at("pelkoMain2").get());

    // A second start leaves the filled caches alone.
    Figure* first = skeleRendererCache.at("pelkoMain").get();
    // The reset must leave the skeleton caches filled, otherwise the address compared below would
    // belong to a new figure.
    Harness::resetAll();
    ASSERT_TRUE(startLumakin());
    EXPECT_EQ(skeleRendererCache.at("pelkoMain").get(), first);

    // In the background nothing counts; back in front the intro goes on.
    Harness::advanceTo(3.0);
    Application::getInstance()->applicationDidEnterBackground();
    // Ten seconds would carry the intro far past 7.0 s if background time counted.
    Harness::advance(10.0);
    EXPECT_EQ(Harness::runningSceneName(), "");
    Application::getInstance()->applicationWillEnterForeground();
    // 3.0 s before the pause and 4.1 s after it make 7.1 s in front, just past the change.
    Harness::advance(4.1);
    EXPECT_NE(Harness::runningSceneName(), "");
    Harness::resetAll();
}

// The per-second "RemainTimeLimit" is not flushed by itself; going to the
// background and quitting commit it, so a killed app keeps the spent time.
TEST(AppMainStore, BackgroundAndExitFlushThePlayTime) {
    Harness::resetAll();
    const testing_support::TempFolder folder("lumakin-flush");
    ASSERT_TRUE(folder.made());
    // This test needs real files, because a value that was never flushed would still be readable
    // from a memory store. The folder object has to live until the last reopen.
    FileUtils::getInstance().setWritablePath(folder.dir());
    for (bool background : {true, false}) {
        UserDefault::reopen();
        AppMain app;
        // The two passes store different values, so the exit pass cannot succeed on the 125 left
        // in the file by the background pass.
        UserDefault::getInstance().setInt(keys::RemainTimeLimit, background ? 125 : 60);
        background ? app.applicationDidEnterBackground() : app.applicationWillTerminate();
        UserDefault::reopen(); // as a new process would see it
        EXPECT_EQ(UserDefault::getInstance().getString(keys::RemainTimeLimit), background ? "125" : "60");
    }
    // Later tests use the same director, store and file paths, so they are put back here.
    Director::getInstance()->startAnimation();
    UserDefault::useMemoryStore();
    FileUtils::getInstance().reset();
}

// A window shows this picture while the intro opens: it must be the frame the player then shows first.
TEST(IntroVideo, ItsFirstPictureIsTheDecodersFirstFrameToTheByte) {
    const std::string video = buildAssets() + "/" + kIntroVideo;
    std::string error;
    std::unique_ptr<VideoDecoder> decoder = VideoDecoder::open(video, error);
    ASSERT_TRUE(decoder) << error;
    cairo_surface_t* frame = decoder->frameAt(0);
    ASSERT_NE(frame, nullptr);
    cairo_surface_t* first = readPlainPNG(video + ".first.png", 8192);
    ASSERT_NE(first, nullptr) << "no first picture beside the intro";
    const int w = cairo_image_surface_get_width(frame), h = cairo_image_surface_get_height(frame);
    // The sizes must agree before the loop, which uses the frame's width and height to read both
    // images.
    ASSERT_EQ(cairo_image_surface_get_width(first), w);
    ASSERT_EQ(cairo_image_surface_get_height(first), h);
    // Cairo requires a flush before the pixels of a surface are read directly.
    cairo_surface_flush(frame);
    int differing = 0;
    for (int y = 0; y < h; ++y) {
        // Rows are found by each surface's own stride, which may be larger than the visible width.
        // Only the w * 4 bytes of real pixels are compared, so padding cannot cause a difference.
        const unsigned char* a = cairo_image_surface_get_data(frame) + y * cairo_image_surface_get_stride(frame);
        const unsigned char* b = cairo_image_surface_get_data(first) + y * cairo_image_surface_get_stride(first);
        // Counts rows, not pixels: one wrong byte or a whole wrong row both add 1.
        differing += std::memcmp(a, b, static_cast<size_t>(w) * 4) != 0;
    }
    EXPECT_EQ(differing, 0) << "rows differ";
    cairo_surface_destroy(first);
}
