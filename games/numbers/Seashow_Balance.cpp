/*
 * Plays a counting seesaw: a pan on the beam shows the pictures for the key's number, and the
 * child drags one of five number cards to the plate at the other end. init turns the key into
 * target, draws the card values and builds pictures and cards from them. onTouchEnded exchanges
 * the cards, and judge tilts the beam by how far the card is from target. A card's parent tells
 * whether it lies on the plate, and the beam's tag whether the game is solved. touchListener is
 * off while the beam turns; callbacks after the turns switch it on again.
 */
#include "games/numbers/Seashow_Balance.h"

#include "core/overlay/StarCount.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"
#include "core/state/globals.h"
#include "core/state/skeleton_caches.h"
#include "engine/actions/actions.h"
#include "engine/input/event_listener_touch.h"
#include "engine/render/sprite.h"
#include "engine/services/random/random_sources.h"
#include "engine/skeleton/figure.h"
#include "engine/visuals/particle_system.h"
#include "games/kit/overlay.h"
#include "games/numbers/common/content_reader.h"
#include "games/numbers/common/number_cards.h"
#include "games/numbers/common/number_voices.h"
#include "games/numbers/common/refused_scene.h"
#include "games/numbers/counting/seesaw_tables.h"

#include <cstdio>

using namespace engine;

std::string seaShowKeyName;
StarCount* o_seaShowBalance = nullptr;

namespace {

constexpr const char* kSceneName = "Seashow_Balance";
constexpr const char* kContent = "seaShow.plist";
constexpr int kCardFaces = 20;
constexpr float kOpeningTilt = -14;
constexpr Vec2 kMascotHome{462, -9};

int drawn(int from, int to) { return RandomSources::shared().uniformInt(from, to); }

// Only one-digit numbers get the zero: 5 gives "Count_05" and 12 gives "Count_12". seesawCount
// compares the scene's key with these same strings.
std::string setKey(int n) {
    char key[16];
    std::snprintf(key, sizeof key, n < 10 ? "Count_0%d" : "Count_%d", n);
    return key;
}

Sprite* at(const char* file, Vec2 p, float sx = 1, float sy = 1) {
    Sprite* s = Sprite::create(file);
    s->setPosition(p);
    s->setScale(sx, sy);
    return s;
}

// Element 0 of every picture set and the card faces, or nothing (logged).
struct SeesawContent {
    std::vector<std::string> sets;  // index n - 1: set n's picture
    std::vector<std::string> faces; // index v - 1: the face of number v
};

// Goes through all sets and faces before ok() decides at the end, so one run can report several
// faults. All 20 sets are read whatever the key is, since buildPictures draws the set at random.
std::optional<SeesawContent> readContent(const std::string& key) {
    number_kit::ContentReader in(kContent);
    SeesawContent c;
    (void)in.list(in.root(), key); // the scene's own entry must exist
    for (int n = 1; n <= 20; ++n) {
        const number_kit::ContentList set = in.list(in.root(), setKey(n));
        std::optional<std::string> picture = in.text(set, 0);
        c.sets.push_back(picture ? *picture : "");
    }
    const number_kit::ContentList faces = in.list(in.root(), "Numbers");
    if (faces && faces.size() < static_cast<size_t>(kCardFaces))
        in.problem(faces.path, std::to_string(faces.size()) + " card faces for 20 numbers");
    for (size_t v = 0; v < faces.size() && v < static_cast<size_t>(kCardFaces); ++v)
        if (std::optional<std::string> f = in.text(faces, v)) c.faces.push_back(*f);
    if (!in.ok()) return std::nullopt;
    return c;
}

} // namespace

// The inverse of setKey, found by trying all twenty: "Count_07" gives 7, while "Count_7" and
// "Count_21" give 0. init takes 0 as a key that cannot be played and reads no content for it.
int seesawCount(const std::string& key) {
    for (int n = 1; n <= 20; ++n)
        if (key == setKey(n)) return n;
    return 0;
}

Scene* Seashow_Balance::createScene(const char* key) {
    seaShowKeyName = key ? key : "";
    return kit::sceneOf<Seashow_Balance>(kSceneName);
}

