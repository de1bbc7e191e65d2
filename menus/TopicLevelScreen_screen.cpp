// The sub-topic chooser's layer: build, list layout, taps and the way back.

#include "core/progress/PlayedWorksheetData.h"

#include "core/navigation/navigation.h"
#include "core/state/globals.h"
#include "core/state/layout_scale.h"
#include "core/state/persistent_keys.h"
#include "core/syllabus/menu_files.h"
#include "engine/actions/actions.h"
#include "engine/base/log.h"
#include "engine/input/button.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/menu.h"
#include "engine/input/menu_item_image.h"
#include "engine/input/message_box.h"
#include "engine/input/scroll_view.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/store/user_default.h"
#include "engine/skeleton/figure.h"
#include "core/screen/scenes.h"
#include "core/screen/voices.h"
#include "menus/TopicLevelScreen.h"

using namespace engine;

namespace {
// Rows are spaced at 220 and strips are 180 high, which leaves 40 between neighbouring strips; the
// list, 525 high, shows a little over two rows at once.
constexpr float kRowHeight = 220;
constexpr float kSubTopicWidth = 180;
constexpr Size kListSize{755, 525};
constexpr Size kStripSize{490, 180};
// Two lines of the name, centred 22 up, stand on the tile's card above its rim.
constexpr Size kSubTopicNameBox{136, 40};
constexpr float kSubTopicNameSize = 14;
} // namespace

Scene* TopicLevelScreen::createScene() { return kit::sceneOf<TopicLevelScreen>("TopicLevelScreen"); }

TopicLevelScreen::~TopicLevelScreen() = default;

// Builds the layer from back to front, as children of equal order are drawn in the order they are
// added: background, popup, title, back button, list, separator lines, then the mascot at order
// 50. LoadData has to come before the list, which is made from m_syllabus, and before the revision
// check, which reads the flag it sets.
bool TopicLevelScreen::init() {
    if (!Layer::init()) return false;
    const LayoutScale scale = LayoutScale::current();
    spareLayer = Layer::create();
    addChild(spareLayer);

    Sprite* background = Sprite::create("Parent_Login_BG.jpg");
    // The layer is later moved by (30, -30), and this place makes up for it: 482 + 30 = 512 and
    // 414 - 30 = 384 in design units.
    background->setPosition(scale.at(482, 414));
    background->setScale(scale.sx, scale.sy);
    addChild(background);
    popupFrame = Sprite::create("TopicSelection_Popup.png");
    popupFrame->setPosition(scale.at(512, 384));
    popupFrame->setScale(scale.sx, scale.sy);
    addChild(popupFrame);
    titleSprite = Sprite::create("MainSubTitle.png");
    titleSprite->setPosition(scale.at(512, 727));
    titleSprite->setScale(scale.sx, scale.sy);
    addChild(titleSprite);
    std::string title = UserDefault::getInstance().getString(keys::SelectdedSubject);
    if (isRevision) title += " revision";
    titleLabel = Label::createWithSystemFont(title, "GROBOLD.ttf", 30);
    const Size plate = titleSprite->getContentSize();
    titleLabel->setPosition({plate.width / 2, plate.height / 2});
    titleSprite->addChild(titleLabel);

    backItem = MenuItemImage::create("Button_Next.png", "Button_Next2.png", [this](Ref*) { backAction(); });
    backItem->setScaleX(-1);
    backMenu = Menu::create(backItem);
    backMenu->setPosition(scale.at(33, 739));
    addChild(backMenu);

    useWritablePathFirst();

    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](Touch* t, Event*) {
        touchLocation = convertToNodeSpace(t->getLocation());
        return true;
    };
    listener->onTouchMoved = [this](Touch* t, Event*) { touchLocation = convertToNodeSpace(t->getLocation()); };
    listener->onTouchEnded = [this](Touch* t, Event*) { touchLocation = convertToNodeSpace(t->getLocation()); };
    EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener, this);

    LoadData();
    if (isRevision && !isRevisionAvailabel)
        showMessageBox("Please play all worksheet once", "No syllabus available for revision");

    buildList();
    addChild(topicList_);
    Touch_Disable();
    scheduleOnce([this](float) { Touch_Enable(); }, "Touch_Enable", 5.0f);
    // buildList leaves the list at its bottom, so half a second later this scroll carries the rows
    // past the user up to the first one.
    scheduleOnce([this](float) { ScrollAuttomatically(); }, "ScrollAuttomatically", 0.5f);

    // With a scale of 1 the list spans x 134.5 to 889.5, which puts the strips, centred at 480
    // inside it, from 369.5 to 859.5. The lines at 367 and 860 therefore run along the strips' two
    // edges.
    const float lineX[3] = {336, 367, 860};
    for (int i = 0; i < 3; ++i) {
        topicLines[i] = Sprite::create("Topic_Line.png");
        topicLines[i]->setPosition(scale.at(lineX[i], 384));
        topicLines[i]->setScale(scale.sx, scale.sy);
        addChild(topicLines[i]);
    }
    Touch_Enable();

    setPosition(scale.at(30, -30));
    spareLayer->setPosition(scale.at(-30, 30));

    mascotBox = Sprite::create("CharacterBox.png");
    mascotBox->setPosition(scale.at(-270, 120));
    mascotBox->setScale(scale.sx, scale.sy);
    addChild(mascotBox, 50);
    mascotBox->runAction(Sequence::create(DelayTime::create(1.0f), MoveTo::create(1.0f, scale.at(19, 120))));
    const Size box = mascotBox->getContentSize();
    mascot = Figure::create("pelko.json", "pelko.atlas", 1.0f);
    mascot->setPosition({box.width / 1.65f, 0});
    mascot->setToSetupPose();
    mascot->setAnimation(0, "Idle", true);
    mascot->setScale(0.32f);
    mascotBox->addChild(mascot);
    // A second copy of the same picture lies exactly over the box at order 5, above the mascot at
    // order 0, so the mascot stands between the two.
    Sprite* boxFront = Sprite::create("CharacterBox.png");
    boxFront->setPosition({box.width / 2, box.height / 2});
    mascotBox->addChild(boxFront, 5);
    return true;
}

