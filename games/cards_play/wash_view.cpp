/*
 * Runs a three-step washing game in which a lit tool is dragged over a vehicle built from a
 * content entry. createScene leaves the entry's key in gamename, and init reads it to place the
 * sprites and take the bubble and drop counts. Each touch move goes to the routine of the held
 * tool, which adds its hits to rubCount. At the full count endStep sends the tool home and lights
 * the next, in the order shampoo 1, shower 3, wiper 2. heldTool at 0 means nothing is held, and
 * the move and lift handlers then do nothing.
 */
#include "games/cards_play/wash_view.h"

#include "core/overlay/StarCount.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/plist/plist_file.h"
#include "engine/services/random/random_sources.h"
#include "games/cards_play/common/cards_kit.h"
#include "games/cards_play/common/cleaning_kit.h"

#include <algorithm>

using namespace engine;
namespace cleaning = cards_kit::cleaning;

// Hands the entry key from createScene to init, which takes no arguments.
std::string gamename;
StarCount* Wash_Star = nullptr;

namespace {

constexpr const char* kContentFile = "washing_data.plist";
constexpr const char* kRubSound = "shampoo rub.ogg";
constexpr float kLift = 50;           // the tool stands this far above the finger
constexpr float kShowerLead = 30;     // the shower's water this far left of the tool
constexpr float kToolSquare = 20;     // shampoo and shower
constexpr float kWiperSquare = 30;
constexpr float kBubbleSquare = 20;
// Seconds without touches after a step. endStep lights the next tool after the same 1 second, so
// the old tool, still lit until then, cannot be picked up in between.
constexpr float kTouchPause = 1;

struct ToolRow {
    const char* picture;
    Vec2 home;
};
// Row 0 is a filler so that a row number equals its tool number. The picture numbers run
// differently: tool 2 shows corvel_use_tool_3.png and tool 3 shows corvel_use_tool_4.png. Homes
// are design points that init scales.
constexpr ToolRow kToolRows[wash_view::kTools + 1] = {
    {"", {}}, {"corvel_use_tool_1.png", {285, 55}}, {"corvel_use_tool_3.png", {495, 55}},
    {"corvel_use_tool_4.png", {720, 55}}};

float between(double a, double b) { return static_cast<float>(RandomSources::shared().uniformReal(a, b)); }

// The places of one x / y array pair; a missing key or a short y array is logged.
std::vector<Vec2> placesOf(const ValueMap& entry, const std::string& key, const char* x, const char* y) {
    const Value* xs = entry.find(x);
    const Value* ys = entry.find(y);
    if (!xs || !xs->isArray() || !ys || !ys->isArray()) {
        cards_kit::contentProblem(kContentFile, key, std::string("no arrays ") + x + " / " + y);
        return {};
    }
    // Surplus y values are dropped without a log: 10 x and 12 y values give 10 places and no
    // message, while 12 x and 10 y also give 10 but are logged.
    const size_t n = std::min(xs->asVector().size(), ys->asVector().size());
    if (ys->asVector().size() < xs->asVector().size())
        cards_kit::contentProblem(kContentFile, key, std::string(y) + " is shorter than " + x + ", the shorter is used");
    std::vector<Vec2> places;
    for (size_t i = 0; i < n; ++i) places.push_back({xs->asVector()[i].asFloat(), ys->asVector()[i].asFloat()});
    return places;
}

} // namespace

// Only a missing or wrongly typed entry ends the reading early, with found still false. Past that
// point a bad key is logged and leaves its own field at the default while the rest is still read.
WashEntry readWashEntry(const ValueMap& root, const std::string& key) {
    WashEntry e;
    const Value* found = root.find(key);
    if (!found || !found->isMap()) {
        cards_kit::contentProblem(kContentFile, key, found ? "the entry is no dictionary" : "no entry");
        return e;
    }
    const ValueMap& m = found->asMap();
    e.found = true;
    if (const Value* name = m.find("Vehical_name"); name && name->isString()) e.vehiclePicture = name->asString();
    else cards_kit::contentProblem(kContentFile, key, "no Vehical_name");
    const Value* px = m.find("Vehical_posx");
    const Value* py = m.find("Vehical_posy");
    // The centre goes through asInt, so a fraction is lost here; placesOf keeps fractions by using
    // asFloat.
    if (px && px->isNumber() && py && py->isNumber()) e.vehicleCentre = {static_cast<float>(px->asInt()), static_cast<float>(py->asInt())};
    else cards_kit::contentProblem(kContentFile, key, "no Vehical_posx / Vehical_posy");
    e.bubbles = placesOf(m, key, "buuble_positionx", "buuble_positiony");
    e.drops = placesOf(m, key, "drop_positionx", "drop_positiony");
    e.dirt = placesOf(m, key, "dirt_positionx", "dirt_positiony");
    if (e.dirt.size() < wash_view::kDirtSpots)
        cards_kit::contentProblem(kContentFile, key, "fewer than four dirt places");
    // init names the dirt pictures by position, dirt_1.png onwards, so the cut to four also keeps
    // it from asking for a dirt_5.png.
    if (e.dirt.size() > wash_view::kDirtSpots) e.dirt.resize(wash_view::kDirtSpots);
    // A step ends only from inside a hit on a bubble or drop. With an empty list there is no hit,
    // so endStep is not reached.
    if (e.bubbles.empty() || e.drops.empty())
        cards_kit::contentProblem(kContentFile, key, "an empty bubble or drop list: the sheet cannot be finished");
    return e;
}

