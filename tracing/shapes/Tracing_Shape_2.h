#pragma once
// Three sleeping lines, each traced from left to right inside a corridor around it;
// leaving the corridor costs an error, a lift only a voice.

#include "tracing/shapes/kit/line_sheets.h"

class StarCount;

extern int _typeNo2;                 // the background number of the last createScene
extern StarCount* _starTraceShape_2; // the running sheet's overlay

class Tracing_Shape_2 : public shapes::CorridorSheet {
public:
    static engine::Scene* createScene(int background);
    ENGINE_CREATE_FUNC(Tracing_Shape_2)
    bool init() override;
};