// The stored syllabus, the icon lists and the user's progress are joined into m_syllabus first,
// because the worksheetid rows are written from it. Button tags are row numbers in that table, so
// the buttons and the table must come from the same load.
void TopicLevelScreen::LoadData() {
    isRevisionAvailabel = false;
    m_syllabus = SyllabusData::readStored().subject(subjectNo, IconLists::read(), PlayedWorksheetData::loadOfStoredUser());
    writeSubTopicTable(m_syllabus);
    isRevisionAvailabel = m_syllabus.revisionAvailable;
}

// Three outcomes: no icon name gives the stock picture, a picture that exists is used, and a name
// without its file becomes text. The result is a plain Node because the last case is a Label.
Node* TopicLevelScreen::makeSubTopicIcon(const SubTopicEntry& sub) const {
    if (sub.icon.empty()) {
        Sprite* icon = Sprite::create("IconNEW.png");
        icon->setScale(rescaleImage(icon, 75, 75));
        return icon;
    }
    if (pictureExists(sub.icon)) {
        Sprite* icon = Sprite::create(sub.icon);
        icon->setScale(rescaleImage(icon, 75, 75));
        return icon;
    }
    // A named picture that is not on the device: the sub-topic's name instead.
    Label* text = Label::createWithTTF(sub.name, "cars.ttf", 22, {105, 0}, TextHAlignment::CENTER);
    text->setScale(1);
    return text;
}

Node* TopicLevelScreen::makeTopicIcon(const TopicEntry& topic) const {
    Sprite* icon = Sprite::create(pictureExists(topic.icon) ? topic.icon : std::string("IconNEW.png"));
    icon->setScale(rescaleImage(icon, 100, 100));
    return icon;
}

