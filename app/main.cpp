// lumakin: the desktop host. Runs the system in a window, or offscreen on the
// virtual clock, optionally driven by a script (see README).

#include "app/backend.h"
#include "app/dump.h"
#include "app/lumakin_identity.h"
#include "app/options.h"
#include "app/script.h"
#include "app/session.h"
#include "app/start_system.h"
#include "app/virtual_time.h"
#include "app/window.h"
#include "engine/base/log.h"
#include "engine/base/settings.h"
#include "engine/input/exit_confirmation.h"
#include "engine/input/message_box.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/host/desktop_host.h"
#include "engine/services/host/host_activity.h"
#include "engine/services/net/http_client.h"
#include "engine/services/store/user_default.h"
#include "engine/visuals/video_player.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <unistd.h>

using namespace engine;

namespace {
bool displayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wl && *wl);
}

std::string absolute(const std::string& p) { return std::filesystem::absolute(p).string(); }
} // namespace

int main(int argc, char** argv) {
    lumakin::useAppIdentity(); // before any path, setting or log line
    std::vector<std::string> args(argv + 1, argv + argc);
    lumakin::OptionsResult parsed = lumakin::parseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "lumakin: %s\n%s", parsed.error.c_str(), lumakin::usage().c_str());
        return 2;
    }
    lumakin::Options opt = parsed.options;
    if (opt.help) {
        std::fputs(lumakin::usage().c_str(), stdout);
        return 0;
    }
    const bool offscreen = opt.offscreen || (!opt.forceWindow && !displayAvailable());

    // Read the script first: a bad script stops before anything runs.
    lumakin::ParsedScript script;
    if (!opt.scriptPath.empty()) {
        if (opt.scriptPath == "-") {
            script = lumakin::parseScript(std::cin);
        } else {
            std::ifstream in(opt.scriptPath);
            if (!in) {
                std::fprintf(stderr, "lumakin: cannot read script %s\n", opt.scriptPath.c_str());
                return 2;
            }
            script = lumakin::parseScript(in);
        }
        if (script.error) {
            std::fprintf(stderr, "lumakin: %s:%d: %s\n", opt.scriptPath.c_str(), script.error->line,
                         script.error->message.c_str());
            return 2;
        }
    }

    FileUtils& files = FileUtils::getInstance();
    if (!opt.dataDir.empty()) files.setWritablePath(absolute(opt.dataDir));
    // A data folder someone else owns or can write would hand them the settings
    // (where the login goes) and the child's data: say why and stop.
    const std::string dataFolder = files.getWritablePath();
    if (!files.writablePathRefusal().empty()) {
        std::fprintf(stderr, "lumakin: refused the data folder %s\n", files.writablePathRefusal().c_str());
        ::rmdir(dataFolder.c_str());  // the empty private stand-in
        return 2;
    }
    if (!opt.assetsDir.empty()) {
        std::vector<std::string> roots{absolute(opt.assetsDir)};
        for (const auto& r : files.getAssetRoots()) roots.push_back(r);
        files.setAssetRoots(roots);
    }
    // A kill during an atomic write leaves its temporary; nothing else removes it.
    files.removeTempFileLeftovers(dataFolder);
    Settings::load(opt.settingsPath.empty() ? dataFolder + "settings.ini" : opt.settingsPath);
    HostActivity::setCurrent(std::make_unique<DesktopHost>());
    AudioEngine& audio = AudioEngine::getInstance();
    if (!offscreen) {
        // Opening the device is slow: it opens once the first frame shows, and what
        // is played before that waits for it. Offscreen, calls are only recorded.
        audio.holdUntilOpen();
        MessageBoxes::setDrawnInWindow(true);    // offscreen: boxes are only recorded
        ExitConfirmation::setDrawnInWindow(true); // offscreen: requests are only counted
        ExitConfirmation::setQuitCallback([] { lumakin::closeWindow(); });
    }
    if (offscreen) lumakin::seedTimeFromVirtualClock();
    // A window's first frame need not wait for the video libraries; scripted runs
    // keep the virtual clock's frames the same every time.
    if (!offscreen && script.commands.empty()) VideoPlayer::setOpensInBackground(true);
    DesktopHost::setExitConfirmationHook([] { ExitConfirmation::request(); });
    lumakin::registerDumpFields();

    Renderer renderer(1024, 768);
    lumakin::EngineBackend backend(renderer);
    const bool scripted = !script.commands.empty();
    int status = 0;
    auto play = [&](const lumakin::ParsedScript& part) {
        const lumakin::SessionResult r = lumakin::runScript(part, backend);
        if (!r.ok) {
            std::fprintf(stderr, "lumakin: %s:%d: %s\n", opt.scriptPath.c_str(), r.line, r.message.c_str());
            status = 2;
        }
        return r;
    };
    // The script's leading store and put lines prepare the writable folder for the start-up step.
    const bool prepared = play(lumakin::takePreparation(script)).ok;
    // Without a script the window opens first: the start-up step then builds the first
    // scene while the window system maps it, and the video libraries load meanwhile.
    if (!offscreen && !scripted) lumakin::openWindow(renderer);
    lumakin::startSystem();

    // In a window a script runs first, on the virtual clock, and the window then goes
    // on from where it left the app (unless it quit).
    bool windowShown = false;
    bool goOn = !scripted;
    if (scripted) {
        const lumakin::SessionResult r = prepared ? play(script) : lumakin::SessionResult{};
        goOn = !offscreen && prepared && r.ok && !r.quit;
        if (!offscreen && !goOn) audio.openDevice();
    }
    if (goOn && offscreen) {
        Director::getInstance()->advance(opt.seconds.value_or(10.0));
    } else if (goOn) {
        windowShown = lumakin::runWindow(renderer, opt.seconds, [&audio] { audio.openDevice(); });
        if (!windowShown) {
            log("falling back to offscreen");
            audio.openDevice();
            Director::getInstance()->advance(opt.seconds.value_or(10.0));
        }
    }

    if (!opt.screenshot.empty()) {
        // After a window, the picture it showed last; otherwise the frame drawn now.
        if (!windowShown) renderer.renderScene();
        if (!renderer.savePNG(absolute(opt.screenshot))) {
            std::fprintf(stderr, "lumakin: cannot write %s\n", opt.screenshot.c_str());
            status = status ? status : 1;
        } else {
            log("screenshot: %s", absolute(opt.screenshot).c_str());
        }
    }
    lumakin::stopSystem();
    UserDefault::destroyInstance(); // flushes
    HttpClient::destroyInstance();
    audio.closeDevice();
    Director::getInstance()->reset();
    SDL_Quit();
    return status;
}
