#include "engine/base/lazy_library.h"

#include <dlfcn.h>

namespace engine {

void* openLibrary(const char* soname, std::string& error) {
    // Lazy binding: only the functions a run calls are looked up.
    void* library = dlopen(soname, RTLD_LAZY | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        error = std::string("cannot load ") + soname + (why ? std::string(" (") + why + ")" : "");
    }
    return library;
}

void* librarySymbol(void* library, const char* name) { return library ? dlsym(library, name) : nullptr; }

} // namespace engine
