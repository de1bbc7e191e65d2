/*
 * Checks what the audio engine writes down about each call and what it hands to a device. Calls
 * are recorded at once, device or not; after holdUntilOpen() they are also kept back and played in
 * order when a backend is set. A transcript backend stands at the far end to show what gets
 * through. The last suite swaps scenes to check that a loop ends with the scene it was started in.
 * The engine is one shared instance, so the fixture closes the device and clears the record around
 * each test.
 */
#include "engine/services/audio/audio_engine.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/services/files/file_utils.h"
#include "tests/support/temp_folder.h"

#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>

using namespace engine;
using Op = AudioCall::Op;
using testing_support::TempFolder;

namespace {

// A short silent 16-bit mono WAV file.
void writeWav(const std::string& path) {
    // 800 samples at 8000 a second last a tenth of a second and take 1600 bytes.
    const uint32_t samples = 800, rate = 8000, dataBytes = samples * 2;
    std::ofstream f(path, std::ios::binary);
    // Writes the bytes in the machine's own order, which suits WAV's little-endian fields only on
    // a little-endian machine.
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4);
    // The size field leaves out the first 8 bytes of the file: 36 bytes of header still to come
    // plus 1600 of data make 1636.
    u32(36 + dataBytes);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    // Bytes per second: one channel of two bytes at 8000 samples is 16000.
    u32(rate * 2);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(dataBytes);
    f.write(std::string(dataBytes, '\0').data(), dataBytes);
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::getInstance().setAssetRoots({assets.path()});
        // The content is WAV whatever the ending says. What the record tests need is that the
        // names resolve below the asset root, since a name that doesn't is recorded as silent.
        writeWav(assets / "Tap Button.ogg");
        writeWav(assets / "foot step on road.ogg");
        audio.closeDevice();
        audio.clearCalls();
    }
    void TearDown() override {
        audio.closeDevice();
        audio.clearCalls();
        FileUtils::getInstance().reset();
    }
    TempFolder assets;
    AudioEngine& audio = AudioEngine::getInstance();
};

TEST_F(AudioTest, RecordsEveryCallWithArgumentsAndIds) {
    // No loop argument is passed, yet the first row below expects a loop: music loops by default,
    // effects don't.
    audio.playMusic("Tap Button.ogg");
    audio.setMusicVolume(0.2f);
    int a = audio.playEffect("Tap Button.ogg");
    int b = audio.playEffect("foot step on road.ogg", true, 1.5f, -0.5f, 0.7f);
    int c = audio.playEffect("");
    int d = audio.playEffect("no such voice.mp3");
    audio.stopEffect(b);
    audio.stopAllEffects();
    audio.stopMusic();

    // Ids go on rising through the silent calls too, so each playEffect gets an id of its own even
    // when there is nothing to play.
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    EXPECT_LT(c, d);
    EXPECT_FLOAT_EQ(audio.getMusicVolume(), 0.2f);
    const std::vector<AudioCall>& calls = audio.calls();
    ASSERT_EQ(calls.size(), 9u);
    // Fields that a call doesn't use are expected at their defaults: no file, no loop, pitch 1,
    // pan 0, gain 1, id 0.
    struct Row {
        Op op;
        std::string file;
        bool loop;
        float pitch, pan, gain;
        int id;
        bool silent;
    } rows[] = {
        {Op::PlayMusic, "Tap Button.ogg", true, 1, 0, 1, 0, false},
        {Op::MusicVolume, "", false, 1, 0, 1, 0, false},
        {Op::PlayEffect, "Tap Button.ogg", false, 1, 0, 1, a, false},
        {Op::PlayEffect, "foot step on road.ogg", true, 1.5f, -0.5f, 0.7f, b, false},
        {Op::PlayEffect, "", false, 1, 0, 1, c, true},
        {Op::PlayEffect, "no such voice.mp3", false, 1, 0, 1, d, true},
        {Op::StopEffect, "", false, 1, 0, 1, b, false},
        {Op::StopAllEffects, "", false, 1, 0, 1, 0, false},
        {Op::StopMusic, "", false, 1, 0, 1, 0, false},
    };
    for (size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(calls[i].op, rows[i].op);
        EXPECT_EQ(calls[i].file, rows[i].file);
        EXPECT_EQ(calls[i].loop, rows[i].loop);
        EXPECT_FLOAT_EQ(calls[i].pitch, rows[i].pitch);
        EXPECT_FLOAT_EQ(calls[i].pan, rows[i].pan);
        EXPECT_FLOAT_EQ(calls[i].gain, rows[i].gain);
        EXPECT_EQ(calls[i].id, rows[i].id);
        EXPECT_EQ(calls[i].silent, rows[i].silent);
    }
    // The table has no volume column, so the value of the second call is checked here.
    EXPECT_FLOAT_EQ(calls[1].volume, 0.2f);
}