bool Seashow_Balance::init() {
    if (!Layer::init()) return false;
    layout = number_kit::NumberLayout::current();
    pictureScale = 0.4f;
    target = seesawCount(seaShowKeyName);
    std::optional<SeesawContent> content = target ? readContent(seaShowKeyName) : std::nullopt;
    if (!content) {
        refusedKey = true;
        number_kit::refuseScene(this, o_seaShowBalance, "seaShow_bg.png", 100,
                                "Seashow_Balance: no count set for \"" + seaShowKeyName + "\"");
        return true;
    }
    if (StarCount* overlay = kit::attachOverlay(this, o_seaShowBalance, 100))
        if (overlay->mascotFigure) overlay->mascotFigure->setScale(0);
    kit::playOnce("(22)Count the number of objects and match it with the correct number.ogg");
    buildSky();
    buildSeesaw();
    // The range handed to drawCardValues follows the target: 7 gives 1 to 9, 14 gives 10 to 20.
    // The order below matters, because buildPictures uses the scale and places, and buildCards the
    // drawn values.
    upper = target < 10 ? 9 : 20;
    lower = target < 10 ? 1 : 10;
    randomNoGenerator();
    Object_setScale();
    Object_setPosition();
    buildPictures(content->sets);
    buildCards(content->faces);

    mascot->runAction(Sequence::create(DelayTime::create(2.5f), CallFunc::create([this] { pylkaSlip_L(); }),
                                       MoveBy::create(1, {-90, -5})));
    restartIdle();

    // Shows the gesture once, in 8 s: from the first card to the fourth, then up towards the
    // plate. Z-order 50 keeps the hand above a carried card, which has 10.
    hand = Sprite::create("corvel_Hand.png");
    hand->setPosition(cardFaces[0]->getPosition());
    hand->setAnchorPoint({0.75f, 1.0f});
    hand->setScale(layout.sx, layout.sy);
    hand->setRotation(-50);
    hand->setOpacity(0);
    addChild(hand, 50);
    hand->runAction(Sequence::create(DelayTime::create(3), FadeTo::create(0.5f, 255),
                                     MoveTo::create(1.5f, cardPanels[3]->getPosition()), DelayTime::create(0.5f),
                                     MoveTo::create(1.5f, layout.at(815, 485)), DelayTime::create(0.5f),
                                     FadeTo::create(0.5f, 0)));

    touchListener = kit::listenToTouches(this, kit::Input::TurnOn);
    // The beam's opening sequence from buildSeesaw calls touch_enable after 3.5 s. That callback
    // uses touchListener, which is set only here, so it must not fire before init is done.
    touchListener->setEnabled(false);
    return true;
}

void Seashow_Balance::buildSky() {
    addChild(at("seaShow_bg.png", layout.at(512, 384), layout.sx, layout.sy), 1);
    // The sky shares z-order 0 with the clouds and is added before them, so they pass in front of
    // it and behind seaShow_bg.png at 1.
    addChild(at("seaShow_Sky.png", layout.at(512, 384), layout.sx, layout.sy), 0);
    const std::array<Vec2, 3> starts = {layout.at(-50, 565), layout.at(-100, 645), layout.at(-150, 720)};
    const std::array<float, 3> scales = {0.7f, 0.85f, 1.0f};
    for (size_t i = 0; i < 3; ++i) {
        Sprite* c = at("seaShow_Cloud.png", starts[i], scales[i] * layout.sx, scales[i] * layout.sy);
        // Drawn once per cloud, so its rounds are all alike. Even the shortest way takes the
        // farthest cloud from -150 to 1100 design units, beyond the right edge at 1024, before
        // Place puts it back.
        const int wait = drawn(0, 2), distance = drawn(1250, 1400), seconds = drawn(10, 14);
        c->runAction(RepeatForever::create(Sequence::create(
            DelayTime::create(static_cast<float>(wait)),
            MoveBy::create(static_cast<float>(seconds), {static_cast<float>(distance) * layout.sx, 0}),
            Place::create(starts[i]))));
        addChild(c, 0);
    }
}

