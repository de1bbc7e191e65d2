// picture_gen OUT_DIR [SHEET_DIR]: writes every picture of the table into
// OUT_DIR and prints how they are drawn (from the emoji set, composed, by the
// generator, text, and which texts). With SHEET_DIR (outside the pack) it also
// writes the review sheets there: every picture of a family with its name under
// it, a page per 80 pictures, and the same summary with a line per picture.
// Pictures are independent, so they are drawn on a few threads; the files are
// the same whatever the order.

#include "assets/pictures/generator/emoji_pictures.h"
#include "assets/pictures/generator/paint_tools.h"
#include "assets/pictures/generator/painter.h"
#include "assets/pictures/generator/picture_recipe.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using pictures::Way;

// A cell is 10 wider than its thumbnail, 5 on each side, and 42 taller, which leaves room for the
// name below.
constexpr int kColumns = 10, kRows = 8, kThumb = 150, kCellW = 160, kCellH = 192;

const char* wayName(Way w) {
    switch (w) {
    case Way::Set: return "set";
    case Way::Composed: return "composed";
    case Way::Generator: return "generator";
    case Way::Text: return "text";
    }
    return "?";
}

// An empty list gives an empty string, which main relies on to tell that nothing was written;
// {"A", "B"} gives "A / B".
std::string joined(const std::vector<std::string>& texts) {
    std::string out;
    for (const std::string& t : texts) out += (out.empty() ? "" : " / ") + t;
    return out;
}

// One page of a family's review sheet, from the written files.
bool writeSheet(const std::string& dir, const std::string& sheetPath, const std::vector<const pictures::Recipe*>& page) {
    // Rounds up, so a last page of 23 pictures is 3 rows high and not 8.
    const int rows = static_cast<int>((page.size() + kColumns - 1) / kColumns);
    drawing::Surface sheet = drawing::newImage(kColumns * kCellW, rows * kCellH);
    cairo_t* cr = cairo_create(sheet.get());
    cairo_set_source_rgb(cr, 0.93, 0.93, 0.95);
    cairo_paint(cr);
    for (size_t i = 0; i < page.size(); ++i) {
        const double x = static_cast<double>(i % kColumns) * kCellW, y = static_cast<double>(i / kColumns) * kCellH;
        // A light checker shows what is transparent.
        for (int cy = 0; cy < kThumb; cy += 15)
            for (int cx = 0; cx < kThumb; cx += 15) {
                cairo_rectangle(cr, x + 5 + cx, y + 5 + cy, 15, 15);
                // Both offsets are multiples of 15, so their sum counts squares and odd ones are
                // dark: 15 and 30 give 3.
                const bool dark = ((cx + cy) / 15) % 2 == 1;
                cairo_set_source_rgb(cr, dark ? 0.84 : 0.98, dark ? 0.84 : 0.98, dark ? 0.86 : 0.98);
                cairo_fill(cr);
            }
        // Reads the file back from OUT_DIR, so all pictures must be written before any sheet is
        // started. If it cannot be read, the cell keeps its checker and name, and the surface
        // still has to be destroyed.
        cairo_surface_t* picture = cairo_image_surface_create_from_png((dir + page[i]->name).c_str());
        if (cairo_surface_status(picture) == CAIRO_STATUS_SUCCESS) {
            const double w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
            // The smaller ratio makes the whole picture fit, and small pictures are enlarged: 300
            // x 100 gives 0.5, so 150 x 50 with 50 free above and below.
            const double k = std::min(kThumb / w, kThumb / h);
            cairo_save(cr);
            cairo_translate(cr, x + 5 + (kThumb - w * k) / 2, y + 5 + (kThumb - h * k) / 2);
            cairo_scale(cr, k, k);
            cairo_set_source_surface(cr, picture, 0, 0);
            // The filter belongs to the pattern made by the line before, so it cannot be set any
            // earlier.
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        cairo_surface_destroy(picture);
        std::string name = page[i]->name;
        // Every name needs an extension: without a dot rfind returns npos and erase throws.
        name.erase(name.rfind('.'));
        pictures::centredText(cr, name, x + kCellW / 2.0, y + kThumb + 20, 12, {0.1, 0.1, 0.15, 1}, kCellW - 8);
    }
    cairo_destroy(cr);
    return drawing::writePng(sheet.get(), sheetPath);
}

} // namespace

