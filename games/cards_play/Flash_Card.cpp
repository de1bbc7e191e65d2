/*
 * Shows a sheet of pictures and labels read from a plist; a tap on an object plays its sound,
 * throws sparkles and makes it pulse. init builds the objects first, then the figure and the hand,
 * which both work on objects already made. Taps go from onTouchBegan to react, which chooses
 * between a label pulse, the three-card sequence of an action sheet and the figure's moves on a
 * body-part sheet. The object arrays share one index, the object number less one. A body-part
 * sheet completes once four kinds of spot have been tapped.
 */
#include "games/cards_play/Flash_Card.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "core/state/skeleton_caches.h"
#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/plist/plist_file.h"
#include "games/cards_play/common/cards_kit.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"

#include <optional>
#include <string_view>

using namespace engine;

std::string FC_KeyName;
StarCount* o_FC_Star = nullptr;

namespace {

constexpr const char* kContentFile = "flash_card.plist";
constexpr int kOverlayZ = 500;
constexpr int kSparkleZ = 5000;
constexpr int kHandZ = 50;
constexpr Vec2 kSparklePlace{153, 505};
// Far outside the screen: parking the hand here takes it out of sight while hintHand stays valid.
constexpr Vec2 kHandAway{44444, 55655};
constexpr Vec2 kHandGone{4444, 5555};
constexpr Vec2 kFigurePlace{450, 20};

struct Tint {
    std::string_view key;
    Color3B colour;
};
// Object_1's colour on the colour sheets; every other key, white included, leaves it as drawn.
constexpr std::array<Tint, 9> kTints{{{"FC_COLOR_RED", {255, 0, 0}},
                                      {"FC_COLOR_BLUE", {0, 0, 255}},
                                      {"FC_COLOR_GREEN", {0, 190, 100}},
                                      {"FC_COLOR_YELLOW", {255, 255, 0}},
                                      {"FC_COLOR_PURPLE", {142, 4, 249}},
                                      {"FC_COLOR_ORANGE", {255, 188, 4}},
                                      {"FC_COLOR_BLACK", {0, 0, 0}},
                                      {"FC_COLOR_PINK", {251, 122, 209}},
                                      {"FC_COLOR_BROWN", {165, 42, 42}}}};

// An empty result means no tint, which is not the same as black: FC_COLOR_BLACK really sets {0, 0,
// 0}.
std::optional<Color3B> tintOf(const std::string& key) {
    for (const Tint& t : kTints)
        if (t.key == key) return t.colour;
    return std::nullopt;
}

// What the figure of a body-part sheet does for a hot spot, and the mark it sets.
struct BodyPartMove {
    // Object numbers counted from 1, with both ends included.
    int first;
    int last;
    const char* girl;
    const char* boy;
    // Lets each row name the flag it sets; actBodyPart writes it through this->*.
    bool Flash_Card::*mark;
};
constexpr std::array<BodyPartMove, 4> kBodyPartMoves{{{5, 6, "Dowan", "Down", &Flash_Card::lookedDown},
                                                      {7, 8, "Left", "Left", &Flash_Card::lookedLeft},
                                                      {9, 9, "Tap_02", "Full_Happy", &Flash_Card::didThird},
                                                      {10, 10, "Speech_02", "Speech_02", &Flash_Card::spoke}}};

// Takes 0.4 seconds in all. The second value has to be the object's resting scale, or the object
// is left at another size.
ActionInterval* pulse(float to, float back) {
    return Sequence::create(ScaleTo::create(0.2f, to), ScaleTo::create(0.2f, back));
}

} // namespace

Scene* Flash_Card::createScene(const char* key) {
    // Stored before the scene is made, because init and the build methods read the key from here.
    // A null key becomes an empty one.
    FC_KeyName = key ? key : "";
    return kit::sceneOf<Flash_Card>("Flash_Card");
}

