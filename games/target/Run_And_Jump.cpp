/*
 * Plays one round of the runner worksheet, using a key and a number of coins that createScene
 * leaves in globals. init builds the figure, scenery and button with touches switched off; named
 * timers then lead through goCount to moveBackLayer and createView, which start the scrolling and
 * load the content. After that generateObject adds coins on a timer, update tests them against the
 * runner's box, and judge scores a hit and ends the round. Opacity doubles as a state flag: 255 is
 * live, while 254 marks a judged coin or a finished runner.
 */
#include "games/target/Run_And_Jump.h"

#include "games/kit/kit.h"
#include "games/target/common/item_set.h"
#include "games/target/common/target_rules.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "core/state/skeleton_caches.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener_touch.h"
#include "engine/input/touch.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/plist/plist_file.h"
#include "engine/services/random/random_sources.h"
#include "engine/skeleton/figure.h"
#include "engine/visuals/particle_system.h"

using namespace engine;

// createScene hands the key over through this global, because the scene is created without
// arguments; init copies it into the scene. coinToCollect is not copied: judge reads the global at
// each right catch.
std::string runJump_Key;
int coinToCollect = 0;
StarCount* o_runJump_star = nullptr;

namespace {

constexpr const char* kSceneName = "Run_And_Jump";
constexpr const char* kContentFile = "Run_and_Jump.plist";
constexpr const char* kCoin = "RAJ_Coin.png";
constexpr const char* kFont = "cars.ttf";

constexpr int kOverlayZ = 1000;
constexpr int kRunnerZ = 500;
constexpr int kButtonZ = 10;
constexpr int kCoinZ = 10;
constexpr int kCountZ = 100;
constexpr int kSparklesZ = 101;

constexpr float kCountAt = 2.0f;
// One step is the 1 s growth plus the 0.3 s fade of a label in goCount, so a number has faded out
// when the next one starts to grow.
constexpr float kCountStep = 1.3f;
// "Go" is the fourth text and starts after three steps, 3 x 1.3 = 3.9 s; the run starts when its
// step ends, 4 x 1.3 = 5.2 s. Both are written out as numbers, so they have to be changed together
// with kCountStep.
constexpr float kGoSound = 3.9f;
constexpr float kRunAfterCount = 5.2f;
constexpr float kGroundPeriod = 3.5f;
constexpr float kCoinEvery = kGroundPeriod - 0.5f;
constexpr float kPhonicEvery = 5;
constexpr float kStopAfter = 0.8f;
constexpr float kJumpHeight = 200;
constexpr float kJumpSeconds = 1.1f;
constexpr float kItemFit = 90;

const Vec2 kRunnerAt{265, 134};
const Vec2 kIconAt{934, 75};
const Vec2 kJumpAt{90, 384};
// Sky, backgrounds 1..3: their pictures and scroll periods (seconds per 1024 design units).
constexpr const char* kBackdrops[] = {"RAJ_Sky.png", "RAJ_BG_1.png", "RAJ_BG_2.png", "RAJ_BG_3.png"};
// Period j belongs to picture j above, and moveBackLayer indexes both tables by the length of
// kBackdrops, so they must stay equally long. A shorter period is a faster layer, which makes the
// later backgrounds look nearer.
constexpr float kPeriods[] = {13.5f, 12.0f, 9.5f, 7.0f};

bool isPhonic(std::string_view key) { return target_kit::startsWith(key, "PHONIC_"); }
bool isVowel(std::string_view key) { return target_kit::startsWith(key, "VOWEL"); }

} // namespace

