/*
 * Turns the stored syllabus of the subject in subjectNo into nested scroll lists and hands a
 * tapped sub-topic on through shared state. init calls LoadData before it builds the list, because
 * topicCount, subject and the row index m_rows drive the loops. Each sub-topic button carries its
 * syllabus row in its tag and its topic index in its user data; onButtonClick reads both back,
 * looks the row up with worksheetRow, and fills selectedLevel and the stored names before the
 * scene changes. Leaving by a tap or the back arrow switches touch dispatch off, so the screen
 * that follows has to switch it on again.
 */
#include "core/achievements/AchivementLevelScreen.h"

#include "core/achievements/AchivementSubjectScreen.h"
#include "core/achievements/achievement_screen_support.h"
#include "core/certificate/AchivementScreen.h"
#include "core/navigation/navigation.h"
#include "core/progress/PlayedWorksheetData.h"
#include "core/state/globals.h"
#include "core/state/persistent_keys.h"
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
#include "engine/skeleton/figure.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"

#include <algorithm>

using namespace engine;
using kit::replaceWith;

namespace {

constexpr const char* kFont = "BD_Cartoon_Shout.ttf";
constexpr const char* kSeparator = "||========================================||";
// Node name of the caption on a sub-topic button; onButtonClick uses it to tell the caption from
// the icon, which can be a text label too.
constexpr const char* kNameLabel = "name";
// Vertical room for one topic; with strips 180 high this leaves a gap of 40 between neighbours.
constexpr float kRowHeight = 220;
constexpr Size kStripSize{490, 180};
// Distance between button centres. The first centre is at half a step, so n buttons exactly span
// 180 * n: three sit at 90, 270 and 450 in a width of 540.
constexpr float kSubtopicStep = 180;

} // namespace

Scene* AchivementLevelScreen::createScene() {
    return kit::sceneOf<AchivementLevelScreen>("AchivementLevelScreen");
}

// Replaces subject and rebuilds the index over it. m_rows holds pointers into the vectors inside
// subject, so whoever reassigns subject or resizes those vectors must refill the map too, or the
// pointers dangle.
void AchivementLevelScreen::LoadData() {
    // Only the syllabus shapes this screen: the progress is the certificate's.
    subject = SyllabusData::readStored().subject(subjectNo, IconLists::read(), PlayedWorksheetData{});
    // The old pointers refer to entries that the assignment above has just replaced, so none of
    // them may survive.
    m_rows.clear();
    topicCount = static_cast<int>(subject.topics.size());
    // Entries that are not filled stay out of the index. If two filled entries share a row, the
    // later one wins.
    for (const TopicEntry& topic : subject.topics)
        for (const SubTopicEntry& sub : topic.subtopics)
            if (sub.filled()) m_rows[sub.row] = &sub;
    for (int t = 0; t < topicCount; ++t)
        log("Topic[%d] == %s", t, subject.topics[static_cast<size_t>(t)].name.c_str());
}

// Builds the set from the indexed entry: worksheets 11, 12 and 15 with lastPlayed 12 give {3, 12,
// 11, 12, 15}. The result has at least two elements even for an unknown row, which is why init can
// read element 0 without a check.
std::vector<int> AchivementLevelScreen::worksheetRow(int row) const {
    const auto found = m_rows.find(row);
    if (found == m_rows.end()) return {0, 0};
    const SubTopicEntry& sub = *found->second;
    std::vector<int> set{static_cast<int>(sub.worksheets.size()), sub.lastPlayed};
    set.insert(set.end(), sub.worksheets.begin(), sub.worksheets.end());
    return set;
}

float AchivementLevelScreen::rescaleImage(Node* node, float maxW, float maxH) { return fittingScale(node, maxW, maxH); }

