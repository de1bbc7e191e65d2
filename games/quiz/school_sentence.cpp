/*
 * Runs a fill-in-the-blank sentence in which the player drags a copy of a word from a card onto a
 * gap. createScene stores the run in file-level variables, init loads the sentence and builds
 * markers, classroom and cards, and a touch then passes through began, moved and ended to judge.
 * Most pictures hang from content, which zooms after the start delay, so drags and hits are worked
 * out in its coordinates; the pencil and the sparkle stay on the layer. When the last blank is
 * filled, SentenceChange may replace the scene to carry on the run.
 */
#include "games/quiz/school_sentence.h"

#include "games/kit/overlay.h"
#include "games/quiz/common/quiz_kit.h"
#include "games/quiz/common/sentence_run.h"

#include "core/overlay/StarCount.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"
#include "core/state/globals.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/touch.h"
#include "engine/input/utf8.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/random/random_sources.h"
#include "engine/skeleton/figure.h"
#include "engine/visuals/particle_system.h"

using namespace engine;
using namespace quiz;

// The run's state outlives a single scene: SentenceChange passes it to createScene, which builds a
// new layer from it.
std::string schoolSentenceKey;
std::array<std::string, kMaxRunKeys> schoolSentenceKeys;
int schoolSentenceIndex = 0;
int schoolSentenceCount = 0;
StarCount* school_sentence_star = nullptr;

namespace {
constexpr const char* kSceneName = "school_sentence";
constexpr const char* kFont = "arial.ttf";
constexpr const char* kStartVoice = "Fill in the blanks with correct answer.ogg";
// The markers lie at -7, behind the background at 0, so they work as unseen targets. A dragged
// copy at 10 passes over cards and words.
constexpr int kOverlayZ = 100, kMarkerZ = -7, kCardZ = 4, kWordZ = 5, kCopyZ = 10, kSparkleZ = 50;
// A held copy of word 3 has the tag 13, which keeps it apart from the word label tagged 3. Once
// placed it becomes 1000, so heldCopy no longer finds it.
constexpr int kCopyTagBase = 10, kPlacedTag = 1000;
// A marker parked at this height is out of reach of a dragged copy, which is how a blank is closed
// once it is filled.
constexpr float kParkedY = 150000, kNextAfter = 1.0f, kTextWidth = 500;
// Words and places count from 1, so the entry at 0 is a filler.
const Vec2 kCardPlaces[kSchoolCards + 1] = {{0, 0}, {267, 153}, {415, 153}, {588, 153}, {759, 153}};
// The cards stand where the words are dealt, but for the second: x 425 over the word's 415.
const Vec2 kCardsAt[kSchoolCards] = {{267, 153}, {425, 153}, {588, 153}, {759, 153}};
const Vec2 kBenches[2] = {{180, 110}, {844, 110}};

// A 31-bit random value over 2^bits: the letters' waits and flights.
float fraction31(int bits) {
    const auto r = static_cast<double>(RandomSources::shared().arc4random() >> 1);
    return static_cast<float>(r / static_cast<double>(1LL << bits));
}

// The run state this class keeps in its file-level variables.
SentenceRun run() { return {schoolSentenceKeys, schoolSentenceIndex, schoolSentenceCount, School_error}; }
} // namespace

Scene* school_sentence::createScene(std::string* keys, int index, int count) {
    // The key has to be stored before the layer is made, because GetData reads it during init. The
    // keys passed in may be the stored array itself, as they are when SentenceChange calls.
    schoolSentenceKey = run().enter(kSceneName, keys, index, count);
    return kit::sceneOf<school_sentence>(kSceneName);
}