void Seashow_Balance::buildSeesaw() {
    seesaw = Layer::create();
    addChild(seesaw, 1);
    shadow = at("seaShow_Shadow.png", layout.at(512, 214), layout.sx, layout.sy);
    seesaw->addChild(shadow, 1);
    beam = at("seaShow_board.png", layout.at(515, 335), layout.sx, layout.sy);
    seesaw->addChild(beam, 1);
    seesaw->addChild(at("seaShow_Behind_Arm.png", layout.at(512, 290), layout.sx, layout.sy), 0);
    seesaw->addChild(at("seaShow_Front_Arm.png", layout.at(523, 290), layout.sx, layout.sy), 1);
    // Given in the beam's own units without the layout's scale: as a child of the beam the plate
    // takes over its scale, place and tilt, as do the mascot, the pan and a placed card.
    numberPlate = at("seaShow_Number_Icon.png", {792, 90});
    beam->addChild(numberPlate, 1);
    // The opening tilt: the pan goes down, then the child may play.
    beam->runAction(Sequence::create(DelayTime::create(2.5f), RotateBy::create(1, kOpeningTilt),
                                     CallFunc::create([this] { touch_enable(); })));
    shadow->runAction(Sequence::create(DelayTime::create(2.5f),
                                       Spawn::create(ScaleTo::create(1, 0.94f * layout.sx, layout.sy),
                                                     SkewBy::create(1, -35, 0), RotateBy::create(1, -0.8f))));
    mascot = figureFromCache(skeleRendererCache, "pelkoMain");
    if (mascot) {
        mascot->setPosition(kMascotHome);
        mascot->setSlotsToSetupPose();
        mascot->setAnimation(0, "Idle", true);
        mascot->setScale(0.55f);
        beam->addChild(mascot, 5);
    }
    // The mascot stands at the pan's right end: the pan and its pictures are drawn in front of it, so that
    // no picture to count is hidden.
    picturePan = at("seaShow_item_Panel.png", {190, 118});
    beam->addChild(picturePan, 6);
}

void Seashow_Balance::randomNoGenerator() {
    RandomSources& r = RandomSources::shared();
    r.seed48FromTime();
    cardValues = number_kit::drawCardValues(target, lower, upper, [&r] { return static_cast<uint32_t>(r.lrand48()); });
}

void Seashow_Balance::Object_setScale() { pictureScale = seesawPictureScale(target); }

void Seashow_Balance::Object_setPosition() { picturePlaces = seesawPicturePlaces(target); }

void Seashow_Balance::buildPictures(const std::vector<std::string>& sets) {
    RandomSources& r = RandomSources::shared();
    // The target chooses a group of sets, not the set itself: 11, 19 and 20 use set 19 or 20, the
    // others one of 1 to 18. So target 5 may show the picture of set 12, which is sets[11].
    if (target == 19 || target == 20 || target == 11) pictureSet = 19 + static_cast<int>(r.arc4random() & 1);
    else pictureSet = 1 + static_cast<int>(r.arc4random() % 18);
    const std::string& picture = sets[static_cast<size_t>(pictureSet - 1)];
    for (Vec2 p : picturePlaces) {
        Sprite* s = at(picture.c_str(), p, pictureScale, pictureScale);
        picturePan->addChild(s, 2);
        pictures.push_back(s);
    }
}

void Seashow_Balance::buildCards(const std::vector<std::string>& faces) {
    for (size_t k = 0; k < 5; ++k) {
        const int v = cardValues[k];
        cardPanels[k] = at("seaShow_Panel.png", layout.at(115 + 200 * static_cast<float>(k), 88), layout.sx, layout.sy);
        // The value travels as a tag, and judge gets it from the face's tag. Values must lie in
        // 1..20, since faces[v - 1] is read directly: 20 takes faces[19], the last one readContent
        // asks for.
        cardPanels[k]->setTag(v);
        addChild(cardPanels[k], 1);
        cardFaces[k] = Sprite::create(faces[static_cast<size_t>(v - 1)]);
        cardFaces[k]->setTag(v);
        faceScales[k] = StarCount::rescaleImage(cardFaces[k], 175, 175) * layout.mean();
        cardFaces[k]->setScale(faceScales[k]);
        cardFaces[k]->setPosition(cardPanels[k]->getPosition());
        addChild(cardFaces[k], 2);
    }
}

void Seashow_Balance::touch_enable() { touchListener->setEnabled(true); }

void Seashow_Balance::restartIdle() {
    schedule([this](float dt) { idleAnimation(dt); }, "idleAnimation", 3);
}

void Seashow_Balance::pylkaSlip_L() {
    restartIdle();
    if (!mascot) return;
    mascot->clearTracks();
    mascot->setAnimation(0, "Idle_Sleep_Left", false);
}