// Creates the widgets first and leaves the places of rows and sub-topic buttons to placeRows.
// Index t means the same topic in topicRowViews_, topicButtons_, subtopicButtons_ and
// m_syllabus.topics. The first two are appended to and not cleared, so this must run once per
// screen.
void TopicLevelScreen::buildList() {
    const LayoutScale scale = LayoutScale::current();
    const int topicCount = static_cast<int>(m_syllabus.topics.size());
    topicList_ = ScrollView::create();
    topicList_->setDirection(ScrollView::Direction::VERTICAL);
    topicList_->setContentSize(kListSize);
    topicList_->setAnchorPoint({0.5f, 0.5f});
    topicList_->setPosition(scale.at(512, 384));
    topicList_->setBounceEnabled(true);
    topicList_->setTouchEnabled(true);
    topicList_->setInnerContainerSize({kListSize.width, static_cast<float>(topicCount) * kRowHeight});
    topicList_->setColor(Color3B::GREEN);
    topicList_->jumpToBottom();
    topicList_->setScrollBarColor(Color3B::WHITE);
    topicList_->setScrollBarOpacity(255);
    topicList_->setInertiaScrollEnabled(true);

    // The cap keeps topic tags within 2000 to 2049. Of 60 topics the first 50 are built, and a log
    // line notes the rest.
    const int shownTopics = std::min(topicCount, kMaxShownTopics);
    if (topicCount > kMaxShownTopics)
        log("%d topics do not fit the list of %d; the rest is not shown", topicCount, kMaxShownTopics);
    subtopicButtons_.assign(static_cast<size_t>(shownTopics), {});
    for (int t = 0; t < shownTopics; ++t) {
        const TopicEntry& topic = m_syllabus.topics[static_cast<size_t>(t)];
        ScrollView* strip = ScrollView::create();
        strip->setDirection(ScrollView::Direction::HORIZONTAL);
        strip->setContentSize(kStripSize);
        strip->setAnchorPoint({0.5f, 0.5f});
        strip->setBounceEnabled(true);
        strip->setTouchEnabled(true);
        strip->setInnerContainerSize({static_cast<float>(topic.subtopics.size()) * kSubTopicWidth, 100});
        strip->setBackGroundImage("SubTopicBg.png");
        strip->setScrollBarColor(Color3B::WHITE);
        strip->setScrollBarOpacity(255);
        strip->setScrollBarPositionFromCorner({0, 5});
        topicRowViews_.push_back(strip);

        for (int s = 0; s < static_cast<int>(topic.subtopics.size()); ++s) {
            const SubTopicEntry& sub = topic.subtopics[static_cast<size_t>(s)];
            Button* button = Button::create("SubTopicBox.png");
            button->setEnabled(true);
            button->setTouchEnabled(true);
            // onSubTopicTapped reads these three numbers back: the worksheetid row to copy, the
            // link to append and the topic whose name is stored.
            button->setTag(sub.row);
            button->setActionTag(sub.nextRow);
            button->setUserDataInt(t);
            button->addTouchEventListener([this](Ref* sender, Widget::TouchEventType type) { onButtonClick(sender, type); });
            const Size bs = button->getContentSize();
            Label* name = Label::createWithSystemFont(sub.name, "GROBOLD.ttf", kSubTopicNameSize, kSubTopicNameBox,
                                                      TextHAlignment::CENTER, TextVAlignment::CENTER);
            name->setPosition({bs.width / 2, 22});
            // The label carries the same tag as its button, which is how onSubTopicTapped finds it
            // among the children to read the sub-topic's name.
            button->addChild(name, 0, sub.row);
            // Revision mode offers only what needs revision.
            if (isRevision && !sub.needsRevision) button->setScale(0);
            // A button scaled to 0 is still built and stored, so positions in subtopicButtons_
            // match the syllabus; placeRows takes the zero scale as the mark for hidden.
            Node* icon = makeSubTopicIcon(sub);
            icon->setPosition({bs.width / 2, 110});
            button->addChild(icon);
            strip->addChild(button);
            subtopicButtons_[static_cast<size_t>(t)].push_back(button);
        }
        topicList_->addChild(strip);

        Button* topicButton = Button::create("Topic_Box.png");
        topicButton->setEnabled(true);
        topicButton->setTouchEnabled(true);
        // A tag of 2000 or more makes onButtonClick ignore this button, so tapping a topic does
        // nothing. Sub-topic rows must therefore stay below 2000.
        topicButton->setTag(kTopicTagBase + t);
        topicButton->addTouchEventListener([this](Ref* sender, Widget::TouchEventType type) { onButtonClick(sender, type); });
        const Size tb = topicButton->getContentSize();
        Label* name = Label::createWithSystemFont(topic.name, "GROBOLD.ttf", 16, {140, 60}, TextHAlignment::CENTER,
                                                  TextVAlignment::CENTER);
        name->setPosition({tb.width / 2, 39});
        topicButton->addChild(name);
        Node* icon = makeTopicIcon(topic);
        icon->setPosition({tb.width / 2, 120});
        topicButton->addChild(icon);
        topicList_->addChild(topicButton);
        topicButtons_.push_back(topicButton);
    }
    placeRows();
}