bool school_sentence::init() {
    if (!Layer::init()) return false;
    scale = LayoutScale::current();
    startDelay = 4;
    // Comes first because the markers and cards below need the entry, the blank count and the
    // expected words.
    GetData();

    content = Layer::create();
    addChild(content, 0);
    // The overlay is still needed for the end of the sentence; its mascot alone is shrunk out of
    // sight.
    if (StarCount* overlay = kit::attachOverlay(this, school_sentence_star, kOverlayZ); overlay && overlay->mascotFigure)
        overlay->mascotFigure->setScale(0);

    if (entry) {
        const float m = markerScale(schoolSentenceKey, SentenceFile::School);
        for (int i = 0; i < blankCount; ++i) {
            const Vec2 at = entry->places[static_cast<size_t>(i)];
            Sprite* marker = Sprite::create("Article_dummy.png");
            marker->setPosition(scale.at(at.x, at.y));
            marker->setScale(m * scale.sx, m * scale.sy);
            // The tag is the number of the word that belongs in this blank; judge compares it with
            // the picked word.
            marker->setTag(expectedWord[static_cast<size_t>(i)]);
            content->addChild(marker, kMarkerZ);
            markers.push_back(marker);
        }
    }
    buildClassroom();

    const auto delay = static_cast<float>(startDelay);
    // After 4 s the classroom sinks a little and grows to 1.2 times the mean scale within half a
    // second, and the opening voice follows at 4.5 s. From then on content and layer coordinates
    // differ, so points must be converted between them.
    content->runAction(Sequence::create(DelayTime::create(delay),
                                        Spawn::create(MoveBy::create(0.5f, {0, -25 * scale.sy}),
                                                      ScaleTo::create(0.5f, scale.mean() * 1.2f)),
                                        CallFunc::create([this] { Start_Vocal(); })));
    schedule([this](float dt) { letterAction(dt); }, "letterAction", 2.0f);
    // Needs the pencil that buildClassroom made.
    walkPencil();
    buildCards();
    kit::listenToTouches(this, kit::Input::TurnOn);
    return true;
}

void school_sentence::GetData() {
    entry = loadSentence(kSceneName, schoolSentenceKey, SentenceFile::School);
    // Without an entry the classroom, benches and sparkle are still built, but markers, cards,
    // words and text are left out. The word labels then stay null, which onTouchBegan checks.
    if (!entry) return;
    blankCount = entry->blanks;
    fontSize = entry->fontSize;
    expectedWord = entry->expected;
}

void school_sentence::buildClassroom() {
    const float mean = scale.mean();
    auto picture = [this](Node* parent, const char* file, Vec2 design, int z) {
        return addPicture(parent, file, design, z, scale);
    };
    background = picture(content, "Fill_Blank_bg.png", {512, 384}, 0);
    background->setScale(1.02f * scale.sx, scale.sy);

    // Two stripes scroll one endless band to the right, 1024 points every 13 s.
    const Vec2 mid = scale.at(512, 458), right = scale.at(1536, 458), left = scale.at(-512, 458);
    // Both stripes run the same 26 s round half a round apart. While the first goes from the
    // middle to the right, the second comes from the left to the middle; then the first jumps to
    // the left as the second moves on. Changing one duration alone would open a gap in the band.
    stripes[0] = picture(content, "Fill_Blank_stripe.png", {512, 458}, 0);
    stripes[0]->runAction(RepeatForever::create(
        Sequence::create(MoveTo::create(13, right), Place::create(left), MoveTo::create(13, mid))));
    stripes[1] = picture(content, "Fill_Blank_stripe.png", {-512, 458}, 0);
    stripes[1]->runAction(RepeatForever::create(
        Sequence::create(MoveTo::create(13, mid), MoveTo::create(13, right), Place::create(left))));
    for (Sprite* s : stripes) s->setScale(mean);

    const Size win = Director::getInstance()->getWinSize();
    lowerBackground = picture(content, "Fill_Blank_bg_2.png", {0, 152}, 1);
    lowerBackground->setPositionX(win.width / 2);
    board = picture(content, "Fill_Blank_board.png", {512, 450}, 1);

    boardA = picture(content, "Fill_Blank_board_A.png", {100, 665}, 0);
    boardA->setAnchorPoint({0.5f, 1});
    // The squeeze and the swing run side by side and both take 8 s, ending where they began, so
    // the repeat shows no jump. The anchor at the top centre makes the board move as if it hung
    // there.
    boardA->runAction(RepeatForever::create(Spawn::create(
        Sequence::create(ScaleTo::create(2, scale.sx, 0.85f * scale.sy), ScaleTo::create(2, scale.sx, scale.sy),
                         ScaleTo::create(2, scale.sx, 0.85f * scale.sy), ScaleTo::create(2, scale.sx, scale.sy)),
        Sequence::create(RotateTo::create(2, -10), RotateTo::create(2, 0), RotateTo::create(2, 10),
                         RotateTo::create(2, 0)))));
    boardB = picture(content, "Fill_Blank_board_B.png", {924, 683}, 0);
    boardB->setAnchorPoint({0.5f, 1});
    RandomSources& rnd = RandomSources::shared();
    // The two swing limits are drawn once per scene, so the board keeps swinging between the same
    // two angles.
    const auto a = static_cast<float>(rnd.uniformInt(8, 10));
    const auto b = static_cast<float>(rnd.uniformInt(-10, -8));
    boardB->runAction(RepeatForever::create(Sequence::create(RotateTo::create(5, a), RotateTo::create(5, b))));
    projector = picture(content, "Fill_Blank_projector.png", {512, 615}, 1);

    // The pencil hangs from the layer, so the zoom of content does not move it. It starts at
    // design x 1100, beyond the right side, and walkPencil brings it in.
    pencil = picture(this, "Fill_Blank_pencil.png", {1100, 188}, 1);
    // The anchor at the bottom keeps the foot in place when a hop squeezes the height.
    pencil->setAnchorPoint({0.42f, 0});
    struct Part {
        const char* file;
        Vec2 at;
        bool shown;
    } parts[] = {{"Fill_Blank_eyeBrow_L.png", {60, 151}, true},
                 {"Fill_Blank_eyeBrow_R.png", {83, 143}, true},
                 {"Fill_Blank_eyeBlink_L.png", {57, 138}, false},
                 {"Fill_Blank_eyeBlink_R.png", {75, 131}, false}};
    // The order of the parts matters: the first two go to eyeBrows and the last two to eyeLids.
    // The lids start hidden and are shown by eyeBlink.
    for (size_t i = 0; i < 4; ++i) {
        Sprite* s = Sprite::create(parts[i].file);
        s->setPosition(parts[i].at);
        s->setVisible(parts[i].shown);
        pencil->addChild(s);
        (i < 2 ? eyeBrows[i] : eyeLids[i - 2]) = s;
    }
    schedule([this](float dt) { eyeBlink(dt); }, "eyeBlink", 3.0f);
}

