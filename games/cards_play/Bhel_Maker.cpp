/*
 * Runs a bowl-filling game: ten ingredients, then a spoon, are dragged to a bowl in a fixed order.
 * Opacity is the lock: an item can be picked up at exactly 255, while waiting and finished ones
 * sit at 250. A drag that meets the drop zone switches touches off and starts timed actions, which
 * pour pieces or sauce, bring up that item's bowl layer and end in finishItem, where the next item
 * is lit. The spoon instead stirs through Mix_Bhel and ends in DoneScren. Both routes must switch
 * touches on again, or the scene stays locked.
 */
#include "games/cards_play/Bhel_Maker.h"

#include "core/overlay/StarCount.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/services/random/random_sources.h"
#include "engine/visuals/animate.h"
#include "engine/visuals/frame_animation.h"

#include <cmath>

using namespace engine;

// Handed to putOverlay in init. While it is null, DoneScren still praises and claps but reports no
// completed level.
StarCount* BhelStar = nullptr;

namespace {

// How an item empties: Solid throws pieces, Sauce runs the stream while its bowl layer fades in,
// and Stir is the spoon, whose pose stays blank because onTouchMoved builds its path.
enum class Pour { Solid, Sauce, Stir };

// One row of the table of items (item n at index n - 1).
struct ItemRow {
    // Home and pose are design coordinates, so they must go through the layout scale before an
    // action uses them.
    Vec2 home;
    Vec2 pose;
    float poseAngle;
    Pour pour;
    int zHome; // its z once it is home after the transfer
};
// Row order is the order of play, since finishItem lights item n + 1. The array in item() and, for
// the first ten rows, kBowlPictures must keep the same order.
constexpr ItemRow kItems[Bhel_Maker::kItems] = {
    {{755, 158}, {330, 312}, 30, Pour::Solid, 3},
    {{697, 73}, {330, 312}, 30, Pour::Solid, 3},
    {{945, 301}, {281, 335}, 80, Pour::Solid, 3},
    {{77, 137}, {366, 353}, 90, Pour::Sauce, 3},
    {{765, 312}, {281, 335}, 80, Pour::Solid, 3},
    {{178, 137}, {366, 353}, 90, Pour::Sauce, 2},
    {{88, 311}, {281, 335}, 80, Pour::Solid, 2},
    {{284, 307}, {281, 335}, 80, Pour::Solid, 2},
    {{278, 137}, {366, 355}, 90, Pour::Sauce, 3},
    {{911, 102}, {330, 312}, 30, Pour::Solid, 3},
    {{445, 72}, {}, 0, Pour::Stir, 1},
};

// Item n's layer is at index n - 1: item 5, the sev bag, brings up Bhel_Main_sev.png at index 4.
constexpr const char* kBowlPictures[Bhel_Maker::kBowlLayers] = {
    "Bhel_Main_tometo.png",      "Bhel_Main_onian.png",      "Bhel_Main_pufrice.png", "Bhel_Main_imli.png",
    "Bhel_Main_sev.png",         "Bhel_Main_greenchili.png", "Bhel_Main_peanut.png",  "Bhel_Main_puri.png",
    "Bhel_Main_tomatosauce.png", "Bhel_Main_pasley.png"};

// The pieces a solid ingredient launches: the picture (a "%d" drawn from 1 to `pictures`), the y range,
// the start factor and the z.
struct Launcher {
    int item;
    const char* picture;
    int pictures;
    int yFrom, yTo;
    // Scale at which a piece appears, as a factor of the mean layout scale; in flight it changes
    // to a random factor between 0.5 and about 1.05.
    float startFactor;
    int z;
};
// Items 4, 6 and 9 are sauces and have no row here. A name holding %d needs pictures above 1,
// because launch formats the name just in that case.
constexpr Launcher kLaunchers[] = {
    {1, "Use_Tomato_%d.png", 6, 292, 310, 0.2f, 50}, {2, "Use_Onion_%d.png", 7, 292, 310, 0.2f, 50},
    {3, "Use_pufrice.png", 1, 300, 330, 1, 5},       {5, "Use_Sev_flow.png", 1, 300, 330, 1, 5},
    {7, "Use_peanut_1.png", 1, 310, 340, 1, 5},      {8, "Use_Puri_%d.png", 6, 310, 340, 1, 5},
    {10, "Use_Pasley_%d.png", 2, 310, 340, 1, 50},
};

struct SauceRow {
    int item;
    const char* frames[3];
};
constexpr SauceRow kSauces[] = {
    {4, {"Imli_Saup_1.png", "Imli_Saup_2.png", "Imli_Saup_3.png"}},
    {6, {"GreenChili_Saup_1.png", "GreenChili_Saup_2.png", "GreenChili_Saup_3.png"}},
    {9, {"Tometo_Saup_1.png", "Tometo_Saup_2.png", "Tometo_Saup_3.png"}},
};

// idleAnimationbhel draws an index from 0 to 9, so a change in the number of names must be matched
// there.
constexpr const char* kIdles[] = {"Down", "Full_Happy",      "Happy_EB",      "Idle_Cross_Looking", "Right",
                                  "Left", "Left_Down_Cross", "Left_Up_Cross", "Right_Down_Cross",   "Right_Up_Cross"};

constexpr Vec2 kDropZone{504, 294};
constexpr Vec2 kHintTarget{498, 253};
constexpr float kWalkSeconds = 8;

// Items count from 1 and there is no range check, so a heldItem of 0 must not get here.
const ItemRow& rowOf(int item) { return kItems[item - 1]; }

const Launcher* launcherOf(int item) {
    for (const Launcher& l : kLaunchers)
        if (l.item == item) return &l;
    return nullptr;
}

// lrand48() times 2^-31: a fraction in [0, 1).
float fraction() { return static_cast<float>(std::ldexp(static_cast<double>(RandomSources::shared().lrand48()), -31)); }

int uniform(int a, int b) { return RandomSources::shared().uniformInt(a, b); }

} // namespace

