// Figures drawn for real: the mascot mid-clap offscreen, kept as a PNG in the
// build folder for people to look at.

#include "figure_fixture.h"

#include "engine/render/renderer.h"

#include <cstdlib>
#include <filesystem>

using namespace engine;

namespace {

std::filesystem::path shotFolder() {
    const char* build = std::getenv("LUMAKIN_BUILD_ASSETS");
    std::filesystem::path dir = build && *build ? std::filesystem::path(build).parent_path() / "skeleton_shots"
                                                : std::filesystem::temp_directory_path() / "skeleton_shots";
    std::filesystem::create_directories(dir);
    return dir;
}

// Pixels inside `box` (design space, y up) that differ from the clear colour.
int paintedPixels(const Renderer& r, const Rect& box) {
    int n = 0;
    const int h = r.frameBuffer().height();
    for (int y = static_cast<int>(box.getMinY()); y < static_cast<int>(box.getMaxY()); ++y)
        for (int x = static_cast<int>(box.getMinX()); x < static_cast<int>(box.getMaxX()); ++x) {
            const Color4B c = r.pixel(x, h - 1 - y);
            if (c.r > 20 || c.g > 20 || c.b > 20) ++n;
        }
    return n;
}

class FigureRender : public FigureTest {};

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
    ASSERT_TRUE(mascot->hasData());
    mascot->setPosition(512, 200);
    mascot->setOpacity(0);
    scene->addChild(mascot);
    figure->setVisible(false);
    Renderer renderer(1024, 768);
    renderer.renderScene(scene);
    EXPECT_EQ(paintedPixels(renderer, mascot->getBoundingBox()), 0);
}

} // namespace
