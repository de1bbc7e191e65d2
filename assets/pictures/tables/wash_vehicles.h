#pragma once
// Written by scripts/make_wash_content.py from its table; edit that and run it again.
// The vehicles of "washing_data.plist", drawn at the size the entries place their places on.

#include "assets/pictures/generator/picture_recipe.h"

namespace pictures {

struct WashVehicle {
    const char* file;
    const char* drawing;
    int width;
    int height;
    Rgb body;
    Rgb trim;
};

inline constexpr WashVehicle kWashVehicles[] = {
    {"wash_car.png", "car", 520, 280, {0.9, 0.25, 0.25}, {0.95, 0.8, 0.3}},
    {"wash_bus.png", "bus", 640, 300, {1.0, 0.75, 0.2}, {0.3, 0.5, 0.9}},
    {"wash_cycle.png", "cycle", 400, 260, {0.2, 0.6, 0.9}, {0.9, 0.3, 0.3}},
    {"wash_scooter.png", "scooter", 420, 280, {0.45, 0.75, 0.35}, {0.9, 0.3, 0.3}},
    {"wash_autoriksa.png", "auto", 460, 320, {0.3, 0.65, 0.3}, {1.0, 0.82, 0.2}},
    {"wash_taxi.png", "taxi", 520, 280, {1.0, 0.82, 0.15}, {0.2, 0.2, 0.2}},
    {"wash_truck.png", "truck", 640, 320, {0.3, 0.45, 0.85}, {0.85, 0.85, 0.9}},
    {"wash_van.png", "van", 560, 300, {0.95, 0.95, 0.97}, {0.3, 0.6, 0.9}},
};

} // namespace pictures
