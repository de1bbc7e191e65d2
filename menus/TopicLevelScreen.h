#pragma once
// The sub-topic chooser: the chosen subject's (`subjectNo`) topics as rows of a
// vertical list, each a topic button and a horizontal strip of sub-topic
// buttons, placed by display order. A sub-topic tap copies its worksheetid row
// into `selectedLevel` and opens the worksheet picker of the subject. In
// revision mode only the sub-topics that need revision are offered. The back
// button leads through the silent re-login to the subject menu; the device's
// back key does nothing here.

#include "engine/base/types.h"
#include "engine/input/widget.h"
#include "engine/scene/scene.h"
#include "core/syllabus/SyllabusData.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Figure;
class Label;
class Menu;
class MenuItemImage;
class ScrollView;
class Sprite;
class Touch;
class Event;
} // namespace engine

class TopicLevelScreen : public engine::Layer {
public:
    // Topic buttons are tagged kTopicTagBase + topic position; sub-topic
    // buttons carry their row as tag, the next-row link as action tag and the
    // topic position as user data.
    static constexpr int kTopicTagBase = 2000;
    static constexpr int kMaxShownTopics = 50;

    ENGINE_CREATE_FUNC(TopicLevelScreen)
    // A new scene named "TopicLevelScreen" holding one chooser.
    static engine::Scene* createScene();

    bool init() override;
    ~TopicLevelScreen() override;

    // Reads the subject from the syllabus, icon and progress files, writes its
    // worksheetid rows and sets `isRevisionAvailabel`.
    void LoadData();
    void onButtonClick(engine::Ref* sender, engine::Widget::TouchEventType type);
    // Opens the picker of `subjectNo` (1 A, 2 B, 3 C); any other subject stays.
    void replaceSceneToLevelScreen(int unused);
    void backAction();
    void gotoMainLevelScreen();
    void ScrollAuttomatically();
    void Touch_Enable();
    void Touch_Disable();
    void Tap_Sound();
    void Entry_Sound();
    void Start_Vocal();
    // The scale that fits `node` into (maxWidth, maxHeight) by its longer side; never enlarges.
    [[nodiscard]] static float rescaleImage(const engine::Node* node, float maxWidth, float maxHeight);

    // ---- queries for tests and tools
    [[nodiscard]] const SubjectSyllabus& syllabus() const { return m_syllabus; }
    [[nodiscard]] engine::ScrollView* topicList() const { return topicList_; }
    [[nodiscard]] const std::vector<engine::ScrollView*>& topicRowViews() const { return topicRowViews_; }
    [[nodiscard]] const std::vector<engine::Button*>& topicButtons() const { return topicButtons_; }
    // Sub-topic buttons by topic position, then sub-topic position.
    [[nodiscard]] const std::vector<std::vector<engine::Button*>>& subtopicButtons() const { return subtopicButtons_; }
    [[nodiscard]] bool isLeaving() const { return m_leaving; }

    TopicLevelScreen() = default;

private:
    void buildList();
    // Lays the shown rows out from the list's top; returns how many are shown.
    int placeRows();
    void onSubTopicTapped(engine::Button* button);
    engine::Node* makeSubTopicIcon(const SubTopicEntry& sub) const;
    engine::Node* makeTopicIcon(const TopicEntry& topic) const;

    engine::Sprite* popupFrame = nullptr;
    engine::Layer* spareLayer = nullptr;
    engine::Sprite* titleSprite = nullptr;
    engine::Label* titleLabel = nullptr;
    engine::Vec2 touchLocation;
    SubjectSyllabus m_syllabus;
    engine::ScrollView* topicList_ = nullptr;
    std::vector<engine::ScrollView*> topicRowViews_;
    std::vector<engine::Button*> topicButtons_;
    std::vector<std::vector<engine::Button*>> subtopicButtons_;
    engine::Sprite* topicLines[3] = {};
    engine::MenuItemImage* backItem = nullptr;
    engine::Menu* backMenu = nullptr;
    engine::Figure* mascot = nullptr;
    engine::Sprite* mascotBox = nullptr;
    // Set by the first tap that leaves the screen; later taps are ignored.
    bool m_leaving = false;
};
