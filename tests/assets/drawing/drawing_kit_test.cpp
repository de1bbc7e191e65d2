// The generators' drawing kit: the one corner clamp rule, and PNG files that
// appear whole or not at all.

#include "assets/drawing/drawing_kit.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Alpha of one pixel of an ARGB32 image (little-endian: alpha is the last byte).
int alphaAt(cairo_surface_t* s, int x, int y) {
    cairo_surface_flush(s);
    return cairo_image_surface_get_data(s)[y * cairo_image_surface_get_stride(s) + x * 4 + 3];
}

} // namespace

TEST(DrawingKit, CornerRadiusIsClampedToHalfTheShorterSide) {
    struct Case {
        const char* what;
        double radius;
        bool cornerCovered; // the pixel at (1, 1) of a 40 x 20 box
        bool sideMiddleCovered; // the pixel at (1, 10): the left side's middle
    };
    const Case cases[] = {
        {"square corners", 0, true, true},
        {"a negative radius counts as square", -5, true, true},
        {"a small radius rounds the corner only", 4, false, true},
        {"half the height makes a capsule", 10, false, true},
        {"a larger radius is the same capsule", 500, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        drawing::Surface image = drawing::newImage(40, 20);
        drawing::Context cr(cairo_create(image.get()));
        drawing::roundedRect(cr.get(), 0, 0, 40, 20, c.radius);
        cairo_fill(cr.get());
        EXPECT_EQ(alphaAt(image.get(), 1, 1) == 255, c.cornerCovered);
        EXPECT_EQ(alphaAt(image.get(), 1, 10) > 0, c.sideMiddleCovered);
        EXPECT_EQ(alphaAt(image.get(), 20, 10), 255);
    }
    // The capsule of a too-large radius matches the exact one pixel for pixel.
    auto capsule = [](double r) {
        drawing::Surface image = drawing::newImage(40, 20);
        drawing::Context cr(cairo_create(image.get()));
        drawing::roundedRect(cr.get(), 0, 0, 40, 20, r);
        cairo_fill(cr.get());
        cairo_surface_flush(image.get());
        const unsigned char* d = cairo_image_surface_get_data(image.get());
        return std::string(d, d + cairo_image_surface_get_stride(image.get()) * 20);
    };
    EXPECT_EQ(capsule(10), capsule(500));
}

TEST(DrawingKit, WritesPngWholeOrNotAtAll) {
    testing_support::TempFolder dir("drawing-kit");
    ASSERT_TRUE(dir.made());
    drawing::Surface image = drawing::newImage(0, -3); // sides below 1 become 1
    EXPECT_EQ(cairo_image_surface_get_width(image.get()), 1);
    EXPECT_EQ(cairo_image_surface_get_height(image.get()), 1);

    const std::string good = dir / "a.jpg"; // the extension does not choose the format
    ASSERT_TRUE(drawing::writePng(image.get(), good));
    std::ifstream in(good, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.substr(1, 3), "PNG");

    EXPECT_FALSE(drawing::writePng(image.get(), dir / "no/such/folder/b.png"));
    EXPECT_FALSE(drawing::writePng(nullptr, dir / "c.png"));
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"a.jpg"}) << "only the written picture, no temporary file";
}
