#pragma once
// Hidden-object game: a picture with objects hidden among decoys and a panel
// of thumbnails of the objects to find, all from one entry of
// "hiddenobject.plist". A touch is judged when it ends: the first unfound
// object under it is found (it pops and vanishes, its thumbnail fades), else
// every decoy under it wiggles and counts as a wrong answer. The fifth find
// ends the worksheet.

#include "games/target/hidden_object_content.h"

#include "core/state/layout_scale.h"
#include "engine/scene/scene.h"

#include <string>
#include <vector>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class ParticleSystem;
class Sprite;
class Touch;
} // namespace engine

class StarCount;

// The key of the last createScene and the overlay of the running scene (null when none runs).
extern std::string game_data;
extern StarCount* hidden_Star;

class hidden_object : public engine::Layer {
public:
    static engine::Scene* createScene(const char* key);
    ENGINE_CREATE_FUNC(hidden_object)
    bool init() override;

    static constexpr int kFindsToWin = 5;

    // ---- the game's steps (the float is the engine's and is not used)
    void appriciation();
    void wrong_appriciation();
    void touch_on(float unused);
    void stardisplay();

    bool onTouchBegan(engine::Touch*, engine::Event*) { return true; }
    void onTouchMoved(engine::Touch*, engine::Event*) {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    // ---- what the scene is made of (tests read it); index k - 1 is item k
    HiddenEntry content;
    bool contentOk = false;
    std::vector<engine::Sprite*> thumbnails;
    std::vector<engine::Sprite*> objects;
    std::vector<engine::Sprite*> decoys;
    engine::Sprite* background = nullptr;
    engine::Sprite* panel = nullptr;
    engine::ParticleSystem* starFall = nullptr;
    engine::ParticleSystem* sparkle = nullptr;
    int foundCount = 0;
    int handled = 0; // the object or decoy being handled, 1 up
    engine::EventListenerTouchOneByOne* touchListener = nullptr;

private:
    engine::Sprite* place(const HiddenItem& item, engine::Vec2 at);
    void find(int k);
    void wiggle(int k);

    LayoutScale m_scale;
};
