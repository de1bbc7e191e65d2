/*
 * Builds the letter tracing scene in one pass: createScene stores the key and background type in
 * globals, and init, which takes no arguments, reads them back and runs the build steps. Their
 * order matters. The colours are filled in before the glyph pieces and the sparkle that are tinted
 * with them, the background layer exists before the mask that takes it over, and the hole is cut
 * once both the glyph record and the mask's nodes are there. A key without glyph data skips the
 * glyph pieces but still gets the background, mask, sparkle and input.
 */
#include "tracing/letters/Letter_Tracing.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "core/state/layout_scale.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener_touch.h"
#include "engine/render/clipping_node.h"
#include "engine/render/sprite.h"
#include "engine/services/random/random_sources.h"
#include "engine/visuals/particle_system.h"
#include "games/kit/kit.h"
#include "router/scene_call.h"
#include "tracing/letters/glyph_table.h"
#include "tracing/letters/letter_keys.h"

using namespace engine;

std::string letterTrace_Key;
int _BgType = 0;
StarCount* o_letterTracing_star = nullptr;

namespace {

constexpr const char* kSceneName = "Letter_Tracing";
constexpr const char* kFirstBackground = "tracing_three_line_bg.jpg";
constexpr const char* kSkyParticles = "SkyParticle.plist";
constexpr const char* kSparkleParticles = "drier.plist";
constexpr int kOverlayZ = 1000;
constexpr int kMaskZ = 7;
constexpr int kSparkleZ = 1000;
constexpr float kMascotScale = 0.45f;
constexpr float kMascotX = 935;
constexpr float kMascotY = -20; // below the sheet's edge, not scaled
constexpr float kHoleAlphaThreshold = 0.05f;
constexpr float kFirstHintDelay = 3.0f;
constexpr float kHintInterval = 3.0f;
// Letter_Tracing_glyph.cpp has its own constant of the same name and value for moving dots and
// badges; the two must change together or the pictures and their dots drift apart.
constexpr int kTensOffset = 125;
// The x has to equal kParked in Letter_Tracing_glyph.cpp, where a badge place with that x counts
// as empty.
const Vec2 kParkedBadge{5000, 5000};
const Vec2 kFarAway{512000, 384};

// The six trace colours; a scene draws one.
constexpr std::array<Color3B, 6> kTraceColours = {{
    {0, 255, 0}, {255, 0, 0}, {0, 0, 255}, {255, 127, 0}, {255, 0, 255}, {255, 255, 0}}};

Color4F toFloat(Color3B c, float alpha) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, alpha}; }

} // namespace

Scene* Letter_Tracing::createScene(const char* key, int bgType) {
    // A null key is stored as an empty string, because a std::string cannot be assigned from a
    // null pointer.
    letterTrace_Key = key ? key : "";
    _BgType = bgType;
    classStringName = kSceneName;
    return kit::sceneOf<Letter_Tracing>(kSceneName);
}

bool Letter_Tracing::init() {
    if (!Layer::init()) return false;
    glyphKind = 0;
    isTwoDigit = false;
    glyphPart = 0;
    strokeStartCount = 0;
    nextDotSprite = 0;
    nextBadgeSprite = 0;
    glyphOffsetX = 0;
    glyphOffsetY = 0;

    buildOverlay();
    strokeStarts.fill(0);
    digitStrokeStarts.fill(0);
    for (int i = 0; i < kBadges; ++i) digitBadgePlaces[static_cast<size_t>(i)] = kParkedBadge;

    const LetterKey key = parseLetterKey(letterTrace_Key);
    glyphKind = key.glyphKind;
    isTwoDigit = key.isTwoDigit;
    glyphOffsetX = key.offsetX;
    glyphOffsetY = key.offsetY;
    // A key that names nothing never falls back on an earlier scene's character.
    whichCharacter = key.character;
    // The hole for a digit or a Hindi letter takes its picture number from here; a number of 10 or
    // more overwrites it with the tens digit in buildGlyph.
    partCharacter[0] = whichCharacter;

    buildTraceColours();
    buildBackground();
    buildGlyph();
    buildMask();
    pokeHoleAtPoint({0, 0});
    buildSparkle();
    schedule([this](float) { Hintmove(); }, "Hintmove", kHintInterval, kRepeatForever, kFirstHintDelay);
    buildInput();
    return true;
}

void Letter_Tracing::buildOverlay() {
    if (!kit::attachOverlay(this, o_letterTracing_star, kOverlayZ)) return;
    const LayoutScale s = LayoutScale::current();
    if (Node* mascot = o_letterTracing_star->mascotFigure) {
        mascot->setScale(kMascotScale * s.sx, kMascotScale * s.sy);
        mascot->setPosition({kMascotX * s.sx, kMascotY});
    }
}

