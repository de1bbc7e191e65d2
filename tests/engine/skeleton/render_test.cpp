// Figures drawn for real: the mascot mid-clap offscreen, kept as a PNG in the
// build folder for people to look at.

#include "app_figure_table.h"
#include "figure_fixture.h"

#include "engine/render/renderer.h"

#include <algorithm>
#include <filesystem>

using namespace engine;

namespace {

// Draws the app's own figures with the real renderer and judges the result by counting bright
// pixels inside a figure's box. The fixture points figure lookups at the generated figures, and
// the tests hide the small fixture figure before drawing so that it adds no pixels. Pictures are
// saved to the shot folder, but the checks read the frame buffer, not the files.
std::filesystem::path shotFolder() {
    const std::filesystem::path dir = LUMAKIN_SHOT_DIR;
    std::filesystem::create_directories(dir);
    return dir;
}

// Pixels inside `box` (design space, y up) that differ from the clear colour.
int paintedPixels(const Renderer& r, const Rect& box) {
    int n = 0;
    const int h = r.frameBuffer().height();
    for (int y = static_cast<int>(box.getMinY()); y < static_cast<int>(box.getMaxY()); ++y)
        for (int x = static_cast<int>(box.getMinX()); x < static_cast<int>(box.getMaxX()); ++x) {
            // The frame buffer counts rows from the top while y runs up, so with 768 rows y = 0
            // reads row 767.
            const Color4B c = r.pixel(x, h - 1 - y);
            // Compares with a fixed level of 20 and not with the actual clear colour, so counts
            // mean something only over a near-black background.
            if (c.r > 20 || c.g > 20 || c.b > 20) ++n;
        }
    return n;
}

class FigureRender : public FigureTest {
protected:
    void SetUp() override {
        useAppFigures();
        FigureTest::SetUp();
    }
};

TEST_F(FigureRender, MascotMidClapOffscreen) {
    Figure* mascot = Figure::create("pelko.json", "pelko.atlas");
    ASSERT_TRUE(mascot->hasData());
    mascot->setPosition(512, 200);
    mascot->setScale(1.5f);
    scene->addChild(mascot);
    mascot->setAnimation(0, "Clap", true);
    Director::getInstance()->step(12); // 0.2 s: hands together in front
    figure->setVisible(false);

    Renderer renderer(1024, 768);
    renderer.renderScene(scene);
    const std::filesystem::path shot = shotFolder() / "mascot_clap.png";
    ASSERT_TRUE(renderer.savePNG(shot.string()));
    EXPECT_TRUE(std::filesystem::exists(shot));

    const Rect box = mascot->getBoundingBox();
    const int painted = paintedPixels(renderer, box);
    EXPECT_GT(painted, static_cast<int>(box.size.width * box.size.height * 0.3));
    // Nothing is drawn far from the figure.
    EXPECT_EQ(paintedPixels(renderer, Rect(0, 600, 200, 160)), 0);
}

TEST_F(FigureRender, FadedOutFigureDrawsNothing) {
    Figure* mascot = Figure::create("pelko.json", "pelko.atlas");
    // Without this, a figure that failed to load would also draw nothing and the test would pass.
    ASSERT_TRUE(mascot->hasData());
    mascot->setPosition(512, 200);
    mascot->setOpacity(0);
    scene->addChild(mascot);
    figure->setVisible(false);
    Renderer renderer(1024, 768);
    renderer.renderScene(scene);
    EXPECT_EQ(paintedPixels(renderer, mascot->getBoundingBox()), 0);
}

TEST_F(FigureRender, EveryAppFigureDrawsMidAnimation) {
    // A contact sheet: each figure a quarter of the way into its first animation.
    const auto& files = app_figures::appFigures();
    const int columns = 5;
    // Five columns by three rows give 15 cells of 204.8 x 256; a longer list would run off the
    // picture.
    const float cellW = 1024.0f / columns, cellH = 768.0f / 3;
    std::vector<Figure*> shown;
    for (size_t i = 0; i < files.size(); ++i) {
        Figure* f = Figure::create(files[i].skeleton, files[i].atlas);
        ASSERT_TRUE(f->hasData()) << files[i].skeleton;
        const Rect box = f->getSkeletonData()->getSetupBounds();
        // Fits the tighter side and leaves a margin. A 400 x 400 box gives 0.8 * min(0.512, 0.64)
        // = 0.41.
        const float s = 0.8f * std::min(cellW / box.size.width, cellH / box.size.height);
        f->setScale(s);
        const float col = static_cast<float>(i % columns), row = static_cast<float>(i / columns);
        // The node's origin need not be the middle of its box, so the scaled middle and bottom are
        // subtracted. Row 0 is the top one: its figures stand at 768 - 256 + 25.6 = 537.6.
        f->setPosition(cellW * (col + 0.5f) - s * box.getMidX(), 768 - cellH * (row + 1) + 0.1f * cellH - s * box.getMinY());
        f->setAnimation(0, files[i].animations.front(), true);
        scene->addChild(f);
        shown.push_back(f);
    }
    // Durations differ, so each figure is advanced by its own quarter; a shared director step
    // could not do that.
    for (Figure* f : shown) f->advance(secondsToTicks(f->getAnimationDuration(f->getCurrentAnimationName(0)) / 4));
    figure->setVisible(false);
    Renderer renderer(1024, 768);
    renderer.setClearColor({40, 60, 80, 255});
    renderer.renderScene(scene);
    ASSERT_TRUE(renderer.savePNG((shotFolder() / "figures_sheet.png").string()));
    // Drawn again on black, because the sheet's background (40, 60, 80) is itself above the level
    // paintedPixels counts.
    renderer.setClearColor({0, 0, 0, 255});
    renderer.renderScene(scene);
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(files[i].skeleton);
        const Rect box = shown[i]->getBoundingBox();
        EXPECT_GT(paintedPixels(renderer, box), static_cast<int>(box.size.width * box.size.height * 0.1));
    }
}

} // namespace
