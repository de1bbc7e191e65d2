#pragma once
// Shared libraries opened when first needed instead of with the program: what a
// library pulls in is bound at start-up whether a run uses it or not, and for the
// video and network libraries that was most of the start before a first frame.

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

} // namespace engine
