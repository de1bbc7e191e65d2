#pragma once
// A hint voice a game repeats while it is played ("Find the toys.ogg" every
// 6 s). It ends with its game: at the win (`stop`), once the game's overlay has
// begun the worksheet's end (StarCount::ending) and with the scene, whose timers
// end with it.
//
//   kit::RepeatingHint hint;                               // a member of the game layer
//   hint.start(this, o_myGameStar, "Ponics", 6, [this] { Ponics(); });
//   hint.stop();                                           // the win

#include <functional>
#include <string>

class StarCount;

namespace engine {
class Node;
}

namespace kit {

class RepeatingHint {
public:
    // `voice` on `game`'s timer `key` every `every` s, first after `first` s when
    // above 0, else after one interval. `overlay` is the game's overlay global,
    // read at each repeat (it may still be null when the timer starts).
    void start(engine::Node* game, StarCount* const& overlay, const std::string& key, float every,
               std::function<void()> voice, float first = 0);
    // No more repeats; a voice already playing plays out.
    void stop();
    // True while it will repeat: started, not stopped, and its game's end not begun
    // (the end may hold the game's timers before the next repeat could stop it).
    [[nodiscard]] bool running() const;

private:
    void repeat();

    engine::Node* m_game = nullptr;
    StarCount* const* m_overlay = nullptr;
    std::string m_key;
    std::function<void()> m_voice;
};

} // namespace kit
