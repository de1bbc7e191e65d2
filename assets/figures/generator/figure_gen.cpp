// Writes every figure of the tables as a skeleton file, an atlas and its page
// picture into the folder named on the command line. Run by the build, so no
// picture is kept in the repository.

#include "figure_model.h"
#include "figure_paint.h"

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
// Blank pixels kept around the page's edge and between neighbouring regions.
constexpr int kPadding = 2;

// Shelf packing, tallest first; returns the page height.
int pack(std::vector<Region>& regions) {
    // Sorting pointers leaves the vector in its own order, so the atlas still lists regions in the
    // order they were added. The stable sort makes equal heights land the same way on each run.
    std::vector<Region*> order;
    for (Region& r : regions) order.push_back(&r);
    std::stable_sort(order.begin(), order.end(), [](const Region* a, const Region* b) { return a->h > b->h; });
    int x = kPadding, y = kPadding, shelf = 0;
    for (Region* r : order) {
        // A region must leave room for the right padding, so 1020 pixels is the widest that fits a
        // shelf.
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
    // With two shelves 184 and 100 high, the second starts at 2 + 184 + 2 = 188 and the page is
    // 188 + 100 + 2 = 290 high.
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

// Each channel is clamped to 0..1 and scaled to a byte, so white with alpha 0 gives "ffffff00".
std::string hex(Rgb c, double a) {
    auto b = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    char s[16];
    std::snprintf(s, sizeof s, "%02x%02x%02x%02x", b(c.r), b(c.g), b(c.b), b(a));
    return s;
}

// The size here is the part's exact one, while its cell is rounded up to whole pixels: a part
// 255.5 wide has a 256 pixel cell but is still shown 255.5 wide.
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
        // A part must hang on a declared bone, and its slot name must be new, because that name is
        // also the region's name in the atlas. Either failure stops the figure before a file is
        // written.
        if (!bones.count(p.bone) || !slots.insert(p.slot).second) {
            std::fprintf(stderr, "figure_gen: %s: bad part %s\n", f.skeletonFile.c_str(), p.slot.c_str());
            return false;
        }
        const int w = static_cast<int>(std::ceil(p.w)), h = static_cast<int>(std::ceil(p.h));
        regions.push_back({p.slot, p.paint, p.colour, w, h});
        ordered_json atts;
        atts[p.slot] = attachment(p.slot, p);
        for (const auto& [look, paint] : p.looks) {
            // The region name carries the slot, as in "eyeL#closed", since both eyes have a
            // "closed" look and need separate regions. The attachment keeps the short name that
            // the swaps use.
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
            // Gestures are shared between different bodies, so movement for a bone this figure
            // lacks is dropped, as are swaps for a missing slot below.
            if (!bones.count(t.bone)) continue;
            ordered_json keys = ordered_json::array();
            for (const Key& k : t.keys) {
                // A turn is written as time and angle, the other channels as time and a pair. A
                // key at u 0.5 in a 1.5 second clip gets time 0.75.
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
            // An empty look goes back to the default attachment, which is stored under the slot's
            // own name.
            for (const Swap& w : s.swaps) keys.push_back({round4(w.u * c.duration), w.look.empty() ? s.slot : w.look});
            js[s.slot]["attachment"] = keys;
        }
        // If the dropped bones and slots leave nothing, the clip would play as a still picture, so
        // the build fails instead.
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

    // Packing has to come before painting: it sets each region's x and y and gives the height the
    // page is created with.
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
    // The first figure that fails ends the run with status 1; wrong usage gives 2.
    for (const figures::FigureSpec& f : figures::allFigures())
        if (!figures::writeFigure(f, argv[1])) return 1;
    return 0;
}