void Seashow_Balance::pylkaSlip_R() {
    restartIdle();
    if (!mascot) return;
    mascot->clearTracks();
    mascot->setAnimation(0, "Idle_Slepp_Right", false);
}

void Seashow_Balance::idleAnimation(float) {
    static constexpr const char* kIdle[] = {"Down", "Full_Happy", "Happy_EB", "Idle_Cross_Looking", "Right",
                                            "Left", "Left_Down_Cross", "Left_Up_Cross", "Right_Down_Cross",
                                            "Right_Up_Cross"};
    const int i = drawn(0, 9);
    if (!mascot) return;
    mascot->clearTracks();
    mascot->setAnimation(0, kIdle[i], false);
}

// The parent is the only record of where a card lies; changeObjParent is what moves it under the
// beam and back under the layer.
bool Seashow_Balance::onPlate(size_t k) const { return cardFaces[k]->getParent() == beam; }

bool Seashow_Balance::onTouchBegan(Touch* touch, Event*) {
    const Vec2 p = kit::touchIn(this, touch);
    for (size_t k = 0; k < 5; ++k) {
        // The highest qualifying index wins.
        if (!cardFaces[k]->getBoundingBox().containsPoint(p) || onPlate(k) || beam->getTag() == kPlaced) continue;
        dragging = true;
        carried = static_cast<int>(k);
    }
    if (dragging) {
        cardFaces[static_cast<size_t>(carried)]->setLocalZOrder(10);
        kit::playTap();
    }
    return true;
}

void Seashow_Balance::onTouchMoved(Touch* touch, Event*) {
    if (dragging) cardFaces[static_cast<size_t>(carried)]->setPosition(kit::touchIn(this, touch));
}

// Also the way back for a drop outside the zone: onTouchEnded passes null for both arguments, so
// they must stay unused. Z-order 2 undoes the 10 given at the pick.
void Seashow_Balance::onTouchCancelled(Touch*, Event*) {
    if (!dragging) return;
    Sprite* face = cardFaces[static_cast<size_t>(carried)];
    face->setPosition(cardPanels[static_cast<size_t>(carried)]->getPosition());
    face->setLocalZOrder(2);
    dragging = false;
}

void Seashow_Balance::onTouchEnded(Touch*, Event*) {
    if (!dragging) return;
    Sprite* face = cardFaces[static_cast<size_t>(carried)];
    // The drop zone: the plate's size, hanging down from the plate's place on the screen.
    const Size plate = numberPlate->getContentSize();
    const Vec2 top = beam->convertToWorldSpace(numberPlate->getPosition());
    // The plate's position serves as the middle of the upper edge. A 100 by 80 plate at (700, 400)
    // on the screen gives x 650 to 750 and y 320 to 400, and any overlap with the card's box is
    // enough.
    const Rect zone{top.x - plate.width / 2, top.y - plate.height, plate.width, plate.height};
    if (!face->getBoundingBox().intersectsRect(zone)) {
        onTouchCancelled(nullptr, nullptr);
        return;
    }
    kit::playOnce("seesaw.ogg");
    touchListener->setEnabled(false);
    // The card on the plate goes home before the new one takes its place, so the plate holds one
    // at most. changeObjParent reads toPlate and lastReturned, so both are set before the call.
    for (size_t k = 0; k < 5; ++k) {
        if (!onPlate(k)) continue;
        toPlate = false;
        lastReturned = static_cast<int>(k);
        changeObjParent();
    }
    const float before = beam->getRotation();
    judge(face->getTag(), before);
    toPlate = true;
    changeObjParent();
    dragging = false;
}