void school_sentence::walkPencil() {
    const float sx = scale.sx, sy = scale.sy;
    // Each call builds new actions, since the walk uses the hops twice and each use needs its own.
    // One hop is 1 s of waiting and 0.6 s of motion, so three take 4.8 s. Only the height is
    // scaled, so the mirrored x scale set during the walk survives.
    auto hops = [sy] {
        auto hop = [sy] {
            return Sequence::create(DelayTime::create(1),
                                    Spawn::create(JumpBy::create(0.4f, {0, 0}, 30 * sy, 1),
                                                  Sequence::create(ScaleTo::createY(0.4f, 0.8f * sy),
                                                                   ScaleTo::createY(0.2f, sy))));
        };
        return Sequence::create(hop(), hop(), hop());
    };
    auto cross = [this, sy](float x) {
        // The jump has no distance of its own and adds just the bounce, while MoveTo brings the
        // pencil across. The four bounces end after 1.6 s, before the 2 s move does.
        return Spawn::create(JumpBy::create(1.6f, {0, 0}, 75 * sy, 4),
                             EaseBackIn::create(MoveTo::create(2, scale.at(x, 188))));
    };
    const Vec2 in = scale.at(928, 188);
    // One round hops on the right, crosses to x 87, mirrors the pencil with a negative x scale,
    // hops there, crosses back and mirrors it again, so the next round starts in the same state.
    pencil->runAction(Sequence::create(
        DelayTime::create(static_cast<float>(startDelay)), MoveTo::create(0.6f, in),
        RepeatForever::create(Sequence::create(hops(), DelayTime::create(2), cross(87),
                                               CallFunc::create([this, sx] { pencil->setScaleX(-sx); }), hops(),
                                               DelayTime::create(2), cross(928),
                                               CallFunc::create([this, sx] { pencil->setScaleX(sx); })))));
}

