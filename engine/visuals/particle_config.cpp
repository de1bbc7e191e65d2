/*
 * Builds a particle configuration from a dictionary and maps its enums back to names.
 * fromDictionary starts from the defaults and passes each key through a Reader, which writes a
 * field only after its value has passed the checks, so one bad entry costs that entry alone. A
 * missing key is silent; a refused one is logged.
 */
#include "engine/visuals/particle_config.h"

#include "engine/base/log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Holds a reference to the dictionary, so it must not outlive it.
struct Reader {
    const ValueMap& dict;

    void bad(const std::string& key) const { log("Particles: unusable value for '%s'; default kept", key.c_str()); }

    // `min` is inclusive, and its default lets signed values such as angles through. A life of -1
    // read with a minimum of 0 is logged and the default stays.
    void number(const std::string& key, float& out, float min = -1e9f) const {
        const Value* v = dict.find(key);
        if (!v) return;
        const double d = v->asDouble();
        // The finite test has to be there: NaN fails both range comparisons and would otherwise be
        // stored.
        if (!std::isfinite(d) || d < min || d > 1e9) return bad(key);
        out = static_cast<float>(d);
    }
    void vec(const std::string& key, Vec2& out) const {
        const Value* v = dict.find(key);
        if (!v) return;
        if (!v->isArray() || v->size() != 2) return bad(key);
        // Read into a temporary, so a bad y does not leave a new x beside the old y.
        Vec2 r{v->at(size_t{0}).asFloat(), v->at(size_t{1}).asFloat()};
        if (!std::isfinite(r.x) || !std::isfinite(r.y)) return bad(key);
        out = r;
    }
    void color(const std::string& key, Color4F& out) const {
        const Value* v = dict.find(key);
        if (!v) return;
        if (!v->isArray() || v->size() != 4) return bad(key);
        // All four parts are checked before `out` is written, so a colour is never half replaced.
        // Out-of-range parts are clamped, 1.5 to 1, but a non-finite one refuses the whole colour.
        float c[4];
        for (size_t i = 0; i < 4; ++i) {
            c[i] = v->at(i).asFloat();
            if (!std::isfinite(c[i])) return bad(key);
            c[i] = std::clamp(c[i], 0.0f, 1.0f);
        }
        out = {c[0], c[1], c[2], c[3]};
    }
};
} // namespace

ParticleConfig ParticleConfig::fromDictionary(const ValueMap& dict) {
    ParticleConfig c;
    const Reader r{dict};
    if (const Value* v = dict.find("maxParticles")) {
        // The cap is applied while the count is still 64 bits wide, so a huge number becomes
        // kParticleCap instead of being cut short by the cast. A negative count is refused, not
        // clamped.
        const int64_t n = v->asInt64();
        if (n < 0) r.bad("maxParticles");
        else c.maxParticles = static_cast<int>(std::min<int64_t>(n, kParticleCap));
    }
    r.number("emissionRate", c.emissionRate, 0);
    r.number("duration", c.duration);
    // Any negative duration means "until stopped".
    if (c.duration < 0) c.duration = kContinuous;
    r.number("life", c.life, 0);
    r.number("lifeVariance", c.lifeVariance, 0);
    r.number("speed", c.speed);
    r.number("speedVariance", c.speedVariance, 0);
    r.number("angle", c.angle);
    r.number("angleVariance", c.angleVariance, 0);
    r.vec("gravity", c.gravity);
    r.vec("positionVariance", c.positionVariance);
    r.number("radialAccel", c.radialAccel);
    r.number("radialAccelVariance", c.radialAccelVariance, 0);
    r.number("tangentialAccel", c.tangentialAccel);
    r.number("tangentialAccelVariance", c.tangentialAccelVariance, 0);
    r.number("startSize", c.startSize, 0);
    r.number("startSizeVariance", c.startSizeVariance, 0);
    // Unlike the other sizes, this one may go down to -1.
    r.number("endSize", c.endSize, -1);
    r.number("endSizeVariance", c.endSizeVariance, 0);
    r.number("startSpin", c.startSpin);
    r.number("startSpinVariance", c.startSpinVariance, 0);
    r.number("endSpin", c.endSpin);
    r.number("endSpinVariance", c.endSpinVariance, 0);
    r.color("startColor", c.startColor);
    r.color("startColorVariance", c.startColorVariance);
    r.color("endColor", c.endColor);
    r.color("endColorVariance", c.endColorVariance);
    // Names must match exactly, case included; an unknown one is logged and the default type
    // stays.
    if (const Value* v = dict.find("positionType")) {
        const std::string s = v->asString();
        if (s == "free") c.positionType = ParticlePositionType::Free;
        else if (s == "relative") c.positionType = ParticlePositionType::Relative;
        else if (s == "grouped") c.positionType = ParticlePositionType::Grouped;
        else r.bad("positionType");
    }
    if (const Value* v = dict.find("shape")) {
        const std::string s = v->asString();
        if (s == "dot") c.shape = ParticleShape::Dot;
        else if (s == "star") c.shape = ParticleShape::Star;
        else if (s == "bubble") c.shape = ParticleShape::Bubble;
        else if (s == "streak") c.shape = ParticleShape::Streak;
        else if (s == "spark") c.shape = ParticleShape::Spark;
        else r.bad("shape");
    }
    // These two take whatever the conversion yields, with no check and no log.
    if (const Value* v = dict.find("texture")) c.texture = v->asString();
    if (const Value* v = dict.find("additive")) c.additive = v->asBool();
    return c;
}

// An emissionRate of 0 or less means the rate is derived, so that about maxParticles are alive at
// once: 100 particles living 2 seconds give 50 per second. A life of 0 gives 0 instead of a
// division by zero.
float ParticleConfig::effectiveEmissionRate() const {
    if (emissionRate > 0) return emissionRate;
    return life > 0 ? static_cast<float>(maxParticles) / life : 0.0f;
}

// Returns the spellings fromDictionary accepts, so a new type has to be added in both places. The
// final return covers a value outside the enumerators.
const char* positionTypeName(ParticlePositionType type) {
    switch (type) {
    case ParticlePositionType::Free: return "free";
    case ParticlePositionType::Relative: return "relative";
    case ParticlePositionType::Grouped: return "grouped";
    }
    return "free";
}

// Must stay in step with the shape names read in fromDictionary, so that a name written out reads
// back as the same shape.
const char* shapeName(ParticleShape shape) {
    switch (shape) {
    case ParticleShape::Dot: return "dot";
    case ParticleShape::Star: return "star";
    case ParticleShape::Bubble: return "bubble";
    case ParticleShape::Streak: return "streak";
    case ParticleShape::Spark: return "spark";
    }
    return "dot";
}

} // namespace engine
