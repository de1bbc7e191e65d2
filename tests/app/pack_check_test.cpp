// The monkey's check of what no generator table lists: stamps, decoded copies and
// the scene classes' picture lists, on a small made-up pack.
#include "tests/app/pack_check.h"

#include "engine/services/value/value.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

namespace fs = std::filesystem;
using testing_support::checkBuiltPack;
using testing_support::TempFolder;

// A 4 x 4 opaque picture of one colour.
void drawPicture(const std::string& path, double red) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, red, 0.5, 0.25);
    cairo_paint(cr);
    cairo_destroy(cr);
    // ASSERT_TRUE returns from this helper only, which is why it must return void; the calling
    // test carries on after a failed save.
    ASSERT_TRUE(engine::saveImagePNG(s, path));
    cairo_surface_destroy(s);
}

void writeSceneLists(const std::string& path, bool withAClass) {
    engine::ValueMap lists;
    // Without a class the map stays empty but is still written as a property list, so
    // checkBuiltPack must turn it down for being empty, not for being absent or unreadable.
    if (withAClass) lists.set("Letter_Tracing", engine::Value(engine::ValueVector{engine::Value("bg.png")}));
    ASSERT_TRUE(engine::writePlist(engine::Value(std::move(lists)), path));
}

TEST(PackCheck, FindsWhatNoTableLists) {
    struct Row {
        const char* what;
        // Rows append names straight to these two strings, so both must end in a separator;
        // otherwise a removal would miss its file and leave the pack whole.
        std::function<void(const std::string& pack, const std::string& stamps)> spoil;
        std::vector<std::string> missing;
    } rows[] = {
        {"a whole pack", [](const std::string&, const std::string&) {}, {}},
        {"a target that did not run", [](const std::string&, const std::string& stamps) { fs::remove(stamps + "picture_copies.stamp"); },
         {"(picture_copies did not run)"}},
        {"a picture without its copy", [](const std::string& pack, const std::string&) { fs::remove(pack + "menu/bg.png.argb"); },
         {"menu/bg.png.argb"}},
        {"a picture drawn again after its copy",
         [](const std::string& pack, const std::string&) { drawPicture(pack + "menu/bg.png", 0.9); }, {"menu/bg.png.argb"}},
        {"no scene picture lists", [](const std::string& pack, const std::string&) { fs::remove(pack + "scene_pictures.plist"); },
         {"scene_pictures.plist"}},
        {"empty scene picture lists",
         [](const std::string& pack, const std::string&) { writeSceneLists(pack + "scene_pictures.plist", false); },
         {"scene_pictures.plist"}},
    };
    // Each row builds its own pack, so what one row spoils cannot reach the next.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        TempFolder pack("pack-check"), build("pack-check-stamps");
        fs::create_directories(pack / "menu");
        // A plain PNG with its copy, a background named ".jpg" that is a PNG too, a sound.
        drawPicture(pack / "menu/bg.png", 0.1);
        drawPicture(pack / "Background.jpg", 0.2);
        // The copies are made after both pictures, so they start out current. The row that draws
        // bg.png again, with red 0.9 in place of 0.1, relies on this order to leave an outdated
        // copy behind.
        for (const char* png : {"menu/bg.png", "Background.jpg"}) ASSERT_TRUE(engine::writeDecodedCopy(pack / png));
        std::ofstream(pack / "Tap.ogg") << "OggS";
        writeSceneLists(pack / "scene_pictures.plist", true);
        const std::vector<std::string> stamps = {build / "picture_files.stamp", build / "picture_copies.stamp"};
        // An empty file will do, because checkBuiltPack only asks whether the stamp is a regular
        // file.
        for (const std::string& stamp : stamps) std::ofstream(stamp) << "";

        r.spoil(pack.path(), build.path());
        const testing_support::PackCheck got = checkBuiltPack(pack.dir(), stamps);
        EXPECT_EQ(got.missing, r.missing);
        // Both counts tell what was looked at, not what was found whole. A missing stamp still
        // counts as a target and a picture without its copy still counts, so each is 2 in every
        // row; Tap.ogg adds nothing.
        EXPECT_EQ(got.targets, 2u);
        EXPECT_EQ(got.copies, 2u);
    }
}

} // namespace
