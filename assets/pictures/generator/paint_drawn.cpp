// Things the emoji set has no picture of, drawn as a picture book draws them,
// so that a word the set lacks gets its own picture rather than a neighbour's
// (a litchi, not cherries; a submarine, not a cruise ship). The dictionary
// names them "=<name>".

#include "assets/pictures/generator/painter.h"

#include "assets/pictures/generator/paint_tools.h"
#include "assets/pictures/generator/table_kit.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <tuple>
#include <utility>

namespace pictures {
namespace {

using drawing::kPi;

// One row of the table that everything below works from. drawnShape searches it by name, drawnOf
// by shape, and paintDrawnThing takes the aspect from the row it finds. The name carries no
// leading equals sign, so a caller has to strip that before looking a word up.
struct Drawn {
    const char* name;
    Shape shape;
    // Each drawing is one unit high and aspect units wide, so an aspect of 1.8 means x runs from 0
    // to 1.8 while y runs from 0 to 1. Many cases in drawThing use literal x values chosen for
    // this width. Changing the number moves whatever is placed from cx or w and leaves the
    // literals where they were, which pulls such a drawing apart.
    double aspect; // width over height of the drawing's own box
};
// Both lookups walk these rows from the top and stop at the first match, so a repeated name or
// shape further down would go unnoticed. A new picture needs a row here and a case in drawThing:
// with no row it is not recognised as a drawn thing, and with no case it comes out blank.
constexpr Drawn kDrawn[] = {
    {"conch", Shape::Conch, 1.8},           {"litchi", Shape::Litchi, 1},          {"sweet lime", Shape::SweetLime, 1},
    {"pomegranate", Shape::Pomegranate, 1}, {"chiku", Shape::Chiku, 1},            {"okra", Shape::Okra, 1},
    {"bottle gourd", Shape::BottleGourd, 0.7}, {"bitter gourd", Shape::BitterGourd, 1},
    {"seat belt", Shape::SeatBelt, 1},      {"submarine", Shape::Submarine, 1.6},  {"spade", Shape::Spade, 0.55},
    {"iron", Shape::Iron, 1.25},            {"xylophone", Shape::Xylophone, 1.3},  {"road roller", Shape::RoadRoller, 1.4},
    {"headlight", Shape::Headlight, 1.3},   {"car jack", Shape::CarJack, 1.2},     {"wiper", Shape::Wiper, 1.3},
    {"steering wheel", Shape::SteeringWheel, 1}, {"skull", Shape::Skull, 0.9},     {"xerus", Shape::Xerus, 0.9},
    {"whistle", Shape::Whistle, 1.3},       {"stove", Shape::Stove, 1.3},          {"pillow", Shape::Pillow, 1.4},
    {"swing", Shape::Swing, 1},             {"towel", Shape::Towel, 0.8},          {"igloo", Shape::Igloo, 1.3},
    {"hot air balloon", Shape::HotAirBalloon, 0.75}, {"blackboard", Shape::Blackboard, 1.3},
    {"cricket ball", Shape::CricketBall, 1}, {"cricket bat", Shape::CricketBat, 0.3}, {"kidney", Shape::Kidney, 1},
    {"chips", Shape::Chips, 1.2},           {"beetroot", Shape::Beetroot, 0.8},    {"watering can", Shape::WateringCan, 1.3},
    {"papaya", Shape::Papaya, 1},           {"fig", Shape::Fig, 1},                {"guava", Shape::Guava, 1},
    {"pupa", Shape::Pupa, 0.6},             {"cocoon", Shape::Cocoon, 0.6},        {"quilt", Shape::Quilt, 1.2},
    {"cupboard", Shape::Cupboard, 0.8},     {"tunnel", Shape::Tunnel, 1.4},        {"sharpener", Shape::Sharpener, 1.2},
    {"bench", Shape::Bench, 1.5},           {"tray", Shape::Tray, 1.5},            {"spinning top", Shape::SpinningTop, 0.9},
    {"car engine", Shape::CarEngine, 1.3},  {"well", Shape::Well, 1},
    {"paper plane", Shape::PaperPlane, 1.3},
    {"mat", Shape::Mat, 1.5},               {"hanky", Shape::Hanky, 1},            {"eraser", Shape::Eraser, 1.3},
    {"intestine", Shape::Intestine, 1}, {"cauliflower", Shape::Cauliflower, 1}, {"custard apple", Shape::CustardApple, 1},
    {"roots", Shape::Roots, 0.8},            {"tap", Shape::Tap, 1}, {"ostrich", Shape::Ostrich, 0.9}, {"traffic cone", Shape::TrafficCone, 0.9},
    {"fridge", Shape::Fridge, 0.7},          {"drawing compass", Shape::DrawingCompass, 0.8},
    {"gas cylinder", Shape::GasCylinder, 0.7},
    {"river", Shape::River, 1.3},            {"zip", Shape::Zip, 0.8},              {"button", Shape::Button, 1},
    {"heater", Shape::Heater, 1.2},          {"gate", Shape::Gate, 1.3},            {"roof", Shape::Roof, 1.3},
    {"elbow", Shape::Elbow, 1},              {"bangle", Shape::Bangle, 1},          {"earrings", Shape::Earrings, 1},
    {"lamp", Shape::Lamp, 0.8},              {"pressure cooker", Shape::PressureCooker, 1.3}, {"pot", Shape::Pot, 1},
    {"bottle", Shape::Bottle, 0.55},         {"nail", Shape::Nail, 1},              {"ink", Shape::Ink, 1},
    {"dragonfly", Shape::Dragonfly, 1.2},    {"radish", Shape::Radish, 0.8},        {"plum", Shape::Plum, 1},
    {"lime", Shape::Lime, 1},                {"laddu", Shape::Laddu, 1},            {"wet towel", Shape::WetTowel, 0.8},
    {"goods train", Shape::GoodsTrain, 1.5},
    {"forehead", Shape::Forehead, 1},        {"chin", Shape::Chin, 1},              {"cheeks", Shape::Cheeks, 1},
    {"sugar", Shape::Sugar, 1.2},            {"ghee", Shape::Ghee, 0.8},            {"bajra", Shape::Bajra, 0.6},
    {"jowar", Shape::Jowar, 0.8},            {"stem", Shape::Stem, 0.8},            {"lily", Shape::Lily, 1},
    {"orchid", Shape::Orchid, 1},            {"kingfisher", Shape::Kingfisher, 1.1}, {"vulture", Shape::Vulture, 1},
    {"quail", Shape::Quail, 1.1},            {"saree", Shape::Saree, 0.7},
    {"starfish", Shape::Starfish, 1},        {"spinach", Shape::Spinach, 0.9},      {"jasmine", Shape::Jasmine, 1},
};

// Returns a pointer into the static table, so it stays valid for the whole run and must not be
// freed. Null means the shape has no row, and both isDrawnThing and paintDrawnThing use that null
// as their test for whether a shape belongs to this file.
const Drawn* drawnOf(Shape s) {
    for (const Drawn& d : kDrawn)
        if (d.shape == s) return &d;
    return nullptr;
}

// The near-black for the pupil and nose of the xerus and the eye of the ostrich. Other animals and
// faces below spell out their own dark colours, so changing this one does not alter them.
constexpr Rgb kInk{0.28, 0.22, 0.2};

// Paints the path the caller has just built, with an edge derived from the fill colour by the
// factor 0.55, so a drawing needs to name one colour per part. The line width is in drawing units:
// 0.018 is 1.8 percent of the picture's height, whatever size it is painted at.
void outlined(cairo_t* cr, Rgb fill, double line = 0.018) { fillAndStroke(cr, fill, shade(fill, 0.55), line); }

// A whole fruit and a cut half beside it, in the unit square: the skin, the flesh and what the flesh holds.
void fruitPair(cairo_t* cr, Rgb skin, Rgb flesh, double rx, double ry) {
    // The whole fruit sits at (0.4, 0.45) with the caller's radii, but the half further down has a
    // fixed place and size. Callers add stalks, leaves and seeds afterwards at literal positions
    // that match these, so moving either centre means moving the seeds in the sweet lime,
    // pomegranate, chiku, papaya, fig, guava and plum cases too.
    ellipse(cr, 0.4, 0.45, rx, ry);
    outlined(cr, skin);
    // The shine is placed and sized from the radii so that it stays on the upper left of a fruit
    // of another size. With rx and ry both 0.3 it lands at (0.28, 0.315) and measures 0.075 by
    // 0.054. Its low opacity lets the skin colour show through.
    ellipse(cr, 0.4 - rx * 0.4, 0.45 - ry * 0.45, rx * 0.25, ry * 0.18);
    fill(cr, {1, 1, 1, 0.35});
    // The half is painted after the whole fruit, so it stands in front where they overlap. The
    // skin disc has radius 0.25 and the flesh 0.215, which leaves a rind 0.035 wide. Seeds added
    // by a caller have to stay within 0.215 of (0.68, 0.68) to remain on the flesh.
    circle(cr, 0.68, 0.68, 0.25);
    outlined(cr, skin);
    circle(cr, 0.68, 0.68, 0.215);
    fill(cr, flesh);
}

// The turn is in radians, and because y grows downward a negative angle leans upward: the beetroot
// and the roots picture pass values around -kPi / 2 for leaves that stand up. The outline is
// thinner than the usual one, since leaves are small beside the thing they belong to.
void leaf(cairo_t* cr, double x, double y, double len, double turn) {
    leafPath(cr, x, y, len, turn);
    outlined(cr, {0.3, 0.65, 0.25}, 0.012);
}

// A pod along the x axis from -len/2 to len/2, thickest near the stem end on the left.
void pod(cairo_t* cr, double len, double thick) {
    // Two curves mirrored about the x axis, one above and one below. Their control points lie at
    // the full thick value while the ends lie at zero, so the pod bulges to three quarters of it:
    // thick 0.2 gives 0.15 on either side. This builds the path without painting it, and the
    // caller sets the place and the turn beforehand.
    cairo_move_to(cr, -len / 2, 0);
    cairo_curve_to(cr, -len / 2, -thick, len * 0.1, -thick, len / 2, 0);
    cairo_curve_to(cr, len * 0.1, thick, -len / 2, thick, -len / 2, 0);
    cairo_close_path(cr);
}

// The part a body or plant picture is about: a red ring around it and an arrow pointing at it from (x0, y0).
void markPart(cairo_t* cr, double x, double y, double rx, double ry, double x0, double y0) {
    const Rgb red{0.9, 0.15, 0.15};
    ellipse(cr, x, y, rx, ry);
    setColour(cr, red);
    cairo_set_line_width(cr, 0.03);
    cairo_stroke(cr);
    // The arrow stops just short of the ring instead of at its centre: the angle runs from the
    // tail to the centre, and the tip is set back by the ring's radius plus 0.02. For the elbow,
    // with centre (0.5, 0.7), radius 0.15 and tail (0.08, 0.95), the tip comes to about (0.354,
    // 0.787). The tail has to lie outside the ring, or the shaft would run backwards.
    const double a = std::atan2(y - y0, x - x0), tipX = x - std::cos(a) * (rx + 0.02), tipY = y - std::sin(a) * (ry + 0.02);
    strokeLine(cr, x0, y0, tipX, tipY, red, 0.04);
    cairo_move_to(cr, tipX, tipY);
    // The two barbs are found by stepping 0.09 back from the tip along the shaft's direction
    // turned by half a radian either way. Working from the angle keeps the head lined up with the
    // shaft wherever the tail is put.
    cairo_line_to(cr, tipX - 0.09 * std::cos(a - 0.5), tipY - 0.09 * std::sin(a - 0.5));
    cairo_line_to(cr, tipX - 0.09 * std::cos(a + 0.5), tipY - 0.09 * std::sin(a + 0.5));
    cairo_close_path(cr);
    fill(cr, red);
}

// A towel hanging on its rail from top, length long: a striped end and a fringe.
void towel(cairo_t* cr, Rgb colour, double top, double length) {
    // The rail spans x from 0.02 to 0.78, so this helper suits a box 0.8 wide, which is the aspect
    // of both towel pictures. It is painted before the cloth, which then hides its middle and
    // leaves the two ends showing.
    strokeLine(cr, 0.02, top + 0.02, 0.78, top + 0.02, {0.7, 0.72, 0.76}, 0.04);
    roundedRect(cr, 0.1, top, 0.6, length, 0.03);
    outlined(cr, colour);
    // The stripes are measured up from the lower edge, so length has to be more than 0.2 for them
    // to stay on the cloth. With top 0.1 and length 0.78 the towel ends at 0.88 and the stripes
    // start at 0.68 and 0.76.
    for (double y : {top + length - 0.2, top + length - 0.12}) {
        cairo_rectangle(cr, 0.1, y, 0.6, 0.035);
        fill(cr, {1, 1, 1, 0.85});
    }
    const double end = top + length;
    // Ten threads from x = 0.13 to 0.67, inside the cloth's 0.1 to 0.7, hanging 0.07 below its
    // end. The caller must leave room for them: top plus length plus 0.07 has to stay under 1.
    for (int i = 0; i < 10; ++i) strokeLine(cr, 0.13 + i * 0.06, end, 0.13 + i * 0.06, end + 0.07, colour, 0.015);
}

// The hub is sized from the radius, so wheels of different sizes keep the same look. The goods
// train uses this for its engine and wagons, while the road roller draws its wheel by itself with
// other colours.
void wheel(cairo_t* cr, double x, double y, double r) {
    circle(cr, x, y, r);
    outlined(cr, {0.2, 0.2, 0.22}, 0.012);
    circle(cr, x, y, r * 0.4);
    fill(cr, {0.7, 0.7, 0.72});
}

// A child's face, front on, in the unit square: the face a body-part picture marks its part on.
void face(cairo_t* cr) {
    const Rgb skin{0.96, 0.78, 0.62}, edge{0.72, 0.5, 0.38}, hair{0.3, 0.2, 0.14};
    // The ears go first and sit with their centres on the left and right edges of the head, at 0.5
    // minus and plus 0.34. The head painted next hides their inner halves, so they seem to grow
    // from behind it.
    for (double x : {0.16, 0.84}) {
        ellipse(cr, x, 0.55, 0.06, 0.09);
        fillAndStroke(cr, skin, edge, 0.015);
    }
    ellipse(cr, 0.5, 0.52, 0.34, 0.42);
    fillAndStroke(cr, skin, edge, 0.018);
    // cairo_arc draws a straight line from the current point to the start of the arc if there is
    // one. Starting a new sub-path drops that point, so no stray edge gets into the hair shape.
    cairo_new_sub_path(cr);
    // With y pointing down, angles from kPi to 2 * kPi pass over the top, so this arc runs from
    // the left temple over the crown to the right one. The two curves after it come back to the
    // left along the forehead and make the fringe. Together they enclose the hair as one filled
    // shape.
    cairo_arc(cr, 0.5, 0.42, 0.35, kPi * 1.02, kPi * 1.98);
    cairo_curve_to(cr, 0.8, 0.2, 0.6, 0.16, 0.5, 0.2);
    cairo_curve_to(cr, 0.4, 0.16, 0.2, 0.2, 0.16, 0.4);
    cairo_close_path(cr);
    fill(cr, hair);
    for (double x : {0.37, 0.63}) {
        circle(cr, x, 0.5, 0.04);
        fill(cr, {0.15, 0.12, 0.12});
    }
    ellipse(cr, 0.5, 0.62, 0.03, 0.04);
    fill(cr, shade(skin, 0.85));
    // Angles between 0 and kPi lie on the lower side when y points down, which turns this arc into
    // a smile. The path must be empty at this point, because cairo_arc would otherwise join the
    // mouth to whatever came before it.
    cairo_arc(cr, 0.5, 0.7, 0.1, 0.15 * kPi, 0.85 * kPi);
    setColour(cr, {0.7, 0.25, 0.25});
    cairo_set_line_width(cr, 0.022);
    cairo_stroke(cr);
}

// A grain head on its stalk: the stalk and a leaf below (x, top), the head drawn by the caller.
void stalk(cairo_t* cr, double x, double top) {
    // The two leaves sit at fixed heights, 0.8 and 0.7, one turned to each side, so top should be
    // above 0.7 to keep both on the stalk. Callers paint the grain after this call and let it
    // reach down past top, which hides the cut end of the stalk.
    strokeLine(cr, x, top, x, 0.98, {0.55, 0.62, 0.3}, 0.035);
    leaf(cr, x, 0.8, 0.3, -0.6);
    leaf(cr, x, 0.7, 0.28, -2.5);
}

// Paints one shape in its own coordinates: x from 0 to w, y from 0 at the top to 1 at the bottom.
// Later paint covers earlier paint, so the order of the steps within a case is its depth order,
// from back to front. It changes colour, line width and sometimes the fill rule without putting
// them back, and relies on paintDrawnThing to save and restore the context around it.
void drawThing(cairo_t* cr, Shape s, double w) {
    // The vertical middle line of the drawing. Cases that build on it move with the aspect in the
    // table, and those with literal x values do not.
    const double cx = w / 2;
    switch (s) {
    case Shape::Conch: {
        // lying on its side: the spire on the left, the pink mouth opening on the right
        cairo_move_to(cr, 0.05, 0.52);
        cairo_curve_to(cr, 0.3, 0.3, 0.6, 0.06, 1.0, 0.1);
        cairo_curve_to(cr, 1.45, 0.12, 1.78, 0.3, 1.74, 0.55);
        cairo_curve_to(cr, 1.7, 0.85, 1.3, 0.95, 0.9, 0.9);
        cairo_curve_to(cr, 0.55, 0.86, 0.3, 0.72, 0.05, 0.52);
        outlined(cr, {0.99, 0.94, 0.84});
        // The mouth is two ellipses, a pale lip and a smaller, darker opening set a little right
        // and down inside it. The offset makes the lip look thicker on the upper left and gives
        // the opening some depth.
        ellipse(cr, 1.3, 0.62, 0.36, 0.2);
        outlined(cr, {0.98, 0.66, 0.66}, 0.014);
        ellipse(cr, 1.34, 0.64, 0.22, 0.1);
        fill(cr, {0.9, 0.5, 0.55});
        cairo_set_line_width(cr, 0.018);
        setColour(cr, {0.82, 0.68, 0.55});
        // The ridges grow with the shell: at x = 0.28 the line runs from 0.34 to 0.72, and at x =
        // 0.7 from about 0.19 to 0.80. Both ends are worked out from the distance to the first
        // ridge, so another x in the list would follow the same widening.
        for (double x : {0.28, 0.48, 0.7}) {
            cairo_move_to(cr, x, 0.34 - (x - 0.28) * 0.35);
            cairo_curve_to(cr, x + 0.08, 0.45, x + 0.08, 0.6, x, 0.72 + (x - 0.28) * 0.2);
            cairo_stroke(cr);
        }
        // The knobs follow the arch of the shell's top edge: the middle one sits at y = 0.14 and
        // its neighbours, 0.2 away on either side, at 0.16.
        for (double x : {0.85, 1.05, 1.25}) {
            circle(cr, x, 0.14 + std::abs(x - 1.05) * 0.1, 0.045);
            outlined(cr, {0.99, 0.9, 0.78}, 0.01);
        }
        break;
    }
    case Shape::Litchi: {
        // a rough red litchi and a peeled one, white and shining, in its half shell
        circle(cr, 0.38, 0.44, 0.3);
        outlined(cr, {0.82, 0.18, 0.28});
        // A seven by seven grid of bumps in which every other row is shifted by 0.04, half the
        // spacing, so that they interlock like scales instead of standing in columns.
        for (int i = 0; i < 7; ++i)
            for (int j = 0; j < 7; ++j) {
                const double x = 0.14 + i * 0.08 + (j % 2) * 0.04, y = 0.2 + j * 0.08;
                // Keeps the bumps on the fruit. The fruit's radius is 0.3, and a bump of radius
                // 0.022 centred less than 0.26 away reaches 0.282 at most. The grid's first point,
                // (0.14, 0.2), is about 0.34 away and is dropped.
                if (std::hypot(x - 0.38, y - 0.44) < 0.26) {
                    circle(cr, x, y, 0.022);
                    fill(cr, {0.62, 0.1, 0.18});
                }
            }
        strokeLine(cr, 0.38, 0.15, 0.42, 0.05, {0.45, 0.3, 0.15}, 0.025);
        leaf(cr, 0.41, 0.08, 0.18, -0.4);
        // The half shell is the lower half of a circle, closed by a straight edge across the top.
        // It is painted before the peeled fruit, whose centre lies a little higher, so the white
        // ball appears to sit in the shell.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0.68, 0.7, 0.24, 0, kPi);
        cairo_close_path(cr);
        outlined(cr, {0.82, 0.18, 0.28});
        circle(cr, 0.68, 0.64, 0.2);
        outlined(cr, {0.97, 0.96, 0.9}, 0.012);
        ellipse(cr, 0.62, 0.58, 0.06, 0.04);
        fill(cr, {1, 1, 1, 0.9});
        break;
    }
    case Shape::SweetLime: {
        fruitPair(cr, {0.72, 0.84, 0.3}, {0.96, 0.95, 0.7}, 0.3, 0.3);
        // Ten lines, 36 degrees apart, divide the cut half into segments. They start from the
        // centre that fruitPair gives the half and are 0.2 long, which keeps them just inside the
        // flesh radius of 0.215. The small disc painted afterwards covers the spot where they
        // meet.
        for (int i = 0; i < 10; ++i) {
            const double a = i * 2 * kPi / 10;
            strokeLine(cr, 0.68, 0.68, 0.68 + 0.2 * std::cos(a), 0.68 + 0.2 * std::sin(a), {0.85, 0.84, 0.5}, 0.012);
        }
        circle(cr, 0.68, 0.68, 0.03);
        fill(cr, {1, 1, 0.85});
        leaf(cr, 0.4, 0.16, 0.2, -0.5);
        break;
    }
    case Shape::Pomegranate: {
        // the round red fruit with its crown, and a half full of red seeds
        cairo_move_to(cr, 0.32, 0.2);
        // Draws the zigzag of the crown: x goes 0.32, 0.36, 0.40, 0.44, 0.48 while y alternates
        // between 0.16 and 0.04, which gives two points. The crown comes before the fruit, whose
        // top at 0.15 then covers its base.
        for (int i = 0; i <= 4; ++i) cairo_line_to(cr, 0.32 + i * 0.04, i % 2 ? 0.04 : 0.16);
        cairo_close_path(cr);
        outlined(cr, {0.7, 0.12, 0.15});
        fruitPair(cr, {0.82, 0.12, 0.18}, {0.98, 0.85, 0.75}, 0.32, 0.3);
        // Seeds on a staggered grid, kept when their centre is within 0.18 of the middle of the
        // half. A seed is 0.028 wide from its centre, so it reaches at most 0.208 and stays clear
        // of the rind at 0.215.
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j) {
                const double x = 0.52 + i * 0.065 + (j % 2) * 0.03, y = 0.52 + j * 0.065;
                if (std::hypot(x - 0.68, y - 0.68) < 0.18) {
                    ellipse(cr, x, y, 0.028, 0.024);
                    fill(cr, {0.78, 0.05, 0.2});
                }
            }
        break;
    }
    case Shape::Chiku: {
        // a brown sapota and its half: soft brown flesh and shiny black seeds
        fruitPair(cr, {0.58, 0.4, 0.24}, {0.86, 0.6, 0.36}, 0.27, 0.3);
        // Three seeds at roughly even angles, each 0.09 from the middle of the half that fruitPair
        // painted.
        for (double a : {0.3, 2.4, 4.4}) {
            ellipse(cr, 0.68 + 0.09 * std::cos(a), 0.68 + 0.09 * std::sin(a), 0.035, 0.05);
            fill(cr, {0.12, 0.08, 0.06});
        }
        strokeLine(cr, 0.4, 0.15, 0.42, 0.1, {0.35, 0.22, 0.1}, 0.03);
        break;
    }
    case Shape::Okra:
    case Shape::BitterGourd: {
        const bool okra = s == Shape::Okra;
        const Rgb green = okra ? Rgb{0.4, 0.7, 0.28} : Rgb{0.25, 0.55, 0.2};
        const double offsets[] = {-0.12, 0.12};
        // Okra gets two pods and the bitter gourd a single one, and offsets is read for okra
        // alone. The two okra centres come out at (0.38, 0.548) and (0.62, 0.452), so the pods lie
        // side by side across the slant.
        for (int k = 0; k < (okra ? 2 : 1); ++k) {
            const double off = okra ? offsets[k] : 0.0;
            cairo_save(cr);
            cairo_translate(cr, 0.5 + off, 0.5 - off * 0.4);
            // The pod lies along its own x axis, and a turn of 45 degrees puts its stem end at the
            // upper left. Ribs, bumps and the stem cap are drawn in the same turned frame, so they
            // can use plain x and y along and across the pod.
            cairo_rotate(cr, kPi / 4);
            pod(cr, okra ? 0.82 : 0.9, okra ? 0.1 : 0.2);
            outlined(cr, green);
            if (okra) {
                // The two ribs start 0.03 either side of the middle and close to 0.009 near the
                // tip, following the way the pod narrows.
                for (double y : {-0.03, 0.03}) strokeLine(cr, -0.34, y, 0.3, y * 0.3, shade(green, 0.75), 0.012);
            } else {
                for (int i = 0; i < 9; ++i)
                    for (int j = -1; j <= 1; ++j) {
                        // Here t is how far the outer two rows of bumps stand from the middle
                        // line, shrinking toward both ends with the gourd. At x = -0.34 it is
                        // about 0.05, at x = -0.04 about 0.118, and at x = 0.26 about 0.046. The
                        // middle row has j = 0 and so stays on the axis.
                        const double x = -0.34 + i * 0.075, t = 0.12 * (1 - std::abs(x + 0.05) / 0.5);
                        circle(cr, x, j * t, 0.025);
                        fill(cr, shade(green, 1.25));
                    }
            }
            roundedRect(cr, -0.5, -0.03, 0.1, 0.06, 0.02);
            outlined(cr, {0.3, 0.5, 0.2}, 0.01);
            cairo_restore(cr);
        }
        break;
    }
    case Shape::BottleGourd: {
        const Rgb green{0.62, 0.8, 0.42};
        cairo_move_to(cr, cx, 0.1);
        // The outline goes down the right side and comes back up the left with mirrored numbers,
        // pinched to 0.1 either side of cx at y = 0.42 for the neck. A change to one side needs
        // the same change on the other to keep the gourd even.
        cairo_curve_to(cr, cx + 0.14, 0.1, cx + 0.16, 0.3, cx + 0.1, 0.42);
        cairo_curve_to(cr, cx + 0.34, 0.5, cx + 0.36, 0.95, cx, 0.96);
        cairo_curve_to(cr, cx - 0.36, 0.95, cx - 0.34, 0.5, cx - 0.1, 0.42);
        cairo_curve_to(cr, cx - 0.16, 0.3, cx - 0.14, 0.1, cx, 0.1);
        outlined(cr, green);
        // The speckles look scattered but are the same on every run, because the places come from
        // remainders and not from a random source. For i = 1 the remainders are 37 and 23, giving
        // x = cx + 0.17 and y = 0.78. The moduli 40 and 35 bound the area to the round lower part
        // of the gourd.
        for (int i = 0; i < 14; ++i) {
            circle(cr, cx - 0.2 + (i * 37 % 40) / 100.0, 0.55 + (i * 23 % 35) / 100.0, 0.012);
            fill(cr, shade(green, 1.3));
        }
        strokeLine(cr, cx, 0.1, cx + 0.03, 0.02, {0.35, 0.5, 0.2}, 0.03);
        break;
    }
    case Shape::SeatBelt: {
        // a car seat seen from the front, the belt across it and its buckle
        const Rgb seat{0.35, 0.45, 0.62};
        roundedRect(cr, 0.36, 0.02, 0.28, 0.13, 0.05);
        outlined(cr, seat);
        roundedRect(cr, 0.26, 0.12, 0.48, 0.58, 0.1);
        outlined(cr, seat);
        roundedRect(cr, 0.2, 0.64, 0.6, 0.24, 0.08);
        outlined(cr, shade(seat, 0.9));
        // The belts are painted after the whole seat and the buckle after the belts. The shoulder
        // belt ends at (0.34, 0.7), on the lap belt at y = 0.72, and the buckle covers that
        // meeting point.
        strokeLine(cr, 0.7, 0.16, 0.34, 0.7, {0.15, 0.15, 0.18}, 0.09);
        strokeLine(cr, 0.22, 0.72, 0.78, 0.72, {0.15, 0.15, 0.18}, 0.08);
        roundedRect(cr, 0.28, 0.66, 0.14, 0.12, 0.02);
        outlined(cr, {0.82, 0.84, 0.88}, 0.012);
        roundedRect(cr, 0.31, 0.69, 0.08, 0.06, 0.015);
        fill(cr, {0.9, 0.2, 0.15});
        break;
    }
    case Shape::Submarine: {
        const Rgb hull{1.0, 0.8, 0.15};
        strokeLine(cr, 0.86, 0.3, 0.86, 0.1, {0.45, 0.45, 0.5}, 0.035);
        strokeLine(cr, 0.86, 0.1, 0.98, 0.1, {0.45, 0.45, 0.5}, 0.035);
        roundedRect(cr, 0.66, 0.26, 0.34, 0.26, 0.07);
        outlined(cr, hull);
        // The hull comes after the periscope and the tower, so it hides their lower ends. Its
        // corner radius of 0.21 is half its height of 0.42, which makes both ends full half
        // circles.
        roundedRect(cr, 0.14, 0.42, 1.36, 0.42, 0.21);
        outlined(cr, hull);
        for (double x : {0.55, 0.85, 1.15}) {
            circle(cr, x, 0.62, 0.075);
            fillAndStroke(cr, {0.45, 0.75, 0.95}, {0.85, 0.85, 0.9}, 0.025);
        }
        // The tail fin's point is at x = 0.16, slightly inside the hull's left end at 0.14, so no
        // gap can open between them.
        cairo_move_to(cr, 0.16, 0.63);
        cairo_line_to(cr, 0.04, 0.5);
        cairo_line_to(cr, 0.04, 0.76);
        cairo_close_path(cr);
        outlined(cr, shade(hull, 0.85));
        // The bubbles climb from y = 0.34 to 0.14, drift a little to the right and grow from
        // radius 0.03 to 0.046 on the way.
        for (double k : {0.0, 1.0, 2.0}) {
            circle(cr, 1.5 + k * 0.03, 0.34 - k * 0.1, 0.03 + k * 0.008);
            fillAndStroke(cr, {0.85, 0.95, 1.0, 0.8}, {0.5, 0.7, 0.9}, 0.008);
        }
        break;
    }
    case Shape::CricketBat: {
        // standing on its toe: the taped handle above the willow blade
        const Rgb willow{0.93, 0.78, 0.5};
        roundedRect(cr, cx - 0.045, 0.02, 0.09, 0.34, 0.04);
        outlined(cr, {0.2, 0.3, 0.6});
        // Slanted lines for the tape, at y = 0.07, 0.13, 0.19, 0.25 and 0.31. The next step would
        // be 0.37, well past the limit of 0.33, so rounding in the repeated addition cannot change
        // how many there are.
        for (double y = 0.07; y < 0.33; y += 0.06) strokeLine(cr, cx - 0.045, y, cx + 0.045, y + 0.03, {0.12, 0.18, 0.4}, 0.012);
        // The blade starts at 0.34, a little above the bottom of the handle at 0.36, and is
        // painted later, so the joint is covered. The left and right edges mirror each other about
        // cx.
        cairo_move_to(cr, cx - 0.05, 0.34);
        cairo_curve_to(cr, cx - 0.12, 0.36, cx - 0.13, 0.4, cx - 0.13, 0.44);
        cairo_line_to(cr, cx - 0.13, 0.94);
        cairo_curve_to(cr, cx - 0.13, 0.97, cx - 0.11, 0.98, cx - 0.08, 0.98);
        cairo_line_to(cr, cx + 0.08, 0.98);
        cairo_curve_to(cr, cx + 0.11, 0.98, cx + 0.13, 0.97, cx + 0.13, 0.94);
        cairo_line_to(cr, cx + 0.13, 0.44);
        cairo_curve_to(cr, cx + 0.13, 0.4, cx + 0.12, 0.36, cx + 0.05, 0.34);
        cairo_close_path(cr);
        outlined(cr, willow);
        strokeLine(cr, cx, 0.46, cx, 0.92, shade(willow, 0.85), 0.02);
        break;
    }
    case Shape::Spade: {
        const Rgb wood{0.62, 0.4, 0.2};
        roundedRect(cr, cx - 0.16, 0.02, 0.32, 0.08, 0.04);
        outlined(cr, wood);
        roundedRect(cr, cx - 0.035, 0.06, 0.07, 0.52, 0.02);
        outlined(cr, wood);
        // The metal blade goes on last and begins at 0.56, above the shaft's end at 0.58, so the
        // shaft looks as if it is fixed into it.
        cairo_move_to(cr, cx - 0.2, 0.56);
        cairo_line_to(cr, cx + 0.2, 0.56);
        cairo_line_to(cr, cx + 0.2, 0.82);
        cairo_curve_to(cr, cx + 0.2, 0.92, cx + 0.08, 0.98, cx, 0.98);
        cairo_curve_to(cr, cx - 0.08, 0.98, cx - 0.2, 0.92, cx - 0.2, 0.82);
        cairo_close_path(cr);
        outlined(cr, {0.72, 0.75, 0.8});
        break;
    }
    case Shape::Iron: {
        // the pointed sole, the blue body, the handle over it and the cord
        cairo_move_to(cr, 1.12, 0.55);
        cairo_curve_to(cr, 1.3, 0.6, 1.24, 0.9, 1.22, 0.98);
        setColour(cr, {0.3, 0.3, 0.32});
        cairo_set_line_width(cr, 0.025);
        cairo_stroke(cr);
        // The handle is a thick open stroke whose two ends go down to y = 0.42. The body painted
        // next has its top at 0.38 and covers them, as it also covers the start of the cord. Moved
        // after the body, both would seem to be stuck onto its face.
        cairo_move_to(cr, 0.42, 0.42);
        cairo_curve_to(cr, 0.42, 0.1, 1.05, 0.12, 1.05, 0.42);
        setColour(cr, {0.2, 0.25, 0.35});
        cairo_set_line_width(cr, 0.09);
        cairo_stroke(cr);
        cairo_move_to(cr, 0.04, 0.76);
        cairo_curve_to(cr, 0.15, 0.5, 0.35, 0.38, 0.6, 0.38);
        cairo_line_to(cr, 1.08, 0.38);
        cairo_line_to(cr, 1.14, 0.72);
        cairo_close_path(cr);
        outlined(cr, {0.3, 0.6, 0.92});
        // The sole follows the body and overlaps its lower edge, so the body's slanted bottom line
        // disappears behind a straight metal plate.
        cairo_move_to(cr, 0.02, 0.8);
        cairo_line_to(cr, 1.16, 0.8);
        cairo_line_to(cr, 1.16, 0.7);
        cairo_line_to(cr, 0.1, 0.7);
        cairo_close_path(cr);
        outlined(cr, {0.82, 0.84, 0.88});
        circle(cr, 0.8, 0.55, 0.07);
        outlined(cr, {0.95, 0.55, 0.2}, 0.012);
        break;
    }
    case Shape::Xylophone: {
        // coloured bars from long to short on two rails, and two beaters
        const Rgb bars[] = {{0.9, 0.2, 0.2}, {1.0, 0.55, 0.1}, {1.0, 0.85, 0.15}, {0.3, 0.75, 0.3},
                            {0.2, 0.55, 0.95}, {0.4, 0.3, 0.85}, {0.75, 0.35, 0.85}};
        strokeLine(cr, 0.08, 0.42, 1.22, 0.5, {0.55, 0.36, 0.2}, 0.05);
        strokeLine(cr, 0.08, 0.94, 1.22, 0.84, {0.55, 0.36, 0.2}, 0.05);
        // Every bar is shorter than the one before it at both ends. The first runs from 0.36 to
        // 0.98, a length of 0.62, and the last from 0.432 to 0.884, a length of 0.452. The rails
        // painted earlier slope to match. The count of 7 must agree with the number of colours in
        // bars.
        for (int i = 0; i < 7; ++i) {
            const double x = 0.12 + i * 0.155, top = 0.36 + i * 0.012, bottom = 0.98 - i * 0.016;
            roundedRect(cr, x, top, 0.12, bottom - top, 0.03);
            outlined(cr, bars[i], 0.012);
            for (double y : {top + 0.07, bottom - 0.07}) {
                circle(cr, x + 0.06, y, 0.015);
                fill(cr, {0.9, 0.9, 0.92});
            }
        }
        // The two beaters mirror each other about cx: side flips the horizontal offsets and leaves
        // the heights alone. Each head is painted after its stick, so it covers the end.
        for (double side : {-1.0, 1.0}) {
            strokeLine(cr, cx + side * 0.05, 0.32, cx + side * 0.35, 0.06, {0.6, 0.42, 0.25}, 0.025);
            circle(cr, cx + side * 0.05, 0.3, 0.05);
            outlined(cr, {0.95, 0.3, 0.4}, 0.012);
        }
        break;
    }
    case Shape::RoadRoller: {
        const Rgb yellow{1.0, 0.78, 0.1};
        roundedRect(cr, 0.72, 0.06, 0.42, 0.36, 0.04);
        outlined(cr, yellow);
        roundedRect(cr, 0.8, 0.12, 0.26, 0.2, 0.02);
        fill(cr, {0.7, 0.88, 1.0});
        roundedRect(cr, 0.3, 0.4, 0.94, 0.3, 0.05);
        outlined(cr, yellow);
        // The drum comes after the body and covers its left end, which puts the drum in front. The
        // yellow bracket that holds it is drawn later still, over the drum's upper edge.
        roundedRect(cr, 0.04, 0.46, 0.5, 0.48, 0.12);
        outlined(cr, {0.55, 0.57, 0.62});
        for (double y : {0.58, 0.7, 0.82}) strokeLine(cr, 0.1, y, 0.48, y, {0.45, 0.47, 0.52}, 0.012);
        cairo_move_to(cr, 0.04, 0.5);
        cairo_line_to(cr, 0.29, 0.36);
        cairo_line_to(cr, 0.54, 0.5);
        setColour(cr, shade(yellow, 0.8));
        cairo_set_line_width(cr, 0.05);
        cairo_stroke(cr);
        circle(cr, 1.1, 0.78, 0.17);
        outlined(cr, {0.18, 0.18, 0.2});
        circle(cr, 1.1, 0.78, 0.07);
        fill(cr, {0.75, 0.75, 0.78});
        break;
    }
    case Shape::Headlight: {
        // the front of a red car, its round lamp shining a beam
        cairo_move_to(cr, 0.52, 0.36);
        // The beam is painted before the car, so its narrow end at x = 0.52 disappears under the
        // bodywork, which reaches 0.62. The partly transparent yellow lets the background show
        // through the light.
        cairo_line_to(cr, 1.3, 0.08);
        cairo_line_to(cr, 1.3, 0.92);
        cairo_line_to(cr, 0.52, 0.64);
        cairo_close_path(cr);
        fill(cr, {1.0, 0.93, 0.45, 0.55});
        roundedRect(cr, 0.0, 0.2, 0.62, 0.62, 0.16);
        outlined(cr, {0.88, 0.2, 0.18});
        circle(cr, 0.4, 0.5, 0.17);
        fillAndStroke(cr, {1.0, 0.98, 0.8}, {0.78, 0.8, 0.84}, 0.04);
        ellipse(cr, 0.35, 0.44, 0.06, 0.04);
        fill(cr, {1, 1, 1, 0.9});
        break;
    }
    case Shape::CarJack: {
        // the scissor jack: a base, a saddle, the red arms and the screw with its handle
        const Rgb red{0.85, 0.2, 0.15};
        roundedRect(cr, 0.12, 0.84, 0.96, 0.1, 0.03);
        outlined(cr, {0.3, 0.3, 0.34});
        roundedRect(cr, 0.42, 0.1, 0.36, 0.08, 0.02);
        outlined(cr, {0.3, 0.3, 0.34});
        // The four arms as a chain of corners, with the first corner repeated at the end so that
        // the loop can join each point to the next and still close the diamond. Four segments need
        // five points, and i + 1 reaches the last of them.
        const double pts[][2] = {{0.6, 0.84}, {0.28, 0.5}, {0.6, 0.18}, {0.92, 0.5}, {0.6, 0.84}};
        for (int i = 0; i < 4; ++i) strokeLine(cr, pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1], red, 0.07);
        strokeLine(cr, 0.14, 0.5, 1.08, 0.5, {0.62, 0.64, 0.7}, 0.035);
        strokeLine(cr, 0.14, 0.5, 0.06, 0.5, {0.3, 0.3, 0.34}, 0.04);
        strokeLine(cr, 0.06, 0.5, 0.06, 0.34, {0.3, 0.3, 0.34}, 0.04);
        // The rows in this braced list decay to pointers, so p points at two numbers inside pts,
        // which outlives the loop. These are the left and right corners, and the discs cover the
        // place where the arms meet the screw.
        for (const auto& p : {pts[1], pts[3]}) {
            circle(cr, p[0], p[1], 0.04);
            fill(cr, {0.3, 0.3, 0.34});
        }
        break;
    }
    case Shape::Wiper: {
        // a rainy windscreen, the arm on its pivot and the clear fan it wiped
        cairo_move_to(cr, 0.2, 0.1);
        cairo_line_to(cr, 1.1, 0.1);
        cairo_line_to(cr, 1.26, 0.92);
        cairo_line_to(cr, 0.04, 0.92);
        cairo_close_path(cr);
        fillAndStroke(cr, {0.62, 0.8, 0.95}, {0.25, 0.25, 0.3}, 0.05);
        for (int i = 0; i < 9; ++i) {
            const double x = 0.75 + (i * 29 % 45) / 100.0, y = 0.18 + (i * 17 % 60) / 100.0;
            // The raindrops are spread by remainders, and the sideways spread can pass the slanted
            // right edge of the glass, so x is held to 1.12. For i = 3 the remainder is 42, which
            // would give 1.17 and becomes 1.12. With i = 0 it is 0 and x stays 0.75.
            ellipse(cr, std::min(x, 1.12), y, 0.02, 0.03);
            fill(cr, {0.35, 0.55, 0.85});
        }
        cairo_move_to(cr, 0.45, 0.88);
        // Because the pivot is already the current point, cairo_arc joins it to the start of the
        // arc, and closing the path adds the other straight side. The result is a pie slice. The
        // angles go from just above the horizontal on the left to slightly past upright.
        cairo_arc(cr, 0.45, 0.88, 0.66, kPi * 1.05, kPi * 1.55);
        cairo_close_path(cr);
        fill(cr, {0.85, 0.94, 1.0, 0.8});
        strokeLine(cr, 0.45, 0.88, 0.02 + 0.45 - 0.62 * std::cos(0.6), 0.88 - 0.62 * std::sin(0.6), {0.12, 0.12, 0.14},
                   0.04);
        // The thinner blade lies at the same angle as the arm, 0.6 radians up from the horizontal,
        // and runs from 0.2 to 0.66 out from the pivot. The angle is written out separately in
        // both calls, so turning the wiper means changing it throughout.
        strokeLine(cr, 0.45 - 0.2 * std::cos(0.6), 0.88 - 0.2 * std::sin(0.6), 0.45 - 0.66 * std::cos(0.6),
                   0.88 - 0.66 * std::sin(0.6), {0.12, 0.12, 0.14}, 0.025);
        circle(cr, 0.45, 0.88, 0.04);
        fill(cr, {0.12, 0.12, 0.14});
        break;
    }
    case Shape::SteeringWheel: {
        const Rgb dark{0.22, 0.22, 0.26};
        circle(cr, cx, 0.5, 0.44);
        circle(cr, cx, 0.5, 0.34);
        // Both circles belong to one path, and the even-odd rule leaves out the inner one, which
        // makes a ring 0.1 wide. The rule stays set in the context until it is changed, so it goes
        // back to winding straight after. Otherwise later shapes whose outline crosses itself
        // would be filled with holes.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        outlined(cr, dark);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        // Spokes to the left, to the right and straight down, since kPi / 2 points downward here.
        // Their length of 0.38 ends within the rim, which lies between 0.34 and 0.44, and the hub
        // painted next covers the centre.
        for (double a : {kPi, 0.0, kPi / 2}) strokeLine(cr, cx, 0.5, cx + 0.38 * std::cos(a), 0.5 + 0.38 * std::sin(a), dark, 0.09);
        circle(cr, cx, 0.5, 0.12);
        outlined(cr, {0.55, 0.57, 0.62});
        break;
    }
    case Shape::Skull: {
        // round and friendly, as a children's body book draws it: no cracks, soft grey eyes
        const Rgb bone{0.98, 0.96, 0.9};
        roundedRect(cr, cx - 0.22, 0.55, 0.44, 0.36, 0.12);
        outlined(cr, bone);
        circle(cr, cx, 0.42, 0.38);
        outlined(cr, bone);
        // This patch has the bone colour and no outline. It removes the lines where the round head
        // crosses the jaw, so the two parts read as one. The teeth painted later run over the
        // lowest part of the circle, which the patch does not reach.
        roundedRect(cr, cx - 0.2, 0.58, 0.4, 0.2, 0.1);
        fill(cr, bone);
        for (double side : {-1.0, 1.0}) {
            ellipse(cr, cx + side * 0.15, 0.46, 0.1, 0.11);
            fill(cr, {0.45, 0.42, 0.45});
        }
        cairo_move_to(cr, cx, 0.56);
        cairo_line_to(cr, cx + 0.045, 0.65);
        cairo_line_to(cr, cx - 0.045, 0.65);
        cairo_close_path(cr);
        fill(cr, {0.55, 0.5, 0.5});
        for (int i = 0; i < 5; ++i) {
            roundedRect(cr, cx - 0.15 + i * 0.06, 0.74, 0.055, 0.1, 0.015);
            fillAndStroke(cr, {1, 1, 1}, {0.7, 0.66, 0.6}, 0.008);
        }
        ellipse(cr, cx - 0.16, 0.2, 0.1, 0.05);
        fill(cr, {1, 1, 1, 0.8});
        break;
    }
    case Shape::Xerus: {
        // an African ground squirrel standing up on its sandy mound: white side stripe and eye ring,
        // the flat bristly tail held up behind it
        ellipse(cr, cx, 0.94, 0.42, 0.06);
        fill(cr, {0.9, 0.78, 0.55});
        // The tail is tilted by turning the context while its path is built. Cairo stores path
        // points already transformed and does not keep the path as part of the saved state, so the
        // ellipse remains tilted after the restore and can be painted then. It comes before the
        // body in order to stand behind it.
        cairo_save(cr);
        cairo_translate(cr, cx + 0.2, 0.6);
        cairo_rotate(cr, -0.35);
        ellipse(cr, 0, 0, 0.09, 0.34);
        cairo_restore(cr);
        fillAndStroke(cr, {0.78, 0.74, 0.68}, {0.5, 0.45, 0.4}, 0.015);
        const Rgb fur{0.78, 0.6, 0.38};
        ellipse(cr, cx, 0.64, 0.17, 0.27);
        outlined(cr, fur);
        ellipse(cr, cx - 0.02, 0.68, 0.09, 0.19);
        fill(cr, {0.95, 0.88, 0.75});
        strokeLine(cr, cx + 0.1, 0.48, cx + 0.1, 0.78, {1, 1, 1}, 0.025);
        circle(cr, cx - 0.02, 0.3, 0.13);
        outlined(cr, fur);
        circle(cr, cx + 0.06, 0.19, 0.035);
        outlined(cr, fur, 0.012);
        ellipse(cr, cx - 0.12, 0.34, 0.06, 0.045);
        outlined(cr, shade(fur, 1.15), 0.012);
        // The white ring around the eye is a disc with a smaller dark one on top at the same
        // centre, which leaves 0.015 of white all round. Moving the eye means moving both.
        circle(cr, cx - 0.05, 0.28, 0.035);
        fill(cr, {1, 1, 1});
        circle(cr, cx - 0.05, 0.28, 0.02);
        fill(cr, kInk);
        circle(cr, cx - 0.17, 0.34, 0.015);
        fill(cr, kInk);
        for (double side : {-1.0, 1.0}) strokeLine(cr, cx - 0.02, 0.46, cx - 0.1 + side * 0.02, 0.54, shade(fur, 0.7), 0.035);
        for (double side : {-1.0, 1.0}) {
            ellipse(cr, cx + side * 0.09, 0.9, 0.07, 0.03);
            outlined(cr, fur, 0.012);
        }
        break;
    }
    case Shape::Whistle: {
        // a round whistle with its mouthpiece, on a red cord
        cairo_move_to(cr, 0.42, 0.58);
        cairo_curve_to(cr, 0.1, 0.5, 0.0, 0.2, 0.2, 0.12);
        cairo_curve_to(cr, 0.35, 0.06, 0.45, 0.3, 0.36, 0.42);
        setColour(cr, {0.9, 0.2, 0.2});
        cairo_set_line_width(cr, 0.03);
        cairo_stroke(cr);
        roundedRect(cr, 0.6, 0.34, 0.66, 0.2, 0.05);
        outlined(cr, {0.78, 0.8, 0.85});
        // The round chamber is painted over the left end of the mouthpiece, so the two look like
        // one piece of metal. The small stroked ring further down sits by the end of the cord and
        // is left unfilled, which lets the chamber show through it.
        circle(cr, 0.6, 0.6, 0.26);
        outlined(cr, {0.78, 0.8, 0.85});
        roundedRect(cr, 0.66, 0.32, 0.16, 0.06, 0.02);
        fill(cr, {0.25, 0.25, 0.3});
        ellipse(cr, 0.52, 0.52, 0.07, 0.05);
        fill(cr, {1, 1, 1, 0.8});
        circle(cr, 0.38, 0.46, 0.05);
        cairo_set_line_width(cr, 0.02);
        setColour(cr, {0.6, 0.6, 0.65});
        cairo_stroke(cr);
        break;
    }
    case Shape::Stove: {
        // a gas stove: two burners with blue flames, and its knobs
        roundedRect(cr, 0.04, 0.46, 1.22, 0.38, 0.05);
        outlined(cr, {0.78, 0.8, 0.85});
        roundedRect(cr, 0.04, 0.84, 1.22, 0.06, 0.02);
        fill(cr, {0.4, 0.42, 0.46});
        for (double x : {0.35, 0.95}) {
            ellipse(cr, x, 0.46, 0.22, 0.07);
            outlined(cr, {0.2, 0.2, 0.22});
            // Seven flames per burner, with the tallest in the middle: the tip is at 0.28 for i =
            // 0 and 0.03 lower for each step outward, reaching 0.37 at the two ends. They come
            // after the burner plate, so they rise in front of it.
            for (int i = -3; i <= 3; ++i) {
                const double fx = x + i * 0.055;
                cairo_move_to(cr, fx - 0.025, 0.44);
                cairo_curve_to(cr, fx - 0.03, 0.38, fx, 0.34, fx, 0.28 + std::abs(i) * 0.03);
                cairo_curve_to(cr, fx, 0.34, fx + 0.03, 0.38, fx + 0.025, 0.44);
                cairo_close_path(cr);
                fill(cr, {0.25, 0.5, 1.0, 0.9});
            }
            circle(cr, x, 0.7, 0.06);
            outlined(cr, {0.2, 0.2, 0.22});
        }
        break;
    }
    case Shape::Pillow: {
        // puffed up, its corners pinched, lying on a sheet
        roundedRect(cr, 0.0, 0.72, 1.4, 0.24, 0.06);
        outlined(cr, {0.75, 0.85, 0.95}, 0.012);
        cairo_move_to(cr, 0.1, 0.14);
        // The control points of the four sides lie inward of the corners, so the sides curve in
        // and the corners stick out. That gives the pinched look, and straight sides would turn
        // the pillow into a plain box.
        cairo_curve_to(cr, 0.5, 0.26, 0.9, 0.26, 1.3, 0.14);
        cairo_curve_to(cr, 1.2, 0.45, 1.2, 0.6, 1.3, 0.86);
        cairo_curve_to(cr, 0.9, 0.74, 0.5, 0.74, 0.1, 0.86);
        cairo_curve_to(cr, 0.2, 0.6, 0.2, 0.45, 0.1, 0.14);
        // The gradient runs from white near the upper middle to pale blue at the edge, which makes
        // the pillow look puffed up. The fill keeps the path so that the same outline can be
        // stroked afterwards.
        cairo_pattern_t* puff = cairo_pattern_create_radial(0.6, 0.42, 0.05, 0.7, 0.5, 0.7);
        cairo_pattern_add_color_stop_rgb(puff, 0, 1, 1, 1);
        cairo_pattern_add_color_stop_rgb(puff, 1, 0.72, 0.78, 0.95);
        cairo_set_source(cr, puff);
        cairo_fill_preserve(cr);
        // Releasing the pattern at this point is right because cairo_set_source took its own
        // reference. This call gives up the one returned by the create function, and without it
        // the pattern would leak.
        cairo_pattern_destroy(puff);
        setColour(cr, {0.45, 0.5, 0.7});
        cairo_set_line_width(cr, 0.018);
        cairo_stroke(cr);
        cairo_move_to(cr, 0.35, 0.4);
        cairo_curve_to(cr, 0.6, 0.5, 0.8, 0.5, 1.05, 0.4);
        setColour(cr, {0.65, 0.72, 0.88});
        cairo_set_line_width(cr, 0.015);
        cairo_stroke(cr);
        break;
    }
    case Shape::Swing: {
        const Rgb wood{0.6, 0.38, 0.2};
        strokeLine(cr, 0.12, 0.96, 0.22, 0.08, wood, 0.05);
        strokeLine(cr, 0.88, 0.96, 0.78, 0.08, wood, 0.05);
        strokeLine(cr, 0.12, 0.08, 0.88, 0.08, wood, 0.06);
        // The ropes start just under the top bar at 0.1 and go to 0.7, while the seat painted
        // after them begins at 0.68. The seat covers the rope ends, so they seem to be tied to it.
        for (double x : {0.36, 0.64}) strokeLine(cr, x, 0.1, x, 0.7, {0.45, 0.42, 0.4}, 0.015);
        roundedRect(cr, 0.3, 0.68, 0.4, 0.06, 0.02);
        outlined(cr, {0.95, 0.35, 0.25});
        break;
    }
    case Shape::Towel: {
        // With these values the cloth ends at 0.88 and its fringe at 0.95, which nearly fills the
        // height of the box.
        towel(cr, {0.35, 0.6, 0.92}, 0.1, 0.78);
        break;
    }
    case Shape::Igloo: {
        const Rgb snow{0.93, 0.97, 1.0}, line{0.62, 0.75, 0.88};
        ellipse(cr, cx, 0.9, 0.62, 0.07);
        fill(cr, {1, 1, 1});
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, 0.88, 0.52, kPi, 2 * kPi);
        cairo_close_path(cr);
        fillAndStroke(cr, snow, line, 0.018);
        cairo_set_line_width(cr, 0.012);
        setColour(cr, line);
        for (int row = 1; row <= 3; ++row) {
            // Finds how wide the dome is at this height, so that each course of snow blocks stops
            // at the curve. For row 1 the line is 0.13 up and half is about 0.50; for row 3 it is
            // 0.39 up and half is about 0.34. The max keeps rounding from handing sqrt a negative
            // number if a row ever reached the full height of 0.52.
            const double y = 0.88 - row * 0.13, half = std::sqrt(std::max(0.0, 0.52 * 0.52 - (0.88 - y) * (0.88 - y)));
            cairo_move_to(cr, cx - half, y);
            cairo_line_to(cr, cx + half, y);
            cairo_stroke(cr);
            // The upright joints drop from the course line to the one below it, 0.16 apart. The
            // first one is 0.16 in from the edge on odd rows and 0.08 on even ones, which staggers
            // the blocks. Stopping 0.04 before the right edge avoids a joint squeezed against the
            // outline.
            for (double x = cx - half + (row % 2) * 0.08 + 0.08; x < cx + half - 0.04; x += 0.16) {
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x, y + 0.13);
                cairo_stroke(cr);
            }
        }
        // The doorway is two arches around one centre, snow with radius 0.14 and dark with radius
        // 0.08, so the wall of the entrance is 0.06 thick. It comes last because it stands in
        // front of the dome and has to cover the block lines.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + 0.18, 0.9, 0.14, kPi, 2 * kPi);
        cairo_close_path(cr);
        fillAndStroke(cr, snow, line, 0.018);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + 0.18, 0.9, 0.08, kPi, 2 * kPi);
        cairo_close_path(cr);
        fill(cr, {0.2, 0.28, 0.4});
        break;
    }
    case Shape::HotAirBalloon: {
        const Rgb stripes[] = {{0.95, 0.3, 0.25}, {1.0, 0.8, 0.2}, {0.3, 0.6, 0.95}};
        for (double x : {-0.12, 0.12}) strokeLine(cr, cx + x * 1.6, 0.62, cx + x, 0.84, {0.45, 0.35, 0.25}, 0.01);
        roundedRect(cr, cx - 0.12, 0.82, 0.24, 0.14, 0.03);
        outlined(cr, {0.65, 0.45, 0.25});
        // The outline of the balloon is needed three times: for the base colour, as the clip and
        // for the edge line. Filling, clipping and stroking use up the path, so it is rebuilt each
        // time from this one place, which keeps the three identical.
        auto envelope = [&] {
            cairo_move_to(cr, cx, 0.68);
            cairo_curve_to(cr, cx - 0.2, 0.6, cx - 0.36, 0.45, cx - 0.36, 0.3);
            cairo_curve_to(cr, cx - 0.36, 0.08, cx - 0.18, 0.02, cx, 0.02);
            cairo_curve_to(cr, cx + 0.18, 0.02, cx + 0.36, 0.08, cx + 0.36, 0.3);
            cairo_curve_to(cr, cx + 0.36, 0.45, cx + 0.2, 0.6, cx, 0.68);
            cairo_close_path(cr);
        };
        envelope();
        fill(cr, stripes[0]);
        // The clip can be lifted again by the matching restore, hence this save. Without the pair
        // the outline and everything after it would be cut off at the balloon's edge.
        cairo_save(cr);
        envelope();
        cairo_clip(cr);
        // Nested ellipses of half-width 0.36, 0.28, 0.20, 0.12 and 0.04, each covering the middle
        // of the one before, leave curved vertical stripes on both sides. The colours go 0, 1, 2,
        // 0, 1. The ellipses are taller than the balloon, from y = -0.05 to 0.75, and the clip
        // cuts them to its shape.
        for (int i = 0; i < 5; ++i) {
            ellipse(cr, cx, 0.35, 0.36 - i * 0.08, 0.4);
            fill(cr, stripes[i % 3]);
        }
        cairo_restore(cr);
        // The edge is stroked after the clip has been lifted. Inside the clip the outer half of
        // the line would be cut away and the outline would look half as thick.
        envelope();
        setColour(cr, {0.45, 0.2, 0.15});
        cairo_set_line_width(cr, 0.015);
        cairo_stroke(cr);
        break;
    }
    case Shape::Blackboard: {
        // a green board in its wooden frame, chalk drawings on it and the chalk on its ledge
        roundedRect(cr, 0.04, 0.06, 1.22, 0.78, 0.03);
        fill(cr, {0.62, 0.4, 0.2});
        cairo_rectangle(cr, 0.1, 0.12, 1.1, 0.66);
        fill(cr, {0.16, 0.38, 0.26});
        const Rgb chalk{0.95, 0.95, 0.9, 0.9};
        circle(cr, 0.35, 0.4, 0.12);
        // Colour and line width are set once and hold for the circle, the triangle and the wavy
        // line, since stroking uses up the path but not these settings. A drawing step with
        // another colour put in between would change the strokes that follow it.
        setColour(cr, chalk);
        cairo_set_line_width(cr, 0.014);
        cairo_stroke(cr);
        cairo_move_to(cr, 0.7, 0.55);
        cairo_line_to(cr, 0.82, 0.3);
        cairo_line_to(cr, 0.94, 0.55);
        cairo_close_path(cr);
        cairo_stroke(cr);
        cairo_move_to(cr, 0.2, 0.66);
        cairo_curve_to(cr, 0.4, 0.6, 0.6, 0.72, 1.05, 0.64);
        cairo_stroke(cr);
        roundedRect(cr, 0.02, 0.84, 1.26, 0.06, 0.02);
        fill(cr, {0.5, 0.32, 0.16});
        roundedRect(cr, 0.9, 0.8, 0.12, 0.04, 0.015);
        fill(cr, {1, 1, 1});
        break;
    }
    case Shape::CricketBall: {
        circle(cr, cx, 0.5, 0.44);
        // The gradient's inner circle is small and lies up and to the left, and its outer circle
        // is the ball itself. The bright spot therefore sits off centre and makes the disc look
        // round.
        cairo_pattern_t* body = cairo_pattern_create_radial(cx - 0.15, 0.35, 0.02, cx, 0.5, 0.44);
        cairo_pattern_add_color_stop_rgb(body, 0, 0.98, 0.4, 0.35);
        cairo_pattern_add_color_stop_rgb(body, 1, 0.65, 0.06, 0.08);
        cairo_set_source(cr, body);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(body);
        setColour(cr, {0.45, 0.05, 0.05});
        cairo_set_line_width(cr, 0.015);
        cairo_stroke(cr);
        // Two parallel curves 0.06 apart form the seam. They start and end to the left of cx and
        // bend toward the middle, which suggests a line going round the ball.
        for (double off : {-0.03, 0.03}) {
            cairo_move_to(cr, cx - 0.3 + off, 0.18);
            cairo_curve_to(cr, cx - 0.05 + off, 0.38, cx - 0.05 + off, 0.62, cx - 0.3 + off, 0.82);
            setColour(cr, {1, 0.95, 0.9});
            cairo_set_line_width(cr, 0.018);
            cairo_stroke(cr);
        }
        break;
    }
    case Shape::Kidney: {
        // the bean-shaped organ, its tube going down and its two vessels
        strokeLine(cr, 0.6, 0.5, 0.9, 0.42, {0.85, 0.2, 0.2}, 0.05);
        strokeLine(cr, 0.6, 0.56, 0.9, 0.58, {0.3, 0.45, 0.85}, 0.05);
        cairo_move_to(cr, 0.6, 0.55);
        cairo_curve_to(cr, 0.7, 0.7, 0.62, 0.85, 0.66, 0.98);
        setColour(cr, {0.95, 0.85, 0.55});
        cairo_set_line_width(cr, 0.04);
        cairo_stroke(cr);
        cairo_move_to(cr, 0.58, 0.42);
        cairo_curve_to(cr, 0.72, 0.3, 0.66, 0.04, 0.42, 0.06);
        cairo_curve_to(cr, 0.14, 0.08, 0.1, 0.5, 0.16, 0.7);
        cairo_curve_to(cr, 0.24, 0.98, 0.6, 0.96, 0.62, 0.72);
        // This last curve draws the right side in to about x = 0.57 halfway up. That is the hollow
        // of the bean, and it is where the two vessels and the tube begin, at x = 0.6.
        cairo_curve_to(cr, 0.63, 0.62, 0.5, 0.54, 0.58, 0.42);
        outlined(cr, {0.72, 0.25, 0.28});
        ellipse(cr, 0.3, 0.3, 0.06, 0.1);
        fill(cr, {1, 1, 1, 0.3});
        break;
    }
    case Shape::Chips: {
        // a heap of golden wavy potato chips
        const double at[][3] = {{0.3, 0.62, -0.4}, {0.62, 0.66, 0.3}, {0.9, 0.6, -0.2}, {0.45, 0.42, 0.5}, {0.78, 0.4, -0.5}};
        // Each row holds a centre and a turn in radians. The chips are painted in table order, so
        // the last two lie on top of the first three.
        for (const auto& c : at) {
            cairo_save(cr);
            cairo_translate(cr, c[0], c[1]);
            cairo_rotate(cr, c[2]);
            cairo_move_to(cr, -0.24, 0);
            cairo_curve_to(cr, -0.2, -0.2, 0.2, -0.24, 0.24, -0.02);
            cairo_curve_to(cr, 0.2, 0.16, -0.2, 0.2, -0.24, 0);
            // The turn is undone before painting. The path keeps its turned points, because cairo
            // transforms them when they are added, so what gets painted is still the tilted chip.
            cairo_restore(cr);
            outlined(cr, {1.0, 0.82, 0.35});
        }
        // Crumbs at repeatable places: for i = 1 the remainders 37 and 23 give (0.57, 0.58). The
        // moduli keep x between 0.2 and 0.99 and y between 0.35 and 0.74, the area of the heap.
        for (int i = 0; i < 10; ++i) {
            circle(cr, 0.2 + (i * 37 % 80) / 100.0, 0.35 + (i * 23 % 40) / 100.0, 0.01);
            fill(cr, {0.85, 0.6, 0.2});
        }
        break;
    }
    case Shape::Beetroot: {
        for (double a : {-0.5, 0.0, 0.5}) leaf(cr, cx, 0.34, 0.3, -kPi / 2 + a);
        cairo_move_to(cr, cx, 0.98);
        cairo_curve_to(cr, cx - 0.02, 0.85, cx - 0.3, 0.8, cx - 0.3, 0.58);
        cairo_curve_to(cr, cx - 0.3, 0.38, cx + 0.3, 0.38, cx + 0.3, 0.58);
        cairo_curve_to(cr, cx + 0.3, 0.8, cx + 0.02, 0.85, cx, 0.98);
        outlined(cr, {0.55, 0.08, 0.25});
        ellipse(cr, cx - 0.12, 0.52, 0.06, 0.04);
        fill(cr, {1, 1, 1, 0.3});
        break;
    }
    case Shape::WateringCan: {
        const Rgb green{0.3, 0.7, 0.4};
        strokeLine(cr, 0.78, 0.62, 1.18, 0.28, green, 0.06);
        ellipse(cr, 1.2, 0.26, 0.05, 0.08);
        outlined(cr, shade(green, 0.8), 0.012);
        cairo_move_to(cr, 0.3, 0.34);
        cairo_curve_to(cr, 0.3, 0.06, 0.7, 0.06, 0.7, 0.34);
        setColour(cr, shade(green, 0.75));
        cairo_set_line_width(cr, 0.05);
        cairo_stroke(cr);
        // The body follows the spout and the handle and covers where they join it: the spout
        // starts at x = 0.78, inside the body's right edge at 0.82, and the handle's ends reach
        // 0.34, below the body's top at 0.32.
        roundedRect(cr, 0.18, 0.32, 0.64, 0.6, 0.08);
        outlined(cr, green);
        for (int i = 0; i < 4; ++i) {
            ellipse(cr, 1.24 + i * 0.01, 0.42 + i * 0.1, 0.012, 0.025);
            fill(cr, {0.35, 0.6, 0.95});
        }
        break;
    }
    case Shape::Papaya:
    case Shape::Fig:
    case Shape::Guava: {
        // Three fruits share these steps and differ in colours, proportions and seeds. The nested
        // choices read as papaya first, then fig, and otherwise guava, so another fruit added to
        // the case labels without a test of its own would come out as a guava.
        const bool papaya = s == Shape::Papaya, fig = s == Shape::Fig;
        const Rgb skin = papaya ? Rgb{0.95, 0.62, 0.2} : fig ? Rgb{0.45, 0.22, 0.4} : Rgb{0.6, 0.8, 0.3};
        const Rgb flesh = papaya ? Rgb{1.0, 0.55, 0.25} : fig ? Rgb{0.92, 0.45, 0.5} : Rgb{0.98, 0.7, 0.7};
        fruitPair(cr, skin, flesh, papaya ? 0.22 : 0.28, papaya ? 0.36 : 0.3);
        for (int i = 0; i < 12; ++i) {
            // The addition belongs to the second branch alone. Papaya seeds all lie on one ring at
            // 0.06, while for fig and guava the distance alternates between 0.1 for even i and
            // 0.14 for odd i, which makes two rings of six.
            const double a = i * 2 * kPi / 12, d = papaya ? 0.06 : 0.1 + (i % 2) * 0.04;
            circle(cr, 0.68 + d * std::cos(a), 0.68 + d * std::sin(a), papaya ? 0.022 : 0.012);
            fill(cr, papaya ? Rgb{0.12, 0.1, 0.1} : Rgb{0.98, 0.9, 0.75});
        }
        // The stalk starts near the top of the whole fruit, which depends on the height given to
        // fruitPair: 0.45 - 0.36 = 0.09 for the papaya and 0.45 - 0.3 = 0.15 for the other two.
        strokeLine(cr, 0.4, papaya ? 0.1 : 0.16, 0.42, papaya ? 0.04 : 0.1, {0.4, 0.3, 0.15}, 0.03);
        break;
    }
    case Shape::Pupa:
    case Shape::Cocoon: {
        // hanging from its twig
        const bool pupa = s == Shape::Pupa;
        strokeLine(cr, 0.02, 0.08, 0.58, 0.08, {0.5, 0.34, 0.2}, 0.05);
        // The thread reaches down to 0.16 and the body painted after it begins at 0.14, so the
        // thread ends inside the body and no gap shows. Pupa and cocoon share one outline and
        // differ in their two colours.
        strokeLine(cr, cx, 0.08, cx, 0.16, {0.5, 0.4, 0.3}, 0.02);
        cairo_move_to(cr, cx, 0.14);
        cairo_curve_to(cr, cx + 0.26, 0.3, cx + 0.22, 0.8, cx, 0.96);
        cairo_curve_to(cr, cx - 0.22, 0.8, cx - 0.26, 0.3, cx, 0.14);
        outlined(cr, pupa ? Rgb{0.45, 0.75, 0.35} : Rgb{0.92, 0.9, 0.84});
        for (double y : {0.4, 0.55, 0.7}) {
            cairo_move_to(cr, cx - 0.16, y);
            cairo_curve_to(cr, cx - 0.05, y + 0.04, cx + 0.05, y + 0.04, cx + 0.16, y);
            setColour(cr, pupa ? Rgb{0.3, 0.55, 0.25} : Rgb{0.75, 0.72, 0.66});
            cairo_set_line_width(cr, 0.012);
            cairo_stroke(cr);
        }
        break;
    }
    case Shape::Quilt: {
        // folded over, patchwork squares
        const Rgb patches[] = {{0.95, 0.45, 0.4}, {1.0, 0.8, 0.35}, {0.45, 0.7, 0.95}, {0.55, 0.8, 0.45}};
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 5; ++col) {
                cairo_rectangle(cr, 0.1 + col * 0.2, 0.2 + row * 0.22, 0.2, 0.22);
                // Adding row and column moves the colours along by one in each row: 0, 1, 2, 3, 0
                // and then 1, 2, 3, 0, 1. Squares that share an edge therefore differ in colour.
                fill(cr, patches[(row + col) % 4]);
            }
        // The border matches the patchwork, which is five squares of 0.2 by three of 0.22, or 1.0
        // by 0.66. Changing the number or size of the patches means changing this rectangle too.
        // The turned-down edge comes last and overlaps the first row.
        roundedRect(cr, 0.1, 0.2, 1.0, 0.66, 0.04);
        setColour(cr, {0.55, 0.35, 0.3});
        cairo_set_line_width(cr, 0.018);
        cairo_stroke(cr);
        roundedRect(cr, 0.06, 0.12, 1.08, 0.14, 0.06);
        outlined(cr, {0.98, 0.95, 0.88});
        break;
    }
    case Shape::Cupboard: {
        const Rgb wood{0.68, 0.45, 0.25};
        roundedRect(cr, 0.06, 0.04, 0.68, 0.88, 0.03);
        outlined(cr, wood);
        strokeLine(cr, 0.4, 0.08, 0.4, 0.88, shade(wood, 0.6), 0.015);
        for (double x : {0.1, 0.44}) {
            roundedRect(cr, x, 0.1, 0.26, 0.76, 0.02);
            setColour(cr, shade(wood, 0.8));
            cairo_set_line_width(cr, 0.012);
            cairo_stroke(cr);
        }
        // The knobs sit 0.05 either side of the dividing line at x = 0.4, so the two doors look as
        // if they open from the middle.
        for (double x : {0.35, 0.45}) {
            circle(cr, x, 0.5, 0.025);
            fill(cr, {0.95, 0.8, 0.35});
        }
        for (double x : {0.12, 0.62}) {
            cairo_rectangle(cr, x, 0.92, 0.06, 0.06);
            fill(cr, shade(wood, 0.6));
        }
        break;
    }
    case Shape::Tunnel: {
        // a green hill with the dark arch of the tunnel and the road going in
        cairo_move_to(cr, 0.0, 0.9);
        cairo_curve_to(cr, 0.2, 0.1, 1.2, 0.1, 1.4, 0.9);
        cairo_close_path(cr);
        outlined(cr, {0.4, 0.72, 0.35});
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0.7, 0.9, 0.26, kPi, 2 * kPi);
        cairo_close_path(cr);
        fillAndStroke(cr, {0.15, 0.13, 0.15}, {0.6, 0.55, 0.5}, 0.05);
        // The road is painted after the arch and over the base of the hill. It is 0.44 wide at the
        // tunnel mouth and 0.8 at the bottom of the picture, and that widening makes it appear to
        // come toward the viewer.
        cairo_move_to(cr, 0.48, 0.9);
        cairo_line_to(cr, 0.92, 0.9);
        cairo_line_to(cr, 1.1, 1.0);
        cairo_line_to(cr, 0.3, 1.0);
        cairo_close_path(cr);
        fill(cr, {0.45, 0.45, 0.48});
        strokeLine(cr, 0.7, 0.92, 0.7, 0.98, {1, 1, 1}, 0.015);
        break;
    }
    case Shape::Sharpener: {
        // a little block with its cone-shaped hole, its blade and a pencil going in
        roundedRect(cr, 0.1, 0.3, 0.56, 0.5, 0.06);
        outlined(cr, {0.3, 0.6, 0.95});
        cairo_rectangle(cr, 0.22, 0.36, 0.32, 0.1);
        fill(cr, {0.8, 0.82, 0.86});
        circle(cr, 0.38, 0.6, 0.1);
        fill(cr, {0.15, 0.2, 0.3});
        cairo_move_to(cr, 0.46, 0.55);
        cairo_line_to(cr, 0.62, 0.5);
        cairo_line_to(cr, 1.15, 0.5);
        cairo_line_to(cr, 1.15, 0.7);
        cairo_line_to(cr, 0.62, 0.7);
        cairo_line_to(cr, 0.46, 0.65);
        cairo_close_path(cr);
        outlined(cr, {1.0, 0.8, 0.2}, 0.012);
        // The front of the pencil is painted a second time in a wood colour, from the same four
        // corner points the pencil itself uses. These have to match the pencil's points, or a
        // yellow edge would show beside the sharpened cone.
        cairo_move_to(cr, 0.46, 0.55);
        cairo_line_to(cr, 0.62, 0.5);
        cairo_line_to(cr, 0.62, 0.7);
        cairo_line_to(cr, 0.46, 0.65);
        cairo_close_path(cr);
        fill(cr, {0.95, 0.82, 0.6});
        break;
    }
    case Shape::Bench: {
        const Rgb wood{0.7, 0.45, 0.25}, iron{0.3, 0.3, 0.34};
        for (double x : {0.2, 1.3}) {
            strokeLine(cr, x, 0.3, x, 0.95, iron, 0.05);
            strokeLine(cr, x - 0.05, 0.95, x + 0.05, 0.95, iron, 0.05);
        }
        // The planks come after the iron legs and cross in front of them. The list gives the two
        // planks of the backrest, and the seat with its lower edge follows further down.
        for (double y : {0.22, 0.38}) {
            roundedRect(cr, 0.08, y, 1.34, 0.1, 0.03);
            outlined(cr, wood, 0.012);
        }
        roundedRect(cr, 0.04, 0.6, 1.42, 0.1, 0.03);
        outlined(cr, wood, 0.012);
        roundedRect(cr, 0.08, 0.72, 1.34, 0.06, 0.02);
        outlined(cr, shade(wood, 0.85), 0.012);
        break;
    }
    case Shape::Tray: {
        // seen from above a little: the rim, the floor and two handles, a cup and a glass on it
        cairo_move_to(cr, 0.15, 0.45);
        cairo_line_to(cr, 1.35, 0.45);
        cairo_line_to(cr, 1.45, 0.85);
        cairo_line_to(cr, 0.05, 0.85);
        cairo_close_path(cr);
        outlined(cr, {0.75, 0.5, 0.3});
        cairo_move_to(cr, 0.22, 0.5);
        cairo_line_to(cr, 1.28, 0.5);
        cairo_line_to(cr, 1.36, 0.8);
        cairo_line_to(cr, 0.14, 0.8);
        cairo_close_path(cr);
        fill(cr, {0.88, 0.65, 0.4});
        for (double x : {0.02, 1.38}) {
            roundedRect(cr, x, 0.58, 0.1, 0.14, 0.04);
            outlined(cr, {0.6, 0.38, 0.2}, 0.012);
        }
        roundedRect(cr, 0.45, 0.3, 0.18, 0.34, 0.05);
        outlined(cr, {1, 1, 1});
        roundedRect(cr, 0.85, 0.22, 0.16, 0.42, 0.03);
        outlined(cr, {0.8, 0.92, 1.0, 0.9});
        break;
    }
    case Shape::SpinningTop: {
        // a striped top spinning on its point, the handle on top
        strokeLine(cr, cx, 0.04, cx, 0.2, {0.6, 0.4, 0.2}, 0.06);
        cairo_move_to(cr, cx - 0.4, 0.4);
        cairo_curve_to(cr, cx - 0.4, 0.2, cx + 0.4, 0.2, cx + 0.4, 0.4);
        cairo_curve_to(cr, cx + 0.4, 0.6, cx + 0.1, 0.8, cx, 0.94);
        cairo_curve_to(cr, cx - 0.1, 0.8, cx - 0.4, 0.6, cx - 0.4, 0.4);
        outlined(cr, {0.95, 0.3, 0.3});
        // The bands bend downward in the middle, as lines around a round body do. Their ends at
        // 0.38 from cx lie close to the edge of the top at both heights. They are not clipped, so
        // a narrower body would let them stick out.
        for (double y : {0.36, 0.5}) {
            cairo_move_to(cr, cx - 0.38, y);
            cairo_curve_to(cr, cx - 0.1, y + 0.06, cx + 0.1, y + 0.06, cx + 0.38, y);
            setColour(cr, {1.0, 0.85, 0.2});
            cairo_set_line_width(cr, 0.05);
            cairo_stroke(cr);
        }
        // Two short strokes beside the point, mirrored about cx, suggest the spinning.
        for (double side : {-1.0, 1.0}) strokeLine(cr, cx + side * 0.3, 0.9, cx + side * 0.42, 0.86, {0.5, 0.5, 0.55}, 0.012);
        break;
    }
    case Shape::CarEngine: {
        // the engine of a car: a grey block with its four plugs, the belt and fan in front
        roundedRect(cr, 0.25, 0.3, 0.9, 0.55, 0.05);
        outlined(cr, {0.6, 0.62, 0.66});
        roundedRect(cr, 0.3, 0.14, 0.8, 0.18, 0.04);
        outlined(cr, {0.85, 0.2, 0.15});
        // The plugs go on after the red cover and reach from 0.06 to 0.16, so their feet overlap
        // its top edge at 0.14.
        for (int i = 0; i < 4; ++i) {
            roundedRect(cr, 0.36 + i * 0.18, 0.06, 0.06, 0.1, 0.015);
            fill(cr, {0.25, 0.25, 0.28});
        }
        circle(cr, 0.2, 0.58, 0.17);
        outlined(cr, {0.3, 0.3, 0.34});
        // Four fan blades a quarter turn apart, all turned by 0.4 radians so that they do not line
        // up with the upright and level lines of the block. At 0.13 they stay inside the wheel's
        // radius of 0.17.
        for (int i = 0; i < 4; ++i) {
            const double a = i * kPi / 2 + 0.4;
            strokeLine(cr, 0.2, 0.58, 0.2 + 0.13 * std::cos(a), 0.58 + 0.13 * std::sin(a), {0.7, 0.72, 0.76}, 0.05);
        }
        for (double y : {0.5, 0.64, 0.78}) strokeLine(cr, 0.45, y, 1.05, y, {0.48, 0.5, 0.54}, 0.02);
        break;
    }
    case Shape::Well: {
        // a round stone well under its little roof, the bucket hanging on its rope
        const Rgb stone{0.7, 0.68, 0.64};
        strokeLine(cr, 0.2, 0.2, 0.2, 0.6, {0.55, 0.36, 0.2}, 0.05);
        strokeLine(cr, 0.8, 0.2, 0.8, 0.6, {0.55, 0.36, 0.2}, 0.05);
        cairo_move_to(cr, 0.08, 0.24);
        cairo_line_to(cr, cx, 0.04);
        cairo_line_to(cr, 0.92, 0.24);
        cairo_close_path(cr);
        outlined(cr, {0.8, 0.3, 0.22});
        strokeLine(cr, cx, 0.26, cx, 0.42, {0.45, 0.4, 0.35}, 0.012);
        roundedRect(cr, cx - 0.07, 0.42, 0.14, 0.12, 0.02);
        outlined(cr, {0.5, 0.55, 0.62}, 0.012);
        // The dark opening is a full ellipse painted before the wall. The wall's upper edge dips
        // in the middle and covers the front part of it, so what remains visible is the inside of
        // the well seen over the rim.
        ellipse(cr, cx, 0.62, 0.4, 0.08);
        fill(cr, {0.2, 0.3, 0.4});
        cairo_move_to(cr, 0.1, 0.62);
        cairo_line_to(cr, 0.1, 0.9);
        cairo_curve_to(cr, 0.3, 0.99, 0.7, 0.99, 0.9, 0.9);
        cairo_line_to(cr, 0.9, 0.62);
        cairo_curve_to(cr, 0.7, 0.7, 0.3, 0.7, 0.1, 0.62);
        outlined(cr, stone);
        // Joints in two rows of stones, with the second row shifted by 0.08, half a stone. The
        // upper row has them at 0.16, 0.32, 0.48, 0.64 and 0.80, the lower one at 0.24, 0.40, 0.56
        // and 0.72.
        for (double y : {0.74, 0.84})
            for (double x = 0.16 + (y > 0.8 ? 0.08 : 0); x < 0.86; x += 0.16) {
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x, y + 0.08);
                setColour(cr, shade(stone, 0.7));
                cairo_set_line_width(cr, 0.01);
                cairo_stroke(cr);
            }
        break;
    }
    case Shape::PaperPlane: {
        // folded from a white sheet: two wings and the keel under them
        cairo_move_to(cr, 1.26, 0.2);
        cairo_line_to(cr, 0.04, 0.5);
        cairo_line_to(cr, 0.5, 0.58);
        cairo_close_path(cr);
        outlined(cr, {0.98, 0.98, 1.0});
        // The three facets share the nose at (1.26, 0.2) and get darker from one to the next,
        // which makes the folds readable. The third overlaps the second, so their order matters.
        // To move the nose, change it in all three.
        cairo_move_to(cr, 1.26, 0.2);
        cairo_line_to(cr, 0.5, 0.58);
        cairo_line_to(cr, 0.62, 0.86);
        cairo_close_path(cr);
        outlined(cr, {0.85, 0.88, 0.95});
        cairo_move_to(cr, 1.26, 0.2);
        cairo_line_to(cr, 0.62, 0.86);
        cairo_line_to(cr, 0.58, 0.62);
        cairo_close_path(cr);
        outlined(cr, {0.7, 0.75, 0.85});
        break;
    }
    case Shape::Mat: {
        // a striped mat lying flat, fringed at both ends
        const Rgb stripes[] = {{0.9, 0.35, 0.3}, {1.0, 0.8, 0.35}, {0.35, 0.6, 0.85}};
        // Six stripes of 0.197 add up to 1.182, a hair wider than the frame of 1.18 drawn next,
        // and the frame's line of 0.015 hides the difference.
        for (int i = 0; i < 6; ++i) {
            cairo_rectangle(cr, 0.16 + i * 0.197, 0.22, 0.197, 0.56);
            fill(cr, stripes[i % 3]);
        }
        cairo_rectangle(cr, 0.16, 0.22, 1.18, 0.56);
        setColour(cr, {0.5, 0.3, 0.2});
        cairo_set_line_width(cr, 0.015);
        cairo_stroke(cr);
        // Twelve threads from y = 0.25 to 0.745 at each end. The left ones run from 0.06 to the
        // mat's edge at 0.16, the right ones from its other edge at 1.34 out to 1.44.
        for (int i = 0; i < 12; ++i)
            for (double x : {0.06, 1.34}) strokeLine(cr, x, 0.25 + i * 0.045, x + 0.1, 0.25 + i * 0.045, {0.85, 0.75, 0.55}, 0.014);
        break;
    }
    case Shape::Hanky: {
        // a handkerchief folded in four, its border and a flower in the corner
        roundedRect(cr, 0.12, 0.12, 0.76, 0.76, 0.03);
        outlined(cr, {1, 1, 1});
        roundedRect(cr, 0.18, 0.18, 0.64, 0.64, 0.02);
        setColour(cr, {0.4, 0.6, 0.95});
        cairo_set_line_width(cr, 0.03);
        cairo_stroke(cr);
        strokeLine(cr, 0.12, 0.88, 0.88, 0.12, {0.85, 0.87, 0.92}, 0.012);
        // Five petals a fifth of a turn apart around (0.7, 0.7). The yellow disc after the loop
        // covers the middle, where they meet.
        for (int i = 0; i < 5; ++i) {
            const double a = i * 2 * kPi / 5;
            circle(cr, 0.7 + 0.05 * std::cos(a), 0.7 + 0.05 * std::sin(a), 0.035);
            fill(cr, {0.95, 0.45, 0.6});
        }
        circle(cr, 0.7, 0.7, 0.025);
        fill(cr, {1.0, 0.85, 0.3});
        break;
    }
    case Shape::Eraser: {
        // a rubber, half pink and half blue, lying at a slant
        cairo_save(cr);
        cairo_translate(cr, w / 2, 0.5);
        cairo_rotate(cr, -0.35);
        roundedRect(cr, -0.5, -0.16, 1.0, 0.32, 0.06);
        outlined(cr, {1.0, 0.65, 0.72});
        // The blue part lies over the pink block and shares its right end, since 0.05 + 0.45 is
        // the block's half-length of 0.5. Both are drawn around the origin of the tilted frame, so
        // they turn together.
        roundedRect(cr, 0.05, -0.16, 0.45, 0.32, 0.06);
        outlined(cr, {0.4, 0.6, 0.95});
        cairo_restore(cr);
        break;
    }
    case Shape::Intestine: {
        // the long pink tube folded to and fro in the belly, the wide bowel round it
        cairo_move_to(cr, 0.2, 0.85);
        cairo_line_to(cr, 0.12, 0.2);
        cairo_line_to(cr, 0.88, 0.2);
        cairo_line_to(cr, 0.84, 0.85);
        setColour(cr, {0.85, 0.5, 0.45});
        cairo_set_line_width(cr, 0.12);
        cairo_stroke(cr);
        // The tube is one line of 120 short segments. While t goes from 0 to 1 the line sinks from
        // about 0.39 to 0.83 and swings three and a half times from side to side by 0.24, with
        // smaller, faster waves added for the bends. Fewer steps would make the folds look
        // angular.
        for (int i = 0; i <= 120; ++i) {
            const double t = i / 120.0;
            const double x = 0.5 + 0.24 * std::sin(t * 2 * kPi * 3.5) + 0.05 * std::sin(t * 2 * kPi * 11);
            const double y = 0.34 + 0.44 * t + 0.05 * std::cos(t * 2 * kPi * 7);
            if (i == 0) cairo_move_to(cr, x, y);
            else cairo_line_to(cr, x, y);
        }
        setColour(cr, {0.75, 0.4, 0.45});
        cairo_set_line_width(cr, 0.085);
        // The same path is stroked twice, first wide and dark, then narrower and light, which
        // leaves an edge of 0.0125 on either side. The first stroke must preserve the path,
        // because cairo_stroke would clear it and nothing would be left for the second.
        cairo_stroke_preserve(cr);
        setColour(cr, {0.98, 0.66, 0.68});
        cairo_set_line_width(cr, 0.06);
        cairo_stroke(cr);
        break;
    }
    case Shape::Cauliflower: {
        // the creamy head of florets in its cup of green leaves
        for (double a : {-2.4, -1.6, -0.8, 0.0, 0.8}) leaf(cr, cx, 0.62, 0.42, kPi / 2 + a);
        const double florets[][3] = {{0.5, 0.42, 0.16}, {0.3, 0.5, 0.14}, {0.7, 0.5, 0.14}, {0.4, 0.3, 0.13},
                                     {0.6, 0.3, 0.13}, {0.5, 0.58, 0.14}, {0.25, 0.36, 0.1}, {0.75, 0.36, 0.1}};
        // Each row is a centre and a radius, painted in table order, so later florets overlap
        // earlier ones. The outlines are put on one by one and not as a single shape, which makes
        // the head look lumpy.
        for (const auto& f : florets) {
            circle(cr, f[0], f[1], f[2]);
            fillAndStroke(cr, {0.99, 0.95, 0.82}, {0.82, 0.76, 0.6}, 0.012);
        }
        break;
    }
    case Shape::CustardApple: {
        // a round green fruit covered in knobbly scales, and its half: white flesh and black seeds
        ellipse(cr, 0.4, 0.45, 0.3, 0.32);
        outlined(cr, {0.55, 0.72, 0.4});
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j) {
                const double x = 0.18 + i * 0.09 + (j % 2) * 0.045, y = 0.2 + j * 0.09;
                // The fruit is an ellipse, so the distance is divided by its two radii before it
                // is compared: 1 would be the edge. The corner point (0.18, 0.2) comes to about
                // 1.07 and is dropped, while (0.36, 0.38) comes to about 0.26 and stays. The limit
                // of 0.88 leaves room for the size of a scale.
                if (std::hypot((x - 0.4) / 0.3, (y - 0.45) / 0.32) < 0.88) {
                    circle(cr, x, y, 0.038);
                    fillAndStroke(cr, {0.62, 0.8, 0.45}, {0.4, 0.55, 0.3}, 0.008);
                }
            }
        // The half is painted after the scales and covers those that fall beneath it. This is why
        // the case does not use fruitPair: that helper paints the whole fruit and the half in one
        // go, and scales added afterwards would lie across the cut half.
        circle(cr, 0.68, 0.68, 0.25);
        outlined(cr, {0.55, 0.72, 0.4});
        circle(cr, 0.68, 0.68, 0.21);
        fill(cr, {0.98, 0.97, 0.92});
        for (double a : {0.4, 1.6, 2.8, 4.0, 5.2}) {
            ellipse(cr, 0.68 + 0.1 * std::cos(a), 0.68 + 0.1 * std::sin(a), 0.025, 0.035);
            fill(cr, {0.12, 0.1, 0.1});
        }
        break;
    }
    case Shape::Roots: {
        // a little plant cut through the soil: the leaves above, the brown roots spreading below
        cairo_rectangle(cr, 0, 0.42, w, 0.58);
        fill(cr, {0.62, 0.45, 0.3});
        strokeLine(cr, cx, 0.44, cx, 0.16, {0.35, 0.6, 0.25}, 0.03);
        for (double a : {-0.6, 0.6}) leaf(cr, cx, 0.24, 0.2, -kPi / 2 + a);
        const Rgb root{0.95, 0.88, 0.7};
        strokeLine(cr, cx, 0.42, cx, 0.9, root, 0.03);
        // Three roots leave the main one on each side, at the same heights, and drop by 0.16 as
        // they spread. The side factor mirrors them about cx.
        for (double side : {-1.0, 1.0})
            for (double y : {0.52, 0.64, 0.76}) {
                cairo_move_to(cr, cx, y);
                cairo_curve_to(cr, cx + side * 0.1, y + 0.02, cx + side * 0.18, y + 0.08, cx + side * 0.24, y + 0.16);
                setColour(cr, root);
                cairo_set_line_width(cr, 0.018);
                cairo_stroke(cr);
            }
        break;
    }
    case Shape::Tap: {
        // a shining tap on the wall, a drop falling from it
        roundedRect(cr, 0.04, 0.2, 0.14, 0.3, 0.03);
        outlined(cr, {0.7, 0.72, 0.78});
        cairo_move_to(cr, 0.16, 0.28);
        // The pipe, the bend and the spout are traced as one closed outline: along the top, round
        // the bend, across the mouth at 0.58 and back underneath. The drop that follows hangs at x
        // = 0.73, the middle of the mouth between 0.66 and 0.80.
        cairo_line_to(cr, 0.62, 0.28);
        cairo_curve_to(cr, 0.78, 0.28, 0.8, 0.36, 0.8, 0.5);
        cairo_line_to(cr, 0.8, 0.58);
        cairo_line_to(cr, 0.66, 0.58);
        cairo_line_to(cr, 0.66, 0.5);
        cairo_curve_to(cr, 0.66, 0.44, 0.64, 0.42, 0.6, 0.42);
        cairo_line_to(cr, 0.16, 0.42);
        cairo_close_path(cr);
        outlined(cr, {0.78, 0.8, 0.86});
        strokeLine(cr, 0.44, 0.28, 0.44, 0.14, {0.55, 0.57, 0.62}, 0.04);
        strokeLine(cr, 0.34, 0.12, 0.54, 0.12, {0.9, 0.25, 0.25}, 0.05);
        cairo_move_to(cr, 0.73, 0.66);
        cairo_curve_to(cr, 0.66, 0.78, 0.68, 0.86, 0.73, 0.86);
        cairo_curve_to(cr, 0.78, 0.86, 0.8, 0.78, 0.73, 0.66);
        fill(cr, {0.35, 0.62, 0.98});
        break;
    }
    case Shape::Ostrich: {
        // the big black body with its white plumes, the long bare neck and legs
        const Rgb skin{0.92, 0.7, 0.62};
        for (double x : {cx - 0.06, cx + 0.08}) {
            strokeLine(cr, x, 0.6, x - 0.02, 0.94, skin, 0.035);
            strokeLine(cr, x - 0.02, 0.94, x + 0.06, 0.95, skin, 0.03);
        }
        cairo_move_to(cr, cx - 0.06, 0.5);
        cairo_curve_to(cr, cx - 0.12, 0.36, cx - 0.2, 0.26, cx - 0.18, 0.12);
        setColour(cr, skin);
        cairo_set_line_width(cr, 0.05);
        cairo_stroke(cr);
        // The body is painted after the legs and the neck, which both start inside it, so it
        // covers their ends. The white plumes come next and lie over its rear edge.
        ellipse(cr, cx + 0.04, 0.5, 0.26, 0.16);
        outlined(cr, {0.18, 0.16, 0.18});
        for (double y : {0.42, 0.5, 0.58}) {
            ellipse(cr, cx + 0.3, y, 0.1, 0.045);
            outlined(cr, {0.98, 0.97, 0.95}, 0.01);
        }
        ellipse(cr, cx - 0.17, 0.1, 0.07, 0.055);
        outlined(cr, skin, 0.012);
        cairo_move_to(cr, cx - 0.23, 0.09);
        cairo_line_to(cr, cx - 0.32, 0.11);
        cairo_line_to(cr, cx - 0.23, 0.13);
        cairo_close_path(cr);
        fill(cr, {0.85, 0.55, 0.3});
        circle(cr, cx - 0.17, 0.09, 0.015);
        fill(cr, kInk);
        break;
    }
    case Shape::TrafficCone: {
        // the road's orange cone on its square foot, two white bands round it
        roundedRect(cr, cx - 0.4, 0.84, 0.8, 0.1, 0.03);
        outlined(cr, {0.95, 0.45, 0.1});
        cairo_move_to(cr, cx - 0.06, 0.06);
        cairo_line_to(cr, cx + 0.06, 0.06);
        cairo_line_to(cr, cx + 0.3, 0.86);
        cairo_line_to(cr, cx - 0.3, 0.86);
        cairo_close_path(cr);
        outlined(cr, {1.0, 0.5, 0.12});
        for (const double y : {0.3, 0.58}) {
            // Works out how wide the cone is at the top and bottom of a band, so that the band's
            // sides follow the slope. The cone widens from 0.06 to 0.3 between y = 0.06 and 0.86,
            // a rate of 0.3. The band at 0.3 is therefore 0.132 wide either side at the top and
            // 0.162 at the bottom. Reshaping the cone means changing these numbers.
            const double half = 0.06 + (y - 0.06) * 0.3, next = 0.06 + (y + 0.1 - 0.06) * 0.3;
            cairo_move_to(cr, cx - half, y);
            cairo_line_to(cr, cx + half, y);
            cairo_line_to(cr, cx + next, y + 0.1);
            cairo_line_to(cr, cx - next, y + 0.1);
            cairo_close_path(cr);
            fill(cr, {1, 1, 1});
        }
        break;
    }
    case Shape::Fridge: {
        // tall and white, the small freezer door above the big one, their handles
        roundedRect(cr, 0.08, 0.02, 0.54, 0.94, 0.06);
        outlined(cr, {0.96, 0.97, 1.0});
        strokeLine(cr, 0.1, 0.34, 0.6, 0.34, {0.6, 0.65, 0.72}, 0.015);
        // One handle per door: the first ends at 0.26, above the line between the doors at 0.34,
        // and the second starts below that line at 0.44.
        for (const double y : {0.12, 0.44}) strokeLine(cr, 0.52, y, 0.52, y + 0.14, {0.6, 0.62, 0.68}, 0.035);
        for (const double x : {0.16, 0.5}) {
            cairo_rectangle(cr, x, 0.95, 0.06, 0.04);
            fill(cr, {0.4, 0.42, 0.46});
        }
        break;
    }
    case Shape::DrawingCompass: {
        // the pair of compasses: two legs from the knob, a needle on one and a pencil on the other
        const Rgb metal{0.6, 0.63, 0.7};
        strokeLine(cr, cx, 0.16, cx - 0.26, 0.86, metal, 0.05);
        strokeLine(cr, cx - 0.26, 0.86, cx - 0.28, 0.96, {0.3, 0.3, 0.34}, 0.015);
        strokeLine(cr, cx, 0.16, cx + 0.22, 0.74, metal, 0.05);
        strokeLine(cr, cx + 0.22, 0.74, cx + 0.3, 0.94, {1.0, 0.8, 0.2}, 0.05);
        strokeLine(cr, cx + 0.29, 0.92, cx + 0.31, 0.97, {0.25, 0.22, 0.2}, 0.02);
        strokeLine(cr, cx - 0.14, 0.5, cx + 0.12, 0.46, metal, 0.02);
        // The knob is painted after both legs and covers the point (cx, 0.16) where they meet, so
        // it reads as the hinge.
        circle(cr, cx, 0.14, 0.06);
        outlined(cr, {0.85, 0.25, 0.25});
        strokeLine(cr, cx, 0.08, cx, 0.02, {0.3, 0.3, 0.34}, 0.03);
        break;
    }
    case Shape::GasCylinder: {
        // the kitchen's red gas cylinder: its collar and valve on top, a foot ring below
        const Rgb red{0.86, 0.2, 0.18};
        roundedRect(cr, cx - 0.16, 0.04, 0.32, 0.16, 0.04);
        setColour(cr, shade(red, 0.8));
        cairo_set_line_width(cr, 0.04);
        cairo_stroke(cr);
        roundedRect(cr, cx - 0.05, 0.12, 0.1, 0.1, 0.02);
        fill(cr, {0.75, 0.62, 0.3});
        // The tank follows the collar and the valve, whose lower edges reach its top at 0.2 and
        // are hidden by it. The foot ring comes after the tank and overlaps its bottom.
        roundedRect(cr, cx - 0.28, 0.2, 0.56, 0.7, 0.2);
        outlined(cr, red);
        roundedRect(cr, cx - 0.24, 0.88, 0.48, 0.08, 0.02);
        outlined(cr, shade(red, 0.8));
        ellipse(cr, cx - 0.14, 0.4, 0.04, 0.12);
        fill(cr, {1, 1, 1, 0.35});
        break;
    }
    case Shape::River: {
        // a blue river winding between green banks, wide near and narrow far away
        const Rgb grass{0.55, 0.8, 0.35}, water{0.3, 0.6, 0.92};
        roundedRect(cr, 0.02, 0.02, w - 0.04, 0.96, 0.08);
        fill(cr, grass);
        roundedRect(cr, 0.02, 0.02, w - 0.04, 0.2, 0.08);
        fill(cr, {0.75, 0.9, 1});
        cairo_move_to(cr, 0.6, 0.2);
        // The left bank runs from the far end down to the front, a line crosses the bottom, and
        // the right bank goes back up. The water is 0.12 wide at the horizon and 0.95 wide at the
        // front, and that difference gives the picture its depth.
        cairo_curve_to(cr, 0.35, 0.4, 0.85, 0.62, 0.15, 0.98);
        cairo_line_to(cr, 1.1, 0.98);
        cairo_curve_to(cr, 1.25, 0.6, 0.6, 0.42, 0.72, 0.2);
        cairo_close_path(cr);
        outlined(cr, water, 0.014);
        // Naming std::pair on the first element is enough: the others are bare braces and take
        // their type from it. The unpacked x and y are the middle of each ripple.
        for (auto [x, y] : {std::pair{0.62, 0.4}, {0.7, 0.62}, {0.55, 0.84}, {0.85, 0.82}}) {
            cairo_move_to(cr, x - 0.07, y);
            cairo_curve_to(cr, x - 0.03, y - 0.03, x + 0.03, y + 0.03, x + 0.07, y);
            setColour(cr, {1, 1, 1, 0.85});
            cairo_set_line_width(cr, 0.018);
            cairo_stroke(cr);
        }
        for (double x : {0.1, 0.18}) strokeLine(cr, x, 0.82, x + 0.02, 0.6, {0.3, 0.55, 0.2}, 0.02);
        circle(cr, 1.12, 0.32, 0.1);
        outlined(cr, {0.3, 0.62, 0.25});
        strokeLine(cr, 1.12, 0.42, 1.12, 0.5, {0.5, 0.32, 0.15}, 0.03);
        break;
    }
    case Shape::Zip: {
        // a zip in orange cloth (a zip's cloth, not its card's colour), closed below and open above its slider
        const Rgb cloth{0.96, 0.55, 0.2}, metal{0.78, 0.78, 0.8};
        roundedRect(cr, 0.04, 0.04, 0.72, 0.92, 0.06);
        outlined(cr, cloth);
        cairo_move_to(cr, 0.3, 0.04);
        cairo_line_to(cr, cx, 0.4);
        cairo_line_to(cr, 0.5, 0.04);
        cairo_close_path(cr);
        fill(cr, {0.95, 0.95, 0.95});
        for (int i = 0; i < 12; ++i) {
            // In the closed part the teeth alternate, starting at cx for odd i and 0.05 to its
            // left for even i, so the two sides interlock down the middle line.
            const double y = 0.42 + i * 0.045, side = i % 2 ? 0.0 : -0.05;
            roundedRect(cr, cx + side, y, 0.05, 0.03, 0.008);
            outlined(cr, metal, 0.008);
        }
        for (int i = 0; i < 5; ++i) {
            // In the open part t measures how far the tooth is above the point where the sides
            // meet at y = 0.4. The first tooth, at 0.08, has t of about 0.89 and stands about
            // 0.095 from the middle. The last, at 0.34, stands about 0.03 away. The teeth thus
            // follow the edges of the pale triangle.
            const double y = 0.08 + i * 0.065, t = (0.4 - y) / 0.36;
            for (double sgn : {-1.0, 1.0}) {
                roundedRect(cr, cx + sgn * (0.015 + 0.09 * t) - 0.025, y, 0.05, 0.03, 0.008);
                outlined(cr, metal, 0.008);
            }
        }
        // The slider and its pull go on last, over the place where the open and closed rows meet.
        roundedRect(cr, cx - 0.07, 0.34, 0.14, 0.12, 0.03);
        outlined(cr, {0.65, 0.65, 0.68});
        roundedRect(cr, cx - 0.035, 0.42, 0.07, 0.22, 0.03);
        outlined(cr, {0.7, 0.7, 0.72});
        break;
    }
    case Shape::Button: {
        // a round red shirt button with its rim and four holes
        circle(cr, 0.5, 0.5, 0.44);
        outlined(cr, {0.9, 0.25, 0.25}, 0.025);
        circle(cr, 0.5, 0.5, 0.34);
        setColour(cr, {0.7, 0.15, 0.15});
        cairo_set_line_width(cr, 0.025);
        cairo_stroke(cr);
        for (auto [x, y] : {std::pair{0.4, 0.4}, {0.6, 0.4}, {0.4, 0.6}, {0.6, 0.6}}) {
            circle(cr, x, y, 0.055);
            fill(cr, {0.45, 0.08, 0.08});
        }
        ellipse(cr, 0.32, 0.26, 0.08, 0.04);
        fill(cr, {1, 1, 1, 0.5});
        break;
    }
    case Shape::Heater: {
        // a room heater: a box with three glowing red-hot rods and heat rising from them
        roundedRect(cr, 0.1, 0.2, 1.0, 0.66, 0.06);
        outlined(cr, {0.85, 0.85, 0.88});
        roundedRect(cr, 0.18, 0.28, 0.84, 0.5, 0.03);
        fill(cr, {0.3, 0.28, 0.28});
        // A rod is a wide orange bar with a thin yellow one inside it, both centred on y, which
        // makes it look hottest in the middle.
        for (double y : {0.37, 0.53, 0.69}) {
            roundedRect(cr, 0.22, y - 0.04, 0.76, 0.08, 0.04);
            fill(cr, {1, 0.35, 0.1});
            roundedRect(cr, 0.25, y - 0.015, 0.7, 0.03, 0.015);
            fill(cr, {1, 0.85, 0.3});
        }
        for (double x : {0.2, 1.0}) {
            roundedRect(cr, x - 0.06, 0.86, 0.12, 0.08, 0.02);
            fill(cr, {0.5, 0.5, 0.52});
        }
        for (double x : {0.35, 0.6, 0.85}) {
            cairo_move_to(cr, x, 0.16);
            cairo_curve_to(cr, x - 0.05, 0.12, x + 0.05, 0.08, x, 0.03);
            setColour(cr, {1, 0.5, 0.15});
            cairo_set_line_width(cr, 0.022);
            cairo_stroke(cr);
        }
        break;
    }
    case Shape::Gate: {
        // a garden gate: two brick posts and a pair of wooden gates with rounded tops
        const Rgb wood{0.7, 0.45, 0.22}, brick{0.75, 0.35, 0.28};
        for (double x : {0.04, 1.08}) {
            cairo_rectangle(cr, x, 0.18, 0.18, 0.78);
            outlined(cr, brick);
            cairo_rectangle(cr, x - 0.03, 0.12, 0.24, 0.08);
            outlined(cr, {0.85, 0.82, 0.78});
            for (double y : {0.35, 0.55, 0.75}) strokeLine(cr, x, y, x + 0.18, y, shade(brick, 0.75), 0.01);
        }
        for (int i = 0; i < 8; ++i) {
            // The tops form a shallow arch: the outer bars start at 0.3275 and the two middle ones
            // at 0.2525. The height is 0.9 - top, so all eight bars end at 0.9. Subtracting 3.5
            // puts the peak between the fourth and fifth bars, where the line dividing the two
            // gates is drawn later.
            const double x = 0.27 + i * 0.1, top = 0.24 + 0.025 * std::abs(i - 3.5);
            roundedRect(cr, x, top, 0.07, 0.9 - top, 0.035);
            outlined(cr, wood, 0.012);
        }
        for (double y : {0.45, 0.78}) {
            cairo_rectangle(cr, 0.25, y, 0.8, 0.06);
            outlined(cr, shade(wood, 0.85), 0.012);
        }
        strokeLine(cr, 0.65, 0.3, 0.65, 0.92, shade(wood, 0.6), 0.012);
        break;
    }
    case Shape::Roof: {
        // a house drawn pale, its big red tiled roof bold, and the roof marked
        roundedRect(cr, 0.3, 0.55, 0.7, 0.4, 0.02);
        fillAndStroke(cr, {0.96, 0.94, 0.9}, {0.8, 0.78, 0.74}, 0.01);
        cairo_rectangle(cr, 0.58, 0.72, 0.14, 0.23);
        fill(cr, {0.86, 0.82, 0.76});
        // The chimney goes before the roof and reaches down to 0.36, past the roof's top edge at
        // 0.22, so the roof hides its foot.
        cairo_rectangle(cr, 0.86, 0.16, 0.1, 0.2);
        outlined(cr, {0.6, 0.3, 0.22});
        cairo_move_to(cr, 0.12, 0.6);
        cairo_line_to(cr, 0.45, 0.22);
        cairo_line_to(cr, 0.85, 0.22);
        cairo_line_to(cr, 1.18, 0.6);
        cairo_close_path(cr);
        outlined(cr, {0.85, 0.25, 0.18}, 0.022);
        for (double y : {0.35, 0.47}) {
            // Here t is how far down the roof a tile line lies, from 0 at the ridge to 1 at the
            // eaves, and both ends move outward by 0.33 over that range to follow the sloping
            // sides. At y = 0.35 t is about 0.34 and the line runs from about 0.34 to 0.96.
            const double t = (y - 0.22) / 0.38;
            strokeLine(cr, 0.45 - 0.33 * t, y, 0.85 + 0.33 * t, y, {0.62, 0.15, 0.1}, 0.014);
        }
        markPart(cr, 0.65, 0.41, 0.58, 0.26, 0.2, 0.06);
        break;
    }
    case Shape::Elbow: {
        // an arm bent at the elbow, the sleeve at the shoulder and the hand up, the elbow marked
        const Rgb skin{0.96, 0.76, 0.6}, edge{0.72, 0.5, 0.38};
        // Draws a limb as two lines, a darker one and a narrower one on top, which leaves an edge
        // of 0.0175 along each side. As the forearm follows the upper arm, it covers the edge at
        // the joint, and the sleeve goes over the upper arm in the same way.
        auto limb = [&](double x0, double y0, double x1, double y1, double width, Rgb c) {
            strokeLine(cr, x0, y0, x1, y1, shade(c, 0.7), width + 0.035);
            strokeLine(cr, x0, y0, x1, y1, c, width);
        };
        limb(0.08, 0.22, 0.5, 0.68, 0.22, skin);
        limb(0.5, 0.68, 0.84, 0.26, 0.2, skin);
        limb(0.08, 0.22, 0.22, 0.37, 0.25, {0.3, 0.55, 0.85});
        circle(cr, 0.86, 0.2, 0.12);
        fillAndStroke(cr, skin, edge, 0.02);
        markPart(cr, 0.5, 0.7, 0.15, 0.15, 0.08, 0.95);
        break;
    }
    case Shape::Bangle: {
        // three bangles lying one over another: gold, red and green
        const Rgb colours[] = {{0.95, 0.75, 0.2}, {0.88, 0.2, 0.3}, {0.3, 0.7, 0.35}};
        for (int i = 0; i < 3; ++i) {
            // Each bangle lies 0.18 to the right of and 0.14 below the one before, and overlaps it
            // because it is painted later.
            const double x = 0.32 + i * 0.18, y = 0.36 + i * 0.14;
            ellipse(cr, x, y, 0.26, 0.16);
            setColour(cr, shade(colours[i], 0.6));
            cairo_set_line_width(cr, 0.09);
            cairo_stroke(cr);
            // The ellipse has to be built again because cairo_stroke used up the first one. The
            // second stroke is narrower and brighter, so 0.0125 of the darker colour remains along
            // both edges of the band.
            ellipse(cr, x, y, 0.26, 0.16);
            setColour(cr, colours[i]);
            cairo_set_line_width(cr, 0.065);
            cairo_stroke(cr);
            for (int k = 0; k < 10; ++k) {
                const double a = k * 2 * kPi / 10;
                circle(cr, x + 0.26 * std::cos(a), y + 0.16 * std::sin(a), 0.014);
                fill(cr, {1, 1, 0.85});
            }
        }
        break;
    }
    case Shape::Earrings: {
        // a pair of gold drop earrings: a hook, a stud and a little bell with beads
        const Rgb gold{0.95, 0.75, 0.2};
        for (double x : {0.28, 0.72}) {
            cairo_arc(cr, x - 0.05, 0.14, 0.06, kPi, 2 * kPi);
            setColour(cr, shade(gold, 0.7));
            cairo_set_line_width(cr, 0.02);
            cairo_stroke(cr);
            circle(cr, x, 0.25, 0.07);
            outlined(cr, gold);
            circle(cr, x, 0.25, 0.03);
            fill(cr, {0.85, 0.15, 0.3});
            strokeLine(cr, x, 0.32, x, 0.4, shade(gold, 0.7), 0.02);
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, 0.64, 0.18, kPi, 2 * kPi);
            cairo_close_path(cr);
            outlined(cr, gold);
            // Five beads from 0.16 left of the middle to 0.16 right of it, gold for even k and red
            // for odd, so the row begins and ends with gold.
            for (int k = 0; k < 5; ++k) {
                circle(cr, x - 0.16 + k * 0.08, 0.72, 0.035);
                outlined(cr, k % 2 ? Rgb{0.85, 0.15, 0.3} : gold, 0.01);
            }
        }
        break;
    }
    case Shape::Lamp: {
        // a table lamp: a shade, its light falling below, a stem and a round foot
        cairo_move_to(cr, 0.1, 0.52);
        cairo_line_to(cr, 0.7, 0.52);
        cairo_line_to(cr, 0.65, 0.72);
        cairo_line_to(cr, 0.15, 0.72);
        cairo_close_path(cr);
        fill(cr, {1, 0.95, 0.55, 0.45});
        cairo_move_to(cr, 0.22, 0.08);
        cairo_line_to(cr, 0.58, 0.08);
        cairo_line_to(cr, 0.72, 0.52);
        cairo_line_to(cr, 0.08, 0.52);
        cairo_close_path(cr);
        outlined(cr, {0.98, 0.7, 0.25});
        // This bright ellipse lies along the lower edge of the shade and looks like its lit
        // opening. The stem follows it and the foot follows the stem, each covering the end of the
        // part before.
        ellipse(cr, cx, 0.52, 0.32, 0.04);
        fill(cr, {1, 0.95, 0.6});
        strokeLine(cr, cx, 0.54, cx, 0.86, {0.5, 0.35, 0.25}, 0.05);
        ellipse(cr, cx, 0.9, 0.22, 0.06);
        outlined(cr, {0.55, 0.38, 0.25});
        break;
    }
    case Shape::PressureCooker: {
        // a steel pressure cooker: its long black handle, the lid and the whistle on top letting off steam
        const Rgb steel{0.8, 0.82, 0.86};
        roundedRect(cr, 0.12, 0.38, 0.8, 0.52, 0.08);
        outlined(cr, steel);
        ellipse(cr, 0.52, 0.38, 0.42, 0.08);
        outlined(cr, shade(steel, 0.92));
        roundedRect(cr, 0.85, 0.33, 0.44, 0.08, 0.04);
        outlined(cr, {0.18, 0.18, 0.2});
        roundedRect(cr, 0.02, 0.48, 0.14, 0.06, 0.03);
        outlined(cr, {0.18, 0.18, 0.2});
        roundedRect(cr, 0.47, 0.22, 0.1, 0.12, 0.02);
        outlined(cr, {0.18, 0.18, 0.2});
        circle(cr, 0.52, 0.2, 0.05);
        outlined(cr, {0.18, 0.18, 0.2});
        for (double dx : {-0.06, 0.06}) {
            cairo_move_to(cr, 0.52 + dx, 0.12);
            // The multiples of dx bend the two wisps in mirror image: for dx = 0.06 the curve ends
            // 0.108 to the right of the middle, and for -0.06 as far to the left.
            cairo_curve_to(cr, 0.52 + dx * 2, 0.08, 0.52 + dx * 0.5, 0.05, 0.52 + dx * 1.8, 0.02);
            setColour(cr, {0.65, 0.75, 0.85});
            cairo_set_line_width(cr, 0.022);
            cairo_stroke(cr);
        }
        ellipse(cr, 0.3, 0.62, 0.05, 0.14);
        fill(cr, {1, 1, 1, 0.45});
        break;
    }
    case Shape::Pot: {
        // a round clay pot with its neck and rim and a painted band
        const Rgb clay{0.78, 0.42, 0.25};
        circle(cr, 0.5, 0.6, 0.36);
        outlined(cr, clay);
        roundedRect(cr, 0.36, 0.14, 0.28, 0.14, 0.03);
        outlined(cr, clay);
        // The rim is built from two ellipses around one centre, the outer in clay and the inner
        // dark, so that one looks into the mouth of the pot. They must follow the neck, whose top
        // edge they cover.
        ellipse(cr, 0.5, 0.14, 0.2, 0.05);
        outlined(cr, shade(clay, 0.85));
        ellipse(cr, 0.5, 0.14, 0.12, 0.025);
        fill(cr, {0.35, 0.18, 0.1});
        cairo_move_to(cr, 0.16, 0.55);
        // The painted zigzag has its low points at y = 0.6 for odd i and its high points at 0.53
        // for even i. It spans x from 0.16 to 0.844, just within the round body at that height.
        for (int i = 0; i <= 12; ++i) cairo_line_to(cr, 0.16 + i * 0.057, i % 2 ? 0.6 : 0.53);
        setColour(cr, {1, 0.95, 0.85});
        cairo_set_line_width(cr, 0.02);
        cairo_stroke(cr);
        ellipse(cr, 0.32, 0.45, 0.05, 0.1);
        fill(cr, {1, 1, 1, 0.3});
        break;
    }
    case Shape::Bottle: {
        // a plain water bottle: a blue cap, the neck, water inside
        roundedRect(cr, cx - 0.09, 0.02, 0.18, 0.1, 0.02);
        outlined(cr, {0.2, 0.4, 0.85});
        cairo_move_to(cr, cx - 0.08, 0.12);
        cairo_line_to(cr, cx + 0.08, 0.12);
        cairo_curve_to(cr, cx + 0.08, 0.2, cx + 0.22, 0.22, cx + 0.22, 0.32);
        cairo_line_to(cr, cx + 0.22, 0.92);
        cairo_curve_to(cr, cx + 0.22, 0.97, cx - 0.22, 0.97, cx - 0.22, 0.92);
        cairo_line_to(cr, cx - 0.22, 0.32);
        cairo_curve_to(cr, cx - 0.22, 0.22, cx - 0.08, 0.2, cx - 0.08, 0.12);
        cairo_close_path(cr);
        fillAndStroke(cr, {0.85, 0.94, 1}, {0.45, 0.6, 0.8}, 0.018);
        // The water is painted over the finished bottle and is 0.02 narrower on each side, which
        // leaves a rim of glass. It is partly transparent, and its top at 0.45 is the water level.
        roundedRect(cr, cx - 0.2, 0.45, 0.4, 0.48, 0.06);
        fill(cr, {0.45, 0.7, 0.98, 0.8});
        ellipse(cr, cx - 0.12, 0.6, 0.03, 0.2);
        fill(cr, {1, 1, 1, 0.6});
        break;
    }
    case Shape::Nail: {
        // two iron nails: a flat head, the long shank and a sharp point
        for (auto [x, y, a] : {std::tuple{0.35, 0.5, -0.5}, {0.65, 0.5, 0.35}}) {
            // Each nail is drawn upright around its own origin, head at the top and point at 0.42,
            // and the frame is then what tilts it, by -0.5 or 0.35 radians. The save and restore
            // inside the loop keep the first nail's turn from carrying over to the second, which
            // lies on top.
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, a);
            ellipse(cr, 0, -0.38, 0.12, 0.04);
            outlined(cr, {0.6, 0.62, 0.66});
            cairo_move_to(cr, -0.035, -0.36);
            cairo_line_to(cr, 0.035, -0.36);
            cairo_line_to(cr, 0.035, 0.3);
            cairo_line_to(cr, 0, 0.42);
            cairo_line_to(cr, -0.035, 0.3);
            cairo_close_path(cr);
            outlined(cr, {0.7, 0.72, 0.76});
            strokeLine(cr, -0.012, -0.32, -0.012, 0.28, {1, 1, 1, 0.7}, 0.012);
            cairo_restore(cr);
        }
        break;
    }
    case Shape::Ink: {
        // a squat glass bottle full of blue ink, its cap off, and a drop of ink beside it
        const Rgb ink{0.12, 0.2, 0.65};
        roundedRect(cr, 0.06, 0.3, 0.66, 0.64, 0.1);
        fillAndStroke(cr, {0.85, 0.92, 0.98}, {0.4, 0.5, 0.65}, 0.02);
        roundedRect(cr, 0.1, 0.42, 0.58, 0.48, 0.08);
        fill(cr, ink);
        roundedRect(cr, 0.25, 0.14, 0.28, 0.18, 0.03);
        fillAndStroke(cr, {0.85, 0.92, 0.98}, {0.4, 0.5, 0.65}, 0.02);
        // The neck is glass like the bottle, so this dark ellipse on its top edge is what makes it
        // look open and full. The drop beside the bottle uses the same colour variable.
        ellipse(cr, 0.39, 0.14, 0.14, 0.03);
        fill(cr, ink);
        ellipse(cr, 0.18, 0.6, 0.03, 0.12);
        fill(cr, {1, 1, 1, 0.45});
        cairo_move_to(cr, 0.86, 0.5);
        cairo_curve_to(cr, 0.93, 0.66, 0.97, 0.74, 0.97, 0.8);
        cairo_curve_to(cr, 0.97, 0.9, 0.75, 0.9, 0.75, 0.8);
        cairo_curve_to(cr, 0.75, 0.74, 0.79, 0.66, 0.86, 0.5);
        fill(cr, ink);
        break;
    }
    case Shape::Dragonfly: {
        // a dragonfly from above: two pairs of long clear wings, big eyes, a long thin body
        const Rgb body{0.1, 0.55, 0.85};
        // The sgn factor flips both the offset from the body's axis and the turn, so the lower
        // wings mirror the upper ones. The front pair sits at x = 0.36 and turns by 0.3, the hind
        // pair at 0.53 and turns by 0.55. The body is painted later and covers the wing roots.
        for (double sgn : {-1.0, 1.0})
            for (double dx : {0.0, 0.17}) {
                cairo_save(cr);
                cairo_translate(cr, 0.36 + dx, 0.5 + sgn * 0.2);
                cairo_rotate(cr, sgn * (dx > 0 ? 0.55 : 0.3));
                ellipse(cr, 0, 0, 0.09, 0.24);
                fillAndStroke(cr, {0.6, 0.85, 1, 0.75}, {0.2, 0.45, 0.7}, 0.014);
                cairo_restore(cr);
            }
        roundedRect(cr, 0.38, 0.46, 0.6, 0.08, 0.04);
        outlined(cr, body, 0.014);
        for (int i = 0; i < 5; ++i) strokeLine(cr, 0.55 + i * 0.085, 0.46, 0.55 + i * 0.085, 0.54, shade(body, 0.6), 0.012);
        ellipse(cr, 0.38, 0.5, 0.1, 0.075);
        outlined(cr, body);
        for (double dy : {-0.055, 0.055}) {
            circle(cr, 0.24, 0.5 + dy, 0.065);
            outlined(cr, {0.15, 0.55, 0.3});
        }
        break;
    }
    case Shape::Radish: {
        // a round pink-red radish with its thin white tail and a tuft of leaves
        leaf(cr, 0.4, 0.34, 0.3, -1.9);
        leaf(cr, 0.4, 0.34, 0.32, -1.3);
        leaf(cr, 0.4, 0.34, 0.28, -0.7);
        // The tail is painted before the round root, whose lower edge at 0.84 then covers the
        // tail's broad top at 0.78.
        cairo_move_to(cr, 0.4, 0.98);
        cairo_curve_to(cr, 0.38, 0.85, 0.36, 0.82, 0.3, 0.78);
        cairo_line_to(cr, 0.5, 0.78);
        cairo_curve_to(cr, 0.44, 0.82, 0.42, 0.85, 0.4, 0.98);
        outlined(cr, {0.97, 0.95, 0.92}, 0.012);
        circle(cr, 0.4, 0.58, 0.26);
        outlined(cr, {0.9, 0.22, 0.4});
        ellipse(cr, 0.32, 0.5, 0.06, 0.09);
        fill(cr, {1, 1, 1, 0.4});
        break;
    }
    case Shape::Plum: {
        // a dark purple plum with its stalk and leaf, and a half showing its yellow flesh and stone
        fruitPair(cr, {0.48, 0.16, 0.45}, {0.98, 0.82, 0.35}, 0.28, 0.3);
        ellipse(cr, 0.68, 0.68, 0.07, 0.1);
        fill(cr, {0.6, 0.35, 0.2});
        strokeLine(cr, 0.4, 0.16, 0.44, 0.06, {0.4, 0.28, 0.15}, 0.025);
        leaf(cr, 0.43, 0.08, 0.2, -0.3);
        break;
    }
    case Shape::Lime: {
        // two small round green limes, one cut to show its pale green segments
        ellipse(cr, 0.36, 0.42, 0.24, 0.22);
        outlined(cr, {0.38, 0.68, 0.18});
        ellipse(cr, 0.28, 0.34, 0.06, 0.04);
        fill(cr, {1, 1, 1, 0.35});
        circle(cr, 0.68, 0.7, 0.22);
        outlined(cr, {0.38, 0.68, 0.18});
        circle(cr, 0.68, 0.7, 0.18);
        fill(cr, {0.82, 0.93, 0.5});
        // Eight lines, 45 degrees apart and 0.17 long, which keeps them inside the flesh radius of
        // 0.18. This case sets its own centre, (0.68, 0.7), and does not share the one in
        // fruitPair.
        for (int i = 0; i < 8; ++i) {
            const double a = i * 2 * kPi / 8;
            strokeLine(cr, 0.68, 0.7, 0.68 + 0.17 * std::cos(a), 0.7 + 0.17 * std::sin(a), {0.95, 1, 0.85}, 0.014);
        }
        leaf(cr, 0.38, 0.2, 0.18, -0.5);
        break;
    }
    case Shape::Laddu: {
        // three round orange laddus heaped on a plate, grainy on the outside
        const Rgb sweet{0.98, 0.66, 0.18};
        ellipse(cr, 0.5, 0.84, 0.46, 0.1);
        outlined(cr, {0.85, 0.85, 0.9});
        // The third sweet is the upper one and comes last, so it rests in front of the two beneath
        // it.
        for (auto [x, y] : {std::pair{0.3, 0.64}, {0.7, 0.64}, {0.5, 0.36}}) {
            circle(cr, x, y, 0.21);
            outlined(cr, sweet);
            for (int i = 0; i < 14; ++i) {
                // Spreads the grains evenly over a disc by winding them outward: each is turned
                // 2.4 radians further than the last, and the square root keeps the spacing equal,
                // where a plain fraction would crowd the middle. The distance goes from about
                // 0.028 for i = 0 to about 0.147 for i = 13, inside the sweet's radius of 0.21.
                const double a = i * 2.4, r = 0.15 * std::sqrt((i + 0.5) / 14);
                circle(cr, x + r * std::cos(a), y + r * std::sin(a), 0.014);
                fill(cr, shade(sweet, 0.8));
            }
            ellipse(cr, x - 0.08, y - 0.09, 0.05, 0.03);
            fill(cr, {1, 1, 1, 0.4});
        }
        break;
    }
    case Shape::WetTowel: {
        // the towel, darker where it is soaked, dripping
        towel(cr, {0.2, 0.42, 0.78}, 0.08, 0.66);
        // The towel ends at 0.74 and its fringe at 0.81 with the values above. The drops have
        // their points at 0.82, 0.87 and 0.81, so they hang at or just below the threads.
        for (auto [x, y] : {std::pair{0.2, 0.88}, {0.42, 0.93}, {0.6, 0.87}}) {
            cairo_move_to(cr, x, y - 0.06);
            cairo_curve_to(cr, x + 0.04, y, x + 0.03, y + 0.035, x, y + 0.035);
            cairo_curve_to(cr, x - 0.03, y + 0.035, x - 0.04, y, x, y - 0.06);
            fill(cr, {0.35, 0.65, 1});
        }
        break;
    }
    case Shape::GoodsTrain: {
        // an engine pulling two goods wagons: one heaped with logs, one with crates
        strokeLine(cr, 0.02, 0.92, 1.48, 0.92, {0.45, 0.4, 0.38}, 0.03);
        roundedRect(cr, 1.08, 0.3, 0.38, 0.5, 0.05);
        outlined(cr, {0.85, 0.25, 0.2});
        roundedRect(cr, 1.2, 0.36, 0.2, 0.16, 0.02);
        fill(cr, {0.8, 0.92, 1});
        roundedRect(cr, 1.1, 0.14, 0.1, 0.18, 0.02);
        outlined(cr, {0.25, 0.25, 0.28});
        for (double x : {1.16, 1.38}) wheel(cr, x, 0.82, 0.08);
        roundedRect(cr, 0.56, 0.56, 0.46, 0.24, 0.03);
        outlined(cr, {0.3, 0.5, 0.75});
        // Stacks the logs so that they nest: even columns hold three and odd columns two, and the
        // odd ones sit 0.045 lower, half the step of 0.09. The first column has centres at 0.5,
        // 0.41 and 0.32, the second at 0.545 and 0.455.
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < (i % 2 ? 2 : 3); ++j) {
                circle(cr, 0.64 + i * 0.1, 0.5 - j * 0.09 + (i % 2) * 0.045, 0.05);
                outlined(cr, {0.72, 0.5, 0.28}, 0.012);
            }
        for (double x : {0.66, 0.92}) wheel(cr, x, 0.82, 0.07);
        roundedRect(cr, 0.04, 0.64, 0.46, 0.16, 0.02);
        outlined(cr, {0.4, 0.62, 0.35});
        for (auto [x, y, b] : {std::tuple{0.06, 0.38, 0.2}, {0.28, 0.46, 0.18}, {0.3, 0.3, 0.14}}) {
            // The height is worked out from where the crate stands. A crate whose top is above
            // 0.35 rests on another at 0.46, and the rest stand on the wagon at 0.64. The first is
            // thus 0.26 high, the second 0.18 and the third 0.16. A new crate has to fit one of
            // these two floors.
            cairo_rectangle(cr, x, y, b, (y < 0.35 ? 0.46 : 0.64) - y);
            outlined(cr, {0.85, 0.65, 0.38});
        }
        for (double x : {0.14, 0.4}) wheel(cr, x, 0.82, 0.07);
        // The couplings are 0.06 long and fill the gaps between the cars exactly: 0.50 to 0.56
        // between the wagons, and 1.02 to 1.08 before the engine.
        for (double x : {0.53, 1.05}) strokeLine(cr, x - 0.03, 0.72, x + 0.03, 0.72, {0.25, 0.25, 0.28}, 0.03);
        break;
    }
    // The three face pictures paint the same face and then put the mark over it, so a change in
    // face moves the features under rings placed by literal numbers. This ring is centred at y =
    // 0.3, between the hair and the eyes at 0.5.
    case Shape::Forehead:
        face(cr);
        markPart(cr, 0.5, 0.3, 0.22, 0.08, 0.92, 0.05);
        break;
    case Shape::Chin:
        face(cr);
        markPart(cr, 0.5, 0.89, 0.12, 0.05, 0.95, 0.97);
        break;
    case Shape::Cheeks:
        face(cr);
        for (double x : {0.3, 0.7}) {
            circle(cr, x, 0.63, 0.07);
            fill(cr, {0.95, 0.5, 0.5, 0.6});
            // Each cheek gets its own ring and arrow, with the tail in the lower corner on its own
            // side. The two arrows therefore do not cross the face or each other.
            markPart(cr, x, 0.63, 0.1, 0.09, x < 0.5 ? 0.04 : 0.96, 0.95);
        }
        break;
    case Shape::Sugar: {
        // a blue bowl heaped with white sugar, and two sugar cubes beside it
        cairo_move_to(cr, 0.12, 0.52);
        cairo_curve_to(cr, 0.2, 0.22, 0.68, 0.22, 0.76, 0.52);
        fillAndStroke(cr, {1, 1, 1}, {0.75, 0.75, 0.8}, 0.015);
        for (int i = 0; i < 16; ++i) {
            // Subtracting the floor leaves the fractional part, which scatters the grains across
            // the heap in the same way on each run. For i = 1 it is 0.37 and x is about 0.378; for
            // i = 3 it is 0.11 and x is about 0.253. The rows repeat after every four grains.
            circle(cr, 0.2 + (i * 0.37 - std::floor(i * 0.37)) * 0.48, 0.36 + (i % 4) * 0.035, 0.008);
            fill(cr, {0.7, 0.72, 0.78});
        }
        cairo_move_to(cr, 0.06, 0.52);
        cairo_line_to(cr, 0.82, 0.52);
        cairo_curve_to(cr, 0.8, 0.82, 0.62, 0.88, 0.44, 0.88);
        cairo_curve_to(cr, 0.26, 0.88, 0.08, 0.82, 0.06, 0.52);
        cairo_close_path(cr);
        outlined(cr, {0.35, 0.6, 0.9});
        // A cube is a front square and one six-cornered shape for its top and right side together,
        // shifted by 0.05 right and 0.04 up from the front corners. The second cube is painted
        // later and so stands in front of the first.
        for (auto [x, y] : {std::pair{0.86, 0.66}, {0.98, 0.8}}) {
            cairo_rectangle(cr, x, y, 0.17, 0.15);
            fillAndStroke(cr, {1, 1, 1}, {0.7, 0.72, 0.78}, 0.014);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + 0.05, y - 0.04);
            cairo_line_to(cr, x + 0.22, y - 0.04);
            cairo_line_to(cr, x + 0.22, y + 0.11);
            cairo_line_to(cr, x + 0.17, y + 0.15);
            cairo_line_to(cr, x + 0.17, y);
            cairo_close_path(cr);
            fillAndStroke(cr, {0.9, 0.92, 0.95}, {0.7, 0.72, 0.78}, 0.014);
        }
        break;
    }
    case Shape::Ghee: {
        // a glass jar full of golden ghee, its lid on and a spoon standing in it
        roundedRect(cr, cx - 0.32, 0.2, 0.64, 0.74, 0.1);
        fillAndStroke(cr, {0.92, 0.95, 0.98}, {0.55, 0.6, 0.7}, 0.018);
        roundedRect(cr, cx - 0.28, 0.34, 0.56, 0.56, 0.08);
        fill(cr, {0.98, 0.8, 0.3});
        for (int i = 0; i < 10; ++i) {
            // The fractional part spreads the specks sideways, and i % 5 gives the row, so each of
            // the five rows holds two. They lie between y = 0.44 and 0.80, within the ghee.
            circle(cr, cx - 0.22 + (i * 0.61 - std::floor(i * 0.61)) * 0.44, 0.44 + (i % 5) * 0.09, 0.012);
            fill(cr, {1, 0.92, 0.6});
        }
        roundedRect(cr, cx - 0.3, 0.08, 0.6, 0.14, 0.04);
        outlined(cr, {0.85, 0.3, 0.22});
        ellipse(cr, cx - 0.18, 0.55, 0.03, 0.16);
        fill(cr, {1, 1, 1, 0.5});
        break;
    }
    case Shape::Bajra: {
        // a head of pearl millet: a long thick spike of little grey-green grains on its stalk
        stalk(cr, cx, 0.6);
        roundedRect(cr, cx - 0.12, 0.04, 0.24, 0.6, 0.12);
        outlined(cr, {0.6, 0.62, 0.45});
        for (int j = 0; j < 11; ++j)
            for (int i = 0; i < 4; ++i) {
                // Odd rows move right by 0.026, about half the spacing, so the grains interlock.
                // The constant -0.013 shifts both kinds of row back by half of that, which keeps
                // the pattern balanced about cx: even rows start at -0.093 and odd rows end at
                // +0.092.
                circle(cr, cx - 0.08 + i * 0.053 + (j % 2) * 0.026 - 0.013, 0.1 + j * 0.048, 0.022);
                outlined(cr, {0.72, 0.72, 0.55}, 0.006);
            }
        break;
    }
    case Shape::Jowar: {
        // a head of sorghum: a loose heap of round cream grains at the top of its stalk
        stalk(cr, cx, 0.5);
        for (int j = 0; j < 6; ++j) {
            // The head swells and narrows again: the six rows hold 3, 5, 7, 7, 5 and 3 grains. The
            // min measures the distance to the nearer end of the head.
            const int n = 3 + std::min(j, 5 - j) * 2;
            for (int i = 0; i < n; ++i) {
                // Subtracting (n - 1) / 2.0 centres a row on cx, so a row of seven runs from -0.21
                // to 0.21. Dividing by 2.0 would keep rows with an even number of grains centred
                // as well.
                circle(cr, cx + (i - (n - 1) / 2.0) * 0.07, 0.1 + j * 0.075, 0.038);
                outlined(cr, {0.95, 0.85, 0.62}, 0.01);
            }
        }
        break;
    }
    case Shape::Stem: {
        // a flower on its long green stem, the stem marked
        const Rgb green{0.3, 0.62, 0.25};
        // The stem is two lines on top of each other, with the lighter one narrower, so an edge of
        // 0.01 shows on both sides. The flower comes later and covers the stem's upper end, and
        // the mark goes on last so that nothing hides it.
        strokeLine(cr, cx, 0.3, cx, 0.95, shade(green, 0.7), 0.06);
        strokeLine(cr, cx, 0.3, cx, 0.95, green, 0.04);
        leaf(cr, cx, 0.75, 0.22, -0.5);
        leaf(cr, cx, 0.65, 0.22, -2.6);
        for (int i = 0; i < 6; ++i) {
            const double a = i * kPi / 3;
            circle(cr, cx + 0.12 * std::cos(a), 0.2 + 0.12 * std::sin(a), 0.09);
            outlined(cr, {0.95, 0.35, 0.45});
        }
        circle(cr, cx, 0.2, 0.07);
        outlined(cr, {1, 0.82, 0.2});
        markPart(cr, cx, 0.58, 0.08, 0.2, 0.06, 0.98);
        break;
    }
    case Shape::Lily: {
        // a lily open wide: six long pointed petals, pink-striped, and orange stamens
        for (int i = 0; i < 6; ++i) {
            // The petals start at 30 degrees and are 60 apart, while the stamens in the second
            // loop start at 0. Each stamen therefore points between two petals.
            const double a = i * kPi / 3 + kPi / 6;
            cairo_save(cr);
            cairo_translate(cr, 0.5, 0.5);
            cairo_rotate(cr, a);
            cairo_move_to(cr, 0, 0);
            // A petal is drawn along the x axis from the flower's centre to a point at 0.48,
            // widest along the way. The turned frame places it, so all six share one pair of
            // curves. Its stripe is drawn in the same frame, before the restore.
            cairo_curve_to(cr, 0.1, -0.18, 0.32, -0.14, 0.48, 0);
            cairo_curve_to(cr, 0.32, 0.14, 0.1, 0.18, 0, 0);
            fillAndStroke(cr, {1, 0.9, 0.93}, {0.85, 0.45, 0.6}, 0.014);
            strokeLine(cr, 0.05, 0, 0.32, 0, {0.92, 0.45, 0.6}, 0.025);
            cairo_restore(cr);
        }
        for (int i = 0; i < 6; ++i) {
            const double a = i * kPi / 3;
            strokeLine(cr, 0.5, 0.5, 0.5 + 0.16 * std::cos(a), 0.5 + 0.16 * std::sin(a), {0.6, 0.75, 0.3}, 0.012);
            ellipse(cr, 0.5 + 0.17 * std::cos(a), 0.5 + 0.17 * std::sin(a), 0.025, 0.015);
            fill(cr, {0.85, 0.4, 0.1});
        }
        break;
    }
    case Shape::Orchid: {
        // a purple orchid: three narrow sepals, two broad petals and the dark frilled lip below
        const Rgb petal{0.82, 0.5, 0.88}, deep{0.58, 0.12, 0.55};
        // One sepal points straight up and the other two point down to either side, at 36 and 144
        // degrees, because positive angles go downward here. They come first, so the broad petals
        // and the lip lie in front of them.
        for (double a : {-kPi / 2, kPi / 5, kPi - kPi / 5}) {
            cairo_save(cr);
            cairo_translate(cr, 0.5, 0.48);
            cairo_rotate(cr, a);
            ellipse(cr, 0.24, 0, 0.22, 0.08);
            outlined(cr, petal);
            cairo_restore(cr);
        }
        for (double sgn : {-1.0, 1.0}) {
            ellipse(cr, 0.5 + sgn * 0.22, 0.42, 0.2, 0.16);
            outlined(cr, petal);
            ellipse(cr, 0.5 + sgn * 0.2, 0.42, 0.1, 0.07);
            fill(cr, {0.92, 0.72, 0.95});
        }
        cairo_move_to(cr, 0.4, 0.52);
        cairo_curve_to(cr, 0.3, 0.7, 0.36, 0.84, 0.5, 0.84);
        cairo_curve_to(cr, 0.64, 0.84, 0.7, 0.7, 0.6, 0.52);
        cairo_close_path(cr);
        outlined(cr, deep);
        ellipse(cr, 0.5, 0.54, 0.06, 0.05);
        outlined(cr, {1, 0.85, 0.2}, 0.012);
        break;
    }
    case Shape::Kingfisher: {
        // a kingfisher on a branch: big head, long dagger beak, bright blue back and an orange breast
        const Rgb blue{0.1, 0.55, 0.88}, orange{0.96, 0.5, 0.15};
        strokeLine(cr, 0.15, 0.84, 1.05, 0.8, {0.5, 0.32, 0.15}, 0.05);
        cairo_move_to(cr, 0.66, 0.66);
        cairo_line_to(cr, 0.86, 0.96);
        cairo_line_to(cr, 0.72, 0.98);
        cairo_line_to(cr, 0.56, 0.72);
        cairo_close_path(cr);
        outlined(cr, shade(blue, 0.85));
        cairo_save(cr);
        cairo_translate(cr, 0.55, 0.56);
        cairo_rotate(cr, 0.5);
        ellipse(cr, 0, 0, 0.18, 0.27);
        outlined(cr, blue);
        // The body's ellipse is traced again, this time as a clip, so that the orange breast,
        // which is wider than the body on the left, gets cut to its outline. The restore
        // afterwards ends both the clip and the tilt, and without it the wing, beak and head would
        // be cut as well.
        ellipse(cr, 0, 0, 0.18, 0.27);
        cairo_clip(cr);
        ellipse(cr, -0.12, 0.04, 0.13, 0.3);
        fill(cr, orange);
        cairo_restore(cr);
        ellipse(cr, 0.62, 0.52, 0.1, 0.18);
        outlined(cr, shade(blue, 0.8), 0.012);
        cairo_move_to(cr, 0.32, 0.25);
        cairo_line_to(cr, 0.02, 0.33);
        cairo_line_to(cr, 0.32, 0.37);
        cairo_close_path(cr);
        outlined(cr, {0.2, 0.18, 0.18}, 0.012);
        // The head is painted over the broad end of the beak, whose base at x = 0.32 lies inside
        // it, so the beak seems to grow out of the face.
        circle(cr, 0.44, 0.3, 0.16);
        outlined(cr, blue);
        ellipse(cr, 0.42, 0.38, 0.1, 0.05);
        fill(cr, orange);
        ellipse(cr, 0.34, 0.42, 0.06, 0.04);
        fill(cr, {1, 1, 1});
        circle(cr, 0.42, 0.27, 0.035);
        fill(cr, {0.1, 0.1, 0.1});
        for (double x : {0.5, 0.58}) strokeLine(cr, x, 0.76, x - 0.02, 0.82, {0.9, 0.3, 0.2}, 0.025);
        break;
    }
    case Shape::Vulture: {
        // a vulture hunched on a branch: dark brown wings, a white ruff and a bare pink head with a hooked beak
        const Rgb brown{0.38, 0.26, 0.18};
        strokeLine(cr, 0.1, 0.92, 0.95, 0.9, {0.5, 0.32, 0.15}, 0.05);
        cairo_move_to(cr, 0.3, 0.4);
        cairo_curve_to(cr, 0.35, 0.25, 0.85, 0.25, 0.88, 0.5);
        cairo_curve_to(cr, 0.9, 0.7, 0.85, 0.85, 0.75, 0.92);
        cairo_line_to(cr, 0.45, 0.9);
        cairo_curve_to(cr, 0.3, 0.8, 0.26, 0.6, 0.3, 0.4);
        cairo_close_path(cr);
        outlined(cr, brown);
        // The feather lines start 0.07 apart at the top and end 0.06 apart at the bottom, so they
        // draw together slightly toward the tail.
        for (int i = 0; i < 4; ++i) {
            cairo_move_to(cr, 0.55 + i * 0.07, 0.45);
            cairo_curve_to(cr, 0.58 + i * 0.07, 0.6, 0.6 + i * 0.06, 0.75, 0.58 + i * 0.06, 0.9);
            setColour(cr, shade(brown, 0.7));
            cairo_set_line_width(cr, 0.014);
            cairo_stroke(cr);
        }
        for (int i = 0; i < 9; ++i) {
            // The angles go from 0.9 to 1.94 times kPi, the upper half of an ellipse centred at x
            // = 0.52. The overlapping pale discs form the ruff, and the neck is stroked afterwards
            // so that it rises out of them.
            const double a = kPi * (0.9 + i * 0.13);
            circle(cr, 0.42 + 0.12 * std::cos(a) + 0.1, 0.4 + 0.07 * std::sin(a), 0.05);
            fill(cr, {0.97, 0.95, 0.9});
        }
        strokeLine(cr, 0.42, 0.38, 0.3, 0.22, {0.9, 0.68, 0.65}, 0.07);
        circle(cr, 0.27, 0.17, 0.1);
        outlined(cr, {0.92, 0.7, 0.66});
        cairo_move_to(cr, 0.19, 0.13);
        cairo_curve_to(cr, 0.08, 0.13, 0.05, 0.2, 0.07, 0.26);
        cairo_curve_to(cr, 0.1, 0.22, 0.14, 0.2, 0.2, 0.21);
        cairo_close_path(cr);
        outlined(cr, {0.95, 0.8, 0.3}, 0.012);
        circle(cr, 0.25, 0.14, 0.025);
        fill(cr, {0.1, 0.1, 0.1});
        for (double x : {0.5, 0.62}) strokeLine(cr, x, 0.86, x, 0.92, {0.55, 0.55, 0.5}, 0.03);
        break;
    }
    case Shape::Quail: {
        // a plump little quail on the ground: round speckled brown body, small striped head, short tail
        const Rgb brown{0.66, 0.48, 0.3};
        ellipse(cr, cx, 0.96, 0.5, 0.03);
        fill(cr, {0.5, 0.4, 0.3, 0.35});
        for (double x : {0.46, 0.6}) strokeLine(cr, x, 0.8, x, 0.94, {0.8, 0.6, 0.45}, 0.025);
        cairo_move_to(cr, 0.85, 0.5);
        cairo_line_to(cr, 1.06, 0.46);
        cairo_line_to(cr, 0.92, 0.64);
        cairo_close_path(cr);
        outlined(cr, shade(brown, 0.8));
        ellipse(cr, 0.58, 0.6, 0.34, 0.24);
        outlined(cr, brown);
        for (int i = 0; i < 18; ++i) {
            // Places the speckles in the same outward winding as the grains on the laddus, with 18
            // steps and a radius up to about 0.197. The next line stretches x by 1.4 to suit the
            // oval body, which gives at most 0.276 sideways, inside its half-width of 0.34.
            const double a = i * 2.4, r = 0.2 * std::sqrt((i + 0.5) / 18);
            const double x = 0.6 + r * 1.4 * std::cos(a), y = 0.6 + r * std::sin(a);
            cairo_arc(cr, x, y, 0.025, 0, kPi);
            setColour(cr, {1, 0.95, 0.85});
            cairo_set_line_width(cr, 0.012);
            // Each speckle is stroked on its own, and that clears the path. A single stroke after
            // the loop would join the small arcs with straight lines, because cairo_arc connects
            // to the current point.
            cairo_stroke(cr);
        }
        circle(cr, 0.28, 0.38, 0.13);
        outlined(cr, brown);
        cairo_arc(cr, 0.28, 0.38, 0.09, kPi * 1.1, kPi * 1.9);
        setColour(cr, {1, 0.97, 0.9});
        cairo_set_line_width(cr, 0.018);
        cairo_stroke(cr);
        circle(cr, 0.24, 0.37, 0.025);
        fill(cr, {0.1, 0.1, 0.1});
        cairo_move_to(cr, 0.16, 0.36);
        cairo_line_to(cr, 0.08, 0.4);
        cairo_line_to(cr, 0.16, 0.42);
        cairo_close_path(cr);
        fill(cr, {0.35, 0.3, 0.28});
        break;
    }
    case Shape::Saree: {
        // a lady in a pink saree: pleats down the front, a gold border, the end draped over her shoulder
        const Rgb pink{0.92, 0.3, 0.55}, gold{0.98, 0.78, 0.25}, skin{0.85, 0.6, 0.45};
        cairo_move_to(cr, cx - 0.1, 0.42);
        cairo_line_to(cr, cx + 0.1, 0.42);
        cairo_line_to(cr, cx + 0.28, 0.96);
        cairo_line_to(cr, cx - 0.28, 0.96);
        cairo_close_path(cr);
        outlined(cr, pink);
        cairo_rectangle(cr, cx - 0.28, 0.9, 0.56, 0.06);
        fill(cr, gold);
        // The pleats fan out: each starts at dx from the middle and ends at 2.5 times dx, so the
        // outer ones go from 0.04 to 0.1 while the skirt widens around them.
        for (double dx : {-0.04, 0.0, 0.04}) strokeLine(cr, cx + dx, 0.5, cx + dx * 2.5, 0.9, shade(pink, 0.75), 0.012);
        roundedRect(cr, cx - 0.12, 0.28, 0.24, 0.16, 0.05);
        outlined(cr, {0.95, 0.65, 0.2});
        for (double sgn : {-1.0, 1.0}) strokeLine(cr, cx + sgn * 0.12, 0.32, cx + sgn * 0.2, 0.56, skin, 0.06);
        // The draped end comes after the skirt, blouse and arms, so it crosses in front of them.
        // Its gold lines repeat the corner points of this shape and have to be changed together
        // with it.
        cairo_move_to(cr, cx + 0.1, 0.48);
        cairo_line_to(cr, cx - 0.14, 0.27);
        cairo_line_to(cr, cx - 0.24, 0.7);
        cairo_line_to(cr, cx - 0.14, 0.72);
        cairo_line_to(cr, cx - 0.06, 0.36);
        cairo_line_to(cr, cx + 0.14, 0.56);
        cairo_close_path(cr);
        outlined(cr, pink);
        strokeLine(cr, cx - 0.24, 0.7, cx - 0.14, 0.72, gold, 0.03);
        strokeLine(cr, cx - 0.14, 0.27, cx - 0.24, 0.7, gold, 0.02);
        circle(cr, cx, 0.16, 0.1);
        fillAndStroke(cr, skin, shade(skin, 0.7), 0.015);
        // The hair is the upper half of a circle as wide as the head, placed 0.01 higher, so the
        // lower part of the face stays free. The bun is a separate disc at the upper right.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, 0.15, 0.1, kPi, 2 * kPi);
        cairo_close_path(cr);
        fill(cr, {0.15, 0.1, 0.08});
        circle(cr, cx + 0.1, 0.1, 0.045);
        fill(cr, {0.15, 0.1, 0.08});
        circle(cr, cx, 0.17, 0.015);
        fill(cr, {0.85, 0.1, 0.15});
        break;
    }
    case Shape::Starfish: {
        // an orange starfish: five fat rounded arms, bumpy, with a little face-free middle
        const Rgb orange{0.98, 0.55, 0.25};
        cairo_save(cr);
        // Moves the origin to the middle of the starfish, so the outline and the bumps can be
        // worked out from angles and distances alone.
        cairo_translate(cr, 0.5, 0.53);
        cairo_move_to(cr, 0, -0.46);
        for (int i = 0; i < 5; ++i) {
            // Each pass draws one side of an arm and the near side of the next: a is the direction
            // of the tip it starts from, b the notch 36 degrees further on and c the next tip.
            // Tips lie at 0.46 and notches at 0.18. The fifth pass ends where the first began, so
            // the starting point must stay at distance 0.46 in direction -kPi / 2.
            const double a = -kPi / 2 + i * 2 * kPi / 5, b = a + kPi / 5, c = a + 2 * kPi / 5;
            cairo_curve_to(cr, 0.1 * std::cos(a) + 0.08 * std::cos(b), 0.1 * std::sin(a) + 0.08 * std::sin(b) - 0.0,
                           0.2 * std::cos(b), 0.2 * std::sin(b), 0.18 * std::cos(b), 0.18 * std::sin(b));
            cairo_curve_to(cr, 0.2 * std::cos(b), 0.2 * std::sin(b), 0.1 * std::cos(c) + 0.08 * std::cos(b),
                           0.1 * std::sin(c) + 0.08 * std::sin(b), 0.46 * std::cos(c), 0.46 * std::sin(c));
        }
        cairo_close_path(cr);
        outlined(cr, orange, 0.02);
        for (int i = 0; i < 5; ++i) {
            const double a = -kPi / 2 + i * 2 * kPi / 5;
            for (double r : {0.12, 0.22, 0.32}) {
                circle(cr, r * std::cos(a), r * std::sin(a), 0.03);
                fill(cr, {1, 0.85, 0.6});
            }
        }
        cairo_restore(cr);
        break;
    }
    case Shape::Spinach: {
        // a bunch of spinach: broad dark green leaves on pale stalks, tied at the bottom
        const Rgb green{0.18, 0.5, 0.2};
        for (double a : {-0.5, -0.2, 0.1, 0.4, -0.05}) {
            cairo_save(cr);
            cairo_translate(cr, cx, 0.82);
            // All leaves turn about the same point, (cx, 0.82), where the red tie is painted
            // later. That makes them fan out like a bunch held at the bottom.
            cairo_rotate(cr, a);
            strokeLine(cr, 0, 0, 0, -0.35, {0.7, 0.82, 0.5}, 0.03);
            ellipse(cr, 0, -0.52, 0.15, 0.26);
            // The list ends with -0.05, so that leaf lies in front, and it gets a different shade
            // to set it apart. The exact comparison of doubles works because a is a copy of the
            // very same literal. Changing the number in the list means changing it here too.
            outlined(cr, a == -0.05 ? shade(green, 1.2) : green);
            strokeLine(cr, 0, -0.32, 0, -0.72, {0.55, 0.78, 0.45}, 0.014);
            cairo_restore(cr);
        }
        roundedRect(cr, cx - 0.08, 0.78, 0.16, 0.06, 0.02);
        fill(cr, {0.85, 0.25, 0.2});
        strokeLine(cr, cx - 0.03, 0.84, cx - 0.04, 0.97, {0.7, 0.82, 0.5}, 0.025);
        strokeLine(cr, cx + 0.03, 0.84, cx + 0.05, 0.97, {0.7, 0.82, 0.5}, 0.025);
        break;
    }
    case Shape::Jasmine: {
        // a sprig of jasmine: small white five-petalled flowers and a bud among green leaves
        leaf(cr, 0.5, 0.52, 0.46, 0.5);
        leaf(cr, 0.5, 0.52, 0.46, 2.6);
        leaf(cr, 0.5, 0.52, 0.4, -1.6);
        // The third value sizes the whole flower: petals sit at 0.55 of it with a radius of 0.42
        // of it, so the flower reaches 0.97 of r. For r = 0.22 that is petals of about 0.092 at
        // 0.121 from the middle. The leaves are painted earlier and show between the flowers.
        for (auto [x, y, r] : {std::tuple{0.3, 0.34, 0.22}, {0.7, 0.34, 0.21}, {0.5, 0.7, 0.23}}) {
            for (int i = 0; i < 5; ++i) {
                const double a = -kPi / 2 + i * 2 * kPi / 5;
                ellipse(cr, x + r * 0.55 * std::cos(a), y + r * 0.55 * std::sin(a), r * 0.42, r * 0.42);
                fillAndStroke(cr, {1, 1, 1}, {0.78, 0.8, 0.72}, 0.012);
            }
            circle(cr, x, y, r * 0.2);
            fill(cr, {0.98, 0.85, 0.3});
        }
        ellipse(cr, 0.9, 0.66, 0.05, 0.1);
        fillAndStroke(cr, {1, 0.95, 0.96}, {0.78, 0.8, 0.72}, 0.012);
        break;
    }
    // A shape with no case paints nothing. Because of this default a compiler does not point out a
    // missing case, so a row added to the table alone gives an empty picture without any
    // complaint.
    default: break;
    }
}

} // namespace