Scene* Bhel_Maker::createScene() { return kit::sceneOf<Bhel_Maker>("Bhel_Maker"); }

// Gives null outside the table. The sprites are read at each call, so an item can be used once
// init has created it.
Sprite* Bhel_Maker::item(int n) const {
    const std::array<Sprite*, kItems> all = {
        tomatoDish, onionDish, puffRiceBag,       imliBottle,  sevBag, greenChilliBottle,
        peanutBox,  puriBox,   tomatoSauceBottle, parsleyDish, spoon};
    return n >= 1 && n <= kItems ? all[static_cast<size_t>(n - 1)] : nullptr;
}

// The spoon has no layer of its own, so it gives null, as does 0.
Sprite* Bhel_Maker::bowlLayerOf(int item) const {
    return item >= 1 && item <= kBowlLayers ? bowlLayers[static_cast<size_t>(item - 1)] : nullptr;
}

bool Bhel_Maker::init() {
    if (!Layer::init()) return false;
    m_layout = cards_kit::layout();
    const LayoutScale& s = m_layout;
    isHolding = false;
    mixStage = 0;
    cards_kit::putOverlay(this, BhelStar, {.z = 50, .doneShown = true, .mascotScale = 0});

    auto picture = [this, &s](const std::string& file, Vec2 design, int z) {
        return cards_kit::addPicture(this, file, design, z, s);
    };
    auto onDish = [](Sprite* dish, const char* file) {
        Sprite* food = Sprite::create(file);
        const Size size = dish->getContentSize();
        food->setPosition({size.width / 2, size.height / 2});
        dish->addChild(food);
        return food;
    };

    background = picture("04_Shadow_Matching_Sent.png", {512, 384}, 0);
    mascot = Figure::create("pelko.json", "pelko.atlas", 1);
    if (mascot) {
        mascot->setPosition(s.at(-285, 50));
        mascot->setScale(s.mean());
        mascot->setAnimation(0, "Side_Walk_Step_02", true);
        addChild(mascot, 0);
    }
    table = picture("Bhel_Table.png", {512, 131}, 0);
    dishShadow = picture("Bhel_DishShadow.png", {508, 109}, 0);
    bowl = picture("Bhel_Bowl.png", {512, 180}, 0);
    spoon = picture("Bhel_spoon.png", rowOf(kSpoon).home, 0);
    // 250 looks almost solid but fails the test for 255 in onTouchBegan, so the spoon cannot be
    // taken until finishItem lights it.
    spoon->setOpacity(250);
    // The bowl is drawn in two parts, the back at z 0 and this front at 3. The food layers, the
    // mix picture and the stream lie between them at 2, so the food appears to be inside.
    bowlFront = picture("Bhel_BowlFront.png", {512, 180}, 3);
    // The layers share one place and start fully transparent; each is raised later by its own
    // item's pieces or sauce.
    for (int k = 0; k < kBowlLayers; ++k) {
        bowlLayers[static_cast<size_t>(k)] = picture(kBowlPictures[k], {515, 191}, 2);
        bowlLayers[static_cast<size_t>(k)]->setOpacity(0);
    }
    mixPicture = picture("Bhel_Mix_1.png", {514, 179}, 2);
    mixPicture->setVisible(false);
    mixPicture->setOpacity(250);
    // Stays hidden, as just its bounding box is used: it is the target a dragged item has to
    // touch.
    dropZone = picture("close_Dummy.png", kDropZone, -1);
    dropZone->setVisible(false);

    tomatoDish = picture("Bhel_Use_dish.png", rowOf(1).home, 0);
    tomatoOnDish = onDish(tomatoDish, "Use_tometo.png");
    onionDish = picture("Bhel_Use_dish.png", rowOf(2).home, 0);
    onionOnDish = onDish(onionDish, "Use_Onion.png");
    parsleyDish = picture("Bhel_Use_dish.png", rowOf(10).home, 0);
    parsleyOnDish = onDish(parsleyDish, "Use_Pasley.png");
    puffRiceBag = picture("Use_puffrice_bag.png", rowOf(3).home, 0);
    sevBag = picture("Use_sev_bag.png", rowOf(5).home, 3);
    peanutBox = picture("Use_peanut_box.png", rowOf(7).home, 0);
    puriBox = picture("Use_puri_box.png", rowOf(8).home, 0);
    imliBottle = picture("Use_Imli_Shadow.png", rowOf(4).home, 0);
    greenChilliBottle = picture("Use_Greenchilli_Shadow.png", rowOf(6).home, 0);
    tomatoSauceBottle = picture("Use_tomato_Shadow.png", rowOf(9).home, 3);
    for (Sprite* bottle : {imliBottle, greenChilliBottle, tomatoSauceBottle}) bottle->setFlippedX(true);
    // Leaves out item 1, which keeps its full opacity and is therefore the first that can be
    // picked up.
    for (int n = 2; n <= 10; ++n) item(n)->setOpacity(250);
    stream = picture("Imli_Saup_3.png", {502, 245}, 2);
    stream->setVisible(false);

    hintHand = picture("corvel_Hand.png", rowOf(1).home, 50);
    hintHand->setAnchorPoint({0.75f, 1.0f});
    hintHand->setRotation(-50);
    hintHand->setOpacity(0);
    // One round takes 3.2 s: 0.1 fading in, 1.5 waiting, 1.5 moving to the bowl and 0.1 fading
    // out. The hand is put back on the dish while transparent, so the jump is not seen.
    hintHand->runAction(RepeatForever::create(Sequence::create(
        FadeIn::create(0.1f), DelayTime::create(1.5f), MoveTo::create(1.5f, s.at(kHintTarget.x, kHintTarget.y)),
        FadeOut::create(0.1f), Place::create(tomatoDish->getPosition()))));

    // Touches, switched off at the end of init, return when the mascot's walk is over. Without a
    // mascot a timer of the same 8 s does it; otherwise the game could not be started.
    if (mascot)
        mascot->runAction(Sequence::create(MoveTo::create(kWalkSeconds, s.at(485, 50)),
                                           CallFunc::create([this] { Ideal_EB(); }),
                                           CallFunc::create([] { Touch_Enable(); })));
    else
        scheduleOnce([](float) { Touch_Enable(); }, "Touch_Enable", kWalkSeconds);
    pulse(tomatoDish);
    scheduleOnce([](float) { Start_Vocal(); }, "Start_Vocal", 1.5f);
    kit::listenToTouches(this);
    Touch_Disable();
    return true;
}

