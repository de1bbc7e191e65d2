#pragma once
// ParticleSystem: particles emitted from the node's origin as a description file
// says (see particle_config.h), simulated every frame on the virtual clock and
// drawn as coloured shapes. Each system draws from its own seeded generator, so a
// run is the same every time and never disturbs the games' random draws.
//
// Where particles live follows the position type: "free" ones stay where they
// were born in the world, "relative" ones move with the parent, "grouped" ones
// with the system itself.

#include "engine/base/ref.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/visuals/particle_config.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace engine {

class ParticleSystem : public Node {
public:
    // One live particle; `position` and `velocity` are in the space its position
    // type names (world, parent or the system's own).
    struct Particle {
        Vec2 position;
        Vec2 origin; // the emitter point it was born at, for radial pulls
        Vec2 velocity;
        float radialAccel = 0, tangentialAccel = 0;
        Color4F color, colorDelta;
        float size = 0, sizeDelta = 0;
        float rotation = 0, rotationDelta = 0;
        float timeToLive = 0;
    };

    // A system described by the plist `file`, found through the search paths or
    // in their "particles" folder. A missing or unreadable file gives a valid
    // system that never emits (logged). Never null. Emits at once when `running`,
    // else only after resetSystem().
    [[nodiscard]] static ParticleSystem* create(const std::string& file, bool running = true);
    [[nodiscard]] static ParticleSystem* createWithConfig(const ParticleConfig& config, bool running = true);
    bool init(const std::string& file, bool running);
    bool initWithConfig(const ParticleConfig& config, bool running);
    [[nodiscard]] const char* kind() const override { return "ParticleSystem"; }

    // The name it was made from, and the file that name resolved to ("" if none).
    [[nodiscard]] const std::string& getFileName() const { return m_fileName; }
    [[nodiscard]] const std::string& getFilePath() const { return m_filePath; }
    // True when a description file was read.
    [[nodiscard]] bool isLoaded() const { return m_loaded; }
    // The description in use, with every setter's change applied.
    [[nodiscard]] const ParticleConfig& getConfig() const { return m_config; }

    // Ends emission at once; live particles finish their lives.
    void stopSystem();
    // Drops every particle and emits again from the start of the duration.
    void resetSystem();
    // True while emitting (until stopped or the duration ran out).
    [[nodiscard]] bool isActive() const { return m_active; }
    [[nodiscard]] unsigned getStopCount() const { return m_stopCount; }
    [[nodiscard]] unsigned getResetCount() const { return m_resetCount; }
    // Seconds of emission since the last start.
    [[nodiscard]] float getElapsed() const { return static_cast<float>(ticksToSeconds(m_elapsed)); }

    // Seconds of emission per start; a negative value emits until stopped (-1).
    void setDuration(float seconds);
    [[nodiscard]] float getDuration() const { return m_config.duration; }
    [[nodiscard]] bool isContinuous() const { return m_config.duration < 0; }
    // Changing where particles live drops the live ones (their old places mean nothing in the new space).
    void setPositionType(ParticlePositionType type);
    [[nodiscard]] ParticlePositionType getPositionType() const { return m_config.positionType; }
    void setTotalParticles(int count);
    [[nodiscard]] int getTotalParticles() const { return m_config.maxParticles; }
    void setEmissionRate(float perSecond);
    [[nodiscard]] float getEmissionRate() const { return m_config.effectiveEmissionRate(); }

    // Colours of particles born from now on (components clamped to 0..1).
    void setStartColor(const Color4F& c);
    void setStartColorVar(const Color4F& c);
    void setEndColor(const Color4F& c);
    void setEndColorVar(const Color4F& c);
    [[nodiscard]] const Color4F& getStartColor() const { return m_config.startColor; }
    [[nodiscard]] const Color4F& getStartColorVar() const { return m_config.startColorVariance; }
    [[nodiscard]] const Color4F& getEndColor() const { return m_config.endColor; }
    [[nodiscard]] const Color4F& getEndColorVar() const { return m_config.endColorVariance; }

    // Restarts the system's generator from `seed`.
    void setRandomSeed(uint32_t seed) { m_random.seed(seed); }

    [[nodiscard]] size_t getParticleCount() const { return m_particles.size(); }
    [[nodiscard]] const std::vector<Particle>& particles() const { return m_particles; }
    // Where each live particle is in the world now.
    [[nodiscard]] std::vector<Vec2> particleWorldPositions() const;

    // Advances emission and every particle by `dt` seconds (the frame timer calls it).
    void simulate(float dt);

    void onEnter() override;
    void draw(DrawContext& ctx, const Affine& nodeToWorld) override;
    void addDrawState(DrawState& state) const override;

    ParticleSystem() = default;

private:
    void applyConfig(const ParticleConfig& config);
    void emitOne();
    [[nodiscard]] float spread(); // uniform in [-1, 1)
    [[nodiscard]] Affine spaceToWorld() const;
    [[nodiscard]] Affine spaceToNode() const;

    std::string m_fileName;
    std::string m_filePath;
    bool m_loaded = false;
    ParticleConfig m_config;
    RefPtr<Texture> m_texture;

    std::vector<Particle> m_particles;
    bool m_active = false;
    Ticks m_elapsed = 0;
    double m_emitBudget = 0; // particle-ticks: one particle per kTicksPerSecond
    unsigned m_stopCount = 0;
    unsigned m_resetCount = 0;
    std::mt19937 m_random;
};

} // namespace engine
