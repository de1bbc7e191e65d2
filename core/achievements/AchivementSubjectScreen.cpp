/*
 * Lists the subjects of the stored syllabus as buttons and passes the chosen one on through
 * subjectNo and a stored name. init runs LoadData before it builds the list, since the list height
 * and the button loop depend on subjectCount. LoadData fills subjectNames and subjectIds in step,
 * so one list position serves both; a button's tag encodes that position and onButtonClick turns
 * it back into a subject id. AchivementLevelScreen reads subjectNo while it is being built, so the
 * id must be set before that scene is created.
 */
#include "core/achievements/AchivementSubjectScreen.h"

#include "core/achievements/AchivementLevelScreen.h"
#include "core/achievements/achievement_screen_support.h"
#include "core/navigation/navigation.h"
#include "core/state/globals.h"
#include "core/state/persistent_keys.h"
#include "core/syllabus/SyllabusData.h"
#include "core/syllabus/menu_files.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/button.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/menu.h"
#include "engine/input/menu_item_image.h"
#include "engine/input/scroll_view.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/store/user_default.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"

#include <array>
#include <ctime>

using namespace engine;
using kit::replaceWith;

namespace {

constexpr const char* kFont = "BD_Cartoon_Shout.ttf";
constexpr const char* kSeparator = "||========================================||";
constexpr float kRowHeight = 210;
constexpr float kButtonStep = 220;
// The character on a subject button, by list position; later positions show none.
constexpr std::array<const char*, 3> kFigures = {
    "LevelCharacterAnim_6_0.png", "LevelCharacterAnim_4_0.png", "LevelCharacterAnim_5_0.png"};

} // namespace

Scene* AchivementSubjectScreen::createScene() {
    return kit::sceneOf<AchivementSubjectScreen>("AchivementSubjectScreen");
}

bool AchivementSubjectScreen::init() {
    if (!Layer::init()) return false;
    m_scale = LayoutScale::current();
    const LayoutScale& s = m_scale;

    useWritablePathFirst();
    // Used for the log line alone; localtime_r writes into the local struct instead of a shared
    // static buffer.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    log("Current Time => %d : %d : %d", local.tm_hour, local.tm_min, local.tm_sec);

    LoadData();
    totalLevel = subjectCount;

    kit::listenToTouches(this);

    // An opacity of 150 out of 255 lets the background show through the popup, unlike the 255 on
    // the level screen.
    achievement_screens::addBackdrop(this, s, 150, backgroundSprite, popupSprite);
    titleSprite = achievement_screens::addTitleBar(this, s, 5);
    const Size title = titleSprite->getContentSize();
    Sprite* symbol = Sprite::create("Achivement_Symbol.png");
    symbol->setPosition({110, title.height / 2});
    symbol->setScale(s.sx, s.sy);
    titleSprite->addChild(symbol);
    titleLabel = Label::createWithTTF("Achivement", kFont, 40);
    titleLabel->setPosition({title.width / 2, title.height / 2});
    titleSprite->addChild(titleLabel);

    // One spare row is added: three subjects give 210 * 3 + 210 = 840, and an empty syllabus still
    // gives 210.
    subjectList = achievement_screens::rowList(kRowHeight * static_cast<float>(subjectCount) + kRowHeight);

    for (int p = 0; p < subjectCount; ++p) {
        Button* button = Button::create("Subject_Box.png");
        // Positions count up from the bottom, so the first subject is the lowest button: three
        // subjects have their centres at 220, 440 and 660.
        button->setPosition({375, kButtonStep * static_cast<float>(p) + kButtonStep});
        button->setEnabled(true);
        button->setTouchEnabled(true);
        // Position 2 gets tag 2003, and onButtonClick subtracts kFirstSubjectTag to get 2 back.
        button->setTag(kFirstSubjectTag + p);
        button->addTouchEventListener([this](Ref* sender, Widget::TouchEventType type) { onButtonClick(sender, type); });
        subjectList->addChild(button);
        subjectButtons.push_back(button);

        const Size box = button->getContentSize();
        Label* label = Label::createWithTTF(subjectNames[static_cast<size_t>(p)], kFont, 23);
        label->setPosition({450, box.height / 2});
        button->addChild(label);
        subjectLabels.push_back(label);

        Sprite* figure = nullptr;
        if (static_cast<size_t>(p) < kFigures.size()) {
            figure = Sprite::create(kFigures[static_cast<size_t>(p)]);
            figure->setPosition({200, box.height / 2});
            figure->setScale(0.7f);
            button->addChild(figure);
        }
        // Pushed even when null, so an index here means the same subject as in subjectButtons and
        // subjectLabels.
        subjectFigures.push_back(figure);
    }

    backItem = achievement_screens::addBackArrow(this, s, [this] { backAction(); }, backMenu);

    addChild(subjectList);

    // Coming back from the level screen by its arrow leaves the shared dispatcher off, and this
    // screen would then get no touches.
    Touch_Enable();
    setKeyboardEnabled(true);
    // Cancels the {-30, 30} offset that addBackdrop gives the background, which so ends up at the
    // window centre.
    setPosition({30, -30});

    scheduleOnce([this](float) { scrollAutomatically(); }, "scrollAutomatically", 1.0f);
    return true;
}