void school_sentence::buildCards() {
    const float mean = scale.mean();
    const auto delay = static_cast<float>(startDelay);
    for (int n = 1; n <= kSchoolCards; ++n) {
        cardOrder[static_cast<size_t>(n)] = n;
        cardPlaces[static_cast<size_t>(n)] = scale.at(kCardPlaces[n].x, kCardPlaces[n].y);
    }
    // The + 1 skips the unused slot 0, so the numbers dealt are those of real places. If slot 1
    // gets 3, word 1 stands at the third place, x 588.
    randomize(cardOrder.data() + 1, kSchoolCards, ShuffleSource::TimeSeeded48);
    for (int n = 1; n <= kSchoolCards; ++n) {
        const auto i = static_cast<size_t>(n - 1);
        const auto fn = static_cast<float>(n);
        if (entry) {
            Sprite* card = Sprite::create("corvel_panal.png");
            card->setPosition(scale.at(kCardsAt[i].x, kCardsAt[i].y));
            card->setScale(0);
            content->addChild(card, kCardZ);
            // Cards and words follow at different paces after the 4 s delay: card 1 starts to grow
            // at 4.2 s and word 1 at 4.5 s, card 4 at 4.8 s and word 4 at 6 s.
            card->runAction(Sequence::create(DelayTime::create(fn * 0.2f + delay),
                                             ScaleTo::create(0.5f, 0.75f * scale.sx, 0.75f * scale.sy)));
            cards[i] = card;

            const std::string& word = entry->words[i];
            // Longer words get the smaller font: "cat" is set at 75 and "house" at 45.
            Label* label = Label::createWithSystemFont(word, kFont, utf8::length(word) >= 4 ? 45.0f : 75.0f);
            label->setColor(Color3B::BLACK);
            // The tag is the word's own number, not that of the place it was dealt.
            label->setTag(n);
            label->setScale(0);
            label->setPosition(cardPlaces[static_cast<size_t>(cardOrder[static_cast<size_t>(n)])]);
            content->addChild(label, kWordZ);
            label->runAction(
                Sequence::create(DelayTime::create(fn * 0.5f + delay), ScaleTo::create(0.5f, scale.sx, scale.sy)));
            wordLabels[i] = label;
        }
        if (n <= 2) {
            Sprite* bench = Sprite::create("Fill_Blank_bench.png");
            bench->setPosition(scale.at(kBenches[n - 1].x, kBenches[n - 1].y));
            bench->setScale(mean);
            content->addChild(bench, 1);
            // The benches stand just for the opening: when the delay is over they shrink to
            // nothing in zero time, shortly before the first card grows.
            bench->runAction(Sequence::create(DelayTime::create(delay), ScaleTo::create(0, 0)));
            benches[static_cast<size_t>(n - 1)] = bench;
        }
    }
    if (entry) {
        textLabel = Label::createWithSystemFont(entry->text, kFont, static_cast<float>(fontSize));
        textLabel->setMaxLineWidth(kTextWidth);
        textLabel->setAlignment(TextHAlignment::CENTER);
        textLabel->setPosition(scale.at(515, 450));
        textLabel->setScale(mean);
        textLabel->setColor(Color3B::WHITE);
        content->addChild(textLabel, kWordZ);
    }
    sparkle = ParticleSystem::create("sparkles (1).plist");
    if (sparkle) {
        sparkle->setPosition(scale.at(265, 420));
        sparkle->setScale(scale.sx, scale.sy);
        // Silent until judge moves it to a filled blank and restarts it.
        sparkle->stopSystem();
        addChild(sparkle, kSparkleZ);
    }
}

// Runs every 2 s and sends up two letters. Each waits 1.5 to about 3.5 s, then flies for 5 to
// about 8 s and lands on its starting point at y -100, below the view. Removing itself there keeps
// the letters from piling up for as long as the scene runs.
void school_sentence::letterAction(float) {
    RandomSources& rnd = RandomSources::shared();
    for (const char* file : {"Fill_Blank_board_A_1.png", "Fill_Blank_board_B_1.png"}) {
        const auto x = static_cast<float>(rnd.uniformInt(50, 950));
        Sprite* letter = addPicture(content, file, {x, -100}, 0, scale);
        const float wait = 1.5f + fraction31(30);
        const float seconds = 5 + 3 * fraction31(31);
        const auto height = static_cast<float>(rnd.uniformInt(250, 650)) * scale.sy;
        const auto turn = static_cast<float>(rnd.uniformInt(300, 800));
        letter->runAction(Sequence::create(DelayTime::create(wait),
                                           Spawn::create(JumpTo::create(seconds, scale.at(x, -100), height, 1),
                                                         RotateBy::create(seconds, turn)),
                                           RemoveSelf::create()));
    }
}

void school_sentence::eyeBlink(float) {
    // The wait and the number of blinks are drawn once for both lids, so the eyes blink together.
    // The longest run takes about 1.5 + 2 * 0.3 = 2.1 s, which ends before the next call at 3 s.
    const float wait = 0.5f + fraction31(31);
    const int times = RandomSources::shared().uniformInt(1, 2);
    for (Sprite* lid : eyeLids) {
        std::vector<FiniteTimeAction*> steps;
        steps.push_back(DelayTime::create(wait));
        for (int i = 0; i < times; ++i) {
            steps.push_back(Show::create());
            steps.push_back(DelayTime::create(0.15f));
            steps.push_back(Hide::create());
            steps.push_back(DelayTime::create(0.15f));
        }
        lid->runAction(Sequence::create(steps));
    }
}

// Finds the copy by its tag, so it gives a result only between the pick and the moment judge
// removes or retags it. Callers check first that pickedWord is not 0.
Node* school_sentence::heldCopy() const { return content->getChildByTag(pickedWord + kCopyTagBase); }