bool Flash_Card::init() {
    if (!Layer::init()) return false;
    m_layout = cards_kit::layout();
    cards_kit::putOverlay(this, o_FC_Star, {.z = kOverlayZ, .doneShown = true});
    isInfinite = true;
    kit::playOnce(FC_KeyName == "FC_LISTEN_SOUND" ? "Lets do this worksheet.ogg" : "Lets learn from flash card.ogg");

    std::vector<std::string> problems;
    const FlashCardSheet sheet = readFlashCardSheet(rootDictionary(*readPlistShared(kContentFile)), FC_KeyName, problems);
    // Problems do not stop the sheet: they are logged and whatever was read is still built.
    for (const std::string& p : problems) cards_kit::contentProblem(kContentFile, FC_KeyName, p);
    isAction = sheet.isAction;
    mascotPlace = sheet.mascotPlace;
    objectCount = sheet.objectCount;

    if (sheet.found) {
        background = Sprite::create(sheet.background);
        background->setPosition(m_layout.at(512, 384));
        cards_kit::stretched(background, m_layout);
        addChild(background, 0);
    }
    buildObjects(sheet);
    // Has to follow buildObjects, since it hides pictures made there.
    if (isBodyPartSheet(FC_KeyName)) buildFigure();

    sparkle = ParticleSystem::create("sparkles.plist", false);
    sparkle->setPosition(m_layout.at(kSparklePlace.x, kSparklePlace.y));
    cards_kit::stretched(sparkle, m_layout);
    addChild(sparkle, kSparkleZ);

    buildHand();
    if (o_FC_Star && o_FC_Star->mascotFigure)
        o_FC_Star->mascotFigure->setPosition(m_layout.at(mascotPlace[0], mascotPlace[1]));
    kit::listenToTouches(this, kit::Input::TurnOn);
    return true;
}

void Flash_Card::buildObjects(const FlashCardSheet& sheet) {
    const std::optional<Color3B> tint = tintOf(FC_KeyName);
    for (int i = 0; i < objectCount; ++i) {
        const auto& read = sheet.objects[static_cast<size_t>(i)];
        if (!read) continue;
        const FlashCardObject& o = *read;
        objectIsLabel[i] = o.isLabel;
        objectNames[i] = o.name;
        objectPositions[i] = o.position;
        // One factor for both axes keeps the proportions; the picture pulses come back to this
        // value.
        objectScales[i] = cards_kit::meanScale(m_layout, o.scale);
        objectZOrders[i] = o.z;
        objectIsTappable[i] = o.tappable;
        objectSounds[i] = o.sound;
        objectFontSizes[i] = o.fontSize;
        objectColours[i] = o.colour;
        if (o.isLabel) {
            Label* label = Label::createWithSystemFont(o.name, "arial.ttf", static_cast<float>(o.fontSize), {},
                                                       TextHAlignment::LEFT, TextVAlignment::TOP);
            label->setPosition(o.position);
            label->setColor(o.colour);
            label->setScale(objectScales[i]);
            label->enableOutline({0, 0, 0, 255}, 2);
            addChild(label, o.z);
            objectLabels[i] = label;
        } else {
            Sprite* picture = Sprite::create(o.name);
            picture->setPosition(o.position);
            picture->setScale(objectScales[i]);
            // The colour goes on the first object alone, and only if it is a picture.
            if (i == 0 && tint) picture->setColor(*tint);
            addChild(picture, o.z);
            objectPictures[i] = picture;
        }
    }
}

