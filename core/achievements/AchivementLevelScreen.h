#pragma once
// The second achievement screen: the topics of the subject `subjectNo` as rows
// of a vertical list, each with its topic button and a sideways strip of
// sub-topic buttons, placed by "DisplayOrder". Every sub-topic is offered; one
// without worksheets is greyed and still tappable. A sub-topic tap copies its
// count, "Last Played" and worksheet numbers into `selectedLevel` (the
// next-row link after them is left alone), stores the topic and sub-topic
// names under "SelectedTopic" and "SelectedSubtopic", and after its press
// animation opens the certificate. The back arrow (after 1 s) and the back key
// (at once) go back to the achievement subject screen. Reads no progress.

#include "core/achievements/achievement_screen_support.h"
#include "core/state/layout_scale.h"
#include "engine/base/types.h"
#include "engine/input/widget.h"
#include "core/syllabus/SyllabusData.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Button;
class Event;
class Figure;
class Label;
class Menu;
class MenuItemImage;
class Node;
class ScrollView;
class Sprite;
class Touch;
} // namespace engine

class AchivementLevelScreen : public achievement_screens::ListScreen {
public:
    static constexpr int kTopicTagBase = 2000;
    static constexpr engine::Color3B kGreyed{100, 100, 100};

    ENGINE_CREATE_FUNC(AchivementLevelScreen)
    // A new scene named "AchivementLevelScreen" holding the screen.
    static engine::Scene* createScene();

    bool init() override;
    void onKeyReleased(int keyCode) override;

    // Topics, sub-topics, their rows and icons of `subjectNo` from the stored
    // syllabus file and the icon lists.
    void LoadData();
    // A sub-topic button's tap (ENDED); topic buttons and other phases do nothing.
    void onButtonClick(engine::Ref* sender, engine::Widget::TouchEventType type);
    void backAction();
    void gotoAchivementSubjectScreen();
    // Touches on, and the list glides to its top in 3 s.
    void ScrollAuttomatically();
    void replaceSceneToAchivementScreen();
    // The factor that fits `node` into maxW x maxH by its longer side; never enlarges.
    float rescaleImage(engine::Node* node, float maxW, float maxH);


    // The set of sub-topic row `row` in the layout of `selectedLevel` without
    // its link: count, "Last Played", the numbers. A row no sub-topic has
    // reads as {0, 0}.
    [[nodiscard]] std::vector<int> worksheetRow(int row) const;

    // ---- members (grown from the file; nothing is indexed by a number from it)
    engine::Sprite* popupSprite = nullptr;
    engine::Sprite* backgroundSprite = nullptr;
    engine::Sprite* titleSprite = nullptr;
    engine::Label* titleLabel = nullptr;
    int topicCount = 0;
    SubjectSyllabus subject;                                // topics and sub-topics by display position
    std::vector<std::vector<engine::Button*>> subtopicButtons;  // by (topic, sub-topic position)
    std::vector<std::vector<engine::Label*>> subtopicLabels;
    std::vector<std::vector<engine::Node*>> subtopicIcons;      // the icon shown on each button
    std::vector<engine::Button*> topicButtons;
    std::vector<engine::Label*> topicLabels;
    std::vector<engine::Node*> topicIcons;
    engine::ScrollView* topicList = nullptr;
    std::vector<engine::ScrollView*> topicStrips;
    std::array<engine::Sprite*, 3> topicLines{};
    engine::MenuItemImage* backItem = nullptr;
    engine::Menu* backMenu = nullptr;
    engine::Figure* figureSkeleton = nullptr;
    engine::Sprite* figureBox = nullptr;

private:
    // The icon rule: the picture when a file has the name, "IconNEW.png" when the
    // name is empty, else the name as text; added to `button`.
    engine::Node* addIcon(engine::Node* button, const std::string& name, float box, float pictureY, float textY);

    std::map<int, const SubTopicEntry*> m_rows;  // sub-topic row -> its entry in `subject`
    LayoutScale m_scale;
};