// Draws and writes all pictures, sums up how they were made, then makes the sheets if asked.
// Returns 2 for wrong arguments, and 1 if the emoji set is missing or any picture or sheet could
// not be written.
int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: picture_gen OUT_DIR [SHEET_DIR]\n");
        return 2;
    }
    // One common emoji stands for the whole set, tested before anything is drawn.
    if (!pictures::emojiInSet("🍎")) {
        std::fprintf(stderr, "picture_gen: the emoji set (Noto Color Emoji, Debian fonts-noto-color-emoji) is not "
                             "installed: run scripts/setup.sh\n");
        return 1;
    }
    const std::string dir = std::string(argv[1]) + "/";
    const std::vector<pictures::Recipe>& all = pictures::pictureRecipes();
    // Sized before the threads start: each thread writes only the slots of the indexes it took, so
    // no lock is needed and nothing moves.
    std::vector<Way> ways(all.size());
    std::vector<std::vector<std::string>> written(all.size());
    std::atomic<size_t> next{0};
    std::atomic<int> failed{0};
    auto work = [&] {
        // The atomic counter hands out each index once, so a thread with quick pictures simply
        // takes more of them.
        for (size_t i = next++; i < all.size(); i = next++) {
            pictures::Painted p = pictures::paintNoting(all[i]);
            // Has to read p.written before the next line moves it away.
            ways[i] = pictures::wayOf(all[i], p.written);
            written[i] = std::move(p.written);
            if (!drawing::writePng(p.image.get(), dir + all[i].name)) {
                std::fprintf(stderr, "picture_gen: cannot write %s%s\n", dir.c_str(), all[i].name.c_str());
                ++failed;
            }
        }
    };
    // hardware_concurrency may return 0 when the number is not known, hence at least one thread;
    // 16 cores still give 8.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
    // After the joins the results and the files can be read without further care for the threads.
    for (std::thread& t : pool) t.join();

    std::map<Way, int> count;
    std::set<std::string> texts;
    for (size_t i = 0; i < all.size(); ++i) {
        ++count[ways[i]];
        // A text picture with nothing recorded is listed by its recipe's text. The set drops
        // repeats and sorts.
        if (ways[i] == Way::Text) texts.insert(joined(written[i]).empty() ? all[i].text : joined(written[i]));
    }
    std::string textList;
    for (const std::string& t : texts) textList += (textList.empty() ? "" : ", ") + t;
    char head[256];
    std::snprintf(head, sizeof head,
                  "%zu pictures: %d from the set, %d composed, %d drawn by the generator, %d text", all.size(),
                  count[Way::Set], count[Way::Composed], count[Way::Generator], count[Way::Text]);
    std::printf("picture_gen: %s into %s\npicture_gen: the texts: %s\n", head, dir.c_str(), textList.c_str());

    if (argc == 3) {
        const std::string sheets = std::string(argv[2]) + "/";
        std::error_code ec;
        // With an error code the call does not throw; a directory that already exists is no error.
        std::filesystem::create_directories(sheets, ec);
        std::ofstream summary(sheets + "summary.txt");
        summary << head << "\nthe texts: " << textList << "\n\nfamily\tname\tway\temoji\twritten\n";
        std::map<std::string, std::vector<const pictures::Recipe*>> byFamily;
        for (size_t i = 0; i < all.size(); ++i) {
            summary << all[i].family << '\t' << all[i].name << '\t' << wayName(ways[i]) << '\t' << all[i].emoji << '\t'
                    << joined(written[i]) << '\n';
            // Points into the table, which is not changed while the sheets are made.
            byFamily[all[i].family].push_back(&all[i]);
        }
        std::vector<std::pair<std::string, std::vector<const pictures::Recipe*>>> pages;
        for (const auto& [family, recipes] : byFamily)
            for (size_t at = 0, page = 1; at < recipes.size(); at += kColumns * kRows, ++page)
                pages.push_back({sheets + family + "_" + std::to_string(page) + ".png",
                                 {recipes.begin() + static_cast<long>(at),
                                  recipes.begin() + static_cast<long>(std::min(recipes.size(), at + kColumns * kRows))}});
        // The counter is used again for the pages, which is possible because every earlier thread
        // has been joined.
        next = 0;
        auto sheetWork = [&] {
            for (size_t i = next++; i < pages.size(); i = next++)
                if (!writeSheet(dir, pages[i].first, pages[i].second)) {
                    std::fprintf(stderr, "picture_gen: cannot write %s\n", pages[i].first.c_str());
                    ++failed;
                }
        };
        pool.clear();
        for (unsigned t = 0; t < threads; ++t) pool.emplace_back(sheetWork);
        for (std::thread& t : pool) t.join();
        std::printf("picture_gen: review sheets and summary.txt in %s\n", sheets.c_str());
    }
    // Counts failed pictures and failed sheets together; one failure does not stop the rest.
    return failed == 0 ? 0 : 1;
}
