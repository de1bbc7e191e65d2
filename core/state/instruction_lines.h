#pragma once
// The overlay's instruction lines for one scene, read from the parsed
// "instructions.plist" (root: scene name -> { "Instruction_1" .. "Instruction_N" }).

#include "engine/base/types.h"
#include "engine/services/value/value.h"

#include <optional>
#include <string>
#include <vector>

struct InstructionLine {
    std::string text;
    int fontSize = 20;
    engine::Vec2 position;
    engine::Color3B color = engine::Color3B::WHITE;
    float visibleDelay = 0;
};

// The stored channels are named crosswise in the file: "BLUE" feeds green and
// "GREEN" feeds blue. Each keeps its low 8 bits.
[[nodiscard]] engine::Color3B instructionColour(int red, int blueKey, int greenKey);

// The scene's lines, in order. Nothing (and one "no instruction for %s" line in
// the log) when the name has no entry, an entry is not numbered 1..N without a
// gap, or a line lacks one of its eight keys. An empty entry gives no lines.
[[nodiscard]] std::optional<std::vector<InstructionLine>> instructionLinesFor(const engine::Value& root,
                                                                             const std::string& sceneName);

// How long a line stays fully shown, and its fade-out, in seconds.
inline constexpr float kInstructionShowSeconds = 3.0f;
inline constexpr float kInstructionFadeSeconds = 0.7f;
// Delay from the overlay's build to the lines being applied.
inline constexpr float kInstructionStartDelay = 0.5f;
