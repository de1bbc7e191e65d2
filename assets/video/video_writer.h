#pragma once
// Writes a video file (H.264 pictures, AAC sound) from pictures drawn with cairo
// and a sound track of samples; used by the intro's generator and by tests that
// need a small video of known frames.

#include <functional>
#include <string>
#include <vector>

typedef struct _cairo cairo_t;

namespace video {

struct VideoRecipe {
    int width = 0, height = 0;  // even
    int fps = 30;
    int frames = 0;
    // Draws picture `frame` onto a cleared width x height context.
    std::function<void(cairo_t*, int frame)> paint;
    // Interleaved stereo samples in [-1, 1] at `rate`; empty: no sound track.
    std::vector<float> sound;
    int rate = 44100;
};

// Writes `recipe` to `path` (the container follows the name's ending); false, with
// `error` saying why, when it cannot.
bool writeVideo(const std::string& path, const VideoRecipe& recipe, std::string& error);

} // namespace video
