// The app's figures: body plans, the props of each view, and the animation
// names each skeleton file must answer to, spelled exactly as the games play
// them (the odd spellings are names in use, not typos to fix).

#include "figure_model.h"
#include "gestures.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>

namespace figures {

namespace g = gestures;

namespace {

// ---- what each name does, with its duration in seconds
struct Meaning {
    // Gesture keys hold fractions of this time; writeFigure multiplies them out, so a gesture can
    // be played faster or slower by changing only this number.
    double duration;
    // Called once for each clip, so every clip owns its gesture and resize can change one figure's
    // keys without touching another's.
    std::function<Gesture()> make;
};

// Joins two gestures into one. The first is taken by value, so the caller's copy stays as it was.
// Where the joined list holds two timelines for the same bone and channel, writeFigure keeps the
// later one.
Gesture both(Gesture a, const Gesture& b) {
    a += b;
    return a;
}

const std::map<std::string, Meaning>& meanings() {
    // Built on the first call and shared by later ones. Keys are compared exactly, case included,
    // so "Idle_Left_Walk" and "Idle_Left_walk" each need an entry. A key with a prefix such as
    // "bat:" is found only when clips() is given that family, which lets "Tap_01" be a tap for one
    // figure and a bat pose for another.
    static const std::map<std::string, Meaning> table = {
        {"Idle", {1.5, [] { return g::breathe(); }}},
        {"Side_Idle", {1.5, [] { return g::breathe(); }}},
        {"Idle_EB", {1.5, [] { return both(g::breathe(), g::blink()); }}},
        {"Water_Idle_EB", {2.0, [] { return both(g::breathe(1.5), g::blink()); }}},
        {"Happy_EB", {1.5, [] { return both(g::breathe(), g::looks("happy", "open")); }}},
        {"Idle_Speech", {1.5, [] { return g::speak(); }}},
        {"Speech_02", {1.2, [] { return g::speak(); }}},
        {"Clap", {1.0, [] { return g::clap(false); }}},
        {"Clap2", {1.0, [] { return g::clap(true); }}},
        {"Full_Happy", {1.2, [] { return g::cheer(); }}},
        {"Happy_Step_02", {1.0, [] { return g::cheer(); }}},
        {"Jump", {1.0, [] { return g::jump(false); }}},
        {"Side_Run_Step_Jump", {0.8, [] { return g::jump(true); }}},
        {"Side_Run_Step_02", {0.6, [] { return g::walk(38, 10); }}},
        {"Side_Walk_Step_02", {1.0, [] { return g::walk(22, 5); }}},
        {"Back_Walk", {1.0, [] { return g::walk(22, 5); }}},
        {"Walk", {1.0, [] { return g::walk(22, 5); }}},
        {"Walk_Step_02", {1.0, [] { return g::walk(22, 5); }}},
        {"Walk_Step_03", {0.8, [] { return g::walk(28, 6); }}},
        {"All_Step", {1.0, [] { return g::walk(18, 4); }}},
        {"Idle_Left_Walk", {1.0, [] { return g::walk(22, 5); }}},
        {"Idle_Left_walk", {1.0, [] { return g::walk(22, 5); }}},
        {"Idle_Left_Right", {1.0, [] { return g::walk(22, 5); }}},
        {"Sad", {1.5, [] { return g::sad(); }}},
        {"Sad_Step_02", {1.5, [] { return g::sad(); }}},
        {"Tap", {0.8, [] { return g::tap(1); }}},
        {"Tap_01", {0.8, [] { return g::tap(1); }}},
        {"Tap_02", {0.8, [] { return g::tap(-1); }}},
        {"Tap_03", {0.8, [] { return g::tap(0); }}},
        {"Tap_05", {0.8, [] { return g::tap(1); }}},
        {"Tap_06", {0.8, [] { return g::tap(-1); }}},
        {"Tap_07", {0.8, [] { return g::tap(0); }}},
        {"Tap_08", {0.8, [] { return g::tap(1); }}},
        {"Tap_1", {0.8, [] { return g::tap(1); }}},
        {"Tap_2", {0.8, [] { return g::tap(-1); }}},
        {"Tap_3", {0.8, [] { return g::tap(0); }}},
        {"Tap_4", {0.8, [] { return g::tap(1); }}},
        {"hi", {1.2, [] { return g::wave(); }}},
        {"Left", {1.5, [] { return g::look(-1, 0); }}},
        {"Right", {1.5, [] { return g::look(1, 0); }}},
        {"Down", {1.5, [] { return g::look(0, -1); }}},
        {"Dowan", {1.5, [] { return g::look(0, -1); }}},
        {"Left_Down_Cross", {1.5, [] { return g::look(-1, -1); }}},
        {"Left_Up_Cross", {1.5, [] { return g::look(-1, 1); }}},
        {"Left_UP_Cross", {1.5, [] { return g::look(-1, 1); }}},
        {"Left_UP_Crossa", {1.5, [] { return g::look(-1, 1); }}},
        {"Right_Down_Cross", {1.5, [] { return g::look(1, -1); }}},
        {"Right_cross_Down", {1.5, [] { return g::look(1, -1); }}},
        {"Right_Up_Cross", {1.5, [] { return g::look(1, 1); }}},
        {"Right_UP_Cross", {1.5, [] { return g::look(1, 1); }}},
        {"Right_cross_UP", {1.5, [] { return g::look(1, 1); }}},
        {"Right_cross_Up", {1.5, [] { return g::look(1, 1); }}},
        {"Idle_Cross_Looking", {2.0, [] { return g::lookAround(); }}},
        {"Looking_Around_Clock_wise", {2.0, [] { return g::lookAround(); }}},
        {"Idle_Sleep_Left", {2.0, [] { return g::doze(-1); }}},
        {"Idle_Slepp_Right", {2.0, [] { return g::doze(1); }}},
        // the batter seen from behind: its taps are bat swings
        {"bat:Tap_01", {1.0, [] { return g::batReady(); }}},
        {"bat:Tap_02", {0.8, [] { return g::swing(); }}},
        {"bat:Tap_03", {0.8, [] { return g::swing(); }}},
        {"bat:Sad_Tap_02", {1.2, [] { return both(g::sad(), g::swing()); }}},
        {"bat:Sad_Tap_03", {1.2, [] { return both(g::sad(), g::swing()); }}},
        {"bat:Happy_Tap_02", {1.2, [] { return both(g::swing(), g::cheer()); }}},
        {"bat:Happy_Tap_03", {1.2, [] { return both(g::swing(), g::cheer()); }}},
        {"bat:Tap_02_Step_End", {1.2, [] { return g::stepEnd(); }}},
        {"bat:Tap_03_Step_End", {1.2, [] { return g::stepEnd(); }}},
        {"fish:Swim", {1.0, [] { return g::swim(1); }}},
        {"fish:Idle_EB", {1.5, [] { return both(g::swim(0.35), g::blink()); }}},
        {"car:Run_Step_01", {1.0, [] { return g::drive(1, 4); }}},
        {"car:Run_Step_02", {0.5, [] { return g::drive(1, 0); }}},
        {"car:Run_Step_3", {0.5, [] { return g::drive(1, 0); }}},
        {"car:Run_Step_03", {1.0, [] { return g::drive(0.8, -4); }}},
        {"car:Start", {0.6, [] { return g::engineStart(); }}},
        {"balloon:animation", {2.0, [] { return g::sway(); }}},
    };
    return table;
}

// Clips for `names`, looked up first under "<family>:<name>", then plainly.
std::vector<Clip> clips(const std::string& family, std::vector<std::string> names) {
    std::vector<Clip> out;
    for (const std::string& n : names) {
        // For "bat" and "Tap_01" this finds "bat:Tap_01". An empty family asks for ":Tap_01",
        // which no entry has, so the plain name is used next.
        auto it = meanings().find(family + ":" + n);
        if (it == meanings().end()) it = meanings().find(n);
        if (it == meanings().end()) {
            std::fprintf(stderr, "figure_gen: no gesture for \"%s\"\n", n.c_str());
            // A missing name ends the program. All figures are described before main writes the
            // first one, so no files have been written at this point.
            std::exit(1);
        }
        // The clip keeps the name without its family, because that is the name written to the
        // skeleton file.
        out.push_back({n, it->second.duration, it->second.make()});
    }
    return out;
}

// ---- palettes
constexpr Rgb kMascot{0.98, 0.72, 0.22};
constexpr Rgb kMascotDark{0.93, 0.55, 0.15};
constexpr Rgb kSkin{0.98, 0.80, 0.66};
constexpr Rgb kWhite{1, 1, 1};
constexpr Rgb kInk{0.15, 0.12, 0.12};
const std::vector<Rgb> kGarments = {
    {0.90, 0.25, 0.30}, {0.25, 0.55, 0.90}, {0.30, 0.75, 0.35}, {0.95, 0.75, 0.20}, {0.65, 0.35, 0.80}, {0.20, 0.70, 0.75}};
// Garments are numbered from 1 and the palette repeats: 1 gives the first colour, 6 the last, and
// 7 the first again. Numbers below 1 are not meant to be passed.
Rgb garment(int i) { return kGarments[static_cast<size_t>(i - 1) % kGarments.size()]; }

using Looks = std::vector<std::pair<std::string, Paint>>;
// The names are what swaps refer to, so they must match the looks that gestures ask for, such as
// the "happy" and "open" of Happy_EB. Each becomes an extra attachment and an extra painted region
// for its slot.
const Looks kEyeLooks = {{"closed", Paint::EyeClosed}, {"happy", Paint::EyeHappy}, {"sad", Paint::EyeSad}};
const Looks kMouthLooks = {{"open", Paint::MouthOpen}, {"sad", Paint::MouthSad}};

// ---- the round mascot, about 290 units tall (times `size`), feet at the origin
struct MascotOptions {
    bool face = true; // false: seen from behind
    // Added after the mascot's own parts, so they come last in the slot order. Each prop follows
    // the bone it names, which must be one of the mascot's bones.
    std::vector<Part> props;
    double size = 1; // every length, moves of the gestures included
};

// Scales all lengths of a figure by k: bone offsets, part positions and sizes, and the keys of
// moves. Turns and scale factors are left alone because they do not depend on the figure's size.
// At 1.75 the head bone's offset of 95 becomes 166.25 and the head's width of 146 becomes 255.5.
void resize(FigureSpec& f, double k) {
    for (Bone& b : f.bones) b.x *= k, b.y *= k;
    for (Part& p : f.parts) p.x *= k, p.y *= k, p.w *= k, p.h *= k;
    for (Clip& c : f.clips)
        for (Timeline& t : c.gesture.timelines)
            if (t.channel == Channel::Translate)
                for (Key& key : t.keys) key.x *= k, key.y *= k;
}

// Builds a mascot view from the common body, the view's props and its clips. `base` names the
// skeleton file, while `atlas` names both the atlas and its page picture, so the two can differ.
FigureSpec mascot(const std::string& base, const std::string& atlas, MascotOptions opt, std::vector<Clip> clipList) {
    FigureSpec f;
    f.skeletonFile = base + ".json";
    f.atlasFile = atlas + ".atlas";
    f.pageFile = atlas + ".png";
    // Each offset is measured from the parent bone, with y up. The head bone is thus at 70 + 0 +
    // 95 = 165, its picture is centred 60 higher, and half its height of 136 puts the top at 293.
    // The "props" bone hangs on the root, so things on it do not follow the hip or body.
    f.bones = {{"root", "", 0, 0},       {"hip", "root", 0, 70},   {"body", "hip", 0, 0},
               {"head", "body", 0, 95},  {"eyes", "head", 0, 70},  {"mouth", "head", 0, 32},
               {"armL", "body", -56, 72}, {"armR", "body", 56, 72}, {"legL", "hip", -28, 6},
               {"legR", "hip", 28, 6},   {"props", "root", 0, 0}};
    // The order of this list becomes the slot order in the skeleton file, arranged from back to
    // front: legs, body, belly, head, face, arms and then props. Moving an entry changes what
    // covers what.
    f.parts = {
        {"legL", "legL", Paint::Ellipse, kMascotDark, 0, -36, 36, 76},
        {"legR", "legR", Paint::Ellipse, kMascotDark, 0, -36, 36, 76},
        {"body", "body", Paint::Ellipse, kMascot, 0, 45, 128, 112},
    };
    if (opt.face) f.parts.push_back({"belly", "body", Paint::Ellipse, {1.0, 0.92, 0.70}, 0, 38, 78, 64});
    // 146 wide: the house's front mascot at x 64 and half size keeps its head inside the left edge.
    f.parts.push_back({"head", "head", Paint::Ellipse, kMascot, 0, 60, 146, 136});
    // The back view has no eye or mouth slots, but the bones for them remain. Timelines on those
    // bones are still written, while writeFigure drops swaps for the missing slots.
    if (opt.face) {
        f.parts.push_back({"eyeL", "eyes", Paint::EyeOpen, kWhite, -27, 0, 30, 36, false, kEyeLooks});
        f.parts.push_back({"eyeR", "eyes", Paint::EyeOpen, kWhite, 27, 0, 30, 36, false, kEyeLooks});
        f.parts.push_back({"mouth", "mouth", Paint::MouthSmile, kInk, 0, 0, 44, 24, false, kMouthLooks});
    }
    // The arm's bone is at the shoulder and its picture is centred 30 below, reaching from 5 above
    // the joint to 65 below. A turn of the bone therefore swings the arm from the shoulder; the
    // legs are hung from the hip in the same manner.
    f.parts.push_back({"armL", "armL", Paint::Ellipse, kMascotDark, 0, -30, 30, 70});
    f.parts.push_back({"armR", "armR", Paint::Ellipse, kMascotDark, 0, -30, 30, 70});
    for (const Part& p : opt.props) f.parts.push_back(p);
    f.clips = std::move(clipList);
    // This has to follow the parts and clips: resize only reaches what is already in the figure,
    // and a prop or a move added later would keep its unscaled length.
    if (opt.size != 1) resize(f, opt.size);
    return f;
}

// ---- the boy and the girl, about 470 units tall
enum class Kid { Boy, Girl };

// Builds the boy or the girl. `dress` is called once and returns the clothes, so the plain and the
// dress-up figures share one body and differ only in the function they pass.
FigureSpec kid(Kid who, const std::string& base, const std::string& atlas, std::vector<Part> (*dress)(),
               std::vector<Clip> clipList) {
    FigureSpec f;
    f.skeletonFile = base + ".json";
    f.atlasFile = atlas + ".atlas";
    f.pageFile = atlas + ".png";
    // With the hip at 190 and legs 184 long, the legs end 6 above the origin, and the shoes cover
    // that gap.
    f.bones = {{"root", "", 0, 0},       {"hip", "root", 0, 190},   {"body", "hip", 0, 0},
               {"head", "body", 0, 168}, {"eyes", "head", 0, 62},   {"mouth", "head", 0, 28},
               {"armL", "body", -68, 150}, {"armR", "body", 68, 150}, {"legL", "hip", -22, 0},
               {"legR", "hip", 22, 0}};
    const bool girl = who == Kid::Girl;
    const Rgb hair = girl ? Rgb{0.45, 0.22, 0.10} : Rgb{0.20, 0.14, 0.10};
    // Only the girl has long hair behind her. It goes in before everything else, so that the body,
    // clothes and head cover it.
    if (girl) f.parts.push_back({"hairBack", "head", Paint::Hair, hair, 0, 40, 150, 150});
    f.parts.push_back({"legL", "legL", Paint::Box, kSkin, 0, -92, 30, 184});
    f.parts.push_back({"legR", "legR", Paint::Box, kSkin, 0, -92, 30, 184});
    f.parts.push_back({"armL", "armL", Paint::Box, kSkin, 0, -66, 26, 136});
    f.parts.push_back({"armR", "armR", Paint::Box, kSkin, 0, -66, 26, 136});
    // Clothes go between the bare limbs and the head: they cover arms and legs, but the head, hair
    // and face stay in front. Anything worn over the face has to be added afterwards with
    // withTopParts.
    for (const Part& p : dress()) f.parts.push_back(p);
    f.parts.push_back({"head", "head", Paint::Ellipse, kSkin, 0, 56, 122, 132});
    f.parts.push_back({"hair", "head", Paint::Hair, hair, 0, 100, 134, 70});
    f.parts.push_back({"eyeL", "eyes", Paint::EyeOpen, kWhite, -22, 0, 24, 28, false, kEyeLooks});
    f.parts.push_back({"eyeR", "eyes", Paint::EyeOpen, kWhite, 22, 0, 24, 28, false, kEyeLooks});
    f.parts.push_back({"mouth", "mouth", Paint::MouthSmile, kInk, 0, 0, 34, 18, false, kMouthLooks});
    f.clips = std::move(clipList);
    return f;
}

// Clothes hang on the bones of the limbs they cover, so shoes turn with the legs and sleeves with
// the arms. Positions are measured from that bone: a shoe at -186 below the hip at 190 is centred
// 4 above the ground.
std::vector<Part> boyClothes() {
    return {
        {"shoeL", "legL", Paint::Shoe, kInk, -6, -186, 48, 24},
        {"shoeR", "legR", Paint::Shoe, kInk, 6, -186, 48, 24},
        {"pants", "hip", Paint::Box, {0.20, 0.30, 0.60}, 0, -55, 96, 120},
        {"shirt", "body", Paint::Box, {0.25, 0.65, 0.40}, 0, 80, 124, 176},
        {"sleeveL", "armL", Paint::Box, {0.25, 0.65, 0.40}, 0, -20, 36, 50},
        {"sleeveR", "armR", Paint::Box, {0.25, 0.65, 0.40}, 0, -20, 36, 50},
    };
}

std::vector<Part> girlClothes() {
    return {
        {"shoeL", "legL", Paint::Shoe, {0.85, 0.20, 0.45}, -6, -186, 46, 22},
        {"shoeR", "legR", Paint::Shoe, {0.85, 0.20, 0.45}, 6, -186, 46, 22},
        {"skirt", "hip", Paint::Skirt, {0.90, 0.40, 0.60}, 0, -30, 130, 90},
        {"top", "body", Paint::Box, {0.98, 0.60, 0.75}, 0, 84, 116, 168},
        {"sleeveL", "armL", Paint::Box, {0.98, 0.60, 0.75}, 0, -18, 34, 46},
        {"sleeveR", "armR", Paint::Box, {0.98, 0.60, 0.75}, 0, -18, 34, 46},
    };
}

// Garment variants start hidden; the dress-up sheet shows one at a time by alpha.
void variants(std::vector<Part>& out, const std::string& pattern, int from, int to, Part look) {
    for (int i = from; i <= to; ++i) {
        char name[128];
        std::snprintf(name, sizeof name, pattern.c_str(), i);
        Part p = look;
        p.slot = name;
        p.colour = garment(i);
        // Hidden parts are still painted on the page and written as slots, but with alpha 0, so
        // the app only has to change the slot's alpha to show one.
        p.hidden = true;
        out.push_back(p);
    }
}

std::vector<Part> boyWardrobe() {
    std::vector<Part> w = {
        {"Lag_L_01", "legL", Paint::Shoe, kInk, -6, -186, 48, 24},
        {"Lag_R_01", "legR", Paint::Shoe, kInk, 6, -186, 48, 24},
    };
    // Here one part 112 wide stands for the pair of shoes. It hangs on the root, so it does not
    // turn with the leg bones as the basic shoes above do.
    variants(w, "Shose/Shose_%d", 1, 6, {"", "root", Paint::Shoe, {}, 0, 8, 112, 28});
    w.push_back({"Pant", "hip", Paint::Box, {0.20, 0.30, 0.60}, 0, -55, 96, 120});
    // Each variant is 2 units wider and taller than the trousers under it, 98 by 122 against 96 by
    // 120, so that no edge of the basic pair shows around it. The shirts below do the same.
    variants(w, "Pant/Pant_%d", 1, 6, {"", "hip", Paint::Stripes, {}, 0, -55, 98, 122});
    w.push_back({"T_Shirt", "body", Paint::Box, {0.25, 0.65, 0.40}, 0, 80, 124, 176});
    variants(w, "T-Shirt/T_shirt_%d", 1, 6, {"", "body", Paint::Stripes, {}, 0, 80, 126, 178});
    w.push_back({"Hand_L_lower_Arm", "armL", Paint::Box, {0.25, 0.65, 0.40}, 0, -20, 36, 50});
    w.push_back({"Hand_R_Lower_Arm", "armR", Paint::Box, {0.25, 0.65, 0.40}, 0, -20, 36, 50});
    return w;
}

// Kept apart from boyWardrobe because glasses must come after the eyes in the slot order, and the
// wardrobe is inserted before the head.
std::vector<Part> boyFace() {
    std::vector<Part> w;
    variants(w, "Glass/Glass_%d", 1, 6, {"", "eyes", Paint::Glasses, {}, 0, 0, 84, 34});
    return w;
}

std::vector<Part> girlWardrobe() {
    std::vector<Part> w = {
        {"shoeL", "legL", Paint::Shoe, {0.85, 0.20, 0.45}, -6, -186, 46, 22},
        {"shoeR", "legR", Paint::Shoe, {0.85, 0.20, 0.45}, 6, -186, 46, 22},
    };
    // Left and right shoes are separate slots on separate leg bones. A number gives the same
    // colour on both sides, so Left/Shose_3 and Right/Shose_3 match.
    variants(w, "Dressup/Shose/Left/Shose_%d", 1, 5, {"", "legL", Paint::Shoe, {}, -6, -186, 50, 26});
    variants(w, "Dressup/Shose/Right/Shose_%d", 1, 5, {"", "legR", Paint::Shoe, {}, 6, -186, 50, 26});
    variants(w, "Dressup/Pant/Pant_%d", 1, 5, {"", "hip", Paint::Stripes, {}, 0, -80, 92, 170});
    w.push_back({"Skute", "hip", Paint::Skirt, {0.90, 0.40, 0.60}, 0, -30, 130, 90});
    w.push_back({"Dress", "body", Paint::Box, {0.98, 0.60, 0.75}, 0, 84, 116, 168});
    variants(w, "Dressup/T_shirt/T_shirt_%d", 1, 5, {"", "body", Paint::Stripes, {}, 0, 84, 120, 170});
    // A full dress is a skirt shape 260 tall, centred 40 above the body bone. It reaches from 170
    // above that bone to 90 below it, covering the top and the upper part of the skirt.
    variants(w, "Dressup/Full_Dress/Dress_%d", 1, 5, {"", "body", Paint::Skirt, {}, 0, 40, 150, 260});
    variants(w, "Dressup/Nackless/Nackless_%d", 1, 6, {"", "body", Paint::Necklace, {}, 0, 150, 64, 30});
    // Only some garments have sleeves: T-shirts 1 and 5, full dresses 2 and 5. Sleeves are slots
    // of their own on the arm bones, for example "Dressup/T_shirt/T_shirt_5_L" on armL, so they
    // follow the arms. They are hidden like the garment and take its colour, and both have to be
    // shown together with it.
    for (const char* side : {"L", "R"}) {
        const std::string bone = std::string("arm") + side;
        for (int i : {1, 5})
            w.push_back({"Dressup/T_shirt/T_shirt_" + std::to_string(i) + "_" + side, bone, Paint::Box, garment(i), 0,
                         -18, 36, 48, true});
        for (int i : {2, 5})
            w.push_back({"Dressup/Full_Dress/Dress_" + std::to_string(i) + "_" + side, bone, Paint::Box, garment(i), 0,
                         -22, 38, 56, true});
    }
    return w;
}

std::vector<Part> girlFace() {
    std::vector<Part> w;
    variants(w, "Dressup/blusher/blusher_%d", 1, 6, {"", "head", Paint::Cheeks, {}, 0, 34, 96, 20});
    // Earrings 1 to 5 sit at the left of the head and 6 to 10 at the right, under one name
    // pattern. The two ranges must not overlap, since a repeated slot name makes writeFigure
    // reject the whole figure.
    variants(w, "Dressup/Earing/Earing_%d", 1, 5, {"", "head", Paint::Dot, {}, -62, 40, 14, 22});
    variants(w, "Dressup/Earing/Earing_%d", 6, 10, {"", "head", Paint::Dot, {}, 62, 40, 14, 22});
    variants(w, "Dressup/Glass/Glass_%d", 1, 6, {"", "eyes", Paint::Glasses, {}, 0, 0, 76, 30});
    variants(w, "Dressup/Ring/Ring_%d", 1, 6, {"", "head", Paint::Crown, {}, 0, 140, 84, 42});
    return w;
}


// Appends parts to a finished figure, so they come after the head and face in the slot order. They
// are added as they are, without the scaling that mascot can apply.
FigureSpec withTopParts(FigureSpec f, const std::vector<Part>& top) {
    for (const Part& p : top) f.parts.push_back(p);
    return f;
}

FigureSpec fish() {
    FigureSpec f;
    f.skeletonFile = "fishani.json";
    f.atlasFile = "fishani.atlas";
    f.pageFile = "fishani.png";
    // The fish faces right, with its eye at +40 and its tail at -62 from the body's centre. The
    // tail picture is centred 30 left of its bone and is 64 wide, so its tip ends 2 past the joint
    // and the tail swings about the point where it meets the body.
    f.bones = {{"root", "", 0, 0}, {"body", "root", 0, 70}, {"tail", "body", -62, 0}, {"fin", "body", -5, 30},
               {"eyes", "body", 40, 12}};
    const Rgb orange{0.98, 0.50, 0.20};
    f.parts = {
        {"tail", "tail", Paint::Fin, orange, -30, 0, 64, 70},
        {"body", "body", Paint::Ellipse, orange, 0, 0, 150, 96},
        {"stripe", "body", Paint::Box, kWhite, 5, 0, 16, 84},
        {"fin", "fin", Paint::Fin, {0.95, 0.35, 0.15}, -10, 14, 44, 36},
        {"eye", "eyes", Paint::EyeOpen, kWhite, 0, 0, 26, 28, false, kEyeLooks},
    };
    // Both names have "fish:" entries, so this Idle_EB is gentle swimming with a blink and not the
    // breathing one the other figures get.
    f.clips = clips("fish", {"Swim", "Idle_EB"});
    return f;
}

FigureSpec car() {
    FigureSpec f;
    f.skeletonFile = "Car_01.json";
    f.atlasFile = "Car_01.atlas";
    f.pageFile = "Car_01.png";
    // The wheels hang on the root and not on the body, so the body can move without lifting them.
    // At a height of 30 and 58 across, they end 1 above the ground. The smoke follows the body,
    // behind its left end.
    f.bones = {{"root", "", 0, 0},        {"body", "root", 0, 36},    {"wheelB", "root", -62, 30},
               {"wheelF", "root", 62, 30}, {"smoke", "body", -120, 20}};
    f.parts = {
        {"smoke", "smoke", Paint::Smoke, {0.7, 0.7, 0.7}, 0, 0, 40, 30},
        {"body", "body", Paint::Box, {0.90, 0.20, 0.20}, 0, 40, 220, 70},
        {"cabin", "body", Paint::Box, {0.90, 0.20, 0.20}, -10, 95, 120, 50},
        {"window", "body", Paint::Box, {0.70, 0.88, 1.0}, -10, 95, 96, 34},
        {"wheelB", "wheelB", Paint::Wheel, kInk, 0, 0, 58, 58},
        {"wheelF", "wheelF", Paint::Wheel, kInk, 0, 0, 58, 58},
    };
    // "Run_Step_3" and "Run_Step_03" are different clips: the first lasts 0.5 seconds with
    // drive(1, 0), the second 1 second with drive(0.8, -4).
    f.clips = clips("car", {"Run_Step_02", "Run_Step_03", "Start", "Run_Step_3", "Run_Step_01"});
    return f;
}

FigureSpec balloon() {
    FigureSpec f;
    f.skeletonFile = "Ballon.json";
    f.atlasFile = "Ballon.atlas";
    f.pageFile = "Ballon.png";
    // The balloon's bone sits at the top of the 130 long string and is its child, so turning the
    // string about the origin carries the balloon along. The balloon reaches 5 below that joint
    // and hides the string's end.
    f.bones = {{"root", "", 0, 0}, {"string", "root", 0, 0}, {"balloon", "string", 0, 130}};
    f.parts = {
        {"string", "string", Paint::Stick, kInk, 0, 65, 4, 130},
        {"balloon", "balloon", Paint::Ellipse, {0.95, 0.25, 0.35}, 0, 60, 110, 130},
        {"shine", "balloon", Paint::Ellipse, {1, 0.75, 0.80}, -22, 90, 24, 34},
    };
    f.clips = clips("balloon", {"animation"});
    return f;
}

} // namespace

// Lists each figure to generate, in the order in which the files are written. A clip name asked
// for here must have an entry in meanings(), and every file name must be used by one figure only,
// or a later figure would overwrite an earlier one's output.
std::vector<FigureSpec> allFigures() {
    const std::vector<std::string> lookTen = {"Down", "Full_Happy", "Happy_EB", "Idle_Cross_Looking", "Right", "Left",
                                              "Left_Down_Cross", "Left_Up_Cross", "Right_Down_Cross", "Right_Up_Cross"};
    std::vector<std::string> pelkoNames = {
        "Idle", "Clap", "Clap2", "Full_Happy", "Tap_01", "Tap_02", "Tap_03", "Jump", "Idle_Sleep_Left",
        "Idle_Slepp_Right", "Idle_EB", "Tap_1", "Tap_2", "Tap_3", "Tap_4", "Tap_05", "hi", "All_Step",
        "Right_UP_Cross", "Left_UP_Cross", "Side_Idle", "Side_Run_Step_02", "Side_Run_Step_Jump",
        "Side_Walk_Step_02", "Back_Walk", "Idle_Left_Right", "Idle_Left_Walk"};
    // Full_Happy is already in the list above, so it is left out here to avoid describing the same
    // clip twice.
    for (const std::string& n : lookTen)
        if (n != "Full_Happy") pelkoNames.push_back(n);

    std::vector<FigureSpec> all;
    // The only mascot given a size. At 1.75 the top of the head rises from 293 to about 513 units,
    // and the painted cells grow with it.
    all.push_back(mascot("pelko", "pelko", {.size = kFrontMascotSize}, clips("", pelkoNames)));
    all.push_back(mascot("anim_pelko", "anim_pelko", {}, clips("", {"Idle", "Tap_01"})));
    // The train pieces hang on "props" and stay in place while the mascot moves; the mask follows
    // the eyes and the gun follows the right arm.
    all.push_back(mascot("pelko_Ballon_View", "pelko_Ballon_View",
                         {true,
                          {{"Train/Green", "props", Paint::Box, {0.30, 0.70, 0.35}, -150, 40, 110, 70},
                           {"Train/RED", "props", Paint::Box, {0.90, 0.25, 0.25}, 150, 40, 110, 70},
                           {"Train/Panal", "props", Paint::Box, {0.55, 0.40, 0.25}, 0, 8, 200, 16},
                           {"Train/Stick", "props", Paint::Stick, {0.45, 0.30, 0.20}, 95, 90, 8, 150},
                           {"Mask", "eyes", Paint::Box, {0.20, 0.45, 0.85}, 0, 0, 100, 30},
                           {"Bubules/Gun", "armR", Paint::Box, {0.30, 0.80, 0.90}, 16, -66, 54, 26}}},
                         clips("", {"Idle", "Down", "Left", "Right", "Right_Down_Cross", "Tap_01", "Happy_Step_02",
                                    "Full_Happy", "Sad_Step_02", "Water_Idle_EB", "Tap_02"})));
    all.push_back(mascot("pelko_Basket", "pelko_Basket",
                         {true, {{"Basket", "armR", Paint::Basket, {0.75, 0.55, 0.30}, 10, -80, 70, 54}}},
                         clips("", {"Idle", "Sad_Step_02", "Idle_Left_walk", "Idle_Left_Right", "Down", "Happy_EB",
                                    "Left_Down_Cross", "Left_Up_Cross", "Left", "Right", "Idle_EB", "Right_Down_Cross",
                                    "Right_Up_Cross"})));
    // Seen from behind, so there is no face or belly. The "bat" family turns the tap names into
    // bat moves, and all nine names used here have an entry under it.
    all.push_back(mascot("Pelko_Back_View", "Pelko_Back_View",
                         {false, {{"Bat", "armR", Paint::Stick, {0.70, 0.50, 0.30}, -30, -80, 14, 120}}},
                         clips("bat", {"Tap_01", "Tap_02", "Tap_03", "Sad_Tap_02", "Sad_Tap_03", "Happy_Tap_02",
                                       "Happy_Tap_03", "Tap_02_Step_End", "Tap_03_Step_End"})));
    all.push_back(mascot("pelko_Pichakari", "pelko_Pichakari",
                         {true, {{"Pichakari", "armR", Paint::Box, {0.20, 0.60, 0.95}, 18, -66, 70, 22}}},
                         clips("", {"Idle", "Walk_Step_02", "Walk_Step_03", "Tap", "Idle_Speech"})));
    all.push_back(mascot("pelko_Marketing_View", "pelko_Marketing_View",
                         {true, {{"Bag", "armL", Paint::Basket, {0.85, 0.35, 0.55}, -6, -82, 56, 50}}},
                         clips("", {"Idle", "Walk", "Full_Happy", "Sad_Step_02", "Down", "Left_Up_Cross", "Happy_EB",
                                    "Right", "Left", "Left_Down_Cross", "Right_Down_Cross", "Right_Up_Cross"})));
    all.push_back(mascot("pulka_MagicView", "pulka_MagicView",
                         {true,
                          {{"Hat", "head", Paint::Crown, {0.35, 0.20, 0.65}, 0, 140, 90, 50},
                           {"Wand", "armR", Paint::Star, {0.95, 0.85, 0.20}, 10, -80, 40, 40}}},
                         clips("", {"Idle", "Idle_Left_Right", "Tap_01", "Down", "Left", "Left_Down_Cross",
                                    "Left_Up_Cross", "Right", "Right_Down_Cross", "Right_Up_Cross"})));
    all.push_back(kid(Kid::Girl, "girls charecter", "girls charecter", girlClothes,
                      clips("", {"Idle", "Dowan", "Left", "Tap_02", "Speech_02", "Tap_07", "Idle_EB", "Right",
                                 "Right_Up_Cross", "Looking_Around_Clock_wise", "Sad", "Tap_06", "Tap_08"})));
    all.push_back(kid(Kid::Boy, "Boy_Character_Done", "Boy_Character_Done", boyClothes,
                      clips("", {"Idle", "Down", "Left", "Full_Happy", "Speech_02", "Tap_07", "Idle_EB", "Right",
                                 "Right_cross_UP", "Looking_Around_Clock_wise", "Sad", "Tap_05", "Tap_08"})));
    // The skeleton file ends in "Dressup16" but its atlas and page do not, so the two names are
    // passed separately. The glasses are added last, which puts them over the eyes.
    all.push_back(withTopParts(
        kid(Kid::Boy, "Boy_Character_Dressup16", "Boy_Character_Dressup", boyWardrobe,
            clips("", {"Idle", "Down", "Right", "Left", "Right_cross_Down", "Right_cross_Up", "Left_Down_Cross",
                       "Left_UP_Crossa"})),
        boyFace()));
    // The blushers, earrings, glasses and rings go on top of the finished head, while the clothes
    // and necklaces come before it in the slot order.
    all.push_back(withTopParts(
        kid(Kid::Girl, "girls_charecter_Dressup", "girls_charecter_Dressup", girlWardrobe,
            clips("", {"Idle", "Dowan", "Right", "Left", "Right_Down_Cross", "Right_Up_Cross", "Left_Down_Cross",
                       "Left_Up_Cross"})),
        girlFace()));
    all.push_back(fish());
    all.push_back(car());
    all.push_back(balloon());
    return all;
}

} // namespace figures