// The lit item's pulse: 0.9 times the layout scale in 0.5 s and back, forever.
void Bhel_Maker::pulse(Sprite* it) const {
    it->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(0.5f, 0.9f * m_layout.sx, 0.9f * m_layout.sy),
                                                         ScaleTo::create(0.5f, m_layout.sx, m_layout.sy))));
}

void Bhel_Maker::Ideal_EB() {
    if (!mascot) return;
    mascot->clearTrack(0);
    mascot->setAnimation(0, "Idle_EB", true);
    // Every 3 s a random pose from kIdles replaces what the mascot is doing, the looping Idle_EB
    // included.
    schedule([this](float dt) { idleAnimationbhel(dt); }, "idleAnimationbhel", 3);
}

void Bhel_Maker::idleAnimationbhel(float) {
    if (!mascot) return;
    const int pick = uniform(0, 9);
    mascot->clearTracks();
    mascot->setAnimation(0, kIdles[pick], false);
}

void Bhel_Maker::Clap_Animation() {
    if (mascot) {
        mascot->clearTrack(0);
        mascot->setAnimation(0, "Clap", false);
    }
    // Restarting the timer gives the clap a full 3 s; a tick already due would cut it short.
    unschedule("idleAnimationbhel");
    schedule([this](float dt) { idleAnimationbhel(dt); }, "idleAnimationbhel", 3);
}