void Letter_Tracing::buildTraceColours() {
    // The bounds must stay in step with kTraceColours: only the first six of the 15 colour slots
    // are filled below.
    traceColorIndex = RandomSources::shared().uniformInt(0, 5);
    for (size_t i = 0; i < kTraceColours.size(); ++i) {
        traceColors[i] = kTraceColours[i];
        traceColorsF[i] = toFloat(kTraceColours[i], 1);
    }
}

void Letter_Tracing::buildBackground() {
    backgroundLayer = Layer::create();
    backgroundPicture = Sprite::create(kFirstBackground);
    backgroundPicture->setScale(1, 1);
    backgroundPicture->setPosition({512, 384});
    backgroundLayer->addChild(backgroundPicture);
    backgroundPicture->setTexture(tracingBackground(_BgType));

    skyParticle = ParticleSystem::create(kSkyParticles);
    const Size bg = backgroundPicture->getContentSize();
    // The particles are a child of the picture, so half the picture's size is used here and not
    // the layer's 512, 384.
    skyParticle->setPosition({bg.width / 2, bg.height / 2});
    backgroundPicture->addChild(skyParticle);
}

void Letter_Tracing::buildGlyph() {
    const bool hasData = [&] {
        switch (glyphKind) {
        case 1:
        case 2: return whichCharacter > 0 && latinGlyph(whichCharacter) != nullptr;
        case 3: return whichCharacter > 0;
        case 4: return whichCharacter > 0 && hindiGlyph(whichCharacter) != nullptr;
        default: return false;
        }
    }();
    // glyphBuilt stays false on this path, so pokeHoleAtPoint adds nothing and the mask keeps no
    // hole.
    if (!hasData) {
        log("no glyph for %s", letterTrace_Key.c_str());
        return;
    }
    glyphBuilt = true;
    if (glyphKind == 3 && whichCharacter >= 10) {
        // Both digits are taken out before the first CreateCharacter call, since that call
        // overwrites whichCharacter: 47 gives 4 and 7. The tens digit must be built first, as part
        // 0 creates the dots, badges and hand that part 1 goes on using.
        firstNo = whichCharacter / 10;
        secondNo = whichCharacter % 10;
        log("firstNo  : %d", firstNo);
        log("secondNo : %d", secondNo);
        glyphOffsetX = -kTensOffset;
        glyphOffsetY = 0;
        glyphPart = 0;
        partCharacter[0] = firstNo;
        CreateCharacter(firstNo);
        glyphOffsetX = kTensOffset;
        glyphOffsetY = 0;
        glyphPart = 1;
        partCharacter[1] = secondNo;
        CreateCharacter(secondNo);
    } else {
        CreateCharacter(whichCharacter);
    }
}

void Letter_Tracing::buildMask() {
    maskClip = ClippingNode::create();
    const Size layerSize = backgroundLayer->getContentSize();
    maskClip->setContentSize({layerSize.width * backgroundLayer->getScaleX(), layerSize.height * backgroundLayer->getScaleY()});
    maskClip->setAnchorPoint({0.5f, 0.5f});
    maskClip->setPosition({512, 384});
    maskClip->setStencil(backgroundLayer);
    maskClip->setAlphaThreshold(1); // every pixel the background draws counts

    ClippingNode* hole = ClippingNode::create();
    // Inverted, this clip draws the background everywhere except where the stencil's glyph
    // pictures are more opaque than the threshold, so the sheet is cut open in the shape of the
    // glyph.
    hole->setInverted(true);
    hole->setAlphaThreshold(kHoleAlphaThreshold);
    hole->addChild(backgroundLayer);
    maskHoleContent = Node::create();
    hole->addChild(maskHoleContent);
    maskHoleStencil = Node::create();
    hole->setStencil(maskHoleStencil);

    maskClip->addChild(hole);
    addChild(maskClip, kMaskZ);
}

void Letter_Tracing::buildSparkle() {
    tracingSparkle = ParticleSystem::create(kSparkleParticles);
    tracingSparkle->setScale(1, 1);
    tracingSparkle->setPosition(kFarAway);
    addChild(tracingSparkle, kSparkleZ);
    tracingSparkle->setVisible(false);
    const Color3B c = traceColors[static_cast<size_t>(traceColorIndex)];
    tracingSparkle->setStartColor(toFloat(c, 0.1f));
    // The variance repeats the colour itself, so a channel that is 0 in the trace colour also
    // varies by 0 and stays out of the particles. Alpha has no variance and runs from 0.1 down to
    // 0.
    tracingSparkle->setStartColorVar(toFloat(c, 0));
    tracingSparkle->setEndColor(toFloat(c, 0));
    tracingSparkle->setEndColorVar(toFloat(c, 0));
}

void Letter_Tracing::buildInput() {
    kit::listenToTouches(this, kit::Input::TurnOn);
}

void registerLetterTracingScene() { registerBuiltScene<&Letter_Tracing::createScene>(kSceneName); }
