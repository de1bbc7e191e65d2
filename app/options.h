#pragma once
// Command-line options of the desktop host.

#include <optional>
#include <string>
#include <vector>

namespace lumakin {

struct Options {
    bool offscreen = false;     // no window; the virtual clock runs as fast as it can
    bool forceWindow = false;   // --window: a window even when SDL reports no display hint
    std::string dataDir;        // --data DIR: the writable folder
    std::string assetsDir;      // --assets DIR: searched before the built-in assets
    std::string scriptPath;     // --script FILE ("-" = standard input)
    std::optional<double> seconds; // --seconds N: run N seconds, then quit
    std::string screenshot;     // --screenshot FILE.png: at the end
    std::string settingsPath;   // --settings FILE (default: settings.ini in the writable folder)
    bool help = false;
};

struct OptionsResult {
    Options options;
    std::string error; // non-empty: bad command line
};

OptionsResult parseOptions(const std::vector<std::string>& args);
std::string usage();

} // namespace lumakin
