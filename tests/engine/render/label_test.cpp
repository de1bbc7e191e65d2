#include "engine/render/label.h"
#include "engine/render/text_length.h"
#include "render_fixture.h"

#include <cmath>
#include <filesystem>
#include <vector>

using namespace engine;

namespace {
// Box around the pixels that differ from the clear colour, in buffer pixels.
struct Ink {
    int count = 0;
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
};

Ink inkOf(const Renderer& r, Color4B background = kBlack) {
    Ink ink;
    const FrameBuffer& fb = r.frameBuffer();
    for (int y = 0; y < fb.height(); ++y)
        for (int x = 0; x < fb.width(); ++x)
            if (!near(fb.pixel(x, y), background, 40)) {
                ++ink.count;
                ink.minX = std::min(ink.minX, x);
                ink.maxX = std::max(ink.maxX, x);
                ink.minY = std::min(ink.minY, y);
                ink.maxY = std::max(ink.maxY, y);
            }
    return ink;
}

// The `index`-th code point of a UTF-8 text.
std::string letterAt(const std::string& text, size_t index) {
    size_t i = 0;
    for (; i < text.size() && index > 0; --index)
        do ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80);
    size_t n = 1;
    while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
    return text.substr(i, n);
}

int pixelsOfColour(const Renderer& r, Color4B c, int tol) {
    int n = 0;
    const FrameBuffer& fb = r.frameBuffer();
    for (int y = 0; y < fb.height(); ++y)
        for (int x = 0; x < fb.width(); ++x)
            if (near(fb.pixel(x, y), c, tol)) ++n;
    return n;
}
} // namespace

TEST_F(RenderTest, DevanagariIsShapedIntoRealGlyphs) {
    const std::string hindi = "नमस्ते क्षत्रिय";
    Label* label = Label::createWithSystemFont(hindi, "arial", 40);
    EXPECT_EQ(label->getString(), hindi);
    EXPECT_EQ(label->unknownGlyphCount(), 0);
    label->setPosition(512, 384);
    scene->addChild(label);
    renderer.renderScene();
    const Ink hindiInk = inkOf(renderer);
    EXPECT_GT(hindiInk.count, 300);

    // Code points outside every font would be counted as unknown (drawn as boxes).
    label->setString("\xee\x80\x80\xcd\xb8"); // a private-use and an unassigned code point
    EXPECT_GT(label->unknownGlyphCount(), 0);
    label->setString(std::string(hindi.size(), '?'));
    renderer.renderScene();
    EXPECT_NE(inkOf(renderer).count, hindiInk.count);
}

