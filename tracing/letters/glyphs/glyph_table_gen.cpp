// glyph_table_gen SET SOURCE OUT.cpp: lays out the dot chains of the path
// source SOURCE (SET "latin" or "hindi"), checks every glyph against its rules and writes
// the C++ table of the set to OUT.cpp. A broken rule stops the build, naming
// glyph, rule and dot.

#include "tracing/letters/glyphs/glyph_rules.h"
#include "tracing/letters/glyphs/glyph_source.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The count is the highest index of the set. The written table gets count + 1 slots, so that an
// index reaches its slot directly and slot 0 stays unused.
struct Set {
    const char* name;
    const char* function; // the lookup the table defines
    int count;
};

// Breaks the line before points 0, 8, 16 and so on. Each point ends in a comma, the last one too,
// which a C++ initialiser list allows.
std::string points(const std::vector<GlyphPoint>& pts) {
    std::string s;
    for (size_t i = 0; i < pts.size(); ++i) {
        s += (i % 8 == 0 ? "\n    " : " ");
        // Appended piece by piece: "{" + std::string makes GCC 12 falsely warn (-Wrestrict) of an overlap.
        s.append("{").append(std::to_string(pts[i].x)).append(", ").append(std::to_string(pts[i].y)).append("},");
    }
    return s + "\n";
}

// Expects laid[i] to be the layout of glyphs[i]. The array names carry the glyph's index, as in
// kDots5, so two glyphs with one index would define the same name twice.
std::string table(const Set& set, const std::vector<SourceGlyph>& glyphs, const std::vector<LaidGlyph>& laid,
                  const std::string& sourceName) {
    std::ostringstream o;
    o << "// Made by glyph_table_gen from " << sourceName << "; edit the source, not this file.\n"
      << "#include \"tracing/letters/glyph_table.h\"\n\n#include <array>\n#include <iterator>\n\nnamespace {\n";
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const SourceGlyph& g = glyphs[i];
        const LaidGlyph& l = laid[i];
        const std::string id = std::to_string(g.index);
        // Chains count from dot 0, so 55 dots have last dot 54.
        o << "\n// " << g.key << " (index " << id << "): last dot " << l.dots.size() - 1 << "\n";
        o << "constexpr GlyphPoint kDots" << id << "[] = {" << points(l.dots) << "};\n";
        o << "constexpr int kStarts" << id << "[] = {";
        for (size_t k = 0; k < l.strokeStarts.size(); ++k) o << (k ? ", " : "") << l.strokeStarts[k];
        o << "};\n";
        o << "constexpr GlyphPoint kBadges" << id << "[] = {" << points(l.badges) << "};\n";
        // The size limits are written out as assertions, so they are tested when the table is
        // compiled, against the limits in force then.
        o << "static_assert(std::size(kDots" << id << ") <= kGlyphDotPool, \"" << g.key << ": more dots than the pool\");\n";
        o << "static_assert(std::size(kStarts" << id << ") <= kGlyphStrokeSlots, \"" << g.key << ": too many stroke entries\");\n";
        o << "static_assert(std::size(kBadges" << id << ") <= kGlyphBadges, \"" << g.key << ": too many badges\");\n";
    }
    // The table starts value-initialised and only the slots of given glyphs are filled. The others
    // keep empty dots, which the written lookup turns into nullptr.
    o << "\nconstexpr std::array<GlyphEntry, " << set.count + 1 << "> kTable = [] {\n"
      << "    std::array<GlyphEntry, " << set.count + 1 << "> t{};\n";
    for (const SourceGlyph& g : glyphs) {
        const std::string id = std::to_string(g.index);
        o << "    t[" << id << "] = {\"" << g.key << "\", kDots" << id << ", kStarts" << id << ", kBadges" << id << "};\n";
    }
    o << "    return t;\n}();\n\n} // namespace\n\n"
      << "const GlyphEntry* " << set.function << "(int index) {\n"
      << "    if (index < 1 || index > " << set.count << ") return nullptr;\n"
      << "    const GlyphEntry& e = kTable[static_cast<size_t>(index)];\n"
      << "    return e.dots.empty() ? nullptr : &e;\n}\n";
    return o.str();
}

// Writes beside the target and renames at the end, so a write that fails leaves the earlier output
// as it was. The inner block closes the stream before the rename.
bool writeAtomically(const std::string& path, const std::string& text) {
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing here brings a failure such as a full disk to light while it can still be
        // returned; the destructor would close the stream without a word.
        if (!out.flush()) return false;
    }
    return std::rename(tmp.c_str(), path.c_str()) == 0;
}

} // namespace

int main(int argc, char** argv) {
    // A wrong argument count leaves this empty and so ends in the usage message, before argv[2] or
    // argv[3] is read.
    const std::string which = argc == 4 ? argv[1] : "";
    if (which != "latin" && which != "hindi") {
        std::fprintf(stderr, "usage: glyph_table_gen latin|hindi SOURCE OUT.cpp\n");
        return 2;
    }
    const bool hindi = which == "hindi";
    // The 52 Latin places are 26 capitals followed by 26 small letters.
    const Set set = hindi ? Set{"hindi", "hindiGlyph", kHindiGlyphs} : Set{"latin", "latinGlyph", 52};
    const GlyphSource source = readGlyphSource(argv[2]);
    for (const std::string& e : source.errors) std::fprintf(stderr, "%s\n", e.c_str());
    // Stops only after the whole list is printed, so one run shows every source error. Layout
    // never starts on a source with errors.
    if (!source.errors.empty()) return 1;
    std::vector<LaidGlyph> laid;
    // Pushed in source order, which keeps the two lists in step for the rule checks and for the
    // table.
    for (const SourceGlyph& g : source.glyphs) laid.push_back(layoutGlyph(g));
    const std::vector<RuleBreak> breaks = hindi ? checkHindiSet(source.glyphs, laid) : checkLatinSet(source.glyphs, laid);
    for (const RuleBreak& b : breaks) std::fprintf(stderr, "glyph_table_gen: %s\n", describe(b).c_str());
    if (!breaks.empty()) return 1;
    std::string name = argv[2];
    // Only the part after the last slash goes into the table's heading, so the output does not
    // change with the directory the source is given in: "a/b/latin.txt" becomes "latin.txt".
    if (const size_t slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
    if (!writeAtomically(argv[3], table(set, source.glyphs, laid, name))) {
        std::fprintf(stderr, "glyph_table_gen: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
