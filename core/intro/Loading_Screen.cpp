/*
 * Plays the intro video and, when a fixed delay has passed, moves on to the subject menu or the
 * login form. init() and replaceToMainScreen() communicate through the stored class name: init()
 * may clear it, and the later step reads it to choose the scene.
 */
#include "core/intro/Loading_Screen.h"

#include "core/navigation/navigation.h"
#include "core/state/globals.h"
#include "core/state/persistent_keys.h"
#include "core/state/start_rules.h"
#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/store/user_default.h"
#include "engine/visuals/video_player.h"
#include "core/screen/scenes.h"

using namespace engine;

Scene* Loading_Screen::createScene() { return kit::sceneOf<Loading_Screen>(); }

bool Loading_Screen::init() {
    if (!Layer::init()) return false;
    isRevision = false;

    const Size win = Director::getInstance()->getWinSize();
    VideoPlayer* video = VideoPlayer::create();
    video->setPosition({win.width / 2, win.height / 2});
    video->setAnchorPoint({0.5f, 0.5f});
    video->setContentSize(win);
    video->setFileName(kIntroVideo);
    video->play();
    addChild(video);

    KeyValueStore& store = UserDefault::getInstance();
    parent_Timer = remainingSecondsFromText(store.getString(keys::RemainTimeLimit));
    // With no play time left the class name is wiped, so replaceToMainScreen() finds it empty and
    // opens the login form.
    if (parent_Timer == 0) {
        store.setString(keys::classname_data, "");
        store.flush();
    }
    // The change of scene hangs on this timer, not on the video's end.
    scheduleOnce([this](float) { replaceToMainScreen(); }, "replaceToMainScreen", static_cast<float>(kIntroSeconds));
    return true;
}

void Loading_Screen::replaceToMainScreen() {
    AudioEngine& audio = AudioEngine::getInstance();
    audio.playMusic(kMenuMusic, true);
    audio.setMusicVolume(kMenuMusicVolume);

    const std::string className = UserDefault::getInstance().getString(keys::classname_data);
    log("class name ::: %s", className.c_str());
    Director* director = Director::getInstance();
    if (className.empty()) {
        director->replaceScene(navigation::loginForm());
        return;
    }
    // A class name without a matching standard leaves Which_Standard as it was and still opens the
    // subject menu.
    if (auto standard = standardForClassName(className)) Which_Standard = *standard;
    director->replaceScene(navigation::subjectMenu());
}
