#pragma once
// Scripted sessions: one command a line, '#' starts a comment, design
// coordinates with y up. Parsing checks every line before anything runs.

#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace lumakin {

struct ScriptCommand {
    enum class Op { Wait, Down, Move, Up, Cancel, Tap, Drag, KeyBack, Type, Store, Put, Seed, Worksheets, Scene, Shot, Dump, Quit };
    Op op = Op::Quit;
    int line = 0;
    std::vector<double> numbers;     // coordinates, seconds, seed, worksheet numbers
    std::vector<std::string> words;  // store type/key, put paths, seed source, scene name and raw arguments
    std::string text;                // type TEXT, store VALUE, shot/dump file
};

struct ScriptError {
    int line = 0;
    std::string message;
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::optional<ScriptError> error;
};

ParsedScript parseScript(std::istream& in);

// Splits scene arguments: blanks separate, "double quotes" keep blanks, [a,b]
// stays one token.
std::vector<std::string> splitArguments(const std::string& rest, std::string* error);

} // namespace lumakin
