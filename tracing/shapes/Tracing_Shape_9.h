#pragma once
// Three circles, each traced anticlockwise from the top and back to the top
// through nine checkpoints (the frame and the rule are the sheet kit's).

#include "tracing/shapes/kit/tracing_sheet.h"

namespace engine {
class Scene;
}

class StarCount;

extern int _typeNo9;                 // the background number of the last createScene
extern StarCount* _starTraceShape_9; // the running sheet's overlay

class Tracing_Shape_9 : public shapes::TracingSheet {
public:
    static engine::Scene* createScene(int background);
    ENGINE_CREATE_FUNC(Tracing_Shape_9)
    bool init() override;
};
