#include "engine/render/renderer.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/render/render_context.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

#include <algorithm>

namespace engine {

namespace {
// Frames allocate and free several full-frame surfaces (groups, masks). Above the
// allocator's mapping threshold each one is fresh memory the kernel zeroes again;
// keeping them in the heap reuses the same pages frame after frame.
void keepFrameSizedBlocksInTheHeap() {
    static const bool done = [] {
#if defined(__GLIBC__)
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
#endif
        return true;
    }();
    (void)done;
}
} // namespace

Renderer::Renderer(int width, int height) : m_buffer(width, height) { keepFrameSizedBlocksInTheHeap(); }

double Renderer::fadeAlpha(double p) {
    if (!(p >= 0)) return 0;
    p = std::min(p, 1.0);
    return p < 0.5 ? p * 2 : (1 - p) * 2;
}

void Renderer::drawScene(Scene* scene) {
    Director* d = Director::getInstance();
    if (!scene) scene = d->getRunningScene();
    {
        // What an opaque background covers, the clear included, is not painted.
        RenderContext ctx(m_buffer.surface(), d->getWinSize());
        ctx.holdPaints();
        ctx.clearTo(m_clear);
        if (scene) scene->visit(ctx, Affine::identity());
    }
    drawFade();
}

const FrameBuffer& Renderer::renderScene(Scene* scene) {
    m_buffer.repairIfFailed(m_clear);
    drawScene(scene);
    // A failed buffer draws nothing more: make it again and draw the frame once more.
    m_lastFrameFailed = m_buffer.repairIfFailed(m_clear);
    if (m_lastFrameFailed) {
        drawScene(scene);
        m_lastFrameFailed = m_buffer.repairIfFailed(m_clear);
    }
    return m_buffer;
}

DrawState Renderer::frameState(Scene* scene) const {
    Director* d = Director::getInstance();
    if (!scene) scene = d->getRunningScene();
    DrawState state;
    state.mix(uint64_t{m_clear.r} | uint64_t{m_clear.g} << 8 | uint64_t{m_clear.b} << 16 | uint64_t{m_clear.a} << 24);
    const Size win = d->getWinSize();
    state.mixFloat(win.width);
    state.mixFloat(win.height);
    state.mixFloat(fadeAlpha(d->fadeProgress()));
    const Color3B fade = d->fadeColor();
    state.mix(uint64_t{fade.r} | uint64_t{fade.g} << 8 | uint64_t{fade.b} << 16);
    state.mixPointer(scene);
    if (m_lastFrameFailed) state.markChanging();
    if (scene) scene->addSubtreeDrawState(state);
    return state;
}

const FrameBuffer& Renderer::renderNode(Node* node, bool clearFirst) {
    m_buffer.repairIfFailed(m_clear);
    if (clearFirst) m_buffer.clear(m_clear);
    if (node) {
        RenderContext ctx(m_buffer.surface(), Director::getInstance()->getWinSize());
        const Node* parent = node->getParent();
        node->visit(ctx, parent ? parent->getNodeToWorldTransform() : Affine::identity());
    }
    m_buffer.repairIfFailed(m_clear);
    return m_buffer;
}

void Renderer::drawFade() {
    Director* d = Director::getInstance();
    const double p = d->fadeProgress();
    if (p < 0) return;
    const double a = fadeAlpha(p);
    if (a <= 0) return;
    const Size win = d->getWinSize();
    const Color3B c = d->fadeColor();
    RenderContext ctx(m_buffer.surface(), win);
    ctx.fillRect(Affine::identity(), Rect(0, 0, win.width, win.height),
                 Color4B{c.r, c.g, c.b, static_cast<uint8_t>(std::clamp(a * 255.0 + 0.5, 0.0, 255.0))});
}

} // namespace engine