TEST_F(AudioTest, PlaysThroughTheMixerWhenADeviceOpens) {
    if (!audio.openDevice()) GTEST_SKIP() << "no audio device";
    int id = audio.playEffect("Tap Button.ogg", true, 1.0f, 0.5f, 0.5f);
    audio.playEffect("");                // still silent and harmless
    audio.playEffect("missing.ogg");
    audio.playMusic("foot step on road.ogg");
    audio.stopEffect(id);
    audio.stopEffect(12345);             // unknown id
    audio.stopAllEffects();
    audio.stopMusic();
    EXPECT_TRUE(audio.isDeviceOpen());
    // Three effects, one music, two stops by id and the two general stops: the missing file and
    // the unknown id are recorded like the rest.
    EXPECT_EQ(audio.calls().size(), 8u);
    audio.closeDevice();
    EXPECT_FALSE(audio.isDeviceOpen());
}

// A backend that writes down what reaches it.
struct TranscriptBackend : AudioBackend {
    // Shared, so the test can go on reading the list after the backend itself has been moved into
    // the engine.
    std::shared_ptr<std::vector<std::string>> heard = std::make_shared<std::vector<std::string>>();
    void playMusic(const std::string& path, bool) override { heard->push_back("music " + name(path)); }
    void stopMusic() override { heard->push_back("stop music"); }
    // Written as whole tenths, so 0.5 becomes "volume 5" and the text holds no float digits.
    void setMusicVolume(float v) override { heard->push_back("volume " + std::to_string(static_cast<int>(v * 10))); }
    void playEffect(int id, const std::string& path, bool, float, float, float) override {
        heard->push_back("effect " + std::to_string(id) + " " + name(path));
    }
    void stopEffect(int id) override { heard->push_back("stop " + std::to_string(id)); }
    void stopAllEffects() override { heard->push_back("stop all"); }
    void playSamples(int id, std::shared_ptr<const std::vector<int16_t>> s) override {
        heard->push_back("samples " + std::to_string(id) + " " + std::to_string(s->size()));
    }
    // Leaves out the temporary folder, whose path the test can't write into its expected lines.
    // Without a slash, rfind gives npos, npos + 1 wraps to 0, and the whole text is kept.
    static std::string name(const std::string& path) { return path.substr(path.rfind('/') + 1); }
};