Scene* wash_view::createScene(std::string key) {
    // Must come before the scene is built, because init looks the entry up under gamename.
    gamename = std::move(key);
    return kit::sceneOf<wash_view>("wash_view");
}

bool wash_view::init() {
    if (!Layer::init()) return false;
    m_layout = cards_kit::layout();
    const LayoutScale& s = m_layout;
    cards_kit::putOverlay(this, Wash_Star, {.z = 100, .doneShown = true, .mascotScale = 0});
    kit::playOnce("Lets do this worksheet.ogg");

    const WashEntry entry = readWashEntry(readPlistDictionary(kContentFile), gamename);
    vehiclePicture = entry.vehiclePicture;
    // Set even when no vehicle sprite is made, since the hint hand and the sparkles also use this
    // point.
    vehiclePosition = s.at(entry.vehicleCentre.x, entry.vehicleCentre.y);
    bubbleCount = static_cast<int>(entry.bubbles.size());
    dropCount = static_cast<int>(entry.drops.size());
    log("%d.....", bubbleCount);
    log("%d.....", dropCount);

    const Size win = Director::getInstance()->getWinSize();
    background = Sprite::create("car_rep_step2_bg.png");
    background->setPosition({win.width / 2, win.height / 2});
    cards_kit::stretched(background, s);
    addChild(background, 1);

    // vehicleSprite stays null without an entry or a picture name, so later uses test it first.
    if (entry.found && !vehiclePicture.empty()) {
        vehicleSprite = Sprite::create(vehiclePicture);
        vehicleSprite->setPosition(vehiclePosition);
        cards_kit::stretched(vehicleSprite, s);
        addChild(vehicleSprite, 2);
    }

    bottomPanel = Sprite::create("FC_Small_Alpha_DownPanel.png");
    bottomPanel->setPosition(s.at(512, 68));
    cards_kit::stretched(bottomPanel, s);
    addChild(bottomPanel, 3);

    for (int k = 1; k <= kTools; ++k) {
        toolPictures[k] = kToolRows[k].picture;
        toolHomes[k] = s.at(kToolRows[k].home.x, kToolRows[k].home.y);
        Sprite* tool = Sprite::create(toolPictures[k]);
        // Tools start 200 design units below their homes. Tool k waits 0.5 * k seconds and slides
        // for 0.5, so the three arrive after 1, 1.5 and 2 seconds.
        tool->setPosition({toolHomes[k].x, toolHomes[k].y - 200 * s.sy});
        cards_kit::stretched(tool, s);
        // onTouchBegan passes over a tool at kWaiting, which keeps the wiper and the shower out of
        // reach until their steps.
        if (k != kShampoo) tool->setOpacity(cleaning::kWaiting);
        if (k == kShower) tool->setFlippedX(true);
        addChild(tool, 4);
        toolSprites[k] = tool;
        // Each arrival lights the shampoo again, without the count reset of a step change: bubbles
        // raised before the last tool is in keep counting.
        tool->runAction(Sequence::create(DelayTime::create(0.5f * static_cast<float>(k)),
                                         EaseBackInOut::create(MoveTo::create(0.5f, toolHomes[k])),
                                         CallFunc::create([this] { lightTool(0, kShampoo); })));
    }

    for (Vec2 at : entry.bubbles) {
        Sprite* b = Sprite::create("ShampooBubble.png");
        b->setPosition(at);
        const float fx = between(0.45, 0.55), fy = between(0.45, 0.55);
        b->setScale(fx * s.sx, fy * s.sy);
        // Visibility is the bubble's state: hidden means not soaped yet, visible means soaped and
        // waiting for the shower. Both routines skip bubbles already in their target state, so
        // each one counts once per step.
        b->setVisible(false);
        addChild(b, 4);
        bubbles.push_back(b);
    }
    for (Vec2 at : entry.drops) {
        Sprite* d = Sprite::create("corvel_spa_drop.png");
        d->setPosition(at);
        cards_kit::stretched(d, s);
        d->setVisible(false);
        addChild(d, 3);
        drops.push_back(d);
    }
    // Dirt and drops lie at z 3, over the vehicle at 2 and under the bubbles and resting tools at
    // 4.
    for (size_t k = 0; k < entry.dirt.size(); ++k) {
        Sprite* d = Sprite::create(format("dirt_%d.png", static_cast<int>(k) + 1));
        d->setPosition(entry.dirt[k]);
        cards_kit::stretched(d, s);
        addChild(d, 3);
        dirtSpots.push_back(d);
    }

    // Captures the local s by reference, so this helper must not outlive init; it is only called
    // here.
    auto particle = [this, &s](const char* file, Vec2 at, int z) {
        ParticleSystem* p = ParticleSystem::create(file, false);
        p->setPosition(at);
        cards_kit::stretched(p, s);
        addChild(p, z);
        return p;
    };
    soapParticle = particle("bubblesSoap.plist", s.at(735, 600), 5);
    showerParticle = particle("shower_view1_particle1.plist", s.at(735, 600), 5);
    wipeParticle = particle("donelittle.plist", s.at(735, 600), 5);

    hintHand.create(this, toolHomes[kShampoo], {.visible = false});
    scheduleOnce([this](float) { hint(); }, "hint", 2);

    sparkleParticle = particle("sparkles (1).plist", vehiclePosition, 1000);
    starParticle = particle("fallingstar.plist", {win.width / 2, win.height / 2}, 1000);

    // Listening starts after the tool loop because onTouchBegan uses toolSprites 1 to 3 without a
    // null test.
    touchListener = kit::listenToTouches(this);
    return true;
}