// The box argument limits only a picture; a name shown as text is fitted into 105 x 105 whatever
// the caller passes. The two heights place picture and text separately. The returned node is
// already a child of the button, and init keeps the pointer to tint it.
Node* AchivementLevelScreen::addIcon(Node* button, const std::string& name, float box, float pictureY, float textY) {
    const float middle = button->getContentSize().width / 2;
    // The empty name is tested first, so it goes straight to the default picture without a file
    // lookup.
    if (name.empty() || pictureExists(name)) {
        Sprite* picture = Sprite::create(name.empty() ? "IconNEW.png" : name);
        picture->setScale(rescaleImage(picture, box, box));
        picture->setPosition({middle, pictureY});
        button->addChild(picture);
        return picture;
    }
    Label* text = Label::createWithSystemFont(name, "cars.ttf", 60);
    text->setScale(rescaleImage(text, 105, 105));
    text->setPosition({middle, textY});
    button->addChild(text);
    return text;
}

bool AchivementLevelScreen::init() {
    if (!Layer::init()) return false;
    m_scale = LayoutScale::current();
    const LayoutScale& s = m_scale;

    achievement_screens::addBackdrop(this, s, 255, backgroundSprite, popupSprite);
    titleSprite = achievement_screens::addTitleBar(this, s, 0);
    const Size title = titleSprite->getContentSize();
    // The title comes from the name AchivementSubjectScreen stores on a tap, while the rows come
    // from subjectNo. Both have to be set for the same subject before this screen is created, or
    // title and list disagree.
    titleLabel = Label::createWithSystemFont(UserDefault::getInstance().getString(keys::SelectdedSubject), kFont, 30);
    titleLabel->setPosition({title.width / 2, title.height / 2});
    titleSprite->addChild(titleLabel);

    backItem = achievement_screens::addBackArrow(this, s, [this] { backAction(); }, backMenu);

    useWritablePathFirst();

    kit::listenToTouches(this);

    LoadData();

    topicList = achievement_screens::rowList(kRowHeight * static_cast<float>(topicCount));
    log("========================/n/n/n/n");

    // Rows are placed downwards from the top edge, so the taller of view and inner container
    // counts. Two topics need only 440 of the 525 high view and land at 415 and 195; four topics
    // make the container 880 high and the first lands at 770.
    const float listHeight = std::max(topicList->getContentSize().height, topicList->getInnerContainerSize().height);
    auto onTap = [this](Ref* sender, Widget::TouchEventType type) { onButtonClick(sender, type); };
    for (int t = 0; t < topicCount; ++t) {
        const TopicEntry& topic = subject.topics[static_cast<size_t>(t)];
        const float y = listHeight - (kRowHeight * static_cast<float>(t) + kRowHeight / 2);
        const int count = static_cast<int>(topic.subtopics.size());

        ScrollView* strip = ScrollView::create();
        strip->setDirection(ScrollView::Direction::HORIZONTAL);
        strip->setContentSize(kStripSize);
        strip->setAnchorPoint({0.5f, 0.5f});
        strip->setPosition({480, y});
        strip->setBounceEnabled(true);
        strip->setTouchEnabled(true);
        // Up to two sub-topics (360) fit into the 490 wide strip; from three (540) on, the row is
        // wider than the strip and has to be scrolled sideways.
        strip->setInnerContainerSize({kSubtopicStep * static_cast<float>(count), 100});
        strip->setBackGroundImage("SubTopicBg.png");
        strip->setScrollBarEnabled(true);
        strip->setScrollBarOpacity(255);
        strip->setScrollBarColor(Color3B::WHITE);
        strip->setScrollBarPositionFromCorner({0, 5});
        topicStrips.push_back(strip);

        std::vector<Button*> buttons;
        std::vector<Label*> labels;
        std::vector<Node*> icons;
        for (int p = 0; p < count; ++p) {
            const SubTopicEntry& sub = topic.subtopics[static_cast<size_t>(p)];
            // The syllabus row, not the display position p: worksheetRow is keyed by row, and the
            // two can differ.
            const int r = sub.row;
            Button* button = Button::create("SubTopicBox.png");
            button->setPosition({90 + kSubtopicStep * static_cast<float>(p), kStripSize.height / 2});
            button->setEnabled(true);
            button->setTouchEnabled(true);
            // Tag and user data are what onButtonClick later has to go on. A row must stay below
            // kTopicTagBase (2000), because the handler takes higher tags for topic buttons and
            // ignores them.
            button->setTag(r);
            button->setUserDataInt(t);
            button->addTouchEventListener(onTap);
            strip->addChild(button);

            const Size box = button->getContentSize();
            Label* label = Label::createWithSystemFont(sub.name, kFont, 20, {140, 60}, TextHAlignment::CENTER,
                                                       TextVAlignment::BOTTOM);
            label->setPosition({box.width / 2, 30});
            label->setTag(r);
            label->setName(kNameLabel);
            button->addChild(label);
            Node* icon = addIcon(button, sub.icon, 75, 110, 100);

            const int worksheets = worksheetRow(r)[0];
            // Button, its normal picture, icon and caption are tinted one by one. The button stays
            // enabled, so a tap still goes through and passes on a count of 0.
            if (worksheets == 0) {
                button->setColor(kGreyed);
                if (Sprite* picture = button->getRendererNormal()) picture->setColor(kGreyed);
                icon->setColor(kGreyed);
                label->setColor(kGreyed);
                log("btnSubTopic[i][j] %d", worksheets);
            }
            buttons.push_back(button);
            labels.push_back(label);
            icons.push_back(icon);
        }
        // Pushed for a topic without sub-topics as well, as empty vectors, so the first index of
        // these tables remains the topic index.
        subtopicButtons.push_back(buttons);
        subtopicLabels.push_back(labels);
        subtopicIcons.push_back(icons);
        topicList->addChild(strip);

        Button* topicButton = Button::create("Topic_Box.png");
        topicButton->setPosition({100, y});
        topicButton->setEnabled(true);
        topicButton->setTouchEnabled(true);
        // Topic 3 gets tag 2003. The shared onTap handler returns early for tags from 2000 up,
        // which is what keeps these buttons from selecting anything.
        topicButton->setTag(kTopicTagBase + t);
        topicButton->addTouchEventListener(onTap);
        topicList->addChild(topicButton);
        log("Topic[%d] == %s == Vec2(POSX*%.0f,POSY*%.0f)", t, topic.name.c_str(), 100.0, static_cast<double>(y));

        const Size box = topicButton->getContentSize();
        Label* topicLabel = Label::createWithSystemFont(topic.name, kFont, 16, {140, 60}, TextHAlignment::CENTER);
        topicLabel->setPosition({box.width / 2, 28});
        topicButton->addChild(topicLabel);
        topicButtons.push_back(topicButton);
        topicLabels.push_back(topicLabel);
        topicIcons.push_back(addIcon(topicButton, topic.icon, 100, 120, 120));
    }

    addChild(topicList);
    // rowList leaves the view at the bottom, so the last rows show for half a second before the
    // glide to the top starts.
    scheduleOnce([this](float) { ScrollAuttomatically(); }, "ScrollAuttomatically", 0.5f);

    constexpr std::array<float, 3> kLineX = {336, 367, 860};
    for (size_t i = 0; i < topicLines.size(); ++i) {
        topicLines[i] = Sprite::create("Topic_Line.png");
        topicLines[i]->setPosition({kLineX[i], 384});
        topicLines[i]->setScale(s.sx, s.sy);
        addChild(topicLines[i]);
    }

    // The subject screen turned the shared dispatcher off on the tap that led here; without this
    // call, touches would be dead until ScrollAuttomatically runs.
    Touch_Enable();
    setKeyboardEnabled(true);
    // Moves the whole layer. addBackdrop places the background at {-30, 30} from the centre to
    // cancel exactly this shift, so change both together.
    setPosition({30, -30});

    figureBox = Sprite::create("CharacterBox.png");
    // Starts beyond the left edge, waits one second and then slides to x 19 within another.
    figureBox->setPosition(s.at(-270, 120));
    figureBox->setScale(s.sx, s.sy);
    addChild(figureBox, 50);
    figureBox->runAction(Sequence::create(DelayTime::create(1.0f), MoveTo::create(1.0f, s.at(19, 120))));

    const Size frame = figureBox->getContentSize();
    figureSkeleton = Figure::create("pelko.json", "pelko.atlas", 1.0f);
    // The figure may be null. The box then slides in without it and init still succeeds, so check
    // figureSkeleton before any later use.
    if (figureSkeleton) {
        figureSkeleton->setPosition({frame.width / 1.65f, 0});
        figureSkeleton->setSlotsToSetupPose();
        figureSkeleton->setBonesToSetupPose();
        figureSkeleton->clearTracks();
        figureSkeleton->setAnimation(0, "Idle", true);
        figureSkeleton->setScale(0.32f);
        figureBox->addChild(figureSkeleton);
    } else {
        log("no mascot figure for the achievement screen");
    }
    // The same picture once more, centred on the box and at order 5, so it is drawn over the
    // figure. As a child it slides in together with the box.
    Sprite* front = Sprite::create("CharacterBox.png");
    front->setPosition({frame.width / 2, frame.height / 2});
    figureBox->addChild(front, 5);
    return true;
}

