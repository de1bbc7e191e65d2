/*
 * Shows a boy or girl figure with garment buttons beside it and changes the clothes by switching
 * slot alphas. A tap goes from onTouchBegan through changeFor to a named method, which ends in
 * changeGarment for independent garments or in dressRule for the girl's dress, trousers and top,
 * which depend on one another. Both read garmentIndex, the variant to show next, and advance it
 * after showing. Default_Hide has to run after the figure is made and before the first tap. The
 * entry of the buttons and the idle moves run on timers started by init.
 */
#include "games/cards_play/DressUp.h"

#include "core/overlay/StarCount.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"
#include "core/state/globals.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/services/random/random_sources.h"

#include <vector>

using namespace engine;

std::string dressUpKey;
StarCount* o_DressUp = nullptr;

namespace {

// One garment of a figure: its variant slots (printf names, one or two), the
// variants hidden before one is shown, the figure's own slots it replaces, the
// index cycle and where the sparkle goes.
struct Garment {
    // Each pattern holds a single %d for the variant number. A garment with two patterns, like the
    // girl's shoes, shows the same number in both, so left and right match.
    std::vector<const char*> variants;
    // May exceed cycleTo: the boy's sixth variants are hidden, but the cycle 1 to 5 does not bring
    // them up.
    int hiddenTo;
    // Empty in all the girl's rows; her own slots Skute and Dress are switched in dressRule.
    std::vector<const char*> defaults;
    int cycleTo;
    Vec2 sparkle;
};

const std::array<Garment, 4> kBoyGarments = {{
    {{"T-Shirt/T_shirt_%d"}, 6, {"Hand_L_lower_Arm", "Hand_R_Lower_Arm", "T_Shirt"}, 5, {499, 341}},
    {{"Pant/Pant_%d"}, 6, {"Pant"}, 5, {497, 209}},
    {{"Glass/Glass_%d"}, 6, {}, 5, {500, 494}},
    {{"Shose/Shose_%d"}, 6, {"Lag_R_01", "Lag_L_01"}, 5, {509, 110}},
}};

// The girl's buttons 1, 2 and 4 follow the dress rule; their rows give the shown variant, cycle and sparkle.
const std::array<Garment, 7> kGirlGarments = {{
    {{"Dressup/Full_Dress/Dress_%d"}, 5, {}, 5, {499, 290}},
    {{"Dressup/Pant/Pant_%d"}, 5, {}, 5, {513, 199}},
    {{"Dressup/blusher/blusher_%d"}, 6, {}, 6, {470, 394}},
    {{"Dressup/T_shirt/T_shirt_%d"}, 5, {}, 5, {501, 313}},
    {{"Dressup/Ring/Ring_%d"}, 6, {}, 6, {502, 560}},
    {{"Dressup/Glass/Glass_%d"}, 6, {}, 6, {501, 443}},
    {{"Dressup/Shose/Left/Shose_%d", "Dressup/Shose/Right/Shose_%d"}, 5, {}, 5, {500, 84}},
}};
// Button numbers count from 1, so the matching rows of kGirlGarments are one lower.
constexpr int kGirlDress = 1, kGirlPants = 2, kGirlTop = 4;

constexpr const char* kDress = "Dressup/Full_Dress/Dress_%d";
constexpr const char* kTop = "Dressup/T_shirt/T_shirt_%d";
constexpr const char* kPants = "Dressup/Pant/Pant_%d";
// Dresses 2 and 5 have side parts in slots of their own, which must be switched along with the
// main one.
constexpr const char* kDressParts[] = {"Dressup/Full_Dress/Dress_2_L", "Dressup/Full_Dress/Dress_5_L",
                                       "Dressup/Full_Dress/Dress_2_R", "Dressup/Full_Dress/Dress_5_R"};

struct Look {
    const char* skeleton;
    const char* atlas;
    Vec2 at;
    float scale;
    Vec2 shadow;
    const char* button;
};
constexpr Look kBoy{"Boy_Character_Dressup16.json", "Boy_Character_Dressup.atlas", {505, 80}, 0.8f, {506, 85},
                    "DressUP_Button_%d.png"};
constexpr Look kGirl{"girls_charecter_Dressup.json", "girls_charecter_Dressup.atlas", {508, 61}, 0.6f, {505, 68},
                     "DressUP_Button_Girl_%d.png"};
constexpr Vec2 kBoyHomes[] = {{153, 482}, {153, 250}, {858, 482}, {862, 250}};
constexpr Vec2 kBoyStarts[] = {{-300, 482}, {-300, 250}, {1400, 482}, {1400, 250}};
constexpr Vec2 kGirlHomes[] = {{108, 530}, {108, 343}, {108, 160}, {735, 160}, {927, 530}, {927, 343}, {927, 160}};
// The fourth button starts below the screen and rises; the others come in from the left or right.
// The order has to match kGirlHomes, since init pairs the two by index.
constexpr Vec2 kGirlStarts[] = {{-300, 530}, {-300, 343}, {-300, 160}, {735, -300},
                                {1400, 470}, {1400, 285}, {1400, 98}};

constexpr const char* kBoyIdles[] = {"Down",           "Right",           "Left",          "Right_cross_Down",
                                     "Right_cross_Up", "Left_Down_Cross", "Left_UP_Crossa"};
// Left and Left_Down_Cross stand in the list twice, so with an even draw over the nine indices
// each comes up 2 times in 9.
constexpr const char* kGirlIdles[] = {
    "Dowan",         "Right",           "Left", "Right_Down_Cross", "Right_Up_Cross", "Left_Down_Cross",
    "Left_Up_Cross", "Left_Down_Cross", "Left"};

std::string slotOf(const char* pattern, int n) { return format(pattern, n); }

// The index after `index` in the cycle 1..cycleTo.
int nextInCycle(int index, int cycleTo) { return index < cycleTo ? index + 1 : 1; }

} // namespace