// Works in two passes, because a row's height above the bottom depends on how many rows are shown.
// The first packs the sub-topic buttons in their strips and counts the shown rows; the second
// stacks those rows from the top.
int TopicLevelScreen::placeRows() {
    int shown = 0;
    for (size_t t = 0; t < topicRowViews_.size(); ++t) {
        int v = 0;
        for (Button* b : subtopicButtons_[t]) {
            // Hidden buttons are passed over without advancing v, so the rest close up: if the
            // first of three is hidden, the others land at x 90 and 270.
            if (b->getScaleX() == 0) continue;
            b->setPosition({static_cast<float>(v) * kSubTopicWidth + kSubTopicWidth / 2, 90});
            ++v;
        }
        ScrollView* strip = topicRowViews_[t];
        strip->setInnerContainerSize({static_cast<float>(v) * kSubTopicWidth, 100});
        // A topic with nothing to offer in revision mode goes with its strip.
        const bool hidden = isRevision && v == 0;
        // Outside revision mode a topic without sub-topics keeps its row, with an empty strip.
        strip->setScale(hidden ? 0.0f : 1.0f);
        topicButtons_[t]->setScale(hidden ? 0.0f : 1.0f);
        if (!hidden) ++shown;
    }
    topicList_->setInnerContainerSize({kListSize.width, static_cast<float>(shown) * kRowHeight});
    // y grows upward, so the first row's centre is half a row below the top. Three rows give a
    // height of 660 and y of 550, 330 and 110. One row needs just 220, but the list's 525 is taken
    // instead, which puts it at 415, against the top and not at the bottom.
    const float height = std::max(kListSize.height, topicList_->getInnerContainerSize().height);
    int m = 0;
    for (size_t t = 0; t < topicRowViews_.size(); ++t) {
        if (topicRowViews_[t]->getScaleX() == 0) continue;
        const float y = height - (static_cast<float>(m) * kRowHeight + kRowHeight / 2);
        topicRowViews_[t]->setPosition({480, y});
        topicButtons_[t]->setPosition({100, y});
        log("Topic[%d] == %s == Vec2(POSX*%.0f,POSY*%.0f)", static_cast<int>(t), m_syllabus.topics[t].name.c_str(), 100.0,
            static_cast<double>(y));
        ++m;
    }
    return shown;
}

void TopicLevelScreen::onButtonClick(Ref* sender, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED) return;
    auto* button = dynamic_cast<Button*>(sender);
    if (!button || button->getTag() >= kTopicTagBase) return;
    onSubTopicTapped(button);
}

