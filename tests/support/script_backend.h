#pragma once
// What a scripted session needs of the host in a test: the director's clock,
// synthetic touches and the back key, scenes opened by registered name and
// screenshots of the running scene. A test overrides what its session does
// otherwise (stored values, files, pumping replies).

#include "app/scene_args.h"
#include "app/session.h"
#include "core/state/globals.h"
#include "engine/input/input_harness.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "engine/scene/scene_registry.h"
#include "engine/services/random/random_sources.h"

#include <string>
#include <vector>

namespace testing_support {

class ScriptBackend : public lumakin::SessionBackend {
public:
    void step(int frames) override { engine::Director::getInstance()->step(frames); }
    void touch(char phase, float x, float y) override {
        if (phase == 'd') engine::InputHarness::press(0, {x, y});
        if (phase == 'm') engine::InputHarness::move(0, {x, y});
        if (phase == 'u') engine::InputHarness::lift(0, {x, y});
        if (phase == 'c') engine::InputHarness::cancel(0, {x, y});
    }
    void keyBack() override { engine::InputHarness::backKey(); }
    bool typeText(const std::string&) override { return false; }
    bool store(const std::string&, const std::string&, const std::string&) override { return false; }
    bool putFile(const std::string&, const std::string&, std::string& error) override {
        error = "not here";
        return false;
    }
    void seed(const std::string&, unsigned long) override {}
    void setWorksheets(const std::vector<int>& numbers) override { setSelectedWorksheets(numbers); }
    // The scene with the words after its name as arguments, replacing the running one, one frame on.
    bool openScene(const std::vector<std::string>& words, std::string& error) override {
        const engine::SceneClass* cls = engine::SceneRegistry::find(words[0]);
        engine::SceneArgs args;
        if (!cls || !lumakin::coerceSceneArgs(*cls, {words.begin() + 1, words.end()}, args, error)) return false;
        engine::Scene* scene = engine::SceneRegistry::create(words[0], args);
        if (!scene) return false;
        engine::Director::getInstance()->replaceScene(scene);
        engine::Director::getInstance()->step(1);
        return true;
    }
    bool screenshot(const std::string& path, std::string& error) override {
        m_renderer.renderScene();
        if (m_renderer.savePNG(path)) return true;
        error = "cannot write " + path;
        return false;
    }
    bool dump(const std::string&, std::string& error) override {
        error = "no dumps here";
        return false;
    }

private:
    engine::Renderer m_renderer;
};

// The same with `seed` lines reaching the random sources, as the app's host does.
class SeededScriptBackend : public ScriptBackend {
public:
    void seed(const std::string& source, unsigned long value) override {
        engine::RandomSources& r = engine::RandomSources::shared();
        if (source == "lrand48") r.srand48(static_cast<int64_t>(value));
        else r.seed(static_cast<uint32_t>(value));
    }
};

} // namespace testing_support
