// Writes every figure of the tables as a skeleton file, an atlas and its page
// picture into the folder named on the command line. Run by the build, so no
// picture is kept in the repository.

#include "figure_model.h"

#include "assets/drawing/drawing_kit.h"

#include <cairo.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>

namespace figures {

namespace {

constexpr int kPageWidth = 1024;
constexpr int kPadding = 2;
using drawing::kPi;
using drawing::roundedRect;

struct Region {
    std::string name;
    Paint paint;
    Rgb colour;
    int w, h;
    int x = 0, y = 0;
};

void setColour(cairo_t* cr, Rgb c, double a = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

Rgb darker(Rgb c) { return {c.r * 0.6, c.g * 0.6, c.b * 0.6}; }

// Figures' parts are never thinner than a pixel.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    drawing::ellipse(cr, cx, cy, std::max(rx, 0.5), std::max(ry, 0.5));
}

void fillAndOutline(cairo_t* cr, Rgb c) {
    setColour(cr, c);
    cairo_fill_preserve(cr);
    setColour(cr, darker(c));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// Paints one region into its cell (pixels, y down); 1 px of margin keeps outlines inside.
void paint(cairo_t* cr, const Region& r) {
    cairo_save(cr);
    cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    cairo_clip(cr);
    const double x = r.x + 1, y = r.y + 1, w = r.w - 2, h = r.h - 2;
    const double cx = x + w / 2, cy = y + h / 2;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    switch (r.paint) {
    case Paint::Ellipse:
        ellipse(cr, cx, cy, w / 2 - 1, h / 2 - 1);
        fillAndOutline(cr, r.colour);
        break;
    case Paint::Box:
        roundedRect(cr, x + 1, y + 1, w - 2, h - 2, std::min(w, h) * 0.25);
        fillAndOutline(cr, r.colour);
        break;
    case Paint::Stripes:
        roundedRect(cr, x + 1, y + 1, w - 2, h - 2, std::min(w, h) * 0.25);
        fillAndOutline(cr, r.colour);
        setColour(cr, {1, 1, 1}, 0.45);
        for (double sy = y + h * 0.2; sy < y + h; sy += h * 0.25) cairo_rectangle(cr, x + 2, sy, w - 4, h * 0.08);
        cairo_fill(cr);
        break;
    case Paint::EyeOpen:
        ellipse(cr, cx, cy, w / 2 - 1, h / 2 - 1);
        fillAndOutline(cr, {1, 1, 1});
        ellipse(cr, cx, cy + h * 0.08, w * 0.24, h * 0.26);
        setColour(cr, {0.1, 0.08, 0.08});
        cairo_fill(cr);
        ellipse(cr, cx - w * 0.08, cy - h * 0.05, w * 0.07, h * 0.07);
        setColour(cr, {1, 1, 1});
        cairo_fill(cr);
        break;
    case Paint::EyeClosed:
        setColour(cr, {0.1, 0.08, 0.08});
        cairo_set_line_width(cr, std::max(2.0, h * 0.1));
        cairo_arc_negative(cr, cx, cy - h * 0.3, w * 0.4, kPi * 0.85, kPi * 0.15);
        cairo_stroke(cr);
        break;
    case Paint::EyeHappy:
        setColour(cr, {0.1, 0.08, 0.08});
        cairo_set_line_width(cr, std::max(2.0, h * 0.12));
        cairo_arc(cr, cx, cy + h * 0.2, w * 0.38, kPi * 1.15, kPi * 1.85);
        cairo_stroke(cr);
        break;
    case Paint::EyeSad:
        ellipse(cr, cx, cy + h * 0.15, w / 2 - 1, h * 0.32);
        fillAndOutline(cr, {1, 1, 1});
        ellipse(cr, cx, cy + h * 0.22, w * 0.2, h * 0.18);
        setColour(cr, {0.1, 0.08, 0.08});
        cairo_fill(cr);
        cairo_set_line_width(cr, 2);
        cairo_move_to(cr, x + 1, y + h * 0.25);
        cairo_line_to(cr, x + w - 1, y + h * 0.05);
        cairo_stroke(cr);
        break;
    case Paint::MouthSmile:
        setColour(cr, r.colour);
        cairo_set_line_width(cr, std::max(2.0, h * 0.16));
        cairo_arc(cr, cx, y, std::min(w * 0.42, h * 0.8), kPi * 0.2, kPi * 0.8);
        cairo_stroke(cr);
        break;
    case Paint::MouthOpen:
        ellipse(cr, cx, cy, w * 0.4, h * 0.45);
        setColour(cr, {0.55, 0.10, 0.12});
        cairo_fill(cr);
        ellipse(cr, cx, cy + h * 0.2, w * 0.22, h * 0.18);
        setColour(cr, {0.95, 0.45, 0.50});
        cairo_fill(cr);
        break;
    case Paint::MouthSad:
        setColour(cr, r.colour);
        cairo_set_line_width(cr, std::max(2.0, h * 0.16));
        cairo_arc(cr, cx, y + h * 1.1, std::min(w * 0.42, h * 0.8), kPi * 1.25, kPi * 1.75);
        cairo_stroke(cr);
        break;
    case Paint::Wheel:
        ellipse(cr, cx, cy, w / 2 - 1, h / 2 - 1);
        fillAndOutline(cr, r.colour);
        ellipse(cr, cx, cy, w * 0.28, h * 0.28);
        setColour(cr, {0.75, 0.75, 0.78});
        cairo_fill(cr);
        // Spokes show the wheel turning.
        setColour(cr, {0.3, 0.3, 0.32});
        cairo_set_line_width(cr, 3);
        for (int i = 0; i < 3; ++i) {
            const double a = i * kPi / 3;
            cairo_move_to(cr, cx - std::cos(a) * w * 0.28, cy - std::sin(a) * h * 0.28);
            cairo_line_to(cr, cx + std::cos(a) * w * 0.28, cy + std::sin(a) * h * 0.28);
        }
        cairo_stroke(cr);
        break;
    case Paint::Fin:
        cairo_move_to(cr, x + w, cy);
        cairo_line_to(cr, x + 1, y + 1);
        cairo_line_to(cr, x + w * 0.25, cy);
        cairo_line_to(cr, x + 1, y + h - 1);
        cairo_close_path(cr);
        fillAndOutline(cr, r.colour);
        break;
    case Paint::Hair:
        ellipse(cr, cx, cy, w / 2 - 1, h / 2 - 1);
        fillAndOutline(cr, r.colour);
        break;
    case Paint::Skirt:
        cairo_move_to(cr, x + w * 0.25, y + 1);
        cairo_line_to(cr, x + w * 0.75, y + 1);
        cairo_line_to(cr, x + w - 1, y + h - 1);
        cairo_line_to(cr, x + 1, y + h - 1);
        cairo_close_path(cr);
        fillAndOutline(cr, r.colour);
        break;
    case Paint::Shoe:
        roundedRect(cr, x + 1, y + 1, w - 2, h - 2, h * 0.45);
        fillAndOutline(cr, r.colour);
        break;
    case Paint::Glasses:
        cairo_set_line_width(cr, 3);
        setColour(cr, r.colour);
        ellipse(cr, x + w * 0.25, cy, w * 0.2, h * 0.4);
        cairo_stroke(cr);
        ellipse(cr, x + w * 0.75, cy, w * 0.2, h * 0.4);
        cairo_stroke(cr);
        cairo_move_to(cr, x + w * 0.45, cy);
        cairo_line_to(cr, x + w * 0.55, cy);
        cairo_stroke(cr);
        break;
    case Paint::Crown:
        cairo_move_to(cr, x + 1, y + h - 1);
        cairo_line_to(cr, x + 1, y + h * 0.3);
        cairo_line_to(cr, x + w * 0.25, y + h * 0.6);
        cairo_line_to(cr, x + w * 0.5, y + 1);
        cairo_line_to(cr, x + w * 0.75, y + h * 0.6);
        cairo_line_to(cr, x + w - 1, y + h * 0.3);
        cairo_line_to(cr, x + w - 1, y + h - 1);
        cairo_close_path(cr);
        fillAndOutline(cr, r.colour);
        break;
    case Paint::Necklace:
        for (int i = 0; i < 7; ++i) {
            const double a = kPi * (0.1 + 0.8 * i / 6.0);
            ellipse(cr, cx + std::cos(a) * w * 0.42, y + std::sin(a) * h * 0.8, h * 0.16, h * 0.16);
            fillAndOutline(cr, r.colour);
        }
        break;
    case Paint::Dot:
        ellipse(cr, cx, cy, w / 2 - 1, h / 2 - 1);
        fillAndOutline(cr, r.colour);
        break;
    case Paint::Cheeks:
        ellipse(cr, x + w * 0.15, cy, w * 0.13, h * 0.4);
        ellipse(cr, x + w * 0.85, cy, w * 0.13, h * 0.4);
        setColour(cr, r.colour, 0.6);
        cairo_fill(cr);
        break;
    case Paint::Stick:
        cairo_rectangle(cr, x, y, w, h);
        setColour(cr, r.colour);
        cairo_fill(cr);
        break;
    case Paint::Basket:
        cairo_move_to(cr, x + 1, y + h * 0.3);
        cairo_line_to(cr, x + w - 1, y + h * 0.3);
        cairo_line_to(cr, x + w * 0.85, y + h - 1);
        cairo_line_to(cr, x + w * 0.15, y + h - 1);
        cairo_close_path(cr);
        fillAndOutline(cr, r.colour);
        cairo_set_line_width(cr, 3);
        setColour(cr, darker(r.colour));
        cairo_arc(cr, cx, y + h * 0.3, w * 0.3, kPi, 2 * kPi);
        cairo_stroke(cr);
        break;
    case Paint::Star:
        for (int i = 0; i < 10; ++i) {
            const double a = -kPi / 2 + i * kPi / 5;
            const double rr = (i % 2 ? 0.22 : 0.5) * std::min(w, h);
            if (i == 0)
                cairo_move_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
            else
                cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
        }
        cairo_close_path(cr);
        fillAndOutline(cr, r.colour);
        break;
    case Paint::Smoke:
        for (int i = 0; i < 3; ++i) ellipse(cr, x + w * (0.25 + 0.25 * i), cy - (i % 2) * h * 0.15, h * 0.35, h * 0.35);
        setColour(cr, r.colour, 0.8);
        cairo_fill(cr);
        break;
    }
    cairo_restore(cr);
}

// Shelf packing, tallest first; returns the page height.
int pack(std::vector<Region>& regions) {
    std::vector<Region*> order;
    for (Region& r : regions) order.push_back(&r);
    std::stable_sort(order.begin(), order.end(), [](const Region* a, const Region* b) { return a->h > b->h; });
    int x = kPadding, y = kPadding, shelf = 0;
    for (Region* r : order) {
        if (x + r->w + kPadding > kPageWidth) {
            x = kPadding;
            y += shelf + kPadding;
            shelf = 0;
        }
        r->x = x;
        r->y = y;
        x += r->w + kPadding;
        shelf = std::max(shelf, r->h);
    }
    return y + shelf + kPadding;
}

double round4(double v) {
    const double r = std::round(v * 10000) / 10000;
    return r == 0 ? 0.0 : r; // no "-0.0" in the files
}

const char* channelName(Channel c) {
    switch (c) {
    case Channel::Rotate: return "rotate";
    case Channel::Translate: return "translate";
    case Channel::Scale: return "scale";
    }
    return "";
}

std::string hex(Rgb c, double a) {
    auto b = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    char s[16];
    std::snprintf(s, sizeof s, "%02x%02x%02x%02x", b(c.r), b(c.g), b(c.b), b(a));
    return s;
}

nlohmann::ordered_json attachment(const std::string& region, const Part& p) {
    return {{"region", region}, {"x", p.x}, {"y", p.y}, {"width", p.w}, {"height", p.h}};
}

bool writeFigure(const FigureSpec& f, const std::string& dir) {
    using nlohmann::ordered_json;
    std::set<std::string> bones, slots;
    for (const Bone& b : f.bones) bones.insert(b.name);

    // Regions and slots. Paint colour lives in the picture, so slot colours stay white.
    std::vector<Region> regions;
    ordered_json jslots = ordered_json::array();
    for (const Part& p : f.parts) {
        if (!bones.count(p.bone) || !slots.insert(p.slot).second) {
            std::fprintf(stderr, "figure_gen: %s: bad part %s\n", f.skeletonFile.c_str(), p.slot.c_str());
            return false;
        }
        const int w = static_cast<int>(std::ceil(p.w)), h = static_cast<int>(std::ceil(p.h));
        regions.push_back({p.slot, p.paint, p.colour, w, h});
        ordered_json atts;
        atts[p.slot] = attachment(p.slot, p);
        for (const auto& [look, paint] : p.looks) {
            regions.push_back({p.slot + "#" + look, paint, p.colour, w, h});
            atts[look] = attachment(p.slot + "#" + look, p);
        }
        jslots.push_back({{"name", p.slot}, {"bone", p.bone}, {"color", hex({1, 1, 1}, p.hidden ? 0 : 1)},
                          {"attachment", p.slot}, {"attachments", atts}});
    }

    ordered_json jbones = ordered_json::array();
    for (const Bone& b : f.bones) {
        ordered_json jb = {{"name", b.name}};
        if (!b.parent.empty()) jb["parent"] = b.parent;
        if (b.x != 0) jb["x"] = b.x;
        if (b.y != 0) jb["y"] = b.y;
        jbones.push_back(jb);
    }

    ordered_json janims = ordered_json::object();
    for (const Clip& c : f.clips) {
        ordered_json jb = ordered_json::object(), js = ordered_json::object();
        // A later timeline on the same bone and channel replaces an earlier one.
        for (const Timeline& t : c.gesture.timelines) {
            if (!bones.count(t.bone)) continue;
            ordered_json keys = ordered_json::array();
            for (const Key& k : t.keys) {
                if (t.channel == Channel::Rotate)
                    keys.push_back({round4(k.u * c.duration), round4(k.x)});
                else
                    keys.push_back({round4(k.u * c.duration), round4(k.x), round4(k.y)});
            }
            jb[t.bone][channelName(t.channel)] = keys;
        }
        for (const SlotSwaps& s : c.gesture.swaps) {
            if (!slots.count(s.slot)) continue;
            ordered_json keys = ordered_json::array();
            for (const Swap& w : s.swaps) keys.push_back({round4(w.u * c.duration), w.look.empty() ? s.slot : w.look});
            js[s.slot]["attachment"] = keys;
        }
        if (jb.empty() && js.empty()) {
            std::fprintf(stderr, "figure_gen: %s: \"%s\" moves nothing\n", f.skeletonFile.c_str(), c.name.c_str());
            return false;
        }
        ordered_json ja = {{"duration", c.duration}};
        if (!jb.empty()) ja["bones"] = jb;
        if (!js.empty()) ja["slots"] = js;
        janims[c.name] = ja;
    }

    ordered_json root = {{"figure", 1}, {"bones", jbones}, {"slots", jslots}, {"animations", janims}};
    std::ofstream(dir + "/" + f.skeletonFile) << root.dump(1) << "\n";

    const int height = pack(regions);
    const drawing::Surface page = drawing::newImage(kPageWidth, height);
    cairo_t* cr = cairo_create(page.get());
    std::ofstream atlas(dir + "/" + f.atlasFile);
    atlas << "# figure atlas\npage " << f.pageFile << "\nsize " << kPageWidth << " " << height << "\n";
    for (const Region& r : regions) {
        paint(cr, r);
        atlas << "region " << r.x << " " << r.y << " " << r.w << " " << r.h << " " << r.name << "\n";
    }
    cairo_destroy(cr);
    const bool ok = drawing::writePng(page.get(), dir + "/" + f.pageFile);
    if (!ok) std::fprintf(stderr, "figure_gen: cannot write %s\n", f.pageFile.c_str());
    return ok && atlas.good();
}

} // namespace
} // namespace figures

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: figure_gen OUTPUT_FOLDER\n");
        return 2;
    }
    for (const figures::FigureSpec& f : figures::allFigures())
        if (!figures::writeFigure(f, argv[1])) return 1;
    return 0;
}
