/*
 * Replays parsed commands in order against a backend, turning seconds into whole frames of 1/60 s.
 * Touch, back-key and typing commands step the backend themselves so the input gets frames to act
 * in; the store, file, seed, scene and capture commands advance no time here. The first command
 * the backend refuses ends the run, and what earlier ones did stays done. Leading store and put
 * commands can be split off first, which takes them out of the script that runs later.
 */
#include "app/session.h"

#include <algorithm>
#include <cmath>

namespace lumakin {

namespace {
// Rounds to the nearest frame: 0.5 s gives 30, while 0.005 s is 0.3 of a frame and gives 0.
int framesFor(double seconds) { return static_cast<int>(std::llround(seconds * 60.0)); }
} // namespace

SessionResult runScript(const ParsedScript& script, SessionBackend& b) {
    using Op = ScriptCommand::Op;
    // A script that failed to parse reports that error before any command reaches the backend.
    if (script.error) return {false, false, script.error->line, script.error->message};
    for (const ScriptCommand& c : script.commands) {
        std::string error;
        auto fail = [&](const std::string& msg) { return SessionResult{false, false, c.line, msg}; };
        const auto& n = c.numbers;
        switch (c.op) {
        case Op::Wait:
            b.step(framesFor(n[0]));
            break;
        case Op::Down:
        case Op::Move:
        case Op::Up:
            b.touch(c.op == Op::Down ? 'd' : c.op == Op::Move ? 'm' : 'u', static_cast<float>(n[0]), static_cast<float>(n[1]));
            b.step(1);
            break;
        case Op::Cancel:
            b.touch('c', 0, 0);
            b.step(1);
            break;
        case Op::Tap:
            b.touch('d', static_cast<float>(n[0]), static_cast<float>(n[1]));
            // The press gets a frame of its own before the lift.
            b.step(1);
            b.touch('u', static_cast<float>(n[0]), static_cast<float>(n[1]));
            b.step(1);
            break;
        // Takes start x, y, end x, y and seconds. At 0.5 s that is 30 moves and 32 steps, counting
        // the press and the lift; zero seconds still makes one move.
        case Op::Drag: {
            // One move a frame along the straight line, then the lift.
            const int frames = std::max(1, framesFor(n[4]));
            b.touch('d', static_cast<float>(n[0]), static_cast<float>(n[1]));
            b.step(1);
            for (int i = 1; i <= frames; ++i) {
                // Runs from 1/frames to exactly 1, so the last move lands on the end point where
                // the lift follows.
                const double t = static_cast<double>(i) / frames;
                b.touch('m', static_cast<float>(n[0] + (n[2] - n[0]) * t), static_cast<float>(n[1] + (n[3] - n[1]) * t));
                b.step(1);
            }
            b.touch('u', static_cast<float>(n[2]), static_cast<float>(n[3]));
            b.step(1);
            break;
        }
        case Op::KeyBack:
            b.keyBack();
            b.step(1);
            break;
        case Op::Type:
            if (!b.typeText(c.text)) return fail("no text field has the focus");
            b.step(1);
            break;
        case Op::Store:
            if (!b.store(c.words[0], c.words[1], c.text)) return fail("bad " + c.words[0] + " value: " + c.text);
            break;
        case Op::Put:
            if (!b.putFile(c.words[0], c.words[1], error)) return fail(error);
            break;
        case Op::Seed:
            b.seed(c.words[0], static_cast<unsigned long>(n[0]));
            break;
        case Op::Worksheets:
            b.setWorksheets(std::vector<int>(n.begin(), n.end()));
            break;
        case Op::Scene:
            if (!b.openScene(c.words, error)) return fail(error);
            break;
        case Op::Shot:
            if (!b.screenshot(c.text, error)) return fail(error);
            break;
        case Op::Dump:
            if (!b.dump(c.text, error)) return fail(error);
            break;
        case Op::Quit:
            return {true, true, c.line, {}};
        }
    }
    return {};
}

ParsedScript takePreparation(ParsedScript& script) {
    using Op = ScriptCommand::Op;
    ParsedScript preparation;
    // The error stays in the script, so running it still reports it.
    if (script.error) return preparation;
    auto& commands = script.commands;
    // Stops at the first other command: from store, put, wait, store only the first two move out.
    const auto end = std::find_if(commands.begin(), commands.end(),
                                  [](const ScriptCommand& c) { return c.op != Op::Store && c.op != Op::Put; });
    preparation.commands.assign(std::make_move_iterator(commands.begin()), std::make_move_iterator(end));
    // Drops the moved-from entries; the moved commands keep their original line numbers.
    commands.erase(commands.begin(), end);
    return preparation;
}

} // namespace lumakin
