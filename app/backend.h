#pragma once
// The session backend of the real program: scripted commands reach the input
// harness, the key-value store, the writable folder, the random sources, the
// scene registry, the renderer and the dump.

#include "app/session.h"

namespace engine {
class Renderer;
}

namespace lumakin {

class EngineBackend : public SessionBackend {
public:
    explicit EngineBackend(engine::Renderer& renderer) : m_renderer(renderer) {}
    void step(int frames) override;
    void touch(char phase, float x, float y) override;
    void keyBack() override;
    bool typeText(const std::string& text) override;
    bool store(const std::string& type, const std::string& key, const std::string& value) override;
    bool putFile(const std::string& src, const std::string& dest, std::string& error) override;
    void seed(const std::string& source, unsigned long value) override;
    void setWorksheets(const std::vector<int>& numbers) override;
    bool openScene(const std::vector<std::string>& words, std::string& error) override;
    bool screenshot(const std::string& path, std::string& error) override;
    bool dump(const std::string& path, std::string& error) override;

private:
    engine::Renderer& m_renderer;
    float m_lastX = 0, m_lastY = 0;
};

} // namespace lumakin
