/*
 * Describes a sheet of three curves bowing left as data and leaves the tracing to the base class;
 * init only passes the look and the curve geometry to build.
 */
#include "tracing/shapes/Tracing_Shape_7.h"

int _typeNo7 = 0;
StarCount* _starTraceShape_7 = nullptr;

namespace {

// One hint arrow, mirrored and turned; the sparkle bursts on the middle path point.
const shapes::SheetLook& sheetLook() {
    // arrowsHiddenOnFinish is 1, matching the single arrow in the list.
    static const shapes::SheetLook look{
        .picture = "tracing_shape_4.png",
        .pictures = shapes::threeCopies(),
        .arrowPicture = "tracing_arrow_2.png",
        .arrows = {{.at = {184, 536}, .scale = {-1, 1}, .rotation = -40}},
        .sparkleAt = shapes::SparkleAt::MiddlePathPoint,
        .arrowsHiddenOnFinish = 1,
    };
    return look;
}

} // namespace

engine::Scene* Tracing_Shape_7::createScene(int background) {
    return shapes::sheetScene<Tracing_Shape_7>(background, _typeNo7);
}

bool Tracing_Shape_7::init() { return build(sheetLook(), shapes::leftCurveSheet(), _typeNo7, _starTraceShape_7); }
