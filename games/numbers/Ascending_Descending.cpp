/*
 * Runs a game in which six candies are dragged from a shuffled panel to targets along a row of
 * rising or falling sticks. createScene leaves the key and type in globals, init reads and checks
 * the content, and build lays out the scene, starts the entrance and opens the touches. Candies,
 * panel slots and sticks are numbered separately; slotOf and candyOfSlot join the first two. A
 * candy's opacity doubles as its state, 255 while it waits to be placed and 250 once in place. The
 * level completes when placedCount reaches six through a drop.
 */
#include "games/numbers/Ascending_Descending.h"

#include "core/overlay/StarCount.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"
#include "core/state/globals.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/touch.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/random/random_sources.h"
#include "engine/skeleton/figure.h"
#include "engine/visuals/particle_system.h"
#include "engine/visuals/progress_actions.h"
#include "engine/visuals/progress_timer.h"
#include "games/kit/overlay.h"
#include "games/numbers/common/content_reader.h"
#include "games/numbers/common/number_hint_hand.h"
#include "games/numbers/common/number_voices.h"
#include "games/numbers/common/refused_scene.h"
#include "games/numbers/common/shuffle.h"

#include <algorithm>

using namespace engine;
using namespace ordering;

// Set by createScene and read again by init, build and MisingType, so it must not change while a
// scene is being built.
int CategoriesType = 0;
StarCount* sd_AscendingStar = nullptr;

namespace {
std::string ascendingKey;

constexpr const char* kContent = "Ascending_Descending.plist";
constexpr const char* kBackground = "Ascending_BG.png";
constexpr int kOverlayZ = 50, kHandZ = 50, kSparklesZ = 10, kCarriedZ = 10, kRestZ = 2;
// State markers as well as opacities: a candy can be picked up only at exactly 255. The step down
// to 250 is hardly visible but takes it out of play.
constexpr uint8_t kFree = 255, kPlaced = 250;
constexpr float kRise = 200, kCarryAbove = 50, kSlide = 0.2f;

// Design coordinates of one stick and its cap. The heights are percentages for the progress bar:
// the right-hand set peaks at stick 0, the rightmost, and the left-hand set at stick 5.
struct Stick {
    Vec2 bar, shadow, capStart, restRight, restLeft;
    int heightRight, heightLeft;
};
// Sticks 0 to 5 stand from right to left.
constexpr Stick kSticks[kCandies] = {
    {{890, 398}, {908, 145}, {905, 217}, {905, 665}, {905, 251}, 100, 10},
    {{740, 405}, {754, 149}, {759, 217}, {759, 569}, {759, 336}, 70, 25},
    {{581, 402}, {599, 146}, {597, 217}, {597, 500}, {597, 410}, 55, 40},
    {{430, 401}, {445, 149}, {447, 217}, {447, 410}, {447, 500}, 40, 55},
    {{268, 409}, {285, 151}, {284, 217}, {284, 336}, {284, 569}, 25, 70},
    {{113, 396}, {132, 143}, {131, 217}, {131, 251}, {131, 665}, 10, 100},
};
// Indexed by candy, from left to right on screen, with the height growing along the way.
constexpr Vec2 kTargetsRight[kCandies] = {{133, 250}, {285, 339}, {448, 410}, {599, 500}, {761, 563}, {903, 660}};
constexpr Vec2 kSlots[kCandies] = {{249, 48}, {373, 48}, {489, 48}, {607, 48}, {723, 48}, {826, 48}};

// The order matters: readCandySet takes the first two as text and the other seven as integers n[0]
// to n[6], so moving a key here shifts the fields of the record.
const char* const kRecordKeys[] = {"ImageName",    "Label",       "ImageSize",   "ImageOpacity", "Origine_PosX",
                                   "Origine_PosY", "Targat_PosX", "Targat_PosY", "PlacedOrnot"};
} // namespace