void Bhel_Maker::appriciation() { kit::playPraise(); }

bool Bhel_Maker::onTouchBegan(Touch* touch, Event*) {
    touchPoint = kit::touchIn(this, touch);
    // While one item is held, a further touch picks up nothing.
    if (isHolding) return true;
    for (int n = 1; n <= kItems; ++n) {
        Sprite* it = item(n);
        // The exact test on 255 passes over items that wait or are finished, even when their boxes
        // overlap the lit one.
        if (!it->getBoundingBox().containsPoint(touchPoint) || it->getOpacity() != 255) continue;
        kit::playTap();
        if (n == 1) {
            hintHand->stopAllActions();
            hintHand->setVisible(false);
        }
        heldOrder.raise(it, 10);
        // Ends the pulse, which may leave the item anywhere between 0.9 and 1 times the layout
        // scale; that is why the layout is applied again next.
        it->stopAllActions();
        cards_kit::stretched(it, m_layout);
        heldItem = n;
        isHolding = true;
        // The spoon is placed at the touch point itself and needs no offset. Other items keep the
        // spot they were grabbed by: a touch at (760, 160) on a dish at (755, 158) stores (5, 2),
        // which onTouchMoved subtracts.
        if (n == kSpoon)
            it->runAction(RotateTo::create(0.2f, -90));
        else
            grabOffset = touchPoint - it->getPosition();
        break;
    }
    return true;
}