// Checks and copies an entry in one pass. A failure goes through bad, which records the reason and
// empties the options, so a failed read carries no half-filled list; target and sound may already
// be set by then.
RunnerRead readRunnerEntry(const std::string& key) {
    RunnerRead read;
    const std::string path = FileUtils::getInstance().fullPathForFilename(kContentFile);
    // The Value pointers below point into root, so it has to live until the texts are copied into
    // read.entry. If the path lookup finds nothing, the bare file name is tried.
    const ValueMap root = readPlistDictionary(path.empty() ? kContentFile : path);
    const Value* found = root.find(key);
    auto bad = [&](const std::string& why) {
        read.check = target_kit::ContentCheck::bad(key, kContentFile, why);
        read.entry.options.clear();
        return read;
    };
    if (!found || !found->isMap()) return bad("no such entry");
    const ValueMap& e = found->asMap();
    // "isLabel" only has to be present, since asBool converts it; the other three must also have
    // the right type.
    const Value* label = e.find("isLabel");
    const Value* target = e.find("Display_Target");
    const Value* sound = e.find("Sound");
    const Value* options = e.find("Options");
    if (!label || !target || !target->isString() || !sound || !sound->isString() || !options || !options->isMap())
        return bad("needs \"isLabel\", \"Display_Target\", \"Sound\" and \"Options\"");
    read.entry.isLabel = label->asBool();
    read.entry.target = target->asString();
    read.entry.sound = sound->asString();
    const ValueMap& table = options->asMap();
    size_t n = table.size();
    if (n == 0) return bad("\"Options\" is empty");
    // Surplus options are logged and dropped, not treated as an error: of 12 options, Option_1 to
    // Option_10 are read and the check stays ok.
    if (n > kRunnerOptions) {
        log("bad content %s in %s: %zu options, the first %zu are used", key.c_str(), kContentFile, n, kRunnerOptions);
        n = kRunnerOptions;
    }
    // Names must run from Option_1 up to the table's size without a gap: three members named
    // Option_1, Option_2 and Option_4 fail at i = 3. Option_1 becomes options[0], which
    // generateObject and judge take as the right item.
    for (size_t i = 1; i <= n; ++i) {
        const Value* option = table.find("Option_" + std::to_string(i));
        if (!option || !option->isString()) return bad("no \"Option_" + std::to_string(i) + "\"");
        read.entry.options.push_back(option->asString());
    }
    return read;
}

int runnerTextSize(std::string_view key) {
    // These keys also start with "NUMBER_NAME", so they have to be tested before the general case
    // below, which would give them 31.
    for (const char* small : {"NUMBER_NAME_73", "NUMBER_NAME_76", "NUMBER_NAME_79"})
        if (target_kit::startsWith(key, small)) return 27;
    if (target_kit::startsWith(key, "NUMBER_NAME")) return 31;
    if (isPhonic(key)) return 40;
    return 80;
}

Scene* Run_And_Jump::createScene(const char* k, int count) {
    // A null key becomes an empty string, because std::string must not be built from a null
    // pointer. The globals are set before sceneOf because init reads the key while the scene is
    // being made.
    runJump_Key = k ? k : "";
    coinToCollect = count;
    return kit::sceneOf<Run_And_Jump>(kSceneName);
}

bool Run_And_Jump::init() {
    if (!Layer::init()) return false;
    m_scale = LayoutScale::current();
    key = runJump_Key;
    // Scale 0 hides the overlay's mascot, while the overlay itself is still needed for the run
    // animation and the level's completion.
    if (kit::attachOverlay(this, o_runJump_star, kOverlayZ) && o_runJump_star->mascotFigure)
        o_runJump_star->mascotFigure->setScale(0);
    scheduleOnce([this](float) { Start_Vocal(); }, "Start_Vocal", 0);

    // Without the cached figure the runner loads the mascot files itself, so it can still be seen and catch.
    const auto cached = skeleRendererCache4.find("pelkoMain2");
    runner = Figure::createOnDataOf(cached == skeleRendererCache4.end() ? nullptr : cached->second.get(), "pelko.json",
                                    "pelko.atlas");
    runner->setSlotsToSetupPose();
    runner->setPosition(m_scale.at(kRunnerAt.x, kRunnerAt.y));
    runner->setToSetupPose();
    runner->clearTracks();
    // valueChanger sets this same speed again after a jump, so the two numbers have to agree.
    runner->setTimeScale(0.8f);
    runner->setAnimation(0, "Side_Idle", true);
    target_kit::scaleByMean(runner, 0.5f, m_scale);
    addChild(runner, kRunnerZ);

    buildScenery();
    jumpButton = Sprite::create("tens_ones_ok_button.png");
    jumpButton->setPosition(m_scale.at(kJumpAt.x, kJumpAt.y));
    target_kit::scaleByLayout(jumpButton, 0.9f, m_scale);
    jumpButton->setOpacity(254);
    addChild(jumpButton, kButtonZ);
    Label* jump = Label::createWithTTF("Jump", "GROBOLD.ttf", 47);
    const Size b = jumpButton->getContentSize();
    jump->setPosition({b.width / 2, b.height / 2});
    jump->enableShadow({0, 0, 0, 255}, {2, -2}, 0);
    jumpButton->addChild(jump);

    // First link of the timer chain: the count starts after 2 s and the run 5.2 s later.
    // moveBackLayer, at about 7.2 s, is what enables the dispatcher again, so a break in this
    // chain would leave touches off.
    scheduleOnce([this](float) { goCount(); }, "goCount", kCountAt);
    touchListener = kit::listenToTouches(this);
    EventDispatcher::getInstance()->setEnabled(false); // no touch reaches anything until the run starts
    // update can run from the first frame because coinsMade stays 0 until createView has loaded
    // the content, so judge cannot reach coinIcon before it exists.
    scheduleUpdate();
    return true;
}

