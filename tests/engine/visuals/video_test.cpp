/*
 * Writes small video files into the test folder, plays them on the virtual clock and checks the
 * pixels, the log and the recorded audio calls. Each test makes its files first, then adds players
 * to the scene, steps frames and renders. Broken files are built by hand from RIFF chunks or by
 * cutting a good one short. Background opening and the audio engine are shared state, so the
 * fixture puts them back after each test.
 */
#include "engine/services/audio/audio_engine.h"
#include "engine/render/image_io.h"
#include "engine/visuals/video_player.h"
#include "assets/video/video_writer.h"
#include "visuals_fixture.h"

#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <thread>

using namespace engine;

namespace {

// Four frames a second, one colour each, then a second of sound.
const Color4B kFrameColours[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
constexpr int kFps = 4;

// The ASSERT inside returns from this function alone, so the calling test carries on after a
// failed write.
void writeTestVideo(const std::string& path, bool withSound) {
    video::VideoRecipe recipe;
    recipe.width = 64;
    recipe.height = 48;
    recipe.fps = kFps;
    recipe.frames = 4;
    recipe.paint = [](cairo_t* cr, int frame) {
        const Color4B& c = kFrameColours[frame];
        cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
        cairo_paint(cr);
    };
    if (withSound)
        for (int i = 0; i < 44100; ++i) {
            // Each value is pushed twice because left and right samples alternate: 44100 passes
            // give 88200 values, one second of stereo.
            const auto v = static_cast<float>(0.3 * std::sin(i * 0.06));
            recipe.sound.push_back(v);
            recipe.sound.push_back(v);
        }
    std::string error;
    ASSERT_TRUE(video::writeVideo(path, recipe, error)) << error;
}

// Counts the samples the engine handed to the device.
struct CountingBackend : AudioBackend {
    // Shared so that a test can keep a copy and still read the count once the backend has been
    // moved into the engine.
    std::shared_ptr<size_t> samples = std::make_shared<size_t>(0);
    void playMusic(const std::string&, bool) override {}
    void stopMusic() override {}
    void setMusicVolume(float) override {}
    void playEffect(int, const std::string&, bool, float, float, float) override {}
    void stopEffect(int) override {}
    void stopAllEffects() override {}
    void playSamples(int, std::shared_ptr<const std::vector<int16_t>> s) override { *samples += s->size(); }
};

void put32(std::string& s, uint32_t v) {
    // Lowest byte first, as RIFF files store numbers: 8000 (0x1F40) becomes 40 1F 00 00.
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
}
void put16(std::string& s, uint16_t v) {
    s += static_cast<char>(v & 0xff);
    s += static_cast<char>(v >> 8);
}
std::string chunk(const std::string& id, const std::string& body) {
    std::string s = id;
    // The length leaves out the padding byte that keeps RIFF chunks on even offsets: a body of 3
    // bytes is stored as length 3 followed by 4 bytes.
    put32(s, static_cast<uint32_t>(body.size()));
    return s + body + (body.size() % 2 ? std::string(1, '\0') : "");
}

// A sound file: it opens, but holds no pictures.
std::string wav() {
    std::string fmt;
    put16(fmt, 1);
    put16(fmt, 1);
    put32(fmt, 8000);
    // Bytes per second, which must agree with the fields around it: 8000 samples of 2 bytes.
    put32(fmt, 16000);
    put16(fmt, 2);
    put16(fmt, 16);
    return chunk("RIFF", "WAVE" + chunk("fmt ", fmt) + chunk("data", std::string(1600, '\0')));
}

// A video whose pictures are in a format nothing here decodes.
std::string aviOfUnknownCodec() {
    std::string avih;
    for (uint32_t v : {250000u, 0u, 0u, 0x10u, 1u, 0u, 1u, 0u, 16u, 16u, 0u, 0u, 0u, 0u}) put32(avih, v);
    // The same codec name goes into the stream format below, so the two headers agree on a codec
    // that cannot be found.
    std::string strh = "vidsZZZZ";
    for (uint32_t v : {0u, 0u, 0u, 1u, 4u, 0u, 1u, 64u, 0xffffffffu, 0u}) put32(strh, v);
    put32(strh, 0);
    put32(strh, (16u << 16) | 16u);
    std::string strf;
    // The leading 40 is the length of this whole body: 12 bytes here, then 2 + 2, the 4 of the
    // name and 20 more.
    for (uint32_t v : {40u, 16u, 16u}) put32(strf, v);
    put16(strf, 1);
    put16(strf, 24);
    strf += "ZZZZ";
    for (uint32_t v : {768u, 0u, 0u, 0u, 0u}) put32(strf, v);
    const std::string strl = chunk("LIST", "strl" + chunk("strh", strh) + chunk("strf", strf));
    const std::string hdrl = chunk("LIST", "hdrl" + chunk("avih", avih) + strl);
    const std::string movi = chunk("LIST", "movi" + chunk("00dc", std::string(64, '\x55')));
    return chunk("RIFF", "AVI " + hdrl + movi);
}

class VideoTest : public VisualsTest {
protected:
    // These settings outlive a single test. Left alone, background opening would make the next
    // test's hasVideo check come too early, and old audio calls would spoil its counts.
    void TearDown() override {
        VideoPlayer::setOpensInBackground(false);
        AudioEngine::getInstance().closeDevice();
        AudioEngine::getInstance().clearCalls();
        VisualsTest::TearDown();
    }
    // Sets the file name before play, the order the recorded calls are compared with. The box is
    // 1024 by 768 about the middle, so the video fills the screen.
    VideoPlayer* player(const std::string& file) {
        VideoPlayer* v = VideoPlayer::create();
        v->setPosition(512, 384);
        v->setContentSize({1024, 768});
        v->setFileName(file);
        v->play();
        scene->addChild(v);
        return v;
    }
    int linesNaming(const std::string& file) {
        int n = 0;
        // Adds 1 for a line that holds the name, however often the name occurs in it.
        for (const LogLine& l : loggedLines()) n += l.text.find(file) != std::string::npos;
        return n;
    }
};

} // namespace

TEST_F(VideoTest, ShowsTheFrameOfTheVirtualTimeScaledToItsBoxAndKeepsTheLast) {
    writeTestVideo(folder + "/colours.m4v", false);
    VideoPlayer* video = player("colours.m4v");
    ASSERT_TRUE(video->hasVideo());
    // Seconds after play -> the frame shown (the last stays after the end).
    const struct {
        double at;
        // At four frames a second, frame n shows from n / 4 s: 0.3 s is 1.2 frames in, so frame 1,
        // and 0.8 s is 3.2, so frame 3.
        int frame;
    } rows[] = {{0.0, 0}, {0.2, 0}, {0.3, 1}, {0.55, 2}, {0.8, 3}, {3.0, 3}};
    double now = 0;
    for (const auto& r : rows) {
        // Steps just the difference from the row before, 15 frames from 0.3 to 0.55 s. Rounding
        // matters, since a product slightly under 15 would be cut to 14.
        frames(static_cast<int>(std::lround((r.at - now) * 60)));
        now = r.at;
        renderer.renderScene();
        // Two points near opposite corners and the middle show that the 64 by 48 picture is
        // stretched over the whole box.
        for (const Vec2 p : {Vec2{10, 10}, Vec2{512, 384}, Vec2{1010, 750}})
            EXPECT_TRUE(near(at(p.x, p.y), kFrameColours[r.frame], 12))
                << "at " << r.at << " s, point " << p.x << "," << p.y << ": " << str(at(p.x, p.y));
    }
    EXPECT_TRUE(video->isPlaying()) << "the end of a video is never reported";
    const std::vector<std::string> expected{"setFileName colours.m4v", "play"};
    EXPECT_EQ(video->calls(), expected);
    EXPECT_EQ(VideoPlayer::recordedCalls(), expected);
}

TEST_F(VideoTest, OpenedInTheBackgroundItShowsItsFirstPictureAndWaitsThenPlaysTheSameFrames) {
    writeTestVideo(folder + "/colours.m4v", false);
    writeTestVideo(folder + "/bare.m4v", false);
    // Magenta, so it cannot pass for a frame of the video.
    cairo_surface_t* poster = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 48);
    cairo_t* cr = cairo_create(poster);
    cairo_set_source_rgb(cr, 1, 0, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    // The player finds the first picture by name: the video's file name with .first.png added.
    ASSERT_TRUE(saveImagePNG(poster, folder + "/colours.m4v.first.png"));
    cairo_surface_destroy(poster);
    const Color4B kMagenta{255, 0, 255, 255};

    VideoPlayer::setOpensInBackground(true);
    VideoPlayer* video = player("colours.m4v");
    VideoPlayer* bare = player("bare.m4v");  // no first picture: nothing until it opens
    // A quarter of the box is 256 by 192, which covers the probe at 900, 100 but leaves 10, 10 to
    // the first video. The magenta seen there is that video's picture behind it.
    bare->setScale(0.25f);
    bare->setPosition(900, 100);
    // Nothing has opened before a frame has run.
    renderer.renderScene();
    EXPECT_TRUE(near(at(10, 10), kMagenta, 12)) << str(at(10, 10));
    EXPECT_TRUE(near(at(900, 100), kMagenta, 12)) << "the bare video draws nothing yet";
    // The file opens in real time while frames run on the virtual clock, so each pass also sleeps.
    // The limit of 5000 passes ends the wait if it does not open.
    for (int i = 0; i < 5000 && !video->hasVideo(); ++i) {
        frames(1);
        if (!video->hasVideo()) {
            EXPECT_DOUBLE_EQ(video->playedSeconds(), 0.0) << "its clock waits for the file";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(video->hasVideo());
    // From then on the frames of the clock since it opened, as when it opens at once.
    const double opened = video->playedSeconds();
    // The frame in which the file opens may count, but none of the waiting before it.
    EXPECT_LE(opened, 1.0 / 60 + 1e-9);
    const struct {
        double at;
        int frame;
    } rows[] = {{0.0, 0}, {0.3, 1}, {0.8, 3}};
    double now = opened;
    for (const auto& r : rows) {
        // The clock may already stand at 1/60 s, which makes the first row's difference -1 frame;
        // it is held at 0 because time cannot be stepped back.
        frames(std::max(0, static_cast<int>(std::lround((r.at - now) * 60))));
        now = std::max(now, r.at);
        renderer.renderScene();
        EXPECT_TRUE(near(at(10, 10), kFrameColours[r.frame], 12)) << "at " << r.at << " s: " << str(at(10, 10));
    }
    const std::vector<std::string> expected{"setFileName colours.m4v", "play"};
    EXPECT_EQ(video->calls(), expected);
    for (int i = 0; i < 5000 && !bare->hasVideo(); ++i) {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(bare->hasVideo());
}

TEST_F(VideoTest, AFileThatIsNoPlayableVideoDrawsNothingAndSaysWhyOnce) {
    writeTestVideo(folder + "/whole.m4v", true);
    const auto size = std::filesystem::file_size(folder + "/whole.m4v");
    std::filesystem::copy_file(folder + "/whole.m4v", folder + "/cut.m4v");
    std::filesystem::resize_file(folder + "/cut.m4v", size / 2);
    writeText("notes.m4v", "this is not a video\n");
    const struct {
        const char* file;
        // A part of the line that must be logged. For the cut file this is just the name and
        // colon, so the wording after it is left open.
        const char* reason;
    } rows[] = {
        {"missing.m4v", "no such file"},
        {"notes.m4v", "not a video"},
        {"cut.m4v", "cut.m4v: "},
        {"Tap Button.m4v", "no picture stream"},
        {"odd.m4v", "unsupported codec"},
    };
    writeText("Tap Button.m4v", wav());
    writeText("odd.m4v", aviOfUnknownCodec());
    for (const auto& r : rows) {
        SCOPED_TRACE(r.file);
        // Drops the lines of the row before, so the count below belongs to this file.
        clearLoggedLines();
        VideoPlayer* video = player(r.file);
        frames(30);
        renderer.renderScene();
        // A second round of frames and drawing gives a repeated report the chance to show up as a
        // count of 2.
        frames(30);
        renderer.renderScene();
        EXPECT_FALSE(video->hasVideo());
        EXPECT_TRUE(near(at(512, 384), kBlack));
        EXPECT_EQ(linesNaming(r.file), 1);
        EXPECT_TRUE(logContains(r.reason)) << (loggedLines().empty() ? "" : loggedLines().back().text);
        video->removeFromParent();
    }
}

TEST_F(VideoTest, TheSoundTrackPlaysUnderTheFileNameAndStopsWithItsNode) {
    writeTestVideo(folder + "/sound.m4v", true);
    writeTestVideo(folder + "/quiet.m4v", false);
    AudioEngine& audio = AudioEngine::getInstance();
    auto backend = std::make_unique<CountingBackend>();
    // Must be copied before the move below, which leaves the local backend pointer null.
    const std::shared_ptr<size_t> samples = backend->samples;
    audio.setBackend(std::move(backend));
    audio.clearCalls();

    VideoPlayer* quiet = player("quiet.m4v");
    VideoPlayer* loud = player("sound.m4v");
    frames(6);
    ASSERT_EQ(audio.calls().size(), 1u) << "only the video with a sound track plays one";
    const AudioCall play = audio.calls()[0];
    EXPECT_EQ(play.op, AudioCall::Op::PlayEffect);
    EXPECT_EQ(play.file, "sound.m4v");
    EXPECT_FALSE(play.silent);
    // A second of stereo at the engine's rate, give or take the encoder's edges.
    EXPECT_NEAR(static_cast<double>(*samples), 2.0 * AudioEngine::kSampleRate, 0.05 * AudioEngine::kSampleRate);

    quiet->removeFromParent();
    loud->removeFromParent();
    // The stop is looked for after one more frame. Both videos are gone by then, yet one call is
    // added, as the quiet one had no sound to stop.
    frames(1);
    ASSERT_EQ(audio.calls().size(), 2u);
    EXPECT_EQ(audio.calls()[1].op, AudioCall::Op::StopEffect);
    // The matching id ties the stop to the sound that was started above.
    EXPECT_EQ(audio.calls()[1].id, play.id);
}