void Bhel_Maker::onTouchMoved(Touch* touch, Event*) {
    touchPoint = kit::touchIn(this, touch);
    if (!isHolding) return;
    const int n = heldItem;
    Sprite* it = item(n);
    it->setPosition(n == kSpoon ? touchPoint : touchPoint - grabOffset);
    // Overlapping the drop zone is enough to start the transfer; the finger need not lift.
    if (!it->getBoundingBox().intersectsRect(dropZone->getBoundingBox())) return;
    Touch_Disable();
    // Cleared so that the lift that follows finds nothing held and sendHome does not pull the item
    // away from the bowl.
    isHolding = false;
    heldOrder.forget(); // over the bowl: the transfer gives it its z
    const LayoutScale& s = m_layout;
    if (n == kSpoon) {
        heldItem = kSpoon;
        it->setLocalZOrder(1);
        auto pass = [&s](Vec2 to, float angle) {
            return Spawn::create(MoveTo::create(0.5f, s.at(to.x, to.y)), RotateTo::create(0.5f, angle));
        };
        std::vector<FiniteTimeAction*> steps = {MoveTo::create(0.2f, s.at(508, 231))};
        // Each round is three passes of 0.5 s and then one Mix_Bhel. With five rounds and 0.2 s at
        // either end, the spoon is busy for 7.9 s.
        for (int k = 0; k < 5; ++k) {
            steps.push_back(pass({446, 226}, -110));
            steps.push_back(pass({508, 231}, -90));
            steps.push_back(pass({586, 215}, -70));
            steps.push_back(CallFunc::create([this] { Mix_Bhel(); }));
        }
        const Vec2 home = rowOf(kSpoon).home;
        steps.push_back(Spawn::create(MoveTo::create(0.2f, s.at(home.x, home.y)), RotateTo::create(0.2f, 0)));
        steps.push_back(CallFunc::create([] { Touch_Enable(); }));
        // Back at 250 the spoon can no longer be picked up, so the stirring cannot be started
        // again.
        steps.push_back(CallFunc::create([it] { it->setOpacity(250); }));
        steps.push_back(CallFunc::create([this] { appriciation(); }));
        steps.push_back(CallFunc::create([this] { DoneScren(); }));
        it->runAction(Sequence::create(steps));
        return;
    }
    const ItemRow& row = rowOf(n);
    // Solids carry n along through launch and landed. A sauce must keep heldItem, because
    // Animat_LiquidFlow and Animat_LiquidFlow_Done read it to know which one is pouring.
    if (row.pour != Pour::Sauce) heldItem = 0;
    it->runAction(Sequence::create(
        Spawn::create(MoveTo::create(0.5f, s.at(row.pose.x, row.pose.y)), RotateTo::create(0.5f, row.poseAngle)),
        CallFunc::create([this, n] { launch(n); })));
}

void Bhel_Maker::onTouchEnded(Touch* touch, Event*) {
    touchPoint = kit::touchIn(this, touch);
    sendHome(false);
}

void Bhel_Maker::onTouchCancelled(Touch* touch, Event*) {
    touchPoint = kit::touchIn(this, touch);
    sendHome(true);
}

// A lift outside the bowl: the item slides home in 0.2 s with touches off
// meanwhile; a cancelled touch is no lift, the item is drawn as before it was held.
void Bhel_Maker::sendHome(bool cancelled) {
    // Lifts that follow a miss or a started transfer end here; going on would schedule
    // Touch_Enable in the middle of a pour.
    if (!isHolding) return;
    isHolding = false;
    Touch_Disable();
    scheduleOnce([](float) { Touch_Enable(); }, "Touch_Enable", 0.2f);
    Sprite* it = item(heldItem);
    if (cancelled) {
        heldOrder.restore();
    } else {
        heldOrder.forget();
        // These z values are for a drag given up early and differ from zHome, used after a
        // transfer: item 6 gets 3 here but 2 there.
        it->setLocalZOrder(heldItem == 7 || heldItem == 8 ? 2 : 3);
    }
    const Vec2 home = m_layout.at(rowOf(heldItem).home.x, rowOf(heldItem).home.y);
    if (heldItem == kSpoon)
        it->runAction(Spawn::create(MoveTo::create(0.2f, home), RotateTo::create(0.2f, 0)));
    else
        it->runAction(MoveTo::create(0.2f, home));
}