Scene* DressUp::createScene(const char* key) {
    // A null key becomes an empty string. Like any key other than Boy and Girl, it makes init show
    // the girl's figure without buttons.
    dressUpKey = key ? key : "";
    return kit::sceneOf<DressUp>("DressUp");
}

bool DressUp::init() {
    if (!Layer::init()) return false;
    m_layout = cards_kit::layout();
    const LayoutScale& s = m_layout;
    // Variants count from 1; a 0 left here would make the first tap ask for a slot such as Pant_0.
    garmentIndex.fill(1);
    pantsChosen = topChosen = false;
    cards_kit::putOverlay(this, o_DressUp, {.z = 100, .doneShown = true, .mascotScale = 0});
    isInfinite = true;
    isBoy = dressUpKey == "Boy";
    buttonCount = isBoy ? 4 : (dressUpKey == "Girl" ? 7 : 0);

    const float centreX = Director::getInstance()->getWinSize().width / 2;
    backdrop = Sprite::create("tens_ones_bg.png");
    backdrop->setPosition({centreX, 368 * s.sy});
    backdrop->setScale(s.sx, 1.05f * s.sy);
    addChild(backdrop, 0);
    backdropTop = Sprite::create("tens_ones_bg_2.png");
    backdropTop->setPosition({centreX, 370 * s.sy});
    backdropTop->setScale(1.05f * s.sx, s.sy);
    addChild(backdropTop, 0);

    const Look& look = isBoy ? kBoy : kGirl;
    shadow = Sprite::create("Shadow.png");
    shadow->setPosition(s.at(look.shadow.x, look.shadow.y));
    cards_kit::stretched(shadow, s);
    addChild(shadow, 0);
    figure = Figure::create(look.skeleton, look.atlas, 1);
    if (figure) {
        figure->setToSetupPose();
        figure->setAnimation(0, "Idle", true);
        figure->setPosition(s.at(look.at.x, look.at.y));
        figure->setScale(look.scale); // the figure's own scale, not the layout's
        addChild(figure, 0);
    }

    for (int k = 0; k < buttonCount; ++k) {
        const Vec2 home = isBoy ? kBoyHomes[k] : kGirlHomes[k];
        const Vec2 start = isBoy ? kBoyStarts[k] : kGirlStarts[k];
        // Kept in design coordinates; m_layout.at converts them where they are used.
        buttonHomes[k] = home;
        buttonStarts[k] = start;
        Sprite* b = Sprite::create(format(look.button, k + 1));
        b->setPosition(s.at(start.x, start.y));
        b->setScale(1.05f * s.sx, s.sy);
        addChild(b, 0);
        buttons[k] = b;
    }

    sparkle = ParticleSystem::create("sparkles (1).plist", false);
    sparkle->setPosition(s.at(265, 420));
    cards_kit::stretched(sparkle, s);
    addChild(sparkle, 50);

    // The looping Idle set above plays until the first of these calls, five seconds in. From then
    // on each call puts a one-shot move on the same track.
    schedule([this](float) { isBoy ? Boy_IdealAnimation() : Girl_IdealAnimation(); }, "idle", 5);
    scheduleOnce([this](float) { Button_Entry_Effect(); }, "Button_Entry_Effect", 1);
    // Needs the figure to exist, because show does nothing without one.
    Default_Hide();

    kit::listenToTouches(this, kit::Input::TurnOn);
    // Has to follow listenToTouches, which is asked to turn input on.
    Touch_Disable(); // until the buttons are in
    return true;
}