// Writes the whole selection first and changes the scene only when the press animation ends, so
// the certificate opens after selectedLevel and both names are in place. Only the release of a
// touch counts.
void AchivementLevelScreen::onButtonClick(Ref* sender, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED) return;
    auto* button = dynamic_cast<Button*>(sender);
    if (!button || button->getTag() >= kTopicTagBase) return;

    log("Button clicked ENDED");
    log("%s", kSeparator);
    Touch_Disable();

    const int r = button->getTag();
    const std::vector<int> set = worksheetRow(r);
    // The second bound stops at the end of selectedLevel, and slots beyond the set keep their
    // former values: {2, 7, 5, 7} changes slots 0 to 3 only.
    for (size_t i = 0; i < set.size() && i < selectedLevel.size(); ++i) {
        selectedLevel[i] = set[i];
        log("At [%d] -> %d", static_cast<int>(i), set[i]);
    }

    const int t = button->getUserDataInt();
    std::string subtopicName;
    // The name is read back from the caption on the button. If no child matches both tag and name,
    // an empty name is stored.
    for (Node* child : button->getChildren())
        if (child->getTag() == r && child->getName() == kNameLabel)
            if (auto* label = dynamic_cast<Label*>(child)) subtopicName = label->getString();
    // An index outside the topic list gives an empty name instead of a read past the vector.
    const std::string topicName =
        t >= 0 && t < topicCount ? subject.topics[static_cast<size_t>(t)].name : std::string();
    log("selected Topic ->  %s", topicName.c_str());
    log("selected Subtopic ->  %s", subtopicName.c_str());

    KeyValueStore& store = UserDefault::getInstance();
    store.setString(keys::SelectedTopic, topicName);
    store.flush();
    store.setString(keys::SelectedSubtopic, subtopicName);
    store.flush();

    // The scene changes 0.1 + 0.2 + 0.7 = 1 s after the tap. The sequence runs on a button of this
    // screen, which the callback reaches through this.
    button->runAction(Sequence::create(ScaleTo::create(0.1f, 0.9f), ScaleTo::create(0.2f, 1.0f), DelayTime::create(0.7f),
                                       CallFunc::create([this] { replaceSceneToAchivementScreen(); })));
    log("%s", kSeparator);
}

// The scene change waits in the scheduler for a second, and the subject screen's init turns
// touches back on.
void AchivementLevelScreen::backAction() {
    Touch_Disable();
    scheduleOnce([this](float) { gotoAchivementSubjectScreen(); }, "gotoAchivementSubjectScreen", 1.0f);
}

void AchivementLevelScreen::gotoAchivementSubjectScreen() { replaceWith(AchivementSubjectScreen::createScene()); }

void AchivementLevelScreen::ScrollAuttomatically() {
    Touch_Enable();
    topicList->scrollToTop(3.0f, true);
}

void AchivementLevelScreen::replaceSceneToAchivementScreen() { replaceWith(navigation::certificate()); }

// Key handling goes off before the scene is replaced, so a second release of the back key cannot
// start another replacement.
void AchivementLevelScreen::onKeyReleased(int keyCode) {
    if (keyCode != kKeyCodeBack) return;
    setKeyboardEnabled(false);
    replaceWith(AchivementSubjectScreen::createScene());
}
