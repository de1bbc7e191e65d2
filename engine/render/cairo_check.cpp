/*
 * Both checks reduce their object to a cairo status, null counting as an error, and hand it to one
 * helper that tallies failures and remembers labels under a mutex.
 */
#include "engine/render/cairo_check.h"

#include "engine/base/log.h"

#include <cairo.h>

#include <mutex>
#include <set>
#include <string>

namespace engine {

namespace {
std::mutex g_lock;
std::set<std::string> g_said;
int g_failures = 0;

bool failed(cairo_status_t status, const char* what) {
    if (status == CAIRO_STATUS_SUCCESS) return false;
    // Set under the lock but read after it, so logging runs without the mutex held.
    bool first = false;
    {
        const std::lock_guard<std::mutex> hold(g_lock);
        ++g_failures;
        first = g_said.insert(what).second;
    }
    if (first) log("cairo error on %s: %s; %s made again", what, cairo_status_to_string(status), what);
    return true;
}
} // namespace

bool surfaceFailed(cairo_surface_t* surface, const char* what) {
    return failed(surface ? cairo_surface_status(surface) : CAIRO_STATUS_NULL_POINTER, what);
}

bool contextFailed(cairo_t* cr, const char* what) { return failed(cr ? cairo_status(cr) : CAIRO_STATUS_NULL_POINTER, what); }

int cairoFailures() {
    const std::lock_guard<std::mutex> hold(g_lock);
    return g_failures;
}

void resetCairoFailures() {
    const std::lock_guard<std::mutex> hold(g_lock);
    g_failures = 0;
    // With the labels forgotten, the next failure of each is logged again.
    g_said.clear();
}

} // namespace engine