TEST_F(RenderTest, LabelBoxRules) {
    const std::string longText = "the quick brown fox jumps over the lazy dog again and again";
    Label* one = Label::createWithSystemFont("Hello", "arial", 24);
    const Size single = one->getContentSize();
    EXPECT_GT(single.width, 0);
    EXPECT_GT(single.height, 0);
    EXPECT_EQ(one->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(one->getLineCount(), 1);

    struct Case {
        const char* what;
        std::string text;
        Size dimensions;
        float maxLineWidth;
        // Expected box: exact where the dimensions fix it, else bounds.
        float width, height; // 0 = not fixed
        float maxWidth;      // 0 = no bound
        int minLines;
    } cases[] = {
        {"fixed box", "Hello", {140, 60}, 0, 140, 60, 0, 1},
        {"fixed box, long text", longText, {140, 60}, 0, 140, 60, 0, 3},
        {"fixed width, free height", longText, {180, 0}, 0, 180, 0, 0, 3},
        {"max line width", longText, {}, 100, 0, 0, 100, 4},
        {"explicit lines", "one\n  two\nthree", {}, 0, 0, 0, 0, 3},
    };
    for (const Case& c : cases) {
        Label* l = Label::createWithSystemFont(c.text, "arial", 24, c.dimensions);
        if (c.maxLineWidth > 0) l->setMaxLineWidth(c.maxLineWidth);
        const Size s = l->getContentSize();
        if (c.width > 0) {
            EXPECT_FLOAT_EQ(s.width, c.width) << c.what;
        }
        if (c.height > 0) {
            EXPECT_FLOAT_EQ(s.height, c.height) << c.what;
        }
        if (c.maxWidth > 0) {
            EXPECT_LE(s.width, c.maxWidth) << c.what;
        }
        EXPECT_GE(l->getLineCount(), c.minLines) << c.what;
        if (c.height == 0) {
            EXPECT_GE(s.height, single.height * c.minLines * 0.9f) << c.what;
        }
    }

    // Later changes: width with height kept, font size, text, empty text.
    Label* l = Label::createWithSystemFont(longText, "arial", 24, {300, 80});
    l->setWidth(150);
    EXPECT_EQ(l->getContentSize(), Size(150, 80));
    Label* grow = Label::createWithSystemFont("Hello", "arial", 24);
    grow->setSystemFontSize(48);
    EXPECT_GT(grow->getContentSize().height, single.height * 1.5f);
    EXPECT_GT(grow->getContentSize().width, single.width * 1.5f);
    grow->setString("");
    EXPECT_EQ(grow->getContentSize(), Size(0, 0));

    // Letters lie left to right inside the box, each with an advance; lines go down.
    Label* letters = Label::createWithSystemFont("ab\nc", "arial", 24);
    const Rect a = letters->getLetterRect(0), b = letters->getLetterRect(1), c = letters->getLetterRect(3);
    EXPECT_GT(a.size.width, 0);
    EXPECT_NEAR(b.getMinX(), a.getMaxX(), 0.5);
    EXPECT_GE(a.getMinX(), 0);
    EXPECT_LE(b.getMaxX(), letters->getContentSize().width + 0.5f);
    EXPECT_LT(c.getMaxY(), a.getMinY() + 0.5f);
    EXPECT_GE(c.getMinY(), -0.5f);
    EXPECT_TRUE(letters->getLetterRect(4).isEmpty());
    // Devanagari letters are counted in code points.
    Label* hindi = Label::createWithSystemFont("नमस्ते", "arial", 24);
    EXPECT_FALSE(hindi->getLetterRect(0).isEmpty());
    EXPECT_TRUE(hindi->getLetterRect(6).isEmpty());
}

TEST_F(RenderTest, LabelAlignmentInsideItsBox) {
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
    } cases[] = {{TextHAlignment::LEFT, TextVAlignment::TOP},
                 {TextHAlignment::CENTER, TextVAlignment::CENTER},
                 {TextHAlignment::RIGHT, TextVAlignment::BOTTOM}};
    // Box 400 x 200 centred at (512, 384): pixels x 312..712, y 284..484.
    for (const Case& c : cases) {
        Label* l = Label::createWithSystemFont("Wide", "arial", 30, {400, 200}, c.h, c.v);
        l->setPosition(512, 384);
        scene->addChild(l);
        renderer.renderScene();
        const Ink ink = inkOf(renderer);
        ASSERT_GT(ink.count, 0);
        const int midX = (ink.minX + ink.maxX) / 2, midY = (ink.minY + ink.maxY) / 2;
        switch (c.h) {
        case TextHAlignment::LEFT: EXPECT_LT(ink.minX - 312, 10); break;
        case TextHAlignment::CENTER: EXPECT_NEAR(midX, 512, 6); break;
        case TextHAlignment::RIGHT: EXPECT_LT(712 - ink.maxX, 10); break;
        }
        switch (c.v) {
        case TextVAlignment::TOP: EXPECT_LT(ink.minY - 284, 16); break;
        case TextVAlignment::CENTER: EXPECT_NEAR(midY, 384, 10); break;
        case TextVAlignment::BOTTOM: EXPECT_LT(484 - ink.maxY, 16); break;
        }
        l->removeFromParent();
    }
}

// A fixed box cuts the text that does not fit; a free height lets it all show.
TEST_F(RenderTest, LabelTextIsCutToAFixedBox) {
    struct Case {
        const char* what;
        Size box;
        bool cut;
    } cases[] = {{"one-line box", {300, 40}, true}, {"free height", {300, 0}, false}};
    // Centred at (512, 384): a 40 high box covers buffer rows 364..404.
    for (const Case& c : cases) {
        Label* l = Label::createWithSystemFont("one\ntwo\nthree", "arial", 30, c.box, TextHAlignment::CENTER,
                                              TextVAlignment::TOP);
        l->setPosition(512, 384);
        scene->addChild(l);
        renderer.renderScene();
        const Ink ink = inkOf(renderer);
        ASSERT_GT(ink.count, 0) << c.what;
        if (c.cut) {
            EXPECT_GE(ink.minY, 363) << c.what;
            EXPECT_LE(ink.maxY, 405) << c.what;
        } else {
            EXPECT_GT(ink.maxY - ink.minY, 80) << c.what;
        }
        l->removeFromParent();
    }
}

