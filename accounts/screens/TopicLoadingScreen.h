#pragma once
// `TopicLoadingScreen`: the short loading scene on the way back to the subject
// menu. It signs in again with the stored user name and password, downloads the
// syllabus again when the server accepts, and opens the subject menu whatever
// happens. It shows no message and takes no input.

#include "engine/scene/scene.h"

#include <string>

namespace engine {
class Label;
class Sprite;
} // namespace engine

class TopicLoadingScreen : public engine::Layer {
public:
    // A new scene holding a new loading screen.
    static engine::Scene* createScene();
    ENGINE_CREATE_FUNC(TopicLoadingScreen)
    bool init() override;

    void setLoadingStatus();
    void Send_Request();
    void onHttpRequestCompleted(long status, const std::string& body);
    void downloadStudentData();
    void onFileTaskSuccess();
    void onTaskError();
    void goToTopicLevelScreen();

    [[nodiscard]] engine::Label* loadingLabel() const { return m_loading; }

private:
    void leaveAfter(float seconds);

    engine::Sprite* m_background = nullptr;
    engine::Sprite* m_ray = nullptr;
    engine::Label* m_loading = nullptr;
    std::string m_downloadTarget;
    int m_dots = 3;
    std::string m_userName;
    std::string m_password;
};
