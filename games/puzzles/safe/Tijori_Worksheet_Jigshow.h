#pragma once
// The picture jigsaw inside the safe story: tap the safe and the teaser panel,
// then drag each piece onto its place over the faint picture; a piece let go
// within 50 units glides in and fills the key bar. The last piece opens the safe.

#include "games/puzzles/designs/gliding_jigsaw.h"
#include "games/puzzles/safe/safe_story.h"

#include "engine/scene/scene.h"

#include <string>

namespace engine {
class Event;
class Sprite;
class Touch;
} // namespace engine

class StarCount;

// The key of the last createScene (a copy), read while the layer builds.
extern std::string tijori_Jigshow_KeyName;
// The overlay of the running safe jigsaw.
extern StarCount* o_tijori_Jigshow_star;

class Tijori_Worksheet_Jigshow : public SafeStory {
public:
    static engine::Scene* createScene(const char* key);
    ENGINE_CREATE_FUNC(Tijori_Worksheet_Jigshow)
    bool init() override;

    void create_tijori() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    // The wrong voice, and one more wrong answer.
    void depreciation() override;
    void changeZOrder();

    [[nodiscard]] bool hasPuzzle() const { return jigsaw.count() > 0; }

    // ---- fields tests read
    puzzles::JigsoData content;
    puzzles::GlidingJigsaw jigsaw;
    engine::Vec2 touchPoint;
    float share = 0;

private:
    void finish();
};
