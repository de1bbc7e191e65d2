#pragma once
// The gesture library: what each kind of animation moves, on the bone names
// the figures share (root, hip, body, head, eyes, arms, legs; tail and fin on
// the fish; wheels on the car; the balloon). Bones a figure lacks are skipped.

#include "figure_model.h"

namespace figures::gestures {

Gesture breathe(double depth = 1);
Gesture blink();
Gesture looks(const std::string& eyes, const std::string& mouth);
Gesture clap(bool overhead);
Gesture cheer();
Gesture jump(bool running);
Gesture walk(double swing, double bob);
Gesture sad();
Gesture tap(int side); // -1 left arm, 1 right arm, 0 both
Gesture wave();
Gesture look(double dx, double dy);
Gesture lookAround();
Gesture doze(int side);
Gesture speak();
Gesture swing();
Gesture batReady();
Gesture stepEnd();
Gesture swim(double strength);
Gesture drive(double turns, double pitch);
Gesture engineStart();
Gesture sway();

} // namespace figures::gestures
