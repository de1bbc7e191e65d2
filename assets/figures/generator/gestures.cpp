/*
 * Builds keyframe animations as plain data: each gesture function returns a new Gesture holding
 * timelines, which turn, move or scale one named bone, and swaps, which change what a named slot
 * shows. Key times lie between 0 and 1, and positive y is up. The rot, move and scale helpers make
 * the timelines, arms mirrors one set of angles onto both arms, and eyesAndMouth makes the swaps.
 * Larger gestures start from a smaller one or append it with +=. No state is shared between calls.
 */
#include "gestures.h"

namespace figures {

// Appends without merging, so tracks for the same bone and channel would sit side by side. The
// gestures below use it only to add swaps to a gesture that has none yet. The argument must be
// another object, as a vector cannot insert a range of itself.
Gesture& Gesture::operator+=(const Gesture& o) {
    timelines.insert(timelines.end(), o.timelines.begin(), o.timelines.end());
    swaps.insert(swaps.end(), o.swaps.begin(), o.swaps.end());
    return *this;
}

namespace gestures {

namespace {

Timeline rot(const std::string& bone, std::vector<std::pair<double, double>> keys) {
    Timeline t{bone, Channel::Rotate, {}};
    // A rotation needs one number: the angle goes in the key's first value and the second stays 0.
    for (auto [u, deg] : keys) t.keys.push_back({u, deg, 0});
    return t;
}
Timeline move(const std::string& bone, std::vector<Key> keys) { return {bone, Channel::Translate, std::move(keys)}; }
// Scale keys are factors, so rest is 1, 1 here, while rot and move rest at 0.
Timeline scale(const std::string& bone, std::vector<Key> keys) { return {bone, Channel::Scale, std::move(keys)}; }

// The same turn keys on both arms, mirrored.
void arms(Gesture& g, std::vector<std::pair<double, double>> left) {
    // Callers give left-arm angles: a left key {0.5, -5} becomes {0.5, 5} on the right.
    std::vector<std::pair<double, double>> right;
    for (auto [u, d] : left) right.push_back({u, -d});
    g.timelines.push_back(rot("armL", left));
    g.timelines.push_back(rot("armR", right));
}

Gesture eyesAndMouth(std::vector<Swap> eyes, std::vector<Swap> mouth) {
    Gesture g;
    // The same eye swaps go to the paired slots and the single one, so one gesture fits figures
    // drawn either way. An empty list adds no track.
    if (!eyes.empty()) {
        g.swaps.push_back({"eyeL", eyes});
        g.swaps.push_back({"eyeR", eyes});
        g.swaps.push_back({"eye", eyes});
    }
    if (!mouth.empty()) g.swaps.push_back({"mouth", mouth});
    return g;
}

} // namespace

// Depth scales only the distance from rest: at 1 the body peaks at 1.03 by 1.05 and the head rises
// 3, at 0 nothing moves. First and last keys match, so repeats join without a jump.
Gesture breathe(double depth) {
    Gesture g;
    g.timelines.push_back(scale("body", {{0, 1, 1}, {0.5, 1 + 0.03 * depth, 1 + 0.05 * depth}, {1, 1, 1}}));
    g.timelines.push_back(move("head", {{0, 0, 0}, {0.5, 0, 3 * depth}, {1, 0, 0}}));
    arms(g, {{0, 0}, {0.5, -5 * depth}, {1, 0}});
    return g;
}

Gesture blink() { return eyesAndMouth({{0, ""}, {0.42, "closed"}, {0.54, ""}}, {}); }

Gesture looks(const std::string& eyes, const std::string& mouth) {
    // An empty name gives an empty list, which leaves that part of the face without a track; tap
    // uses this to animate the mouth alone.
    return eyesAndMouth(eyes.empty() ? std::vector<Swap>{} : std::vector<Swap>{{0, eyes}, {0.92, ""}},
                        mouth.empty() ? std::vector<Swap>{} : std::vector<Swap>{{0, mouth}, {0.92, ""}});
}

Gesture clap(bool overhead) {
    Gesture g;
    if (overhead)
        arms(g, {{0, 0}, {0.25, -195}, {0.4, -172}, {0.55, -195}, {0.7, -172}, {0.85, -195}, {1, 0}});
    else
        arms(g, {{0, 0}, {0.2, 78}, {0.35, 52}, {0.5, 78}, {0.65, 52}, {0.8, 78}, {1, 0}});
    // The squash is held from 0.2 to 0.8, the span of the beats in the front clap.
    g.timelines.push_back(scale("body", {{0, 1, 1}, {0.2, 1.02, 0.97}, {0.5, 1.02, 0.97}, {0.8, 1.02, 0.97}, {1, 1, 1}}));
    g += looks("happy", "open");
    return g;
}

Gesture cheer() {
    Gesture g;
    arms(g, {{0, 0}, {0.2, -145}, {0.5, -120}, {0.8, -145}, {1, 0}});
    // Two hops of 34, with a landing at 0.5 between them.
    g.timelines.push_back(move("root", {{0, 0, 0}, {0.25, 0, 34}, {0.5, 0, 0}, {0.75, 0, 34}, {1, 0, 0}}));
    g += looks("happy", "open");
    return g;
}

Gesture jump(bool running) {
    Gesture g;
    g.timelines.push_back(move("root", {{0, 0, 0}, {0.2, 0, -8}, {0.5, 0, 110}, {0.8, 0, 0}, {0.9, 0, -5}, {1, 0, 0}}));
    // The scale shares its key times with the root move above: squashed in the crouch at 0.2,
    // stretched at the peak, squashed again as the landing settles at 0.9. Shift both tracks
    // together.
    g.timelines.push_back(scale("body", {{0, 1, 1}, {0.2, 1.08, 0.9}, {0.5, 0.95, 1.06}, {0.8, 1, 1}, {0.9, 1.06, 0.94}, {1, 1, 1}}));
    arms(g, {{0, 0}, {0.2, 20}, {0.5, -150}, {0.8, -20}, {1, 0}});
    // The legs are back at rest by 0.8, the moment the root lands. Running spreads them wider and
    // the opposite way.
    g.timelines.push_back(rot("legL", {{0, 0}, {0.5, running ? 35 : -22}, {0.8, 0}}));
    g.timelines.push_back(rot("legR", {{0, 0}, {0.5, running ? -35 : 22}, {0.8, 0}}));
    if (running) g.timelines.push_back(rot("body", {{0, -8}, {1, -8}}));
    g += looks("happy", "open");
    return g;
}

// The cycle starts with the legs apart, not at rest, and ends on the same pose so that it can
// loop. The root rises by bob twice, midway between the leg extremes at 0, 0.5 and 1.
Gesture walk(double a, double bob) {
    Gesture g;
    g.timelines.push_back(rot("legL", {{0, a}, {0.5, -a}, {1, a}}));
    g.timelines.push_back(rot("legR", {{0, -a}, {0.5, a}, {1, -a}}));
    g.timelines.push_back(rot("armL", {{0, -0.8 * a}, {0.5, 0.8 * a}, {1, -0.8 * a}}));
    g.timelines.push_back(rot("armR", {{0, -0.8 * a}, {0.5, 0.8 * a}, {1, -0.8 * a}}));
    g.timelines.push_back(move("root", {{0, 0, 0}, {0.25, 0, bob}, {0.5, 0, 0}, {0.75, 0, bob}, {1, 0, 0}}));
    // Only a swing above 30 leans the body: 30 stays upright, 31 gets a constant -8 degrees.
    if (a > 30) g.timelines.push_back(rot("body", {{0, -8}, {1, -8}}));
    return g;
}

Gesture sad() {
    Gesture g;
    g.timelines.push_back(move("head", {{0, 0, 0}, {0.25, 0, -12}, {0.85, 0, -12}, {1, 0, 0}}));
    g.timelines.push_back(rot("head", {{0, 0}, {0.25, 7}, {0.85, 7}, {1, 0}}));
    g.timelines.push_back(scale("body", {{0, 1, 1}, {0.25, 1.03, 0.93}, {0.85, 1.03, 0.93}, {1, 1, 1}}));
    arms(g, {{0, 0}, {0.25, 10}, {0.85, 10}, {1, 0}});
    g += looks("sad", "sad");
    return g;
}

// The sign of side picks the arm, and 0 passes both tests below, so both arms tap. The left arm
// gets the beat negated: 85 becomes -85.
Gesture tap(int side) {
    Gesture g;
    const std::vector<std::pair<double, double>> beat{{0, 0}, {0.2, 85}, {0.35, 45}, {0.5, 85}, {0.65, 45}, {0.8, 85}, {1, 0}};
    auto on = [&](const char* bone, double sign) {
        std::vector<std::pair<double, double>> keys;
        for (auto [u, d] : beat) keys.push_back({u, sign * d});
        g.timelines.push_back(rot(bone, keys));
    };
    if (side <= 0) on("armL", -1);
    if (side >= 0) on("armR", 1);
    g.timelines.push_back(move("head", {{0, 0, 0}, {0.35, 0, -4}, {0.5, 0, 0}, {0.65, 0, -4}, {1, 0, 0}}));
    g += looks("", "open");
    return g;
}

Gesture wave() {
    Gesture g;
    g.timelines.push_back(rot("armR", {{0, 0}, {0.2, 150}, {0.35, 122}, {0.5, 150}, {0.65, 122}, {0.8, 150}, {1, 0}}));
    g.timelines.push_back(rot("head", {{0, 0}, {0.3, -6}, {0.8, -6}, {1, 0}}));
    g += looks("happy", "open");
    return g;
}

// Eyes travel further than the head: dx = 1 moves them 8 and the head 3, and tilts the head by -7.
// With dx = 0 the head does not tilt.
Gesture look(double dx, double dy) {
    Gesture g;
    g.timelines.push_back(move("eyes", {{0, 0, 0}, {0.15, 8 * dx, 7 * dy}, {0.85, 8 * dx, 7 * dy}, {1, 0, 0}}));
    g.timelines.push_back(move("head", {{0, 0, 0}, {0.15, 3 * dx, 3 * dy}, {0.85, 3 * dx, 3 * dy}, {1, 0, 0}}));
    g.timelines.push_back(rot("head", {{0, 0}, {0.15, -7 * dx}, {0.85, -7 * dx}, {1, 0}}));
    return g;
}

Gesture lookAround() {
    Gesture g;
    // Clockwise on screen: up, right, down, left, up.
    g.timelines.push_back(move("eyes", {{0, 0, 0}, {0.1, 0, 8}, {0.3, 8, 0}, {0.5, 0, -8}, {0.7, -8, 0}, {0.9, 0, 8}, {1, 0, 0}}));
    // Tilts follow the same sign rule as look: negative while the eyes are right, positive while
    // they are left.
    g.timelines.push_back(rot("head", {{0, 0}, {0.3, -6}, {0.5, 0}, {0.7, 6}, {1, 0}}));
    return g;
}

Gesture doze(int side) {
    Gesture g = breathe(0.6);
    // breathe already moves the head, but on the translate channel, so this rotation does not
    // compete with it. A side of 0 keeps the head upright.
    g.timelines.push_back(rot("head", {{0, 0}, {0.2, -14.0 * side}, {0.8, -14.0 * side}, {1, 0}}));
    g += eyesAndMouth({{0, ""}, {0.15, "closed"}, {0.85, ""}}, {});
    return g;
}

Gesture speak() {
    Gesture g = breathe(0.5);
    g.timelines.push_back(rot("head", {{0, 0}, {0.25, 3}, {0.5, -3}, {0.75, 3}, {1, 0}}));
    g += eyesAndMouth({}, {{0, "open"}, {0.15, ""}, {0.3, "open"}, {0.45, ""}, {0.6, "open"}, {0.75, ""}});
    return g;
}

Gesture swing() {
    Gesture g;
    // Both arms take the same arc unmirrored, so they turn together; the arms helper would send
    // them opposite ways.
    const std::vector<std::pair<double, double>> arc{{0, 0}, {0.3, -60}, {0.55, 100}, {0.75, 100}, {1, 0}};
    g.timelines.push_back(rot("armL", arc));
    g.timelines.push_back(rot("armR", arc));
    g.timelines.push_back(rot("body", {{0, 0}, {0.3, 10}, {0.55, -15}, {1, 0}}));
    return g;
}

Gesture batReady() {
    Gesture g;
    g.timelines.push_back(rot("armL", {{0, 0}, {0.5, -18}, {1, 0}}));
    g.timelines.push_back(rot("armR", {{0, 0}, {0.5, -18}, {1, 0}}));
    g.timelines.push_back(rot("body", {{0, 0}, {0.5, 4}, {1, 0}}));
    return g;
}

Gesture stepEnd() {
    Gesture g = swing();
    // The extra key at 0.6 holds the leg at rest until the arms have reached 100 at 0.55; without
    // it the leg would start moving from 0.
    g.timelines.push_back(rot("legL", {{0, 0}, {0.6, 0}, {0.8, 20}, {1, 0}}));
    g.timelines.push_back(move("root", {{0, 0, 0}, {0.6, 0, 0}, {0.8, 0, 10}, {1, 0, 0}}));
    return g;
}

Gesture swim(double s) {
    Gesture g;
    g.timelines.push_back(rot("tail", {{0, 0}, {0.25, 25 * s}, {0.75, -25 * s}, {1, 0}}));
    g.timelines.push_back(rot("fin", {{0, 0}, {0.5, -20 * s}, {1, 0}}));
    g.timelines.push_back(move("body", {{0, 0, 0}, {0.5, 0, 8 * s}, {1, 0, 0}}));
    g.timelines.push_back(rot("body", {{0, 0}, {0.25, 3 * s}, {0.75, -3 * s}, {1, 0}}));
    return g;
}

Gesture drive(double turns, double pitch) {
    Gesture g;
    // Whole turns end in the orientation they began in, so 2 gives -720 and loops cleanly, while
    // 1.5 would stop half a turn off.
    const double end = -360 * turns;
    g.timelines.push_back(rot("wheelB", {{0, 0}, {1, end}}));
    g.timelines.push_back(rot("wheelF", {{0, 0}, {1, end}}));
    g.timelines.push_back(move("body", {{0, 0, 0}, {0.25, 0, 3}, {0.5, 0, 0}, {0.75, 0, 3}, {1, 0, 0}}));
    if (pitch != 0) g.timelines.push_back(rot("body", {{0, 0}, {0.4, pitch}, {1, 0}}));
    return g;
}

Gesture engineStart() {
    Gesture g;
    g.timelines.push_back(move("body", {{0, 0, 0}, {0.1, 0, 5}, {0.2, 0, -2}, {0.3, 0, 5}, {0.4, 0, -2}, {0.5, 0, 4}, {0.7, 0, 0}, {1, 0, 0}}));
    // The wheels end at -40 and do not return to 0, unlike the body and smoke.
    g.timelines.push_back(rot("wheelB", {{0, 0}, {1, -40}}));
    g.timelines.push_back(rot("wheelF", {{0, 0}, {1, -40}}));
    g.timelines.push_back(scale("smoke", {{0, 0.2, 0.2}, {0.5, 1.4, 1.4}, {1, 0.2, 0.2}}));
    return g;
}

Gesture sway() {
    Gesture g;
    g.timelines.push_back(rot("balloon", {{0, 0}, {0.25, 7}, {0.75, -7}, {1, 0}}));
    g.timelines.push_back(move("balloon", {{0, 0, 0}, {0.5, 0, 12}, {1, 0, 0}}));
    // The string turns against the balloon, by 3 degrees to its 7.
    g.timelines.push_back(rot("string", {{0, 0}, {0.25, -3}, {0.75, 3}, {1, 0}}));
    return g;
}

} // namespace gestures
} // namespace figures
