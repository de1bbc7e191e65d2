// The colouring canvas and its two scenes: the dots a move stamps, the pencil
// sound's gate, paint that shows only through the cut sheet, the zone sheets'
// masks, pencils and layering, and the picture sheet's pencils.

#include "games/cards_play/ColorFill.h"
#include "games/cards_play/color_flashcard.h"
#include "tests/games/cards_play/cards_fixture.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/input/input_harness.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/testing/harness.h"

#include <cairo.h>

using namespace engine;
using cards_kit::strokeDots;

namespace {

// One picture entry as ColorZone.plist holds it, at its natural size; only name, place and layer
// vary between tests.
Value picture(const std::string& name, Vec2 at, int z = 0) {
    ValueMap m;
    m.set("imageName", name);
    m.set("PosX", at.x);
    m.set("PosY", at.y);
    m.set("ScaleX", 1.0);
    m.set("ScaleY", 1.0);
    m.set("ZOrder", z);
    return m;
}

Value colour(int r, int g, int b) {
    ValueMap c;
    c.set("Red", r);
    c.set("Green", g);
    c.set("Blue", b);
    return c;
}

// The caller chooses the keys, so a test can leave a gap in the numbering, which numbered() cannot
// do.
Value dictionary(const std::vector<std::pair<std::string, Value>>& items) {
    ValueMap m;
    for (const auto& [k, v] : items) m.set(k, v);
    return m;
}

// Keys count from 1: the prefix "Image" with two items gives Image1 and Image2. An empty list
// gives an empty dictionary.
Value numbered(const char* prefix, const std::vector<Value>& items) {
    ValueMap m;
    for (size_t i = 0; i < items.size(); ++i) m.set(prefix + std::to_string(i + 1), items[i]);
    return m;
}

// Builds a whole worksheet. OtherImages Image1 is the sheet that gets cut, ImageData holds the
// pictures, and an empty `single` leaves all seven pencils in use.
Value zoneSheet(const std::vector<Value>& images, Value single = ValueMap{}) {
    ValueMap e;
    e.set("OtherImages", numbered("Image", {picture("CZ_Sheet.png", {512, 384})}));
    e.set("ImageData", numbered("Image", images));
    ValueMap label;
    label.set("String", "Circle");
    label.set("PosX", 300.0);
    label.set("PosY", 250.0);
    label.set("Size", 30);
    label.set("ZOrder", 60);
    // Unlike any colour expected of the single-pencil sheet, so a label that fails to take that
    // sheet's colour shows up.
    label.set("Color", colour(10, 20, 30));
    e.set("LabelData", numbered("Label", {label}));
    e.set("singleLabel", std::move(single));
    return e;
}

// Without a file name any file matches; the stop calls are counted that way.
int effectCalls(AudioCall::Op op, const std::string& file = {}) {
    int n = 0;
    for (const AudioCall& c : AudioEngine::getInstance().calls())
        n += c.op == op && (file.empty() || c.file == file);
    return n;
}

// A stroke by finger 0 along `path`, one move per point, lifted at the end when `lift`.
void stroke(const std::vector<Vec2>& path, bool lift = true) {
    // The press stamps nothing by itself; dots come from the moves. With `lift` false finger 0
    // stays down, and the caller can go on with moveNow.
    InputHarness::pressNow(0, path.front());
    for (size_t i = 1; i < path.size(); ++i) InputHarness::moveNow(0, path[i]);
    if (lift) InputHarness::liftNow(0, path.back());
}

} // namespace

