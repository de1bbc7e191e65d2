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
    // Pixels across a block: rows are cut across in at most 64 blocks.
    int blockWide = 1;
    bool allOpaque = false;
    bool anyOpaque = false;
    // The same bytes as RGB24, made on first use.
    [[nodiscard]] cairo_surface_t* opaqueView() const;

    // A part of the picture painted one to one: columns [x0, x1) of rows [y0, y1),
    // copied (through opaqueView) or blended.
    struct Piece {
        int x0, y0, x1, y1;
        bool opaque;
    };
    // The parts of rows [first, last) and columns [cx0, cx1) that show, each to be
    // painted on its own: runs of opaque rows (copied when `copy`), and runs of
    // mixed rows cut in bands across which the same blocks show, blended only
    // there (their opaque blocks copied); clear parts are left out. Parts too small
    // to pay for a paint of their own join their neighbours. Kept for the next ask.
    [[nodiscard]] const std::vector<Piece>& pieces(int first, int last, int cx0, int cx1) const;

    PictureRows() = default;
    ~PictureRows();
    PictureRows(const PictureRows&) = delete;
    PictureRows& operator=(const PictureRows&) = delete;

private:
    friend const PictureRows* profileRows(cairo_surface_t*);
    cairo_surface_t* m_surface = nullptr;
    mutable cairo_surface_t* m_view = nullptr;
    void cut(int first, int last, int cx0, int cx1, bool across, std::vector<Piece>& out) const;
    void workOutBlocks() const;
    mutable int m_piecesKey[4] = {-1, -1, -1, -1};
    mutable std::vector<Piece> m_pieces;
    // Across each row, the blocks that show anything and those wholly opaque
    // (bit i: pixels from i * blockWide), worked out when first cut across.
    mutable std::vector<uint64_t> m_shows, m_solid;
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
