/*
 * Moves pictures between PNG files, deflated copies of their pixels and cairo surfaces.
 * readPlainPNG tries the decoded copy first, then decodePlainPNG, which itself tries a whole-file
 * reader before libpng's streaming one; a null from one step passes the file to the next, and the
 * caller owns the surface that comes back. The copy is written from decodePlainPNG's result, so
 * both routes give the same premultiplied words. Both writers fill a temporary file in the
 * target's folder and rename it at the end, so the target is replaced whole or left as it was.
 */
#include "engine/render/image_io.h"

#include "engine/base/log.h"

#include <cairo.h>
#include <libdeflate.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <new>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace engine {

Color4B readImagePixel(cairo_surface_t* image, int x, int y) {
    if (!image || cairo_surface_get_type(image) != CAIRO_SURFACE_TYPE_IMAGE) return {0, 0, 0, 0};
    const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    if (x < 0 || y < 0 || x >= w || y >= h) return {0, 0, 0, 0};
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    // A8 rows hold one byte per pixel, so the four-byte read below would not fit them.
    if (cairo_image_surface_get_format(image) == CAIRO_FORMAT_A8) return {0, 0, 0, data[y * stride + x]};
    uint32_t p;
    std::memcpy(&p, data + y * stride + x * 4, 4);
    // RGB24 leaves the top byte undefined, so it is read as opaque rather than taken from the
    // word.
    const uint32_t a = cairo_image_surface_get_format(image) == CAIRO_FORMAT_RGB24 ? 255 : p >> 24;
    if (a == 0) return {0, 0, 0, 0};
    // Undoes the premultiplying, rounded to nearest: 64 at alpha 128 gives (16320 + 64) / 128 =
    // 128. The min holds a colour greater than its alpha to 255 instead of letting it wrap.
    auto un = [a](uint32_t c) { return static_cast<uint8_t>(std::min<uint32_t>(255, (c * 255 + a / 2) / a)); };
    return {un((p >> 16) & 0xff), un((p >> 8) & 0xff), un(p & 0xff), static_cast<uint8_t>(a)};
}

void premultiplyPixels(uint32_t* pixels, size_t count) {
    // One branch-free formula for every alpha, so the loop vectorises; x * 0x8081 >> 23
    // is x / 255 rounded down for every product of two bytes.
    for (size_t i = 0; i < count; ++i) {
        const uint32_t p = pixels[i];
        const uint32_t a = p >> 24;
        // Colour 200 at alpha 128 is 25600, and 25600 * 0x8081 >> 23 gives 100. The largest
        // product, 255 * 255 * 0x8081, is about 2.14 billion and still fits 32 bits unsigned.
        const uint32_t r = (((p >> 16) & 0xff) * a * 0x8081u) >> 23;
        const uint32_t g = (((p >> 8) & 0xff) * a * 0x8081u) >> 23;
        const uint32_t b = ((p & 0xff) * a * 0x8081u) >> 23;
        pixels[i] = (a << 24) | (r << 16) | (g << 8) | b;
    }
}