void Flash_Card::buildFigure() {
    // Every body-part key other than FC_GIRL_EYE gets the boy.
    const bool girl = FC_KeyName == "FC_GIRL_EYE";
    Figure* figure = girl ? figureFromCache(skeleRendererCache2, "girls_charecter")
                          : figureFromCache(skeleRendererCache3, "Boy_Character_Done");
    figure->setToSetupPose();
    figure->setPosition(m_layout.at(kFigurePlace.x, kFigurePlace.y));
    figure->setAnimation(0, "Idle", true);
    figure->setScale(cards_kit::meanScale(m_layout, girl ? 0.6f : 0.85f));
    addChild(figure, 0);
    (girl ? girlFigure : boyFigure) = figure;
    // The pictures over the figure stay tappable as hidden spots.
    for (int k = 5; k <= 10 && k <= objectCount; ++k)
        if (Sprite* spot = objectPictures[static_cast<size_t>(k - 1)]) spot->setVisible(false);
    // The sheet is completed by actBodyPart, not through the Done button.
    if (o_FC_Star && o_FC_Star->doneMenu) o_FC_Star->doneMenu->setVisible(false);
}

void Flash_Card::buildHand() {
    // On a sheet without objects this is null and the hand is made at the origin.
    const Node* first = objectNode(0);
    hintHand = m_hand.create(this, first ? first->getPosition() : Vec2{},
                             {.anchor = {0, 1}, .rotation = -50, .z = kHandZ});
    m_hand.blink();
    if (!isAction) {
        if (hintHand) hintHand->setPosition(kHandAway);
        return;
    }
    // Cards 2 and 3 wait at scale 0 until stepThreeCards grows them, one for each tap.
    // objectScales still holds their full size, which is the target it grows them to.
    for (int k : {2, 3})
        if (k <= objectCount && objectPictures[static_cast<size_t>(k - 1)])
            objectPictures[static_cast<size_t>(k - 1)]->setScale(0);
}

Node* Flash_Card::objectNode(int i) const {
    if (i < 0 || i >= objectCount) return nullptr;
    if (objectPictures[static_cast<size_t>(i)]) return objectPictures[static_cast<size_t>(i)];
    return objectLabels[static_cast<size_t>(i)];
}

bool Flash_Card::onTouchBegan(Touch* touch, Event*) {
    touchPoint = kit::touchIn(this, touch);
    // The body-part ending is one-shot; a tap under it must not replay it.
    for (int i = 0; i < objectCount && !sheetEnded; ++i) {
        Node* node = objectNode(i);
        if (!node || !objectIsTappable[static_cast<size_t>(i)]) continue;
        // An object still in motion is passed over. This keeps a card from being counted again
        // while it shrinks, and the next one from being tapped before it has fully grown.
        if (node->getNumberOfRunningActions() == 0 && node->getBoundingBox().containsPoint(touchPoint)) react(i);
    }
    return true;
}

void Flash_Card::onTouchMoved(Touch* touch, Event*) { touchPoint = kit::touchIn(this, touch); }

void Flash_Card::onTouchEnded(Touch* touch, Event*) { touchPoint = kit::touchIn(this, touch); }

void Flash_Card::react(int i) {
    const auto at = static_cast<size_t>(i);
    // Cuts off the sound of the object tapped before. It has to stay ahead of the sounds started
    // below, or it could silence them as well.
    AudioEngine::getInstance().stopAllEffects();
    kit::playTap();
    sparkle->setPosition(objectPositions[at]);
    sparkle->resetSystem();
    kit::playOnce(objectSounds[at].c_str());
    // Labels leave here, so on an action sheet a tapped caption does not count as a step.
    if (objectLabels[at]) {
        pulseLabel(i);
        return;
    }
    const float s = objectScales[at];
    if (isAction) {
        stepThreeCards(i);
        return;
    }
    objectPictures[at]->runAction(pulse(s + 0.05f, s));
    actBodyPart(i);
}

void Flash_Card::pulseLabel(int i) {
    const auto at = static_cast<size_t>(i);
    const float s = objectScales[at];
    objectLabels[at]->runAction(Sequence::create(ScaleTo::create(0.2f, 1.1f * m_layout.sx, 1.1f * m_layout.sy),
                                                 ScaleTo::create(0.2f, s * m_layout.sx, s * m_layout.sy)));
}

