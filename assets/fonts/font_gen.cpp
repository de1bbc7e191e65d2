// font_gen OUT_DIR TABLE: gives every font name of the table (fonts.tsv) a file
// in OUT_DIR: the installed font its fontconfig pattern matches, copied, or for
// a bitmap-font name (.fnt) a font description with the family and size the
// label reads. Fails when a pattern's family is not installed, so a missing
// font package shows at build time rather than as a fallback at run time.

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Row {
    std::string name, pattern, size;
    int line = 0;
};

std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> out;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, '\t')) out.push_back(cell);
    return out;
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The installed file the pattern matches and its family; empty when the
// match is only fontconfig's fallback for a family that is not installed.
std::string match(const std::string& pattern, std::string& family) {
    FcPattern* p = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (!p) return {};
    FcChar8* wanted = nullptr;
    const std::string wantedFamily =
        FcPatternGetString(p, FC_FAMILY, 0, &wanted) == FcResultMatch ? reinterpret_cast<char*>(wanted) : "";
    FcConfigSubstitute(nullptr, p, FcMatchPattern);
    FcDefaultSubstitute(p);
    FcResult result;
    FcPattern* found = FcFontMatch(nullptr, p, &result);
    FcPatternDestroy(p);
    std::string file;
    if (found) {
        FcChar8* f = nullptr;
        FcChar8* fam = nullptr;
        if (FcPatternGetString(found, FC_FILE, 0, &f) == FcResultMatch &&
            FcPatternGetString(found, FC_FAMILY, 0, &fam) == FcResultMatch &&
            lower(reinterpret_cast<char*>(fam)) == lower(wantedFamily)) {
            file = reinterpret_cast<char*>(f);
            family = reinterpret_cast<char*>(fam);
        }
        FcPatternDestroy(found);
    }
    return file;
}

bool writeAtomically(const fs::path& to, const std::string& bytes) {
    const fs::path part = to.string() + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << bytes;
        if (!out.good()) return false;
    }
    std::error_code ec;
    fs::rename(part, to, ec);
    return !ec;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: font_gen OUT_DIR TABLE\n");
        return 2;
    }
    const fs::path dir = argv[1];
    std::ifstream table(argv[2]);
    if (!table) {
        std::fprintf(stderr, "font_gen: cannot read %s\n", argv[2]);
        return 1;
    }
    std::vector<Row> rows;
    int number = 0;
    int failed = 0;
    for (std::string line; std::getline(table, line);) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> cells = split(line);
        if (cells.size() < 2 || cells[0].empty() || cells[0].find('/') != std::string::npos) {
            std::fprintf(stderr, "font_gen: %s:%d: expected `name<TAB>font[<TAB>size]`\n", argv[2], number);
            ++failed;
            continue;
        }
        rows.push_back({cells[0], cells[1], cells.size() > 2 ? cells[2] : "", number});
    }
    if (!FcInit()) {
        std::fprintf(stderr, "font_gen: fontconfig does not start\n");
        return 1;
    }
    for (const Row& r : rows) {
        std::string family;
        const std::string file = match(r.pattern, family);
        if (file.empty()) {
            std::fprintf(stderr, "font_gen: %s:%d: no installed font is \"%s\" (run scripts/setup.sh)\n", argv[2],
                         r.line, r.pattern.c_str());
            ++failed;
            continue;
        }
        std::string bytes;
        if (lower(fs::path(r.name).extension().string()) == ".fnt") {
            bytes = "info face=\"" + family + "\" size=" + (r.size.empty() ? "32" : r.size) + "\n";
        } else {
            std::ifstream in(file, std::ios::binary);
            std::stringstream s;
            s << in.rdbuf();
            bytes = s.str();
        }
        if (bytes.empty() || !writeAtomically(dir / r.name, bytes)) {
            std::fprintf(stderr, "font_gen: cannot write %s\n", (dir / r.name).c_str());
            ++failed;
        }
    }
    std::printf("font_gen: %zu fonts into %s\n", rows.size(), dir.c_str());
    return failed == 0 ? 0 : 1;
}
