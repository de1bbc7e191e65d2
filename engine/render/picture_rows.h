#pragma once
// Which rows of a picture are wholly clear and which wholly opaque, kept with its
// surface. A picture painted one to one then skips its clear rows and has its
// opaque ones copied (through an RGB24 view of the same bytes) instead of blended;
// a wholly opaque one sampled at the nearest pixel is copied too. Only surfaces
// whose pixels stay put carry it (decoded pictures, kept copies); whoever changes
// such a surface's pixels forgets it first.

#include <cstdint>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace engine {

struct PictureRows {
    enum Kind : uint8_t { Clear, Mixed, Opaque };
    std::vector<Kind> rows;
    bool allOpaque = false;
    bool anyOpaque = false;
    // The same bytes as RGB24, made on first use; null when none is opaque.
    [[nodiscard]] cairo_surface_t* opaqueView() const;

    PictureRows() = default;
    ~PictureRows();
    PictureRows(const PictureRows&) = delete;
    PictureRows& operator=(const PictureRows&) = delete;

private:
    friend const PictureRows* profileRows(cairo_surface_t*);
    cairo_surface_t* m_surface = nullptr;
    mutable cairo_surface_t* m_view = nullptr;
};

// Works out and keeps the rows of an ARGB32 image surface (once; null for another
// kind of surface).
const PictureRows* profileRows(cairo_surface_t* s);
// What profileRows kept, or null.
[[nodiscard]] const PictureRows* keptRows(cairo_surface_t* s);
// Forgets them (before the pixels change; for any surface whose pixels are about
// to change, whether it kept rows or not).
void forgetRows(cairo_surface_t* s);
// Called first by forgetRows: paints held for later are painted before pixels
// change under them.
void setPixelsChangingHook(void (*hook)(cairo_surface_t*));

} // namespace engine
