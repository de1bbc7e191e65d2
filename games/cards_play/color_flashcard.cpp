/*
 * Builds a colouring scene from the plist entry whose key createScene left in a global, then turns
 * touches into pencil choices and paint. init reads the entry first, because the picture, the
 * pencils and the canvas masks all depend on it. The canvas does the painting, hit tests and
 * stroke sound, while the layer keeps the colours and the current choice. Without a usable entry
 * the scene still opens, with no picture and no pencils, and the touch handlers allow for that.
 */
#include "games/cards_play/color_flashcard.h"

#include "core/overlay/StarCount.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"
#include "core/state/globals.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/plist/plist_file.h"
#include "games/cards_play/common/cards_kit.h"

#include <algorithm>

using namespace engine;

// init takes no arguments, so the key reaches readEntry through this global.
std::string colorFlashcardKey;
StarCount* Color_Star_Count = nullptr;

namespace {

constexpr const char* kContentFile = "Coloring_paint.plist";
constexpr const char* kSheet = "Colore_1_Zoom_backgrouns.jpg";
// Stacking from back to front: white picture 0, clipped sheet 99, clouds 800, panel 1000, outline
// and pencils 1001, overlay 2000.
constexpr int kOverlayZ = 2000;
constexpr int kClippingZ = 99;
constexpr int kCloudZ = 800;
constexpr int kPanelZ = 1000;
constexpr int kTopZ = 1001;
constexpr float kPencilScale = 0.7f;
constexpr float kPulseScale = 0.8f;
constexpr Vec2 kDonePlace{80, 700};

} // namespace

Scene* color_flashcard::createScene(const char* key) {
    // A std::string cannot be assigned from a null pointer, so a null key becomes an empty one.
    colorFlashcardKey = key ? key : "";
    return kit::sceneOf<color_flashcard>("color_flashcard");
}

bool color_flashcard::init() {
    if (!Layer::init()) return false;
    // Has to come before makePaint, addPencil and setup, which use the attached layer without
    // checking it.
    canvas.attach(this);
    if (StarCount* overlay = cards_kit::putOverlay(this, Color_Star_Count, {.z = kOverlayZ, .doneShown = true})) {
        // Shrinks the mascot to 80 % of the scale it already has; the look passed above leaves
        // mascotScale at -1, so putOverlay has not changed it.
        if (overlay->mascotFigure)
            overlay->mascotFigure->setScale(overlay->mascotFigure->getScaleX() * 0.8f,
                                            overlay->mascotFigure->getScaleY() * 0.8f);
        if (overlay->doneMenu) overlay->doneMenu->setPosition(kDonePlace);
    }
    isInfinite = true;
    const bool read = readEntry();
    const LayoutScale s = cards_kit::layout();

    if (read) {
        // Both pictures take the same place and scale, so that the outline lies exactly over the
        // area being painted.
        whitePicture = Sprite::create(m_white);
        whitePicture->setScale(m_scale.x * s.sx, m_scale.y * s.sy);
        whitePicture->setPosition(m_place);
        addChild(whitePicture, 0);
        outlinePicture = Sprite::create(m_outline);
        outlinePicture->setScale(m_scale.x * s.sx, m_scale.y * s.sy);
        outlinePicture->setPosition(m_place);
        addChild(outlinePicture, kTopZ);
    }

    // Each run ends at x = 1100, past the 1024 design width: -200 + 1300 and -400 + 1500. Place
    // then puts the cloud back at its start for the next round.
    const struct {
        Vec2 start;
        float run;
        float seconds;
    } cloudRuns[2] = {{{-200, 716}, 1300, 17}, {{-400, 716}, 1500, 20}};
    for (int c = 0; c < 2; ++c) {
        Sprite* cloud = Sprite::create("New_HouseBackcloud.png");
        cloud->setScale(0.5f);
        cloud->setPosition(cloudRuns[c].start);
        addChild(cloud, kCloudZ);
        cloud->runAction(RepeatForever::create(Sequence::create(
            MoveBy::create(cloudRuns[c].seconds, {cloudRuns[c].run, 0}), Place::create(cloudRuns[c].start))));
        clouds[c] = cloud;
    }
    panel = Sprite::create("Body Part Jigsaw_Play screen_panel_paly_pemrod.png");
    panel->setPosition({1045, 468});
    // The scale applies before the quarter turn, so halving y halves the panel's width on the
    // screen.
    panel->setScale(1, 0.5f);
    panel->setRotation(90);
    addChild(panel, kPanelZ);

    canvas.makePaint();
    // Pencils are added in the order of `colours`, so an index returned by the canvas is also the
    // index of the colour.
    for (int i = 0; i < pencilCount; ++i) {
        Sprite* pencil = canvas.addPencil(colours[static_cast<size_t>(i)], pencilPlaces[static_cast<size_t>(i)],
                                          {kPencilScale * s.sx, kPencilScale * s.sy}, kTopZ);
        pencil->setRotation(90);
    }
    if (pencilCount > 0) pulse(0);
    kit::listenToTouches(this);
    // Runs after whitePicture has its final place and scale, because the canvas copies both into
    // its mask.
    setup();
    scheduleOnce([this](float dt) { sound_play(dt); }, "sound_play", 1);
    return true;
}

