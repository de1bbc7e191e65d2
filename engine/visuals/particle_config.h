#pragma once
// What a particle description file holds: an XML property list whose root
// dictionary has these keys (all optional; a missing or unusable value keeps the
// default below):
//
//   maxParticles        integer   cap on live particles
//   emissionRate        real      particles per second; absent or <= 0: maxParticles / life
//   duration            real      seconds of emission; -1 emits until stopped
//   life, lifeVariance  real      seconds
//   speed, speedVariance                      points per second
//   angle, angleVariance                      degrees, 0 = right, 90 = up
//   gravity, positionVariance                 array [x, y]
//   radialAccel, radialAccelVariance          along the line from the emitter
//   tangentialAccel, tangentialAccelVariance  across it
//   startSize, startSizeVariance, endSize, endSizeVariance   diameter in points;
//                                             endSize -1 keeps the start size
//   startSpin, startSpinVariance, endSpin, endSpinVariance   degrees, clockwise
//   startColor, startColorVariance, endColor, endColorVariance   array [r, g, b, a] 0..1
//   positionType        string    "free" (particles stay where they were born),
//                                 "relative" (they move with the parent),
//                                 "grouped" (they move with the system itself)
//   shape               string    "dot", "star", "bubble", "streak", "spark"
//   texture             string    picture whose alpha shapes each particle, used
//                                 instead of the shape when the file exists
//   additive            bool      colours add up where particles overlap

#include "engine/base/types.h"
#include "engine/services/value/value.h"

#include <string>

namespace engine {

enum class ParticlePositionType { Free, Relative, Grouped };
enum class ParticleShape { Dot, Star, Bubble, Streak, Spark };

struct ParticleConfig {
    int maxParticles = 50;
    float emissionRate = 0;  // 0: maxParticles / life
    float duration = -1;
    float life = 1, lifeVariance = 0;
    float speed = 50, speedVariance = 0;
    float angle = 90, angleVariance = 0;
    Vec2 gravity;
    Vec2 positionVariance;
    float radialAccel = 0, radialAccelVariance = 0;
    float tangentialAccel = 0, tangentialAccelVariance = 0;
    float startSize = 16, startSizeVariance = 0;
    float endSize = -1, endSizeVariance = 0;
    float startSpin = 0, startSpinVariance = 0;
    float endSpin = 0, endSpinVariance = 0;
    Color4F startColor{1, 1, 1, 1};
    Color4F startColorVariance{0, 0, 0, 0};
    Color4F endColor{1, 1, 1, 0};
    Color4F endColorVariance{0, 0, 0, 0};
    ParticlePositionType positionType = ParticlePositionType::Free;
    ParticleShape shape = ParticleShape::Dot;
    std::string texture;
    bool additive = false;

    static constexpr int kParticleCap = 5000;
    static constexpr float kContinuous = -1;

    // Reads the keys above from a description's root dictionary; values that are
    // not finite, negative where they cannot be, or of unknown names keep the
    // defaults (logged).
    [[nodiscard]] static ParticleConfig fromDictionary(const ValueMap& dict);
    // Particles per second actually emitted.
    [[nodiscard]] float effectiveEmissionRate() const;
};

[[nodiscard]] const char* positionTypeName(ParticlePositionType type);
[[nodiscard]] const char* shapeName(ParticleShape shape);

} // namespace engine
