#pragma once
// The bare picture jigsaw: a picture cut into 2, 4 or 6 pieces that pop up in a
// panel; the child drags each onto its place over a faint copy of the picture.
// A piece whose centre lands within 45 units of its place stays; any other drop
// counts a wrong answer and sends it back. The last piece lights the picture up
// and ends the worksheet through the overlay.

#include "games/puzzles/designs/jigsaw_design.h"

#include "engine/scene/scene.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Event;
class ParticleSystem;
class Sprite;
class Touch;
} // namespace engine

class StarCount;

// The entry key of the last createScene, read while the layer builds.
extern std::string jigso_keyname;
// The overlay of the running jigsaw.
extern StarCount* jigso_star;

class JigsawPuzzel : public engine::Layer {
public:
    // Keeps `key` and returns a new scene named "JigsawPuzzel" holding the layer.
    static engine::Scene* createScene(std::string key);
    ENGINE_CREATE_FUNC(JigsawPuzzel)
    bool init() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // A cancelled drag: the piece goes back as after a wrong drop, without a count or a voice.
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    // Praise (seven voices) and the wrong voice; both stop the playing effects first.
    void appriciation();
    void wrong_appriciation();

    // True when the content was read and the puzzle built.
    [[nodiscard]] bool hasPuzzle() const { return !pieces.empty(); }

    // ---- fields tests read
    puzzles::JigsoData content;
    engine::Sprite* background = nullptr;
    engine::Sprite* wholePicture = nullptr;
    std::vector<engine::Sprite*> pieces;  // piece k is pieces[k - 1]
    std::vector<engine::Sprite*> targets; // the copy shown when piece k is placed
    std::vector<engine::Rect> pieceRects;
    std::array<int, 6> order{};           // piece k starts in panel place order[k - 1]
    engine::ParticleSystem* fallingStars = nullptr;
    engine::ParticleSystem* sparkle = nullptr;
    int selected = 0;                     // 0: none, else 1..N
    int selectedZ = 0;
    int placed = 0;

private:
    void buildOverlay();
    void buildPuzzle();
    void buildInput();
    void dropRight(int k);
    void dropWrong(int k);
    // Piece k back in its panel place at its old z; the selection ends.
    void sendBack(int k);
    void finish();
};
