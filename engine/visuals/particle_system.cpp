/*
 * Emits, moves and draws particles as a config describes. Both ways of creating a system end in
 * initWithConfig, which seeds the generator and has applyConfig limit the count and find the
 * texture. Once the node has entered, a timer calls simulate, which turns elapsed time into births
 * through emitOne and then ages and moves the list that draw reads. Positions stay in the space
 * the position type names, so emitOne, spaceToWorld and spaceToNode must agree on it.
 */
#include "engine/visuals/particle_system.h"

#include "engine/base/log.h"
#include "engine/base/reset_hooks.h"
#include "engine/services/plist/plist_file.h"
#include "engine/render/asset_path.h"
#include "engine/render/render_context.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/draw_state.h"
#include "engine/services/files/file_utils.h"
#include "engine/visuals/particle_shapes.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr double kPi = 3.14159265358979323846;

// Systems made since the last reset; mixed into each seed so that two systems
// from one file do not move in step.
uint32_t& systemsMade() {
    static uint32_t n = 0;
    // The static initialiser runs once, so the hook is registered a single time, on the first
    // call. Setting the counter back to 0 gives systems made after a reset the same seeds as
    // before it.
    static const bool hooked = [] {
        addResetHook("particle systems", [] { n = 0; });
        return true;
    }();
    (void)hooked;
    return n;
}

// FNV-1a, written out because std::hash may differ between libraries and would change the seeds.
// The unsigned char keeps bytes above 127 from being sign-extended.
uint32_t nameHash(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

float unit(float v) { return std::clamp(v, 0.0f, 1.0f); }
Color4F clamped(const Color4F& c) { return {unit(c.r), unit(c.g), unit(c.b), unit(c.a)}; }

bool finite(const Affine& m) {
    return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) && std::isfinite(m.tx) &&
           std::isfinite(m.ty);
}

// The description file for `name`: through the search paths, then in their particles folder.
std::string findParticleFile(const std::string& name) {
    FileUtils& files = FileUtils::getInstance();
    std::string path = files.fullPathForFilename(name);
    // An absolute path is not retried, since a folder in front of it would make no sense.
    if (path.empty() && !name.empty() && name.front() != '/') path = files.fullPathForFilename("particles/" + name);
    return path;
}

// Keeps the trailing slash so a file name can be appended: "a/b.plist" gives "a/", and a bare name
// gives an empty string.
std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}
} // namespace

