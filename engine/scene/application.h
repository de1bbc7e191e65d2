#pragma once
// The application object and its start-up hooks. The host calls
// applicationDidFinishLaunching once the drawing surface exists.

#include <memory>
#include <string>

namespace engine {

struct GLContextAttrs {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8, samples = 0;
};

class Application {
public:
    virtual ~Application() = default;
    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() = 0;
    // The director's loop stops / starts; sound is left alone.
    virtual void applicationDidEnterBackground();
    virtual void applicationWillEnterForeground();
    // The host is about to quit.
    virtual void applicationWillTerminate() {}

    static void setGLContextAttrs(const GLContextAttrs& attrs);
    [[nodiscard]] static const GLContextAttrs& getGLContextAttrs();

    // The app-init entry: logs one platform line and keeps the object in a
    // file-level owning pointer, deleting any earlier one.
    static void install(std::unique_ptr<Application> app);
    [[nodiscard]] static Application* getInstance();
};

} // namespace engine
