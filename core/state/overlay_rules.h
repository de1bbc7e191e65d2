#pragma once
// Small rules of the in-game overlay that need no pictures.

#include "engine/base/types.h"

// The scale that fits a picture's longer side into a maxW x maxH box; never
// enlarges. A wider-than-tall picture is tested on its width only, any other on
// its height only.
[[nodiscard]] float fitLongerSide(engine::Size content, float maxW, float maxH);

// Where Level (and the back key) lead for a subject.
enum class LevelTarget { PickerA, PickerB, PickerC, TopicChooser };
// 1/4, 2/5, 3/6 pick the subject's worksheet picker; any other subject (none
// chosen, or an id the pickers do not know) goes to the sub-topic chooser so the
// child is never left on a panel whose buttons are switched off.
[[nodiscard]] LevelTarget levelTargetFor(int subject);
