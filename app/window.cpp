#include "app/window.h"

#include "engine/base/log.h"
#include "engine/input/input_harness.h"
#include "engine/input/text_input.h"
#include "engine/render/renderer.h"
#include "engine/scene/application.h"
#include "engine/scene/director.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace lumakin {

using namespace engine;

namespace {
bool g_closeAsked = false;

// Window pixels -> view coordinates (design units, top-left origin).
Vec2 toView(SDL_Window* window, int x, int y) {
    int w = 1, h = 1;
    SDL_GetWindowSize(window, &w, &h);
    const Size design = Director::getInstance()->getWinSize();
    return {x * design.width / static_cast<float>(w), y * design.height / static_cast<float>(h)};
}

void setBackground(bool background, bool& inBackground) {
    if (background == inBackground) return;
    inBackground = background;
    if (Application* app = Application::getInstance()) {
        background ? app->applicationDidEnterBackground() : app->applicationWillEnterForeground();
    } else {
        background ? Director::getInstance()->stopAnimation() : Director::getInstance()->startAnimation();
    }
}

// Shows frames in the window: through SDL's renderer when a GPU is behind it,
// else straight into the window surface (software GL costs far more than a copy).
class Presenter {
public:
    explicit Presenter(SDL_Window* window) : m_window(window) {}
    ~Presenter() {
        if (m_texture) SDL_DestroyTexture(m_texture);
        if (m_sdl) SDL_DestroyRenderer(m_sdl);
    }
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    bool open(int w, int h) {
        // Without a GPU the GL renderer would be drawn by the CPU anyway, and loading
        // the GL driver would cost more than everything else before the first frame.
        if (!gpuMayDraw() && openSurface()) return true;
        m_sdl = SDL_CreateRenderer(m_window, -1, 0);
        if (m_sdl && drawsInSoftware(m_sdl)) {
            SDL_DestroyRenderer(m_sdl);
            m_sdl = nullptr;
            if (openSurface()) return true;
            m_sdl = SDL_CreateRenderer(m_window, -1, 0);
        }
        m_texture = m_sdl ? SDL_CreateTexture(m_sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h) : nullptr;
        if (!m_texture) log("no window renderer: %s", SDL_GetError());
        return m_texture != nullptr;
    }

    void present(const FrameBuffer& fb) {
        if (m_texture) {
            SDL_UpdateTexture(m_texture, nullptr, fb.data(), fb.stride());
            SDL_RenderClear(m_sdl);
            SDL_RenderCopy(m_sdl, m_texture, nullptr, nullptr);
            SDL_RenderPresent(m_sdl);
            return;
        }
        SDL_Surface* target = SDL_GetWindowSurface(m_window); // a new one after a resize
        SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(fb.data()), fb.width(),
                                                                fb.height(), 32, fb.stride(), SDL_PIXELFORMAT_ARGB8888);
        if (!target || !frame) {
            if (frame) SDL_FreeSurface(frame);
            return;
        }
        SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
        if (target->w == fb.width() && target->h == fb.height()) {
            SDL_BlitSurface(frame, nullptr, target, nullptr);
        } else {
            SDL_BlitScaled(frame, nullptr, target, nullptr);
        }
        SDL_FreeSurface(frame);
        SDL_UpdateWindowSurface(m_window);
    }

private:
    bool openSurface() {
        // Else the window surface would sit on a renderer of its own again.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_GetWindowSurface(m_window)) {
            log("window: frames go to the window surface");
            return true;
        }
        log("window: no window surface (%s); using the renderer", SDL_GetError());
        return false;
    }

    // False when no GPU can be behind a renderer: no device node a GL driver could
    // open, or software GL asked for. A renderer chosen by name is always tried.
    static bool gpuMayDraw() {
        if (const char* driver = std::getenv("SDL_RENDER_DRIVER"); driver && *driver) return true;
        if (const char* soft = std::getenv("LIBGL_ALWAYS_SOFTWARE"); soft && *soft && std::string_view(soft) != "0")
            return false;
#ifdef __linux__
        if (::access("/dev/nvidiactl", R_OK | W_OK) == 0) return true;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
            const std::string name = entry.path().filename().string();
            if ((name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) &&
                ::access(entry.path().c_str(), R_OK | W_OK) == 0)
                return true;
        }
        return false;
#else
        return true;
#endif
    }

    // SDL's own software renderer, or GL drawn by the CPU (no GPU on the machine).
    static bool drawsInSoftware(SDL_Renderer* sdl) {
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(sdl, &info) != 0) return false;
        if (info.flags & SDL_RENDERER_SOFTWARE) return true;
        if (!info.name || std::string_view(info.name).find("opengl") == std::string_view::npos) return false;
        using GetString = const unsigned char* (*)(unsigned);
        auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        const unsigned char* name = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
        if (!name) return false;
        const std::string_view gl(reinterpret_cast<const char*>(name));
        for (std::string_view soft : {"llvmpipe", "softpipe", "Software", "SWR", "swrast"})
            if (gl.find(soft) != std::string_view::npos) return true;
        return false;
    }

    SDL_Window* m_window;
    SDL_Renderer* m_sdl = nullptr;
    SDL_Texture* m_texture = nullptr;
};

