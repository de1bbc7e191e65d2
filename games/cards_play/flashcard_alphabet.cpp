/*
 * Builds a scene where two cards for one word fly into a popup over a fish tank and play their
 * sounds when tapped. init reads the content through readCards, then creat_layer builds the popup
 * and calls buildCard for both slots. The timing is a set of delays that start together, so popup
 * and cards stay in step without calling each other. A tag links a card to onTouchBegan, which
 * switches the listener off until touch_on switches it back on.
 */
#include "games/cards_play/flashcard_alphabet.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/actions/actions.h"
#include "engine/services/plist/plist_file.h"
#include "engine/services/random/random_sources.h"
#include "engine/visuals/flip_actions.h"
#include "games/cards_play/common/cards_kit.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"

using namespace engine;

std::string whichgame;
StarCount* flashcard_star = nullptr;

namespace {

constexpr const char* kContentFile = "flashcard.plist";
constexpr const char* kCardNames[2] = {"Image1", "Image2"};
constexpr int kOverlayZ = 1000;
constexpr int kPopupZ = 5;
constexpr Vec2 kTankPlace{217, 361};
constexpr Vec2 kFigurePlace{510, 10};

// Where each card starts (off the screen) and where it comes to rest, in the popup.
constexpr Vec2 kCardStart[2] = {{-290, 369}, {1500, 396}};
constexpr Vec2 kCardRest[2] = {{290, 369}, {736, 389}};
// The popup starts to grow at 13 s and takes 1 s, so a picture appears just as it reaches full
// size; with one second of flight, pictures rest at 15 s and texts at 16 s.
constexpr float kPopupWait = 13;
constexpr float kPictureWait = 14;
constexpr float kTextWait = 15;
constexpr float kElasticPeriod = 5;
constexpr float kTouchPause = 2;

constexpr std::array<Color3B, 6> kTextColours{
    {{52, 93, 23}, {126, 6, 6}, {255, 127, 0}, {0, 0, 255}, {210, 82, 225}, {255, 0, 0}}};

uint8_t anyByte() { return static_cast<uint8_t>(RandomSources::shared().uniformInt(0, 255)); }

} // namespace

// The key has to be in whichgame before the scene is made, since init takes no argument and
// readCards looks the key up there.
Scene* flashcard_alphabet::createScene(std::string key) {
    whichgame = std::move(key);
    return kit::sceneOf<flashcard_alphabet>("flashcard_alphabet");
}

bool flashcard_alphabet::init() {
    if (!Layer::init()) return false;
    m_layout = cards_kit::layout();
    cards_kit::putOverlay(this, flashcard_star, {.z = kOverlayZ, .doneShown = true, .mascotScale = 0});
    isInfinite = true;
    // Has to run before creat_layer, because buildCard skips a slot whose type is still kNoCard.
    readCards();
    kit::playOnce("Lets learn from flash card.ogg");

    background = Sprite::create("flashcard_bg.png");
    background->setPosition(m_layout.at(512, 384));
    cards_kit::stretched(background, m_layout);
    addChild(background, 1);

    figure = Figure::create("anim_pelko.json", "anim_pelko.atlas", 1);
    if (figure) {
        figure->setToSetupPose();
        cards_kit::stretched(figure, m_layout);
        figure->setAnimation(0, "Idle", false);
        figure->setPosition(m_layout.at(kFigurePlace.x, kFigurePlace.y));
        addChild(figure, 2);
    }

    buildTank();
    scheduleOnce([this](float dt) { call_boy_anim(dt); }, "call_boy_anim", 2);
    textColours = kTextColours;
    touchListener = kit::listenToTouches(this, kit::Input::TurnOn);
    creat_layer(0);
    return true;
}