// Tools numbered above `tool` are left alone. Lighting the shower (3) dims 1 and 2, but lighting
// the wiper (2) dims only 1, so endStep dims the shower itself. `tool` must be 1 to kTools, as
// toolSprites[0] is null.
void wash_view::lightTool(float delay, int tool) {
    currentTool = tool;
    log("store_tool_no #### %d", tool);
    for (int k = 1; k < tool; ++k) {
        toolSprites[k]->stopAllActions();
        toolSprites[k]->runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([t = toolSprites[k]] {
                                                       t->setOpacity(cleaning::kWaiting);
                                                   })));
    }
    Sprite* lit = toolSprites[tool];
    // Clears the earlier pulse and any pending light-up. The three arrivals in init each light the
    // shampoo, and without this their pulses would pile up on one sprite.
    lit->stopAllActions();
    lit->runAction(Sequence::create(DelayTime::create(delay),
                                    CallFunc::create([lit] { lit->setOpacity(cleaning::kLit); })));
    // Runs beside the action above with the same delay, so the tool starts pulsing as it lights
    // up.
    lit->runAction(Sequence::create(DelayTime::create(delay), cleaning::pulse(m_layout)));
}

// The step change: the count returns to 0 at once, while the new tool lights up only after
// `delay`. A number outside 1 to kTools changes nothing.
void wash_view::check_opecatity(float delay, int tool) {
    if (tool < 1 || tool > kTools) return;
    lightTool(delay, tool);
    rubCount = 0;
}

// Loops the hand from the current tool's home to the vehicle until a tool is picked up.
// currentTool is still 0 before the first lightTool call, and there is no home to start from then.
void wash_view::hint() {
    Sprite* hand = hintHand.sprite();
    if (!hand || currentTool < 1) return;
    const Vec2 home = toolHomes[currentTool];
    hand->setPosition(home);
    hand->runAction(RepeatForever::create(Sequence::create(Show::create(), MoveTo::create(2, vehiclePosition),
                                                           DelayTime::create(0.5f), Hide::create(),
                                                           Place::create(home))));
}

void wash_view::appriciation() { kit::playPraise(kit::Praise::FirstThree); }

// Each drop gets its own random timings, so they do not blink in step. The moves of 5 down and 5
// up cancel out, which keeps a drop from drifting over many rounds.
void wash_view::show_facedrop() {
    const float down = 5 * m_layout.sy;
    for (Sprite* d : drops) {
        d->setVisible(true);
        const float a = between(0.5, 0.7), b = between(0.4, 0.6), c = between(0.5, 0.7), e = between(0.4, 0.6);
        d->runAction(RepeatForever::create(Sequence::create(FadeTo::create(a, 255), MoveBy::create(b, {0, -down}),
                                                            FadeTo::create(c, 0), MoveBy::create(e, {0, down}))));
    }
}

