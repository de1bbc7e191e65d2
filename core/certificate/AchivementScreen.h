#pragma once
// The certificate of one set of worksheets (one sub-topic): the pupil's name,
// the topic and sub-topic, and a grade from A+ to C out of the set's progress
// records. Two ways in, told apart by `isforAchivement`:
//   - false: the star award adds create() to the result layer when a play has
//     just completed the set; the certificate spirals in along the far end of
//     an invisible, turning, shrinking guide line, and Done or the back key
//     only takes it away again (the key does not reach the overlay);
//   - true: the achievement sub-topic screen opens createScene(); the
//     certificate stands in the middle at once, and Done or the back key go
//     back to that screen.
// A set with an unplayed worksheet shows the "Alert" box and, 1 s later, the
// subject menu. Share draws the certificate without its buttons into a
// window-sized picture, saves it as "ScreenShot.png" in the writable folder
// and hands that bare name to the host's "ShareImageAndroidJNI".

#include "core/state/layout_scale.h"
#include "engine/base/ref.h"
#include "engine/base/types.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scene.h"

#include <array>
#include <string>

namespace engine {
class Event;
class EventListenerKeyboard;
class Label;
class Menu;
class MenuItemImage;
class Sprite;
class Touch;
} // namespace engine

class AchivementScreen : public engine::Layer {
public:
    static constexpr const char* kShotName = "ScreenShot.png";
    static constexpr const char* kIncompleteMessage = "Please play all worksheet at least onces of selected subtopic !";

    // The layer (named "AchivementScreen"); null when its build fails.
    static AchivementScreen* create();
    // A new scene named "AchivementScreen" holding one certificate layer.
    static engine::Scene* createScene();
    ~AchivementScreen() override;

    // Builds the certificate, reads the set's records and starts the fly-in
    // (or centres it at once on the achievement path).
    bool init() override;

    // Done: the tap sound; closes the layer over the result screen, or opens
    // the achievement sub-topic screen.
    void homeAction();
    // Share: touches off, draws the certificate without its buttons into
    // `shotTexture` and saves it; shareCall() 1 s later, touches on at 1.5 s.
    void shareAction();
    // Logs the picture's path, touches on, hands the name to the host.
    void shareCall();
    // Hands `name` to the host's "ShareImageAndroidJNI"; nothing when the host
    // lacks it.
    void SaveImageAndroidJNI(const char* name);
    // Opens the subject menu.
    void replaceView();
    // Puts the certificate on the guide dot (every 0.01 s during the fly-in).
    void moveCertificate();

    void Touch_Enable();
    void Touch_Disable();
    void Tap_Sound();
    void Entry_Sound();
    void Start_Vocal();
    // The factor that fits `sprite` into width x height by its longer side;
    // never enlarges. Not applied.
    float rescaleImage(engine::Sprite* sprite, float width, float height);

    // The back key: keyboard off, the event stops here, then Done.
    void keyReleased(int keyCode, engine::Event* event);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    // ---- members
    engine::MenuItemImage* backgroundItem = nullptr;
    engine::Menu* backgroundMenu = nullptr;
    engine::Sprite* certificateSprite = nullptr;
    engine::Sprite* guideLine = nullptr;
    engine::Sprite* guideDot = nullptr;
    engine::Vec2 touchLocation;
    engine::Vec2 certificatePlace;
    int setSize = 0;
    std::array<int, 500> setWorksheets{};
    bool allPlayed = true;
    engine::Label* nameLabel = nullptr;
    engine::Label* gradeLabel = nullptr;
    engine::Label* topicLabel = nullptr;
    int setStarSum = 0;
    int setPlayedSum = 0;
    engine::MenuItemImage* doneButton = nullptr;
    engine::Menu* doneMenu = nullptr;
    engine::MenuItemImage* shareButton = nullptr;
    engine::Menu* shareMenu = nullptr;
    engine::RefPtr<engine::RenderTexture> shotTexture;  // the last shared picture
    std::string topicText;

    // The grade shown, without its quotes.
    [[nodiscard]] const std::string& grade() const { return m_grade; }

private:
    void readGrade();

    LayoutScale m_scale;
    engine::EventListenerKeyboard* m_keys = nullptr;  // owned by the dispatcher
    std::string m_grade;
};
