/*
 * Runs a tapping game on a fixed grid of bubbles that are all made at the start. init shuffles the
 * cells, reads the entry, then builds the items and the sample; only after that are touches
 * listened to. Bubble, picture and text are separate children of the layer, joined by a shared
 * array index, so whatever moves or hides one must deal with the others. A touch passes through
 * touchedBubble: its beginning stores a bubble number, its end judges that bubble and clears the
 * number, with input closed until the result has played.
 */
#include "games/target/bubble_worksheet.h"

#include "games/kit/kit.h"
#include "games/target/bubble_spawns.h"
#include "games/target/common/target_rules.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/event_listener_touch.h"
#include "engine/input/touch.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/services/random/random_sources.h"
#include "engine/skeleton/figure.h"
#include "engine/visuals/particle_system.h"

using namespace engine;

StarCount* bubble_star = nullptr;

namespace {

// The key of the last createScene, read while the layer builds.
std::string entryKey;

constexpr const char* kSceneName = "bubble_worksheet";
constexpr const char* kInstructionVoice = "(26) Pop the right bubble .ogg";
constexpr const char* kBackground = "bubble_background.png";
constexpr const char* kBubble = "big_Bubules.png";
constexpr const char* kFont = "cars.ttf";
constexpr const char* kReward = "toolComplete.plist";

constexpr int kOverlayZ = 100;
constexpr int kTargetZ = 4;
constexpr int kBubbleZ = 5;
constexpr int kItemZ = 6;
constexpr int kRewardZ = 200;

constexpr int kRightTag = 1;
constexpr int kRightToWin = 5;
constexpr int kPulsing = 12; // the bottom row of the last column stays still
constexpr float kStagger = 0.05f;
constexpr float kTakenFor = 2;
constexpr float kWrongLock = 1;
constexpr float kHintEvery = 10;
constexpr float kBob = 10; // design units

const Vec2 kMascotAt{930, -20};
const Vec2 kTargetPictureAt{877, 310};
const Vec2 kTargetTextAt{882, 305};
const Color3B kItemInk{119, 52, 8};

// Grid cells 1..16, column by column from the top left.
constexpr float kColumnX[] = {111, 317, 523, 728};
constexpr float kRowY[] = {563, 403, 241, 85};

} // namespace

Scene* bubble_worksheet::createScene(const char* k) {
    entryKey = k ? k : "";
    return kit::sceneOf<bubble_worksheet>(kSceneName);
}

bool bubble_worksheet::init() {
    if (!Layer::init()) return false;
    m_scale = LayoutScale::current();
    key = entryKey;
    look = bubbleLookOf(BubbleReader::Bubble, key);
    if (kit::attachOverlay(this, bubble_star, kOverlayZ) && bubble_star->mascotFigure)
        bubble_star->mascotFigure->setScale(0);
    kit::playOnce(kInstructionVoice);

    background = addBackdrop(this, kBackground, m_scale);
    mascot = addBubbleMascot(this, kMascotAt, m_scale, "Water_Idle_EB", kWaterView);

    // Must come before buildItems, which subtracts 1 from each order value to index m_cells; a
    // value still at 0 would fall outside the array.
    generate_random(kBubbles);
    // Four cells to a column: c = 5 is column 5 / 4 = 1 and row 5 % 4 = 1, so cell 6 stands at
    // (317, 403) in design units.
    for (int c = 0; c < kBubbles; ++c)
        m_cells[static_cast<size_t>(c)] = m_scale.at(kColumnX[c / 4], kRowY[c % 4]);

    BubbleRead read = readBubbleEntry(BubbleReader::Bubble, key);
    contentOk = read.check.ok;
    if (!contentOk) return true; // scenery and overlay only: Done leads away
    content = std::move(read.entry);
    log("size  ******* %d", content.count());
    // Sixteen items are read without a count test, so the entry must hold at least that many.
    // buildTarget comes second because it hides item nodes made here, and the touch handler and
    // cloud_idel_effect also use the bubbles unchecked.
    buildItems();
    buildTarget();

    touchListener = kit::listenToTouches(this);
    reward = ParticleSystem::create(kReward, false);
    reward->setPosition(m_scale.at(265, 420));
    target_kit::scaleByLayout(reward, 1, m_scale);
    addChild(reward, kRewardZ);
    cloud_idel_effect(0);
    if (look.phonics) {
        targetPicture->setVisible(false);
        targetText->setVisible(false);
        m_hintVoice.start(this, bubble_star, "play_hint_sound", kHintEvery, [this] { play_hint_sound(); });
    }
    return true;
}