// Copies the tapped sub-topic's row for the picker, stores the names, then leaves after the
// button's animation. The row is checked before m_leaving is set, so a refused tap leaves the
// screen usable.
void TopicLevelScreen::onSubTopicTapped(Button* button) {
    // The first tap that leaves decides; the 5-second Touch_Enable must not let a second one in.
    if (m_leaving) return;
    const int g = button->getTag();
    Tap_Sound();
    log("Button clicked ENDED");
    log("||========================================||");
    auto* label = dynamic_cast<Label*>(button->getChildByTag(g));
    const std::string subName = label ? label->getString() : std::string();
    // The range tests come first so the table is not read outside its rows. A 0 in slot 0 means
    // the row has no worksheets to offer.
    if (g <= 0 || g >= kWorksheetRows || worksheetid[static_cast<size_t>(g)][0] == 0) {
        showMessageBox("Please wait for syllabus to complete.", subName);
        return;
    }
    log("Next Level -> %d", button->getActionTag());
    Touch_Disable();
    m_leaving = true;

    const WorksheetSet& row = worksheetid[static_cast<size_t>(g)];
    // Slot 0 holds the count n, and the worksheet numbers are in slots 2 to n + 1, as the pickers
    // read them. With n = 5, slots 0 to 6 are copied and the link goes into slot 7.
    const int n = row[0];
    // The reader keeps n + 2 inside a row; stay inside anyway.
    const int last = std::min(n + 1, kSelectedLevelSize - 2);
    for (int i = 0; i <= last; ++i) {
        selectedLevel[static_cast<size_t>(i)] = row[static_cast<size_t>(i)];
        log("At [%d] -> %d", i, selectedLevel[static_cast<size_t>(i)]);
    }
    selectedLevel[static_cast<size_t>(last + 1)] = button->getActionTag();

    const int t = button->getUserDataInt();
    const std::string topicName =
        t >= 0 && static_cast<size_t>(t) < m_syllabus.topics.size() ? m_syllabus.topics[static_cast<size_t>(t)].name : "";
    KeyValueStore& store = UserDefault::getInstance();
    store.setString(keys::SelectedTopic, topicName);
    store.flush();
    store.setString(keys::SelectedSubtopic, subName);
    store.flush();
    log("selected Topic ->  %s", topicName.c_str());
    log("selected Subtopic ->  %s", subName.c_str());

    button->runAction(Sequence::create(ScaleTo::create(0.1f, 0.9f), ScaleTo::create(0.2f, 1.0f), DelayTime::create(0.7f),
                                       CallFunc::create([this] { replaceSceneToLevelScreen(0); })));
}

// The argument is ignored. The pickers read selectedLevel as they are built, so the copy made in
// onSubTopicTapped must be complete before this runs.
void TopicLevelScreen::replaceSceneToLevelScreen(int) {
    Director* director = Director::getInstance();
    switch (subjectNo) {
    case 3: director->replaceScene(navigation::picker('C')); break;
    case 2: director->replaceScene(navigation::picker('B')); break;
    case 1: director->replaceScene(navigation::picker('A')); break;
    default: log("subject %d has no worksheet picker", subjectNo); break;
    }
}

// Shares m_leaving with the sub-topic taps, so whichever leaves first wins and a second scene
// change is not started. The change itself follows 1 second after the tap.
void TopicLevelScreen::backAction() {
    if (m_leaving) return;
    m_leaving = true;
    Touch_Disable();
    Tap_Sound();
    scheduleOnce([this](float) { gotoMainLevelScreen(); }, "gotoMainLevelScreen", 1.0f);
}

void TopicLevelScreen::gotoMainLevelScreen() { Director::getInstance()->replaceScene(navigation::relogin()); }

void TopicLevelScreen::ScrollAuttomatically() {
    if (topicList_) topicList_->scrollToTop(3.0f, true);
}

// The dispatcher is one object for the whole program, so a switch made here outlasts the screen
// and also affects the next scene.
void TopicLevelScreen::Touch_Enable() { EventDispatcher::getInstance()->setEnabled(true); }
void TopicLevelScreen::Touch_Disable() { EventDispatcher::getInstance()->setEnabled(false); }
void TopicLevelScreen::Tap_Sound() { kit::playTap(); }
void TopicLevelScreen::Entry_Sound() { AudioEngine::getInstance().playEffect(""); }
void TopicLevelScreen::Start_Vocal() { AudioEngine::getInstance().playEffect(""); }

float TopicLevelScreen::rescaleImage(const Node* node, float maxWidth, float maxHeight) {
    return fittingScale(node, maxWidth, maxHeight);
}