namespace ordering {

// Gives the whole set or nothing: a missing dictionary, a record count other than six or a field
// the reader rejects ends in nullopt, never in a partly filled set.
std::optional<CandySet> readCandySet(number_kit::ContentReader& reader, const std::string& key) {
    const number_kit::ContentDict entry = reader.dictionary(reader.root(), key);
    const number_kit::ContentDict info = entry ? reader.dictionary(entry, "ImageInfo") : number_kit::ContentDict{};
    if (!info) return std::nullopt;
    if (info.map->size() != kCandies) {
        reader.problem(info.path, std::to_string(info.map->size()) + " records, Image1..Image6 needed");
        return std::nullopt;
    }
    CandySet set;
    for (int c = 0; c < kCandies; ++c) {
        const number_kit::ContentDict rec = reader.dictionary(info, "Image" + std::to_string(c + 1));
        if (!rec) return std::nullopt;
        CandyRecord& r = set[static_cast<size_t>(c)];
        const auto name = reader.text(rec, kRecordKeys[0]);
        const auto label = reader.text(rec, kRecordKeys[1]);
        std::optional<int> n[7];
        for (int k = 0; k < 7; ++k) n[k] = reader.integer(rec, kRecordKeys[k + 2]);
        // The nine fields are read before this check, and the dereferences below depend on it.
        if (!reader.ok()) return std::nullopt;
        r = {*name, *label, *n[0], *n[1], {static_cast<float>(*n[2]), static_cast<float>(*n[3])},
             {static_cast<float>(*n[4]), static_cast<float>(*n[5])}, *n[6]};
    }
    return set;
}

// The fixed traits of each type: scene name, direction, voice, which candies already stand in
// place and which one the hand demonstrates. An unknown type gets an empty scene name and no candy
// in place.
CandyType candyType(int type) {
    constexpr std::array<bool, kCandies> none{}, odd{false, true, false, true, false, true},
        first{true, false, false, false, false, false};
    // 0x58 has bits 3, 4 and 6 set, so types 3, 4 and 6 rise to the left. The range test comes
    // first because shifting by a negative or too large amount is undefined.
    const bool left = type >= 0 && type < 31 && ((1 << type) & 0x58) != 0;
    const char* voice = left ? "Ascending_Order.ogg" : "Decending_order.ogg";
    switch (type) {
    case 1: return {"Ascending_Descending_1", left, voice, none, false, 0};
    case 2: return {"Ascending_Descending_2", left, voice, odd, false, 0};
    case 3: return {"Ascending_Descending_3", left, voice, none, false, 0};
    case 4: return {"Ascending_Descending_4", left, voice, odd, false, 0};
    case 5: return {"Ascending_Descending_5", left, voice, none, true, 0};
    case 6: return {"Ascending_Descending_6", left, voice, none, true, 0};
    // Candy 0 is already in place here, so the hand demonstrates candy 1.
    case 7: return {"Ascending_Descending_2", left, voice, first, false, 1};
    default: return {"", left, voice, none, false, 0};
    }
}

// Types 5 and 6 take the answer from the records, where only a PlacedOrnot of exactly 1 counts as
// placed; the other types use their fixed table.
std::array<bool, kCandies> candiesInPlace(int type, const CandySet& set) {
    const CandyType t = candyType(type);
    if (!t.byPlacedOrNot) return t.inPlace;
    std::array<bool, kCandies> placed{};
    for (size_t c = 0; c < kCandies; ++c) placed[c] = set[c].placedOrNot == 1;
    return placed;
}

// Returns the reason the set cannot be played, or an empty string when it can.
std::string unplayable(int type, const CandySet& set) {
    const std::array<bool, kCandies> placed = candiesInPlace(type, set);
    bool anyToPlace = false;
    for (size_t c = 0; c < kCandies; ++c) {
        if (placed[c]) continue;
        anyToPlace = true;
        // A candy to be placed with, say, opacity 200 would fail the pick-up test in onTouchBegan,
        // and the count could never reach six.
        if (set[c].imageOpacity != kFree)
            return "Image" + std::to_string(c + 1) + " is to be placed but has \"ImageOpacity\" " +
                   std::to_string(set[c].imageOpacity);
    }
    // Completion is tested only after a correct drop, so a set with nothing left to drop would
    // never finish.
    return anyToPlace ? std::string() : "every candy stands in place: nothing to place";
}

// A name shorter than five characters simply compares unequal. "LABEL7" gives "7", and a bare
// "LABEL" gives an empty text that still counts as a text candy.
std::optional<std::string> candyText(const std::string& imageName) {
    if (imageName.compare(0, 5, "LABEL") != 0) return std::nullopt;
    return imageName.substr(5);
}

Vec2 candyTarget(int candy, bool left) {
    const auto c = static_cast<size_t>(candy);
    if (!left) return kTargetsRight[c];
    // The x is taken from the opposite end while the height stays with the candy: candy 0 goes to
    // (903, 200) and candy 5 to (133, 610).
    return {kTargetsRight[kCandies - 1 - c].x, kTargetsRight[c].y - 50}; // mirrored, 50 lower
}
Vec2 panelSlot(int slot) { return kSlots[static_cast<size_t>(slot)]; }
Vec2 capRest(int stick, bool left) {
    const Stick& s = kSticks[static_cast<size_t>(stick)];
    // The same 50 that build takes off the bars, shadows and cap starts through drop; change them
    // together.
    return left ? Vec2{s.restLeft.x, s.restLeft.y - 50} : s.restRight;
}
int stickHeight(int stick, bool left) {
    const Stick& s = kSticks[static_cast<size_t>(stick)];
    return left ? s.heightLeft : s.heightRight;
}

} // namespace ordering