// Clears everything first, so a repeated call does not double the list. A subjectId that occurs
// twice gets two buttons, but both store the name read last: with id 4 as "A" and then "B", either
// button stores "B".
void AchivementSubjectScreen::LoadData() {
    subjectNames.clear();
    subjectIds.clear();
    subjectNamesById.clear();
    subjectCount = 0;
    for (const SubjectEntry& subject : SyllabusData::readStored().subjects()) {
        subjectNames.push_back(subject.name);
        subjectIds.push_back(subject.subjectId);
        subjectNamesById[subject.subjectId] = subject.name;
        ++subjectCount;
        log("subject name ::: %s", subject.name.c_str());
        log("subject No ::: %d", subject.subjectId);
    }
}

void AchivementSubjectScreen::onButtonClick(Ref* sender, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED) return;
    auto* button = dynamic_cast<Button*>(sender);
    if (!button) return;
    // Maps the tag back to a list position; the range check below turns away a button whose tag
    // does not belong to a subject.
    const int position = button->getTag() - kFirstSubjectTag;
    if (position < 0 || position >= static_cast<int>(subjectIds.size())) return;

    Tap_Sound();
    log("Button clicked ENDED");
    log("%s", kSeparator);
    Touch_Disable();
    // The callback fires 1 s later, so subjectNo and the stored name, though set after this
    // statement, are in place when the level screen is built.
    button->runAction(Sequence::create(ScaleTo::create(0.1f, 0.9f), ScaleTo::create(0.2f, 1.0f), DelayTime::create(0.7f),
                                       CallFunc::create([this] { replaceSceneToAchivementLevelScreen(); })));
    subjectNo = subjectIds[static_cast<size_t>(position)];
    UserDefault::getInstance().setString(keys::SelectdedSubject, subjectNamesById[subjectNo]);
    log("%s", kSeparator);
}

// Touches go off at once but the scene changes a second later; the subject menu is reached with
// the dispatcher still in the state left here.
void AchivementSubjectScreen::backAction() {
    Touch_Disable();
    scheduleOnce([this](float) { gotoMainLevelScreen(); }, "gotoMainLevelScreen", 1.0f);
}

void AchivementSubjectScreen::gotoMainLevelScreen() { replaceWith(navigation::subjectMenu()); }

void AchivementSubjectScreen::scrollAutomatically() { subjectList->scrollToTop(1.0f, true); }

void AchivementSubjectScreen::replaceSceneToAchivementLevelScreen() { replaceWith(AchivementLevelScreen::createScene()); }

void AchivementSubjectScreen::replaceSceneToLoginPage() { replaceWith(navigation::loginForm()); }

// Leaves without the delay of backAction. Keys and touches are both switched off before the
// replacement, so neither can trigger a second one.
void AchivementSubjectScreen::onKeyReleased(int keyCode) {
    if (keyCode != kKeyCodeBack) return;
    setKeyboardEnabled(false);
    Touch_Disable();
    replaceWith(navigation::subjectMenu());
}
