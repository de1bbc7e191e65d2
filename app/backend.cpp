#include "app/backend.h"

#include "app/dump.h"
#include "app/scene_args.h"
#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/input/input_harness.h"
#include "engine/input/text_input.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_registry.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/net/http_client.h"
#include "engine/services/random/random_sources.h"
#include "engine/services/store/user_default.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>

namespace lumakin {

using namespace engine;

// Network time does not pass on the virtual clock: before each frame the
// session lets pending transfers finish, so replies land deterministically.
void EngineBackend::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        HttpClient::getInstance()->waitForCompletion();
        Director::getInstance()->step(1);
    }
}

void EngineBackend::touch(char phase, float x, float y) {
    if (phase == 'c') {
        InputHarness::cancel(0, {m_lastX, m_lastY});
        return;
    }
    m_lastX = x;
    m_lastY = y;
    if (phase == 'd') InputHarness::press(0, {x, y});
    if (phase == 'm') InputHarness::move(0, {x, y});
    if (phase == 'u') InputHarness::lift(0, {x, y});
}

void EngineBackend::keyBack() { InputHarness::backKey(); }

bool EngineBackend::typeText(const std::string& text) { return TextInput::typeText(text); }

void EngineBackend::setWorksheets(const std::vector<int>& numbers) { setSelectedWorksheets(numbers); }

bool EngineBackend::store(const std::string& type, const std::string& key, const std::string& value) {
    KeyValueStore& kv = UserDefault::getInstance();
    char* end = nullptr;
    errno = 0;
    if (type == "bool") {
        if (value != "true" && value != "false") return false;
        kv.setBool(key, value == "true");
    } else if (type == "int") {
        long v = std::strtol(value.c_str(), &end, 10);
        if (value.empty() || *end || errno) return false;
        kv.setInt(key, static_cast<int>(v));
    } else if (type == "float") {
        double v = std::strtod(value.c_str(), &end);
        if (value.empty() || *end) return false;
        kv.setFloat(key, static_cast<float>(v));
    } else {
        kv.setString(key, value);
    }
    kv.flush();
    return true;
}

bool EngineBackend::putFile(const std::string& src, const std::string& dest, std::string& error) {
    // The destination is a name inside the writable folder, never a way out of it.
    if (dest.empty() || dest[0] == '/' || dest.find("..") != std::string::npos) {
        error = "put: destination must be a plain name inside the writable folder";
        return false;
    }
    std::ifstream in(src, std::ios::binary);
    if (!in) {
        error = "put: cannot read " + src;
        return false;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    FileUtils& fu = FileUtils::getInstance();
    const std::string path = fu.getWritablePath() + dest;
    const size_t slash = path.rfind('/');
    if (slash != std::string::npos) fu.createDirectory(path.substr(0, slash));
    if (!fu.writeFileAtomic(path, bytes.data(), bytes.size())) {
        error = "put: cannot write " + dest;
        return false;
    }
    return true;
}

void EngineBackend::seed(const std::string& source, unsigned long value) {
    RandomSources& r = RandomSources::shared();
    if (source == "engine" || source == "system") {
        r.seed(static_cast<uint32_t>(value));
    } else {
        // Games seed the 48-bit source from the time in seconds: that time is N too.
        r.srand48(static_cast<int64_t>(value));
        r.setTimeSource([value] { return static_cast<int64_t>(value); });
    }
}

bool EngineBackend::openScene(const std::vector<std::string>& words, std::string& error) {
    const SceneClass* cls = SceneRegistry::find(words[0]);
    if (!cls) {
        error = "no scene class " + words[0];
        return false;
    }
    if (!cls->built()) {
        error = "not built yet: " + words[0];
        return false;
    }
    SceneArgs args;
    if (!coerceSceneArgs(*cls, std::vector<std::string>(words.begin() + 1, words.end()), args, error)) return false;
    Scene* scene = SceneRegistry::create(words[0], args);
    if (!scene) {
        error = "scene " + words[0] + " could not be built";
        return false;
    }
    Director::getInstance()->replaceScene(scene);
    Director::getInstance()->step(1);
    return true;
}

bool EngineBackend::screenshot(const std::string& path, std::string& error) {
    m_renderer.renderScene();
    if (!m_renderer.savePNG(path)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

bool EngineBackend::dump(const std::string& path, std::string& error) {
    if (!writeDump(path)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

} // namespace lumakin