void wash_view::touch_on(float) {
    if (touchListener) touchListener->setEnabled(true);
}

void wash_view::touch_off(float) {
    if (touchListener) touchListener->setEnabled(false);
}

void wash_view::menuCloseCallback(Ref*) { Director::getInstance()->end(); }

// Needs a held tool: with heldTool at 0 it would pass the null toolSprites[0] on. The move
// routines therefore return right after endStep.
Rect wash_view::toolBox() const {
    const float side = heldTool == kWiper ? kWiperSquare : kToolSquare;
    return cleaning::squareFromCentre(toolSprites[heldTool], side, side, m_layout);
}

bool wash_view::onTouchBegan(Touch* touch, Event*) {
    const Vec2 at = kit::touchIn(this, touch);
    for (int k = 1; k <= kTools; ++k) {
        Sprite* tool = toolSprites[k];
        // Both tests must hold: the finger is inside the tool's box and the tool is lit.
        if (!tool->getBoundingBox().containsPoint(at) || tool->getOpacity() != cleaning::kLit) continue;
        heldTool = k;
        log("which_tool %d", k);
        // Stops the pulse for the drag. release does not start it again, so a tool put back in
        // mid-step stays lit but still.
        tool->stopAllActions();
        heldOrder.raise(tool, 100);
        heldToolZOrder = heldOrder.noted();
        kit::playTap();
        hintHand.stop();
        if (hintHand.sprite()) hintHand.sprite()->setVisible(false);
        if (k == kShower) {
            // Puts the water above the held shower, which was just raised to 100.
            showerParticle->setLocalZOrder(110);
            showerParticle->resetSystem();
            showerParticle->setPosition({tool->getPositionX() - kShowerLead * m_layout.sx, tool->getPositionY()});
            // The looping sound's id is kept because release and endStep stop it through
            // rubSoundId.
            rubSoundId = AudioEngine::getInstance().playEffect("shower.ogg", true);
        } else if (k == kShampoo) {
            soapParticle->resetSystem();
            soapParticle->setPosition(tool->getPosition());
        }
        break;
    }
    // The touch is claimed even when no tool was hit, so its moves and lift still arrive with
    // heldTool at 0.
    return true;
}

void wash_view::onTouchMoved(Touch* touch, Event*) {
    if (heldTool == 0) return;
    const Vec2 at = kit::touchIn(this, touch);
    Sprite* tool = toolSprites[heldTool];
    tool->setPosition({at.x, at.y + kLift * m_layout.sy});
    switch (heldTool) {
    case kShampoo: raiseBubbles(); break;
    case kShower: rinseBubbles(); break;
    case kWiper: wipeDrops(); break;
    default: break;
    }
}

// Soaps the bubbles under the tool, then fades the dirt there. Only the bubbles decide when the
// step ends; endStep clears whatever dirt is left.
void wash_view::raiseBubbles() {
    soapParticle->setPosition(toolSprites[kShampoo]->getPosition());
    const Rect box = toolBox();
    for (Sprite* b : bubbles) {
        if (b->isVisible() || !cleaning::touches(box, cleaning::squareFromCentre(b, kBubbleSquare, kBubbleSquare, m_layout)))
            continue;
        b->setVisible(true);
        const float a = between(0.45, 0.55), c = between(0.55, 0.65);
        b->runAction(Sequence::create(
            DelayTime::create(0.2f),
            RepeatForever::create(Sequence::create(ScaleTo::create(a, a * m_layout.sx, a * m_layout.sy),
                                                   ScaleTo::create(c, c * m_layout.sx, c * m_layout.sy)))));
        ++rubCount;
        log("counter  %d", rubCount);
        cleaning::rubSound(background, kRubSound, rubSoundId);
        if (rubCount >= bubbleCount) {
            endStep(kShampoo);
            return;
        }
    }
    for (Sprite* d : dirtSpots) {
        if (!cleaning::touches(box, d->getBoundingBox())) continue;
        const int o = d->getOpacity();
        // Each move over a spot takes 5 off its opacity: from 255, 50 moves bring it to 5 and the
        // next one to 0.
        if (o > 5) {
            log("Corvel opactiyuuuu %d", o);
            d->setOpacity(clampByte(o - 5));
        } else if (o == 5) {
            d->setOpacity(0);
        }
    }
}