bool school_sentence::onTouchBegan(Touch* touch, Event*) {
    // The labels' boxes are in content's coordinates, and content is moved and zoomed after the
    // start.
    const Vec2 at = content->convertToNodeSpace(touch->getLocation());
    for (int n = 1; n <= kSchoolCards; ++n) {
        Label* label = wordLabels[static_cast<size_t>(n - 1)];
        if (!label || !label->getBoundingBox().containsPoint(at)) continue;
        pickedWord = n;
        label->setScale(scale.mean());
        log("%d....", label->getTag());
        // The word on the card stays and only this copy is dragged, so the same word can be picked
        // again for another blank. The copy has the sentence's font size, not the card's.
        Label* copy = Label::createWithSystemFont(entry->words[static_cast<size_t>(n - 1)], kFont,
                                                  static_cast<float>(fontSize));
        copy->setPosition(at);
        copy->setScale(scale.sx, scale.sy);
        copy->setTag(n + kCopyTagBase);
        copy->setColor(Color3B::BLACK);
        content->addChild(copy, kCopyZ);
        // This tags the layer itself with the word's number; the copy has its own tag from above.
        setTag(n);
        log("%d....", copy->getTag());
        kit::playTap();
        break;
    }
    return true;
}

void school_sentence::onTouchMoved(Touch* touch, Event*) {
    Node* copy = pickedWord ? heldCopy() : nullptr;
    if (!copy) return;
    copy->setPosition(content->convertToNodeSpace(touch->getLocation()));
    // Both boxes are in content's coordinates, so they can be compared directly. The copy turns
    // white over the board, the colour of the sentence, and black again when it leaves.
    const bool over = copy->getBoundingBox().intersectsRect(board->getBoundingBox());
    copy->setColor(over ? Color3B::WHITE : Color3B::BLACK);
}

void school_sentence::onTouchEnded(Touch*, Event*) {
    if (!pickedWord) return;
    Node* copy = heldCopy();
    if (copy) judge(copy);
    // Cleared only after judge, which still compares pickedWord with the marker's tag.
    pickedWord = 0;
}

// A lost touch takes the word back: no voice, no count.
void school_sentence::onTouchCancelled(Touch*, Event*) {
    if (Node* copy = pickedWord ? heldCopy() : nullptr) copy->removeFromParentAndCleanup(true);
    pickedWord = 0;
}

// There are three outcomes: a copy that meets no marker is removed without voice or count, one on
// the wrong marker is removed with both, and one on the right marker stays in the sentence.
void school_sentence::judge(Node* copy) {
    const Rect box = copy->getBoundingBox();
    Sprite* marker = nullptr;
    // The first marker that is touched decides. If the copy overlaps two, the earlier blank is
    // judged, even when the other is covered more.
    for (Sprite* m : markers)
        if (m->getBoundingBox().intersectsRect(box)) {
            marker = m;
            break;
        }
    if (!marker) {
        copy->removeFromParentAndCleanup(true);
        return;
    }
    if (marker->getTag() != pickedWord) {
        depreciation();
        copy->removeFromParentAndCleanup(true);
        ++School_error;
        return;
    }
    copy->setPosition(marker->getPosition());
    copy->setColor(Color3B::WHITE);
    copy->setTag(kPlacedTag);
    if (sparkle) {
        // The marker's position belongs to content and the sparkle to the layer, so the point goes
        // through world coordinates. Without this the sparkle would be off once content is zoomed.
        sparkle->setPosition(convertToNodeSpace(content->convertToWorldSpace(marker->getPosition())));
        sparkle->resetSystem();
    }
    // Comes last, as the copy and the sparkle both take their place from the marker.
    marker->setPositionY(kParkedY);
    appriciation();
    // sentenceDone is asked only when the last blank is filled: with two blanks, the first right
    // drop gives 1 and stops there, the second gives 2 and goes on. The next sentence is scheduled
    // only if it returns true.
    if (++placedCount == blankCount && run().sentenceDone(school_sentence_star))
        scheduleOnce([this](float) { SentenceChange(); }, "SentenceChange", kNextAfter);
}

void school_sentence::Start_Vocal() {
    // The instruction is spoken for the first sentence of a run only.
    if (schoolSentenceIndex == 0) kit::playOnce(kStartVoice);
}

void school_sentence::appriciation() { playPraise(Effects::StopFirst); }
void school_sentence::depreciation() { playWrong(Effects::StopFirst); }

void school_sentence::SentenceChange() {
    // The new scene is built from the stored run before replaceScene is called, so for a moment
    // both layers exist.
    Director::getInstance()->replaceScene(
        createScene(schoolSentenceKeys.data(), schoolSentenceIndex, schoolSentenceCount));
}

void school_sentence::Tap_Sound() { kit::playTap(); }