// A box wraps the text at its width between words (Devanagari shaped) and shows the lines
// that fit its height whole; without a box height every line shows.
TEST_F(RenderTest, LabelWrapsAtWordsAndShowsWholeLinesInAFixedBox) {
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"Latin", "Numbers 5101 to 5110 and then numbers 5111 to 5120"},
        {"Devanagari", "नमस्ते दुनिया पहले पिछली वर्कशीट पूरी करें फिर आगे बढ़ें"},
    };
    constexpr float kWidth = 160;
    for (const Case& c : cases) {
        Label* free = Label::createWithSystemFont(c.text, "arial", 24, {kWidth, 0});
        const int lines = free->getLineCount();
        ASSERT_GE(lines, 3) << c.what;
        EXPECT_EQ(free->getShownLineCount(), lines) << c.what;
        EXPECT_EQ(free->unknownGlyphCount(), 0) << c.what;
        // Each line but the first starts after a blank: breaks fall between words.
        const std::vector<std::string> letters = [&] {
            std::vector<std::string> out;
            for (size_t i = 0; i < c.text.size();) {
                size_t n = 1;
                while (i + n < c.text.size() && (static_cast<unsigned char>(c.text[i + n]) & 0xC0) == 0x80) ++n;
                out.push_back(c.text.substr(i, n));
                i += n;
            }
            return out;
        }();
        int breaks = 0;
        for (size_t i = 1; i < letters.size(); ++i) {
            const Rect before = free->getLetterRect(i - 1), here = free->getLetterRect(i);
            if (here.getMaxY() > before.getMinY() + 1) continue; // same line
            ++breaks;
            EXPECT_EQ(letters[i - 1], " ") << c.what << " breaks before letter " << i;
        }
        EXPECT_EQ(breaks, lines - 1) << c.what;

        // Two and a half lines high: two whole lines show, inside the box.
        const float lineHeight = free->getContentSize().height / static_cast<float>(lines);
        const Size box{kWidth, std::floor(lineHeight * 2.5f)};
        Label* fixed = Label::createWithSystemFont(c.text, "arial", 24, box);
        EXPECT_EQ(fixed->getContentSize(), box) << c.what;
        EXPECT_EQ(fixed->getLineCount(), lines) << c.what;
        EXPECT_EQ(fixed->getShownLineCount(), 2) << c.what;
        fixed->setPosition(512, 384);
        scene->addChild(fixed);
        renderer.renderScene();
        const Ink ink = inkOf(renderer);
        ASSERT_GT(ink.count, 0) << c.what;
        EXPECT_GE(ink.minY, 384 - box.height / 2 - 1) << c.what;
        EXPECT_LE(ink.maxY, 384 - box.height / 2 + 2 * lineHeight + 1) << c.what; // nothing of the third line
        EXPECT_GE(ink.minX, 512 - kWidth / 2 - 1) << c.what;
        EXPECT_LE(ink.maxX, 512 + kWidth / 2 + 1) << c.what;
        fixed->removeFromParent();
    }
}

