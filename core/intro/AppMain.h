#pragma once
// The application object: window and frame rate, first-run flag, the shared
// skeletal figures, then the intro. One per process.

#include "engine/scene/application.h"

class AppMain : public engine::Application {
public:
    ~AppMain() override = default;
    // Always true.
    bool applicationDidFinishLaunching() override;
    // The director's loop stops (no drawing, no timers) / starts again; sound
    // and the system's state are left alone.
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    // The remaining play time is flushed on the way to the background and out.
    void applicationWillTerminate() override;
    void initGLContextAttrs() override;
};

inline constexpr float kDesignWidth = 1024;
inline constexpr float kDesignHeight = 768;

// The host's entry: installs a new AppMain (replacing any earlier one) and runs
// its start-up step, which starts the intro scene. Returns the step's result.
bool startLumakin();
