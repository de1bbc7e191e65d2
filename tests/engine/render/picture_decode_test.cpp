// Pictures read from PNG files: every kind of PNG gives the same premultiplied
// pixels, whichever reader takes it, and so does a picture's decoded copy.

#include "engine/render/image_io.h"
#include "engine/render/texture.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <vector>
#include "render_fixture.h"

using namespace engine;

namespace {

// Straight-alpha test row: opaque, half, barely and not covered.
constexpr Color4B kRow[] = {{200, 100, 50, 255}, {200, 100, 50, 128}, {255, 255, 255, 1}, {90, 80, 70, 0}};

// Writes the row as a one-line PNG of `colour` type, `depth` bits a channel.
void writeRow(const std::string& path, int colour, int depth, bool interlaced, bool transparentColour) {
    // ASSERT_NE leaves only this helper when it fails, which is why the helper returns void; the
    // calling test goes on and fails later, on the picture it can't read.
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, f);
    const int n = static_cast<int>(std::size(kRow));
    png_set_IHDR(png, info, n, 1, depth, colour, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    // The key is the colour of the fourth pixel (90, 80, 70) and no other pixel in the row has it,
    // so a reader that honours the key gives that pixel alpha 0 and the rest 255. It has to be set
    // before png_write_info, which writes the chunk out.
    if (transparentColour) {
        png_color_16 key{};
        key.red = kRow[3].r, key.green = kRow[3].g, key.blue = kRow[3].b;
        png_set_tRNS(png, info, nullptr, 0, &key);
    }
    png_write_info(png, info);
    std::vector<unsigned char> row;
    for (const Color4B& c : kRow) {
        const unsigned char gray = c.r;
        std::vector<unsigned char> channels;
        if (colour == PNG_COLOR_TYPE_GRAY) channels = {gray};
        if (colour == PNG_COLOR_TYPE_RGB) channels = {c.r, c.g, c.b};
        if (colour == PNG_COLOR_TYPE_RGB_ALPHA) channels = {c.r, c.g, c.b, c.a};
        for (unsigned char v : channels) {
            row.push_back(v);
            // Doubling the byte multiplies it by 257, so 200 becomes 0xC8C8 = 51400, which is
            // exactly 200/255 of 65535. Bringing it back to 8 bits gives 200 whether the low byte
            // is dropped or the value is rounded.
            if (depth == 16) row.push_back(v); // high and low byte alike
        }
    }
    // libpng answers 7 passes for Adam7 and 1 otherwise. Each pass is handed the full row again
    // and libpng picks out the pixels that belong to it.
    const int passes = png_set_interlace_handling(png);
    for (int i = 0; i < passes; ++i) png_write_row(png, row.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // png_init_io doesn't take over the file, so it is closed here. Closing also flushes the
    // buffered end of the PNG, which the readers need as they open the path by name.
    std::fclose(f);
}

} // namespace

TEST_F(RenderTest, EveryKindOfPngGivesTheSamePremultipliedPixels) {
    // By this table the direct reader takes 8-bit RGB and RGBA, interlaced or not, and turns down
    // a colour key, 16-bit channels and gray. Texture::createFromFile has to read all six kinds.
    struct Case {
        const char* what;
        int colour, depth;
        bool interlaced, transparentColour;
        bool plain; // taken by the direct reader
    } cases[] = {
        {"RGBA", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false, true},
        {"RGB", PNG_COLOR_TYPE_RGB, 8, false, false, true},
        {"interlaced RGBA", PNG_COLOR_TYPE_RGB_ALPHA, 8, true, false, true},
        {"RGB with a transparent colour", PNG_COLOR_TYPE_RGB, 8, false, true, false},
        {"16-bit RGBA", PNG_COLOR_TYPE_RGB_ALPHA, 16, false, false, false},
        {"gray", PNG_COLOR_TYPE_GRAY, 8, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = folder + "/row.png";
        writeRow(path, c.colour, c.depth, c.interlaced, c.transparentColour);
        cairo_surface_t* direct = readPlainPNG(path, 8192);
        // Null here means "not a plain PNG" and is no failure of the picture: the texture below
        // must still load from the same file.
        EXPECT_EQ(direct != nullptr, c.plain);
        if (direct) cairo_surface_destroy(direct);
        RefPtr<Texture> tex = Texture::createFromFile(path, "row.png");
        ASSERT_NE(tex, nullptr);
        ASSERT_EQ(tex->getPixelsWide(), 4);
        cairo_surface_flush(tex->surface());
        // An ARGB32 pixel is one 32-bit word in the machine's own byte order with alpha on top, so
        // reading whole words makes the comparison independent of endianness. The picture has a
        // single row, so the stride doesn't matter. The flush before it is what cairo asks for
        // ahead of direct access to the data.
        const auto* px = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(tex->surface()));
        for (size_t i = 0; i < std::size(kRow); ++i) {
            Color4B want = kRow[i];
            if (c.colour == PNG_COLOR_TYPE_GRAY) want.g = want.b = want.r;
            // Kinds without an alpha channel come back opaque, apart from the fourth pixel when
            // its colour is the transparent one. In that case all four channels must be 0, as
            // nothing is left after premultiplying.
            if (c.colour != PNG_COLOR_TYPE_RGB_ALPHA) want.a = c.transparentColour && i == 3 ? 0 : 255;
            const uint32_t a = want.a;
            // Worked for the second pixel: 200 * 128 / 255 = 100, 100 * 128 / 255 = 50 and 50 *
            // 128 / 255 = 25, so the word is 0x80643219. The fractions dropped in this row are all
            // below one half, so a reader that rounds to nearest agrees with this truncating
            // division.
            const uint32_t premultiplied = a << 24 | (want.r * a / 255) << 16 | (want.g * a / 255) << 8 | (want.b * a / 255);
            EXPECT_EQ(px[i], premultiplied) << "pixel " << i;
        }
    }
}

TEST_F(RenderTest, DamagedOrForeignPictureFilesAreRefused) {
    writeRow(folder + "/whole.png", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false);
    FILE* in = std::fopen((folder + "/whole.png").c_str(), "rb");
    ASSERT_NE(in, nullptr);
    std::vector<char> bytes(4096);
    // The buffer starts larger than this tiny file and shrinks to the count fread returns, so
    // bytes.size() is the file's true length and the cuts below are measured from its real end.
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), in));
    std::fclose(in);
    const struct {
        const char* name;
        // Cutting 20 bytes takes the 12-byte IEND chunk, the 4-byte checksum of the pixel data and
        // the last 4 bytes of that data. Keeping 8 leaves the PNG signature with no header chunk
        // after it. A value of 0 selects the text written in place of a PNG.
        size_t keep; // leading bytes of the good file
    } cases[] = {{"cut_in_the_data.png", bytes.size() - 20}, {"only_the_signature.png", 8}, {"no_png.png", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder + "/" + c.name;
        FILE* out = std::fopen(path.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        if (c.keep) std::fwrite(bytes.data(), 1, c.keep, out);
        else std::fputs("GIF89a not a png", out);
        std::fclose(out);
        EXPECT_EQ(readPlainPNG(path, 8192), nullptr);
        EXPECT_EQ(Texture::createFromFile(path, c.name), nullptr);
    }
    // The same file is four pixels wide and intact, so the limit of 3 is the one reason for null
    // here.
    EXPECT_EQ(readPlainPNG(folder + "/whole.png", 3), nullptr); // wider than allowed
    EXPECT_EQ(readPlainPNG(folder + "/none.png", 8192), nullptr);
}

// Pictures of many rows written with each row filter come back as the pixels put in.
TEST_F(RenderTest, EveryRowFilterGivesThePixelsWritten) {
    // Rows are 148 bytes long with alpha and 111 without, neither a multiple of 16. Nine rows give
    // the filters that look at the row above something other than the zeros assumed above the
    // first row.
    constexpr int kW = 37, kH = 9;
    const struct {
        const char* what;
        int filter;
    } filters[] = {{"none", PNG_FILTER_NONE}, {"sub", PNG_FILTER_SUB}, {"up", PNG_FILTER_UP},
                   {"average", PNG_FILTER_AVG}, {"paeth", PNG_FILTER_PAETH}, {"mixed", PNG_ALL_FILTERS}};
    for (const bool alpha : {true, false}) {
        for (const auto& f : filters) {
            SCOPED_TRACE(std::string(f.what) + (alpha ? " RGBA" : " RGB"));
            const size_t channels = alpha ? 4 : 3;
            std::vector<unsigned char> pixels(kW * kH * channels);
            // Values run from 0 to 250, so with alpha no pixel is ever fully opaque. For i = 10
            // the sum is 970 + 1 * 13 = 983, and 983 % 251 = 230; the division by 7 happens before
            // the multiplication.
            for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<unsigned char>((i * 97 + i / 7 * 13) % 251);
            const std::string path = folder + "/filtered.png";
            FILE* out = std::fopen(path.c_str(), "wb");
            ASSERT_NE(out, nullptr);
            png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
            png_infop info = png_create_info_struct(png);
            png_init_io(png, out);
            png_set_IHDR(png, info, kW, kH, 8, alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                         PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
            // The filter is fixed before the first row goes out, since up, average and Paeth need
            // libpng to keep the previous row. With the mask of all filters libpng chooses one for
            // each row.
            png_set_filter(png, PNG_FILTER_TYPE_BASE, f.filter);
            png_write_info(png, info);
            for (int y = 0; y < kH; ++y) png_write_row(png, &pixels[static_cast<size_t>(y) * kW * channels]);
            png_write_end(png, nullptr);
            png_destroy_write_struct(&png, &info);
            std::fclose(out);

            cairo_surface_t* image = readPlainPNG(path, 8192);
            ASSERT_NE(image, nullptr);
            const auto* got = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(image));
            const int stride = cairo_image_surface_get_stride(image) / 4;
            int wrong = 0;
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    const unsigned char* p = &pixels[(static_cast<size_t>(y) * kW + x) * channels];
                    uint32_t want = uint32_t{alpha ? p[3] : 255u} << 24 | uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2];
                    // The expected pixel goes through the engine's own premultiplyPixels, so this
                    // test is about undoing the row filters and not about how the premultiplied
                    // value is rounded.
                    premultiplyPixels(&want, 1);
                    // Mismatches are counted and checked once per file, so a broken filter reports
                    // one number and not up to 333 separate failures.
                    wrong += got[y * stride + x] != want;
                }
            EXPECT_EQ(wrong, 0);
            cairo_surface_destroy(image);
        }
    }
}