namespace {

// libpng does not allow its error callback to return; the jump lands at the setjmp in
// decodePlainPNG, which frees everything.
[[noreturn]] void pngFailed(png_structp png, png_const_charp) { png_longjmp(png, 1); }
// Replaces libpng's default, which prints warnings to stderr.
void pngWarned(png_structp, png_const_charp) {}

// Rows longer than this (8192 pixels of four bytes) are left to the streaming reader.
constexpr size_t kMaxRowBytes = 4 * 8192;

// PNG stores lengths, sides and checksums with the high byte first.
uint32_t bigEndian(const unsigned char* p) {
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}

// Undoes one row's filter in place; `prior` is the row above, already undone (or null).
bool unfilterRow(unsigned filter, unsigned char* row, const unsigned char* prior, size_t n, size_t bpp) {
    // One zero row shared by all calls. It is long enough because readPlainPNGInOneGo refuses rows
    // over kMaxRowBytes before it comes here.
    static const std::vector<unsigned char> none(kMaxRowBytes, 0);
    if (!prior) prior = none.data(); // the first row's "above" is zero
    switch (filter) {
    case 0: return true;
    case 1:
        // The first pixel has no left neighbour, which counts as zero, so its bytes stand as they
        // are. The loop must run forwards: row[i - bpp] has to be restored already.
        for (size_t i = bpp; i < n; ++i) row[i] = static_cast<unsigned char>(row[i] + row[i - bpp]);
        return true;
    case 2:
        for (size_t i = 0; i < n; ++i) row[i] = static_cast<unsigned char>(row[i] + prior[i]);
        return true;
    case 3:
        for (size_t i = 0; i < bpp; ++i) row[i] = static_cast<unsigned char>(row[i] + (prior[i] >> 1));
        // The sum is made in int, so 200 to the left and 101 above average to 150 instead of
        // wrapping at 256.
        for (size_t i = bpp; i < n; ++i) row[i] = static_cast<unsigned char>(row[i] + ((row[i - bpp] + prior[i]) >> 1));
        return true;
    case 4:
        // With left and upper left both zero, the Paeth predictor comes down to the byte above.
        for (size_t i = 0; i < bpp; ++i) row[i] = static_cast<unsigned char>(row[i] + prior[i]);
        for (size_t i = bpp; i < n; ++i) {
            const int a = row[i - bpp], b = prior[i], c = prior[i - bpp];
            // The distances of a + b - c from a, b and c; the nearest predicts, with ties going to
            // a, then b. For a = 10, b = 20, c = 12 they are 8, 2 and 6, so b is taken.
            const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
            const int pred = pa <= pb && pa <= pc ? a : (pb <= pc ? b : c);
            row[i] = static_cast<unsigned char>(row[i] + pred);
        }
        return true;
    default: return false;
    }
}

// The plain PNGs the asset tables make, read whole and inflated in one call (about
// twice as fast as the streaming reader). Null for anything else (interlaced, a
// transparent colour, an unknown critical chunk, a bad checksum): the streaming
// reader then has its say.
cairo_surface_t* readPlainPNGInOneGo(const std::string& path, int maxSide) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return nullptr;
    std::vector<unsigned char> file;
    if (std::fseek(f, 0, SEEK_END) == 0) {
        const long size = std::ftell(f);
        // A failed seek, size or read leaves the vector empty, and the length check below turns
        // that into null.
        if (size > 0 && size < (1L << 30) && std::fseek(f, 0, SEEK_SET) == 0) {
            file.resize(static_cast<size_t>(size));
            if (std::fread(file.data(), 1, file.size(), f) != file.size()) file.clear();
        }
    }
    std::fclose(f);
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // An IHDR chunk takes 25 bytes: length 4, type 4, body 13, checksum 4. With the signature that
    // is the least worth parsing.
    if (file.size() < 8 + 25 || std::memcmp(file.data(), kSignature, 8) != 0) return nullptr;
    uint32_t w = 0, h = 0;
    size_t bpp = 0;
    std::vector<unsigned char> compressed;
    bool ended = false;
    for (size_t at = 8; !ended;) {
        // `at` never passes the end, so the subtraction cannot wrap. Twelve bytes are what a chunk
        // takes besides its body.
        if (file.size() - at < 12) return nullptr;
        const uint32_t length = bigEndian(&file[at]);
        // Compared with what is left after this chunk's own 12 bytes, so body and checksum lie
        // inside the buffer whatever the length field says.
        if (length > file.size() - at - 12) return nullptr;
        const unsigned char* type = &file[at + 4];
        const unsigned char* body = type + 4;
        // A chunk's checksum covers its type and body, not the length field, hence length + 4 from
        // the type.
        if (libdeflate_crc32(0, type, length + 4) != bigEndian(body + length)) return nullptr;
        if (std::memcmp(type, "IHDR", 4) == 0) {
            // Allowed only as the first chunk, so a later header cannot change w, h or bpp once
            // data has been gathered.
            if (length != 13 || at != 8) return nullptr;
            w = bigEndian(body);
            h = bigEndian(body + 4);
            const unsigned depth = body[8], colour = body[9];
            // The five bytes are depth, colour type, compression, filter method and interlace.
            // Only 8-bit RGB (2) or RGBA (6) without interlacing goes on, so bpp is 3 or 4.
            if (depth != 8 || (colour != 2 && colour != 6) || body[10] != 0 || body[11] != 0 || body[12] != 0) return nullptr;
            if (w == 0 || h == 0 || w > static_cast<uint32_t>(maxSide) || h > static_cast<uint32_t>(maxSide)) return nullptr;
            bpp = colour == 6 ? 4 : 3;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            // bpp stays zero until a header has been accepted, so image data ahead of it is
            // refused.
            if (!bpp) return nullptr;
            // One zlib stream may be split between IDAT chunks at any byte, so the parts are
            // joined before inflating.
            compressed.insert(compressed.end(), body, body + length);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            ended = true;
        } else if (std::memcmp(type, "tRNS", 4) == 0 || (type[0] & 0x20) == 0) {
            if (std::memcmp(type, "PLTE", 4) != 0) return nullptr; // a suggested palette changes nothing
        }
        at += 12 + length;
    }
    if (!bpp || compressed.empty()) return nullptr;
    const size_t rowBytes = static_cast<size_t>(w) * bpp;
    // 32768 bytes hold 8192 RGBA pixels or 10922 RGB ones.
    if (rowBytes > kMaxRowBytes) return nullptr;
    // Every byte is written by the inflate, so none is cleared first.
    std::unique_ptr<unsigned char[]> raw(new (std::nothrow) unsigned char[(rowBytes + 1) * h]);
    if (!raw) return nullptr;
    libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
    if (!inflater) return nullptr;
    // Each row carries one filter byte in front, hence rowBytes + 1. With a null size pointer
    // libdeflate reports success only when the output is filled exactly, so a short stream ends
    // here and no unset byte is read.
    const libdeflate_result result =
        libdeflate_zlib_decompress(inflater, compressed.data(), compressed.size(), raw.get(), (rowBytes + 1) * h, nullptr);
    libdeflate_free_decompressor(inflater);
    if (result != LIBDEFLATE_SUCCESS) return nullptr;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(w), static_cast<int>(h));
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        return nullptr;
    }
    cairo_surface_flush(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    const unsigned char* prior = nullptr;
    for (uint32_t y = 0; y < h; ++y) {
        unsigned char* row = &raw[y * (rowBytes + 1)];
        if (!unfilterRow(row[0], row + 1, prior, rowBytes, bpp)) {
            cairo_surface_destroy(image);
            return nullptr;
        }
        // The next row's filter refers to these restored straight-alpha bytes. That is why
        // premultiplying happens in the surface's row and never in raw.
        prior = row + 1;
        auto* out = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        const unsigned char* in = row + 1;
        if (bpp == 4) {
            for (uint32_t x = 0; x < w; ++x, in += 4)
                out[x] = uint32_t{in[3]} << 24 | uint32_t{in[0]} << 16 | uint32_t{in[1]} << 8 | in[2];
            premultiplyPixels(out, w);
        } else {
            for (uint32_t x = 0; x < w; ++x, in += 3) out[x] = 0xff000000u | uint32_t{in[0]} << 16 | uint32_t{in[1]} << 8 | in[2];
        }
    }
    cairo_surface_mark_dirty(image);
    return image;
}

} // namespace