void bubble_worksheet::buildItems() {
    const Vec2 down{0, -kBob * m_scale.sy};
    const Vec2 up{0, kBob * m_scale.sy};
    // The two jumps move by -10 and +10 design units, so the node ends on its cell again after two
    // seconds. Each call makes new actions, one set for the bubble and one for its picture, which
    // therefore move in step.
    auto bob = [&] {
        return Sequence::create(JumpBy::create(1, down, kBob * m_scale.sy, 1), JumpBy::create(1, up, kBob * m_scale.sy, 1));
    };
    for (int k = 1; k <= kBubbles; ++k) {
        const auto i = static_cast<size_t>(k - 1);
        // Runs from 0.05 for bubble 1 to 0.8 for bubble 16. Picture and text use the same value as
        // their bubble so that the three appear together.
        const float d = kStagger * static_cast<float>(k);
        const Vec2 cell = m_cells[static_cast<size_t>(order[i] - 1)];

        Sprite* bubble = Sprite::create(kBubble);
        bubble->setPosition(cell);
        bubble->setScale(0);
        bubble->setTag(content.tags[i]);
        addChild(bubble, kBubbleZ);
        bubble->runAction(Sequence::create(target_kit::growIn(d, m_scale.sx, m_scale.sy), bob()));
        bubbles[i] = bubble;

        Sprite* picture = target_kit::itemPicture(content.names[i], content.itemForm == 1);
        picture->setPosition(cell);
        picture->setScale(0);
        addChild(picture, kItemZ);
        const float s = content.scales[i];
        picture->runAction(Sequence::create(target_kit::growIn(d, s * m_scale.sx, s * m_scale.sy), bob()));
        itemPictures[i] = picture;

        Label* text = Label::createWithSystemFont(content.names[i], kFont,
                                                  look.textSize > 0 ? look.textSize : content.fontSizes[i]);
        text->setPosition(cell + Vec2{0, -10 * m_scale.sy});
        text->setScale(0);
        text->setAlignment(TextHAlignment::CENTER, TextVAlignment::BOTTOM);
        text->setColor(kItemInk);
        if (look.wrapWidth > 0) text->setWidth(look.wrapWidth);
        addChild(text, kItemZ);
        text->runAction(target_kit::growIn(d, m_scale.sx, m_scale.sy));
        itemTexts[i] = text;
    }
}

void bubble_worksheet::buildTarget() {
    targetPicture = target_kit::addGrowingPicture(this, content.target, m_scale.at(kTargetPictureAt.x, kTargetPictureAt.y),
                                                  content.targetScale, kTargetZ, content.targetForm == 1);

    // Without a size from the key, targetScale is read as a font size here, although the picture
    // above takes it as its scale.
    targetText = Label::createWithSystemFont(content.target, kFont, look.textSize > 0 ? look.textSize : content.targetScale);
    targetText->setPosition(m_scale.at(kTargetTextAt.x, kTargetTextAt.y));
    targetText->setAlignment(TextHAlignment::CENTER, TextVAlignment::CENTER);
    targetText->setColor(Color3B::RED);
    if (look.wrapWidth > 0) targetText->setWidth(look.wrapWidth);
    target_kit::addGrowing(this, targetText, kTargetZ, m_scale.sx, m_scale.sy);

    // Only one form shows; the other stays, hidden.
    const bool texts = content.itemForm == 1;
    // The item form, not targetForm, decides which sample stays visible, so the sample is shown in
    // the same form as the items.
    if (content.itemForm == 1) targetPicture->setVisible(false);
    if (content.itemForm == 0) targetText->setVisible(false);
    // Picks the node to hide, not the one to show: with texts in play it is the picture, otherwise
    // the text.
    for (int k = 1; k <= content.count() && k <= kBubbles; ++k) {
        const auto i = static_cast<size_t>(k - 1);
        if (content.itemForm == 0 || content.itemForm == 1)
            (texts ? static_cast<Node*>(itemPictures[i]) : itemTexts[i])->setVisible(false);
    }
}

