#pragma once
// Label: text laid out and drawn by pango. Three kinds share one drawing path:
// system-font labels (a font name; unknown names fall back to the default font),
// TrueType labels (a font file from the assets, else the default font) and
// bitmap-font labels (drawn with the default font, left aligned). The content
// size is the measured text, or the dimensions when they are set. The node colour
// is the text colour; the anchor is the centre.

#include "engine/scene/node.h"

#include <memory>
#include <string>

namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };
enum class LabelKind { SystemFont, TrueType, BitmapFont };

class LabelLayout;

class Label : public Node {
public:
    static Label* create();
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                       Size dimensions = {}, TextHAlignment h = TextHAlignment::LEFT,
                                       TextVAlignment v = TextVAlignment::TOP);
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                Size dimensions = {}, TextHAlignment h = TextHAlignment::LEFT,
                                TextVAlignment v = TextVAlignment::TOP);
    static Label* createWithBMFont(const std::string& fntFile, const std::string& text,
                                   TextHAlignment h = TextHAlignment::LEFT, float maxLineWidth = 0);

    bool init() override;
    [[nodiscard]] const char* kind() const override { return "Label"; }
    [[nodiscard]] LabelKind getLabelKind() const { return m_kind; }

    // ---- text (UTF-8; "\n" starts a line; broken UTF-8 is drawn with replacement marks
    // and kept as given)
    void setString(const std::string& text);
    [[nodiscard]] const std::string& getString() const { return m_text; }
    [[nodiscard]] size_t getStringLength() const;

    // ---- fonts
    // Switches the label to system-font drawing with font `name`.
    void setSystemFontName(const std::string& name);
    [[nodiscard]] const std::string& getSystemFontName() const { return m_fontName; }
    void setSystemFontSize(float size);
    [[nodiscard]] float getSystemFontSize() const { return m_fontSize; }
    // Switches the label to TrueType drawing with `fontFile` at `size`.
    void setTTFFont(const std::string& fontFile, float size);
    // Changes the size of the current font, whatever the kind.
    void setFontSize(float size);
    [[nodiscard]] float getFontSize() const { return m_fontSize; }
    // The font file (TrueType, bitmap) or font name (system) asked for.
    [[nodiscard]] const std::string& getFontName() const { return m_fontName; }
    // The family pango draws with after fallbacks.
    [[nodiscard]] const std::string& getResolvedFamily() const { return m_family; }

    // ---- box
    // (w, h) fixes the box; (w, 0) fixes the width and lets the height follow the
    // text; (0, 0) removes the box.
    void setDimensions(float width, float height);
    [[nodiscard]] Size getDimensions() const { return m_dimensions; }
    // Sets the box width, keeping the box height.
    void setWidth(float width) { setDimensions(width, m_dimensions.height); }
    void setHeight(float height) { setDimensions(m_dimensions.width, height); }
    // Lines longer than this wrap at word boundaries (0 = no limit). With a width (box or
    // line), lines break between words only; a word wider than it makes the whole text
    // drawn smaller (getShownFontSize) until that word fits.
    void setMaxLineWidth(float width);
    [[nodiscard]] float getMaxLineWidth() const { return m_maxLineWidth; }
    void setAlignment(TextHAlignment h);
    void setAlignment(TextHAlignment h, TextVAlignment v);
    void setHorizontalAlignment(TextHAlignment h) { setAlignment(h, m_vAlign); }
    void setVerticalAlignment(TextVAlignment v) { setAlignment(m_hAlign, v); }
    [[nodiscard]] TextHAlignment getHorizontalAlignment() const { return m_hAlign; }
    [[nodiscard]] TextVAlignment getVerticalAlignment() const { return m_vAlign; }
    // Number of laid-out lines.
    [[nodiscard]] int getLineCount() const;
    // Lines drawn: with a fixed box height only those that fit it whole (at least one).
    [[nodiscard]] int getShownLineCount() const;
    // The size the text is drawn at: the font size, or smaller when a word is wider than the box.
    [[nodiscard]] float getShownFontSize() const;
    // Box of the drawn letters (the lines shown) in node space, y up; empty without text.
    [[nodiscard]] Rect getInkBox() const;
    // Box of the `index`-th code point in node space (y up; its advance as the
    // width); an empty rect when the text has no such letter.
    [[nodiscard]] Rect getLetterRect(size_t index) const;

    // ---- colour and effects
    // The text colour is the node colour; this also sets the text alpha.
    void setTextColor(const Color4B& color);
    [[nodiscard]] Color4B getTextColor() const;
    void setColor(const Color3B& c) override;
    void enableOutline(const Color4B& color, int width);
    void enableShadow(const Color4B& color = {0, 0, 0, 255}, Size offset = {2, -2}, int blur = 0);
    // Recorded on every kind; drawn on TrueType labels only, as a soft halo
    // around the letters that fades out over a few pixels.
    void enableGlow(const Color4B& color);
    void disableEffects();
    [[nodiscard]] bool isOutlineEnabled() const { return m_outlineWidth > 0; }
    [[nodiscard]] const Color4B& getOutlineColor() const { return m_outlineColor; }
    [[nodiscard]] int getOutlineSize() const { return m_outlineWidth; }
    [[nodiscard]] bool isShadowEnabled() const { return m_shadow; }
    [[nodiscard]] const Color4B& getShadowColor() const { return m_shadowColor; }
    [[nodiscard]] Size getShadowOffset() const { return m_shadowOffset; }
    [[nodiscard]] bool isGlowEnabled() const { return m_glow; }
    [[nodiscard]] const Color4B& getGlowColor() const { return m_glowColor; }
    // True when the glow shows in the drawing (TrueType labels).
    [[nodiscard]] bool isGlowDrawn() const { return m_glow && m_kind == LabelKind::TrueType; }

    // Glyphs pango could not find in any font (boxes on screen).
    [[nodiscard]] int unknownGlyphCount() const;

    void draw(DrawContext& ctx, const Affine& nodeToWorld) override;
    void addDrawState(DrawState& state) const override;

    Label();
    ~Label() override;

private:
    static Label* createWithFont(LabelKind kind, const std::string& text, const std::string& font, float fontSize,
                                 Size dimensions, TextHAlignment h, TextVAlignment v);
    void setKindAndFont(LabelKind kind, const std::string& font);
    // Lays the text out again and updates the content size.
    void relayout();
    void setLayoutFontSize(float size);
    // Width of the widest word of the text at the layout's font, unwrapped.
    float widestWordWidth() const;
    void invalidateImage();

    uint64_t m_revision = 0; // bumped by every change to what the text looks like
    LabelKind m_kind = LabelKind::SystemFont;
    std::string m_text;
    std::string m_fontName;
    std::string m_family;
    bool m_bold = false; // the font file's face is bold
    float m_fontSize = 12;
    Size m_dimensions;
    float m_maxLineWidth = 0;
    TextHAlignment m_hAlign = TextHAlignment::LEFT;
    TextVAlignment m_vAlign = TextVAlignment::TOP;
    uint8_t m_textAlpha = 255;

    int m_outlineWidth = 0;
    Color4B m_outlineColor{0, 0, 0, 255};
    bool m_shadow = false;
    Color4B m_shadowColor{0, 0, 0, 255};
    Size m_shadowOffset{2, -2};
    bool m_glow = false;
    Color4B m_glowColor{0, 0, 0, 255};

    std::unique_ptr<LabelLayout> m_layout;
    // Laid-out text drawn with its effects; rebuilt when text, font, box or colours change.
    bool m_imageDirty = true;
    Color3B m_imageColor;
};

} // namespace engine
