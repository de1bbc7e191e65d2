#pragma once
// A square wave traced through a chain of 32 hidden dots, reached in order with
// the pen on the finger; a lift makes every dot due again. 1.5 s after the
// last dot the figure is redrawn as seven segments and the sheet ends.

#include "tracing/shapes/kit/tracing_sheet.h"

#include <vector>

class StarCount;

extern int _typeNo15;                 // the background number of the last createScene
extern StarCount* _starTraceShape_15; // the running sheet's overlay

class Tracing_Shape_15 : public shapes::TracingSheet, public shapes::SheetExtras {
public:
    static engine::Scene* createScene(int background);
    ENGINE_CREATE_FUNC(Tracing_Shape_15)
    bool init() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // Redraws the figure, sparkles at the centre and ends the sheet (run by the layer's scheduler).
    void completeDrawing();
    void completeDrawing(int) override { completeDrawing(); }

    static constexpr int kDots = 32;
    static constexpr uint8_t kDue = 255, kReached = 254;

    std::vector<engine::Vec2> segmentEnds; // the finished figure's 14 ends, in the layer's space
    int isFinished = 0;

private:
    [[nodiscard]] engine::Sprite* dueDot() const; // null once the chain is complete
};