void Seashow_Balance::judge(int value, float before) {
    if (value == target) {
        beam->runAction(Sequence::create(DelayTime::create(0.5f), RotateTo::create(1, 0)));
        shadow->runAction(Sequence::create(DelayTime::create(0.5f),
                                           Spawn::create(ScaleTo::create(1, layout.sx, layout.sy), SkewTo::create(1, 0, 0),
                                                         RotateTo::create(1, 0)),
                                           CallFunc::create([this] { touch_enable(); })));
        beam->setTag(kPlaced);
        number_kit::numberVoice(target);
        if (mascot) {
            mascot->clearTracks();
            const char* walk = before < 0 ? "Idle_Left_Right" : before > 0 ? "Idle_Left_Walk" : nullptr;
            if (walk) {
                mascot->setAnimation(0, walk, false);
                if (o_seaShowBalance) o_seaShowBalance->applyAnimation(mascot, walk, 0.66f, false);
            }
            // The other moves are relative: from x 462 the opening brings the mascot to 372, and a
            // slip to the right to 672. This absolute move ends at home from either place.
            mascot->runAction(Sequence::create(DelayTime::create(0.5f), MoveTo::create(1, kMascotHome)));
        }
        // Keeps an idle animation from cutting into the walk; clap starts the timer again one
        // second later.
        unschedule("idleAnimation");
        scheduleOnce([this](float dt) { clap(dt); }, "clap", 1.0f);
        if (o_seaShowBalance) o_seaShowBalance->call_level_complete();
        appriciation();
        scheduleOnce([this](float) { completeView(); }, "completeView", 2.2f);
        return;
    }
    cardFaces[static_cast<size_t>(carried)]->setLocalZOrder(2);
    // The extra 2 makes a near miss visible: with target 7, card 6 gives -3, card 4 gives -5 and
    // card 9 gives 4. RotateTo takes the angle as absolute, so the tilts of earlier cards do not
    // add up.
    const int tilt = value < target ? value - target - 2 : value - target + 2;
    beam->runAction(Sequence::create(RotateTo::create(1, static_cast<float>(tilt)),
                                     CallFunc::create([this] { touch_enable(); })));
    const int returned = cardValues[static_cast<size_t>(lastReturned)];
    // The shadow follows the new card against the returned one: a larger value narrows it and
    // skews it by 3, a smaller one does the reverse. These steps are relative, so the correct card
    // sets absolute values instead.
    if (value != returned) {
        const float sign = value > returned ? 1.0f : -1.0f;
        shadow->runAction(Spawn::create(ScaleTo::create(1, shadow->getScaleX() - sign * 0.02f * layout.sx, shadow->getScaleY()),
                                        SkewBy::create(1, sign * 3, 0), RotateBy::create(1, -sign * 0.02f)));
    }
    if (mascot) {
        // The mascot slides only when the beam changes sides. With target 7, card 4 and then card
        // 9 turn it from -5 to 4, so the mascot slips right by 300; the opposite change takes it
        // back by 300. Otherwise it plays a tap animation where it stands.
        if (before < 0 && value > target) {
            pylkaSlip_R();
            mascot->runAction(Sequence::create(DelayTime::create(0.5f), MoveBy::create(1.2f, {300, 0})));
        } else if (before > 0 && value < target) {
            pylkaSlip_L();
            mascot->runAction(Sequence::create(DelayTime::create(0.5f), MoveBy::create(1.2f, {-300, 0})));
        } else {
            restartIdle();
            static constexpr const char* kTaps[] = {"Tap_01", "Tap_02", "Tap_03"};
            mascot->clearTracks();
            mascot->setAnimation(0, kTaps[drawn(1, 3) - 1], false);
        }
    }
    depreciation();
    ++_errors;
}

// Moves a card between its panel in the row and the number plate on the beam.
void Seashow_Balance::changeObjParent() {
    if (toPlate) {
        Sprite* face = cardFaces[static_cast<size_t>(carried)];
        // The parent changes first, because the position set next is in the new parent's
        // coordinates: the plate's place on the beam here, the panel's place in the layer further
        // down.
        face->changeParent(beam, 2);
        face->setPosition(numberPlate->getPosition());
        return;
    }
    Sprite* face = cardFaces[static_cast<size_t>(lastReturned)];
    face->changeParent(this, 10);
    face->setPosition(cardPanels[static_cast<size_t>(lastReturned)]->getPosition());
}

void Seashow_Balance::clap(float) {
    kit::playOnce("clapping-beginning-and-e.ogg");
    restartIdle();
    if (!mascot) return;
    mascot->clearTracks();
    mascot->setAnimation(0, drawn(0, 1) ? "Clap2" : "Clap", false);
}

void Seashow_Balance::appriciation() { number_kit::praiseVoice(); }
void Seashow_Balance::depreciation() { number_kit::wrongVoice(); }

void Seashow_Balance::completeView() {
    ParticleSystem* stars = ParticleSystem::create("fallingstar.plist");
    stars->setPosition(layout.at(512, 384));
    stars->setScale(layout.sx, layout.sy);
    stars->setDuration(1.5f);
    addChild(stars, 1000);
}
