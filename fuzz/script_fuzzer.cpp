// The script parser on any text, and the scene argument splitter.
#include "app/script.h"
#include "fuzz/fuzz_env.h"

#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // The whole input is used twice: here as a script, and below as one string of scene arguments.
    std::istringstream in(text);
    const lumakin::ParsedScript parsed = lumakin::parseScript(in);
    // A script refused with an error is a normal result, so its commands are not checked.
    if (!parsed.error)
        for (const lumakin::ScriptCommand& c : parsed.commands) fuzz::require(c.line > 0, "a command without its line");
    std::string error;
    (void)lumakin::splitArguments(text, &error);
    return 0;
}