bool color_flashcard::readEntry() {
    const ValueMap root = readPlistDictionary(kContentFile);
    const Value* found = root.find(colorFlashcardKey);
    if (!found || !found->isMap()) {
        cards_kit::contentProblem(kContentFile, colorFlashcardKey, "no entry; there is no picture to colour");
        return false;
    }
    const ValueMap& e = found->asMap();
    // A missing key is logged and does not end the read; only a missing or non-map entry returns
    // false.
    for (const char* k : {"Image_white", "Image_outline", "Posx", "Posy", "scalex", "scaley", "max_color"})
        if (!e.contains(k)) cards_kit::contentProblem(kContentFile, colorFlashcardKey, std::string("no ") + k);
    m_white = e.at("Image_white").asString();
    m_outline = e.at("Image_outline").asString();
    m_place = {e.at("Posx").asFloat(), e.at("Posy").asFloat()};
    m_scale = {e.at("scalex").asFloat(), e.at("scaley").asFloat()};
    log("scale_x %f", static_cast<double>(m_scale.x));
    log("scale_y %f", static_cast<double>(m_scale.y));

    // Pencil i takes element i of five arrays: never more pencils than the shortest holds, nor than nine.
    int count = e.at("max_color").asInt();
    size_t shortest = kMaxPencils;
    for (const char* k : {"Red", "Green", "Blue", "panel_posx", "panel_posy"}) {
        const Value& a = e.at(k);
        // A value that is not an array counts as length 0, which leaves the picture without
        // pencils.
        shortest = std::min(shortest, a.isArray() ? a.asVector().size() : size_t{0});
    }
    const int allowed = static_cast<int>(shortest);
    // With max_color 12 and arrays of 10, shortest is 9, so the problem is logged and nine pencils
    // are made. A max_color of 0 is logged too and stays 0.
    if (count > allowed || count < 1) {
        cards_kit::contentProblem(kContentFile, colorFlashcardKey,
                                  "max_color " + std::to_string(count) + " is outside 1.." + std::to_string(allowed) +
                                      " (nine pencils and the shortest colour or place array)");
        count = std::clamp(count, 0, allowed);
    }
    pencilCount = count;
    for (int i = 0; i < count; ++i) {
        const auto at = static_cast<size_t>(i);
        auto byte = [&](const char* k) {
            // Clamped before the narrowing cast: 300 becomes 255, where the cast alone would wrap
            // it to 44.
            return static_cast<uint8_t>(std::clamp(e.at(k).asVector()[at].asInt(), 0, 255));
        };
        colours.push_back({byte("Red"), byte("Green"), byte("Blue")});
        pencilPlaces.push_back({static_cast<float>(e.at("panel_posx").asVector()[at].asInt()),
                                static_cast<float>(e.at("panel_posy").asVector()[at].asInt())});
    }
    selectedColour = 1;
    return true;
}

void color_flashcard::setup() {
    std::vector<Sprite*> masks;
    if (whitePicture) masks.push_back(whitePicture);
    canvas.setup(kSheet, masks, kClippingZ);
}

// `pencil` counts from 0 and must be a valid index into canvas.pencils; init checks pencilCount
// and onTouchBegan checks the hit before calling.
void color_flashcard::pulse(int pencil) {
    const LayoutScale s = cards_kit::layout();
    // Every pencil is reset, since one stopped in mid-pulse would otherwise keep the size it had
    // at that moment.
    for (Sprite* p : canvas.pencils) {
        p->stopAllActions();
        p->setScale(kPencilScale * s.sx, kPencilScale * s.sy);
    }
    canvas.pencils[static_cast<size_t>(pencil)]->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.5f, kPulseScale * s.sx, kPulseScale * s.sy),
                         ScaleTo::create(0.5f, kPencilScale * s.sx, kPencilScale * s.sy))));
}

void color_flashcard::sound_play(float) { kit::playOnce("Color the objects.ogg"); }

bool color_flashcard::onTouchBegan(Touch* touch, Event*) {
    const int hit = canvas.touchDown(touch);
    if (hit >= 0) {
        // Stored from 1 while hits count from 0: hit 2 gives selectedColour 3, and onTouchMoved
        // then reads colours[2].
        selectedColour = hit + 1;
        pulse(hit);
    }
    // Claims the touch even when no pencil was hit; otherwise the moves that paint would not
    // arrive.
    return true;
}

void color_flashcard::onTouchMoved(Touch* touch, Event*) {
    // Either branch refreshes canvas.touchPoint before the picture test below reads it. Without
    // pencils `colours` is empty and must not be indexed. A stroke may start the sound itself, and
    // the test then stops it again if the finger is off the picture.
    if (pencilCount > 0) canvas.stroke(touch, colours[static_cast<size_t>(selectedColour - 1)]);
    else canvas.touchPoint = convertToNodeSpace(touch->getLocation());
    // The pencil sound plays only while the finger is over the picture.
    if (whitePicture && whitePicture->getBoundingBox().containsPoint(canvas.touchPoint)) canvas.startStrokeSound();
    else canvas.stopStrokeSound();
}

void color_flashcard::onTouchEnded(Touch* touch, Event*) { canvas.lift(touch); }


void color_flashcard::appriciation() {
    // Stopped first, so that the praise does not play over effects still running.
    AudioEngine::getInstance().stopAllEffects();
    kit::playPraise();
}
