// All picture tables together: the files of assets/pictures/tables/, in name
// order, series expanded to one picture per value.

#include "assets/pictures/generator/picture_tables.h"

#include <cstdio>

namespace pictures {
namespace {

std::string numbered(const char* pattern, int n) {
    char buf[256];
    std::snprintf(buf, sizeof buf, pattern, n);
    return buf;
}

struct Expanded {
    std::vector<Recipe> recipes;
    std::vector<SeriesRange> series;
};

Expanded expand() {
    Expanded all;
    for (const NamedTable& named : pictureTables()) {
        Table table = named.make();
        for (Recipe& r : table.pictures) {
            r.family = named.name;
            all.recipes.push_back(std::move(r));
        }
        for (const Series& s : table.series) {
            all.series.push_back({s.pattern, s.from, s.to});
            for (int n = s.from; n <= s.to; ++n) {
                Recipe r = s.recipe;
                r.family = named.name;
                r.name = numbered(s.pattern, n);
                r.pattern = s.pattern;
                if (s.text) {
                    r.text = s.text(n);
                } else {
                    r.frame = n - s.from;
                    r.frames = s.to - s.from + 1;
                }
                all.recipes.push_back(std::move(r));
            }
        }
    }
    return all;
}

const Expanded& expanded() {
    static const Expanded all = expand();
    return all;
}

} // namespace

const std::vector<Recipe>& pictureRecipes() { return expanded().recipes; }

const std::vector<SeriesRange>& pictureSeries() { return expanded().series; }

const std::vector<std::string>& picturesMadeElsewhere() {
    static const std::vector<std::string> names = {
        // the letter-tracing generator: glyphs, shared pieces and three of its sheets
        "PA_CaptialLetterWhite_%d.png", "PA_CaptialLetterdotted_%d.png", "PA_CaptialLetterBorder_%d.png",
        "PA_SmallLetterWhite_%d.png", "PA_SmallLetterdotted_%d.png", "PA_SmallLetterBorder_%d.png",
        "DigitWhite_%d.png", "Digitdotted_%d.png", "DigitBorder_%d.png",
        "Hindi_White_%d.png", "Hindi_Dotted_%d.png", "Hindi_Border_%d.png",
        "TracingDot.png", "Brastel Hand.png", "playarea_number%d.png",
        "Letter_Tracing_BG.png", "Identify_Color_BG.png", "A_BG.png", "tracing_three_line_bg.jpg",
        // the shape-tracing generator: the pattern pictures, from the sheets' paths
        "tracing_shape_%d.png",
        // the crayon-tracing generator: the capital sheets' letters, part fills and arrows
        "CrayonLetter_%s.png", "CrayonFill_%s_%d.png", "CrayonArrow_%s_%d.png", "CrayonSmall_%s.png",
        "trace_train_doat_line_BG_torum.png",
        // written by the app: the certificate's screenshot and downloaded pictures
        "ScreenShot.png", "ProfilePicOfUser%s.jpg", "%s_logo.jpg",
    };
    return names;
}

} // namespace pictures
