/*
 * Lays text out with pango and keeps the drawn result as an image that is reused from frame to
 * frame. Changes to text, font, box or effects go through relayout, which fits the font size,
 * measures, sets the content size and drops the image; colour changes only drop the image. draw
 * makes the picture again when needed and passes it to the render context with the opacity. The
 * layout is y down and the node y up, so the measuring getters convert through the box, boxLeft
 * and textTop that relayout stored.
 */
#include "engine/render/label.h"

#include "engine/base/log.h"
#include "engine/render/asset_path.h"
#include "engine/render/cairo_check.h"
#include "engine/render/font_registry.h"
#include "engine/render/render_context.h"
#include "engine/render/text_length.h"
#include "engine/scene/draw_state.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace engine {

namespace {
constexpr int kMaxImageSide = 4096; // text beyond this is cut rather than allocated
constexpr float kDefaultBitmapFontSize = 22;

// Boxes are kept to sane sizes (NaN counts as no box).
float boxLength(float v) { return v > 0 ? std::min(v, 1.0e5f) : 0.0f; }

// Spreads every pixel of the image over `radius` pixels each way: three box
// passes across and three down come close to a gaussian. The image is
// premultiplied, so blurring all four channels alike keeps it valid.
void blurImage(cairo_surface_t* img, int radius) {
    if (radius < 1) return;
    cairo_surface_flush(img);
    const int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
    const int stride = cairo_image_surface_get_stride(img);
    unsigned char* data = cairo_image_surface_get_data(img);
    std::vector<int> line;
    // One pass over `count` pixels `step` bytes apart; outside the image counts as clear.
    auto pass = [&](unsigned char* first, int count, int step) {
        line.resize(static_cast<size_t>(count));
        const int span = 2 * radius + 1;
        for (int ch = 0; ch < 4; ++ch) {
            // Read from a copy, because the results overwrite pixels that the running sum must
            // still subtract with their old values.
            for (int i = 0; i < count; ++i) line[static_cast<size_t>(i)] = first[i * step + ch];
            int sum = 0;
            // Starts the sliding sum with the first pixels; each step then adds the one entering
            // on the right and takes off the one leaving on the left. With radius 1, the row 0 90
            // 0 becomes 30 30 30.
            for (int i = 0; i < std::min(radius, count); ++i) sum += line[static_cast<size_t>(i)];
            for (int i = 0; i < count; ++i) {
                if (i + radius < count) sum += line[static_cast<size_t>(i + radius)];
                if (i - radius - 1 >= 0) sum -= line[static_cast<size_t>(i - radius - 1)];
                // Divided by the full span at the borders too, so the picture fades out there.
                // Rounding down alike in all channels keeps each colour no greater than its alpha.
                first[i * step + ch] = static_cast<unsigned char>(sum / span);
            }
        }
    };
    for (int round = 0; round < 3; ++round) {
        for (int y = 0; y < h; ++y) pass(data + y * stride, w, 4);
        // The same pass goes down a column by stepping one stride instead of one pixel.
        for (int x = 0; x < w; ++x) pass(data + x * 4, h, stride);
    }
    cairo_surface_mark_dirty(img);
}

void setSource(cairo_t* cr, const Color4B& c) { cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0); }

// The "size=" of a bitmap-font file's info line, when the file has one.
float bitmapFontSize(const std::string& fntFile) {
    const std::string path = findAssetPath(fntFile);
    if (path.empty()) return kDefaultBitmapFontSize;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return kDefaultBitmapFontSize;
    char buf[512] = {};
    // Only the first 511 bytes are looked at; the last byte of buf is kept for the terminating
    // zero the string functions need.
    const size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    buf[n] = 0;
    if (std::strncmp(buf, "info", 4) != 0) return kDefaultBitmapFontSize;
    // The leading space keeps the search from matching the end of a longer key.
    const char* s = std::strstr(buf, " size=");
    if (!s) return kDefaultBitmapFontSize;
    // The sign is dropped, so "size=-32" gives 32. Zero, text that is no number and sizes above
    // 500 give the default.
    const int size = std::abs(std::atoi(s + 6));
    return size > 0 && size <= 500 ? static_cast<float>(size) : kDefaultBitmapFontSize;
}
} // namespace