void DressUp::Button_Entry_Effect() {
    for (int k = 0; k < buttonCount; ++k)
        buttons[k]->runAction(Sequence::create(
            DelayTime::create(0.2f * static_cast<float>(k + 1)),
            EaseBackOut::create(MoveTo::create(0.2f, m_layout.at(buttonHomes[k].x, buttonHomes[k].y)))));
    // Button k waits 0.2 * (k + 1) seconds and flies for 0.2, so the last of n lands at 0.2 * (n +
    // 1): 1.0 seconds for the boy's four, 1.6 for the girl's seven. Touches come on at that
    // moment, and this sum must follow any change to the delays above.
    scheduleOnce([](float) { Touch_Enable(); }, "Touch_Enable", 0.2f * static_cast<float>(buttonCount + 1));
}

void DressUp::show(const std::string& slot, bool shown) {
    // Without a figure this is skipped quietly, so the garment methods need no check of their own.
    if (figure) figure->setSlotAlpha(slot, shown ? 1.0f : 0.0f);
}

// Leaves the figure in its own clothes: the numbered variants and side parts go, while slots such
// as Skute and Dress for the girl, or T_Shirt and Pant for the boy, are not touched.
void DressUp::Default_Hide() {
    if (isBoy) {
        for (int n = 1; n <= 6; ++n)
            for (const char* p : {"Glass/Glass_%d", "T-Shirt/T_shirt_%d", "Pant/Pant_%d", "Shose/Shose_%d"})
                show(slotOf(p, n), false);
        return;
    }
    for (int n = 1; n <= 5; ++n) {
        for (const char* p : {kPants, kDress, kTop, "Dressup/Nackless/Nackless_%d", "Dressup/Glass/Glass_%d",
                              "Dressup/Shose/Left/Shose_%d", "Dressup/Shose/Right/Shose_%d", "Dressup/Ring/Ring_%d",
                              "Dressup/blusher/blusher_%d"})
            show(slotOf(p, n), false);
        // Two calls a pass cover the numbers 1 to 10: n = 2 hides 2 and 7.
        show(slotOf("Dressup/Earing/Earing_%d", n), false);
        show(slotOf("Dressup/Earing/Earing_%d", n + 5), false);
    }
    // Sixth variants and side parts fall outside the loop to 5 and are named one by one.
    for (const char* slot :
         {"Dressup/Glass/Glass_6", "Dressup/Ring/Ring_6", "Dressup/blusher/blusher_6", "Dressup/T_shirt/T_shirt_1_L",
          "Dressup/T_shirt/T_shirt_5_L", "Dressup/T_shirt/T_shirt_1_R", "Dressup/T_shirt/T_shirt_5_R",
          "Dressup/Nackless/Nackless_6"})
        show(slot, false);
    for (const char* part : kDressParts) show(part, false);
}

// Moves the one shared emitter and restarts it, so a quick second tap cuts the earlier burst short
// instead of adding another.
void DressUp::sparkleAt(Vec2 design) {
    sparkle->setPosition(m_layout.at(design.x, design.y));
    sparkle->resetSystem();
}

void DressUp::changeGarment(int button) {
    const Garment& g =
        isBoy ? kBoyGarments[static_cast<size_t>(button - 1)] : kGirlGarments[static_cast<size_t>(button - 1)];
    int& index = garmentIndex[static_cast<size_t>(button - 1)];
    // Hides every variant rather than the last one shown, so nothing has to record which is
    // visible. For the boy's trousers at index 5, Pant_1 to Pant_6 and his own Pant go, Pant_5
    // comes up and the index wraps to 1.
    for (const char* p : g.variants)
        for (int n = 1; n <= g.hiddenTo; ++n) show(slotOf(p, n), false);
    for (const char* slot : g.defaults) show(slot, false);
    for (const char* p : g.variants) show(slotOf(p, index), true);
    // Advanced after the show; the other way round the first tap would skip variant 1.
    index = nextInCycle(index, g.cycleTo);
    sparkleAt(g.sparkle);
}