// A text longer than its width breaks between words only; a word wider than the width
// draws the whole text smaller, on one line per word at most, never cut with hyphens.
TEST_F(RenderTest, TextLongerThanItsBoxBreaksBetweenWordsAndShrinksAWordThatDoesNotFit) {
    struct Case {
        const char* what;
        std::string text;
        float fontSize;
        Size box;           // the label's dimensions
        float maxLineWidth; // or a line width without a box
        int lines;
        bool smaller; // drawn below the asked size
    } cases[] = {
        {"one word wider than a coin", "TOMATO", 80, {100, 0}, 0, 1, true},
        {"one word in a fixed box", "TOMATO", 80, {100, 100}, 0, 1, true},
        {"first word too wide", "Fourty three", 60, {150, 0}, 0, 2, true},
        {"words that fit wrap", "Numbers 5101 to 5110", 30, {140, 0}, 0, 3, false},
        {"line width instead of a box", "Elephant", 40, {}, 60, 1, true},
        {"Devanagari word", "नमस्ते", 60, {80, 0}, 0, 1, true},
        {"no width: nothing shrinks", "TOMATO", 80, {}, 0, 1, false},
        {"fits as it is", "Go", 40, {200, 0}, 0, 1, false},
    };
    for (const Case& c : cases) {
        Label* l = Label::createWithSystemFont(c.text, "arial", c.fontSize, c.box, TextHAlignment::CENTER);
        if (c.maxLineWidth > 0) l->setMaxLineWidth(c.maxLineWidth);
        EXPECT_EQ(l->getLineCount(), c.lines) << c.what;
        EXPECT_FLOAT_EQ(l->getFontSize(), c.fontSize) << c.what;
        if (c.smaller) {
            EXPECT_LT(l->getShownFontSize(), c.fontSize) << c.what;
            EXPECT_GT(l->getShownFontSize(), c.fontSize * 0.2f) << c.what;
        } else {
            EXPECT_FLOAT_EQ(l->getShownFontSize(), c.fontSize) << c.what;
        }
        const float width = c.box.width > 0 ? c.box.width : c.maxLineWidth;
        if (width > 0) {
            EXPECT_LE(l->getContentSize().width, width + 0.5f) << c.what;
        }
        // Every letter inside the width, and a new line only after a blank.
        const size_t n = l->getStringLength();
        for (size_t i = 0; i < n; ++i) {
            const Rect r = l->getLetterRect(i);
            if (width > 0) {
                EXPECT_LE(r.getMaxX(), width + 0.5f) << c.what << " letter " << i;
            }
            if (i == 0) continue;
            const Rect before = l->getLetterRect(i - 1);
            if (r.getMaxY() <= before.getMinY() + 1) {
                EXPECT_EQ(letterAt(c.text, i - 1), " ") << c.what << " breaks before letter " << i;
            }
        }
        // Drawn: the ink stays inside the width around the label's centre.
        if (width > 0) {
            l->setPosition(512, 384);
            scene->addChild(l);
            renderer.renderScene();
            const Ink ink = inkOf(renderer);
            ASSERT_GT(ink.count, 0) << c.what;
            EXPECT_GE(ink.minX, 512 - width / 2 - 1) << c.what;
            EXPECT_LE(ink.maxX, 512 + width / 2 + 1) << c.what;
            // The label's ink box is where the letters were drawn (buffer rows go down).
            const Size box = l->getContentSize();
            const Rect inked = l->getInkBox();
            EXPECT_NEAR(ink.minX, 512 - box.width / 2 + inked.getMinX(), 3) << c.what;
            EXPECT_NEAR(ink.maxX, 512 - box.width / 2 + inked.getMaxX(), 3) << c.what;
            EXPECT_NEAR(ink.minY, 384 - box.height / 2 + (box.height - inked.getMaxY()), 3) << c.what;
            EXPECT_NEAR(ink.maxY, 384 - box.height / 2 + (box.height - inked.getMinY()), 3) << c.what;
            l->removeFromParent();
        }
    }
    // Growing the box back gives the asked size again.
    Label* l = Label::createWithSystemFont("TOMATO", "arial", 80, {100, 0});
    l->setDimensions(600, 0);
    EXPECT_FLOAT_EQ(l->getShownFontSize(), 80);
}

TEST_F(RenderTest, LabelFontsFallBackWithoutFailing) {
    // Names no asset folder holds (the app's pack has fonts of its own).
    std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf", folder + "/cars.ttf");
    clearLoggedLines();
    struct Case {
        LabelKind kind;
        const char* font;
        const char* familyStart; // resolved family list begins with this
    } cases[] = {
        {LabelKind::SystemFont, "cars.png", "DejaVu Sans"},
        {LabelKind::SystemFont, "", "DejaVu Sans"},
        {LabelKind::SystemFont, "arial", "arial,"},
        {LabelKind::SystemFont, "No Such Felt.ttf", "DejaVu Sans"},
        {LabelKind::SystemFont, "cars.ttf", "DejaVu Serif"},
        {LabelKind::TrueType, "cars.ttf", "DejaVu Serif"},
        {LabelKind::TrueType, "NoSuchFont.ttf", "DejaVu Sans"},
        {LabelKind::BitmapFont, "noSuchFont.fnt", "DejaVu Sans"},
    };
    for (const Case& c : cases) {
        Label* l = c.kind == LabelKind::SystemFont ? Label::createWithSystemFont("Ab गुड", c.font, 22)
                   : c.kind == LabelKind::TrueType ? Label::createWithTTF("Ab गुड", c.font, 22)
                                                   : Label::createWithBMFont(c.font, "Ab गुड");
        ASSERT_NE(l, nullptr) << c.font;
        EXPECT_EQ(l->getLabelKind(), c.kind);
        EXPECT_EQ(l->getFontName(), c.font);
        EXPECT_EQ(l->getResolvedFamily().rfind(c.familyStart, 0), 0u) << c.font << " -> " << l->getResolvedFamily();
        EXPECT_GT(l->getContentSize().width, 0) << c.font;
        EXPECT_EQ(l->unknownGlyphCount(), 0) << c.font;
    }
    // A missing font file is reported once; bitmap fonts draw left aligned at their default size.
    Label::createWithTTF("x", "NoSuchFont.ttf", 30);
    size_t lines = 0;
    for (const LogLine& line : loggedLines()) lines += line.text.find("NoSuchFont.ttf") != std::string::npos;
    EXPECT_EQ(lines, 1u);
    Label* bm = Label::createWithBMFont("noSuchFont.fnt", "x");
    EXPECT_EQ(bm->getHorizontalAlignment(), TextHAlignment::LEFT);
    EXPECT_FLOAT_EQ(bm->getFontSize(), 22);

    // A TrueType label switched to system-font drawing.
    Label* sw = Label::createWithTTF("x", "cars.ttf", 30);
    sw->setSystemFontName("arial");
    EXPECT_EQ(sw->getLabelKind(), LabelKind::SystemFont);
    EXPECT_FALSE(sw->isGlowDrawn());
}