// Pango's layout of the text and the picture drawn from it.
class LabelLayout {
public:
    LabelLayout() : layout(pango_layout_new(FontRegistry::getInstance().context())) {}
    ~LabelLayout() {
        g_object_unref(layout);
        dropImage();
    }
    // The class owns its pango layout and its image, and a copy would release both twice.
    LabelLayout(const LabelLayout&) = delete;
    LabelLayout& operator=(const LabelLayout&) = delete;
    void dropImage() {
        if (image) cairo_surface_destroy(image);
        image = nullptr;
    }

    PangoLayout* layout = nullptr;
    std::string shownText; // the text as laid out (valid UTF-8)
    cairo_surface_t* image = nullptr;
    PangoRectangle logical{};
    Size box;
    float boxLeft = 0;   // layout x shown at the box's left edge
    float textTop = 0;   // layout top below the box's top edge
    float shownHeight = 0; // of the lines drawn: a fixed box height shows those that fit whole
    int shownLines = 0;
    int pad = 0;         // room around the box for outline, shadow and glow
    float shownFontSize = 12; // the size drawn: smaller than asked when a word is wider than the box
    unsigned fontGeneration = 0;
};

Label::Label() = default;
Label::~Label() = default;

Label* Label::create() { return createObject<Label>(); }

// The fields are set directly and setKindAndFont comes last, so its relayout sees them all at
// once.
Label* Label::createWithFont(LabelKind kind, const std::string& text, const std::string& font, float fontSize,
                             Size dimensions, TextHAlignment h, TextVAlignment v) {
    Label* l = create();
    if (!l) return nullptr;
    l->m_text = text;
    l->m_fontSize = fontSize;
    l->m_dimensions = {boxLength(dimensions.width), boxLength(dimensions.height)};
    l->m_hAlign = h;
    l->m_vAlign = v;
    l->setKindAndFont(kind, font);
    return l;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize, Size dimensions,
                                   TextHAlignment h, TextVAlignment v) {
    return createWithFont(LabelKind::SystemFont, text, font, fontSize, dimensions, h, v);
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize, Size dimensions,
                            TextHAlignment h, TextVAlignment v) {
    return createWithFont(LabelKind::TrueType, text, fontFile, fontSize, dimensions, h, v);
}

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment h, float maxLineWidth) {
    Label* l = create();
    if (!l) return nullptr;
    l->m_text = text;
    // The font file gives only the size; the letters come from the fallback family that
    // setKindAndFont chooses for this kind.
    l->m_fontSize = bitmapFontSize(fntFile);
    l->m_hAlign = h;
    l->m_maxLineWidth = boxLength(maxLineWidth);
    l->setKindAndFont(LabelKind::BitmapFont, fntFile);
    return l;
}

bool Label::init() {
    setAnchorPoint({0.5f, 0.5f});
    // Must come before relayout, which returns early as long as there is no layout.
    m_layout = std::make_unique<LabelLayout>();
    m_family = FontRegistry::fallbackFamily();
    relayout();
    return true;
}

void Label::setKindAndFont(LabelKind kind, const std::string& font) {
    m_kind = kind;
    m_fontName = font;
    FontRegistry& fonts = FontRegistry::getInstance();
    switch (kind) {
    case LabelKind::SystemFont: m_family = fonts.familyForSystemFont(font); break;
    case LabelKind::TrueType: m_family = fonts.familyForFontFile(font); break;
    // Bitmap fonts are drawn with the default font.
    case LabelKind::BitmapFont: m_family = FontRegistry::fallbackFamily(); break;
    }
    // Asked after the family lookup above, because the registry can answer only for a font file it
    // has already looked up.
    m_bold = kind != LabelKind::BitmapFont && fonts.isBoldFontFile(font);
    relayout();
}

