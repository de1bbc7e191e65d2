/*
 * Two stateless rules: one computes a shrink factor for a picture, the other maps a subject number
 * to a destination.
 */
#include "core/state/overlay_rules.h"

float fitLongerSide(engine::Size content, float maxW, float maxH) {
    const float w = content.width;
    const float h = content.height;
    // A width of 400 against a maxW of 200 gives 0.5. A square picture falls through to the height
    // test.
    if (w > h) return w > maxW ? maxW * 100 / w / 100 : 1.0f;
    return h > maxH ? maxH * 100 / h / 100 : 1.0f;
}

LevelTarget levelTargetFor(int subject) {
    switch (subject) {
    case 1: case 4: return LevelTarget::PickerA;
    case 2: case 5: return LevelTarget::PickerB;
    case 3: case 6: return LevelTarget::PickerC;
    default: return LevelTarget::TopicChooser;
    }
}