cairo_surface_t* decodePlainPNG(const std::string& path, int maxSide) {
    if constexpr (__BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__) return nullptr; // rows are filled as BGRA bytes
    // Null here does not yet mean a bad file: the streaming reader opens it again from the first
    // byte.
    if (cairo_surface_t* image = readPlainPNGInOneGo(path, maxSide)) return image;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return nullptr;
    unsigned char signature[8];
    if (std::fread(signature, 1, sizeof signature, f) != sizeof signature || png_sig_cmp(signature, 0, sizeof signature)) {
        std::fclose(f);
        return nullptr;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngFailed, pngWarned);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Declared before setjmp, so that a jump back does not skip its construction or destruction.
    std::vector<png_bytep> rows;
    // Assigned between setjmp and a possible longjmp; without volatile its value would be
    // indeterminate in the clean-up branch.
    cairo_surface_t* volatile image = nullptr;
    bool alpha = false;
    // Reached a second time, with setjmp nonzero, after any libpng error below and for pictures
    // refused on purpose, so all failures share one clean-up.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(png ? &png : nullptr, info ? &info : nullptr, nullptr);
        std::fclose(f);
        if (image) cairo_surface_destroy(image);
        return nullptr;
    }
    png_init_io(png, f);
    // The eight signature bytes are already consumed from f, so libpng must not expect them again.
    png_set_sig_bytes(png, sizeof signature);
    png_read_info(png, info);
    png_uint_32 w = 0, h = 0;
    int depth = 0, colour = 0;
    png_get_IHDR(png, info, &w, &h, &depth, &colour, nullptr, nullptr, nullptr);
    const bool plain = depth == 8 && (colour == PNG_COLOR_TYPE_RGB || colour == PNG_COLOR_TYPE_RGB_ALPHA) &&
                       !png_get_valid(png, info, PNG_INFO_tRNS) && w > 0 && h > 0 &&
                       w <= static_cast<png_uint_32>(maxSide) && h <= static_cast<png_uint_32>(maxSide);
    if (plain) {
        alpha = colour == PNG_COLOR_TYPE_RGB_ALPHA;
        // Blue, green, red, then alpha is how a 0xAARRGGBB word lies in little-endian memory. RGB
        // files get 0xff as the fourth byte and so become opaque.
        png_set_bgr(png);
        if (!alpha) png_set_filler(png, 0xff, PNG_FILLER_AFTER);
        // Makes png_read_image run all passes of an interlaced file, which the whole-file reader
        // turns away.
        png_set_interlace_handling(png);
        // Must follow the transformations above, so that libpng writes rows in the changed
        // four-byte layout.
        png_read_update_info(png, info);
        image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(w), static_cast<int>(h));
    }
    // !plain is tested first because image is still null in that case.
    if (!plain || cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) png_longjmp(png, 1);
    cairo_surface_flush(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    rows.resize(h);
    for (png_uint_32 y = 0; y < h; ++y) rows[y] = data + static_cast<size_t>(y) * stride;
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    // Waits until all rows are read: the passes of an interlaced file come back to the same rows
    // and need them still straight.
    if (alpha)
        for (png_uint_32 y = 0; y < h; ++y) premultiplyPixels(reinterpret_cast<uint32_t*>(rows[y]), w);
    cairo_surface_mark_dirty(image);
    return image;
}