void Label::setString(const std::string& text) {
    // Unchanged text keeps the layout, the picture and the revision, so setting the same string
    // each frame costs only a comparison.
    if (text == m_text) return;
    m_text = text;
    relayout();
}

size_t Label::getStringLength() const { return codePointCount(m_text); }

void Label::setSystemFontName(const std::string& name) { setKindAndFont(LabelKind::SystemFont, name); }

void Label::setSystemFontSize(float size) { setFontSize(size); }

void Label::setTTFFont(const std::string& fontFile, float size) {
    // Set directly and not through setFontSize, which would lay the text out once with the old
    // font.
    m_fontSize = size;
    setKindAndFont(LabelKind::TrueType, fontFile);
}

void Label::setFontSize(float size) {
    if (size == m_fontSize) return;
    m_fontSize = size;
    relayout();
}

void Label::setDimensions(float width, float height) {
    // Zero, negative and NaN sides become 0, which means that side is not fixed and follows the
    // text.
    m_dimensions = {boxLength(width), boxLength(height)};
    relayout();
}

void Label::setMaxLineWidth(float width) {
    m_maxLineWidth = boxLength(width);
    relayout();
}

void Label::setAlignment(TextHAlignment h) { setAlignment(h, m_vAlign); }

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    m_hAlign = h;
    m_vAlign = v;
    relayout();
}

// Counts all lines of the layout, also those a fixed height hides; getShownLineCount leaves those
// out. Pango reports one line even for empty text, hence the test.
int Label::getLineCount() const { return m_text.empty() ? 0 : pango_layout_get_line_count(m_layout->layout); }

int Label::getShownLineCount() const { return m_layout->shownLines; }

Rect Label::getInkBox() const {
    const LabelLayout& L = *m_layout;
    if (m_text.empty()) return {};
    PangoRectangle ink{}, logical{};
    pango_layout_get_pixel_extents(L.layout, &ink, &logical);
    // Layout space is y down; the drawing moves it by textTop, shows only the lines that
    // fit a fixed height and cuts at a fixed box.
    float top = static_cast<float>(ink.y) + L.textTop;
    // The shown lines end at logical.y + shownHeight, so the ink of hidden lines is left out here.
    float bottom = std::min(static_cast<float>(ink.y + ink.height), static_cast<float>(logical.y) + L.shownHeight) + L.textTop;
    float left = static_cast<float>(ink.x) - L.boxLeft, right = left + static_cast<float>(ink.width);
    if (m_dimensions.height > 0) {
        top = std::max(top, 0.0f);
        bottom = std::min(bottom, L.box.height);
    }
    if (m_dimensions.width > 0) {
        left = std::max(left, 0.0f);
        right = std::min(right, L.box.width);
    }
    if (bottom <= top || right <= left) return {};
    // Turned to y up: in a box 40 high, ink from 5 to 25 below the top gives y = 15 and height 20.
    return Rect(left, L.box.height - bottom, right - left, bottom - top);
}

float Label::getShownFontSize() const { return m_layout->shownFontSize; }

Rect Label::getLetterRect(size_t index) const {
    const std::string& text = m_layout->shownText;
    // index counts code points of the text as laid out, not bytes; one past the end gives an empty
    // rectangle.
    if (index >= static_cast<size_t>(g_utf8_strlen(text.c_str(), static_cast<gssize>(text.size())))) return {};
    const char* at = g_utf8_offset_to_pointer(text.c_str(), static_cast<glong>(index));
    PangoRectangle pos{};
    // Pango wants a byte index. In "éa" the letter at index 1 starts at byte 2.
    pango_layout_index_to_pos(m_layout->layout, static_cast<int>(at - text.c_str()), &pos);
    float x = static_cast<float>(pos.x) / PANGO_SCALE, w = static_cast<float>(pos.width) / PANGO_SCALE;
    // Pango reports right-to-left letters with a negative width from their right edge: x = 30,
    // width -8 becomes x = 22, width 8.
    if (w < 0) {
        x += w;
        w = -w;
    }
    const float top = static_cast<float>(pos.y) / PANGO_SCALE + m_layout->textTop;
    const float h = static_cast<float>(pos.height) / PANGO_SCALE;
    return Rect(x - m_layout->boxLeft, m_layout->box.height - top - h, w, h);
}

