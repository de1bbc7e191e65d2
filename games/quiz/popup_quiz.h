#pragma once
// The question popup quiz: one picture question from a content entry (format in
// common/que_ans.h). The question shows, answer panels rise from below, the
// options pop up on their dealt places; a wrong tap counts an error, the right
// one (tag 3333) ends the worksheet through the overlay. Four sceneries (car,
// safe, river road, house) share this layer; a table row per scenery holds
// what differs.

#include "games/quiz/common/que_ans.h"

#include "core/state/layout_scale.h"
#include "engine/base/types.h"
#include "engine/scene/scene.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Event;
class Label;
class ParticleSystem;
class Sprite;
class Touch;
} // namespace engine

class StarCount;
class PopupQuiz;

namespace quiz {

// The entry names the four sceneries' createScene keep (read while the layer builds).
extern std::string carEntryName;
extern std::string safeEntryName;
extern std::string roadEntryName;
extern std::string houseEntryName;

enum class PopupKind { Car, Safe, River, House };
enum class QuestionHolder { Layer, Picture };   // the question label's parent
enum class LabelCentre { Panel, PanelLower, Option };

struct PopupScenery {
    const char* sceneName;
    const char* contentFile;
    StarCount** overlay;      // the scenery's global overlay reference
    std::string* entryName;   // the scenery's file-level entry name
    void (*build)(PopupQuiz& quiz); // pictures, mascot place, question holder

    // question
    engine::Color3B questionColour;
    float questionWrap;
    QuestionHolder questionHolder;
    bool questionGrows;       // scale 0 to the layout scale in 1 s
    bool questionLayoutScaled;
    // fixed pictures, panels, options
    int fixedZ;
    bool fixedOnTuft;
    float panelDrop;
    int panelZ;
    int optionZ;
    bool popFromAnsEntry;     // shuffled order from Ans_Entry, else number order from the view build
    // option labels
    bool labelColourFromContent;
    bool labelScaleFromContent;
    bool labelTagged;
    LabelCentre labelCentre;
    engine::Size labelBox;
    bool hindiFontRule;
    // reactions
    bool hasFallingStars;
    bool countInReaction;     // the wrong reaction adds the error, else the tap does (with a sad mascot)
    float wrongDelay;
    bool voicesStopEffects;
    bool praiseAtOnce;        // else 0.1 s later
    bool mascotReacts;        // a random happy, clap or jump on the right tap
    float endDelay;           // call_star this long after the right tap; < 0: call_level_complete at once
};

[[nodiscard]] const PopupScenery& popupScenery(PopupKind kind);

// "arial.ttf" for entry names that begin with "hindi_word" when the scenery has
// the rule, else "cars.ttf".
[[nodiscard]] const char* optionLabelFont(const std::string& entryName, bool hindiRule);

// The builders of the four sceneries (popup_sceneries.cpp).
void buildCarScenery(PopupQuiz& quiz);
void buildSafeScenery(PopupQuiz& quiz);
void buildRiverScenery(PopupQuiz& quiz);
void buildHouseScenery(PopupQuiz& quiz);

} // namespace quiz

class PopupQuiz : public engine::Layer {
public:
    explicit PopupQuiz(quiz::PopupKind kind);
    bool init() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    void Create_Veiw();
    void Ans_Entry();
    void appriciation();
    void wrong_appriciation();
    void Entry_Sound();
    void call_star();
    void randomize(int* values, int count);
    void Tap_Sound();
    void Start_Vocal();
    void Touch_Enable();
    void Touch_Disable();
    static void swap(int* a, int* b);

    [[nodiscard]] const quiz::PopupScenery& scenery() const { return m_scenery; }
    [[nodiscard]] bool hasQuestion() const { return entry.has_value(); }
    // The picture the scenery puts in the scene, by name, for tests and reactions.
    engine::Sprite* addScenery(const std::string& picture, engine::Vec2 designPlace, int z);

    // ---- state (tests read it)
    LayoutScale scale;
    StarCount* overlay = nullptr;
    std::optional<quiz::QueEntry> entry;
    engine::Vec2 touchPoint;
    std::array<int, 50> order{};
    engine::Node* questionParent = nullptr; // the layer, the bridge or the board
    engine::Label* questionLabel = nullptr;
    engine::ParticleSystem* fallingStars = nullptr;
    std::vector<engine::Sprite*> sceneryPictures;
    std::vector<engine::Sprite*> fixedPictures;
    std::vector<engine::Sprite*> tufts;
    std::vector<engine::Sprite*> panels;
    std::vector<engine::Sprite*> options;
    std::vector<engine::Label*> optionLabels;
    std::vector<engine::Vec2> places; // the options' own places, before the deal

private:
    void buildQuestion();
    void buildFixedPictures();
    void buildPanels();
    void buildOptions();
    void popOption(size_t option, float delay);
    void judge(size_t option);
    [[nodiscard]] engine::Vec2 labelCentreIn(size_t option) const;

    const quiz::PopupScenery& m_scenery;
};