namespace {

// The copy: "LKP2", width, height, the PNG's size and CRC-32, the deflated size and
// CRC-32 (little-endian words), then the raw deflate stream of the rows, 4 * width
// bytes each. The checksum of the few deflated bytes guards the copy: one over the
// inflated pixels would cost a sixth of the inflate.
constexpr unsigned char kCopyMagic[4] = {'L', 'K', 'P', '2'};
// Four magic bytes and six words: width at 4, height at 8, PNG size at 12 and CRC at 16, deflated
// size at 20 and CRC at 24. readDecodedCopy and writeDecodedCopy both use these offsets directly,
// so a change must be made in both.
constexpr size_t kCopyHeader = 28;
// libdeflate's level 9: the copy is made once, at build time; every level reads as fast.
constexpr int kCopyLevel = 9;
constexpr size_t kMaxFileBytes = size_t{1} << 30;

uint32_t littleEndian(const unsigned char* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
void putLittleEndian(unsigned char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

// The whole file into `out` (reused, so a run of pictures reallocates rarely).
bool readWholeFile(const std::string& path, std::vector<unsigned char>& out) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 &&
              static_cast<size_t>(st.st_size) < kMaxFileBytes;
    if (ok) {
        out.resize(static_cast<size_t>(st.st_size));
        // read may return fewer bytes than asked, so it is repeated until the size from fstat is
        // reached. Zero before that means the file has shrunk and counts as failure.
        for (size_t got = 0; ok && got < out.size();) {
            const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
            if (n <= 0) ok = false;
            else got += static_cast<size_t>(n);
        }
    }
    ::close(fd);
    return ok;
}

// Ties a decompressor to the thread that uses it and frees it when the thread ends. d is null when
// allocation failed, so users check it first.
struct Inflater {
    libdeflate_decompressor* d = libdeflate_alloc_decompressor();
    ~Inflater() { libdeflate_free_decompressor(d); }
};

void freePixels(void* pixels) { std::free(pixels); }
// Only its address matters: cairo uses it as the key for the user data.
const cairo_user_data_key_t kOwnedPixels{};

} // namespace

std::string decodedCopyPath(const std::string& pngPath) { return pngPath + ".argb"; }

cairo_surface_t* readDecodedCopy(const std::string& pngPath, int maxSide) {
    if constexpr (__BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__) return nullptr; // the rows are native words
    // Kept per thread, so threads need no lock here and later calls reuse the memory. The contents
    // last only until the thread's next call.
    thread_local std::vector<unsigned char> copy, png;
    thread_local Inflater inflater;
    if (!inflater.d || !readWholeFile(decodedCopyPath(pngPath), copy) || copy.size() < kCopyHeader ||
        std::memcmp(copy.data(), kCopyMagic, 4) != 0)
        return nullptr;
    const uint32_t w = littleEndian(&copy[4]), h = littleEndian(&copy[8]);
    // The copy's own header and checksum are settled before the PNG is read, so a damaged copy
    // does not cost a second file read.
    if (w == 0 || h == 0 || w > static_cast<uint32_t>(maxSide) || h > static_cast<uint32_t>(maxSide) ||
        littleEndian(&copy[20]) != copy.size() - kCopyHeader ||
        libdeflate_crc32(0, copy.data() + kCopyHeader, copy.size() - kCopyHeader) != littleEndian(&copy[24]))
        return nullptr;
    // The copy is tied to the PNG's bytes, not to file times, so touching or copying the files
    // does not make it stale but an edited PNG does.
    if (!readWholeFile(pngPath, png) || png.size() != littleEndian(&copy[12]) ||
        libdeflate_crc32(0, png.data(), png.size()) != littleEndian(&copy[16]))
        return nullptr;
    const int stride = static_cast<int>(w) * 4;
    // The stored rows have no padding. The surface can lie directly over them only if cairo wants
    // the same 4 * width stride.
    if (cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, static_cast<int>(w)) != stride) return nullptr;
    const size_t bytes = static_cast<size_t>(stride) * h;
    // Every byte is written by the inflate: no cleared image first.
    auto* pixels = static_cast<unsigned char*>(std::malloc(bytes));
    if (!pixels) return nullptr;
    // The null size pointer demands exactly `bytes` of output. The copy's checksum does not cover
    // the header, so this is what catches a width and height that do not match the data.
    if (libdeflate_deflate_decompress(inflater.d, copy.data() + kCopyHeader, copy.size() - kCopyHeader, pixels, bytes,
                                   nullptr) != LIBDEFLATE_SUCCESS) {
        std::free(pixels);
        return nullptr;
    }
    cairo_surface_t* image = cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, static_cast<int>(w),
                                                                 static_cast<int>(h), stride);
    // Once the user data is set the surface owns the pixels, and freePixels runs when its last
    // reference goes. If either call fails the callback was not attached, so the pixels are freed
    // by hand after the surface.
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_set_user_data(image, &kOwnedPixels, pixels, freePixels) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        std::free(pixels);
        return nullptr;
    }
    return image;
}

