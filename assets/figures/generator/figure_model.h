#pragma once
// The generator's description of a figure: bones, parts (a slot showing one
// painted region), and gestures named the way the app plays them. Everything
// here is plain data; figure_tables.cpp fills it, figure_gen.cpp writes it out.

#include <string>
#include <vector>

namespace figures {

struct Rgb {
    double r = 1, g = 1, b = 1;
};

// How a region is painted on the atlas page.
enum class Paint {
    Ellipse, Box, EyeOpen, EyeClosed, EyeHappy, EyeSad, MouthSmile, MouthOpen, MouthSad,
    Wheel, Fin, Hair, Skirt, Shoe, Glasses, Crown, Necklace, Dot, Cheeks, Stick, Basket, Star, Stripes, Smoke,
};

struct Bone {
    std::string name;
    std::string parent; // empty for the root
    double x = 0, y = 0;
};

struct Part {
    std::string slot;
    std::string bone;
    Paint paint = Paint::Ellipse;
    Rgb colour;
    double x = 0, y = 0, w = 10, h = 10;
    bool hidden = false; // setup alpha 0: shown by the game when it wants it
    // Extra looks of the slot (eye and mouth expressions): attachment name -> paint.
    std::vector<std::pair<std::string, Paint>> looks;
};

// One keyed channel of a gesture. Times are fractions of the duration; `x`
// alone is a turn in degrees, (x, y) a move or a scale factor pair.
struct Key {
    double u, x, y;
};
enum class Channel { Rotate, Translate, Scale };
struct Timeline {
    std::string bone;
    Channel channel;
    std::vector<Key> keys;
};
struct Swap {
    double u;
    std::string look; // attachment name; empty = the slot's own picture
};
struct SlotSwaps {
    std::string slot;
    std::vector<Swap> swaps;
};
struct Gesture {
    std::vector<Timeline> timelines;
    std::vector<SlotSwaps> swaps;
    Gesture& operator+=(const Gesture& o);
};

struct Clip {
    std::string name;
    double duration;
    Gesture gesture;
};

struct FigureSpec {
    std::string skeletonFile;
    std::string atlasFile;
    std::string pageFile;
    std::vector<Bone> bones;
    std::vector<Part> parts;
    std::vector<Clip> clips;
};

std::vector<FigureSpec> allFigures();

// The front mascot ("pelko.json") is drawn this many times the other mascot
// views: the games place it at scales made for a figure about 510 units tall
// (the runner's head must reach the coins at the top of a jump).
inline constexpr double kFrontMascotSize = 1.75;

} // namespace figures
