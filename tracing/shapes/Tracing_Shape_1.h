#pragma once
// Four standing lines, each traced from the top down inside a corridor around it;
// leaving the corridor costs an error, a lift only a voice.

#include "tracing/shapes/kit/line_sheets.h"

class StarCount;

extern int _typeNo1;                 // the background number of the last createScene
extern StarCount* _starTraceShape_1; // the running sheet's overlay

class Tracing_Shape_1 : public shapes::CorridorSheet {
public:
    static engine::Scene* createScene(int background);
    ENGINE_CREATE_FUNC(Tracing_Shape_1)
    bool init() override;
};
