/*
 * Answers how large a picture is from the first bytes of its file, and keeps process-wide rules
 * for pictures that can't be found. A size lookup tries the override table, then the header of the
 * file found on the search paths, then the default size. The header reader picks the PNG or JPEG
 * parser by the first byte. All settings live in one state object, built on first use, which also
 * registers the reset hook.
 */
#include "engine/render/picture_sizes.h"

#include "engine/base/log.h"
#include "engine/base/reset_hooks.h"
#include "engine/base/settings.h"
#include "engine/render/asset_path.h"

#include <cstdio>
#include <map>
#include <set>
#include <sstream>

namespace engine {

namespace {
struct State {
    std::map<std::string, Size> overrides;
    std::optional<Size> defaultSize;
    bool placeholder = true;
    std::optional<Size> placeholderSize;
    std::set<std::string> missingLogged;
};

// The hook is registered on the first call only. The flag stays set through a reset, so the hook
// isn't added again.
State& state() {
    static State s;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        addResetHook("render.picture_sizes", [] { PictureSizes::reset(); });
    }
    return s;
}

uint32_t be32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
uint16_t be16(const unsigned char* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

std::optional<Size> readPng(std::FILE* f) {
    // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of chunk type,
    // then width and height.
    unsigned char h[24];
    if (std::fread(h, 1, sizeof h, f) != sizeof h) return std::nullopt;
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (int i = 0; i < 8; ++i)
        if (h[i] != sig[i]) return std::nullopt;
    if (h[12] != 'I' || h[13] != 'H' || h[14] != 'D' || h[15] != 'R') return std::nullopt;
    const uint32_t w = be32(h + 16), hgt = be32(h + 20);
    if (w == 0 || hgt == 0 || w > 0x7fffffff || hgt > 0x7fffffff) return std::nullopt;
    return Size(static_cast<float>(w), static_cast<float>(hgt));
}

// Walks the marker segments up to the first start-of-frame.
std::optional<Size> readJpeg(std::FILE* f) {
    unsigned char b[2];
    if (std::fread(b, 1, 2, f) != 2 || b[0] != 0xff || b[1] != 0xd8) return std::nullopt;
    for (int guard = 0; guard < 4096; ++guard) {
        int c = std::fgetc(f);
        if (c != 0xff) return std::nullopt;
        // A marker may be preceded by any number of 0xff fill bytes, so they are skipped until
        // another value or the end of the file.
        do c = std::fgetc(f);
        while (c == 0xff);
        if (c == EOF) return std::nullopt;
        const int marker = c;
        // These markers stand alone with no length field; reading one would take the next marker
        // for a length.
        if (marker == 0xd8 || (marker >= 0xd0 && marker <= 0xd7) || marker == 0x01) continue;
        if (marker == 0xd9 || marker == 0xda) return std::nullopt; // no frame header before the data
        unsigned char len[2];
        if (std::fread(len, 1, 2, f) != 2) return std::nullopt;
        const uint16_t length = be16(len);
        if (length < 2) return std::nullopt;
        // 0xc4, 0xc8 and 0xcc lie in the frame header range but aren't frame headers.
        const bool sof = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (sof) {
            unsigned char s[5];
            if (length < 7 || std::fread(s, 1, 5, f) != 5) return std::nullopt;
            // s[0] is the sample precision, and height comes before width: 08 00 F0 01 40 gives
            // 320 x 240.
            const uint16_t hgt = be16(s + 1), w = be16(s + 3);
            if (w == 0 || hgt == 0) return std::nullopt;
            return Size(w, hgt);
        }
        // The length counts its own two bytes, already read: for 16, skip 14.
        if (std::fseek(f, length - 2, SEEK_CUR) != 0) return std::nullopt;
    }
    return std::nullopt;
}
} // namespace

std::optional<Size> PictureSizes::readHeader(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return std::nullopt;
    int first = std::fgetc(f);
    std::rewind(f);
    std::optional<Size> size = first == 0x89 ? readPng(f) : first == 0xff ? readJpeg(f) : std::nullopt;
    std::fclose(f);
    return size;
}

Size PictureSizes::sizeOf(const std::string& name) {
    if (name.empty()) return {};
    if (auto o = findOverride(name)) return *o;
    const std::string path = findAssetPath(name);
    if (!path.empty())
        if (auto s = readHeader(path)) return *s;
    // Also reached when a file was found but its header gave no size.
    noteMissing(name);
    return state().defaultSize.value_or(Size{});
}

void PictureSizes::setOverride(const std::string& name, Size size) { state().overrides[name] = size; }

std::optional<Size> PictureSizes::findOverride(const std::string& name) {
    auto& o = state().overrides;
    auto it = o.find(name);
    if (it == o.end()) return std::nullopt;
    return it->second;
}

void PictureSizes::setDefaultSize(Size size) { state().defaultSize = size; }
void PictureSizes::setPlaceholderEnabled(bool on) { state().placeholder = on; }
bool PictureSizes::isPlaceholderEnabled() { return state().placeholder; }
void PictureSizes::setPlaceholderSize(Size size) { state().placeholderSize = size; }

Size PictureSizes::placeholderSize(const std::string& name) {
    if (auto o = findOverride(name)) return *o;
    if (state().placeholderSize) return *state().placeholderSize;
    Size s{96, 96};
    if (auto v = Settings::find("placeholder_picture_size")) {
        std::istringstream in(*v);
        float w = 0, h = 0;
        // Both numbers must be valid or neither is used: "128 64" gives 128 x 64, while "128" or
        // "0 64" keeps 96 x 96.
        if (in >> w >> h && w > 0 && h > 0 && w <= 4096 && h <= 4096) s = {w, h};
    }
    return s;
}

void PictureSizes::noteMissing(const std::string& name) {
    if (name.empty()) return;
    // insert reports true only for a new name, which keeps repeated lookups from filling the log;
    // after a reset the name is logged again.
    if (state().missingLogged.insert(name).second) log("picture not found: %s", name.c_str());
}

void PictureSizes::reset() {
    State& s = state();
    s.overrides.clear();
    s.defaultSize.reset();
    s.placeholder = true;
    s.placeholderSize.reset();
    s.missingLogged.clear();
}

} // namespace engine