// Dots start at the current point and step back one unit at a time, stopping short of the previous
// point. From (103, 104) to (100, 100) is 5 units, so five dots follow the direction (0.6, 0.8). A
// move of exactly 1 stamps none; it has to be longer.
TEST(ColouringCanvas, MovesStampOneDotPerUnitFromTheCurrentPoint) {
    const struct {
        Vec2 previous, current;
        std::vector<Vec2> dots;
    } cases[] = {
        {{0, 0}, {0.5f, 0}, {}},
        {{0, 0}, {1, 0}, {}},
        {{0, 0}, {1.01f, 0}, {{1.01f, 0}}},
        {{103, 104}, {100, 100}, {{100, 100}, {100.6f, 100.8f}, {101.2f, 101.6f}, {101.8f, 102.4f}, {102.4f, 103.2f}}},
    };
    for (const auto& c : cases) {
        const std::vector<Vec2> dots = strokeDots(c.previous, c.current);
        ASSERT_EQ(dots.size(), c.dots.size());
        for (size_t i = 0; i < dots.size(); ++i) {
            // The points come from float division, so they are compared with a tolerance.
            EXPECT_NEAR(dots[i].x, c.dots[i].x, 1e-4);
            EXPECT_NEAR(dots[i].y, c.dots[i].y, 1e-4);
        }
    }
}

class ColouringTest : public CardsSceneTest {
protected:
    ColorFill* openZone(int game) {
        return zone = openAs<ColorFill>("ColorFill", {SceneArg::ofInt(game)});
    }
    ColorFill* zone = nullptr;
};

// The sound may start again only after about a second of drawing, or at once after a lift. The
// times in the margin count from the first stroke.
TEST_F(ColouringTest, ThePencilSoundHasAGateThatTheLiftOpens) {
    ValueMap file;
    file.set("Game_1", zoneSheet({picture("CZ_Circle_White.png", {300, 400})}));
    useContent("ColorZone.plist", file);
    ASSERT_NE(openZone(1), nullptr);
    auto started = [] { return effectCalls(AudioCall::Op::PlayEffect, "pencil_color.ogg"); };

    stroke({{300, 400}, {310, 400}}, false); // 0 s
    EXPECT_EQ(started(), 1);
    // Ten units of travel give ten dots, which also shows that the press added none.
    ASSERT_EQ(zone->canvas.dots.size(), 10u);
    EXPECT_EQ(zone->canvas.dots[0]->getColor(), (Color3B{96, 53, 15}));
    EXPECT_FLOAT_EQ(zone->canvas.dots[0]->getScaleX(), 1.2f);
    Harness::advance(0.5);
    // Only 0.5 s after the first start: the move paints but stays silent.
    InputHarness::moveNow(0, {320, 400});
    EXPECT_EQ(started(), 1);
    InputHarness::moveNow(0, {320.5f, 400}); // a unit or less: nothing
    Harness::advance(0.9);                   // 1.4 s
    // At 1.4 s the gate has opened again, so this move starts the sound a second time.
    InputHarness::moveNow(0, {330, 400});
    EXPECT_EQ(started(), 2);
    InputHarness::liftNow(0, {330, 400});
    EXPECT_EQ(effectCalls(AudioCall::Op::StopEffect), 1);
    EXPECT_EQ(AudioEngine::getInstance().calls().back().id, zone->canvas.soundId);
    // The lift also removes the timer that would have opened the gate later.
    EXPECT_FALSE(zone->isScheduled("Sound_Allow"));
    // Half a second since the last start is too short for the timer, so a third start can only
    // come from the lift having opened the gate.
    Harness::advance(0.5);
    stroke({{300, 400}, {310, 400}});
    EXPECT_EQ(started(), 3);
}

