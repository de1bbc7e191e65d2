/*
 * Turns one scene's entry in the parsed instruction map into a list of typed lines.
 * instructionLinesFor walks the numbered entries and readLine converts each one, with
 * instructionColour building the colour. The result is all or nothing: one bad line discards those
 * already read.
 */
#include "core/state/instruction_lines.h"

#include "engine/base/log.h"

#include <array>

namespace {

constexpr std::array<const char*, 8> kLineKeys = {"Text", "Font_size", "Pos_X", "Pos_Y",
                                                  "RED", "BLUE", "GREEN", "Visible_delay"};

std::optional<InstructionLine> readLine(const engine::Value& line) {
    if (!line.isMap()) return std::nullopt;
    // Checking all the keys first means each at() below asks for a key that is present.
    for (const char* key : kLineKeys)
        if (!line.find(key)) return std::nullopt;
    InstructionLine out;
    out.text = line.at("Text").asString();
    out.fontSize = line.at("Font_size").asInt();
    out.position = {line.at("Pos_X").asFloat(), line.at("Pos_Y").asFloat()};
    out.color = instructionColour(line.at("RED").asInt(), line.at("BLUE").asInt(), line.at("GREEN").asInt());
    // A negative or unreadable delay from the file shows the line at once.
    const float delay = line.at("Visible_delay").asFloat();
    // The comparison is also false for NaN, so that becomes 0 as well.
    out.visibleDelay = delay > 0 ? delay : 0;
    return out;
}

} // namespace

// The second argument lands in the green channel and the third in blue: (255, 128, 0) gives red
// 255, green 128, blue 0. A value of 300 is cut to 44.
engine::Color3B instructionColour(int red, int blueKey, int greenKey) {
    return {engine::lowByte(red), engine::lowByte(blueKey), engine::lowByte(greenKey)};
}

std::optional<std::vector<InstructionLine>> instructionLinesFor(const engine::Value& root,
                                                               const std::string& sceneName) {
    const engine::Value* entry = root.find(sceneName);
    std::vector<InstructionLine> lines;
    bool wellFormed = entry && entry->isMap();
    if (wellFormed) {
        const size_t count = entry->size();
        // The map's size sets how many numbers are expected. Keys 1, 2 and 4 give a count of 3, so
        // the missing Instruction_3 rejects the scene; an unrelated extra key raises the count and
        // does the same.
        for (size_t i = 1; i <= count && wellFormed; ++i) {
            const engine::Value* line = entry->find(engine::format("Instruction_%zu", i));
            std::optional<InstructionLine> read = line ? readLine(*line) : std::nullopt;
            if (read) lines.push_back(std::move(*read));
            else wellFormed = false;
        }
    }
    if (!wellFormed) {
        engine::log("no instruction for %s", sceneName.c_str());
        return std::nullopt;
    }
    return lines;
}
