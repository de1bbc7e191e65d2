// Writes the intro video "Varnel Tobble with SFX .m4v" into the folder named on
// the command line: about seven seconds of the mascot waving under the title on
// the intro's sky, stars twinkling in one by one, and a jingle made from the note
// table below. Run by the build, so no video is kept in the repository. Beside it
// goes its first picture as the player decodes it ("<file>.first.png"), which a
// window shows while the video opens.

#include "assets/figures/generator/figure_model.h"
#include "assets/figures/generator/figure_paint.h"
#include "assets/video/video_writer.h"
#include "engine/render/image_io.h"
#include "engine/visuals/video_decoder.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace {

// Both sizes must be even, or writeVideo refuses the recipe.
constexpr int kWidth = 1024, kHeight = 768, kFps = 30;
constexpr double kSeconds = 7.0;
constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
constexpr const char* kFileName = "Varnel Tobble with SFX .m4v";

// The jingle: start (s), length (s), MIDI note, loudness.
struct Note {
    double start, length;
    int midi;
    double gain;
};
// Notes may overlap, because jingle adds them up: the last three all start at 4.50 and sound as a
// chord.
constexpr Note kJingle[] = {
    {0.40, 0.25, 72, 0.5}, {0.65, 0.25, 76, 0.5}, {0.90, 0.25, 79, 0.5}, {1.15, 0.50, 84, 0.6},
    {1.90, 0.25, 81, 0.45}, {2.15, 0.25, 79, 0.45}, {2.40, 0.25, 76, 0.45}, {2.65, 0.60, 79, 0.55},
    {3.50, 0.25, 72, 0.5}, {3.75, 0.25, 74, 0.5}, {4.00, 0.25, 76, 0.5}, {4.25, 0.25, 77, 0.5},
    {4.50, 1.20, 84, 0.6}, {4.50, 1.20, 76, 0.35}, {4.50, 1.20, 79, 0.35},
};

// Where the stars twinkle in: time (s), x, y (pixels), size.
struct Star {
    double at, x, y, size;
};
// x does more than place the star: it also pans its chime and shifts the phase of its twinkle.
constexpr Star kStars[] = {
    {0.8, 150, 120, 26}, {1.3, 880, 150, 30}, {1.8, 260, 300, 20}, {2.3, 770, 330, 22},
    {2.8, 520, 90, 24},  {3.3, 90, 420, 18},  {3.8, 950, 470, 20}, {4.3, 380, 180, 16},
};

// Mixes notes and chimes into interleaved stereo, left sample first. 7 s at 44100 Hz are 308700
// pairs, so 617400 floats.
std::vector<float> jingle() {
    const auto total = static_cast<size_t>(kSeconds * kRate);
    std::vector<float> out(total * 2, 0.0f);
    for (const Note& n : kJingle) {
        // MIDI note 69 is 440 Hz and 12 steps double it: note 72 gives 440 * 2^(3/12), about 523
        // Hz.
        const double freq = 440.0 * std::pow(2.0, (n.midi - 69) / 12.0);
        const auto from = static_cast<size_t>(n.start * kRate);
        const auto count = static_cast<size_t>(n.length * kRate);
        // The second test cuts off a note that would run past the end of the track.
        for (size_t i = 0; i < count && from + i < total; ++i) {
            const double t = static_cast<double>(i) / kRate;
            // The 10 ms rise avoids a click at the start. The decay is measured against the note's
            // own length, so a short and a long note both end at e^-3, about 5% of full level.
            const double envelope = std::min(1.0, t / 0.01) * std::exp(-3.0 * t / n.length);
            // The second sine is one octave up and adds some brightness.
            const double v = n.gain * envelope * (std::sin(2 * kPi * freq * t) + 0.3 * std::sin(4 * kPi * freq * t));
            // The factor 0.4 leaves headroom: the closing chord can reach at most (0.6 + 0.35 +
            // 0.35) * 1.3 * 0.4, about 0.68.
            out[(from + i) * 2] += static_cast<float>(v * 0.4);
            out[(from + i) * 2 + 1] += static_cast<float>(v * 0.4);
        }
    }
    // A soft chime as each star appears.
    for (const Star& s : kStars) {
        const auto from = static_cast<size_t>(s.at * kRate);
        // A quarter of a second is enough, as the chime has also faded to about 5% by then.
        for (size_t i = 0; i < kRate / 4 && from + i < total; ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double v = 0.12 * std::exp(-12.0 * t) * std::sin(2 * kPi * 2093.0 * t);
            // The chime comes from where the star stands: x = 150 gives pan 0.15, so 85% goes left
            // and 15% right.
            const double pan = s.x / kWidth;
            out[(from + i) * 2] += static_cast<float>(v * (1 - pan));
            out[(from + i) * 2 + 1] += static_cast<float>(v * pan);
        }
    }
    // VideoRecipe wants samples in [-1, 1], and added-up voices could leave that range if the
    // tables grow louder.
    for (float& v : out) v = std::clamp(v, -1.0f, 1.0f);
    return out;
}

