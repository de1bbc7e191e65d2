/*
 * Builds one answer sheet from the set number in articleSet, which createScene stores before the
 * layer is built, and then runs on touches alone. Boxes are numbered 0 to 7, two per word, so box
 * / 2 finds the word, its layout and its tick. onTouchBegan judges a tap and then calls
 * check_method, which ends the sheet once four words are ticked. A visible tick marks a word as
 * counted, and rightAnswers holds the total.
 */
#include "games/quiz/tap_a_an_1.h"

#include "games/kit/overlay.h"
#include "games/quiz/common/quiz_kit.h"

#include "core/overlay/StarCount.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"
#include "core/state/globals.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/skeleton/figure.h"
#include "engine/visuals/particle_system.h"

using namespace engine;
using namespace quiz;

int articleSet = 1;
StarCount* star_article = nullptr;

namespace {
constexpr const char* kSceneName = "tap_a_an_1";
constexpr const char* kFont = "arial.ttf";
constexpr int kOverlayZ = 1000, kTextZ = 100, kTickZ = 110, kWordZ = 2, kAnswerParticleZ = 15, kFinalZ = 5;
// Stored in rightAnswers after the end. If the count stayed at 4, each later tap on an article
// would play the ending again.
constexpr int kEnded = 50;
constexpr std::array<const char*, 3> kPraise = {"Vary_Good.ogg", "Well_Done.ogg", "perfect.ogg"};

// Box 7 belongs to index 7 / 2 = 3, whose right box is 7, so it is right; box 6 has the same index
// and is wrong.
bool isRightBox(int box) {
    return box == kRightArticleBox[static_cast<size_t>(box / 2)];
}
} // namespace

Scene* tap_a_an_1::createScene(int set) {
    articleSet = set;
    return kit::sceneOf<tap_a_an_1>(kSceneName);
}

bool tap_a_an_1::init() {
    if (!Layer::init()) return false;
    scale = LayoutScale::current();
    if (StarCount* overlay = kit::attachOverlay(this, star_article, kOverlayZ); overlay && overlay->mascotFigure)
        overlay->mascotFigure->setVisible(false);
    kit::playOnce(kHelpSelectVoice);

    const Size win = Director::getInstance()->getWinSize();
    background = Sprite::create("Pop_the_Ballon_Background_kor.png");
    background->setPosition({win.width / 2, win.height / 2});
    background->setScale(scale.sx, scale.sy);
    addChild(background, 0);

    const ArticleSet* set = articleWords(articleSet);
    // The labels stay null on this path and onTouchBegan skips null labels, so a tap does nothing.
    if (!set) {
        log("tap_a_an_1: no word set %d (1 to 4); the sheet stays empty", articleSet);
        kit::listenToTouches(this, kit::Input::TurnOn);
        return true;
    }
    auto grow = [this](Node* n) {
        n->runAction(EaseBackInOut::create(ScaleTo::create(1, scale.sx, scale.sy)));
    };
    auto text = [this](const std::string& s, float size, Vec2 at, int z) {
        Label* l = Label::createWithTTF(s, kFont, size);
        l->setColor(Color3B::BLACK);
        l->setAlignment(TextHAlignment::LEFT);
        l->setPosition(scale.at(at.x, at.y));
        addChild(l, z);
        return l;
    };
    title = text("'a' and 'an'", 50, {514, 611}, kTextZ);
    instruction = text("Identify the pictures and circle the correct article \nwhich comes before the word", 40,
                       {517.99f, 530.76f}, kTextZ);
    for (Label* l : {title, instruction}) {
        // Starting from 0 lets grow swell the text from nothing to full size in 1 s.
        l->setScale(0);
        grow(l);
    }

    const auto& layout = articleLayout();
    auto sprite = [this](const char* file, Vec2 at, int z) {
        Sprite* s = Sprite::create(file);
        s->setPosition(scale.at(at.x, at.y));
        s->setScale(scale.sx, scale.sy);
        addChild(s, z);
        return s;
    };
    for (size_t w = 0; w < kArticleWords; ++w) {
        const ArticleWord& word = set->words[w];
        const ArticleLayout& at = layout[w];
        frames[w] = sprite("corvel_use_box.png", at.frame, 0);
        ticks[w] = sprite("Right_Sign.png", at.tick, kTickZ);
        ticks[w]->setVisible(false);
        pictures[w] = sprite(word.picture, at.picture, 0);
        // Replaces the plain scale that the sprite helper has just set, so it must come after that
        // call.
        pictures[w]->setScale(set->pictureScale * scale.sx, set->pictureScale * scale.sy);
        wordLabels[w] = text(word.word, 35, at.word, kWordZ);
        grow(wordLabels[w]);
    }
    for (size_t b = 0; b < kArticleBoxes; ++b) {
        const ArticleLayout& at = layout[b / 2];
        // Even boxes are the upper ones: b = 5 is the lower box of index 2, the third word.
        const bool upper = b % 2 == 0;
        const ArticleWord& word = set->words[b / 2];
        buttons[b] = sprite("Pattern-No_01_Butterfly-to-Tree_Play-Screen_Button_torum.png",
                            upper ? at.upperButton : at.lowerButton, 0);
        articleLabels[b] = text(upper ? word.upper : word.lower, 35, upper ? at.upperLabel : at.lowerLabel, kTextZ);
        grow(articleLabels[b]);
    }
    kit::listenToTouches(this, kit::Input::TurnOn);
    return true;
}