int Label::unknownGlyphCount() const { return pango_layout_get_unknown_glyphs_count(m_layout->layout); }

void Label::setTextColor(const Color4B& color) {
    // The node's colour has no alpha, so the text's alpha is kept beside it. setColor leaves that
    // alpha as it was.
    m_textAlpha = color.a;
    Node::setColor({color.r, color.g, color.b});
    invalidateImage();
}

Color4B Label::getTextColor() const {
    const Color3B c = getColor();
    return {c.r, c.g, c.b, m_textAlpha};
}

void Label::setColor(const Color3B& c) {
    Node::setColor(c);
    invalidateImage();
}

void Label::enableOutline(const Color4B& color, int width) {
    m_outlineColor = color;
    m_outlineWidth = std::clamp(width, 0, 64);
    // A full relayout and not just a new picture, because the padding round the box depends on the
    // outline width.
    relayout();
}

void Label::enableShadow(const Color4B& color, Size offset, int blur) {
    m_shadow = true;
    m_shadowColor = color;
    // The clamp bounds the padding that relayout adds for the shadow.
    m_shadowOffset = {std::clamp(offset.width, -64.0f, 64.0f), std::clamp(offset.height, -64.0f, 64.0f)};
    relayout();
}

void Label::enableGlow(const Color4B& color) {
    m_glow = true;
    m_glowColor = color;
    relayout();
}

void Label::disableEffects() {
    m_outlineWidth = 0;
    m_shadow = false;
    m_glow = false;
    relayout();
}

void Label::addDrawState(DrawState& state) const {
    state.mix(m_revision);
    // A font added since the last layout changes the letters at the next draw.
    state.mix(FontRegistry::getInstance().generation());
}

void Label::invalidateImage() {
    // The revision goes into the draw state, so it must change with everything that alters the
    // picture.
    ++m_revision;
    m_imageDirty = true;
    if (m_layout) m_layout->dropImage();
}

void Label::setLayoutFontSize(float size) {
    PangoFontDescription* fd = pango_font_description_new();
    pango_font_description_set_family(fd, m_family.c_str());
    if (m_bold) pango_font_description_set_weight(fd, PANGO_WEIGHT_BOLD);
    // An absolute size is in device units rather than points, so the result does not depend on a
    // resolution setting.
    pango_font_description_set_absolute_size(fd, size * PANGO_SCALE);
    pango_layout_set_font_description(m_layout->layout, fd);
    // The layout keeps its own copy of the description, so this one is freed here.
    pango_font_description_free(fd);
}

// Measures by putting words into the shared layout, although the method is const. Afterwards the
// layout has no wrap width and may hold only the last word, so relayout sets text and width again.
float Label::widestWordWidth() const {
    PangoLayout* layout = m_layout->layout;
    pango_layout_set_width(layout, -1);
    const std::string& text = m_layout->shownText;
    pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
    PangoRectangle logical{};
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    int widest = logical.width;
    // Without a separator the whole text is one word and is already measured.
    if (text.find_first_of(" \t\n") == std::string::npos) return static_cast<float>(widest);
    widest = 0;
    // Takes each run between separators. In "go  home" the runs are 0..2 and 4..8; the empty one
    // between the two spaces is skipped by end > at.
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find_first_of(" \t\n", at), text.size());
        if (end > at) {
            pango_layout_set_text(layout, text.c_str() + at, static_cast<int>(end - at));
            pango_layout_get_pixel_extents(layout, nullptr, &logical);
            widest = std::max(widest, logical.width);
        }
        at = end + 1;
    }
    return static_cast<float>(widest);
}

