#pragma once
// What every scene of the safe story is: a layer with the frame and the puzzle
// steps each one carries under the same names. The touch handlers are the scene's
// own; the frame's taps come first in each.

#include "games/puzzles/safe/safe_frame.h"

#include "engine/scene/scene.h"

namespace engine {
class Event;
class Touch;
} // namespace engine

class SafeStory : public engine::Layer {
public:
    // The puzzle layer: the frame's shell and the scene's puzzle.
    virtual void create_tijori() = 0;
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event) = 0;
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event) = 0;
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event) = 0;
    // A cancelled drag goes back without a count or a voice.
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event) = 0;
    // Praise: seven voices, the playing effects stopped first.
    virtual void appriciation();
    // The wrong voice, the playing effects stopped first; scenes that count the
    // wrong answer here say so.
    virtual void depreciation();

    puzzles::SafeFrame frame;
};
