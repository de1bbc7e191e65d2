#pragma once
// Shared libraries opened when first needed instead of with the program: what a
// library pulls in is bound at start-up whether a run uses it or not, and for the
// video and network libraries that was most of the start before a first frame.

#include <mutex>
#include <string>

namespace engine {

// Opens `soname` (kept open for the process); null, with `error` saying why.
void* openLibrary(const char* soname, std::string& error);
// The address of `name` in `library`; null when it has none.
void* librarySymbol(void* library, const char* name);

// Resolves `name` into `slot` (a function pointer of its type); false, with
// `error` naming it, when the library lacks it.
template <typename F>
bool resolveSymbol(void* library, const char* soname, const char* name, F& slot, std::string& error) {
    slot = reinterpret_cast<F>(librarySymbol(library, name));
    if (!slot) error = std::string("no ") + name + " in " + soname;
    return slot != nullptr;
}

// The table `load` fills, loaded once for the process (the first caller waits for
// it); null, with `error` (when given) saying why, if `load` could not fill it.
template <typename Libs, bool (*Load)(Libs&, std::string&)>
const Libs* librariesOnce(std::string* error) {
    static std::once_flag once;
    static Libs libs;
    static std::string why;
    std::call_once(once, [] {
        if (!Load(libs, why) && why.empty()) why = "libraries not loaded";
    });
    if (!why.empty()) {
        if (error) *error = why;
        return nullptr;
    }
    return &libs;
}

} // namespace engine
