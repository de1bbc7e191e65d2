#pragma once
// Small value types shared by every engine module: points, sizes, rectangles,
// colours and 2D affine transforms. Design space is 1024 x 768, y up.

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const Vec2&) const = default;
    [[nodiscard]] float length() const { return std::sqrt(x * x + y * y); }
    [[nodiscard]] float distance(Vec2 o) const { return (*this - o).length(); }
    [[nodiscard]] bool isNaN() const { return std::isnan(x) || std::isnan(y); }
    // The point that no box contains: the result of converting into a singular space.
    static constexpr Vec2 nan() { return {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN()}; }
};

struct Size {
    float width = 0;
    float height = 0;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const Size&) const = default;
};

// Axis-aligned rectangle. Edges count as inside (closed intervals), except that a
// rectangle of zero width or height contains no point and meets nothing.
struct Rect {
    Vec2 origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}
    constexpr bool operator==(const Rect&) const = default;

    [[nodiscard]] constexpr float getMinX() const { return origin.x; }
    [[nodiscard]] constexpr float getMaxX() const { return origin.x + size.width; }
    [[nodiscard]] constexpr float getMidX() const { return origin.x + size.width / 2; }
    [[nodiscard]] constexpr float getMinY() const { return origin.y; }
    [[nodiscard]] constexpr float getMaxY() const { return origin.y + size.height; }
    [[nodiscard]] constexpr float getMidY() const { return origin.y + size.height / 2; }
    [[nodiscard]] constexpr bool isEmpty() const { return !(size.width > 0) || !(size.height > 0); }

    [[nodiscard]] constexpr bool containsPoint(Vec2 p) const {
        if (isEmpty()) return false;
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    [[nodiscard]] constexpr bool intersectsRect(const Rect& r) const {
        if (isEmpty() || r.isEmpty()) return false;
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() || r.getMaxY() < getMinY());
    }
};

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3B&) const = default;
    static const Color3B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, ORANGE, MAGENTA, GRAY;
};
inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};
inline constexpr Color3B Color3B::RED{255, 0, 0};
inline constexpr Color3B Color3B::GREEN{0, 255, 0};
inline constexpr Color3B Color3B::BLUE{0, 0, 255};
inline constexpr Color3B Color3B::YELLOW{255, 255, 0};
inline constexpr Color3B Color3B::ORANGE{255, 127, 0};
inline constexpr Color3B Color3B::MAGENTA{255, 0, 255};
inline constexpr Color3B Color3B::GRAY{166, 166, 166};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color4B&) const = default;
};

struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color4F&) const = default;
};

// Content values use the low byte of an int (300 -> 44); counters clamp.
constexpr uint8_t lowByte(int v) { return static_cast<uint8_t>(static_cast<unsigned>(v) & 0xffu); }
constexpr uint8_t clampByte(int v) { return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); }

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine identity() { return {}; }
    static constexpr Affine translation(double x, double y) { return {1, 0, 0, 1, x, y}; }

    // this applied after `inner`: (this * inner)(p) = this(inner(p)).
    [[nodiscard]] constexpr Affine operator*(const Affine& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,
                a * inner.c + c * inner.d, b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    [[nodiscard]] constexpr Vec2 apply(Vec2 p) const {
        return {static_cast<float>(a * p.x + c * p.y + tx), static_cast<float>(b * p.x + d * p.y + ty)};
    }
    [[nodiscard]] constexpr double determinant() const { return a * d - b * c; }
    [[nodiscard]] constexpr bool isSingular() const {
        double det = determinant();
        return !(det > 1e-12 || det < -1e-12);
    }
    // Whether drawing through this map is sound: finite, not flat, a unit neither
    // blown up past 10^4 nor shrunk below 10^-4 (cairo's fixed-point sampling
    // overflows there and leaves its surface failed for good), and no farther than
    // 10^6 away.
    [[nodiscard]] bool isDrawable() const {
        constexpr double kMaxScale = 1e4, kMaxShift = 1e6;
        const double big = std::fmax(std::fmax(std::fabs(a), std::fabs(b)), std::fmax(std::fabs(c), std::fabs(d)));
        // Written so that NaN fails every test.
        if (!(big <= kMaxScale && std::fabs(tx) <= kMaxShift && std::fabs(ty) <= kMaxShift)) return false;
        const double det = std::fabs(determinant());
        return det > 1e-12 && big <= kMaxScale * det;
    }
    // Inverse; a singular transform gives one that maps every point to NaN.
    [[nodiscard]] Affine inverse() const {
        if (isSingular()) {
            double n = std::numeric_limits<double>::quiet_NaN();
            return {n, n, n, n, n, n};
        }
        double det = determinant();
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    [[nodiscard]] bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
};

// Axis-aligned box of `r` mapped through `t`.
Rect transformRect(const Rect& r, const Affine& t);

} // namespace engine