Scene* Ascending_Descending::createScene(const char* key, int type) {
    // Both globals are filled before the scene is made, because init takes no arguments and reads
    // them. A null key becomes an empty one.
    ascendingKey = key ? key : "";
    CategoriesType = type;
    return kit::sceneOf<Ascending_Descending>(candyType(type).sceneName);
}

bool Ascending_Descending::init() {
    if (!Layer::init()) return false;
    layout = number_kit::NumberLayout::current();
    const CandyType type = candyType(CategoriesType);
    left = type.leftRising;
    drop = left ? 50 : 0;
    placedCount = 0;

    number_kit::ContentReader reader(kContent);
    std::optional<CandySet> read = readCandySet(reader, ascendingKey);
    const std::string why = read ? unplayable(CategoriesType, *read) : "the entry cannot be read";
    if (!read || !why.empty()) {
        // A refused entry still returns true, so the layer exists with what refuseScene gives it;
        // build does not run and set is not filled.
        number_kit::refuseScene(this, sd_AscendingStar, kBackground, kOverlayZ,
                                "Ascending_Descending: \"" + ascendingKey + "\" (type " +
                                    std::to_string(CategoriesType) + "): " + why);
        return true;
    }
    // Must precede build, which dereferences set.
    set = std::move(read);
    kit::playOnce(type.voice);
    build();
    return true;
}