// Called when the item has reached its pose over the bowl. A sauce goes to the stream; a solid
// throws kPieces sprites, and each of them reports to landed as it comes down.
void Bhel_Maker::launch(int n) {
    if (rowOf(n).pour == Pour::Sauce) {
        Animat_LiquidFlow();
        return;
    }
    const Launcher* l = launcherOf(n);
    if (!l) return;
    const LayoutScale& s = m_layout;
    const float mean = s.mean();
    for (int k = 0; k < kPieces; ++k) {
        const std::string file =
            l->pictures > 1 ? format(l->picture, uniform(1, l->pictures)) : std::string(l->picture);
        Sprite* piece = Sprite::create(file);
        piece->setPosition({358 * s.sx, static_cast<float>(uniform(l->yFrom, l->yTo)) * s.sy});
        // Scale 0 keeps the piece unseen until its delay is over and the callback gives it its
        // start scale.
        piece->setScale(0);
        addChild(piece, l->z);
        // Three separate draws: u1 sets the flight time (0.5 to 1.5 s), u2 the final scale and u3
        // the delay (0.5 to 1.5 s), so the pieces land spread out over time, the last within about
        // 3 s.
        const float u1 = fraction(), u2 = fraction(), u3 = fraction();
        const float flight = 0.5f + u1;
        const float turn = static_cast<float>(uniform(600, 720));
        // The jump ends to the right and lower: from (358, 300) with a = 100 and b = 90 a piece
        // lands at (458, 210) in design units, and h is the height of its arc.
        const float a = static_cast<float>(uniform(80, 200)), b = static_cast<float>(uniform(80, 100)),
                    h = static_cast<float>(uniform(10, 15));
        const float start = l->startFactor * mean;
        piece->runAction(Sequence::create(
            DelayTime::create(0.5f + u3), CallFunc::create([piece, start] { piece->setScale(start); }),
            Spawn::create(ScaleTo::create(flight, (0.5f + 0.55f * u2) * mean), RotateTo::create(flight, turn),
                          JumpBy::create(flight, {a * s.sx, -b * s.sy}, h * s.sy, 1)),
            CallFunc::create([this, n] { landed(n); }), RemoveSelf::create()));
    }
}

// Named forms of launch, one for each item that has a row in kLaunchers.
void Bhel_Maker::Tometo_Piese() { launch(1); }
void Bhel_Maker::Onion_Piese() { launch(2); }
void Bhel_Maker::PuffRice_Piese() { launch(3); }
void Bhel_Maker::Sev_Piese() { launch(5); }
void Bhel_Maker::Peanut_Piese() { launch(7); }
void Bhel_Maker::Puri_Piese() { launch(8); }
void Bhel_Maker::Pasley_Piese() { launch(10); }

// One landed piece: the food on a dish goes down by 5 and the bowl layer up by 5;
// a bag's or box's bowl layer goes up by 5. The 50th piece finishes the item.
void Bhel_Maker::landed(int n) {
    Sprite* layer = bowlLayerOf(n);
    // Items 3, 5, 7 and 8 have no food sprite, so their bowl layer does the counting: 50 pieces of
    // 5 reach 250.
    Sprite* food = n == 1 ? tomatoOnDish : n == 2 ? onionOnDish : n == 10 ? parsleyOnDish : nullptr;
    if (!layer) return;
    layer->setOpacity(clampByte(layer->getOpacity() + 5));
    if (food) {
        food->setOpacity(clampByte(food->getOpacity() - 5));
        // The food starts at 255, so 50 steps of 5 bring it to exactly 5. Another start value or
        // step could jump past 5, and the item would then never finish.
        if (food->getOpacity() != 5) return;
        food->setOpacity(0);
    } else if (layer->getOpacity() < 250) {
        return;
    }
    // Makes up the remainder, as 50 steps bring the layer to just 250.
    layer->setOpacity(255);
    finishItem(n);
}

