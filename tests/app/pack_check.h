#pragma once
// What a built asset pack lacks beyond the files of the generators' tables: a target
// that writes into the pack and did not run to its end (its stamp is missing), a
// plain PNG without a current decoded copy beside it, or no list of the pictures
// each scene class decodes. The monkey plays only on a whole pack.

#include "engine/render/image_io.h"
#include "engine/services/plist/plist_file.h"

#include <cairo.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace testing_support {

struct PackCheck {
    std::vector<std::string> missing;  // one line each, paths relative to the pack
    size_t targets = 0;                // stamps looked for
    size_t copies = 0;                 // plain PNGs, each of which needs its copy
};

inline PackCheck checkBuiltPack(const std::filesystem::path& pack, const std::vector<std::string>& stamps) {
    namespace fs = std::filesystem;
    PackCheck out;
    std::error_code ec;
    for (const std::string& stamp : stamps) {
        ++out.targets;
        if (!fs::is_regular_file(stamp, ec)) out.missing.push_back("(" + fs::path(stamp).stem().string() + " did not run)");
    }

    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(pack, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file() && it->path().extension() != ".argb") files.push_back(it->path());
    if (ec) out.missing.push_back("(the pack cannot be read: " + ec.message() + ")");
    // By content, as the copies are made: some pictures carry another extension.
    constexpr int kMaxSide = 8192;
    for (const fs::path& file : files) {
        if (cairo_surface_t* copy = engine::readDecodedCopy(file.string(), kMaxSide)) {
            ++out.copies;
            cairo_surface_destroy(copy);
        } else if (cairo_surface_t* plain = engine::decodePlainPNG(file.string(), kMaxSide)) {
            ++out.copies;
            cairo_surface_destroy(plain);
            out.missing.push_back(fs::relative(engine::decodedCopyPath(file.string()), pack, ec).string());
        }
    }

    std::ifstream list(pack / "scene_pictures.plist", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(list)), std::istreambuf_iterator<char>());
    const engine::Value lists = engine::parsePlist(bytes);
    if (!lists.isMap() || lists.asMap().empty()) out.missing.push_back("scene_pictures.plist");
    return out;
}

} // namespace testing_support
