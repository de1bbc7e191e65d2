// Writes the four question content files into the folder given as the only
// argument, from the question table and one layout template per scenery.

#include "games/quiz/content/question_table.h"
#include "games/quiz/content/small_big_table.h"

#include "engine/services/plist/plist_file.h"
#include "engine/services/value/value.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

using engine::Value;
using engine::ValueMap;

namespace {

using namespace quiz_content;

// x0, y0 is the lower left corner and x1, y1 the upper right, with y growing upwards. Both sides
// must be longer than 0, as illustrationOf divides by the height.
struct Area {
    float x0, y0, x1, y1;
};

// Components belong in 0..255, because the reader keeps only their low 8 bits.
struct Colour {
    int r, g, b;
};

// Where one scenery puts things, in the points the reader expects (layer points;
// the question in the holder's own points where the scenery has one).
struct Template {
    // Compared with ContentFile's scenery in main to choose the template.
    const char* scenery;
    const char* prefix; // of the panel and card pictures
    float questionX, questionY;
    int questionSize;
    // cardsX is the middle of the whole card row and cardStep the distance between the centres of
    // neighbouring cards.
    float cardsX, cardsY, cardStep;
    Area illustration;
    int labelSize;
    Colour label;
    float labelX = 0, labelY = 0; // in the card's own points (the house story's question reads them)
};

// The values follow the member order of Template, so a new member in the middle shifts each row.
// Only the house row gives a label position, 80, 50, the middle of its card; the others keep 0, 0.
const Template kTemplates[] = {
    {"car", "car", 512, 545, 36, 512, 130, 230, {200, 250, 680, 470}, 34, {255, 255, 0}},
    {"safe", "safe", 498, 545, 30, 498, 210, 200, {310, 330, 690, 480}, 30, {110, 40, 20}},
    {"river", "road", 380, 95, 30, 540, 95, 230, {150, 255, 870, 335}, 34, {255, 250, 230}},
    {"house", "house", 220, 100, 26, 489, 75, 190, {30, 250, 270, 520}, 30, {30, 60, 140}, 80, 50}, // 160 x 100 cards
};
constexpr float kThingSide = 100; // the illustrations are drawn 100 x 100

Value number(float v) { return Value(static_cast<double>(v)); }

// "Red", "Blue" and "Green" hold red, green and blue.
void putColour(ValueMap& m, Colour c) {
    // Must stay the mirror of colourOf in que_ans.cpp: changing the pairing on one side alone
    // would swap green and blue on screen.
    m.set("Red", c.r);
    m.set("Blue", c.g);
    m.set("Green", c.b);
}

Value picture(const std::string& name, float scale, float x, float y) {
    ValueMap m;
    m.set("imageName", name);
    m.set("ScaleX", number(scale));
    m.set("ScaleY", number(scale));
    m.set("PosX", number(x));
    m.set("PosY", number(y));
    return Value(std::move(m));
}

// Callers pass i + 1, because the reader accepts groups keyed from 1 up to their count without a
// gap.
std::string key(const char* stem, int n) { return std::string(stem) + std::to_string(n); }

// Copies of the illustration in a grid filling the area.
ValueMap illustrationOf(const Illustration& ill, const Area& a) {
    ValueMap fixed;
    // A question without an illustration still yields a dictionary, since the reader requires
    // "NormalObject" to be there.
    if (ill.picture.empty() || ill.count <= 0) return fixed;
    const float w = a.x1 - a.x0, h = a.y1 - a.y0;
    const int n = ill.count;
    // Picks the column count that makes the cells roughly square. Five pictures in the car area
    // (480 x 220): sqrt(5 * 480 / 220) is about 3.3, so 4 columns, then 2 rows and a cell of
    // min(120, 110) = 110.
    int cols = std::max(1, static_cast<int>(std::ceil(std::sqrt(n * w / h))));
    // A single picture in that area would get 2 columns and sit left of the middle; the cap makes
    // it 1.
    cols = std::min(cols, n);
    const int rows = (n + cols - 1) / cols;
    const float cell = std::min(w / static_cast<float>(cols), h / static_cast<float>(rows));
    // The factor 0.9 leaves a tenth of the cell as a gap: a cell of 110 gives 0.99. The cap of 1.6
    // holds back a lone picture, whose cell of 220 would give 1.98.
    const float scale = std::min(1.6f, cell * 0.9f / kThingSide);
    const float gridW = cell * static_cast<float>(cols), gridH = cell * static_cast<float>(rows);
    for (int i = 0; i < n; ++i) {
        const int c = i % cols, r = i / cols;
        // The grid is centred in the area and filled from its top row down. In the example the
        // first picture lies at 275, 415 and the fifth, starting the second row, at 275, 305; a
        // short last row stays left-aligned.
        const float x = (a.x0 + a.x1 - gridW) / 2 + cell * (static_cast<float>(c) + 0.5f);
        const float y = (a.y0 + a.y1 + gridH) / 2 - cell * (static_cast<float>(r) + 0.5f);
        fixed.set(key("Image", i + 1), picture(ill.picture, scale, std::round(x), std::round(y)));
    }
    return fixed;
}

// Writes the keys that readEntry in que_ans.cpp asks for, so a key renamed or dropped here makes
// the reader refuse the entry.
Value entryOf(const Question& q, const Template& t) {
    ValueMap e;
    e.set("RightAns", q.right);
    ValueMap question;
    question.set("Que", q.text);
    question.set("QueSize", t.questionSize);
    question.set("PosX", number(t.questionX));
    question.set("PosY", number(t.questionY));
    putColour(question, {99, 30, 15});
    e.set("Question", Value(std::move(question)));
    e.set("NormalObject", Value(illustrationOf(q.illustration, t.illustration)));

    ValueMap panels, answers;
    const int k = static_cast<int>(q.answers.size());
    for (int i = 0; i < k; ++i) {
        // Centres the row for any number of answers: on the car template three cards stand at 282,
        // 512 and 742, two at 397 and 627.
        const float x = t.cardsX + t.cardStep * (static_cast<float>(i) - static_cast<float>(k - 1) / 2);
        panels.set(key("Image", i + 1), picture(std::string(t.prefix) + "_quiz_panel.png", 1, x, t.cardsY));
        // An option has the same five picture keys as a panel, so it starts as a picture at the
        // panel's position and gains its sound and label.
        ValueMap option = picture(std::string(t.prefix) + "_quiz_card.png", 1, x, t.cardsY).asMap();
        // readOption requires this key, so it is written for each option.
        option.set("SoundName", "");
        ValueMap label;
        label.set("LabelName", q.answers[static_cast<size_t>(i)]);
        label.set("ScaleX", 1.0);
        label.set("ScaleY", 1.0);
        label.set("PosX", number(t.labelX));
        label.set("PosY", number(t.labelY));
        putColour(label, t.label);
        label.set("LabelSize", t.labelSize);
        option.set("Label", Value(std::move(label)));
        answers.set(key("Option", i + 1), Value(std::move(option)));
    }
    e.set("AnsPanal", Value(std::move(panels)));
    e.set("Answer", Value(std::move(answers)));
    return Value(std::move(e));
}

// ---- "New_Small_Big.plist": each group in rows of up to five, centred in its frame.
constexpr float kGroupStep = 62;

// `nameKey` differs between the left and right side, and cx, cy is the point the whole group is
// centred on.
ValueMap groupOf(const SmallBigGroup& g, const char* nameKey, float cx, float cy) {
    ValueMap m;
    m.set(nameKey, g.picture);
    m.set("scale", number(g.scale));
    ValueMap xs, ys;
    const int cols = std::min(std::max(g.count, 1), 5);
    // Rounds up: 5 items take one row, 6 take two.
    const int rows = (g.count + 4) / 5;
    for (int i = 0; i < g.count; ++i) {
        const int c = i % 5, r = i / 5;
        // Each row is centred by its own length, unlike the illustration grid. Seven items around
        // 382, 379 give a top row at x 258, 320, 382, 444, 506 and y 410, then two at x 351 and
        // 413 and y 348.
        const int inRow = std::min(5, g.count - r * 5);
        (void)cols;
        const float x = cx + kGroupStep * (static_cast<float>(c) - static_cast<float>(inRow - 1) / 2);
        const float y = cy + kGroupStep * (static_cast<float>(rows - 1) / 2 - static_cast<float>(r));
        // The coordinates go into two separate dictionaries, so item 3 is found as "Item3_x" in
        // one and "Item3_y" in the other.
        xs.set("Item" + std::to_string(i + 1) + "_x", number(std::round(x)));
        ys.set("Item" + std::to_string(i + 1) + "_y", number(std::round(y)));
    }
    m.set("PositionX", Value(std::move(xs)));
    m.set("PositionY", Value(std::move(ys)));
    return m;
}

Value smallBigFile() {
    ValueMap root;
    for (const SmallBigPattern& p : smallBigPatterns()) {
        ValueMap e;
        ValueMap texts;
        texts.set("text1", p.text1);
        texts.set("text2", p.text2);
        e.set("panel_text", Value(std::move(texts)));
        e.set("font_size", p.fontSize);
        // Taken from the same counts that groupOf numbers its items by, so the totals and the Item
        // keys agree.
        e.set("maxleft", p.left.count);
        e.set("maxright", p.right.count);
        e.set("left_image_data", Value(groupOf(p.left, "left_image_name", 382, 379)));
        e.set("right_image_data", Value(groupOf(p.right, "right_image_name", 733, 375)));
        root.set(p.key, Value(std::move(e)));
    }
    return Value(std::move(root));
}

} // namespace

// Exits with 2 for a wrong call, 1 when a layout is lacking or a file cannot be written, and 0
// when all is done. It stops at the first failure, and files written before that remain.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: question_content_gen OUTPUT_DIR\n");
        return 2;
    }
    const std::string out = argv[1];
    for (const ContentFile& f : contentFiles()) {
        const Template* t = nullptr;
        for (const Template& c : kTemplates)
            if (std::string(c.scenery) == f.scenery) t = &c;
        if (!t) {
            std::fprintf(stderr, "no layout for %s\n", f.scenery);
            return 1;
        }
        ValueMap root;
        // Each question is stored under its own key in the root dictionary, the name readQueEntry
        // looks up.
        for (const std::string& k : f.keys) root.set(k, entryOf(questionFor(k), *t));
        if (!engine::writePlist(Value(std::move(root)), out + "/" + f.file)) {
            std::fprintf(stderr, "cannot write %s\n", f.file);
            return 1;
        }
    }
    // This file has a format of its own and needs no scenery template, so it is written outside
    // the loop.
    if (!engine::writePlist(smallBigFile(), out + "/New_Small_Big.plist")) {
        std::fprintf(stderr, "cannot write New_Small_Big.plist\n");
        return 1;
    }
    return 0;
}