TEST_F(RenderTest, ABoldFontFileDrawsBold) {
    // Both files are of one family; only the bold one's labels are drawn bold.
    std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", folder + "/plain.ttf");
    std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", folder + "/heavy.ttf");
    auto inkWith = [&](const char* font) {
        Label* l = Label::createWithTTF("Hello there", font, 40);
        l->setPosition(512, 384);
        scene->addChild(l);
        renderer.renderScene();
        const int ink = inkOf(renderer).count;
        EXPECT_EQ(l->getResolvedFamily().rfind("DejaVu Sans,", 0), 0u) << font;
        l->removeFromParent();
        return ink;
    };
    const int plain = inkWith("plain.ttf");
    const int heavy = inkWith("heavy.ttf");
    EXPECT_GT(plain, 500);
    EXPECT_GT(heavy, plain * 1.15) << "the bold file drew its family's regular face";
}

TEST_F(RenderTest, LabelEffectsAndBrokenText) {
    // White text, red outline, green shadow: each colour reaches the buffer.
    Label* l = Label::createWithSystemFont("OUTLINE", "arial", 40);
    l->enableOutline({255, 0, 0, 255}, 3);
    l->enableShadow({0, 255, 0, 255}, {6, -6}, 0);
    l->setPosition(512, 384);
    scene->addChild(l);
    renderer.renderScene();
    EXPECT_GT(pixelsOfColour(renderer, kWhite, 30), 50);
    EXPECT_GT(pixelsOfColour(renderer, kRed, 30), 50);
    EXPECT_GT(pixelsOfColour(renderer, kGreen, 30), 20);
    EXPECT_TRUE(l->isOutlineEnabled());
    EXPECT_EQ(l->getShadowOffset(), Size(6, -6));

    // The node colour is the text colour; opacity fades the whole label.
    l->disableEffects();
    l->setColor({0, 0, 255});
    renderer.renderScene();
    EXPECT_GT(pixelsOfColour(renderer, kBlue, 30), 50);
    EXPECT_EQ(pixelsOfColour(renderer, kWhite, 30), 0);
    l->setOpacity(0);
    renderer.renderScene();
    EXPECT_EQ(inkOf(renderer).count, 0);

    // Glow is kept on every kind and drawn on TrueType labels only.
    Label* sys = Label::createWithSystemFont("G", "arial", 30);
    sys->enableGlow({255, 0, 255, 255});
    EXPECT_TRUE(sys->isGlowEnabled());
    EXPECT_FALSE(sys->isGlowDrawn());
    Label* ttf = Label::createWithTTF("G", "EraserDust.ttf", 30);
    ttf->enableGlow({255, 0, 255, 255});
    EXPECT_TRUE(ttf->isGlowDrawn());
    ttf->setPosition(200, 200);
    scene->addChild(ttf);
    renderer.renderScene();
    EXPECT_GT(pixelsOfColour(renderer, {255, 0, 255, 255}, 30), 20);

    // Single bytes that are not UTF-8 neither crash nor get lost.
    Label* broken = Label::createWithSystemFont(std::string("A\xff\xfe", 3), "arial", 20);
    broken->setString(std::string(1, static_cast<char>(0xe9)));
    EXPECT_EQ(broken->getString(), std::string(1, static_cast<char>(0xe9)));
    EXPECT_GT(broken->getContentSize().width, 0);
    scene->addChild(broken);
    renderer.renderScene();
}