// Fills the two card slots from the entry whichgame. The slots start as kNoCard and a type is
// stored only once it has proved to be 0 or 1, so a missing card or a bad type is reported and
// leaves that slot out while the other card is still read.
void flashcard_alphabet::readCards() {
    const ValueMap root = readPlistDictionary(kContentFile);
    const Value* entry = root.find(whichgame);
    if (!entry || !entry->isMap()) {
        cards_kit::contentProblem(kContentFile, whichgame, entry ? "the entry is no dictionary" : "no entry");
        return;
    }
    for (int c = 0; c < 2; ++c) {
        const Value* card = entry->asMap().find(kCardNames[c]);
        if (!card || !card->isMap()) {
            cards_kit::contentProblem(kContentFile, whichgame, std::string("no card ") + kCardNames[c]);
            continue;
        }
        const ValueMap& m = card->asMap();
        const int type = m.at("whichtype").asInt();
        // The contains test is needed besides the range test: a missing number could read as 0,
        // which is the text kind.
        if (!m.contains("whichtype") || (type != kTextCard && type != kPictureCard)) {
            cards_kit::contentProblem(kContentFile, whichgame,
                                      std::string(kCardNames[c]) + " whichtype is not 0 or 1, the card is left out");
            continue;
        }
        cardTypes[c] = type;
        cardNames[c] = m.at("ImageName").asString();
        cardScales[c] = m.at("scale").asFloat();
        cardSounds[c] = m.at("Imagesound").asString();
    }
}

void flashcard_alphabet::buildTank() {
    auto part = [this](const char* file, int z) {
        Sprite* s = Sprite::create(file);
        s->setPosition(m_layout.at(kTankPlace.x, kTankPlace.y));
        cards_kit::stretched(s, m_layout);
        addChild(s, z);
        return s;
    };
    tankBack = part("flashcard_fish_glass_Behind.png", 1);
    tankBackTop = part("flashcard_Behind_up.png", 2);
    fish = part("flashcard_Fish.png", 3);
    tankFront = part("flashcard_fish_Glass_UP.png", 4);
    // The fish drifts between x 227 and x 207 around the tank's 217, two seconds each way, and is
    // flipped at both ends.
    fish->runAction(RepeatForever::create(Sequence::create(
        MoveTo::create(2, m_layout.at(227, 361)), FlipX::create(false), MoveTo::create(2, m_layout.at(207, 361)),
        FlipX::create(true))));
}

void flashcard_alphabet::call_boy_anim(float) {
    if (!figure) return;
    figure->clearTracks();
    figure->setAnimation(0, "Tap_01", false);
}

// One round of card 2: with flipDelay 3 it waits 3 s, turns for 2 s, holds for 1 s and turns back
// for 2 s, 8 s in all. The wait is part of the round, so it comes back on each repeat.
ActionInterval* flashcard_alphabet::flip() const {
    ActionInterval* turn = OrbitFlip::create(2, 180);
    return Sequence::create(DelayTime::create(static_cast<float>(flipDelay)), turn, DelayTime::create(1),
                            turn->reverse());
}

ActionInterval* flashcard_alphabet::hop() const {
    auto jump = [](float x, float y) { return JumpTo::create(0.5f, {x, y}, 50, 1); };
    return Sequence::create(DelayTime::create(static_cast<float>(hopDelay)), jump(220, 376), jump(290, 376),
                            jump(360, 376), jump(290, 376), RotateTo::create(0.5f, 5), RotateTo::create(0.5f, -5),
                            RotateTo::create(0.5f, 0));
}

// Scale 0 hides the popup and its children until it grows to the layout's factors. Because the
// popup carries that scale, the positions of what is put in it stay in design units.
void flashcard_alphabet::creat_layer(float) {
    popup = Layer::create();
    popup->setScale(0);
    addChild(popup, kPopupZ);
    popup->runAction(Sequence::create(DelayTime::create(kPopupWait),
                                      EaseBackOut::create(ScaleTo::create(1, m_layout.sx, m_layout.sy))));

    popupShade = Sprite::create("bubble_black_screen_pemrod.png");
    popupShade->setPosition({512, 384});
    cards_kit::stretched(popupShade, m_layout);
    popup->addChild(popupShade, 1);
    tablet = Sprite::create("jigso_tablet.png");
    tablet->setPosition({521, 73});
    cards_kit::stretched(tablet, m_layout);
    popup->addChild(tablet, 2);

    flipDelay = RandomSources::shared().uniformInt(2, 4);
    hopDelay = RandomSources::shared().uniformInt(2, 4);
    for (int c = 0; c < 2; ++c) buildCard(c);
}