void bubble_worksheet::generate_random(int n) {
    const std::vector<int> places = target_kit::timedPlaceOrder(n);
    for (size_t i = 0; i < places.size() && i < order.size(); ++i) order[i] = places[i];
}

void bubble_worksheet::cloud_idel_effect(float) {
    // Goes by bubble number, not by cell: bubbles 1 to 12 breathe and 13 to 16 do not, and the
    // shuffle can put those four anywhere on the grid.
    for (int k = 1; k <= kPulsing; ++k) target_kit::breathe(bubbles[static_cast<size_t>(k - 1)], 1.1f, m_scale);
}

void bubble_worksheet::play_hint_sound() { kit::playOnce(content.hintVoice.c_str()); }

// ---- touches

bool bubble_worksheet::onTouchBegan(Touch* touch, Event*) {
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    if (look.soundButton) target_kit::tapSoundButton(targetPicture, point, content.voice);
    // The lowest number wins where boxes overlap. A bubble below full opacity is passed over, so a
    // later one under the same point can still be chosen.
    for (int k = 1; k <= kBubbles; ++k) {
        Sprite* bubble = bubbles[static_cast<size_t>(k - 1)];
        if (!bubble->getBoundingBox().containsPoint(point) || bubble->getOpacity() != 255 || !bubble->isVisible())
            continue;
        kit::playTap();
        touchedBubble = k;
        target_kit::markTakenFor(bubble, kTakenFor);
        log("i %d", k);
        break;
    }
    return true;
}

void bubble_worksheet::onTouchEnded(Touch*, Event*) {
    // Nothing was chosen when this touch began, so there is nothing to judge.
    if (touchedBubble == 0) return;
    const auto i = static_cast<size_t>(touchedBubble - 1);
    if (bubbles[i]->getTag() == kRightTag) {
        touch_off(0);
        kit::playOnce(content.voice.c_str());
        // Clears touchedBubble, which is why the index was taken beforehand. It also starts the
        // spin whose end reopens touches.
        later_action(0);
        // Equality lets the ending run once, however many right bubbles are popped afterwards.
        if (++rightTaps == kRightToWin) {
            m_hintVoice.stop();
            if (bubble_star) bubble_star->call_level_complete();
        }
        return;
    }
    target_kit::wobble(itemPictures[i], 15);
    target_kit::wobble(itemTexts[i], 15);
    touch_off(0);
    // Wrong taps have no closing callback, so a one-second timer reopens the input.
    scheduleOnce([this](float dt) { touch_on(dt); }, "touch_on", kWrongLock);
    ++_errors;
    wrong_appriciation(0);
    touchedBubble = 0;
}

void bubble_worksheet::later_action(float) {
    // Needs a bubble number from 1 to 16, as 0 would index outside the arrays.
    const auto i = static_cast<size_t>(touchedBubble - 1);
    Sprite* bubble = bubbles[i];
    reward->setPosition(bubble->getPosition());
    reward->resetSystem();
    target_kit::popBubble(bubble);
    const bool pictures = content.itemForm == 0;
    Node* item = pictures ? static_cast<Node*>(itemPictures[i]) : itemTexts[i];
    // These are fixed values that do not depend on the item's own scale: a picture shown at 0.5
    // and one at 0.3 both get 0.22 and 0.2.
    const float big = pictures ? 0.22f : 1.1f;
    const float back = pictures ? 0.2f : 1.0f;
    target_kit::spinAway(item, {big, back, big, back}, [this] {
        appriciation(0);
        touch_on(0);
    });
    touchedBubble = 0;
}

void bubble_worksheet::appriciation(float) { kit::playPraise(); }

void bubble_worksheet::wrong_appriciation(float) { kit::playWrong(); }

void bubble_worksheet::touch_on(float) {
    // The listener is null when init stopped at a failed content check.
    if (touchListener) touchListener->setEnabled(true);
}

void bubble_worksheet::touch_off(float) {
    if (touchListener) touchListener->setEnabled(false);
}