TEST_F(RenderTest, GlowIsASoftHalo) {
    // Magenta glow around a black letter on black: the halo fades out over
    // several pixels, so most of its pixels are part-strength, not a hard band.
    Label* l = Label::createWithTTF("O", "GROBOLD.ttf", 60);
    l->setColor({0, 0, 0});
    l->enableGlow({255, 0, 255, 255});
    l->setPosition(512, 384);
    scene->addChild(l);
    renderer.renderScene();
    int full = 0, part = 0;
    const FrameBuffer& fb = renderer.frameBuffer();
    for (int y = 0; y < fb.height(); ++y)
        for (int x = 0; x < fb.width(); ++x) {
            const Color4B p = fb.pixel(x, y);
            if (p.g > 40 || std::abs(p.r - p.b) > 40) continue; // not the halo's colour
            if (p.r >= 230) ++full;
            else if (p.r >= 25) ++part;
        }
    EXPECT_GT(full, 20) << "the halo is strongest at the letter";
    EXPECT_GT(part, full) << "part-strength " << part << ", full " << full;
    // It reaches past the letter's box on every side, inside the label's drawing.
    const Ink ink = inkOf(renderer);
    const Rect box = l->getBoundingBox();
    EXPECT_LT(ink.minX, static_cast<int>(box.getMinX()));
    EXPECT_GT(ink.maxX, static_cast<int>(box.getMaxX()));
}

// The x of the last white pixel in `row` (-1 for none): a white letter's right edge.
static int lastWhiteIn(const FrameBuffer& fb, int row) {
    int edge = -1;
    for (int x = 0; x < fb.width(); ++x)
        if (near(fb.pixel(x, row), kWhite, 8)) edge = x;
    return edge;
}

TEST_F(RenderTest, TheGlowFadesWithTheDistanceAndLeavesTheTextColour) {
    // A white letter on black with a magenta glow: along the middle row (the bar of
    // the H) the glow is strongest next to the letter and fades with the distance.
    Label* l = Label::createWithTTF("H", "EraserDust.ttf", 60);
    l->enableGlow({255, 0, 255, 255});
    l->setPosition(512, 384);
    scene->addChild(l);
    renderer.renderScene();
    const FrameBuffer& fb = renderer.frameBuffer();
    const int row = fb.height() / 2;
    const int edge = lastWhiteIn(fb, row);
    ASSERT_GT(edge, 520) << "the letter's right edge";
    EXPECT_TRUE(near(fb.pixel(edge - 1, row), kWhite, 8)) << "the text colour itself is unchanged";

    int last = 256, d = 3; // past the letter's antialiased rim
    for (; d < 40; ++d) {
        const Color4B p = fb.pixel(edge + d, row);
        EXPECT_LT(p.g, 40) << d << ": glow colour, not text";
        EXPECT_LE(p.r, last) << d << ": never stronger further out";
        last = p.r;
        if (p.r < 4) break;
    }
    EXPECT_GT(d, 4) << "the glow spreads over several pixels";
    EXPECT_LT(d, 40) << "and ends";
}

TEST_F(RenderTest, WithoutAGlowNothingIsDrawnBesideTheLetters) {
    // The same white H without a glow: past its antialiased rim the row stays black.
    Label* l = Label::createWithTTF("H", "EraserDust.ttf", 60);
    l->setPosition(512, 384);
    scene->addChild(l);
    renderer.renderScene();
    const FrameBuffer& fb = renderer.frameBuffer();
    const int row = fb.height() / 2;
    const int edge = lastWhiteIn(fb, row);
    ASSERT_GT(edge, 520);
    for (int d = 3; d < 40; ++d) {
        const Color4B p = fb.pixel(edge + d, row);
        EXPECT_LT(p.r + p.g + p.b, 12) << d;
    }
}

TEST(TextLength, CodePointsAndBytes) {
    struct Case {
        std::string text;
        size_t codePoints, bytes;
    } cases[] = {
        {"", 0, 0},
        {"abc", 3, 3},
        {"नमस्ते", 6, 18},
        {"क्ष", 3, 9},
        {std::string("\xff\xfe", 2), 2, 2},
        {std::string("a\xe0\xa4", 3), 3, 3}, // cut sequence: each byte counts
        {"€1", 2, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(codePointCount(c.text), c.codePoints) << c.text;
        EXPECT_EQ(byteLength(c.text), c.bytes) << c.text;
    }
}