// Makes both a picture and a label for the slot, hidden and off the screen, then lets one of them
// act as the card. A slot without a card returns first, so its cardPictures and cardLabels entries
// stay null.
void flashcard_alphabet::buildCard(int c) {
    if (cardTypes[c] == kNoCard) return;
    Sprite* picture = Sprite::create("Apple.png");
    // A text card's name is its text, no picture: its hidden picture stays the placeholder.
    if (cardTypes[c] != kTextCard) picture->setTexture(cardNames[c]);
    cards_kit::stretched(picture, m_layout, cardScales[c]);
    // The content's scale does double duty: it is a factor for the picture and the font size for
    // the label.
    Label* label = Label::createWithTTF(cardNames[c], "cars.ttf", cardScales[c]);
    cards_kit::stretched(label, m_layout);
    for (Node* n : {static_cast<Node*>(picture), static_cast<Node*>(label)}) {
        n->setPosition(kCardStart[c]);
        n->setVisible(false);
        popup->addChild(n, 3);
    }
    cardPictures[c] = picture;
    cardLabels[c] = label;

    const bool text = cardTypes[c] == kTextCard;
    Node* card = text ? static_cast<Node*>(label) : static_cast<Node*>(picture);
    // Only the acting node gets the tag, so a touch cannot hit its hidden twin.
    card->setTag(kCardTags[c]);
    if (text) {
        label->setColor(textColours[static_cast<size_t>(RandomSources::shared().uniformInt(0, 5))]);
        if (c == 0) {
            const uint8_t r = anyByte(), g = anyByte(), b = anyByte(), a = anyByte();
            label->enableOutline({r, g, b, a}, 5);
        } else {
            // It stands on the popup's dark shade, above the tablet: a white rim keeps its dark colours readable.
            label->enableOutline({255, 255, 255, 255}, 4);
        }
    }
    // Card 1 hops for ever once it is in, card 2 flips.
    card->runAction(Sequence::create(
        DelayTime::create(text ? kTextWait : kPictureWait), Show::create(),
        EaseElasticOut::create(MoveTo::create(1, kCardRest[c]), kElasticPeriod),
        CallFunc::create([this, card, c] { card->runAction(RepeatForever::create(c == 0 ? hop() : flip())); })));
}

// Card 1 is tested first and the loop stops at the first hit, so overlapping cards play one sound.
// A hit disables the listener for 2 s, which keeps quick taps from stacking sounds.
bool flashcard_alphabet::onTouchBegan(Touch* touch, Event*) {
    const Vec2 at = touch->getLocation();
    for (int c = 0; c < 2; ++c) {
        Node* card = popup ? popup->getChildByTag(kCardTags[c]) : nullptr;
        if (!card || !card->getBoundingBox().containsPoint(at)) continue;
        kit::playOnce(cardSounds[c].c_str());
        if (touchListener) touchListener->setEnabled(false);
        scheduleOnce([this](float dt) { touch_on(dt); }, "touch_on", kTouchPause);
        break;
    }
    return true;
}

void flashcard_alphabet::onTouchMoved(Touch*, Event*) {}

void flashcard_alphabet::onTouchEnded(Touch*, Event*) {}

void flashcard_alphabet::touch_on(float) {
    if (touchListener) touchListener->setEnabled(true);
}

void flashcard_alphabet::touch_off(float) {
    if (touchListener) touchListener->setEnabled(false);
}