// Lays the scene out in dependent steps: Get_Info fills the slots and targets before the candies
// are made, and candies, labels and hand exist before the placing and demonstration use them.
void Ascending_Descending::build() {
    const float mean = layout.mean();
    auto picture = [this](const char* file, Vec2 design, int z) {
        Sprite* s = Sprite::create(file);
        s->setPosition(layout.at(design.x, design.y));
        s->setScale(layout.sx, layout.sy);
        addChild(s, z);
        return s;
    };
    picture(kBackground, {512, 384}, 0);
    if (StarCount* overlay = kit::attachOverlay(this, sd_AscendingStar, kOverlayZ); overlay && overlay->mascotFigure)
        overlay->mascotFigure->setScale(0);

    const auto fdrop = static_cast<float>(drop);
    for (int k = 0; k < kCandies; ++k) {
        const auto i = static_cast<size_t>(k);
        const Stick& st = kSticks[i];
        shadows[i] = picture("Candy_Shadow.png", {st.shadow.x, st.shadow.y - fdrop}, 0);
        ProgressTimer* bar = ProgressTimer::create(Sprite::create("Candystick.png"));
        bar->setType(ProgressTimer::Type::Bar);
        // Anchored at the bottom and changing only in height, the bar grows upwards from 0 to its
        // percentage.
        bar->setMidpoint({0.5f, 0});
        bar->setBarChangeRate({0, 1});
        bar->setPercentage(0);
        bar->setPosition(layout.at(st.bar.x, st.bar.y - fdrop));
        bar->setScale(layout.sx, layout.sy);
        addChild(bar, 0);
        sticks[i] = bar;
        caps[i] = picture("ice_creamDisplay.png", {st.capStart.x, st.capStart.y - fdrop}, 0);
        heights[i] = stickHeight(k, left);
        const Vec2 rest = capRest(k, left);
        capRests[i] = layout.at(rest.x, rest.y);
    }
    // Left to right on screen: stick 5 first, 0.2 s apart.
    float delay = 0.2f;
    // Stick 5 starts at 0.2 s and stick 0 at 1.2 s. The loop leaves delay at 1.4, which the timer
    // at the end of build reuses.
    for (int k = kCandies - 1; k >= 0; --k, delay += 0.2f) {
        const auto i = static_cast<size_t>(k);
        sticks[i]->runAction(Sequence::create(DelayTime::create(delay),
                                              ProgressTo::create(0.5f, static_cast<float>(heights[i]))));
        // The cap rises for the same 0.5 s as its bar, then narrows to nothing and widens again,
        // which looks like a turn.
        caps[i]->runAction(Sequence::create(DelayTime::create(delay), MoveTo::create(0.5f, capRests[i]),
                                            ScaleTo::create(0.2f, 0, layout.sy),
                                            ScaleTo::create(0.2f, layout.sx, layout.sy)));
    }
    picture("Ascending_candy.png", {71, 57}, 0);
    picture("Ascending_candy.png", {985, 57}, 0)->setScaleX(-layout.sx);
    picture("Ascending_PanalCandy.png", {536, 71}, 0);

    Get_Info();

    for (int c = 0; c < kCandies; ++c) {
        const auto i = static_cast<size_t>(c);
        const CandyRecord& r = (*set)[i];
        const std::optional<std::string> text = candyText(r.imageName);
        // A text candy keeps this picture; hidden later, it still supplies the box that touches
        // are tested against.
        Sprite* candy = Sprite::create("Apple2.png");
        if (!text) candy->setTexture(r.imageName);
        displayScale[i] = StarCount::rescaleImage(candy, static_cast<float>(r.imageSize), static_cast<float>(r.imageSize)) * mean;
        // Scale 0 keeps the candy unseen until the entrance below or, for one already in place,
        // Puted_OptionShow.
        candy->setScale(0);
        const Vec2 start{slots[static_cast<size_t>(slotOf[i])].x, slots[static_cast<size_t>(slotOf[i])].y - kRise};
        candy->setPosition(start);
        // Clamped before narrowing: 300 becomes 255 instead of wrapping to 44.
        candy->setOpacity(static_cast<uint8_t>(std::clamp(r.imageOpacity, 0, 255)));
        addChild(candy, kRestZ);
        // The inverse of slotOf, which lets the entrance below go through the panel slot by slot.
        candyOfSlot[static_cast<size_t>(slotOf[i])] = c;
        Label* label = Label::createWithTTF(text.value_or(""), "GROBOLD.ttf", 80);
        label->setColor({0, 0, 255});
        label->enableGlow({255, 0, 255, 255});
        label->setScale(0);
        label->setPosition(start);
        addChild(label, kRestZ);
        if (text) candy->setVisible(false); // still the text's touch box
        else label->setVisible(false);
        candies[i] = candy;
        labels[i] = label;
    }

    kit::HintHandLook look = number_kit::hiddenHand();
    look.z = kHandZ;
    hand.create(this, {-5000, -5000}, look);
    const CandyType type = candyType(CategoriesType);
    // Runs before the entrance loop because putInPlace lowers the opacity that the loop tests.
    // Types with no candy in place go straight to the demonstration.
    if (type.byPlacedOrNot || type.inPlace != std::array<bool, kCandies>{}) MisingType();
    else demonstrate(0);

    float t = 0.2f;
    for (int s = 0; s < kCandies; ++s) {
        const auto c = static_cast<size_t>(candyOfSlot[static_cast<size_t>(s)]);
        // Candies already in place are skipped without using up a 0.2 s step, so the others follow
        // one another without a gap.
        if (candies[c]->getOpacity() != kFree) continue;
        candies[c]->setScale(displayScale[c]);
        labels[c]->setScale(mean);
        for (Node* n : {static_cast<Node*>(candies[c]), static_cast<Node*>(labels[c])})
            n->runAction(Sequence::create(DelayTime::create(t),
                                          EaseBackOut::create(MoveBy::create(0.2f, {0, kRise * layout.sy}))));
        t += 0.2f;
    }
    sparkles = ParticleSystem::create("sparkles (1).plist");
    if (sparkles) {
        sparkles->setPosition(layout.at(265, 420));
        sparkles->setScale(layout.sx, layout.sy);
        sparkles->stopSystem();
        addChild(sparkles, kSparklesZ);
    }
    // Fires at 1.4 + 0.5 = 1.9 s, after the last bar has finished growing at 1.7 s.
    scheduleOnce([this](float) { Puted_OptionShow(); }, "Puted_OptionShow", delay + 0.5f);
    kit::listenToTouches(this);
}