bool writeDecodedCopy(const std::string& pngPath) {
    std::vector<unsigned char> png;
    if (!readWholeFile(pngPath, png)) return false;
    // Goes to the PNG itself and not through readPlainPNG, which could hand back an earlier copy.
    cairo_surface_t* image = decodePlainPNG(pngPath, 8192);
    if (!image) return false;
    const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    std::vector<unsigned char> rows(static_cast<size_t>(w) * 4 * static_cast<size_t>(h));
    // Copies row by row to drop any padding the surface has, since the reader expects rows packed
    // at 4 * width bytes.
    for (int y = 0; y < h; ++y)
        std::memcpy(&rows[static_cast<size_t>(y) * w * 4], data + static_cast<size_t>(y) * stride, static_cast<size_t>(w) * 4);
    cairo_surface_destroy(image);
    libdeflate_compressor* deflater = libdeflate_alloc_compressor(kCopyLevel);
    if (!deflater) return false;
    std::vector<unsigned char> out(kCopyHeader + libdeflate_deflate_compress_bound(deflater, rows.size()));
    const size_t packed = libdeflate_deflate_compress(deflater, rows.data(), rows.size(), out.data() + kCopyHeader,
                                                      out.size() - kCopyHeader);
    libdeflate_free_compressor(deflater);
    // Zero is libdeflate's sign that the output did not fit.
    if (packed == 0) return false;
    out.resize(kCopyHeader + packed);
    std::memcpy(out.data(), kCopyMagic, 4);
    putLittleEndian(&out[4], static_cast<uint32_t>(w));
    putLittleEndian(&out[8], static_cast<uint32_t>(h));
    putLittleEndian(&out[12], static_cast<uint32_t>(png.size()));
    putLittleEndian(&out[16], libdeflate_crc32(0, png.data(), png.size()));
    putLittleEndian(&out[20], static_cast<uint32_t>(packed));
    putLittleEndian(&out[24], libdeflate_crc32(0, out.data() + kCopyHeader, packed));
    const std::string path = decodedCopyPath(pngPath);
    // In the same folder as the target, because rename replaces a file in one step only within one
    // filesystem.
    std::string tmp = path + ".XXXXXX";
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) return false;
    // mkstemp creates the file for its owner alone; this lets other users read the copy too.
    bool ok = ::fchmod(fd, 0644) == 0;
    for (size_t put = 0; ok && put < out.size();) {
        const ssize_t n = ::write(fd, out.data() + put, out.size() - put);
        if (n <= 0) ok = false;
        else put += static_cast<size_t>(n);
    }
    // close stands first so that the descriptor is released even after a failed write, and its own
    // error counts as a failure as well.
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

