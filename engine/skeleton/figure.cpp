/*
 * Plays a skeleton's animations by name and draws its slots. Names are resolved in the skeleton
 * data and passed to the tracks as borrowed pointers, so that data must stay alive while tracks
 * use it. Each advance moves the tracks and writes their result into the pose, which drawing, slot
 * colours and bone queries then read. A figure without data is allowed, so code that needs the
 * data tests for it first. The clock holds the figure from entering the scene until it exits or is
 * destroyed.
 */
#include "engine/skeleton/figure.h"

#include "engine/base/log.h"
#include "engine/render/render_context.h"
#include "engine/render/texture.h"
#include "engine/scene/draw_context.h"
#include "engine/scene/draw_state.h"
#include "engine/skeleton/figure_clock.h"

#include <algorithm>

namespace engine {

namespace {
// 0..1, with NaN as 0, so no colour value reaches the renderer undefined.
float unit(float v) { return v > 0 ? (v < 1 ? v : 1) : 0; }
// Adding a half rounds to nearest: 0.5 gives 128 and 1 gives 255.
uint8_t byte(float v) { return static_cast<uint8_t>(unit(v) * 255.0f + 0.5f); }
} // namespace

Figure* Figure::create(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    RefPtr<SkeletonData> data = SkeletonData::load(skeletonFile, atlasFile, scale);
    return createWithData(data.get());
}

Figure* Figure::createWithData(SkeletonData* data) { return createObject<Figure>(data); }

// When the cached figure has data, the new one shares it and neither file is read.
Figure* Figure::createOnDataOf(const Figure* cached, const std::string& skeletonFile, const std::string& atlasFile) {
    if (cached && cached->hasData()) return createWithData(cached->getSkeletonData());
    log("figure: no cached data for \"%s\"; loading the files", skeletonFile.c_str());
    return create(skeletonFile, atlasFile);
}

// Succeeds for null data too, which yields an empty figure.
bool Figure::init(SkeletonData* data) {
    m_data = data;
    m_pose = FigurePose(data);
    return true;
}

// Covers destruction without a preceding onExit, so the clock is not left with a dangling pointer.
Figure::~Figure() { FigureClock::detach(this); }

void Figure::onEnter() {
    Node::onEnter();
    FigureClock::attach(this);
}

void Figure::onExit() {
    FigureClock::detach(this);
    Node::onExit();
}

// The call argument only names the caller in the debug message.
const Animation* Figure::lookUp(const std::string& name, const char* call) const {
    const Animation* a = m_data ? m_data->findAnimation(name) : nullptr;
    if (!a)
        logDebug("figure %s: %s(\"%s\"): no such animation", m_data ? m_data->getSourceName().c_str() : "(empty)",
                 call, name.c_str());
    return a;
}

bool Figure::setAnimation(int track, const std::string& name, bool loop) {
    const Animation* a = lookUp(name, "setAnimation");
    // An unknown name stops here, leaving the track's current entry and queue as they were.
    return a && m_tracks.set(track, a, loop);
}

bool Figure::addAnimation(int track, const std::string& name, bool loop, float delay) {
    const Animation* a = lookUp(name, "addAnimation");
    return a && m_tracks.add(track, a, loop, delay);
}

void Figure::clearTracks() {
    // Calls are counted even when no track is playing.
    ++m_counts.clearTracks;
    m_tracks.clearAll();
}

void Figure::clearTrack(int track) {
    ++m_counts.clearTrack;
    m_tracks.clear(track);
}

void Figure::setToSetupPose() {
    ++m_counts.setupPose;
    if (m_data) m_pose.setToSetupPose();
}

void Figure::setBonesToSetupPose() {
    ++m_counts.bonesToSetupPose;
    if (m_data) m_pose.setBonesToSetupPose();
}

void Figure::setSlotsToSetupPose() {
    ++m_counts.slotsToSetupPose;
    if (m_data) m_pose.setSlotsToSetupPose();
}

void Figure::advance(Ticks dt) {
    if (!m_data) return;
    // Tracks move before they are applied, so an entry that becomes due in this step is posed in
    // the same step. With a scaled step of 0 the update returns at once but apply still runs, so a
    // newly set animation shows its first frame.
    m_tracks.update(static_cast<double>(dt) * m_timeScale);
    m_tracks.apply(m_pose);
}

bool Figure::setSlotColor(const std::string& slot, const Color4F& color) {
    const int i = m_data ? m_data->findSlot(slot) : -1;
    if (i < 0) {
        logDebug("figure: no slot \"%s\"", slot.c_str());
        return false;
    }
    // This writes the live pose, so the colour lasts only until a playing animation that keys this
    // slot's colour is applied again.
    m_pose.slot(i).color = {unit(color.r), unit(color.g), unit(color.b), unit(color.a)};
    return true;
}

bool Figure::setSlotAlpha(const std::string& slot, float alpha) {
    auto c = getSlotColor(slot);
    if (!c) {
        logDebug("figure: no slot \"%s\"", slot.c_str());
        return false;
    }
    // The colour is read first so that red, green and blue survive; setSlotColor then clamps the
    // new alpha to 0..1.
    c->a = alpha;
    return setSlotColor(slot, *c);
}

std::optional<Color4F> Figure::getSlotColor(const std::string& slot) const {
    const int i = m_data ? m_data->findSlot(slot) : -1;
    if (i < 0) return std::nullopt;
    // An index found in the data is used directly on the pose, which relies on both listing slots
    // in the same order.
    return m_pose.getSlots()[static_cast<size_t>(i)].color;
}

std::optional<float> Figure::getSlotAlpha(const std::string& slot) const {
    auto c = getSlotColor(slot);
    if (!c) return std::nullopt;
    return c->a;
}

bool Figure::hasAnimation(const std::string& name) const { return m_data && m_data->findAnimation(name); }

float Figure::getAnimationDuration(const std::string& name) const {
    const Animation* a = m_data ? m_data->findAnimation(name) : nullptr;
    return a ? a->duration : 0;
}

std::string Figure::getCurrentAnimationName(int track) const {
    // An entry still waiting out its delay already counts as current, so its name is returned
    // before it starts to move the figure.
    const TrackEntry* e = m_tracks.current(track);
    return e ? e->animation->name : std::string();
}

bool Figure::isTrackLooping(int track) const {
    const TrackEntry* e = m_tracks.current(track);
    return e && e->loop;
}

double Figure::getTrackElapsed(int track) const {
    const TrackEntry* e = m_tracks.current(track);
    // Negative during a delay: -0.5 means half a second to go. Loops are not wrapped, so a
    // 2-second loop reads 5 after five seconds of track time.
    return e ? e->time / static_cast<double>(kTicksPerSecond) : 0;
}

std::vector<std::string> Figure::getQueuedAnimationNames(int track) const {
    std::vector<std::string> names;
    for (const TrackEntry* e : m_tracks.queued(track)) names.push_back(e->animation->name);
    return names;
}

Affine Figure::getBoneTransform(const std::string& bone) const {
    const int i = m_data ? m_data->findBone(bone) : -1;
    return i < 0 ? Affine::identity() : m_pose.boneToFigure(i);
}

Rect Figure::getBoundingBox() const {
    noteBoxQuery();
    if (!m_data) return transformRect(Rect(), getNodeToParentTransform());
    // Uses the setup bounds, so the box follows the node's transform but not the animated pose.
    return transformRect(m_data->getSetupBounds(), getNodeToParentTransform());
}

// Mixes in the pose values that draw() reads; a new pose value used there belongs here too.
void Figure::addDrawState(DrawState& state) const {
    state.mixPointer(m_data.get());
    if (!m_data) return;
    const auto& slots = m_data->getSlots();
    for (size_t i = 0; i < slots.size(); ++i) {
        const SlotPose& pose = m_pose.getSlots()[i];
        // Widening through int64_t keeps the sign, so -1 stays distinct from every valid index.
        state.mix(static_cast<uint64_t>(static_cast<int64_t>(pose.attachment)));
        // A slot showing nothing adds only its attachment index, so movement of its bone leaves
        // the state unchanged.
        if (pose.attachment < 0) continue;
        for (float v : {pose.color.r, pose.color.g, pose.color.b, pose.color.a}) state.mixFloat(v);
        const Affine& b = m_pose.boneToFigure(slots[i].bone);
        for (double v : {b.a, b.b, b.c, b.d, b.tx, b.ty}) state.mixFloat(v);
    }
}

void Figure::draw(DrawContext& ctx, const Affine& nodeToWorld) {
    if (!m_data) return;
    RenderContext* render = RenderContext::from(ctx);
    Texture* page = render ? m_data->getPageTexture() : nullptr;
    // A real renderer without its page texture draws nothing; the flat boxes below are for other
    // contexts only.
    if (render && !page) return;
    const float opacity = static_cast<float>(getDisplayedOpacity()) / 255.0f;
    const Color3B tint = getDisplayedColor();
    const auto& slots = m_data->getSlots();
    // Slots are painted in list order, so later ones cover earlier ones.
    for (size_t i = 0; i < slots.size(); ++i) {
        const SlotPose& pose = m_pose.getSlots()[i];
        if (pose.attachment < 0 || pose.color.a <= 0) continue;
        const RegionAttachment& a = slots[i].attachments[static_cast<size_t>(pose.attachment)];
        // Applied right to left: unit quad to bone, bone to figure, figure to world. Swapping
        // factors would misplace the picture.
        const Affine quad = nodeToWorld * m_pose.boneToFigure(slots[i].bone) * a.quadTransform();
        // Slot alpha 0.5 with node opacity 128 gives 64.
        const uint8_t alpha = byte(pose.color.a * opacity);
        if (page) {
            // The renderer paints a region onto (0, 0, w, h) in node space; fit that to the unit quad.
            const Size px = a.regionRect.size;
            // For a 64 by 32 region, (0, 0) maps to (-0.5, -0.5) and (64, 32) to (0.5, 0.5). Both
            // sides must be non-zero.
            const Affine fit{1.0 / px.width, 0, 0, 1.0 / px.height, -0.5, -0.5};
            render->drawImage(quad * fit, page->surface(), a.regionRect, alpha);
        } else {
            // Any other context (tests, tools) gets the slot quads as flat boxes.
            const Color4B colour{byte(pose.color.r * tint.r / 255.0f), byte(pose.color.g * tint.g / 255.0f),
                                 byte(pose.color.b * tint.b / 255.0f), alpha};
            ctx.fillRect(quad, Rect(-0.5f, -0.5f, 1, 1), colour);
        }
    }
}

} // namespace engine