void Label::relayout() {
    ++m_revision;
    // Without a layout only the revision moves on; init calls again once it has made one.
    if (!m_layout) return;
    LabelLayout& L = *m_layout;
    PangoLayout* layout = L.layout;
    // Remembers which fonts this layout was made with; draw compares the number and lays out again
    // when fonts have been added.
    L.fontGeneration = FontRegistry::getInstance().generation();
    // Makes pango drop what it worked out earlier, so newly added fonts are taken into account.
    pango_layout_context_changed(layout);

    // Pango takes valid UTF-8 only; broken bytes show as replacement marks.
    gchar* valid = g_utf8_make_valid(m_text.data(), static_cast<gssize>(m_text.size()));
    L.shownText = valid;
    g_free(valid);
    pango_layout_set_text(layout, L.shownText.c_str(), static_cast<int>(L.shownText.size()));

    // Lines break between words only, never with a hyphen inside one; a word wider than
    // the box draws the whole text smaller until the widest word fits.
    PangoAttrList* attrs = pango_attr_list_new();
    pango_attr_list_insert(attrs, pango_attr_insert_hyphens_new(FALSE));
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
    const float wrapWidth = m_dimensions.width > 0 ? m_dimensions.width : m_maxLineWidth;
    // NaN and infinity become 12, and sizes are held to 1..1000, so 0 gives 1.
    float size = std::isfinite(m_fontSize) ? std::clamp(m_fontSize, 1.0f, 1000.0f) : 12.0f;
    setLayoutFontSize(size);
    if (wrapWidth > 0) {
        const float widest = widestWordWidth();
        if (widest > wrapWidth) {
            // Widths are not quite proportional to the size (hinting), so step down until it fits.
            size = std::max(1.0f, size * wrapWidth / widest);
            // With size 20, a box 100 wide and a widest word of 125, the first try is 16. If that
            // still measures too wide, 15.52 comes next, and so on for at most eight tries and not
            // below 1.
            for (int i = 0; i < 8 && size > 1.0f; ++i) {
                setLayoutFontSize(size);
                if (widestWordWidth() <= wrapWidth) break;
                size = std::max(1.0f, size * 0.97f);
            }
            // The loop can end right after lowering size without having applied it, so the final
            // size is set here.
            setLayoutFontSize(size);
        }
        // Puts the whole text back after widestWordWidth left a single word in the layout.
        pango_layout_set_text(layout, L.shownText.c_str(), static_cast<int>(L.shownText.size()));
    }
    L.shownFontSize = size;
    // Pango counts in 1 / PANGO_SCALE of a pixel, and -1 turns wrapping off. This also replaces
    // the width that widestWordWidth cleared.
    pango_layout_set_width(layout, wrapWidth > 0 ? static_cast<int>(wrapWidth * PANGO_SCALE) : -1);
    const TextHAlignment h = m_hAlign;
    pango_layout_set_alignment(layout, h == TextHAlignment::LEFT     ? PANGO_ALIGN_LEFT
                                       : h == TextHAlignment::CENTER ? PANGO_ALIGN_CENTER
                                                                     : PANGO_ALIGN_RIGHT);

    PangoRectangle ink{}, logical{};
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    L.logical = logical;
    Size box;
    // Pango gives empty text the height of one line, which must not become the size of an empty
    // label.
    if (m_text.empty()) {
        box = m_dimensions;
    } else {
        box.width = m_dimensions.width > 0 ? m_dimensions.width : static_cast<float>(logical.width);
        box.height = m_dimensions.height > 0 ? m_dimensions.height : static_cast<float>(logical.height);
    }
    L.box = box;
    // A box that follows the text starts where its logical extents start; a fixed box starts at
    // the layout's own origin.
    L.boxLeft = m_dimensions.width > 0 ? 0.0f : static_cast<float>(logical.x);
    // A fixed height shows only the lines that fit it whole (the first line always);
    // alignment places those lines.
    L.shownHeight = static_cast<float>(logical.height);
    L.shownLines = m_text.empty() ? 0 : pango_layout_get_line_count(layout);
    if (m_dimensions.height > 0 && L.shownHeight > m_dimensions.height) {
        L.shownLines = 0;
        PangoLayoutIter* it = pango_layout_get_iter(layout);
        do {
            PangoRectangle line{};
            pango_layout_iter_get_line_extents(it, nullptr, &line);
            const float bottom = static_cast<float>(line.y + line.height) / PANGO_SCALE - static_cast<float>(logical.y);
            // In a box 50 high, lines of 20 end at 20, 40 and 60: the third is past 50.5, so two
            // lines with a shown height of 40 remain. The half pixel forgives rounding.
            if (L.shownLines > 0 && bottom > m_dimensions.height + 0.5f) break;
            L.shownHeight = bottom;
            ++L.shownLines;
        } while (pango_layout_iter_next_line(it));
        pango_layout_iter_free(it);
    }
    // Goes negative when the first line alone is taller than the box. A line of 20 in a box of 10
    // starts 5 above it when centred and 10 above it when aligned to the bottom.
    const float spare = box.height - L.shownHeight;
    L.textTop = m_vAlign == TextVAlignment::TOP ? 0.0f : m_vAlign == TextVAlignment::CENTER ? spare / 2 : spare;
    // Moves from the top of the logical extents to the layout's origin, which is the point pango
    // draws from.
    L.textTop -= static_cast<float>(logical.y);
    // The glow's halo spreads half as far again as its stroke.
    const float glow = isGlowDrawn() ? 1.5f * std::max(2.0f, size * 0.15f) : 0.0f;
    const float shadow = m_shadow ? std::max(std::fabs(m_shadowOffset.width), std::fabs(m_shadowOffset.height)) : 0.0f;
    // Outline 3, shadow offset 4 and a drawn glow at size 20 (1.5 * 3) add up to 11.5, so pad is
    // 12 + 2 = 14. The offset counts on all sides, whichever way the shadow falls.
    L.pad = static_cast<int>(std::ceil(m_outlineWidth + glow + shadow)) + 2;
    setContentSize(box);
    invalidateImage();
}

