// The overlay's voice towards the child: instruction text, mascot reactions,
// falling stars and the hand-over to the result screen.

#include "core/overlay/StarCount.h"

#include "core/result/LevelCompleted.h"
#include "core/state/globals.h"
#include "core/state/instruction_lines.h"
#include "core/state/mascot_reactions.h"
#include "core/state/overlay_rules.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/modal_panel.h"
#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/plist/plist_file.h"
#include "engine/services/random/random_sources.h"

#include <functional>

using namespace engine;

namespace {
constexpr const char* kInstructionFile = "instructions.plist";
constexpr float kResultDelay = 3.5f;
constexpr float kBurstSeconds = 1.5f;
} // namespace

// ---- instruction text

void StarCount::instructionText() {
    Scene* running = Director::getInstance()->getRunningScene();
    const std::string name = !instructionKey.empty() ? instructionKey : running ? running->getName() : std::string();
    log("Class Name : %s", name.c_str());
    // Parsed once and shared: every worksheet's overlay reads the same file.
    const auto lines = instructionLinesFor(*readPlistShared(kInstructionFile), name);
    if (!lines) return;
    // Every line goes into the one label; the last one's look stays, every
    // line's show-and-fade runs side by side.
    for (const InstructionLine& line : *lines) {
        instructionLabel->setString(line.text);
        instructionLabel->setColor(line.color);
        instructionLabel->setPosition(line.position);
        instructionLabel->enableGlow({Color3B::MAGENTA.r, Color3B::MAGENTA.g, Color3B::MAGENTA.b, 255});
        instructionLabel->enableShadow({0, 0, 0, 255}, {2, -2}, 0);
        instructionLabel->setOpacity(0);
        instructionLabel->setSystemFontSize(static_cast<float>(line.fontSize));
        instructionLabel->runAction(Sequence::create(DelayTime::create(line.visibleDelay), FadeTo::create(0, 255),
                                                     DelayTime::create(kInstructionShowSeconds),
                                                     FadeOut::create(kInstructionFadeSeconds)));
    }
}

void StarCount::Instruction_Unschedul() { unschedule("instructionText"); }

// ---- reactions

void StarCount::restartIdle(float interval) {
    unschedule("idleAnimation");
    schedule([this](float dt) { idleAnimation(dt); }, "idleAnimation", interval);
}

void StarCount::react(const ReactionTable& table, Figure* figure, bool restartsIdle) {
    if (table.sound) AudioEngine::getInstance().playEffect(table.sound);
    if (restartsIdle) restartIdle(table.idleInterval);
    if (!figure) return;
    // A one-entry table needs no draw (and takes nothing from the shared generator).
    const int draw = table.firstDraw == table.lastDraw()
                         ? table.firstDraw
                         : RandomSources::shared().uniformInt(table.firstDraw, table.lastDraw());
    figure->clearTracks();
    figure->setAnimation(0, table.animationFor(draw), false);
}

void StarCount::happyAnimation(float delay) { scheduleOnce([this](float) { happy(); }, "happy", delay); }
void StarCount::sadAnimation(float delay) { scheduleOnce([this](float) { sad(); }, "sad", delay); }
void StarCount::clapAnimation(float delay) { scheduleOnce([this](float) { clap(); }, "clap", delay); }
void StarCount::jumpAnimation(float delay) { scheduleOnce([this](float) { jump(); }, "jump", delay); }

void StarCount::happy() { react(kHappyReaction, mascotFigure, true); }
void StarCount::sad() { react(kSadReaction, mascotFigure, true); }
void StarCount::clap() { react(kClapReaction, mascotFigure, true); }
void StarCount::jump() { react(kJumpReaction, mascotFigure, true); }
void StarCount::tapAnimation() { react(kTapReaction, mascotFigure, true); }

void StarCount::idleAnimation(float) { react(kMascotIdle, mascotFigure, false); }
void StarCount::Tabz_idleAnimation(float) { react(kBoxIdle, boxFigure, false); }

void StarCount::Character_Animation(Figure* figure, const char* name, bool loop, bool keep) {
    unschedule("idleAnimation");
    if (!keep && figure && name) {
        figure->clearTracks();
        figure->setAnimation(0, name, loop);
    }
    restartIdle(3.0f);
}

void StarCount::applyAnimation(Figure* figure, const char* name, float delay, bool loop) {
    if (!figure) return;
    figure->runAction(Sequence::create(DelayTime::create(delay > 0 ? delay : 0),
                                       CallFunc::create([figure, name, loop] { callAnimation(figure, name, loop); })));
}

void StarCount::callAnimation(Figure* figure, const char* name, bool loop) {
    if (!figure) return;
    figure->clearTracks();
    if (name) figure->setAnimation(0, name, loop);
}

// ---- falling stars and the end of the worksheet

void StarCount::fullScreenPaticle() {
    starBurst = ParticleSystem::create("fallingstar.plist");
    const Size win = Director::getInstance()->getWinSize();
    starBurst->setPosition({win.width / 2, win.height / 2});
    starBurst->setScale(m_scale.sx, m_scale.sy);
    starBurst->setDuration(kBurstSeconds);
    addChild(starBurst, 1000);
}

void StarCount::full_paticle(float) {
    AudioEngine::getInstance().playEffect(kClapSound);
    fullScreenPaticle();
}

void StarCount::hurreye() { AudioEngine::getInstance().playEffect(kJumpSound); }

void StarCount::call_level_complete() {
    // The result screen and its star award come once per overlay: a late second
    // call (or Done under the result screen) must not award the play again.
    if (m_resultShown || m_completing) {
        log("call_level_complete after the end began; ignored");
        return;
    }
    m_completing = true;
    beginEnding();
    full_paticle(0);
    EventDispatcher::getInstance()->setEnabled(true);
    scheduleOnce([this](float) { start_screen(); }, "start_screen", kResultDelay);
}

void StarCount::beginEnding() {
    if (m_ending) return;
    m_ending = true;
    EventDispatcher::getInstance()->confineInputTo(this);
    stopEndlessTimers();
}

void StarCount::stopEndlessTimers() {
    // Hints, throws, spawns and idle stories repeat without end (and what each run
    // sets going, a thrown item's splash, belongs to it); an ending's own steps are
    // one-shot timers, counted repeats, per-frame updates and actions.
    Node* root = this;
    while (root->getParent()) root = root->getParent();
    Scheduler& scheduler = Director::getInstance()->getScheduler();
    std::function<void(Node*)> stop = [&](Node* n) {
        if (n == this || dynamic_cast<ModalPanel*>(n)) return;
        for (const TimerInfo& t : scheduler.timersOf(n))
            if (t.endlessRun) n->unschedule(t.key);
        for (Node* child : n->getChildren()) stop(child);
    };
    stop(root);
}

void StarCount::start_screen() {
    if (m_resultShown) return;
    m_resultShown = true;
    // The game's own ending is over: nothing of it goes on under the result screen.
    beginEnding();
    freezeGame();
    if (level_complete) level_complete->setVisible(true);
    AudioEngine::getInstance().stopAllEffects();
    settingsPanel->stopAllActions();
    settingsPanel->setPosition({10000, 10000});
    if (level_complete) level_complete->callStarScreen();
    else log("no result screen to show");
}

float StarCount::rescaleImage(Node* sprite, float maxW, float maxH) {
    if (!sprite) return 1.0f;
    return fitLongerSide(sprite->getContentSize(), maxW, maxH);
}