// Paints the whole picture, so it has to come before everything else in a frame.
void sky(cairo_t* cr) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, kHeight);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.35, 0.68, 0.95);
    cairo_pattern_add_color_stop_rgb(g, 0.75, 0.72, 0.88, 1.0);
    // A second stop at the same offset makes a hard edge instead of a blend: sky above y = 576,
    // grass below.
    cairo_pattern_add_color_stop_rgb(g, 0.75, 0.45, 0.78, 0.35);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.35, 0.66, 0.28);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    // The context holds its own reference to the pattern, so ours can go.
    cairo_pattern_destroy(g);
    cairo_set_source_rgb(cr, 1, 1, 1);
    for (const auto& [x, y] : {std::pair{180.0, 230.0}, std::pair{820.0, 260.0}}) {
        // A cloud is three overlapping circles, the middle one 20 pixels higher. Filling each one
        // at once empties the path, so no line joins it to the next.
        for (int i = 0; i < 3; ++i) {
            cairo_arc(cr, x + (i - 1) * 48, y - (i == 1 ? 20 : 0), 42, 0, 2 * kPi);
            cairo_fill(cr);
        }
    }
}

// Ten corners, 36 degrees apart and starting at the top, alternate between radius r and 0.45 r,
// which gives five points.
void star(cairo_t* cr, double x, double y, double r, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_move_to(cr, 0, -r);
    for (int i = 1; i < 10; ++i) {
        const double a = -kPi / 2 + i * kPi / 5;
        const double d = i % 2 ? r * 0.45 : r;
        cairo_line_to(cr, d * std::cos(a), d * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1.0, 0.85, 0.2, alpha);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The mascot from the figures' own tables, feet at (x, y), its right arm turned by `wave` degrees.
void mascot(cairo_t* cr, const figures::FigureSpec& f, double x, double y, double scale, double wave) {
    // Adds up the offsets from the bone to its root, giving its place in figure units. The walk
    // ends at an empty or unknown parent name, so a chain of parents must not loop.
    auto boneAt = [&](const std::string& name) {
        double bx = 0, by = 0;
        std::string at = name;
        while (!at.empty()) {
            auto it = std::find_if(f.bones.begin(), f.bones.end(), [&](const figures::Bone& b) { return b.name == at; });
            if (it == f.bones.end()) break;
            bx += it->x;
            by += it->y;
            at = it->parent;
        }
        return std::pair{bx, by};
    };
    // Parts are painted in table order, so a later one covers an earlier one.
    for (const figures::Part& p : f.parts) {
        if (p.hidden) continue;
        const auto [bx, by] = boneAt(p.bone);
        cairo_save(cr);
        // Figure y grows upwards and cairo's downwards, hence the minus here, in the part's own
        // offset and in the angle.
        cairo_translate(cr, x + bx * scale, y - by * scale);
        // This has to stand between the two translations: the origin is now the bone, so the arm
        // swings around its joint and not around the middle of its picture.
        if (p.bone == "armR") cairo_rotate(cr, -wave * kPi / 180);
        cairo_translate(cr, p.x * scale, -p.y * scale);
        cairo_scale(cr, scale, scale);
        // paint takes whole sizes, so they are rounded up to cut nothing off. The shift below uses
        // the rounded size to keep the part centred: 40.3 becomes 41 and moves by -20.5.
        const int w = static_cast<int>(std::ceil(p.w)), h = static_cast<int>(std::ceil(p.h));
        cairo_translate(cr, -w / 2.0, -h / 2.0);
        figures::paint(cr, {p.slot, p.paint, p.colour, w, h, 0, 0});
        cairo_restore(cr);
    }
}

void title(cairo_t* cr, double alpha) {
    cairo_select_font_face(cr, "Comic Neue", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 110);
    cairo_text_extents_t e;
    const char* text = "Lumakin";
    cairo_text_extents(cr, text, &e);
    // Centres the visible ink, which starts x_bearing away from the pen. With width 400 and
    // bearing 6 the pen goes to 306 and the ink spans 312 to 712. y is the baseline.
    const double x = (kWidth - e.width) / 2 - e.x_bearing, y = 190;
    cairo_move_to(cr, x + 5, y + 5);
    // The shadow is drawn first, under the letters, and its strength follows alpha so both fade in
    // together.
    cairo_set_source_rgba(cr, 0.1, 0.2, 0.45, 0.35 * alpha);
    cairo_show_text(cr, text);
    cairo_move_to(cr, x, y);
    cairo_set_source_rgba(cr, 1.0, 0.55, 0.15, alpha);
    cairo_show_text(cr, text);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: intro_gen OUTPUT_FOLDER\n");
        return 2;
    }
    const std::vector<figures::FigureSpec> all = figures::allFigures();
    auto it = std::find_if(all.begin(), all.end(), [](const figures::FigureSpec& f) { return f.skeletonFile == "pelko.json"; });
    if (it == all.end()) {
        std::fprintf(stderr, "intro_gen: the mascot is not in the figure tables\n");
        return 1;
    }
    // Points into `all`, which therefore has to outlive the painting below.
    const figures::FigureSpec& figure = *it;
    video::VideoRecipe recipe;
    recipe.width = kWidth;
    recipe.height = kHeight;
    recipe.fps = kFps;
    // 7 s at 30 pictures a second make 210 frames.
    recipe.frames = static_cast<int>(kSeconds * kFps);
    recipe.sound = jingle();
    recipe.rate = kRate;
    // Capturing by reference works because writeVideo makes its calls to this before it returns. A
    // picture depends on its frame number alone.
    recipe.paint = [&](cairo_t* cr, int frame) {
        const double t = static_cast<double>(frame) / kFps;
        sky(cr);
        for (const Star& s : kStars) {
            if (t < s.at) continue;
            // A star reaches full size in 0.4 s: the one due at 0.8 is half grown at frame 30 (t =
            // 1.0).
            const double grow = std::min(1.0, (t - s.at) / 0.4);
            // Stays between 0.5 and 1; adding x keeps the stars from pulsing in step.
            const double twinkle = 0.75 + 0.25 * std::sin((t - s.at) * 6 + s.x);
            star(cr, s.x, s.y, s.size * grow, twinkle);
        }
        title(cr, std::min(1.0, t / 0.8));
        // The absolute value turns the sine into bounces: up to 18 pixels high, never below the
        // ground line at 690.
        const double hop = std::abs(std::sin(t * kPi * 1.2)) * 18;
        // The arm swings between 125 and 175 degrees, one and a half times a second.
        const double wave = 150 + 25 * std::sin(t * 2 * kPi * 1.5);
        mascot(cr, figure, kWidth / 2.0, 690 - hop, 1.35 / figures::kFrontMascotSize, wave);
    };
    const std::filesystem::path out = std::filesystem::path(argv[1]) / kFileName;
    // The video grows under this name and is renamed when complete, so a failed run leaves no
    // half-written file under the real name. The ending stays .m4v because writeVideo picks the
    // container by it.
    const std::filesystem::path part = std::filesystem::path(argv[1]) / "intro-video.part.m4v";
    std::string error;
    if (!video::writeVideo(part.string(), recipe, error)) {
        std::fprintf(stderr, "intro_gen: %s\n", error.c_str());
        return 1;
    }
    std::error_code ec;
    std::filesystem::rename(part, out, ec);
    if (ec) {
        std::fprintf(stderr, "intro_gen: cannot write %s: %s\n", out.string().c_str(), ec.message().c_str());
        return 1;
    }
    // The same decoder and conversion as the player's, so the picture is its first frame to the byte.
    std::unique_ptr<engine::VideoDecoder> decoder = engine::VideoDecoder::open(out.string(), error);
    // A failure leaves a null that passes down through frame, first and saved, so the single test
    // of saved catches each case.
    cairo_surface_t* frame = decoder ? decoder->frameAt(0) : nullptr;
    // Opaque, so written without alpha: it reads back faster, to the same pixels.
    cairo_surface_t* first = frame ? cairo_image_surface_create(CAIRO_FORMAT_RGB24, decoder->width(), decoder->height())
                                   : nullptr;
    if (first) {
        cairo_t* cr = cairo_create(first);
        // Copies the pixels as they are instead of blending them over the new surface.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr, frame, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
    }
    const bool saved = first && engine::saveImagePNG(first, out.string() + ".first.png");
    if (first) cairo_surface_destroy(first);
    if (!saved) {
        // error holds a reason only if the decoder did not open.
        std::fprintf(stderr, "intro_gen: cannot write the first picture of %s: %s\n", out.string().c_str(),
                     decoder ? "no frame" : error.c_str());
        return 1;
    }
    return 0;
}
