/*
 * Builds a colouring sheet from the plist entry of the current game number and feeds touches to
 * the colouring canvas. createScene leaves the number in a global, since the scene factory is
 * given no argument for it, and init picks it up there. createView must run before the pencils are
 * laid out, because it decides whether the sheet is single-coloured and which shapes cut the
 * canvas. After that touches run through touchDown, stroke and lift, with selectedColour linking a
 * pencil tap to the strokes that follow it.
 */
#include "games/cards_play/ColorFill.h"

#include "core/overlay/StarCount.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"
#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/services/plist/plist_file.h"
#include "games/cards_play/common/cards_kit.h"

#include <algorithm>

using namespace engine;

int colorFillGame = 0;
StarCount* ColorFillstar = nullptr;

namespace {

constexpr const char* kContentFile = "ColorZone.plist";
constexpr int kOverlayZ = 5000;
// The canvas is clipped at 49, just under the other pictures at 50, so these stay visible over the
// paint; the pencils at 51 lie over both.
constexpr int kClippingZ = 49;
constexpr int kOtherImageZ = 50;
constexpr int kPencilZ = 51;
constexpr float kPencilY = 75;
constexpr float kSelectedY = 90;
constexpr float kHiddenY = 10000;
// An index, not a count: the fourth and middle pencil of the seven stands for all of them on a
// single-colour sheet.
constexpr int kSinglePencil = 3;
constexpr Vec2 kSinglePlace{512, 82};
constexpr Vec2 kMascotPlace{940, 10};

constexpr std::array<Color3B, ColorFill::kPencils> kColours{
    {{96, 53, 15}, {0, 0, 255}, {0, 255, 0}, {251, 60, 153}, {255, 0, 0}, {255, 255, 0}, {129, 40, 240}}};

// Clamps before narrowing, so 300 in the plist gives 255; a bare cast would wrap it to 44.
uint8_t byteOf(const Value& v) { return static_cast<uint8_t>(std::clamp(v.asInt(), 0, 255)); }

Color3B colourOf(const Value& v) {
    if (!v.isMap()) return {};
    const ValueMap& m = v.asMap();
    return {byteOf(m.at("Red")), byteOf(m.at("Green")), byteOf(m.at("Blue"))};
}

// The numbered items of a list ("Image1", "Image2", ...), at most 50; a gap or
// an item that is no dictionary is logged and left out.
std::vector<const ValueMap*> numbered(const ValueMap& entry, const char* list, const char* item,
                                      const std::string& key) {
    std::vector<const ValueMap*> out;
    const Value& v = entry.at(list);
    if (!v.isMap()) {
        cards_kit::contentProblem(kContentFile, key, std::string("no dictionary ") + list);
        return out;
    }
    // The item count is also the highest number looked up, so the names must be consecutive: with
    // Image1 and Image3 alone n is 2, Image2 is logged as absent and Image3 is not reached.
    int n = static_cast<int>(v.asMap().size());
    if (n > ColorFill::kMaxItems) {
        cards_kit::contentProblem(kContentFile, key,
                                  std::string(list) + " holds " + std::to_string(n) + " items, at most 50 are read");
        n = ColorFill::kMaxItems;
    }
    for (int k = 1; k <= n; ++k) {
        const std::string name = item + std::to_string(k);
        const Value* it = v.asMap().find(name);
        if (!it || !it->isMap()) {
            cards_kit::contentProblem(kContentFile, key, std::string(list) + " has no " + name);
            // The null keeps every later item at its number less one, on which createView relies
            // to recognise Image1 and to pick the masks.
            out.push_back(nullptr);
            continue;
        }
        out.push_back(&it->asMap());
    }
    return out;
}

ColorFill::Picture pictureOf(const ValueMap& m) {
    return {m.at("imageName").asString(),
            {m.at("PosX").asFloat(), m.at("PosY").asFloat()},
            {m.at("ScaleX").asFloat(), m.at("ScaleY").asFloat()},
            m.at("ZOrder").asInt()};
}

} // namespace

Scene* ColorFill::createScene(int game) {
    colorFillGame = game;
    return kit::sceneOf<ColorFill>("ColorFill");
}

bool ColorFill::init() {
    if (!Layer::init()) return false;
    canvas.attach(this);
    selectedColour = 0;
    singleColour = false;
    if (StarCount* overlay = cards_kit::putOverlay(this, ColorFillstar, {.z = kOverlayZ, .doneShown = true})) {
        if (overlay->mascotFigure) {
            overlay->mascotFigure->setScale(0.5f);
            overlay->mascotFigure->setPosition(kMascotPlace);
        }
    }
    isInfinite = true;
    createView(colorFillGame);
    canvas.makePaint();
    colours = kColours;
    kit::playOnce("Color the objects.ogg");

    const LayoutScale s = cards_kit::layout();
    for (int i = 0; i < kPencils; ++i)
        canvas.addPencil(colours[static_cast<size_t>(i)], {90.0f + 120.0f * static_cast<float>(i), kPencilY},
                         {s.sx, s.sy}, kPencilZ);
    // Matches selectedColour, which starts at 0.
    canvas.pencils[0]->setPositionY(kSelectedY);
    if (singleColour) {
        for (int i = 0; i < kPencils; ++i) {
            if (i == kSinglePencil) continue;
            // Hidden pencils are skipped when showSelection lowers the row, so they stay up here
            // instead of dropping back among the visible ones.
            canvas.pencils[static_cast<size_t>(i)]->setPositionY(kHiddenY);
            canvas.pencils[static_cast<size_t>(i)]->setVisible(false);
        }
        canvas.pencils[kSinglePencil]->setPosition(kSinglePlace);
        canvas.pencils[kSinglePencil]->setColor(theSingleColour);
        // GCC 12 falsely reports filling an array of 3-byte colours as writing past one byte.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#endif
        // selectedColour is still 0 although pencil 3 is the one on show. With the single colour
        // in each entry, a stroke paints correctly even before the pencil has been tapped.
        colours.fill(theSingleColour);
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
    }
    kit::listenToTouches(this, kit::Input::TurnOn);
    return true;
}