// The soaping step in reverse. With 12 bubbles, 12 were raised, the count went back to 0, and 12
// have to be hidden here.
void wash_view::rinseBubbles() {
    Sprite* tool = toolSprites[kShower];
    showerParticle->setPosition({tool->getPositionX() - kShowerLead * m_layout.sx, tool->getPositionY()});
    const Rect box = toolBox();
    for (Sprite* b : bubbles) {
        if (!b->isVisible() || !cleaning::touches(box, cleaning::squareFromCentre(b, kBubbleSquare, kBubbleSquare, m_layout)))
            continue;
        b->setVisible(false);
        ++rubCount;
        log("counter  %d", rubCount);
        if (rubCount >= bubbleCount) {
            endStep(kShower);
            return;
        }
    }
}

void wash_view::wipeDrops() {
    Sprite* tool = toolSprites[kWiper];
    const Rect box = toolBox();
    for (Sprite* d : drops) {
        // Tests visibility, not opacity, so a drop that is faded out in its blink can still be
        // wiped.
        if (!d->isVisible() || !cleaning::touches(box, d->getBoundingBox())) continue;
        d->setVisible(false);
        // The vehicle's opacity doubles as a flag for the hold. The first wiped drop sets it to
        // 254 and restarts the particles; later drops find 254 and leave them running. release
        // sets 255 again for the next hold.
        if (vehicleSprite && vehicleSprite->getOpacity() == 255) {
            vehicleSprite->setOpacity(254);
            wipeParticle->resetSystem();
            wipeParticle->setPosition(tool->getPosition());
        }
        ++rubCount;
        log("%d gjdgkjdkgdkgdgk", rubCount);
        cleaning::rubSound(background, kRubSound, rubSoundId);
        if (rubCount == dropCount) {
            endStep(kWiper);
            return;
        }
    }
    wipeParticle->setPosition(tool->getPosition());
}

// Called from the move routines while the finger is still down, so it does the work of release
// itself.
void wash_view::endStep(int tool) {
    auto pause = [this] {
        heldOrder.restore(); // home again, drawn where it was before
        // The finger is still down: with 0 here its remaining moves are ignored and its lift does
        // not run release on a tool already home.
        heldTool = 0;
        touch_off(0);
        scheduleOnce([this](float dt) { touch_on(dt); }, "touch_on", kTouchPause);
    };
    AudioEngine& audio = AudioEngine::getInstance();
    switch (tool) {
    case kShampoo:
        for (Sprite* d : dirtSpots) d->setOpacity(0);
        sparkleParticle->resetSystem();
        soapParticle->stopSystem();
        audio.stopEffect(rubSoundId);
        toolSprites[kShampoo]->setPosition(toolHomes[kShampoo]);
        pause();
        check_opecatity(1, kShower);
        appriciation();
        break;
    case kShower:
        appriciation();
        // Shows the drops before the wiper is lit, as wipeDrops skips hidden ones.
        show_facedrop();
        sparkleParticle->resetSystem();
        showerParticle->stopSystem();
        audio.stopEffect(rubSoundId);
        toolSprites[kShower]->setPosition(toolHomes[kShower]);
        pause();
        check_opecatity(1, kWiper);
        // check_opecatity has just dimmed only tool 1, so the shower, number 3, is dimmed here.
        toolSprites[kShower]->setOpacity(cleaning::kWaiting);
        break;
    // The last step lights no further tool, so all three end up dimmed and none can be picked up
    // again.
    case kWiper:
        appriciation();
        sparkleParticle->resetSystem();
        wipeParticle->stopSystem();
        audio.stopEffect(rubSoundId);
        toolSprites[kWiper]->setPosition(toolHomes[kWiper]);
        toolSprites[kWiper]->setOpacity(cleaning::kWaiting);
        pause();
        starParticle->resetSystem();
        if (Wash_Star) Wash_Star->call_level_complete();
        break;
    default: break;
    }
}

void wash_view::onTouchEnded(Touch*, Event*) { release(); }

void wash_view::onTouchCancelled(Touch*, Event*) { release(); }

// Ends a hold before the step is complete. rubCount, bubbles, drops and dirt keep their state, so
// the next pick-up carries on from there.
void wash_view::release() {
    if (heldTool <= 0) return;
    switch (heldTool) {
    case kShampoo: soapParticle->stopSystem(); break;
    case kWiper:
        wipeParticle->stopSystem();
        if (vehicleSprite) vehicleSprite->setOpacity(255);
        break;
    case kShower: showerParticle->stopSystem(); break;
    default: break;
    }
    AudioEngine::getInstance().stopEffect(rubSoundId);
    Sprite* tool = toolSprites[heldTool];
    tool->setTexture(toolPictures[heldTool]);
    tool->setPosition(toolHomes[heldTool]);
    heldOrder.restore();
    heldTool = 0;
}
