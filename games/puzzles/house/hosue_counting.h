#pragma once
// One picture question inside the house story: tap the door; the popup shows a
// question, its pictures and the answer cards. A wrong card pulses and counts; the
// right one fills the key bar, bounces the key, praises and turns the lock parts,
// and the handle close-up follows; its tap lets the mascot in.

#include "games/puzzles/house/house_frame.h"
#include "games/quiz/common/que_ans.h"

#include "engine/scene/scene.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Label;
class Layer;
class Sprite;
class Touch;
} // namespace engine

class StarCount;

// The content key of the last createScene (a copy: the door tap reads it later).
extern std::string hosue_carKeyName;
// The overlay of the running house question.
extern StarCount* hosue_counting_star;

class hosue_counting : public engine::Layer {
public:
    // Copies `key` and returns a new scene named "hosue_counting".
    static engine::Scene* createScene(const char* key);
    ENGINE_CREATE_FUNC(hosue_counting)
    bool init() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch*, engine::Event*) {}
    void onTouchEnded(engine::Touch*, engine::Event*) {}

    // The popup's shell only; the question comes with the door tap.
    void open_puzzle(float unused);
    // Reads the entry and builds the question, its pictures and the shuffled cards.
    void createView();
    // One more wrong answer and a wrong voice.
    void wrong_appriciation();

    [[nodiscard]] bool hasQuestion() const { return entry.has_value(); }

    puzzles::HouseFrame frame;
    std::optional<quiz::QueEntry> entry;
    engine::Label* questionLabel = nullptr;
    std::vector<engine::Sprite*> pictures;
    std::vector<engine::Sprite*> options; // option j in content order; the right one tagged 3333
    std::vector<int> places;              // place j holds option places[j]'s card

private:
    void rightAnswer(engine::Sprite* card);
};