// Builds two copies of the landscape: copy 0 fills the screen and copy 1 waits one screen width to
// the right. moveBackLayer later moves them in turn; until then just the grass moves.
void Run_And_Jump::buildScenery() {
    const Size win = Director::getInstance()->getWinSize();
    const float mean = m_scale.mean();
    for (int k = 0; k < 2; ++k) {
        for (size_t j = 0; j < std::size(kBackdrops); ++j) {
            Sprite* s = Sprite::create(kBackdrops[j]);
            s->setPosition(m_scale.at(512, 384));
            s->setScale(mean);
            // The two sky copies scroll edge to edge; at a window's stretched, fractional
            // edges their blended border pixels let the dark clear colour through, so each
            // copy reaches a unit past both ends and they overlap.
            if (j == 0 && s->getContentSize().width > 0)
                s->setScaleX(mean * (s->getContentSize().width + 2) / s->getContentSize().width);
            // Depths 1 to 4 put the sky at the back and the third background in front; the ground
            // layers follow at 5, below the coins and the runner.
            addChild(s, static_cast<int>(j) + 1);
            backdrops[static_cast<size_t>(k)][j] = s;
        }
        Layer* groundLayer = Layer::create();
        groundLayer->setContentSize(win);
        groundLayer->setPosition({0, 0});
        addChild(groundLayer, 5);
        groundLayers[static_cast<size_t>(k)] = groundLayer;
        Sprite* groundPicture = Sprite::create("tens_ones_bg_2.png");
        groundPicture->setPosition(m_scale.at(512, 384));
        groundPicture->setScale(mean);
        groundLayer->addChild(groundPicture, 1);
        // With the tree in one copy only, it comes past once per full ground round of 2 x 3.5 = 7
        // s.
        if (k == 0) {
            Sprite* tree = Sprite::create("tens_ones_bg_tree.png");
            tree->setPosition(m_scale.at(274, 440));
            tree->setScale(mean);
            groundLayer->addChild(tree, 0);
        }
        std::array<Sprite*, 4> tufts{};
        for (int j = 1; j <= 2; ++j) {
            const std::string grass = target_kit::numbered("tens_ones_grass_%d.png", j);
            for (bool a : {true, false}) {
                Sprite* tuft = Sprite::create(grass);
                target_kit::scaleByLayout(tuft, a ? 1.0f : 0.75f, m_scale);
                // The anchor at the bottom centre keeps the root in place while sway stretches and
                // skews the blades.
                tuft->setAnchorPoint({0.5f, 0});
                groundLayer->addChild(tuft, 0);
                sway(tuft, a);
                // The tufts are made as A1, B1, A2, B2 but stored as A1, A2, B1, B2 to match the
                // positions below: j = 2 with a false gives 2 + 2 - 1 = 3.
                tufts[static_cast<size_t>((a ? 0 : 2) + j - 1)] = tuft;
            }
        }
        // A1, A2, B1, B2.
        const Vec2 at[] = {{340, 144}, {400, 144}, {910, 144}, {860, 144}};
        for (size_t t = 0; t < tufts.size(); ++t) tufts[t]->setPosition(m_scale.at(at[t].x, at[t].y));
        // Mirroring the second copy puts equal picture edges next to each other where the copies
        // meet. Its centre is 512 + 1024 = 1536, one width to the right. The background at index 3
        // is moved there without a flip.
        if (k == 1) {
            for (size_t j = 0; j < 3; ++j) backdrops[1][j]->setFlippedX(true);
            groundLayer->setScaleX(-1);
            for (Sprite* s : backdrops[1]) s->setPosition(m_scale.at(1536, 384));
            groundLayer->setPosition(m_scale.at(1024, 0));
        }
    }
}