cairo_surface_t* readPlainPNG(const std::string& path, int maxSide) {
    if (cairo_surface_t* image = readDecodedCopy(path, maxSide)) return image;
    return decodePlainPNG(path, maxSide);
}

namespace {

// Writes an ARGB32 or RGB24 image as 8-bit RGBA / RGB at the fastest compression:
// a screenshot is written while the session waits, and the pixels are the same at
// every level. Other formats go through cairo's own writer.
bool writePngFast(cairo_surface_t* image, const char* path) {
    const cairo_format_t format = cairo_image_surface_get_format(image);
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24)
        return cairo_surface_write_to_png(image, path) == CAIRO_STATUS_SUCCESS;
    const bool alpha = format == CAIRO_FORMAT_ARGB32;
    const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    if (w <= 0 || h <= 0 || !data) return false;
    FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<unsigned char> row(static_cast<size_t>(w) * 4);
    bool ok = png && info;
    // A libpng error while writing jumps back here and clears ok, so the block below is skipped
    // and the clean-up at the end still runs.
    if (ok && setjmp(png_jmpbuf(png))) ok = false;
    if (ok) {
        png_init_io(png, f);
        png_set_compression_level(png, 1);
        // One fixed filter saves libpng from trying several for every row.
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
        png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8,
                     alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
        png_write_info(png, info);
        for (int y = 0; y < h; ++y) {
            const auto* in = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
            unsigned char* out = row.data();
            for (int x = 0; x < w; ++x) {
                const uint32_t p = in[x];
                const uint32_t a = alpha ? p >> 24 : 255;
                uint32_t r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
                if (a == 0) {
                    r = g = b = 0;
                } else if (a < 255) {  // back to straight colour, rounded as cairo does
                    r = (r * 255 + a / 2) / a;
                    g = (g * 255 + a / 2) / a;
                    b = (b * 255 + a / 2) / a;
                }
                *out++ = static_cast<unsigned char>(r);
                *out++ = static_cast<unsigned char>(g);
                *out++ = static_cast<unsigned char>(b);
                if (alpha) *out++ = static_cast<unsigned char>(a);
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
    }
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    // fclose stands first so that the file is closed in every case. Its result also reports
    // buffered bytes that could not be written.
    return std::fclose(f) == 0 && ok;
}

} // namespace

bool saveImagePNG(cairo_surface_t* image, const std::string& path) {
    if (!image || path.empty()) return false;
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    // "shots/a.png" is first written as "shots/.a.png." and six random characters. A path without
    // a slash uses the current folder.
    std::string tmp = folder + "." + base + ".XXXXXX";
    // Only the unique name is wanted: the descriptor is closed and writePngFast opens the file
    // again by path.
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) {
        log("png not saved: %s", path.c_str());
        return false;
    }
    ::close(fd);
    cairo_surface_flush(image);
    if (!writePngFast(image, tmp.c_str()) || std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        log("png not saved: %s", path.c_str());
        return false;
    }
    return true;
}

} // namespace engine