TEST_F(AudioTest, CallsBeforeTheDeviceOpensPlayWhenItDoes) {
    struct Case {
        const char* what;
        bool hold;
        bool closedFirst; // closed again before it opened
        bool heardAll;
    } cases[] = {
        {"held, then opened", true, false, true},
        {"held, then closed", true, true, false},
        {"not held: only recorded", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        audio.closeDevice();
        audio.clearCalls();
        // Has to come before the calls, since it decides whether they are kept for a later device
        // or only recorded.
        if (c.hold) audio.holdUntilOpen();
        // A hold already counts as playing sound, although no device is open.
        EXPECT_EQ(audio.playsSound(), c.hold);
        audio.playMusic("Tap Button.ogg");
        audio.setMusicVolume(0.5f);
        const int id = audio.playEffect("foot step on road.ogg", true);
        audio.stopEffect(id);
        audio.playSamples("clip", std::make_shared<const std::vector<int16_t>>(3, 0));
        audio.playEffect("missing.ogg"); // silent: never reaches a device
        audio.playEffect("Tap Button.ogg");
        audio.stopAllEffects();
        EXPECT_EQ(audio.calls().size(), 8u); // recorded at once either way
        // Closing drops the calls kept so far and ends the hold, so the backend set below hears
        // none of them.
        if (c.closedFirst) audio.closeDevice();
        auto backend = std::make_unique<TranscriptBackend>();
        // Taken before the move below leaves the pointer empty.
        auto heard = backend->heard;
        // Setting a backend counts as opening the device: calls that were held reach it here, in
        // the order they were made.
        audio.setBackend(std::move(backend));
        // Ids run on from the first effect: the samples take id + 1, the missing file id + 2 and
        // the last effect id + 3. The missing file uses up a number without being heard.
        const auto n = [id](int after) { return std::to_string(id + after); };
        const std::vector<std::string> all = {"music Tap Button.ogg", "volume 5",  "effect " + n(0) + " foot step on road.ogg",
                                              "stop " + n(0),         "samples " + n(1) + " 3",
                                              "effect " + n(3) + " Tap Button.ogg", "stop all"};
        EXPECT_EQ(*heard, c.heardAll ? all : std::vector<std::string>{});
        // Once open, calls go straight through.
        audio.stopMusic();
        EXPECT_EQ(heard->back(), "stop music");
    }
}

// Looping effects end with the scene that started them.
struct LoopCase {
    const char* label;
    bool loop;           // else a one-shot effect
    bool beforeAnyScene; // started while no scene ran
    bool stopFirst;      // stopped by id while its scene still runs
    // Counts the test's own stopEffect as well as the engine's. In the "stopped by id first" case
    // 1 therefore means that the swap adds no second stop.
    int wantStops;       // stops of its id recorded by the end
};

class LoopRuleTest : public AudioTest, public ::testing::WithParamInterface<LoopCase> {
protected:
    void TearDown() override {
        // Comes before the base class clears the calls, because letting the scene go may record
        // stops of its own.
        Director::getInstance()->reset();
        AudioTest::TearDown();
    }
    static Scene* swapTo() {
        Director::getInstance()->replaceScene(Scene::create());
        // replaceScene() only asks for the swap; the step carries it out.
        Director::getInstance()->step(1);
        return Director::getInstance()->getRunningScene();
    }
};

TEST_P(LoopRuleTest, ALoopStopsWhenItsSceneIsLetGo) {
    const LoopCase& c = GetParam();
    // Leaves no scene running, which the "before any scene" case needs when it starts its loop.
    Director::getInstance()->reset();
    int id = 0;
    if (c.beforeAnyScene) id = audio.playEffect("foot step on road.ogg", c.loop);
    swapTo();
    if (!c.beforeAnyScene) id = audio.playEffect("foot step on road.ogg", c.loop);
    if (c.stopFirst) audio.stopEffect(id);
    // Gives the scene a second loop with its own id; its stop is recorded too, but the count below
    // filters by id.
    audio.playEffect("Tap Button.ogg", true);  // another loop of the same scene
    swapTo();
    // Taken after the first swap has stopped the old scene's loops. The next scene starts no
    // sound, so swapping it out must add nothing, which also shows that stopped loops are
    // forgotten.
    const int afterSwap = static_cast<int>(audio.calls().size());
    swapTo();
    int stops = 0;
    for (const AudioCall& call : audio.calls())
        if (call.op == Op::StopEffect && call.id == id) ++stops;
    EXPECT_EQ(stops, c.wantStops) << c.label;
    EXPECT_EQ(static_cast<int>(audio.calls().size()), afterSwap) << c.label << ": the second swap stops nothing more";
}

// A loop started with no scene running belongs to none, so no swap stops it; a one-shot is left to
// end by itself.
INSTANTIATE_TEST_SUITE_P(Scenes, LoopRuleTest,
                         ::testing::Values(LoopCase{"loop in a scene", true, false, false, 1},
                                           LoopCase{"loop stopped by id first", true, false, true, 1},
                                           LoopCase{"one-shot effect", false, false, false, 0},
                                           LoopCase{"loop before any scene", true, true, false, 0}));

} // namespace
