/*
 * Describes a sheet of three curves bowing right as data and leaves the tracing to the base class;
 * init only passes the look and the curve geometry to build.
 */
#include "tracing/shapes/Tracing_Shape_8.h"

int _typeNo8 = 0;
StarCount* _starTraceShape_8 = nullptr;

namespace {

// One hint arrow; the sparkle bursts on the middle path point.
const shapes::SheetLook& sheetLook() {
    // The half turn applies to the pictures alone; the arrow has its own rotation.
    static const shapes::SheetLook look{
        .picture = "tracing_shape_4.png",
        .pictures = shapes::threeCopies({.rotation = 180}),
        .arrowPicture = "tracing_arrow_2.png",
        .arrows = {{.at = {237, 536}, .rotation = 35}},
        .sparkleAt = shapes::SparkleAt::MiddlePathPoint,
        .arrowsHiddenOnFinish = 1,
        .tagCheckpoints = true,
    };
    return look;
}

} // namespace

engine::Scene* Tracing_Shape_8::createScene(int background) {
    return shapes::sheetScene<Tracing_Shape_8>(background, _typeNo8);
}

bool Tracing_Shape_8::init() { return build(sheetLook(), shapes::rightCurveSheet(), _typeNo8, _starTraceShape_8); }