void Bhel_Maker::Tometo_Opacity() { landed(1); }
void Bhel_Maker::Onion_Opacity() { landed(2); }
void Bhel_Maker::PuffRice_Opacity() { landed(3); }
void Bhel_Maker::Sev_Opacity() { landed(5); }
void Bhel_Maker::Peanut_Opacity() { landed(7); }
void Bhel_Maker::Puri_Opacity() { landed(8); }
void Bhel_Maker::Pasley_Opacity() { landed(10); }

void Bhel_Maker::Animat_LiquidFlow() {
    const SauceRow* sauce = nullptr;
    for (const SauceRow& r : kSauces)
        if (r.item == heldItem) sauce = &r;
    if (!sauce) return;
    stream->setVisible(true);
    stream->stopAllActions();
    if (auto* run = Animate::create(
            FrameAnimation::createWithFiles({sauce->frames[0], sauce->frames[1], sauce->frames[2]}, 0.1f)))
        stream->runAction(run);
    // The fade decides how long the pour lasts: 0.2 s of delay plus 1 s, so the end is called
    // after 1.2 s, whereas the three stream frames take just 0.3 s.
    bowlLayerOf(heldItem)->runAction(Sequence::create(DelayTime::create(0.2f), FadeTo::create(1, 255),
                                                      CallFunc::create([this] { Animat_LiquidFlow_Done(); })));
}

void Bhel_Maker::Animat_LiquidFlow_Done() {
    stream->setVisible(false);
    // heldItem still names this sauce, because touches have been off since the transfer began.
    finishItem(heldItem);
}

// Common end of solids and sauces: the item slides home in 0.5 s, and then touches return, its
// opacity drops to 250 and the mascot claps.
void Bhel_Maker::finishItem(int n) {
    Sprite* it = item(n);
    const ItemRow& row = rowOf(n);
    it->runAction(Sequence::create(
        Spawn::create(MoveTo::create(0.5f, m_layout.at(row.home.x, row.home.y)), RotateTo::create(0.5f, 0)),
        CallFunc::create([] { Touch_Enable(); }), CallFunc::create([it] { it->setOpacity(250); }),
        CallFunc::create([this] { Clap_Animation(); })));
    it->setLocalZOrder(row.zHome);
    appriciation();
    Sprite* next = item(n + 1);
    if (!next) return;
    // Lit at once, yet it cannot be taken until the slide home has ended and touches are on again.
    // After item 10 this is the spoon.
    next->setOpacity(255);
    pulse(next);
}

// Called once per stirring round. The stage goes 0, 2, 3, 4, 5, so the five calls show Bhel_Mix_1,
// 2, 3 and 2 again, and the fifth leaves the picture alone.
void Bhel_Maker::Mix_Bhel() {
    if (mixStage == 0) {
        // The separate food layers give way to the single mix picture, which lies at the same z
        // and would otherwise be drawn together with them.
        for (Sprite* layer : bowlLayers) layer->setVisible(false);
        mixPicture->setVisible(true);
        mixStage = 2;
        return;
    }
    if (mixStage == 2 || mixStage == 4)
        mixPicture->setTexture("Bhel_Mix_2.png");
    else if (mixStage == 3)
        mixPicture->setTexture("Bhel_Mix_3.png");
    ++mixStage;
}

// Last step of the spoon's sequence, reached after touches are back on.
void Bhel_Maker::DoneScren() {
    appriciation();
    Clap_Animation();
    if (BhelStar) BhelStar->call_level_complete();
}