// Draws a tuft's timings once and then repeats them for good, so neighbouring tufts drift out of
// step. The target scales include the layout scale because ScaleTo sets absolute values; they have
// to match the 1.0 and 0.75 given in buildScenery.
void Run_And_Jump::sway(Node* tuft, bool a) {
    RandomSources& random = RandomSources::shared();
    auto whole = [&random](int lo, int hi) { return static_cast<float>(random.uniformInt(lo, hi)); };
    const float d = whole(0, 2), t1 = whole(2, 5), t2 = whole(2, 5), t3 = whole(2, 5), t4 = whole(2, 5);
    const float sx = m_scale.sx, sy = m_scale.sy;
    FiniteTimeAction* grow = nullptr;
    FiniteTimeAction* skew = nullptr;
    if (a) {
        grow = Sequence::create(ScaleTo::create(t1, sx, 1.1f * sy), ScaleTo::create(t2, sx, sy));
        skew = Sequence::create(SkewTo::create(t3, 5, 2), SkewTo::create(t4, -5, 2));
    } else {
        const float a1 = whole(2, 5), a2 = whole(-5, -2);
        grow = Sequence::create(ScaleTo::create(t1, 0.75f * sx, 0.85f * sy), ScaleTo::create(t2, 0.75f * sx, 0.75f * sy));
        skew = Sequence::create(SkewTo::create(t3, a1, 2), SkewTo::create(t4, a2, 2));
    }
    // The delay is inside the repeat and so returns every round. With d = 1, growth of 2 + 5 s and
    // skew of 3 + 3 s, the Spawn lasts 7 s and a round 8 s.
    tuft->runAction(RepeatForever::create(Sequence::create(DelayTime::create(d), Spawn::create(grow, skew))));
}

void Run_And_Jump::Start_Vocal() { kit::playOnce("Lets do this worksheet.ogg"); }

// Queues the whole count at once: label i waits i x 1.3 s, so the texts start at 0, 1.3, 2.6 and
// 3.9 s. They start at scale 0 and are therefore unseen while they wait.
void Run_And_Jump::goCount() {
    const char* counts[] = {"1", "2", "3", "Go"};
    for (int i = 0; i < 4; ++i) {
        Label* label = Label::createWithSystemFont(counts[i], kFont, 250);
        label->setPosition(m_scale.at(512, 384));
        label->setScale(0);
        label->setColor(Color3B::WHITE);
        label->enableShadow({0, 0, 0, 255}, {2, -2}, 0);
        label->setName(std::string("count ") + counts[i]);
        addChild(label, kCountZ);
        label->runAction(Sequence::create(DelayTime::create(kCountStep * static_cast<float>(i)),
                                          ScaleTo::create(1, m_scale.mean()), FadeOut::create(0.3f)));
    }
    scheduleOnce([this](float) { goSound(); }, "goSound", kGoSound);
    if (o_runJump_star) o_runJump_star->applyAnimation(runner, "Side_Run_Step_02", kRunAfterCount, true);
    // Both timers have the same delay. contentOk is false until createView has read the entry, so
    // generateObject makes no coin before that, whichever of the two runs first.
    scheduleOnce([this](float) { moveBackLayer(); }, "moveBackLayer", kRunAfterCount);
    scheduleOnce([this](float) { createView(); }, "createView", kRunAfterCount);
}

void Run_And_Jump::goSound() { kit::playOnce("go.ogg"); }