// Sets up the numbering: slotOf starts as 0 to 5 and is then shuffled, so slotOf[c] is the panel
// slot of candy c, while targets stay in candy order.
void Ascending_Descending::Get_Info() {
    log("TotalImage :: %d", kCandies);
    for (int c = 0; c < kCandies; ++c) {
        const auto i = static_cast<size_t>(c);
        slots[i] = panelSlot(c);
        targets[i] = candyTarget(c, left);
        slotOf[i] = c;
    }
    number_kit::randomize(slotOf.data(), kCandies);
}

// Puts a candy on its target without a drag. It counts towards the six, so a type 2 game starts at
// 3 and needs three drops.
void Ascending_Descending::putInPlace(int candy) {
    const auto i = static_cast<size_t>(candy);
    candies[i]->setPosition(targets[i]);
    labels[i]->setPosition(targets[i]);
    candies[i]->setOpacity(kPlaced);
    ++placedCount;
}

// Places the candies that stand ready and picks the one to demonstrate. For types 5 and 6 that is
// the first still to be placed: with flags 1, 0, 1, 0, 0, 1 the count becomes 3 and the hand shows
// candy 1.
void Ascending_Descending::MisingType() {
    const CandyType type = candyType(CategoriesType);
    const std::array<bool, kCandies> placed = candiesInPlace(CategoriesType, *set);
    int shown = type.demonstrated;
    bool found = false;
    for (int c = 0; c < kCandies; ++c) {
        if (placed[static_cast<size_t>(c)]) putInPlace(c);
        else if (type.byPlacedOrNot && !found) {
            shown = c;
            found = true;
        }
    }
    demonstrate(shown);
}

// Plays once, for 6 s in all: the hand fades in to the left of the candy's slot, moves to the
// slot, goes on to the target and fades out.
void Ascending_Descending::demonstrate(int candy) {
    demonstrated = candy;
    Sprite* h = hand.sprite();
    if (!h) return;
    const Vec2 slot = slots[static_cast<size_t>(slotOf[static_cast<size_t>(candy)])];
    h->setPosition({slot.x - 1000, slot.y});
    h->setOpacity(0);
    h->runAction(Sequence::create(DelayTime::create(1), FadeIn::create(0.5f), MoveTo::create(1.5f, slot),
                                  DelayTime::create(0.5f), MoveTo::create(1.5f, targets[static_cast<size_t>(candy)]),
                                  DelayTime::create(0.5f), FadeOut::create(0.5f)));
}

void Ascending_Descending::Puted_OptionShow() {
    const float mean = layout.mean();
    for (size_t c = 0; c < kCandies; ++c) {
        // Brings up the candies in place, which the entrance skipped. One the player has placed by
        // now passes too, but already has this scale.
        if (candies[c]->getOpacity() == kFree) continue;
        candies[c]->runAction(EaseBackOut::create(ScaleTo::create(0.2f, displayScale[c])));
        labels[c]->runAction(EaseBackOut::create(ScaleTo::create(0.2f, mean)));
    }
}

