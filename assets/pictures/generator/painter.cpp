// The plain kinds: cards, buttons, captions, fields, stars, badges, arrows,
// frames, lines, shadows, veils and rays. Scenery, tiles and figures are in
// paint_motifs.cpp.

#include "assets/pictures/generator/painter.h"

#include "assets/pictures/generator/emoji_pictures.h"
#include "assets/pictures/generator/paint_tools.h"

#include <algorithm>
#include <cmath>

namespace pictures {
namespace {

using drawing::kPi;

// Drop shadows are a soft dark copy a few pixels lower.
constexpr Rgb kShadow{0.1, 0.15, 0.25, 0.22};
// Stand in for the recipe's fill and accent when paintPanel draws a scene behind a card.
constexpr Rgb kSceneSky{0.6, 0.83, 0.98};
constexpr Rgb kSceneHaze{0.86, 0.95, 1.0};

// Needs no path: cairo_paint covers the whole target.
void paintVeil(cairo_t* cr, const Recipe& r) {
    setColour(cr, r.fill);
    cairo_paint(cr);
}

// Gathers sixteen pie slices into one path and fills it once with a radial fade. A slice starts
// every 22.5 degrees and is 11.25 wide, so rays and gaps are equal. R reaches the corners, but the
// fade is fully clear from the shorter half side on: in a 200 x 200 picture the slices run to 141
// and nothing shows beyond 100.
void paintRays(cairo_t* cr, const Recipe& r) {
    const double cx = r.width / 2.0, cy = r.height / 2.0, R = std::hypot(cx, cy);
    constexpr int kRays = 16;
    for (int i = 0; i < kRays; ++i) {
        const double a = i * 2 * kPi / kRays;
        // The arc joins itself to the current point with a straight line, so starting at the
        // centre is what makes a slice and not a bare arc segment.
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, R, a, a + kPi / kRays);
        cairo_close_path(cr);
    }
    // The rays fade towards the edge so the picture's square never shows.
    cairo_pattern_t* fade = cairo_pattern_create_radial(cx, cy, 0, cx, cy, std::min(cx, cy));
    cairo_pattern_add_color_stop_rgba(fade, 0, r.fill.r, r.fill.g, r.fill.b, r.fill.a);
    cairo_pattern_add_color_stop_rgba(fade, 0.7, r.fill.r, r.fill.g, r.fill.b, r.fill.a * 0.6);
    cairo_pattern_add_color_stop_rgba(fade, 1, r.fill.r, r.fill.g, r.fill.b, 0);
    cairo_set_source(cr, fade);
    cairo_fill(cr);
    cairo_pattern_destroy(fade);
}

// The recipe's own card counts only when both its sides are positive. Otherwise the card is the
// picture less a margin of 4% of the shorter side, at least 3, and 3 more off the height to leave
// room for the shadow. A 400 x 300 picture has a margin of 12 and gets the card {12, 12, 376,
// 273}.
Box cardOf(const Recipe& r) {
    if (r.card.w > 0 && r.card.h > 0) return r.card;
    const double m = std::max(3.0, std::min(r.width, r.height) * 0.04);
    return {m, m, r.width - 2 * m, r.height - 2 * m - 3};
}

// Paints from back to front: scene, shadow, body and border, title band, wells, marks, symbol, and
// the holes at the very end. A step moved earlier would be covered by those after it. A
// certificate is left out of the first step because its scenery goes on top of the card further
// down.
void paintPanel(cairo_t* cr, const Recipe& r) {
    if (r.motif != Motif::None && r.motif != Motif::Certificate) {
        // The scene behind the card keeps its own sky; the recipe's colours are the card's.
        Recipe scene = r;
        scene.fill = kSceneSky;
        scene.accent = kSceneHaze;
        paintScenery(cr, scene);
    }
    const Box c = cardOf(r);
    // The corner radius stays within a quarter of the width and a third of the height, so small
    // cards keep straight edges between their corners. The border is 5% of the shorter side, held
    // between 2 and 8: a 376 x 273 card has radius 28 and border 8.
    const double radius = std::min({28.0, c.w / 4, c.h / 3});
    const double border = std::clamp(std::min(c.w, c.h) * 0.05, 2.0, 8.0);

    roundedRect(cr, c.x, c.y + 4, c.w, c.h, radius);
    // The shadow fades with the card: at a fill alpha of 0.5 its own alpha drops from 0.22 to
    // 0.11.
    setColour(cr, withAlpha(kShadow, kShadow.a * r.fill.a));
    cairo_fill(cr);
    roundedRect(cr, c.x, c.y, c.w, c.h, radius);
    cairo_pattern_t* body = cairo_pattern_create_linear(0, c.y, 0, c.y + c.h);
    const Rgb top = shade(r.fill, 1.12), bottom = shade(r.fill, 0.94);
    cairo_pattern_add_color_stop_rgba(body, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(body, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, body);
    // Keeps the path, so the border below is stroked along the same outline.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    setColour(cr, r.accent);
    cairo_set_line_width(cr, border);
    cairo_stroke(cr);

    if (!r.text.empty()) {
        // A title band across the top of the card.
        const double band = r.band > 0 ? r.band : std::min(c.h * 0.3, r.motif == Motif::Certificate ? 120.0 : 90.0);
        // The band is a plain rectangle, so it is clipped to the card inside its border; without
        // the clip its square top corners would stick out past the round ones. The restore lifts
        // the clip before the title and everything after it is drawn.
        cairo_save(cr);
        roundedRect(cr, c.x + border / 2, c.y + border / 2, c.w - border, c.h - border, radius - border / 2);
        cairo_clip(cr);
        cairo_rectangle(cr, c.x, c.y, c.w, band);
        setColour(cr, r.accent);
        cairo_fill(cr);
        cairo_restore(cr);
        const Rgb ink = r.motif == Motif::Certificate ? Rgb{0.55, 0.3, 0.05} : r.ink;
        centredText(cr, r.text, c.x + c.w / 2, c.y + band / 2 + 2, band * 0.48, ink, c.w * 0.8);
    }
    // The radius never exceeds half the well's height: a well 20 high gets 10 and ends in half
    // circles.
    for (const Box& w : r.wells) {
        roundedRect(cr, w.x, w.y, w.w, w.h, std::min(16.0, w.h / 2));
        fillAndStroke(cr, shade(r.fill, 0.72), Rgb{1, 1, 1, 0.5}, 2);
    }
    // A mark with a symbol shows only that, and its text is ignored. Symbols fit the shorter side
    // of the box; text starts at 60% of the box height and shrinks to the box width.
    for (const Mark& m : r.marks) {
        if (m.symbol != Symbol::None)
            drawSymbol(cr, m.symbol, m.box.x + m.box.w / 2, m.box.y + m.box.h / 2, std::min(m.box.w, m.box.h), r.ink);
        else
            centredText(cr, m.text, m.box.x + m.box.w / 2, m.box.y + m.box.h / 2, m.box.h * 0.6, r.ink, m.box.w);
    }
    // On a card without a title the band is 0, so a card 273 high gets a symbol of size 109.2
    // centred 109.2 below its top, a little above the middle.
    if (r.symbol != Symbol::None) {
        const double band = r.text.empty() ? 0 : std::min(c.h * 0.3, 90.0);
        drawSymbol(cr, r.symbol, c.x + c.w / 2, c.y + band + (c.h - band) * 0.4, (c.h - band) * 0.4, r.ink);
    }
    if (r.motif == Motif::Certificate) paintScenery(cr, r);
    // CLEAR wipes colour and alpha alike, so a hole goes through the card and any scene behind it,
    // whatever source colour is set. It has to come last, or later drawing would fill the holes
    // again. The save and restore bring the normal operator back.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    for (const Box& h : r.holes) {
        roundedRect(cr, h.x, h.y, h.w, h.h, std::min(16.0, h.h / 2));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Stacks discs: shadow, accent, body, shine, then the symbol. The centre sits 2% above the middle
// to make room for the shadow: at 100 x 100 the button has its centre at 48 and radius 46, and its
// shadow ends at 97.5. A pressed button is slightly smaller and darker.
void paintButton(cairo_t* cr, const Recipe& r) {
    const double s = std::min(r.width, r.height);
    const double cx = r.width / 2.0, cy = r.height / 2.0 - s * 0.02;
    const double R = s * (r.pressed ? 0.44 : 0.46);
    const Rgb fill = r.pressed ? shade(r.fill, 0.82) : r.fill;
    circle(cr, cx, cy + s * 0.035, R);
    setColour(cr, kShadow);
    cairo_fill(cr);
    circle(cr, cx, cy, R);
    setColour(cr, r.accent);
    cairo_fill(cr);
    // The body covers 86% of the radius, and the accent disc left showing around it is the ring.
    circle(cr, cx, cy, R * 0.86);
    cairo_pattern_t* body = cairo_pattern_create_linear(0, cy - R, 0, cy + R);
    const Rgb top = shade(fill, 1.2), bottom = shade(fill, 0.9);
    // The alpha is fixed at 1, so the body is solid even when the recipe's fill is not.
    cairo_pattern_add_color_stop_rgba(body, 0, top.r, top.g, top.b, 1);
    cairo_pattern_add_color_stop_rgba(body, 1, bottom.r, bottom.g, bottom.b, 1);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    // The shine goes on before the symbol, which therefore keeps its full ink.
    ellipse(cr, cx, cy - R * 0.45, R * 0.55, R * 0.25);
    setColour(cr, {1, 1, 1, 0.25});
    cairo_fill(cr);
    drawSymbol(cr, r.symbol, cx, cy, R * 1.15, r.ink);
}

// The body ends 4 pixels above the shadow, which shows as a lip below it: at height 60 and not
// pressed, the shadow ends at 59 and the body at 55. Pressing raises the inset from 1 to 3, so the
// pill shrinks on all sides, and darkens the fill.
void paintPill(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height;
    const double inset = r.pressed ? 3 : 1;
    const Rgb fill = r.pressed ? shade(r.fill, 0.85) : r.fill;
    roundedRect(cr, inset, inset + 3, w - 2 * inset, h - 2 * inset - 3, h / 2);
    setColour(cr, kShadow);
    cairo_fill(cr);
    roundedRect(cr, inset + 1, inset, w - 2 * inset - 2, h - 2 * inset - 4, (h - 4) / 2);
    cairo_pattern_t* body = cairo_pattern_create_linear(0, 0, 0, h);
    const Rgb top = shade(fill, 1.15), bottom = shade(fill, 0.92);
    cairo_pattern_add_color_stop_rgba(body, 0, top.r, top.g, top.b, 1);
    cairo_pattern_add_color_stop_rgba(body, 1, bottom.r, bottom.g, bottom.b, 1);
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    setColour(cr, r.accent);
    cairo_set_line_width(cr, std::max(2.0, h * 0.06));
    cairo_stroke(cr);
    // Text in the middle may use 80% of the width. Text elsewhere gets twice the distance to its
    // nearer end, less a tenth, so that it cannot run over that end: at textAt 0.6 in a pill 200
    // wide the room is 2 x 0.4 x 200 x 0.9 = 144.
    const double room = r.textAt == 0.5 ? w * 0.8 : 2 * std::min(r.textAt, 1 - r.textAt) * w * 0.9;
    centredText(cr, r.text, w * r.textAt, (h - 4) / 2, h * 0.48, r.ink, room);
}

void paintField(cairo_t* cr, const Recipe& r) {
    roundedRect(cr, 2, 2, r.width - 4, r.height - 4, 16);
    fillAndStroke(cr, r.fill, withAlpha(r.accent, 0.8), 3);
    // A faint light strip just inside the top edge; its radius is half its height, so its ends are
    // round.
    roundedRect(cr, 8, 7, r.width - 16, 6, 3);
    setColour(cr, {1, 1, 1, 0.12});
    cairo_fill(cr);
}

// A star with one point up reaches its full radius above the centre but only about 0.81 of it
// below, so the centre is moved down by 3%. At 100 x 100 the centre is at 53, the top point at 7
// and the lower points near 90.
void paintStar(cairo_t* cr, const Recipe& r) {
    const double s = std::min(r.width, r.height);
    const double cx = r.width / 2.0, cy = r.height / 2.0 + s * 0.03;
    starPath(cr, cx, cy, s * 0.46, s * 0.22);
    // Set before the stroke, because cairo's default mitred joins would push long spikes out of
    // the star's sharp points.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fillAndStroke(cr, r.fill, r.accent, s * 0.06);
    starPath(cr, cx - s * 0.04, cy - s * 0.06, s * 0.2, s * 0.09);
    setColour(cr, {1, 1, 1, 0.45});
    cairo_fill(cr);
}

// The plate is drawn only for a fill that is not fully clear: a disc in a square picture,
// otherwise a rounded rectangle. Symbol and text come on top, and without a plate they are all
// there is. paintShowing also calls this with symbol and text removed, to get the plate alone.
void paintBadge(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height, s = std::min(w, h);
    if (r.fill.a > 0) {
        if (r.width == r.height) circle(cr, w / 2, h / 2, s * 0.46);
        else roundedRect(cr, 2, 2, w - 4, h - 4, s * 0.2);
        // Badges of 40 pixels or less, and those with a clear accent, get an outline width of 0.
        fillAndStroke(cr, r.fill, r.accent, r.accent.a > 0 && s > 40 ? s * 0.06 : 0);
    }
    drawSymbol(cr, r.symbol, w / 2, h / 2, s * (r.symbol == Symbol::Person ? 0.9 : 0.72), r.ink);
    // The text lies over the symbol at the same centre, so it carries an outline in a darker
    // accent to stand out from it.
    if (!r.text.empty())
        centredText(cr, r.text, w / 2, h / 2, s * 0.34, r.ink, s * 0.75, shade(r.accent, 0.8), s * 0.05);
}

// There is one path, pointing right around the origin, and the transform turns it into the other
// directions. The save and restore keep that transform from reaching later drawing.
void paintArrow(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height;
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    // A negative x scale mirrors the arrow, so Back points left.
    if (r.symbol == Symbol::Back) cairo_scale(cr, -1, 1);
    if (r.symbol == Symbol::Up || r.symbol == Symbol::Down) {
        // The arrow turns inside the same box: its length runs along the height.
        cairo_rotate(cr, r.symbol == Symbol::Up ? -kPi / 2 : kPi / 2);
        // Cairo applies the last transform to the path first, so the sides are swapped before the
        // turn. In a 60 x 100 picture the tip at 0.46 x 60 becomes 0.46 x 100 = 46, and for Up it
        // then lies 46 above the centre, 4 below the top edge.
        cairo_scale(cr, h / w, w / h);
    }
    // Starts at the top of the tail and goes round the head: the shaft is 0.32 of the height
    // thick, the head 0.84 tall, from 0.02 to 0.46 of the width. The argument shifts the whole
    // outline, which serves the shadow.
    auto path = [&](double dy) {
        cairo_move_to(cr, -0.44 * w, -0.16 * h + dy);
        cairo_line_to(cr, 0.02 * w, -0.16 * h + dy);
        cairo_line_to(cr, 0.02 * w, -0.42 * h + dy);
        cairo_line_to(cr, 0.46 * w, dy);
        cairo_line_to(cr, 0.02 * w, 0.42 * h + dy);
        cairo_line_to(cr, 0.02 * w, 0.16 * h + dy);
        cairo_line_to(cr, -0.44 * w, 0.16 * h + dy);
        cairo_close_path(cr);
    };
    path(3);
    setColour(cr, kShadow);
    cairo_fill(cr);
    path(0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fillAndStroke(cr, r.fill, r.accent, 4);
    cairo_restore(cr);
}

void paintFrame(cairo_t* cr, const Recipe& r) {
    // A window with nothing inside: the screens draw it twice, behind and in
    // front of the mascot, so the middle stays clear.
    const double w = r.width, h = r.height, t = std::min(w, h) * 0.09;
    // Both rectangles go into one path, and the even-odd rule leaves the inner one empty. The
    // inner height loses t three times, so the bottom bar is twice as thick as the others: at 200
    // x 200 t is 18, the opening runs from 20 to 162 and the bottom bar from 162 to 198.
    roundedRect(cr, 2, 2, w - 4, h - 4, 26);
    roundedRect(cr, 2 + t, 2 + t, w - 4 - 2 * t, h - 4 - 2 * t - t, 18);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_pattern_t* body = cairo_pattern_create_linear(0, 0, 0, h);
    const Rgb top = shade(r.fill, 1.15), bottom = shade(r.fill, 0.88);
    cairo_pattern_add_color_stop_rgba(body, 0, top.r, top.g, top.b, 1);
    cairo_pattern_add_color_stop_rgba(body, 1, bottom.r, bottom.g, bottom.b, 1);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    // The fill rule is state of the context, so it goes back to the default before the stars are
    // filled.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    roundedRect(cr, 2 + t / 2, 2 + t / 2, w - 4 - t, h - 4 - t, 22);
    setColour(cr, withAlpha(r.accent, 0.8));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Even numbers are on the left and the first two at the top. The four stars collect in one
    // path and are filled together after the loop.
    for (int i = 0; i < 4; ++i) {
        const double x = (i % 2 == 0) ? 2 + t / 2 : w - 2 - t / 2;
        const double y = (i < 2) ? 2 + t / 2 : h - 2 - t / 2;
        starPath(cr, x, y, t * 0.45, t * 0.2);
    }
    setColour(cr, r.accent);
    cairo_fill(cr);
}

// The radius is half the width, so an upright line ends in half circles: one 8 wide gets a radius
// of 4.
void paintLine(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height;
    roundedRect(cr, 0, 0, w, h, w / 2);
    setColour(cr, r.fill);
    cairo_fill(cr);
}

// Draws a unit circle scaled to half the picture's width and height, which makes circle and fade
// an ellipse touching all four edges. At 200 x 60 the scale is 100 by 30.
void paintShadow(cairo_t* cr, const Recipe& r) {
    const double cx = r.width / 2.0, cy = r.height / 2.0;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, cx, cy);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, r.fill.r, r.fill.g, r.fill.b, r.fill.a);
    cairo_pattern_add_color_stop_rgba(p, 0.6, r.fill.r, r.fill.g, r.fill.b, r.fill.a * 0.7);
    cairo_pattern_add_color_stop_rgba(p, 1, r.fill.r, r.fill.g, r.fill.b, 0);
    // Has to be set while the scale is in force: cairo ties a pattern to the coordinates current
    // at this call.
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// A rounded card with its name large in the middle.
void paintCard(cairo_t* cr, const Recipe& r) {
    const double w = r.width, h = r.height, s = std::min(w, h);
    const double m = s * 0.05, radius = s * 0.18;
    // A see-through card is only its text (white, so a tint colours it), outlined dark.
    const bool bare = r.fill.a <= 0;
    // The body is shorter than the shadow, so the shadow shows below it: at 200 x 200 the body
    // runs from 10 to 186 and the shadow from 14 to 194.
    if (!bare) {
        roundedRect(cr, m, m + s * 0.02, w - 2 * m, h - 2 * m, radius);
        setColour(cr, kShadow);
        cairo_fill(cr);
        roundedRect(cr, m, m, w - 2 * m, h - 2 * m - s * 0.02, radius);
        fillAndStroke(cr, r.fill, r.accent, s * 0.045);
    }
    const Rgb outline = bare ? Rgb{0.25, 0.1, 0.1, 1} : Rgb{1, 1, 1, 1};
    // Without a card around it the text may be larger and come nearer the edges: at 200 x 200 it
    // starts at 140 instead of 120, and may be 170 x 160 instead of 156 x 132.
    shapedText(cr, r.text, w / 2, h / 2, s * (bare ? 0.7 : 0.6), r.ink, w * (bare ? 0.85 : 0.78),
               h * (bare ? 0.8 : 0.66), outline, s * (bare ? 0.05 : 0.03));
}

// A thing, shape or colour on the kind's own card or frame, filling it; a flash
// card's word under it.
void paintShowing(cairo_t* cr, const Recipe& r) {
    // Works in three steps: the kind's own painter draws the background and a box is chosen on it,
    // a caption takes the lower part of that box, and the thing fills what is left. The copy has
    // no text, symbol or shape, so that the background painter does not draw them as well.
    Recipe frame = r;
    frame.text.clear();
    frame.symbol = Symbol::None;
    frame.shape = Shape::None;
    const double w = r.width, h = r.height, s = std::min(w, h);
    // Kinds without a case below get no background, and the thing fills 92% of the picture each
    // way.
    Box box{w * 0.04, h * 0.04, w * 0.92, h * 0.92};
    switch (r.kind) {
    case Kind::Item:
    case Kind::Tile:
        if (r.kind == Kind::Item) paintItem(cr, frame);
        else paintPlainTile(cr, frame);
        box = {w * 0.13, h * 0.12, w * 0.74, h * 0.7};
        break;
    case Kind::Card:
        if (r.card.w > 0 && r.card.h > 0) {
            // the card in its part of the picture, the thing near its top; each well a basket to drop into
            const Box c = r.card;
            // paintCard draws from the origin to the recipe's width and height, so the copy takes
            // the card's size, with fractions dropped, and the context is moved to the card's
            // corner. The baskets come after the restore because the wells are measured from the
            // picture's corner.
            Recipe inner = frame;
            inner.width = static_cast<int>(c.w);
            inner.height = static_cast<int>(c.h);
            cairo_save(cr);
            cairo_translate(cr, c.x, c.y);
            paintCard(cr, inner);
            cairo_restore(cr);
            for (const Box& well : r.wells) paintEmoji(cr, "🧺", well);
            // A square of 72% of the card's width, whatever the card's height: on a card 200 x 300
            // it is 144 a side and starts 13.5 below the top.
            box = {c.x + c.w * 0.14, c.y + c.h * 0.045, c.w * 0.72, c.w * 0.72};
            break;
        }
        paintCard(cr, frame);
        box = {w * 0.14, h * 0.13, w * 0.72, h * 0.7};
        break;
    case Kind::Badge: {
        if (r.fill.a > 0) paintBadge(cr, frame);
        // On a disc the square just fits inside: at 100 x 100 its side is 64, so its corners lie
        // 45.3 from the centre and the disc's radius is 46. With no plate the thing may take 96%.
        const double side = r.fill.a > 0 ? (w == h ? s * 0.64 : s * 0.8) : s * 0.96;
        box = {(w - side) / 2, (h - side) / 2, side, side};
        if (w != h && r.fill.a > 0) box = {w * 0.1, h * 0.1, w * 0.8, h * 0.8};
        break;
    }
    case Kind::Thing: {
        // the soft tile of a thing's card
        const double m = w * 0.04;
        roundedRect(cr, m, m, w - 2 * m, h - 2 * m, w * 0.14);
        // Both colours come from the one fill: a paler tile with a darker edge.
        fillAndStroke(cr, shade(r.fill, 1.35), shade(r.fill, 0.75), std::max(2.0, w * 0.025));
        box = {w * 0.12, h * 0.12, w * 0.76, h * 0.76};
        break;
    }
    case Kind::Story:
        // Gets the full recipe, not the stripped copy. Several emoji in a row need a wider box
        // than one: in a picture 400 wide, 352 against 224.
        paintStory(cr, r);
        box = r.shows == Shows::Thing && emojiCount(r.emoji) > 1 ? Box{w * 0.06, h * 0.1, w * 0.88, h * 0.66}
                                                                  : Box{w * 0.22, h * 0.1, w * 0.56, h * 0.66};
        break;
    default: break;
    }
    // The caption takes the lowest 26% of the box, and the box is then cut so that the thing stays
    // above it. On a plain 200 x 200 card the box is 140 high from 26, the band 36.4, the text
    // centred at 155.8, and the thing ends at 129.6.
    if (r.caption && !r.text.empty()) {
        const double band = box.h * 0.26;
        centredText(cr, r.text, box.x + box.w / 2, box.y + box.h - band / 2 + h * 0.04, band * 0.72, r.ink,
                    box.w * 1.05);
        box.h -= band;
    }
    switch (r.shows) {
    case Shows::Thing: paintEmoji(cr, r.emoji, box); break;
    case Shows::Shape:
        // The special shapes are tried in turn and each leaves the switch by its own break;
        // whatever is left falls through to the plain outline below.
        if (isDrawnThing(r.shape)) {
            paintDrawnThing(cr, r.shape, box);
            break;
        }
        if (r.shape == Shape::Cube || r.shape == Shape::Cone || r.shape == Shape::Cylinder || r.shape == Shape::Sphere ||
            r.shape == Shape::Pyramid) {
            // The last name needs no test, since the condition above lets in just these five
            // shapes.
            const char* solid = r.shape == Shape::Cube       ? "cube"
                                : r.shape == Shape::Cone     ? "cone"
                                : r.shape == Shape::Cylinder ? "cylinder"
                                : r.shape == Shape::Sphere   ? "sphere"
                                                             : "pyramid";
            cairo_save(cr);
            // The solid gets 1.2 times the box, moved back by a tenth of it, so the centre stays
            // put: a box 100 wide is drawn 120 wide from -10.
            cairo_translate(cr, box.x - box.w * 0.1, box.y - box.h * 0.1);
            paintSolid(cr, solid, box.w * 1.2, box.h * 1.2, r.colour);
            cairo_restore(cr);
            break;
        }
        if (r.shape == Shape::DoorClosed || r.shape == Shape::DoorOpen) {
            // the frame, then the door shut in it or swung open on its left hinge over a lit room
            const double side = std::min(box.w, box.h), cx = box.x + box.w / 2, cy = box.y + box.h / 2;
            // For a side of 100 the frame is 64 x 100. The inset of 6 comes off the left, the
            // right and the top but not the bottom, so the door stands on the floor: 52 x 94.
            const double fw = side * 0.64, fh = side, x0 = cx - fw / 2, y0 = cy - fh / 2;
            const Rgb wood{0.62, 0.38, 0.2}, dark{0.36, 0.2, 0.1};
            roundedRect(cr, x0, y0, fw, fh, side * 0.04);
            fillAndStroke(cr, {0.9, 0.85, 0.78}, dark, std::max(2.0, side * 0.03));
            const double inset = side * 0.06;
            if (r.shape == Shape::DoorClosed) {
                roundedRect(cr, x0 + inset, y0 + inset, fw - 2 * inset, fh - inset, side * 0.03);
                fillAndStroke(cr, wood, dark, std::max(1.5, side * 0.02));
                // Two raised panels, from 12% to 45% and from 55% to 88% of the height.
                for (double py : {0.12, 0.55}) {
                    roundedRect(cr, x0 + inset * 2, y0 + fh * py, fw - 4 * inset, fh * 0.33, side * 0.02);
                    setColour(cr, shade(wood, 0.82));
                    cairo_set_line_width(cr, std::max(1.0, side * 0.015));
                    cairo_stroke(cr);
                }
                circle(cr, x0 + fw - inset * 2.2, y0 + fh * 0.55, side * 0.035);
                fill(cr, {0.95, 0.78, 0.3});
            } else {
                cairo_rectangle(cr, x0 + inset, y0 + inset, fw - 2 * inset, fh - inset);
                fill(cr, {1.0, 0.9, 0.55});
                // The free edge is shorter than the hinge edge, which makes the door seem to
                // swing. For a side of 100 the hinge edge runs from 6 to 100 down the frame, and
                // the free edge, 20.5 further right, from 14 to 94.
                cairo_move_to(cr, x0 + inset, y0 + inset);
                cairo_line_to(cr, x0 + inset + fw * 0.32, y0 + inset + fh * 0.08);
                cairo_line_to(cr, x0 + inset + fw * 0.32, y0 + fh - fh * 0.06);
                cairo_line_to(cr, x0 + inset, y0 + fh);
                cairo_close_path(cr);
                fillAndStroke(cr, wood, dark, std::max(1.5, side * 0.02));
                circle(cr, x0 + inset + fw * 0.25, y0 + fh * 0.55, side * 0.03);
                fill(cr, {0.95, 0.78, 0.3});
            }
            break;
        }
        if (r.shape == Shape::GlassEmpty || r.shape == Shape::GlassHalf || r.shape == Shape::GlassFull) {
            // clear glass, water up to its level, a rim and a shine
            const double cx = box.x + box.w / 2, cy = box.y + box.h / 2, side = std::min(box.w, box.h) * 0.95;
            // The same outline is built three times, because filling, clipping and stroking each
            // use up the path. The stroke comes last, so the rim covers the water's edge.
            shapePath(cr, r.shape, cx, cy, side, side);
            setColour(cr, {0.85, 0.93, 1.0, 0.55});
            cairo_fill(cr);
            const double level = r.shape == Shape::GlassFull ? 0.88 : r.shape == Shape::GlassHalf ? 0.48 : 0;
            if (level > 0) {
                cairo_save(cr);
                shapePath(cr, r.shape, cx, cy, side, side);
                cairo_clip(cr);
                // Measured up from the bottom and wider than the glass; the clip trims it to the
                // sides. For a side of 100 a half glass has water 48 high, with its surface 2
                // below the centre.
                cairo_rectangle(cr, cx - side, cy + side / 2 - side * level, 2 * side, side * level);
                setColour(cr, {0.3, 0.62, 0.95, 0.9});
                cairo_fill(cr);
                cairo_restore(cr);
            }
            shapePath(cr, r.shape, cx, cy, side, side);
            setColour(cr, {0.35, 0.5, 0.65, 1});
            cairo_set_line_width(cr, std::max(2.0, side * 0.035));
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cr);
            strokeLine(cr, cx - side * 0.22, cy - side * 0.38, cx - side * 0.17, cy + side * 0.3, {1, 1, 1, 0.7},
                       side * 0.05);
            break;
        }
        [[fallthrough]];
    // Also the end of the Shape case for plain shapes. A colour has no shape of its own and is
    // shown as a splash.
    case Shows::Colour: {
        const Shape shape = r.shows == Shows::Colour ? Shape::Splash : r.shape;
        shapePath(cr, shape, box.x + box.w / 2, box.y + box.h / 2, box.w, box.h);
        fillAndStroke(cr, r.colour, shade(r.colour, 0.7), std::max(1.5, s * 0.015));
        break;
    }
    default: break;
    }
}

} // namespace

// The recorder holds a reference to p.written, so it is declared after p and is destroyed before
// it. It listens only on this thread, so the painting has to happen here too.
Painted paintNoting(const Recipe& r) {
    Painted p;
    TextRecorder recorder(p.written);
    p.image = paintPicture(r);
    return p;
}

// Text wins over everything else except a lone caption. A flash card of one emoji that wrote only
// its own caption is Set; one more word written makes it Text. A recipe that shows text is Text
// even if nothing was recorded.
Way wayOf(const Recipe& r, const std::vector<std::string>& written) {
    const bool picture = r.shows == Shows::Thing || r.shows == Shows::Shape || r.shows == Shows::Colour;
    const bool captionOnly = picture && r.caption && (written.empty() || (written.size() == 1 && written[0] == r.text));
    if (!written.empty() && !captionOnly) return Way::Text;
    if (r.shows == Shows::Text) return Way::Text;
    if (r.shows == Shows::Thing) return emojiCount(r.emoji) > 1 ? Way::Composed : Way::Set;
    return Way::Generator;
}

// What is shown decides before the kind does: a thing, shape or colour goes to paintShowing, which
// uses the kind only for its background. Otherwise the kind picks the painter. There is no
// default, so a kind without a case would return the image as newImage made it.
Surface paintPicture(const Recipe& r) {
    Surface surface = drawing::newImage(r.width, r.height);
    cairo_t* cr = cairo_create(surface.get());
    if (r.shows == Shows::Thing || r.shows == Shows::Shape || r.shows == Shows::Colour) {
        paintShowing(cr, r);
        cairo_destroy(cr);
        // Completes any pending drawing, so that the pixels can be read directly from the surface.
        cairo_surface_flush(surface.get());
        return surface;
    }
    switch (r.kind) {
    case Kind::Background: paintScenery(cr, r); break;
    case Kind::Veil: paintVeil(cr, r); break;
    case Kind::Rays: paintRays(cr, r); break;
    case Kind::Panel: paintPanel(cr, r); break;
    case Kind::Button: paintButton(cr, r); break;
    case Kind::Pill: paintPill(cr, r); break;
    case Kind::Field: paintField(cr, r); break;
    case Kind::Star: paintStar(cr, r); break;
    case Kind::Badge: paintBadge(cr, r); break;
    case Kind::Tile: paintTile(cr, r); break;
    case Kind::Arrow: paintArrow(cr, r); break;
    case Kind::Frame: paintFrame(cr, r); break;
    case Kind::Line: paintLine(cr, r); break;
    case Kind::Shadow: paintShadow(cr, r); break;
    case Kind::Figure: paintFigure(cr, r); break;
    case Kind::Item: paintItem(cr, r); break;
    case Kind::Shape: paintShape(cr, r); break;
    case Kind::Rim: paintRim(cr, r); break;
    case Kind::Dot: paintDot(cr, r); break;
    case Kind::Story: paintStory(cr, r); break;
    case Kind::Hand: paintHand(cr, r); break;
    case Kind::Thing: paintThing(cr, r); break;
    case Kind::Card: paintCard(cr, r); break;
    case Kind::Outlined: paintOutlined(cr, r); break;
    case Kind::Riverside: paintRiverside(cr, r); break;
    case Kind::Pointer: paintPointer(cr, r); break;
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface.get());
    return surface;
}

bool writePicture(const Recipe& recipe, const std::string& path) {
    const Surface s = paintPicture(recipe);
    return drawing::writePng(s.get(), path);
}

} // namespace pictures