// Fixed steps of 1/60 s until the window closes, closeWindow() or `seconds` of frames.
void runFrames(Renderer& renderer, Presenter& presenter, SDL_Window* window, std::optional<double> seconds,
               const std::function<void()>& afterFirstFrame) {
    Director* d = Director::getInstance();
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    const uint64_t frameCounts = frequency / 60;
    // The first frame is stepped at once: the window has waited for it since it opened.
    uint64_t last = SDL_GetPerformanceCounter(), owed = frameCounts;
    const uint64_t maxFrames = seconds ? static_cast<uint64_t>(*seconds * 60.0 + 0.5) : UINT64_MAX;
    uint64_t frames = 0;
    bool running = true, inBackground = false, mouseDown = false, textOn = false;
    bool mustPresent = true; // the window shows nothing of ours yet
    bool presentedOnce = false;
    DrawState shown;

    while (running && !g_closeAsked && frames < maxFrames) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
            case SDL_QUIT:
                running = false;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    mouseDown = true;
                    InputHarness::pressInView(0, toView(window, e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                if (mouseDown) InputHarness::moveInView(0, toView(window, e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && mouseDown) {
                    mouseDown = false;
                    InputHarness::liftInView(0, toView(window, e.button.x, e.button.y));
                }
                break;
            case SDL_KEYUP:
                if (e.key.keysym.sym == SDLK_ESCAPE) InputHarness::backKey();
                break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_BACKSPACE) TextInput::deleteBackward();
                if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) TextInput::pressReturn();
                if (e.key.keysym.sym == SDLK_TAB) TextInput::focusNext();
                break;
            case SDL_TEXTINPUT:
                TextInput::typeText(e.text.text);
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN)
                    setBackground(true, inBackground);
                if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
                    setBackground(false, inBackground);
                // The window system may have lost or stretched what was shown.
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
                    mustPresent = true;
                break;
            default:
                break;
            }
        }
        // SDL text input follows whether a field has the keyboard open.
        if (TextInput::isKeyboardOpen() != textOn) {
            textOn = TextInput::isKeyboardOpen();
            textOn ? SDL_StartTextInput() : SDL_StopTextInput();
        }
        const uint64_t now = SDL_GetPerformanceCounter();
        owed += now - last;
        last = now;
        // Fixed steps of 1/60 s; after a stall at most a few catch-up frames.
        if (owed > frameCounts * 5) owed = frameCounts * 5;
        bool stepped = false;
        while (owed >= frameCounts) {
            owed -= frameCounts;
            d->mainLoopStep();
            ++frames;
            stepped = true;
        }
        // A frame that would draw what the window shows is neither drawn nor presented.
        if (stepped && !inBackground) {
            const DrawState state = renderer.frameState();
            if (mustPresent || !state.drawsLike(shown)) {
                presenter.present(renderer.renderScene());
                shown = state;
                mustPresent = false;
                if (!presentedOnce) {
                    presentedOnce = true;
                    if (afterFirstFrame) afterFirstFrame();
                }
            }
        }
        // Sleep to the next frame, rounded up so the loop never spins on the last
        // fraction of a millisecond; events wait for it (a frame is when they take effect).
        const uint64_t wait = owed < frameCounts ? ((frameCounts - owed) * 1000 + frequency - 1) / frequency : 0;
        if (wait > 0) SDL_Delay(static_cast<uint32_t>(wait));
    }
}
} // namespace

void closeWindow() { g_closeAsked = true; }

namespace {
struct OpenedWindow {
    SDL_Window* window = nullptr;
    std::unique_ptr<Presenter> presenter;
    bool tried = false;
};
OpenedWindow g_opened;
} // namespace

bool openWindow(const Renderer& renderer) {
    if (g_opened.tried) return g_opened.presenter != nullptr;
    g_opened.tried = true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log("no window: %s", SDL_GetError());
        return false;
    }
    const int w = renderer.frameBuffer().width(), h = renderer.frameBuffer().height();
    SDL_Window* window = SDL_CreateWindow(Director::getInstance()->getViewName().empty()
                                              ? "Lumakin"
                                              : Director::getInstance()->getViewName().c_str(),
                                          SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!window) {
        log("no window: %s", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    auto presenter = std::make_unique<Presenter>(window);
    if (!presenter->open(w, h)) {
        presenter.reset();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    g_opened.window = window;
    g_opened.presenter = std::move(presenter);
    return true;
}

bool runWindow(Renderer& renderer, std::optional<double> seconds, const std::function<void()>& afterFirstFrame) {
    if (!openWindow(renderer)) return false;
    runFrames(renderer, *g_opened.presenter, g_opened.window, seconds, afterFirstFrame);
    g_opened.presenter.reset();
    SDL_DestroyWindow(g_opened.window);
    g_opened.window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return true;
}

} // namespace lumakin