// Picks up at most one candy. One that is still popping up or sliding has a running action and
// cannot be taken until it rests.
bool Ascending_Descending::onTouchBegan(Touch* touch, Event*) {
    if (dragging) return false; // a second finger while carrying is not taken
    touchPoint = kit::touchIn(this, touch);
    int picked = -1;
    for (int c = 0; c < kCandies; ++c) {
        Sprite* s = candies[static_cast<size_t>(c)];
        if (s->getBoundingBox().containsPoint(touchPoint) && s->getOpacity() == kFree &&
            s->getNumberOfRunningActions() == 0)
            picked = c; // the highest index wins
    }
    // The touch is claimed even with nothing picked; dragging stays false, so its later events do
    // nothing.
    if (picked < 0) return true;
    hand.stop();
    if (Sprite* h = hand.sprite()) h->setVisible(false);
    kit::playTap();
    dragging = true;
    carried = picked;
    // Moves, lifts and cancels of other fingers are told apart by this id.
    carryingTouch = touch->getId();
    candies[static_cast<size_t>(picked)]->setLocalZOrder(kCarriedZ);
    labels[static_cast<size_t>(picked)]->setLocalZOrder(kCarriedZ);
    return true;
}

void Ascending_Descending::onTouchMoved(Touch* touch, Event*) {
    if (!dragging || touch->getId() != carryingTouch) return;
    touchPoint = kit::touchIn(this, touch);
    // The candy rides above the finger, so its own position, not the touch point, decides the
    // drop.
    const Vec2 at{touchPoint.x, touchPoint.y + kCarryAbove * layout.sy};
    candies[static_cast<size_t>(carried)]->setPosition(at);
    labels[static_cast<size_t>(carried)]->setPosition(at);
}

// Judges the drop by whether the candy's box covers its own target; another candy's target counts
// as wrong. The candy is not moved to the lift point first, so the last move, or the slot if there
// was none, decides.
void Ascending_Descending::onTouchEnded(Touch* touch, Event*) {
    if (!dragging || touch->getId() != carryingTouch) return;
    touchPoint = kit::touchIn(this, touch);
    dragging = false;
    const auto c = static_cast<size_t>(carried);
    candies[c]->setLocalZOrder(kRestZ);
    labels[c]->setLocalZOrder(kRestZ);
    if (candies[c]->getBoundingBox().containsPoint(targets[c])) {
        candies[c]->runAction(MoveTo::create(kSlide, targets[c]));
        labels[c]->runAction(MoveTo::create(kSlide, targets[c]));
        // Set at once rather than after the slide, so the candy is out of play from this moment.
        candies[c]->setOpacity(kPlaced);
        ++placedCount;
        if (sparkles) {
            sparkles->setPosition(targets[c]);
            sparkles->resetSystem();
        }
        appriciation();
        // The count includes candies placed at the start. The overlay global may be null, and then
        // nothing is called.
        if (placedCount == kCandies && sd_AscendingStar) sd_AscendingStar->call_level_complete();
        return;
    }
    // Kept as the game has it: a wrong voice on about one wrong drop in six, the count on every one.
    if (RandomSources::shared().uniformInt(0, 5) == 0) depreciation();
    ++_errors;
    backToSlot(carried);
}

// Sends the candy home like a wrong drop, but without a voice or an error, since the player did
// not let go.
void Ascending_Descending::onTouchCancelled(Touch* touch, Event*) {
    if (!dragging || touch->getId() != carryingTouch) return;
    dragging = false;
    const auto c = static_cast<size_t>(carried);
    candies[c]->setLocalZOrder(kRestZ);
    labels[c]->setLocalZOrder(kRestZ);
    backToSlot(carried);
}

// Candy and label slide together; until the 0.2 s are over the running action keeps the candy from
// being picked up again.
void Ascending_Descending::backToSlot(int candy) {
    const auto c = static_cast<size_t>(candy);
    const Vec2 slot = slots[static_cast<size_t>(slotOf[c])];
    candies[c]->runAction(MoveTo::create(kSlide, slot));
    labels[c]->runAction(MoveTo::create(kSlide, slot));
}

void Ascending_Descending::appriciation() { number_kit::praiseVoice(); }
void Ascending_Descending::depreciation() { number_kit::wrongVoice(); }