bool tap_a_an_1::onTouchBegan(Touch* touch, Event*) {
    const Vec2 at = kit::touchIn(this, touch);
    for (int b = 0; b < kArticleBoxes; ++b) {
        Label* label = articleLabels[static_cast<size_t>(b)];
        // The target is the article's text, not the button behind it, so a tap on the button
        // outside the label's box doesn't count.
        if (!label || !label->getBoundingBox().containsPoint(at)) continue;
        tappedBox = b;
        kit::playOnce("save_sfx.ogg");
        Sprite* button = buttons[static_cast<size_t>(b)];
        for (Node* n : {static_cast<Node*>(button), static_cast<Node*>(label)})
            n->runAction(Sequence::create(ScaleTo::create(0.2f, 0.9f * scale.sx, 0.9f * scale.sy),
                                          ScaleTo::create(0.2f, scale.sx, scale.sy)));
        Sprite* tick = ticks[static_cast<size_t>(b / 2)];
        if (isRightBox(b)) {
            // Another tap on a right box already ticked still pulses and sounds but adds nothing,
            // so four right answers mean four different words.
            if (!tick->isVisible()) {
                tick->setVisible(true);
                ++rightAnswers;
                appriaciton();
                answerParticles = ParticleSystem::create("particle_blue.plist");
                if (answerParticles) {
                    answerParticles->setPosition(button->getPosition());
                    answerParticles->setScale(scale.sx, scale.sy);
                    answerParticles->setDuration(0.5f);
                    addChild(answerParticles, kAnswerParticleZ);
                }
            }
        } else {
            ++_errors;
            kit::playOnce("girl-oops-try-again.ogg");
        }
        check_method();
    }
    return true;
}

void tap_a_an_1::onTouchMoved(Touch*, Event*) {}
// tappedBox names a box only while the finger is down; -1 means none.
void tap_a_an_1::onTouchEnded(Touch*, Event*) { tappedBox = -1; }

void tap_a_an_1::check_method() {
    if (rightAnswers != kArticleWords) return;
    // The last right tap has just started a praise clip; stopping the effects first keeps it from
    // talking over the closing voice.
    AudioEngine::getInstance().stopAllEffects();
    kit::playOnce("Thank_You.ogg");
    finalParticles = ParticleSystem::create("fallingstar.plist");
    if (finalParticles) {
        finalParticles->setPosition(background->getPosition());
        finalParticles->setScale(scale.sx, scale.sy);
        finalParticles->setDuration(0.1f);
        addChild(finalParticles, kFinalZ);
    }
    if (star_article) star_article->call_level_complete();
    rightAnswers = kEnded;
}

void tap_a_an_1::appriaciton() { kit::playOneOf(kPraise); }
// Switches the shared dispatcher, not a listener of this layer, so the effect isn't limited to
// this sheet.
void tap_a_an_1::touch_on() { EventDispatcher::getInstance()->setEnabled(true); }
void tap_a_an_1::touch_off() { EventDispatcher::getInstance()->setEnabled(false); }