void Run_And_Jump::moveBackLayer() {
    EventDispatcher::getInstance()->setEnabled(true);
    const Vec2 left = m_scale.at(-512, 384), middle = m_scale.at(512, 384), right = m_scale.at(1536, 384);
    // The copies stay 1024 units apart: while copy 0 goes from the middle to the left, copy 1
    // comes from the right to the middle, and then they swap roles. The Place jump to the right
    // happens off screen. A full round takes 2t, so 27 s for the sky.
    for (size_t j = 0; j < std::size(kBackdrops); ++j) {
        const float t = kPeriods[j];
        backdrops[0][j]->runAction(
            RepeatForever::create(Sequence::create(MoveTo::create(t, left), Place::create(right), MoveTo::create(t, middle))));
        backdrops[1][j]->runAction(
            RepeatForever::create(Sequence::create(MoveTo::create(t, middle), MoveTo::create(t, left), Place::create(right))));
    }
    // The same exchange for the ground, but with layer origins instead of picture centres: 0 is on
    // screen, and -1024 and 1024 are one width to either side.
    const Vec2 gone = m_scale.at(-1024, 0), home{0, 0}, next = m_scale.at(1024, 0);
    groundLayers[0]->runAction(RepeatForever::create(
        Sequence::create(MoveTo::create(kGroundPeriod, gone), Place::create(next), MoveTo::create(kGroundPeriod, home))));
    groundLayers[1]->runAction(RepeatForever::create(
        Sequence::create(MoveTo::create(kGroundPeriod, home), MoveTo::create(kGroundPeriod, gone), Place::create(next))));
    // judge stops this timer by its name, so the string must be the same in both places.
    schedule([this](float) { generateObject(); }, "generateObject", kCoinEvery, kRepeatForever, 0);
}

// Puts a text on a coin or on the icon, which becomes its parent. The size comes from textSize, so
// createView has to set that before its first call here.
Label* Run_And_Jump::itemLabel(const std::string& text, Node* on, Color3B colour) {
    Label* label = Label::createWithSystemFont(text, kFont, static_cast<float>(textSize));
    const Size s = on->getContentSize();
    label->setPosition({s.width / 2, s.height / 2.1f});
    label->setColor(colour);
    label->enableShadow({0, 0, 0, 255}, {2, -2}, 0);
    label->setAlignment(TextHAlignment::CENTER, TextVAlignment::CENTER);
    // A width of 100 makes longer texts wrap inside the coin; vowel keys keep their text on one
    // line.
    if (!isVowel(key)) label->setWidth(100);
    on->addChild(label);
    return label;
}

// Loads the entry and shows the target on the coin icon. It has to run before coins can be made,
// since generateObject uses contentOk, content, textSize and targetDisplay, and judge sends caught
// coins to coinIcon.
void Run_And_Jump::createView() {
    RunnerRead read = readRunnerEntry(key);
    contentOk = read.check.ok;
    content = std::move(read.entry);
    coinIcon = Sprite::create(kCoin);
    coinIcon->setPosition(m_scale.at(kIconAt.x, kIconAt.y));
    coinIcon->setScale(m_scale.mean());
    addChild(coinIcon, kButtonZ);
    textSize = runnerTextSize(key);
    if (content.isLabel) {
        Label* text = itemLabel(content.target, coinIcon, Color3B::RED);
        text->enableGlow({255, 255, 255, 255});
        targetDisplay = text;
    } else {
        Sprite* picture = Sprite::create(content.target);
        const Size s = coinIcon->getContentSize();
        picture->setPosition({s.width / 2, s.height / 2});
        picture->setScale(StarCount::rescaleImage(picture, kItemFit, kItemFit));
        coinIcon->addChild(picture);
        targetDisplay = picture;
    }
    sparkles = ParticleSystem::create("sparkles (1).plist", false);
    sparkles->setPosition(coinIcon->getPosition());
    target_kit::scaleByLayout(sparkles, 1, m_scale);
    addChild(sparkles, kSparklesZ);
    Entry_Sound();
    // For phonic keys the target is heard but not seen: its display is hidden and the sound is
    // repeated every 5 s until judge stops the hint.
    if (isPhonic(key)) {
        targetDisplay->setVisible(false);
        m_hintVoice.start(this, o_runJump_star, "Entry_Sound", kPhonicEvery, [this] { Entry_Sound(); });
    }
}

void Run_And_Jump::Entry_Sound() {
    // Cuts off effects that are still playing, so a repeated sound does not overlap the one
    // before.
    AudioEngine::getInstance().stopAllEffects();
    kit::playOnce(content.sound.c_str());
}