void ColorFill::createView(int game) {
    const std::string key = "Game_" + std::to_string(game);
    // Held until the method returns: entry and the lists from numbered point into this tree.
    const std::shared_ptr<const Value> content = readPlistShared(kContentFile);
    const Value* found = content->isMap() ? content->asMap().find(key) : nullptr;
    if (!found || !found->isMap()) {
        cards_kit::contentProblem(kContentFile, key, "no entry; the sheet has no picture to colour");
        return;
    }
    const ValueMap& entry = found->asMap();
    const LayoutScale s = cards_kit::layout();

    const Value& single = entry.at("singleLabel");
    // A dictionary with exactly one entry switches the mode. This has to come before the labels,
    // which take the single colour as they are made.
    if (single.isMap() && single.asMap().size() == 1) {
        singleColour = true;
        theSingleColour = colourOf(single.asMap().at("Color"));
    }

    const std::vector<const ValueMap*> others = numbered(entry, "OtherImages", "Image", key);
    for (size_t k = 0; k < others.size(); ++k) {
        if (!others[k]) continue;
        Picture p = pictureOf(*others[k]);
        log("ImgMainName[%d] :: %s", static_cast<int>(k + 1), p.name.c_str());
        // Image1 gets no sprite here; its name is kept for canvas.setup, which receives it
        // together with the masks.
        if (k == 0) {
            sheetPicture = p.name;
            continue;
        }
        log("otherImagePosX :: %f", static_cast<double>(p.position.x));
        p.sprite = Sprite::create(p.name);
        // The plist position is used as it stands, while the scale is multiplied by the layout
        // factors: 0.5 with an sx of 1.2 gives 0.6.
        p.sprite->setPosition(p.position);
        p.sprite->setScale(p.scale.x * s.sx, p.scale.y * s.sy);
        addChild(p.sprite, kOtherImageZ);
        otherImages.push_back(p);
    }

    const std::vector<const ValueMap*> shapes = numbered(entry, "ImageData", "Image", key);
    imageCount = static_cast<int>(shapes.size());
    std::vector<Sprite*> masks;
    for (size_t k = 0; k < shapes.size(); ++k) {
        if (!shapes[k]) continue;
        Picture p = pictureOf(*shapes[k]);
        log("shapename[%d] :: %s", static_cast<int>(k + 1), p.name.c_str());
        p.sprite = Sprite::create(p.name);
        p.sprite->setPosition(p.position);
        p.sprite->setScale(p.scale.x * s.sx, p.scale.y * s.sy);
        addChild(p.sprite, p.z);
        images.push_back(p);
        // The first half of the numbered shapes become masks, an odd count rounding down: of 7,
        // indices 0 to 2. Gaps count towards imageCount, so a missing item does not shift the
        // border.
        if (static_cast<int>(k) < imageCount / 2) masks.push_back(p.sprite);
    }

    for (const ValueMap* m : numbered(entry, "LabelData", "Label", key)) {
        if (!m) continue;
        Text t{m->at("String").asString(), {m->at("PosX").asFloat(), m->at("PosY").asFloat()}, m->at("Size").asInt(),
               m->at("ZOrder").asInt(), colourOf(m->at("Color"))};
        log("labelPosX :: %f", static_cast<double>(t.position.x));
        t.label = Label::createWithTTF(t.text, "cars.ttf", static_cast<float>(t.size));
        t.label->setPosition(t.position);
        t.label->setScale(s.sx, s.sy);
        t.label->setColor(singleColour ? theSingleColour : t.colour);
        addChild(t.label, t.z);
        labels.push_back(t);
    }

    if (sheetPicture.empty()) {
        cards_kit::contentProblem(kContentFile, key, "no OtherImages Image1; the sheet is not cut");
        return;
    }
    canvas.setup(sheetPicture, masks, kClippingZ);
}

void ColorFill::showSelection(int pencil) {
    // The visible pencils all go down before the chosen one rises by 15, so the earlier choice
    // needs no remembering.
    for (Sprite* p : canvas.pencils)
        if (p->isVisible()) p->setPositionY(kPencilY);
    canvas.pencils[static_cast<size_t>(pencil)]->setPositionY(kSelectedY);
}

bool ColorFill::onTouchBegan(Touch* touch, Event*) {
    const int hit = canvas.touchDown(touch);
    // A result below 0 means no pencil was hit; the colour chosen before then stays in force.
    if (hit >= 0) {
        selectedColour = hit;
        showSelection(hit);
    }
    return true;
}

void ColorFill::onTouchMoved(Touch* touch, Event*) {
    canvas.stroke(touch, colours[static_cast<size_t>(selectedColour)]);
}

void ColorFill::onTouchEnded(Touch* touch, Event*) { canvas.lift(touch); }

