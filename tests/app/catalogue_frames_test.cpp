// The first worksheet of every scene class, opened through the router and drawn
// frame by frame from its start as a window draws it: no drawing fails, and what
// the frames leave behind never stops a later frame from showing its scene.

#include "app/start_system.h"
#include "engine/base/log.h"
#include "engine/render/cairo_check.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_registry.h"
#include "engine/testing/harness.h"
#include "router/catalogue_data.h"
#include "tests/support/router_pupil_session.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Bytes of the two pictures that differ by more than a filter's rounding.
int bytesOff(const FrameBuffer& a, const FrameBuffer& b) {
    const unsigned char *p = a.data(), *q = b.data();
    const size_t n = static_cast<size_t>(a.stride()) * a.height();
    int off = 0;
    for (size_t i = 0; i < n; ++i) off += std::abs(p[i] - q[i]) > 16;
    return off;
}
// Half a percent of a 1024 x 768 frame.
constexpr int kFewBytes = 1024 * 768 * 4 / 200;

class CatalogueFrames : public ::testing::TestWithParam<int> {};

} // namespace

TEST_P(CatalogueFrames, EveryFrameFromTheStartDrawsItsScene) {
    const int worksheet = GetParam();
    const CatalogueRow* row = findCatalogueRow(worksheet);
    ASSERT_NE(row, nullptr);
    SCOPED_TRACE("worksheet " + std::to_string(worksheet) + " (" + row->sceneClass + ")");

    testing_support::TempFolder data("catalogue-frames");
    testing_support::startPupilSession(data, lumakin::registerScenes);
    setLogEcho(false);
    resetCairoFailures();

    Scene* router = SceneRegistry::create("ReplaceLevelScreen", {SceneArg::ofInt(worksheet)});
    ASSERT_NE(router, nullptr);
    Director::getInstance()->runWithScene(router);
    // The loading picture's half second, then the game's first 90 frames.
    Renderer window;
    constexpr int kFrames = 30 + 90;
    for (int f = 1; f <= kFrames; ++f) {
        Harness::step(1);
        window.renderScene();
        ASSERT_EQ(cairoFailures(), 0) << "drawing failed at frame " << f;
        if (f % 40 != 0) continue;
        // A renderer that drew none of the earlier frames draws the same picture.
        // A renderer that drew none of the earlier frames draws the same picture (but
        // for filtering: a picture that moves is sampled more coarsely than one at rest).
        Renderer fresh;
        const int off = bytesOff(fresh.renderScene(), window.frameBuffer());
        EXPECT_LE(off, kFewBytes) << "frame " << f << " differs from the same frame drawn afresh in " << off << " bytes";
    }
    EXPECT_NE(Harness::runningSceneName(), "ReplaceLevelScreen") << "the game never opened";
    Harness::resetAll();
}

INSTANTIATE_TEST_SUITE_P(FirstWorksheets, CatalogueFrames, ::testing::ValuesIn(firstWorksheetOfEachClass()),
                         [](const ::testing::TestParamInfo<int>& info) { return "Worksheet" + std::to_string(info.param); });