namespace {

// A plain RGBA PNG of `w` x `h` whose pixels step through every alpha and many colours.
void writeStepPicture(const std::string& path, int w, int h, unsigned seed, bool alpha = true, int depth = 8) {
    FILE* out = std::fopen(path.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, out);
    png_set_IHDR(png, info, w, h, depth, alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    const size_t channels = alpha ? 4 : 3, bytes = depth / 8;
    std::vector<unsigned char> row(static_cast<size_t>(w) * channels * bytes);
    for (int y = 0; y < h; ++y) {
        // Along a row the alpha byte moves by 4 * 97 = 388, which is 132 modulo 256, so one row
        // reaches just 64 different alphas. Each further row shifts them by 31, and the first four
        // rows have shifts of 0, 3, 2 and 1 modulo 4. Together they cover all 256 alphas once the
        // picture is at least 64 wide and 4 high, as the 256 x 5 one is.
        for (size_t i = 0; i < row.size(); ++i)
            row[i] = static_cast<unsigned char>((i * 97 + static_cast<size_t>(y) * 31 + seed) % 256);
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(out);
}

// Both images' rows, byte for byte (null is equal only to null).
bool sameBytes(cairo_surface_t* a, cairo_surface_t* b) {
    if (!a || !b) return a == b;
    const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
    if (w != cairo_image_surface_get_width(b) || h != cairo_image_surface_get_height(b) ||
        cairo_image_surface_get_format(a) != cairo_image_surface_get_format(b))
        return false;
    // Each image is stepped by its own stride and compared up to its width, so padding at the end
    // of a row can't make equal pictures differ. Four bytes a pixel fits ARGB32 and RGB24.
    for (int y = 0; y < h; ++y)
        if (std::memcmp(cairo_image_surface_get_data(a) + y * cairo_image_surface_get_stride(a),
                        cairo_image_surface_get_data(b) + y * cairo_image_surface_get_stride(b), static_cast<size_t>(w) * 4))
            return false;
    return true;
}

// A file that can't be opened gives an empty vector, the same as an empty file; the check that no
// copy was written relies on this.
std::vector<char> fileBytes(const std::string& path) {
    std::vector<char> bytes;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char buf[4096];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) bytes.insert(bytes.end(), buf, buf + n);
        std::fclose(f);
    }
    return bytes;
}

void putFileBytes(const std::string& path, const std::vector<char>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// The copy gives nothing, and readPlainPNG the PNG's own pixels.
void expectCopyPassedOver(const std::string& png) {
    EXPECT_EQ(readDecodedCopy(png, 8192), nullptr);
    // decodePlainPNG reads the PNG alone and serves as the yardstick, while readPlainPNG may look
    // at the copy first. The limit of 8192 is far above the sizes used here, so width never
    // decides the outcome.
    cairo_surface_t* fromPng = decodePlainPNG(png, 8192);
    cairo_surface_t* read = readPlainPNG(png, 8192);
    EXPECT_TRUE(sameBytes(read, fromPng));
    cairo_surface_destroy(fromPng);
    cairo_surface_destroy(read);
}

} // namespace

// The decoded copy gives the bytes the PNG decodes to; readPlainPNG takes it only while it is
// current and whole, and otherwise decodes the PNG.
TEST_F(RenderTest, DecodedCopyGivesThePngsBytesOrIsPassedOver) {
    const std::string png = folder + "/pic.png", copy = decodedCopyPath(png);
    EXPECT_EQ(copy, png + ".argb");
    struct Case {
        const char* what;
        int w, h;
        bool alpha;
    } sizes[] = {{"RGBA, every alpha", 256, 5, true}, {"RGB", 37, 9, false}, {"one pixel", 1, 1, true}};
    for (const Case& c : sizes) {
        SCOPED_TRACE(c.what);
        writeStepPicture(png, c.w, c.h, 7, c.alpha);
        // The copy is made after the PNG is drawn because it records that file's size and
        // checksum; drawing the PNG again makes it stale.
        ASSERT_TRUE(writeDecodedCopy(png));
        cairo_surface_t* fromPng = decodePlainPNG(png, 8192);
        cairo_surface_t* fromCopy = readDecodedCopy(png, 8192);
        ASSERT_NE(fromCopy, nullptr);
        EXPECT_TRUE(sameBytes(fromCopy, fromPng));
        // The limits come out as 255, 36 and 0, each one less than the picture's width.
        EXPECT_EQ(readDecodedCopy(png, c.w - 1 > 0 ? c.w - 1 : 0), nullptr); // wider than allowed
        cairo_surface_t* read = readPlainPNG(png, 8192);
        EXPECT_TRUE(sameBytes(read, fromPng));
        RefPtr<Texture> tex = Texture::createFromFile(png, "pic.png");
        ASSERT_NE(tex, nullptr);
        EXPECT_TRUE(sameBytes(tex->surface(), fromPng));
        for (cairo_surface_t* s : {fromPng, fromCopy, read}) cairo_surface_destroy(s);
    }

    writeStepPicture(png, 64, 16, 1);
    ASSERT_TRUE(writeDecodedCopy(png));
    const std::vector<char> good = fileBytes(copy);
    ASSERT_GT(good.size(), 41u);
    // Each spoiled copy is passed over; the PNG's own pixels come back.
    const struct {
        const char* what;
        // The offsets follow the copy's layout as the case names give it: header fields of which
        // the last named starts at 24, then the deflated pixels from byte 28 on. Byte 40 therefore
        // lies inside the pixels, and the size check above makes sure it exists.
        size_t at; // byte flipped, or the length kept when `cut`
        bool cut;
    } spoiled[] = {{"magic", 0, false},      {"width", 4, false},           {"the PNG's size", 12, false},
                   {"the PNG's checksum", 16, false}, {"the deflated size", 20, false},
                   {"the deflated checksum", 24, false}, {"the deflated pixels", 40, false}, {"cut short", good.size() - 5, true},
                   {"only the header", 28, true},     {"empty", 0, true}};
    for (const auto& s : spoiled) {
        SCOPED_TRACE(s.what);
        // Every case starts again from the good bytes, so one fault is tried at a time. The XOR
        // flips two bits, so the byte is sure to change whatever it held.
        std::vector<char> bytes = good;
        if (s.cut) bytes.resize(s.at);
        else bytes[s.at] = static_cast<char>(bytes[s.at] ^ 0x21);
        putFileBytes(copy, bytes);
        expectCopyPassedOver(png);
    }

    // A PNG drawn again after its copy was made: the copy is stale.
    putFileBytes(copy, good);
    // Seed 2 in place of 1 raises every byte by one (modulo 256) at the same width and height, so
    // the copy's dimensions still match and the change has to be noticed from the PNG file itself.
    writeStepPicture(png, 64, 16, 2);
    expectCopyPassedOver(png);

    // No copy, and none for a PNG the plain decoder refuses.
    std::remove(copy.c_str());
    EXPECT_EQ(readDecodedCopy(png, 8192), nullptr);
    // The old copy is gone by now, so the empty result below shows that a refused 16-bit PNG
    // leaves no file behind.
    writeStepPicture(png, 8, 2, 3, true, 16);
    EXPECT_FALSE(writeDecodedCopy(png));
    EXPECT_TRUE(fileBytes(copy).empty());
    EXPECT_FALSE(writeDecodedCopy(folder + "/none.png"));
}