// A dress takes away the top and the trousers; a top or trousers take away the
// dress and bring back the other half (the variant before its index, or 1).
void DressUp::dressRule(int button) {
    const Garment& g = kGirlGarments[static_cast<size_t>(button - 1)];
    int& index = garmentIndex[static_cast<size_t>(button - 1)];
    auto before = [this](int otherButton) {
        // The index stands one past the variant shown last, so a 4 here means number 3.
        const int i = garmentIndex[static_cast<size_t>(otherButton - 1)];
        return i == 1 ? 1 : i - 1;
    };
    // These marks are not cleared by a dress, so trousers chosen before it come back with the next
    // top, and a top with the next trousers.
    if (button == kGirlPants) pantsChosen = true;
    if (button == kGirlTop) topChosen = true;
    // Skute fills in for trousers, and Dress for a top, until one is chosen. A tap on a top leaves
    // Skute alone because it may still be needed below; trousers do the same for Dress, and the
    // dress button takes both away.
    if (button != kGirlTop) show("Skute", false);
    if (button != kGirlPants) show("Dress", false);
    for (int n = 1; n <= 5; ++n)
        for (const char* p : {kDress, kTop, kPants}) show(slotOf(p, n), false);
    for (const char* part : kDressParts) show(part, false);
    // Must come after the sweep above, which hides this slot too.
    show(slotOf(g.variants.front(), index), true);
    if (button == kGirlDress && (index == 2 || index == 5)) {
        show(slotOf("Dressup/Full_Dress/Dress_%d_L", index), true);
        show(slotOf("Dressup/Full_Dress/Dress_%d_R", index), true);
    } else if (button == kGirlPants) {
        // With the top's index at 3, trousers bring back T_shirt_2; with no top chosen yet, the
        // figure's own Dress slot completes the outfit.
        if (topChosen)
            show(slotOf(kTop, before(kGirlTop)), true);
        else
            show("Dress", true);
    } else if (button == kGirlTop) {
        if (pantsChosen)
            show(slotOf(kPants, before(kGirlPants)), true);
        else
            show("Skute", true);
    }
    index = nextInCycle(index, g.cycleTo);
    sparkleAt(g.sparkle);
}

void DressUp::Tshirt_Change() { changeGarment(1); }
void DressUp::Pant_Change() { changeGarment(2); }
void DressUp::Glass_Change() { changeGarment(3); }
void DressUp::Shoose_Change() { changeGarment(4); }
void DressUp::Girls_Dress_Change() { dressRule(kGirlDress); }
void DressUp::Girls_Pant_Change() { dressRule(kGirlPants); }
void DressUp::Girl_Blush_Change() { changeGarment(3); }
void DressUp::Girl_Tshirt_Change() { dressRule(kGirlTop); }
void DressUp::Girl_Crown_Change() { changeGarment(5); }
void DressUp::Girl_Glass_Change() { changeGarment(6); }
void DressUp::Girl_Shoose_Change() { changeGarment(7); }

void DressUp::appriciation() { kit::playPraise(); }

// The same number means different garments for the two figures: 3 is glasses for the boy and
// blusher for the girl. A number without a case changes nothing.
void DressUp::changeFor(int button) {
    if (isBoy) {
        switch (button) {
        case 1:
            Tshirt_Change();
            break;
        case 2:
            Pant_Change();
            break;
        case 3:
            Glass_Change();
            break;
        case 4:
            Shoose_Change();
            break;
        default:
            break;
        }
        return;
    }
    switch (button) {
    case 1:
        Girls_Dress_Change();
        break;
    case 2:
        Girls_Pant_Change();
        break;
    case 3:
        Girl_Blush_Change();
        break;
    case 4:
        Girl_Tshirt_Change();
        break;
    case 5:
        Girl_Crown_Change();
        break;
    case 6:
        Girl_Glass_Change();
        break;
    case 7:
        Girl_Shoose_Change();
        break;
    default:
        break;
    }
}

void DressUp::Boy_IdealAnimation() {
    if (!figure) return;
    figure->clearTrack(0);
    // The bounds are the first and last index of kBoyIdles and have to change with the list.
    figure->setAnimation(0, kBoyIdles[RandomSources::shared().uniformInt(0, 6)], false);
}

void DressUp::Girl_IdealAnimation() {
    if (!figure) return;
    figure->clearTrack(0);
    figure->setAnimation(0, kGirlIdles[RandomSources::shared().uniformInt(0, 8)], false);
}

bool DressUp::onTouchBegan(Touch* touch, Event*) {
    touchPoint = kit::touchIn(this, touch);
    const float mean = m_layout.mean();
    for (int k = 0; k < buttonCount; ++k) {
        Sprite* b = buttons[k];
        // A button in motion ignores the tap, so two changes from one button lie at least the 0.4
        // seconds of its pulse apart.
        if (!b->getBoundingBox().containsPoint(touchPoint) || b->getNumberOfRunningActions() > 0) continue;
        kit::playTap();
        // The lowest bit is 0 in about half the draws, so praise comes with every second tap on
        // average.
        if ((RandomSources::shared().arc4random() & 1u) == 0) appriciation();
        b->runAction(Sequence::create(ScaleTo::create(0.2f, 0.9f * mean), ScaleTo::create(0.2f, mean)));
        changeFor(k + 1);
    }
    return true;
}

void DressUp::onTouchMoved(Touch* touch, Event*) { touchPoint = kit::touchIn(this, touch); }

void DressUp::onTouchEnded(Touch* touch, Event*) { touchPoint = kit::touchIn(this, touch); }
