// picture_copy_gen FOLDER: keeps the decoded copy beside every plain PNG file
// under FOLDER (what the other generators drew): a copy that is missing, or that does
// not give the bytes the PNG decodes to, is written again and checked; copies of
// other PNGs and of PNGs that are gone are removed. Several pictures at a time.

#include "engine/render/image_io.h"

#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kMaxSide = 8192;
constexpr unsigned kMaxThreads = 4;

// The same size and rows, byte for byte.
bool samePixels(cairo_surface_t* a, cairo_surface_t* b) {
    const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
    if (w != cairo_image_surface_get_width(b) || h != cairo_image_surface_get_height(b)) return false;
    const unsigned char* pa = cairo_image_surface_get_data(a);
    const unsigned char* pb = cairo_image_surface_get_data(b);
    const int sa = cairo_image_surface_get_stride(a), sb = cairo_image_surface_get_stride(b);
    // Rows are compared one at a time because the strides may differ; padding after the w * 4
    // pixel bytes is ignored.
    for (int y = 0; y < h; ++y)
        if (std::memcmp(pa + static_cast<size_t>(y) * sa, pb + static_cast<size_t>(y) * sb, static_cast<size_t>(w) * 4) != 0)
            return false;
    return true;
}

// By its first bytes: some pictures carry another extension (backgrounds named ".jpg").
bool isPng(const fs::path& p) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    unsigned char head[8] = {};
    FILE* f = std::fopen(p.c_str(), "rb");
    if (!f) return false;
    // A file shorter than eight bytes fails the length test and counts as no PNG.
    const bool png = std::fread(head, 1, sizeof head, f) == sizeof head && std::memcmp(head, kSignature, 8) == 0;
    std::fclose(f);
    return png;
}

// The values index the counts in main, which prints them in this order, so a new outcome needs a
// larger array and its own place in the summary.
enum class Outcome { Current, Written, NotPlain, Failed };

// Uses a fresh decode of the PNG as the reference and rewrites the copy only when it is missing or
// differs. Worker threads run this at the same time, each on a different path.
Outcome keepCopy(const std::string& png) {
    cairo_surface_t* decoded = engine::decodePlainPNG(png, kMaxSide);
    if (!decoded) {
        // Any null decode counts as not plain and takes an existing copy with it.
        std::error_code ignored;
        fs::remove(engine::decodedCopyPath(png), ignored);
        return Outcome::NotPlain;
    }
    Outcome outcome = Outcome::Current;
    cairo_surface_t* copy = engine::readDecodedCopy(png, kMaxSide);
    if (!copy || !samePixels(copy, decoded)) {
        if (copy) cairo_surface_destroy(copy);
        // The new copy is read back, so Written means that the reader returns the same pixels as
        // the decoder.
        copy = engine::writeDecodedCopy(png) ? engine::readDecodedCopy(png, kMaxSide) : nullptr;
        outcome = copy && samePixels(copy, decoded) ? Outcome::Written : Outcome::Failed;
        if (outcome == Outcome::Failed) {
            std::error_code ignored;
            // A copy that failed the check must not stay behind for a later reader.
            fs::remove(engine::decodedCopyPath(png), ignored);
        }
    }
    if (copy) cairo_surface_destroy(copy);
    cairo_surface_destroy(decoded);
    return outcome;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: picture_copy_gen FOLDER\n");
        return 2;
    }
    std::vector<std::string> pngs;
    std::vector<fs::path> orphans;
    std::error_code error;
    // The error-code forms keep the walk from throwing; a failure ends the loop and is reported
    // below.
    for (auto it = fs::recursive_directory_iterator(argv[1], error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        if (!it->is_regular_file()) continue;
        const fs::path& p = it->path();
        if (p.extension() == ".argb") {
            std::error_code ignored;
            // Only the last extension is stripped: a.png.argb is kept while a.png exists as a
            // regular file.
            if (!fs::is_regular_file(fs::path(p).replace_extension(), ignored)) orphans.push_back(p);
        } else if (isPng(p)) {
            pngs.push_back(p.string());
        }
    }
    if (error) {
        std::fprintf(stderr, "picture_copy_gen: cannot read %s: %s\n", argv[1], error.message().c_str());
        return 1;
    }
    // Removal waits for a complete walk, so the tree does not change under the iterator and a
    // failed walk deletes nothing.
    for (const fs::path& p : orphans) fs::remove(p, error);
    std::sort(pngs.begin(), pngs.end());
    std::atomic<size_t> next{0};
    std::atomic<int> counts[4] = {0, 0, 0, 0};
    std::vector<std::thread> workers;
    // hardware_concurrency may return 0, which becomes one worker; 16 becomes 4.
    const unsigned n = std::max(1u, std::min(kMaxThreads, std::thread::hardware_concurrency()));
    for (unsigned i = 0; i < n; ++i)
        workers.emplace_back([&] {
            // The atomic increment hands each index to one worker only; an index past the end
            // stops that worker.
            for (size_t k; (k = next++) < pngs.size();) {
                const Outcome o = keepCopy(pngs[k]);
                ++counts[static_cast<int>(o)];
                if (o == Outcome::Failed) std::fprintf(stderr, "picture_copy_gen: no copy of %s\n", pngs[k].c_str());
            }
        });
    // The workers hold references to the list and counters, so all must finish before the totals
    // are read.
    for (std::thread& t : workers) t.join();
    std::printf("decoded copies: %d current, %d written, %d PNGs not plain, %d failed, %zu orphans removed\n",
                counts[0].load(), counts[1].load(), counts[2].load(), counts[3].load(), orphans.size());
    // Only failed copies make the exit status 1; PNGs that are not plain do not.
    return counts[3] ? 1 : 0;
}