// Compares the whole name, so capitals and spaces count: "sweet lime" is found and "Sweet Lime" is
// not. An unknown name gives Shape::None, which has no row in the table and is therefore not a
// drawn thing either.
Shape drawnShape(std::string_view name) {
    for (const Drawn& d : kDrawn)
        if (name == d.name) return d.shape;
    return Shape::None;
}

// True exactly for the shapes that have a table row, which are the ones paintDrawnThing will act
// on.
bool isDrawnThing(Shape s) { return drawnOf(s) != nullptr; }

void paintDrawnThing(cairo_t* cr, Shape s, Box box) {
    const Drawn* d = drawnOf(s);
    // Returns before anything is saved, so a shape from elsewhere leaves the context as it was and
    // the save and restore below remain paired.
    if (!d) return;
    // the drawing's own box, as large as fits, centred
    const double unit = std::min(box.w / d->aspect, box.h);
    cairo_save(cr);
    // Centres the drawing in whichever direction has room to spare. The conch, with aspect 1.8, in
    // a box of 200 by 100 gets a unit of 100, is 180 wide and starts 10 in from the left. In a box
    // of 100 by 100 the unit is about 55.6, and it starts about 22.2 down. The move has to come
    // before the scaling, because these offsets are in the box's own units.
    cairo_translate(cr, box.x + (box.w - unit * d->aspect) / 2, box.y + (box.h - unit) / 2);
    // From here on one unit is the height of the picture, so line widths given in drawThing grow
    // and shrink with it. The box must have a width and height above zero: a scale of zero cannot
    // be inverted, and cairo answers it by putting the context into an error state.
    cairo_scale(cr, unit, unit);
    // Round caps and joins hold for the strokes that drawThing makes directly on this context,
    // which gives open lines such as handles and smiles soft ends. They are set after the save, so
    // the caller's own settings come back with the restore.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    drawThing(cr, s, d->aspect);
    // Undoes the scale and the position together with whatever colour, line width or other setting
    // drawThing left behind, so one picture cannot affect the next.
    cairo_restore(cr);
}

} // namespace pictures
