/*
 * Sorts the rows of an ARGB32 cairo image into clear, opaque and mixed, and cuts a requested
 * rectangle into pieces that leave clear parts out and mark which parts are opaque. profileRows
 * scans the pixels once and hangs the result on the surface as user data, where keptRows finds it
 * again. For larger rectangles, pieces() first has workOutBlocks refine the mixed rows into bit
 * masks of column blocks, then cut() turns both into rectangles. Everything kept describes the
 * pixels as they were when scanned, so forgetRows has to be called when they change.
 */
#include "engine/render/picture_rows.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <new>

namespace engine {

namespace {
// cairo matches user data by the address of the key, so its contents do not matter, but set and
// get must share this one object.
const cairo_user_data_key_t kRows{};
// Column runs narrower than this many blocks join their neighbours, and a picture
// cut in more pieces than kMaxPieces is cut in rows only: each piece is a paint of
// its own.
constexpr int kMinBlocks = 2;
constexpr size_t kMaxPieces = 24;
// A clear part smaller than this is blended with the rest (about what a paint of
// its own costs), and an opaque one is copied only when larger than this.
constexpr int64_t kMinSkipPixels = 4096, kMinCopyPixels = 8192;

// Runs of clear or opaque rows shorter than this are blended with their
// neighbours.
constexpr int kMinRowRun = 4;
// A part smaller than this is not cut across.
constexpr int64_t kMinAcrossPixels = 128 * 128;

void (*g_pixelsChanging)(cairo_surface_t*) = nullptr;
} // namespace

// Works in three steps: rows into runs of one kind, mixed runs into bands of rows with like masks,
// and bands into runs of blocks. Upper bounds are exclusive. With `across` set, m_shows and
// m_solid must already be filled.
void PictureRows::cut(int first, int last, int cx0, int cx1, bool across, std::vector<Piece>& out) const {
    const PictureRows& rows = *this;
    out.clear();
    struct Run {
        int from, to;
        PictureRows::Kind kind;
    };
    std::vector<Run> runs;
    auto add = [&](int from, int to, PictureRows::Kind kind) {
        // Mixed is the fallback because blending is right for any pixels. Ten opaque rows, two
        // clear and ten opaque give opaque 0-10, mixed 10-12 and opaque 12-22.
        if (kind != PictureRows::Mixed && to - from < kMinRowRun) kind = PictureRows::Mixed;
        if (!runs.empty() && runs.back().kind == kind) runs.back().to = to;
        else runs.push_back({from, to, kind});
    };
    for (int y = first; y < last;) {
        int end = y + 1;
        while (end < last && rows.rows[static_cast<size_t>(end)] == rows.rows[static_cast<size_t>(y)]) ++end;
        add(y, end, rows.rows[static_cast<size_t>(y)]);
        y = end;
    }
    const int bw = rows.blockWide;
    // Blocks touched by the columns, partly covered ones included: with 16-pixel blocks, columns
    // 20 to 50 give b0 = 1 and b1 = 4, so bits 1 to 3 are set in `within`.
    const int b0 = cx0 / bw, b1 = std::min(64, (cx1 + bw - 1) / bw);
    uint64_t within = 0;
    for (int b = b0; b < b1; ++b) within |= uint64_t{1} << b;
    struct Band {
        int from, to;
        uint64_t shows, solid;
    };
    std::vector<Band> bands;
    for (const Run& run : runs) {
        if (run.kind == PictureRows::Clear) continue;
        if (run.kind == PictureRows::Opaque || !across) {
            out.push_back({cx0, run.from, cx1, run.to, run.kind == PictureRows::Opaque});
            continue;
        }
        bands.clear();
        for (int y = run.from; y < run.to; ++y) {
            const uint64_t shows = m_shows[static_cast<size_t>(y)] & within;
            const uint64_t solid = m_solid[static_cast<size_t>(y)] & within;
            Band* last = bands.empty() ? nullptr : &bands.back();
            // A short band joins the one above: what either shows, what both hold opaque.
            if (last && ((last->shows == shows && last->solid == solid) || last->to - last->from < kMinRowRun ||
                         y + 1 == run.to)) {
                last->to = y + 1;
                // OR for shows and AND for solid keep a merged band correct: a block counts as
                // clear if no row shows it, and as opaque if every row is opaque there.
                last->shows |= shows;
                last->solid &= solid;
            } else {
                bands.push_back({y, y + 1, shows, solid});
            }
        }
        // Runs of blocks of one kind (0 clear, 1 mixed, 2 opaque) in each band; one
        // too small to pay for a paint of its own is blended with its neighbours.
        std::vector<std::array<uint8_t, 64>> kinds(bands.size());
        for (size_t i = 0; i < bands.size(); ++i) {
            const Band& band = bands[i];
            std::array<uint8_t, 64>& k = kinds[i];
            // Entries outside b0..b1 stay 0 in each band, so comparing whole arrays further down
            // depends on the requested columns alone.
            k.fill(0);
            for (int b = b0; b < b1; ++b) k[b] = !(band.shows >> b & 1) ? 0 : (band.solid >> b & 1) ? 2 : 1;
            for (int b = b0; b < b1;) {
                int e = b + 1;
                while (e < b1 && k[e] == k[b]) ++e;
                const int64_t area = static_cast<int64_t>(e - b) * bw * (band.to - band.from);
                // For 16-pixel blocks in a band of 20 rows, 10 clear blocks cover 3200 pixels and
                // become mixed, while 13 cover 4160 and are still skipped.
                if (k[b] != 1 && (e - b < kMinBlocks || area < (k[b] == 0 ? kMinSkipPixels : kMinCopyPixels)))
                    std::fill(k.begin() + b, k.begin() + e, uint8_t{1});
                b = e;
            }
        }
        for (size_t i = 0; i < bands.size();) {
            size_t j = i + 1;
            while (j < bands.size() && kinds[j] == kinds[i]) ++j; // bands alike after that are one
            const std::array<uint8_t, 64>& k = kinds[i];
            for (int b = b0; b < b1;) {
                int e = b + 1;
                while (e < b1 && k[e] == k[b]) ++e;
                // Edge blocks can reach past the rectangle, so pieces are clipped to it: block 1
                // starts at column 16, but with cx0 = 20 its piece starts at 20.
                if (k[b] != 0)
                    out.push_back({std::max(cx0, b * bw), bands[i].from, std::min(cx1, e * bw), bands[j - 1].to, k[b] == 2});
                b = e;
            }
            i = j;
        }
        if (out.size() > kMaxPieces) {
            // Starts over with whole rows, and the call clears `out` first. It cannot recurse
            // again, since without `across` no run gets as far as this check.
            cut(first, last, cx0, cx1, false, out);
            return;
        }
    }
}

// Keeps the pieces of the last rectangle asked for. The returned reference is to that one list, so
// a call with another rectangle overwrites it.
const std::vector<PictureRows::Piece>& PictureRows::pieces(int first, int last, int cx0, int cx1) const {
    const int key[4] = {first, last, cx0, cx1};
    if (!std::equal(key, key + 4, m_piecesKey)) {
        // 200 by 100 pixels (20000) is cut across, 100 by 100 (10000) is not. The block masks are
        // worked out when first needed.
        const bool across = m_surface && static_cast<int64_t>(last - first) * (cx1 - cx0) >= kMinAcrossPixels;
        if (across) workOutBlocks();
        cut(first, last, cx0, cx1, across, m_pieces);
        std::copy(key, key + 4, m_piecesKey);
    }
    return m_pieces;
}

void PictureRows::workOutBlocks() const {
    if (!m_shows.empty() || rows.empty()) return;
    // cairo may still hold drawing back; flushing is required before the bytes are read directly.
    cairo_surface_flush(m_surface);
    const unsigned char* data = cairo_image_surface_get_data(m_surface);
    const int w = cairo_image_surface_get_width(m_surface), stride = cairo_image_surface_get_stride(m_surface);
    const int blocks = (w + blockWide - 1) / blockWide;
    // Shifting a 64-bit value by 64 is undefined, hence the separate case for 64 blocks. A picture
    // 100 wide with 16-pixel blocks has 7 blocks and the mask 0x7f.
    const uint64_t every = blocks >= 64 ? ~uint64_t{0} : (uint64_t{1} << blocks) - 1;
    m_shows.assign(rows.size(), 0);
    m_solid.assign(rows.size(), 0);
    for (size_t y = 0; y < rows.size(); ++y) {
        if (rows[y] != Mixed) {
            m_shows[y] = rows[y] == Clear ? 0 : every;
            m_solid[y] = rows[y] == Clear ? 0 : every;
            continue;
        }
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        uint64_t shows = 0, solid = 0;
        for (int x0 = 0, b = 0; x0 < w; x0 += blockWide, ++b) {
            // Alpha is the top byte. ANDing the pixels leaves 0xff there only if each one has
            // alpha 255; a single 0xfe spoils it. ORing gives zero only if all are clear.
            uint32_t all = 0xffffffffu, any = 0;
            for (int x = x0, x1 = std::min(w, x0 + blockWide); x < x1; ++x) all &= row[x], any |= row[x];
            if (any != 0) shows |= uint64_t{1} << b;
            if ((all >> 24) == 0xff) solid |= uint64_t{1} << b;
        }
        m_shows[y] = shows;
        m_solid[y] = solid;
    }
}

PictureRows::~PictureRows() {
    // The surface's bytes may be gone already; destroying the view never reads them.
    if (m_view) cairo_surface_destroy(m_view);
}

// An RGB24 surface over the same bytes, whose alpha byte cairo ignores, so it suits pieces marked
// opaque. It is made on first use and belongs to this object; callers must not destroy it. After a
// failure nothing is kept and the next call tries again.
cairo_surface_t* PictureRows::opaqueView() const {
    if (!m_surface) return nullptr;
    if (!m_view) {
        cairo_surface_t* v = cairo_image_surface_create_for_data(
            cairo_image_surface_get_data(m_surface), CAIRO_FORMAT_RGB24, cairo_image_surface_get_width(m_surface),
            cairo_image_surface_get_height(m_surface), cairo_image_surface_get_stride(m_surface));
        if (cairo_surface_status(v) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(v);
            return nullptr;
        }
        m_view = v;
    }
    return m_view;
}

// Returns null for a null or failed surface, or one that is not an ARGB32 image. The result
// belongs to the surface and lasts until forgetRows or the surface's end.
const PictureRows* profileRows(cairo_surface_t* s) {
    if (!s || cairo_surface_status(s) != CAIRO_STATUS_SUCCESS || cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(s) != CAIRO_FORMAT_ARGB32)
        return nullptr;
    if (const PictureRows* kept = keptRows(s)) return kept;
    auto* p = new (std::nothrow) PictureRows();
    if (!p) return nullptr;
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    p->rows.resize(static_cast<size_t>(h), PictureRows::Mixed);
    // At most 64 blocks across.
    p->blockWide = std::max(16, (w + 63) / 64);
    // Starts true for a picture with pixels and is lost at the first row that is not opaque; an
    // empty picture stays false.
    p->allOpaque = w > 0 && h > 0;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        uint32_t all = 0xffffffffu, any = 0;
        for (int x = 0; x < w; ++x) all &= row[x], any |= row[x];
        // Premultiplied: a clear pixel is all zero.
        const PictureRows::Kind k = any == 0 ? PictureRows::Clear
                                    : (all >> 24) == 0xff ? PictureRows::Opaque
                                                          : PictureRows::Mixed;
        p->rows[static_cast<size_t>(y)] = k;
        p->allOpaque = p->allOpaque && k == PictureRows::Opaque;
        p->anyOpaque = p->anyOpaque || k == PictureRows::Opaque;
    }
    // No reference is taken: the surface owns this profile, and a reference back would keep both
    // alive for good.
    p->m_surface = s;
    if (cairo_surface_set_user_data(s, &kRows, p, [](void* d) { delete static_cast<PictureRows*>(d); }) !=
        CAIRO_STATUS_SUCCESS) {
        // When attaching fails, cairo does not take ownership or call the deleter, so the profile
        // is freed here.
        delete p;
        return nullptr;
    }
    return p;
}

const PictureRows* keptRows(cairo_surface_t* s) {
    return s ? static_cast<const PictureRows*>(cairo_surface_get_user_data(s, &kRows)) : nullptr;
}

// Replaces any earlier hook; null turns it off.
void setPixelsChangingHook(void (*hook)(cairo_surface_t*)) { g_pixelsChanging = hook; }

void forgetRows(cairo_surface_t* s) {
    // The hook runs before the profile goes, so it can still look it up, and also for surfaces
    // that have none.
    if (g_pixelsChanging && s) g_pixelsChanging(s);
    // Setting null makes cairo run the deleter, which ends the profile, its piece list and its
    // opaque view; pointers to them must not be used afterwards.
    if (s && keptRows(s)) cairo_surface_set_user_data(s, &kRows, nullptr, nullptr);
}

} // namespace engine
