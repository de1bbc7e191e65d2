/*
 * Keeps one process-wide list of running figures and advances them in attach order from a single
 * director phase. The first attach registers that phase. The list holds plain pointers and retains
 * nothing, so a figure has to be detached before it is destroyed.
 */
#include "engine/skeleton/figure_clock.h"

#include "engine/scene/director.h"
#include "engine/skeleton/figure.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
std::vector<Figure*>& figures() {
    static std::vector<Figure*> list;
    return list;
}
} // namespace

void FigureClock::install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Director::getInstance()->addFramePhase(FramePhase::Skeleton, "figures", [](Ticks dt) { tick(dt); });
}

void FigureClock::attach(Figure* figure) {
    install();
    auto& list = figures();
    if (std::find(list.begin(), list.end(), figure) == list.end()) list.push_back(figure);
}

void FigureClock::detach(Figure* figure) {
    auto& list = figures();
    // Erasing a figure that is not in the list changes nothing.
    list.erase(std::remove(list.begin(), list.end(), figure), list.end());
}

void FigureClock::tick(Ticks dt) {
    // Posing runs no callbacks, so the list cannot change while it is walked.
    for (Figure* f : figures()) f->advance(dt);
}

size_t FigureClock::attachedCount() { return figures().size(); }

} // namespace engine
