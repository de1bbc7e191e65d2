#pragma once
// Fonts for labels: one pango context shared by every label, font files from the
// assets registered with fontconfig on first use, and the fallback family list
// (DejaVu Sans, with Lohit Devanagari for Devanagari text).

#include <string>

typedef struct _PangoContext PangoContext;

namespace engine {

class FontRegistry {
public:
    static FontRegistry& getInstance();

    [[nodiscard]] PangoContext* context();
    // Family list used when a font cannot be found.
    [[nodiscard]] static const std::string& fallbackFamily();
    // Family list for a system-font name: a font file in the assets, a bare family
    // name, or anything else (the fallback).
    [[nodiscard]] std::string familyForSystemFont(const std::string& name);
    // Family list for a font file in the assets; the fallback (logged once per
    // file) when none holds it or it is not a font.
    [[nodiscard]] std::string familyForFontFile(const std::string& file);
    // Whether a font file already looked up holds a bold face, so its labels are
    // drawn bold (a family name alone would pick the family's regular face).
    [[nodiscard]] bool isBoldFontFile(const std::string& file) const;
    // Bumped when fonts are added, so laid-out text is measured again.
    [[nodiscard]] unsigned generation() const { return m_generation; }

    FontRegistry(const FontRegistry&) = delete;
    FontRegistry& operator=(const FontRegistry&) = delete;

private:
    FontRegistry() = default;
    [[nodiscard]] std::string registerFile(const std::string& file, bool logMissing);

    PangoContext* m_context = nullptr;
    unsigned m_generation = 0;
};

} // namespace engine