// Checks real pixels, since the effect comes from layering: paint lies under the sheet and is seen
// where a mask has cut a hole.
TEST_F(ColouringTest, PaintShowsOnlyThroughTheCuts) {
    // A mask whose alpha is 0.04 everywhere: below the threshold, so no cut.
    cairo_surface_t* faint = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 100, 100);
    cairo_t* cr = cairo_create(faint);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.04);
    cairo_paint(cr);
    cairo_destroy(cr);
    // Saved in the test's content folder so the scene can load it by name; the surface may be
    // destroyed only after this.
    ASSERT_EQ(cairo_surface_write_to_png(faint, (content / "faint_mask.png").c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(faint);

    ValueMap file;
    // Half the pictures, rounded down, serve as masks. The outline and the extra sheet bring the
    // total to four, so the circle and the faint image are the two masks.
    file.set("Game_1", zoneSheet({picture("CZ_Circle_White.png", {300, 400}), picture("faint_mask.png", {700, 400}),
                                  picture("CZ_Circle_Line.png", {300, 400}, 60), picture("CZ_Sheet.png", {0, 0}, -5)}));
    useContent("ColorZone.plist", file);
    ASSERT_NE(openZone(1), nullptr);
    ASSERT_EQ(zone->canvas.maskHolder->getChildren().size(), 2u);

    // Pencil i stands at x = 90 + 120 * i, so number 4 is at 570.
    tapAt({90 + 120 * 4, 75}); // red
    // Starts left of the circle and crosses it, leaving paint both outside and inside the region.
    stroke({{150, 400}, {200, 400}, {250, 400}, {300, 400}, {350, 400}});
    stroke({{650, 400}, {700, 400}, {750, 400}});
    Renderer renderer;
    renderer.renderScene(Director::getInstance()->getRunningScene());
    // The scene's y runs up from the bottom and the picture's rows run down from the top: y = 400
    // on a 768-high screen is row 368.
    auto at = [&](float x, float y) { return renderer.pixel(static_cast<int>(x), static_cast<int>(768 - y)); };
    // All three points lie on the strokes, so a point that is not red was painted and is covered.
    const Color4B inside = at(300, 400), outside = at(160, 400), faintSpot = at(700, 400);
    EXPECT_GT(inside.r, 200);
    EXPECT_LT(inside.g, 60);
    EXPECT_FALSE(outside.r > 200 && outside.g < 60) << "paint outside the region stays under the sheet";
    EXPECT_FALSE(faintSpot.r > 200 && faintSpot.g < 60) << "alpha 0.04 cuts no hole";

    // The newer dots must lie over the older ones, so the same point turns from red to blue.
    tapAt({90 + 120 * 1, 75}); // blue over the red
    stroke({{250, 400}, {300, 400}, {350, 400}});
    renderer.renderScene(Director::getInstance()->getRunningScene());
    EXPECT_GT(at(300, 400).b, 200);
    EXPECT_LT(at(300, 400).r, 60);
}

TEST_F(ColouringTest, ZoneSheetsMasksPencilsAndLayers) {
    ValueMap file;
    // The second number is half the first, rounded down: 5 pictures give 2 masks and a single
    // picture gives none.
    const struct {
        int pictures;
        size_t masks;
    } cases[] = {{0, 0}, {1, 0}, {4, 2}, {5, 2}};
    for (const auto& c : cases) {
        std::vector<Value> images;
        // The layers rise by 10 per picture, so the second picture is expected at 10 in the table
        // further down.
        for (int k = 0; k < c.pictures; ++k) images.push_back(picture("CZ_Circle_White.png", {200.0f + 150 * k, 400}, 10 * k));
        file.set("Game_" + std::to_string(c.pictures + 10), zoneSheet(images));
    }
    // A singleLabel with a colour turns the sheet into one with a single pencil.
    file.set("Game_18", zoneSheet({picture("CZ_Circle_White.png", {300, 400})}, dictionary({{"Color", colour(129, 40, 240)}})));
    useContent("ColorZone.plist", file);

    for (const auto& c : cases) {
        SCOPED_TRACE(c.pictures);
        ASSERT_NE(openZone(c.pictures + 10), nullptr);
        EXPECT_EQ(zone->canvas.maskHolder->getChildren().size(), c.masks);
    }

    ASSERT_NE(openZone(14), nullptr);
    EXPECT_TRUE(isInfinite);
    EXPECT_TRUE(ColorFillstar->doneMenu->isVisible());
    // The chosen pencil is raised to y = 90 and the others rest at 75; the first one is chosen
    // from the start.
    ASSERT_EQ(zone->canvas.pencils.size(), 7u);
    EXPECT_EQ(zone->canvas.pencils[0]->getPositionY(), 90);
    tapAt({90 + 120 * 2, 75});
    EXPECT_EQ(zone->selectedColour, 2);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(zone->canvas.pencils[static_cast<size_t>(i)]->getPositionY(), i == 2 ? 90 : 75);
    // The order matters more than the numbers: paint at 1 must stay below the cut sheet at 49 to
    // show only through its holes, while pencils, labels and the overlay lie above the sheet.
    const struct {
        const Node* node;
        int z;
    } layers[] = {{zone->canvas.paint, 1},           {zone->images[1].sprite, 10}, {zone->canvas.outer.get(), 49},
                  {zone->canvas.pencils[0], 51},     {zone->labels[0].label, 60},  {ColorFillstar, 5000}};
    for (const auto& l : layers) EXPECT_EQ(l.node->getLocalZOrder(), l.z);
    // Four openings in the loop and one more of sheet 14; each plays the instruction once.
    EXPECT_EQ(played("Color the objects.ogg"), 5);

    ASSERT_NE(openZone(18), nullptr);
    // The middle pencil of the seven is the one kept, centred at x = 512.
    EXPECT_EQ(zone->canvas.pencils[3]->getPosition(), (Vec2{512, 82}));
    EXPECT_EQ(zone->canvas.pencils[3]->getColor(), (Color3B{129, 40, 240}));
    // The sheet's colour replaces the label's own (10, 20, 30).
    EXPECT_EQ(zone->labels[0].label->getColor(), (Color3B{129, 40, 240}));
    for (int i : {0, 1, 2, 4, 5, 6}) {
        EXPECT_FALSE(zone->canvas.pencils[static_cast<size_t>(i)]->isVisible());
        // Besides being hidden, the other pencils are moved far off the screen, out of reach of a
        // tap.
        EXPECT_EQ(zone->canvas.pencils[static_cast<size_t>(i)]->getPositionY(), 10000);
    }
    tapAt({512, 82});
    EXPECT_EQ(zone->canvas.pencils[3]->getPositionY(), 90);
    stroke({{300, 400}, {320, 400}});
    EXPECT_EQ(zone->canvas.dots[0]->getColor(), (Color3B{129, 40, 240}));
}

TEST_F(ColouringTest, BrokenZoneContentIsLoggedAndThePencilsStillWork) {
    ValueMap file;
    ValueMap gaps = zoneSheet({}).asMap();
    gaps.set("OtherImages", ValueMap{});
    // Image2 is absent on purpose: the reader has to report the gap in the numbering.
    gaps.set("ImageData", dictionary({{"Image1", picture("CZ_Circle_White.png", {300, 400})},
                                      {"Image3", picture("CZ_Circle_White.png", {600, 400})}}));
    file.set("Game_1", gaps);
    useContent("ColorZone.plist", file);
    // Game 1 has an entry with parts missing and game 2 has no entry at all. Choosing a pencil and
    // drawing must work in both.
    for (int game : {1, 2}) {
        ASSERT_NE(openZone(game), nullptr);
        tapAt({90 + 120 * 4, 75});
        EXPECT_EQ(zone->selectedColour, 4);
        stroke({{300, 400}, {340, 400}});
        // Without a sheet picture there is nothing to cut, so this holder stays empty and drawing
        // must cope with that.
        EXPECT_EQ(zone->canvas.outer.get(), nullptr);
    }
    EXPECT_TRUE(logged("content: ColorZone.plist Game_1: ImageData has no Image2"));
    EXPECT_TRUE(logged("content: ColorZone.plist Game_1: no OtherImages Image1; the sheet is not cut"));
    EXPECT_TRUE(logged("content: ColorZone.plist Game_2: no entry"));
}

class PictureColouringTest : public CardsSceneTest {
protected:
    // The stated number of colours and the real array length are separate arguments, so an entry
    // can claim more than it holds.
    static Value entry(int maxColour, int arrays) {
        ValueMap e;
        e.set("Image_white", "CP_Heart_White.png");
        e.set("Image_outline", "CP_Heart_Line.png");
        e.set("Posx", 450.0);
        e.set("Posy", 400.0);
        e.set("scalex", 1.0);
        e.set("scaley", 1.0);
        e.set("max_color", maxColour);
        ValueVector red, green, blue, xs, ys;
        for (int i = 0; i < arrays; ++i) {
            // Red differs for each pencil, which lets the colour of a dot tell which pencil drew
            // it: index 3 gives 30.
            red.push_back(10 * i);
            green.push_back(100);
            blue.push_back(200);
            xs.push_back(1000);
            ys.push_back(700 - 66 * i);
        }
        // The pairs refer to the five lists, so one loop stores each under its key.
        for (auto& [k, v] : {std::pair<const char*, ValueVector&>{"Red", red}, {"Green", green}, {"Blue", blue},
                             {"panel_posx", xs}, {"panel_posy", ys}})
            e.set(k, v);
        return e;
    }
    color_flashcard* openPicture(const std::string& key) {
        return sheet = openAs<color_flashcard>("color_flashcard", {SceneArg::ofText(key)});
    }
    color_flashcard* sheet = nullptr;
};

TEST_F(PictureColouringTest, PencilsPulseOneAtATimeAndPaintTheirColour) {
    ValueMap file;
    file.set("Five", entry(5, 5));
    file.set("One", entry(1, 1));
    file.set("TooMany", entry(12, 4));
    useContent("Coloring_paint.plist", file);

    ASSERT_NE(openPicture("Five"), nullptr);
    EXPECT_EQ(Color_Star_Count->doneMenu->getPosition(), (Vec2{80, 700}));
    // Colours count from 1 in this scene, while the pencils list counts from 0 and ColorFill's
    // selectedColour does too.
    EXPECT_EQ(sheet->selectedColour, 1);
    EXPECT_GT(sheet->canvas.pencils[0]->getNumberOfRunningActions(), 0u);
    // Pencils stand 66 apart going down, so index 3 is at y = 502 and becomes colour 4.
    tapAt({1000, 700 - 66 * 3});
    EXPECT_EQ(sheet->selectedColour, 4);
    for (int i = 0; i < 5; ++i) {
        Sprite* p = sheet->canvas.pencils[static_cast<size_t>(i)];
        // Only the chosen pencil may pulse. The first one was pulsing before the tap, so it must
        // have stopped and gone back to its resting scale of 0.7.
        EXPECT_EQ(p->getNumberOfRunningActions() > 0, i == 3);
        if (i != 3) {
            EXPECT_FLOAT_EQ(p->getScaleX(), 0.7f);
        }
    }
    // The finger stays down so that the next move can leave the picture within the same stroke.
    stroke({{450, 400}, {470, 400}}, false);
    EXPECT_EQ(sheet->canvas.dots[0]->getColor(), (Color3B{30, 100, 200}));
    EXPECT_EQ(effectCalls(AudioCall::Op::PlayEffect, "pencil_color.ogg"), 1);
    // Choosing and drawing may already have stopped sounds, so only the increase is checked.
    const int stops = effectCalls(AudioCall::Op::StopEffect);
    InputHarness::moveNow(0, {20, 20}); // off the picture: silent again
    EXPECT_EQ(effectCalls(AudioCall::Op::StopEffect), stops + 1);
    EXPECT_EQ(AudioEngine::getInstance().calls().back().id, sheet->canvas.soundId);
    InputHarness::liftNow(0, {20, 20});
    Harness::advance(1.1);
    EXPECT_EQ(played("Color the objects.ogg"), 1);

    ASSERT_NE(openPicture("One"), nullptr);
    ASSERT_EQ(sheet->canvas.pencils.size(), 1u);
    EXPECT_GT(sheet->canvas.pencils[0]->getNumberOfRunningActions(), 0u);

    ASSERT_NE(openPicture("TooMany"), nullptr);
    // A max_color beyond the arrays falls back to their length: 12 asked for, 4 available, 4
    // pencils.
    EXPECT_EQ(sheet->canvas.pencils.size(), 4u);
    EXPECT_TRUE(logged("content: Coloring_paint.plist TooMany: max_color 12 is outside 1..4"));
    ASSERT_NE(openPicture("Missing"), nullptr);
    EXPECT_TRUE(sheet->canvas.pencils.empty());
    // With no pencils there is no colour to take, and a stroke must still pass without trouble.
    stroke({{450, 400}, {470, 400}});
}