ParticleSystem* ParticleSystem::create(const std::string& file, bool running) {
    return createObject<ParticleSystem>(file, running);
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config, bool running) {
    auto* p = new (std::nothrow) ParticleSystem();
    if (p && p->initWithConfig(config, running)) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

bool ParticleSystem::init(const std::string& file, bool running) {
    // Name and path must be set before initWithConfig: the seed uses the name, and the texture
    // search starts in the path's folder.
    m_fileName = file;
    m_filePath = findParticleFile(file);
    ParticleConfig config;
    if (m_filePath.empty()) {
        log("Particles: no description file '%s'; the system stays empty", file.c_str());
        // A cap of 0 stops the emission loop from ever creating a particle, while the node itself
        // stays valid.
        config.maxParticles = 0;
    } else {
        // Shared: a scene often makes several systems of one description.
        const std::shared_ptr<const Value> tree = readPlistShared(m_filePath);
        // The root is only a reference, so the shared pointer above has to live until the config
        // has been read.
        const Value& root = *tree;
        if (root.isMap()) {
            config = ParticleConfig::fromDictionary(root.asMap());
            m_loaded = true;
        } else {
            log("Particles: '%s' is no particle description; the system stays empty", file.c_str());
            config.maxParticles = 0;
        }
    }
    return initWithConfig(config, running);
}

bool ParticleSystem::initWithConfig(const ParticleConfig& config, bool running) {
    // The multiplier is odd, so different counts give different products even after 32-bit
    // wrap-around, and systems with the same name get different seeds.
    m_random.seed(nameHash(m_fileName) ^ (++systemsMade() * 0x9e3779b9u));
    applyConfig(config);
    m_active = running;
    return true;
}

void ParticleSystem::applyConfig(const ParticleConfig& config) {
    m_config = config;
    // Clamped here as well because createWithConfig can bring in a config that was filled by hand.
    m_config.maxParticles = std::clamp(m_config.maxParticles, 0, ParticleConfig::kParticleCap);
    m_texture.reset();
    if (m_config.texture.empty()) return;
    // Beside the description first, then through the search paths; a picture no
    // folder holds leaves the built-in shape (no placeholder box for particles).
    std::string path;
    if (!m_filePath.empty() && m_config.texture.front() != '/') {
        const std::string beside = folderOf(m_filePath) + m_config.texture;
        if (FileUtils::getInstance().isFileExist(beside)) path = beside;
    }
    if (path.empty()) path = findAssetPath(m_config.texture);
    if (!path.empty()) m_texture = TextureCache::getInstance().addImage(path);
    if (m_texture && m_texture->isPlaceholder()) m_texture.reset();
}

void ParticleSystem::stopSystem() {
    // Counts calls, not changes of state: stopping a stopped system still adds one. The elapsed
    // time is kept.
    ++m_stopCount;
    m_active = false;
    m_emitBudget = 0;
}

void ParticleSystem::resetSystem() {
    // The generator is not reseeded, so a restart continues the random sequence and does not
    // repeat the first run.
    ++m_resetCount;
    m_particles.clear();
    m_active = true;
    m_elapsed = 0;
    m_emitBudget = 0;
}

void ParticleSystem::setDuration(float seconds) {
    if (std::isnan(seconds)) return;
    // Any negative value is stored as -1. With 0 the system still emits during one step, because
    // simulate checks the duration after emitting.
    m_config.duration = seconds < 0 ? ParticleConfig::kContinuous : seconds;
}

void ParticleSystem::setPositionType(ParticlePositionType type) {
    if (type == m_config.positionType) return;
    m_config.positionType = type;
    m_particles.clear();
}

void ParticleSystem::setTotalParticles(int count) {
    m_config.maxParticles = std::clamp(count, 0, ParticleConfig::kParticleCap);
    // New particles are appended, so shrinking the list drops the youngest first.
    if (m_particles.size() > static_cast<size_t>(m_config.maxParticles)) m_particles.resize(m_config.maxParticles);
}

void ParticleSystem::setEmissionRate(float perSecond) {
    // Negative and non-finite rates are ignored; 0 is accepted and means maxParticles / life.
    if (std::isfinite(perSecond) && perSecond >= 0) m_config.emissionRate = perSecond;
}

void ParticleSystem::setStartColor(const Color4F& c) { m_config.startColor = clamped(c); }
void ParticleSystem::setStartColorVar(const Color4F& c) { m_config.startColorVariance = clamped(c); }
void ParticleSystem::setEndColor(const Color4F& c) { m_config.endColor = clamped(c); }
void ParticleSystem::setEndColorVar(const Color4F& c) { m_config.endColorVariance = clamped(c); }

float ParticleSystem::spread() {
    // 24 random bits make the same floats on every platform (distributions do not).
    return static_cast<float>(m_random() >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

Affine ParticleSystem::spaceToWorld() const {
    switch (m_config.positionType) {
    case ParticlePositionType::Free: return Affine::identity();
    case ParticlePositionType::Relative: {
        const Node* parent = getParent();
        return parent ? parent->getNodeToWorldTransform() : Affine::identity();
    }
    case ParticlePositionType::Grouped: return getNodeToWorldTransform();
    }
    return Affine::identity();
}

// Leads from the particles' space to node space, where draw places them. A node scaled to zero has
// no usable inverse, which is why draw tests the result.
Affine ParticleSystem::spaceToNode() const {
    switch (m_config.positionType) {
    case ParticlePositionType::Free: return getWorldToNodeTransform();
    case ParticlePositionType::Relative: return getNodeToParentTransform().inverse();
    case ParticlePositionType::Grouped: return Affine::identity();
    }
    return Affine::identity();
}

void ParticleSystem::emitOne() {
    const ParticleConfig& c = m_config;
    Particle p;
    p.timeToLive = c.life + c.lifeVariance * spread();
    // Written as a negated test so that NaN is refused too. The caller still pays for this
    // particle, so its loop ends even when no life is positive.
    if (!(p.timeToLive > 0)) return;
    // The emitter is the system's origin, seen from the particles' space.
    Vec2 emitter;
    // Grouped particles live in the system's own space, where the emitter is the origin and needs
    // no transform.
    if (c.positionType == ParticlePositionType::Free) emitter = getNodeToWorldTransform().apply({0, 0});
    else if (c.positionType == ParticlePositionType::Relative) emitter = getNodeToParentTransform().apply({0, 0});
    p.origin = emitter;
    p.position = emitter + Vec2{c.positionVariance.x * spread(), c.positionVariance.y * spread()};

    const double angle = (c.angle + c.angleVariance * spread()) * kPi / 180.0;
    const float speed = c.speed + c.speedVariance * spread();
    // Speed 50 at 90 degrees gives about (0, 50), upwards. The node's rotation is not applied, so
    // a turned "free" system still throws along world directions.
    p.velocity = {static_cast<float>(std::cos(angle) * speed), static_cast<float>(std::sin(angle) * speed)};
    p.radialAccel = c.radialAccel + c.radialAccelVariance * spread();
    p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVariance * spread();

    auto vary = [this](const Color4F& base, const Color4F& var) {
        // Separate declarations in a fixed order keep the random sequence defined. Adding or
        // moving a spread() call changes every later particle of a seeded run.
        const float r = base.r + var.r * spread(), g = base.g + var.g * spread(), b = base.b + var.b * spread(),
                    a = base.a + var.a * spread();
        return clamped({r, g, b, a});
    };
    const Color4F start = vary(c.startColor, c.startColorVariance);
    const Color4F end = vary(c.endColor, c.endColorVariance);
    const float life = p.timeToLive;
    p.color = start;
    // Changes are stored per second: alpha going from 1 to 0 over a life of 2 gives -0.5.
    p.colorDelta = {(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life, (end.a - start.a) / life};

    p.size = std::max(0.0f, c.startSize + c.startSizeVariance * spread());
    // A negative endSize reuses the varied start size, so the change is 0 and no random number is
    // drawn. Otherwise a start of 18 and an end of 6 over 2 seconds give -6 per second.
    const float endSize = c.endSize < 0 ? p.size : std::max(0.0f, c.endSize + c.endSizeVariance * spread());
    p.sizeDelta = (endSize - p.size) / life;
    p.rotation = c.startSpin + c.startSpinVariance * spread();
    const float endSpin = c.endSpin + c.endSpinVariance * spread();
    p.rotationDelta = (endSpin - p.rotation) / life;
    m_particles.push_back(p);
}

void ParticleSystem::simulate(float dt) {
    if (!(dt > 0)) return;
    const ParticleConfig& c = m_config;
    if (m_active) {
        // Counted in exact ticks, so a duration of N frames ends on frame N and a
        // rate of R a second gives R particles in sixty frames.
        const Ticks ticks = secondsToTicks(dt);
        const double rate = c.effectiveEmissionRate();
        if (rate > 0) {
            // Example: at 90 per second and 60 steps per second each step adds 1.5 particles. The
            // first step emits one and carries 0.5, the second has 2 and emits two.
            m_emitBudget += rate * static_cast<double>(ticks);
            const auto one = static_cast<double>(kTicksPerSecond);
            while (m_emitBudget >= one && m_particles.size() < static_cast<size_t>(c.maxParticles)) {
                emitOne();
                m_emitBudget -= one;
            }
            // A full system does not save up a burst for later.
            m_emitBudget = std::min(m_emitBudget, one);
        }
        m_elapsed += ticks;
        // Tested after emission, so the step that reaches the duration still emits. Live particles
        // go on below after the system turns inactive.
        if (c.duration >= 0 && m_elapsed >= secondsToTicks(c.duration)) m_active = false;
    }
    // Particles born in this step are moved and aged by the whole dt as well.
    for (Particle& p : m_particles) {
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) continue;
        Vec2 radial = p.position - p.origin;
        const float len = radial.length();
        // A particle exactly on its emitter has no direction; zero avoids a division by zero and
        // leaves gravity as its only pull.
        radial = len > 0 ? radial * (1.0f / len) : Vec2{};
        // The radial direction turned a quarter counter-clockwise: (1, 0) becomes (0, 1).
        const Vec2 tangential{-radial.y, radial.x};
        const Vec2 accel = c.gravity + radial * p.radialAccel + tangential * p.tangentialAccel;
        // Velocity changes before position, so the new speed counts in this step. From rest,
        // gravity -100 with dt 0.1 gives velocity -10 and a move of -1; swapping the lines would
        // change every path.
        p.velocity += accel * dt;
        p.position += p.velocity * dt;
        p.color = clamped({p.color.r + p.colorDelta.r * dt, p.color.g + p.colorDelta.g * dt,
                           p.color.b + p.colorDelta.b * dt, p.color.a + p.colorDelta.a * dt});
        p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
        p.rotation += p.rotationDelta * dt;
    }
    // Removed after the loop, since erasing inside it would invalidate the iteration. The order of
    // the survivors is kept, so older particles are drawn first.
    std::erase_if(m_particles, [](const Particle& p) { return p.timeToLive <= 0; });
}

std::vector<Vec2> ParticleSystem::particleWorldPositions() const {
    const Affine toWorld = spaceToWorld();
    std::vector<Vec2> out;
    out.reserve(m_particles.size());
    for (const Particle& p : m_particles) out.push_back(toWorld.apply(p.position));
    return out;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // Scheduling again replaces the timer, so leaving and entering keeps one.
    schedule([this](float dt) { simulate(dt); }, "particles", 0);
}

void ParticleSystem::addDrawState(DrawState& state) const {
    // Mixes in what draw reads from the system's picture, settings and particles. Velocity belongs
    // here because it sets the angle of a streak; a new value used in draw has to be added too.
    state.mixPointer(m_texture.get());
    state.mix(m_texture ? m_texture->generation() : 0);
    state.mix(static_cast<uint64_t>(m_config.shape));
    state.mix(m_config.additive);
    state.mix(static_cast<uint64_t>(m_config.positionType));
    state.mix(m_particles.size());
    for (const Particle& p : m_particles)
        for (float v : {p.position.x, p.position.y, p.velocity.x, p.velocity.y, p.size, p.rotation, p.color.r, p.color.g,
                        p.color.b, p.color.a})
            state.mixFloat(v);
}

void ParticleSystem::draw(DrawContext& ctx, const Affine& nodeToWorld) {
    if (m_particles.empty()) return;
    RenderContext* rc = RenderContext::from(ctx);
    if (!rc) return;
    const uint8_t opacity = getDisplayedOpacity();
    if (opacity == 0) return;
    const Affine device = rc->deviceTransform(nodeToWorld);
    const Affine toNode = spaceToNode();
    if (!device.isDrawable() || !finite(toNode)) return;

    cairo_surface_t* picture = m_texture ? m_texture->surface() : particleShapeSurface(m_config.shape);
    // A failed picture would fail the frame's drawing context.
    if (!picture || cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS) return;
    const double pw = cairo_image_surface_get_width(picture), ph = cairo_image_surface_get_height(picture);
    if (!(pw > 0 && ph > 0)) return;
    const bool alongMotion = !m_texture && m_config.shape == ParticleShape::Streak;
    cairo_t* cr = rc->cairo();
    cairo_save(cr);
    cairo_set_operator(cr, m_config.additive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
    cairo_pattern_t* mask = cairo_pattern_create_for_surface(picture);
    cairo_pattern_set_filter(mask, CAIRO_FILTER_BILINEAR);
    cairo_matrix_t centre;
    cairo_matrix_init_translate(&centre, pw / 2, ph / 2);
    // A pattern matrix maps user space to picture space, so the origin samples the centre, (32,
    // 32) for a built-in shape. Each particle then turns and scales about its middle.
    cairo_pattern_set_matrix(mask, &centre);
    const double fade = opacity / 255.0;
    for (const Particle& p : m_particles) {
        const double alpha = p.color.a * fade;
        if (!(p.size > 0) || !(alpha > 0)) continue;
        const Vec2 at = toNode.apply(p.position);
        // Spin is clockwise, while positive angles in y-up node space run counter-clockwise, hence
        // the minus sign.
        double theta = -p.rotation * kPi / 180.0;
        if (alongMotion) {
            // The streak's head is the picture's bottom; point it where the drop goes.
            const double vx = toNode.a * p.velocity.x + toNode.c * p.velocity.y;
            const double vy = toNode.b * p.velocity.x + toNode.d * p.velocity.y;
            // Falling straight down gives -90 + 90 = 0 degrees, the picture's upright pose; moving
            // right gives 90. The translation was left out above because velocity is a direction.
            theta = (vx == 0 && vy == 0) ? 0 : std::atan2(vy, vx) + kPi / 2;
        }
        // The longer side becomes the particle's size and the proportions stay: a 128 by 32
        // texture at size 16 scales by 0.125 to 16 by 4.
        const double s = p.size / std::max(pw, ph), cs = std::cos(theta), sn = std::sin(theta);
        // Picture pixels (y down) -> node space (y up) -> device.
        const Affine local{cs * s, sn * s, sn * s, -cs * s, at.x, at.y};
        const Affine m = device * local;
        // cairo puts the whole context into an error state when given a matrix it cannot invert,
        // and later drawing would be lost, so such a particle is skipped.
        if (!finite(m) || m.isSingular()) continue;
        cairo_matrix_t cm;
        cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
        // Replaces the matrix instead of multiplying it, so particles do not build on each other;
        // the restore at the end brings the caller's matrix back.
        cairo_set_matrix(cr, &cm);
        cairo_set_source_rgba(cr, p.color.r, p.color.g, p.color.b, alpha);
        cairo_mask(cr, mask);
    }
    cairo_pattern_destroy(mask);
    cairo_restore(cr);
}

} // namespace engine