// Picks a start right of the 1024-unit screen and keeps it away from the previous one. With
// previous = 1500 and a coin 100 wide, 1300 is returned as drawn, but 1450 lies within 1400 to
// 1600 and becomes 1400. The shifted value may be below 1200.
int Run_And_Jump::randomNoGenerator(int previous) const {
    const int r = RandomSources::shared().uniformInt(1200, 1800);
    const float w = coinIcon ? coinIcon->getContentSize().width : 0;
    const float p = static_cast<float>(previous);
    if (p - w <= static_cast<float>(r) && static_cast<float>(r) <= p + w) return static_cast<int>(p - w);
    return r;
}

void Run_And_Jump::generateObject() {
    if (!contentOk) return; // content that cannot be played makes no coins
    const int x = randomNoGenerator(lastCoinX);
    lastCoinX = x;
    const int n = static_cast<int>(content.options.size());
    // Coins 0, 4, 8 and so on carry the right item, so one comes at least every fourth coin. The
    // others draw from the whole list, index 0 included, and can be right as well.
    const size_t index =
        coinsMade % 4 == 0 ? 0 : static_cast<size_t>(RandomSources::shared().uniformInt(0, n - 1));
    Sprite* coin = Sprite::create(kCoin);
    coin->setPosition(m_scale.at(static_cast<float>(x), kCoinY));
    coin->setScale(m_scale.mean());
    // Tags count up from 0 without gaps; update and stopView find the coins by walking them up to
    // coinsMade.
    coin->setTag(coinsMade);
    addChild(coin, kCoinZ);
    const float w = coin->getContentSize().width;
    // The time grows with the distance, so coins drift at the ground's pace of 1024 units in 3.5
    // s: x = 1500 and w = 100 give 3.5 x 1600 / 1024, about 5.5 s. The 3.5 repeats kGroundPeriod
    // and has to follow it. A coin not caught removes itself past the left edge.
    coin->runAction(Sequence::create(MoveTo::create(3.5f * (static_cast<float>(x) + w) / 1024, {-w, kCoinY * m_scale.sy}),
                                     RemoveSelf::create()));
    if (content.isLabel) {
        RandomSources& random = RandomSources::shared();
        const auto channel = [&random] { return static_cast<uint8_t>(random.uniformInt(0, 255)); };
        const uint8_t r = channel(), g = channel(), b = channel();
        itemLabel(content.options[index], coin, {r, g, b});
    } else {
        Sprite* picture = Sprite::create(content.options[index]);
        const Size s = coin->getContentSize();
        picture->setPosition({s.width / 2, s.height / 2});
        // Fitted as the target is, whatever the item's own size.
        picture->setScale(StarCount::rescaleImage(static_cast<Sprite*>(targetDisplay), kItemFit, kItemFit));
        coin->addChild(picture);
    }
    // The name is what judge compares, so only coins made from index 0 get it; a decoy counts as
    // wrong even if its text is the same.
    if (index == 0) coin->setName(content.options[0]);
    ++coinsMade;
    log("_totalCount = %d", coinsMade);
}

// ---- catching

void Run_And_Jump::update(float) {
    if (!m_catching) return;
    const Rect runnerBox = runner->getBoundingBox();
    // Goes from the oldest coin to the newest. Tags of coins that were caught or have drifted out
    // give null and are skipped, as are coins judge has already set to 254.
    for (int t = 0; t < coinsMade; ++t) {
        Node* coin = getChildByTag(t);
        if (!coin || coin->getOpacity() != 255 || !coin->getBoundingBox().intersectsRect(runnerBox)) continue;
        judge(coin);
        return; // one judgement a frame
    }
}

