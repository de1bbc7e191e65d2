/*
 * Reads the command line from left to right in one pass. The first bad argument sets error and
 * ends the parse with the options read so far still filled in, so error has to be checked before
 * they are used. A repeated option keeps its last value.
 */
#include "app/options.h"

#include <cstdlib>

namespace lumakin {

std::string usage() {
    return "usage: lumakin [--offscreen | --window] [--data DIR] [--assets DIR] [--settings FILE]\n"
           "               [--script FILE|-] [--seconds N] [--screenshot FILE.png]\n";
}

OptionsResult parseOptions(const std::vector<std::string>& args) {
    OptionsResult r;
    Options& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i past the value so the loop does not read it as an option. A leading dash is
        // accepted, which "--script -" needs.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                r.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--offscreen") {
            o.offscreen = true;
        } else if (a == "--window") {
            o.forceWindow = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--data") {
            if (!value(o.dataDir)) return r;
        } else if (a == "--assets") {
            if (!value(o.assetsDir)) return r;
        } else if (a == "--settings") {
            if (!value(o.settingsPath)) return r;
        } else if (a == "--script") {
            if (!value(o.scriptPath)) return r;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return r;
        } else if (a == "--seconds") {
            if (!value(v)) return r;
            char* end = nullptr;
            double s = std::strtod(v.c_str(), &end);
            // The test on *end refuses trailing text such as "5s". Writing !(s >= 0) instead of s
            // < 0 also refuses NaN, which fails every ordered comparison.
            if (!end || *end != '\0' || !(s >= 0)) {
                r.error = "--seconds needs a number of seconds";
                return r;
            }
            o.seconds = s;
        } else {
            r.error = "unknown option: " + a;
            return r;
        }
    }
    // Tested after the loop so that the order of the two options does not matter.
    if (o.offscreen && o.forceWindow) r.error = "--offscreen and --window exclude each other";
    return r;
}

} // namespace lumakin
