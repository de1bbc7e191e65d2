// The asset manifest: every picture, sound, font, particle, figure and content
// file the code (every source folder) and the shipped content name is made by
// the pack; printf names are checked over their value range. A name nothing
// makes fails here, with the table to add it to.

#include "tests/assets/manifest/asset_manifest.h"

#include "assets/pictures/generator/emoji_pictures.h"
#include "assets/pictures/generator/painter.h"
#include "assets/pictures/generator/picture_recipe.h"

#include "engine/services/plist/plist_file.h"
#include "tests/support/file_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

using namespace manifest;
namespace fs = std::filesystem;

namespace {

// Every regular file under the folder, by bare name.
void addFilesUnder(const fs::path& root, std::set<std::string>& into) {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator(); ++it)
        if (it->is_regular_file()) into.insert(it->path().filename().string());
}

} // namespace

TEST(AssetManifest, TheCheckerFindsNamesNothingMakes) {
    struct Case {
        const char* what;
        const char* code;
        const char* ranges;
        std::vector<std::string> problems; // the start of each problem line
    };
    const std::set<std::string> made = {"Button.png", "Latter_A.ogg", "Latter_B.ogg", "Card_01.png", "Card_02.png",
                                        "cars.ttf"};
    const Case cases[] = {
        {"literals that are made", R"(Sprite::create("Button.png"); font("cars.ttf");)", "", {}},
        {"a literal nothing makes", R"(play("Tap Button.ogg");)", "", {"Tap Button.ogg (x.cpp:1): nothing makes it"}},
        {"the first use tells where", "a(\"Gone.png\");\nb(\"Gone.png\");", "", {"Gone.png (x.cpp:1)"}},
        {"a pattern over its range", R"(format("Latter_%c.ogg", c);)", "Latter_%c.ogg\tA..B\n", {}},
        {"a pattern with a value missing", R"(format("Latter_%c.ogg", c);)", "Latter_%c.ogg\tA..C\n",
         {"Latter_%c.ogg (x.cpp:1): nothing makes Latter_C.ogg"}},
        {"zero-padded numbers", R"(format("Card_%02d.png", n);)", "Card_%02d.png\t1..2\n", {}},
        {"a pattern without a range", R"(format("Card_%02d.png", n);)", "", {"Card_%02d.png (x.cpp:1): a printf"}},
        {"names the app writes", R"(save("Shot_%s.jpg"); save("ScreenShot.png");)",
         "Shot_%s.jpg\truntime\nScreenShot.png\truntime\n", {}},
        {"a text pattern needs runtime", R"(save("Shot_%s.jpg");)", "Shot_%s.jpg\t1..2\n", {"Shot_%s.jpg (x.cpp:1)"}},
        {"pieces, paths and placeholders are no names", R"(a(".png"); b("_logo.jpg"); c("a/b.png"); d("U<id>.plist");)",
         "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ranges ranges;
        readRanges(c.ranges, "r.tsv", ranges);
        ASSERT_TRUE(ranges.errors.empty()) << ranges.errors.front();
        const std::vector<std::string> got = check(namesInCode(c.code, "x.cpp"), made, ranges);
        ASSERT_EQ(got.size(), c.problems.size()) << (got.empty() ? "" : got.front());
        for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].rfind(c.problems[i], 0), 0u) << got[i];
    }
}

TEST(AssetManifest, ContentAndRangeFilesAreRead) {
    const std::vector<Use> inPlist = namesInPlist(
        "<dict>\n<key>Topic1</key><string>Topic_Letters.png</string>\n<key>Text</key><string>Hello</string>\n</dict>",
        "TopicIconList.plist");
    ASSERT_EQ(inPlist.size(), 1u);
    EXPECT_EQ(inPlist[0].name, "Topic_Letters.png");
    EXPECT_EQ(inPlist[0].where, "TopicIconList.plist:2");

    Ranges ranges;
    readRanges("# comment\nA_%d.png\t1..3\nno tab\nB_%d.png\tmany\nC.png\t1..2\nD_%d.png\t5..1\nE_%c.png\tA,C..D\n",
               "f.tsv", ranges);
    EXPECT_EQ(ranges.byPattern.size(), 2u);
    ASSERT_EQ(ranges.errors.size(), 4u);
    EXPECT_EQ(ranges.errors[0].rfind("f.tsv:3:", 0), 0u);
    EXPECT_EQ(expand("A_%d.png", ranges.byPattern.at("A_%d.png")),
              (std::vector<std::string>{"A_1.png", "A_2.png", "A_3.png"}));
    EXPECT_EQ(expand("E_%c.png", ranges.byPattern.at("E_%c.png")),
              (std::vector<std::string>{"E_A.png", "E_C.png", "E_D.png"}));
}