// Scores a touched coin once. Opacity drops to 254 first, because the boxes overlap for many
// frames and update would otherwise judge the same coin again. A decoy keeps drifting after its
// error is counted.
void Run_And_Jump::judge(Node* coin) {
    coin->setOpacity(254);
    if (coin->getName() != content.options[0]) {
        log("wrong.....");
        ++_errors;
        depreciation();
        return;
    }
    kit::playOnce("Pickup_Coin.ogg");
    // The drift must end first, or its MoveTo would pull against the flight to the icon and its
    // RemoveSelf could remove the coin too early.
    coin->stopAllActions();
    // The Spawn lasts as long as its longer part, 0.8 s, so delayParticle runs when the coin has
    // shrunk away at the icon.
    coin->runAction(Sequence::create(
        Spawn::create(ScaleTo::create(0.8f, 0), JumpTo::create(0.6f, coinIcon->getPosition(), 200 * m_scale.sy, 1)),
        CallFunc::create([this] { delayParticle(); }), RemoveSelf::create()));
    const float sx = m_scale.sx, sy = m_scale.sy;
    Sprite* icon = coinIcon;
    // Turns the icon like a spinning coin: it waits for the 0.6 s flight, narrows, flips while
    // thin, widens, and then does the same back, which takes 0.6 + 4 x 0.3 = 1.8 s.
    coinIcon->runAction(Sequence::create(DelayTime::create(0.6f), ScaleTo::create(0.3f, 0.15f, sy),
                                         CallFunc::create([icon] { icon->setFlippedX(true); }), ScaleTo::create(0.3f, sx, sy),
                                         ScaleTo::create(0.3f, 0.15f, sy),
                                         CallFunc::create([icon] { icon->setFlippedX(false); }), ScaleTo::create(0.3f, sx, sy)));
    log("touch.....");
    // The count is raised before the comparison, so coinToCollect must be at least 1 for the round
    // to end.
    if (++catches == coinToCollect) {
        log("complete.....");
        // Closes the round: update stops judging, no more coins or hints come, and the runner's
        // opacity of 254 makes onTouchBegan refuse further jumps.
        m_catching = false;
        unschedule("generateObject");
        m_hintVoice.stop();
        scheduleOnce([this](float) { stopView(); }, "stopView", kStopAfter);
        runner->clearTracks();
        runner->setOpacity(254);
        if (o_runJump_star) o_runJump_star->call_level_complete();
    }
}

void Run_And_Jump::delayParticle() {
    Entry_Sound();
    appriciation();
    sparkles->resetSystem();
}

void Run_And_Jump::appriciation() {
    AudioEngine::getInstance().stopAllEffects();
    kit::playPraise();
}

void Run_And_Jump::depreciation() {
    AudioEngine::getInstance().stopAllEffects();
    kit::playWrong();
}

void Run_And_Jump::valueChanger() { runner->setTimeScale(0.8f); }

// Runs 0.8 s after the last catch, so the landscape still moves while that coin flies. Then the
// figure goes idle and the scrolling and the remaining coins halt.
void Run_And_Jump::stopView() {
    runner->setAnimation(0, "Side_Idle", true);
    for (auto& copy : backdrops)
        for (Sprite* s : copy) s->stopAllActions();
    for (Layer* g : groundLayers) g->stopAllActions();
    for (int t = 0; t < coinsMade; ++t)
        if (Node* coin = getChildByTag(t)) coin->stopAllActions();
}

// ---- jumping

bool Run_And_Jump::onTouchBegan(Touch* touch, Event* event) {
    // Updates touchPoint first, since the button test below reads it.
    onTouchMoved(touch, event);
    // A jump needs a touch on the button, a runner without a running action, which means the last
    // jump has landed, and opacity 255, which means the round is not over.
    if (!jumpButton->getBoundingBox().containsPoint(touchPoint) || runner->getNumberOfRunningActions() > 0 ||
        runner->getOpacity() != 255)
        return true;
    kit::playOnce("Jump.ogg");
    const float mean = m_scale.mean();
    // The press effect takes 0.4 s and a new jump is refused for 1.1 s, so two of these never
    // overlap.
    jumpButton->runAction(Sequence::create(ScaleTo::create(0.2f, 0.8f * mean), ScaleTo::create(0.2f, 0.9f * mean)));
    runner->clearTracks();
    // The jump pose plays once and the looping run is queued behind it, so the runner does not
    // freeze in the last pose.
    runner->setAnimation(0, "Side_Run_Step_Jump", false);
    runner->addAnimation(0, "Side_Run_Step_02", true, 0);
    // A zero offset brings the runner back to where it started; only the height of 200 design
    // units changes on the way. This action is also what blocks a second jump in mid-air.
    runner->runAction(Sequence::create(JumpBy::create(kJumpSeconds, {0, 0}, kJumpHeight * m_scale.sy, 1),
                                       CallFunc::create([this] { valueChanger(); })));
    return true;
}

// Converts to this layer's space, the one in which the jump button's bounding box is given.
void Run_And_Jump::onTouchMoved(Touch* touch, Event*) { touchPoint = convertToNodeSpace(touch->getLocation()); }

void Run_And_Jump::onTouchEnded(Touch* touch, Event* event) { onTouchMoved(touch, event); }
