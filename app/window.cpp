#include "app/window.h"

#include "engine/base/log.h"
#include "engine/input/input_harness.h"
#include "engine/input/text_input.h"
#include "engine/render/renderer.h"
#include "engine/scene/application.h"
#include "engine/scene/director.h"

#include <SDL2/SDL.h>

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
} // namespace

void closeWindow() { g_closeAsked = true; }

bool runWindow(Renderer& renderer, std::optional<double> seconds) {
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
    SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, 0);
    SDL_Texture* texture = sdl ? SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h) : nullptr;
    if (!texture) {
        log("no window renderer: %s", SDL_GetError());
        if (sdl) SDL_DestroyRenderer(sdl);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }

    Director* d = Director::getInstance();
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    const uint64_t frameCounts = frequency / 60;
    uint64_t last = SDL_GetPerformanceCounter(), owed = 0;
    const uint64_t maxFrames = seconds ? static_cast<uint64_t>(*seconds * 60.0 + 0.5) : UINT64_MAX;
    uint64_t frames = 0;
    bool running = true, inBackground = false, mouseDown = false, textOn = false;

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
        if (stepped && !inBackground) {
            const FrameBuffer& fb = renderer.renderScene();
            SDL_UpdateTexture(texture, nullptr, fb.data(), fb.stride());
            SDL_RenderClear(sdl);
            SDL_RenderCopy(sdl, texture, nullptr, nullptr);
            SDL_RenderPresent(sdl);
        } else {
            SDL_Delay(1);
        }
    }
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return true;
}

} // namespace lumakin