// Walks through cards 1 to 3 with captions 4 to 6. A tap on card 1 shrinks it with caption 4 and
// brings up card 2 with caption 5; a tap on card 2 shrinks it with caption 5 and brings up card 3
// with caption 6. The third tap makes the card pulse and leaves it standing.
void Flash_Card::stepThreeCards(int i) {
    const auto at = static_cast<size_t>(i);
    const float s = objectScales[at];
    ++actionTapCount;
    if (hintHand) {
        m_hand.stop();
        hintHand->setPosition(kHandGone);
    }
    // From the third tap on this is the picture's whole movement; the first two taps add the
    // sequence below, whose pulse has the same scales and timing.
    objectPictures[at]->runAction(Sequence::create(pulse(s + 0.1f, s), DelayTime::create(0.4f)));
    if (actionTapCount >= 3) {
        _errors = 0;
        return;
    }
    // k is the tapped object's number; each part runs only on an object of its kind.
    const int k = i + 1;
    // Null stands for nothing to animate, so the steps below simply drop out on a sheet with fewer
    // objects.
    auto pictureAt = [this](int number) {
        return number >= 1 && number <= objectCount ? objectPictures[static_cast<size_t>(number - 1)] : nullptr;
    };
    auto labelAt = [this](int number) {
        return number >= 1 && number <= objectCount ? objectLabels[static_cast<size_t>(number - 1)] : nullptr;
    };
    // Makes no range check of its own; the calls below come after pictureAt or labelAt has
    // accepted the same number.
    auto scaleOf = [this](int number) { return objectScales[static_cast<size_t>(number - 1)]; };

    // The pulse takes 0.4 seconds, the wait 0.3 and the shrinking 0.5, so the card is gone at 1.2.
    // The next one grows from 0.8 to 1.3, overlapping the old one for 0.4 seconds; a change to one
    // delay needs the others adjusted.
    objectPictures[at]->runAction(Sequence::create(pulse(s + 0.1f, s), DelayTime::create(0.3f),
                                                   Spawn::create(ScaleTo::create(0.5f, 0), RotateBy::create(0.5f, 360))));
    if (Label* caption = labelAt(k + 3))
        caption->runAction(Sequence::create(pulse(scaleOf(k + 3) + 0.1f, scaleOf(k + 3)), DelayTime::create(0.3f),
                                            ScaleTo::create(0.5f, 0)));
    if (Sprite* next = pictureAt(k + 1))
        next->runAction(Sequence::create(DelayTime::create(0.8f), Spawn::create(ScaleTo::create(0.5f, scaleOf(k + 1)),
                                                                                RotateBy::create(0.5f, 360))));
    if (Label* nextCaption = labelAt(k + 4))
        nextCaption->runAction(
            Sequence::create(DelayTime::create(0.8f), ScaleTo::create(0.5f, m_layout.sx, m_layout.sy)));
}

void Flash_Card::actBodyPart(int i) {
    Figure* figure = girlFigure ? girlFigure : boyFigure;
    // Sheets without a figure stop here, which lets react call this for any picture.
    if (!figure) return;
    // Ends the looping idle or the previous move. Objects 1 to 4 match no row below, so a tap on
    // them starts no new animation.
    figure->clearTracks();
    const int number = i + 1;
    for (const BodyPartMove& move : kBodyPartMoves) {
        if (number < move.first || number > move.last) continue;
        figure->setAnimation(0, girlFigure ? move.girl : move.boy, false);
        this->*move.mark = true;
    }
    // Marks stay set, so the spots may be tapped in any order and more than once. Spots 5 and 6
    // share a mark, as do 7 and 8, so four taps can be enough.
    if (!(lookedDown && lookedLeft && didThird && spoke)) return;
    // Also ends the loop in onTouchBegan that led here, before it reaches another object.
    sheetEnded = true;
    // Takes the place of the move just set on the same track, so the last kind of spot leads
    // straight into the ending.
    figure->setAnimation(0, "Tap_07", false);
    if (o_FC_Star) {
        o_FC_Star->full_paticle(0);
        o_FC_Star->call_level_complete();
    }
}