void Label::draw(DrawContext& ctx, const Affine& nodeToWorld) {
    RenderContext* rc = RenderContext::from(ctx);
    if (!rc || m_text.empty()) return;
    const uint8_t opacity = getDisplayedOpacity();
    if (opacity == 0) return;
    LabelLayout& L = *m_layout;
    // Must come before the picture is checked, because relayout drops it and may change the box
    // and the padding used below.
    if (L.fontGeneration != FontRegistry::getInstance().generation()) relayout();
    const Color3B color = getDisplayedColor();
    // Comparing the displayed colour also catches a change that did not come through this class's
    // setters. Opacity is not compared: it is applied when the picture is drawn, so a fade does
    // not redraw the text.
    if (!L.image || m_imageDirty || color != m_imageColor) {
        L.dropImage();
        // The larger of box and text, with padding on both sides: a width of 100.5 with pad 14
        // gives 101 + 28 = 129.
        const int w = std::min(kMaxImageSide, static_cast<int>(std::ceil(std::max(L.box.width, static_cast<float>(L.logical.width)))) + 2 * L.pad);
        const int h = std::min(kMaxImageSide, static_cast<int>(std::ceil(std::max(L.box.height, static_cast<float>(L.logical.height)))) + 2 * L.pad);
        cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, w), std::max(1, h));
        cairo_t* cr = cairo_create(img);
        // The box's top left corner lies at (pad, pad) in the picture; the layout's origin is
        // moved from there by boxLeft and textTop.
        const double ox = L.pad - L.boxLeft, oy = L.pad + L.textTop;
        // A fixed box cuts what does not fit: wrapped lines below it, a word wider than it.
        if (m_dimensions.width > 0 || m_dimensions.height > 0) {
            // A side that is not fixed is clipped only at the picture's edge, so effects may use
            // the padding there. On a fixed side they are cut at the box along with the text.
            const double left = m_dimensions.width > 0 ? L.pad : 0;
            const double right = m_dimensions.width > 0 ? L.pad + L.box.width : w;
            const double top = m_dimensions.height > 0 ? L.pad : 0;
            // Ends at the box or below the last whole line, whichever is higher, so no strip of a
            // hidden line shows.
            const double bottom = m_dimensions.height > 0 ? std::min<double>(L.pad + L.box.height, oy + L.logical.y + L.shownHeight) : h;
            cairo_rectangle(cr, left, top, right - left, bottom - top);
            cairo_clip(cr);
        }
        PangoLayout* layout = L.layout;
        // A stroke lies half inside and half outside the letter's edge, so callers pass twice the
        // width they want to see outside.
        auto strokeTextOn = [&](cairo_t* on, double x, double y, double width, const Color4B& c) {
            cairo_new_path(on);
            cairo_move_to(on, x, y);
            pango_cairo_layout_path(on, layout);
            cairo_set_line_width(on, width);
            cairo_set_line_join(on, CAIRO_LINE_JOIN_ROUND);
            setSource(on, c);
            cairo_stroke(on);
        };
        auto strokeText = [&](double x, double y, double width, const Color4B& c) { strokeTextOn(cr, x, y, width, c); };
        auto fillText = [&](double x, double y, const Color4B& c) {
            cairo_move_to(cr, x, y);
            setSource(cr, c);
            pango_cairo_show_layout(cr, layout);
        };
        // Painted from back to front: shadow, halo, outline, then the letters. Each covers the
        // ones before it, so the order of these blocks matters.
        if (m_shadow) {
            // The offset is y up, the picture y down.
            const double sx = ox + m_shadowOffset.width, sy = oy - m_shadowOffset.height;
            if (m_outlineWidth > 0) strokeText(sx, sy, 2.0 * m_outlineWidth, m_shadowColor);
            fillText(sx, sy, m_shadowColor);
        }
        if (isGlowDrawn()) {
            // A soft halo: the wide stroke drawn apart, blurred, then laid under the text.
            const double glow = std::max(2.0f, L.shownFontSize * 0.15f);
            // As large as the picture itself, so that it can be painted back at 0, 0 with the same
            // text position.
            cairo_surface_t* halo = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, w), std::max(1, h));
            cairo_t* hc = cairo_create(halo);
            strokeTextOn(hc, ox, oy, 2.0 * (m_outlineWidth + glow), m_glowColor);
            cairo_destroy(hc);
            // At size 20 the glow is 3: without an outline the stroke is 6 wide and the blur
            // radius is 2.
            blurImage(halo, static_cast<int>(std::ceil(glow / 2)));
            cairo_set_source_surface(cr, halo, 0, 0);
            cairo_paint(cr);
            cairo_surface_destroy(halo);
        }
        if (m_outlineWidth > 0) strokeText(ox, oy, 2.0 * m_outlineWidth, m_outlineColor);
        // The fill comes last and covers the inner half of the outline's stroke.
        fillText(ox, oy, Color4B{color.r, color.g, color.b, m_textAlpha});
        // Asked before cairo_destroy, since a drawing error is recorded in the context; the
        // surface has a status of its own, checked below.
        const bool drawn = !contextFailed(cr, "text picture");
        cairo_destroy(cr);
        if (!drawn || surfaceFailed(img, "text picture")) {
            // Not kept: the next frame tries again.
            cairo_surface_destroy(img);
            return;
        }
        cairo_surface_flush(img);
        L.image = img;
        // Colour and flag are recorded only for a finished picture, so a failed attempt leaves the
        // label due for drawing.
        m_imageColor = color;
        m_imageDirty = false;
    }
    // Places the picture's top left corner in node space, y up: pad to the left of the box and pad
    // above its top. With a box 40 high and pad 14 that is (-14, 54).
    rc->drawImageAt(nodeToWorld, L.image, {-static_cast<float>(L.pad), L.box.height + L.pad}, opacity);
}

} // namespace engine
