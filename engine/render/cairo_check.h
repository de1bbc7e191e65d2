#pragma once
// Cairo keeps an error for good on the surface or context it happened on, and
// every later drawing through it silently does nothing. The renderer notices such
// an error, says so once for each kind of object, and drops or rebuilds the object
// so that a later frame draws again.

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace engine {

// True when `surface` is missing or in an error state; the first failure of each
// `what` is logged ("cairo error on <what>: <reason>; <what> made again").
bool surfaceFailed(cairo_surface_t* surface, const char* what);
// The same for a drawing context.
bool contextFailed(cairo_t* cr, const char* what);
// Failures noticed since the start or the last reset (tests).
int cairoFailures();
void resetCairoFailures();

} // namespace engine