TEST(AssetManifest, EveryNameTheCodeAndTheContentUseIsMade) {
    const fs::path root = MANIFEST_SOURCE_ROOT;
    std::vector<Use> uses;
    // The system's source folders (the engine names no asset of the app).
    for (const char* folder : {"app", "core", "menus", "router", "accounts", "tracing", "games"}) {
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(root / folder, ec); !ec && it != fs::recursive_directory_iterator();
             ++it) {
            const std::string ext = it->path().extension().string();
            if (!it->is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            for (Use& u : namesInCode(testing_support::readFileText(it->path()), fs::relative(it->path(), root).string()))
                uses.push_back(std::move(u));
        }
    }
    // The content the app ships (the particle files describe particles, not files).
    for (const auto& e : fs::recursive_directory_iterator(root / "assets")) {
        if (!e.is_regular_file() || e.path().extension() != ".plist" || e.path().parent_path().filename() == "particles")
            continue;
        for (Use& u : namesInPlist(testing_support::readFileText(e.path()), fs::relative(e.path(), root).string())) uses.push_back(std::move(u));
    }
    ASSERT_GT(uses.size(), 100u) << "the scan found almost nothing: are the folders there?";

    // What the pack makes: the generated files of the build and the shipped content.
    std::set<std::string> made;
    addFilesUnder(LUMAKIN_TEST_BUILD_ASSETS, made);
    addFilesUnder(root / "assets", made);
    // Picture series carry their own range; the manifest files add the others.
    Ranges ranges;
    for (const pictures::SeriesRange& s : pictures::pictureSeries()) {
        Range& r = ranges.byPattern[s.pattern];
        for (int v = s.from; v <= s.to; ++v) r.values.push_back(v);
    }
    for (const auto& e : fs::directory_iterator(root / "assets/manifest"))
        if (e.path().extension() == ".tsv")
            readRanges(testing_support::readFileText(e.path()), fs::relative(e.path(), root).string(), ranges);
    for (const std::string& e : ranges.errors) ADD_FAILURE() << e;

    const std::vector<std::string> problems = check(uses, made, ranges);
    std::string report;
    for (const std::string& p : problems) report += "\n  " + p;
    EXPECT_TRUE(problems.empty())
        << problems.size() << " names are used but not made:" << report
        << "\nAdd each to its table: pictures assets/pictures/tables/<family>.cpp, voices "
           "assets/sounds/voices/<family>.tsv, effects assets/sounds/effects/<family>.tsv, fonts "
           "assets/fonts/fonts.tsv, particles and content files assets/; a printf name's range (or runtime) "
           "assets/manifest/<family>.tsv (see assets/README.md).";
}

// A picture whose row says it shows a thing, a shape or a colour writes no
// words on itself (a flash card its caption alone), and a thing's pictures are
// all the set's own.
TEST(AssetManifest, APictureOfAThingIsNotDrawnAsText) {
    int things = 0;
    for (const pictures::Recipe& r : pictures::pictureRecipes()) {
        using pictures::Shows;
        if (r.shows != Shows::Thing && r.shows != Shows::Shape && r.shows != Shows::Colour) continue;
        SCOPED_TRACE(r.family + ": " + r.name);
        ++things;
        if (r.shows == Shows::Thing) {
            EXPECT_TRUE(pictures::emojiInSet(r.emoji)) << "not all of the set: " << r.emoji;
        }
        const pictures::Painted p = pictures::paintNoting(r);
        if (r.caption) {
            EXPECT_LE(p.written.size(), 1u);
            if (!p.written.empty()) {
                EXPECT_EQ(p.written[0], r.text);
            }
        } else {
            EXPECT_TRUE(p.written.empty()) << "writes \"" << p.written.front() << "\"";
        }
    }
    RecordProperty("things", things);
}

// A flash-card sheet says each word once: a word picture writes its word under it only on sheets where no label
// says the same word (the label and the picture share their voice), and a picture without its word is labelled.
TEST(AssetManifest, AFlashCardSheetSaysEachWordOnce) {
    std::map<std::string, const pictures::Recipe*> rows;
    for (const pictures::Recipe& r : pictures::pictureRecipes()) rows[r.name] = &r;
    const engine::Value root =
        engine::parsePlist(testing_support::readFileText(fs::path(MANIFEST_SOURCE_ROOT) / "assets/flash_card.plist"));
    ASSERT_TRUE(root.isMap());
    int words = 0;
    for (const auto& sheet : root.asMap()) {
        if (!sheet.value.isMap()) continue;
        std::set<std::string> labelled; // the voices of the sheet's labels
        std::vector<std::pair<std::string, std::string>> shown; // picture, voice
        for (const auto& field : sheet.value.asMap()) {
            if (!field.key.starts_with("Object_") || !field.value.isArray() || field.value.size() < 8) continue;
            const engine::ValueVector& o = field.value.asVector();
            if (o[0].asBool()) labelled.insert(o[7].asString());
            else shown.emplace_back(o[1].asString(), o[7].asString());
        }
        for (const auto& [name, voice] : shown) {
            const auto row = rows.find(name);
            if (row == rows.end() || row->second->shows == pictures::Shows::Text ||
                row->second->shows == pictures::Shows::Drawing || !name.starts_with("FC_Sheet_"))
                continue;
            SCOPED_TRACE(sheet.key + ": " + name);
            ++words;
            EXPECT_NE(row->second->caption, labelled.count(voice) > 0)
                << (row->second->caption ? "its word is the label's too" : "no label says its word");
        }
    }
    EXPECT_GT(words, 100) << "the sheets' word pictures were not found";
}
