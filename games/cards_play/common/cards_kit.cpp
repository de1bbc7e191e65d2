/*
 * Helpers for placing sprites by the layout factors, putting on the overlay and reporting content
 * that does not fit. Reports pass through one set shared by all callers, which keeps repeated
 * visits to a scene from filling the log.
 */
#include "games/cards_play/common/cards_kit.h"

#include "core/overlay/StarCount.h"
#include "core/screen/voices.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/render/sprite.h"
#include "games/kit/overlay.h"

#include <set>

namespace cards_kit {
namespace {

// Created on the first call and kept until the program ends, so a line stays silenced across
// scenes until forgetContentProblems.
std::set<std::string>& loggedProblems() {
    static std::set<std::string> lines;
    return lines;
}

} // namespace

void stretched(engine::Node* node, const LayoutScale& s, float by) {
    // With factors 2 and 1, `by` = 1.2 gives scales 2.4 and 1.2.
    if (node) node->setScale(by * s.sx, by * s.sy);
}

engine::Sprite* addPicture(engine::Node* parent, const std::string& file, engine::Vec2 design, int z,
                           const LayoutScale& s) {
    engine::Sprite* p = engine::Sprite::create(file);
    p->setPosition(s.at(design.x, design.y));
    stretched(p, s);
    parent->addChild(p, z);
    return p;
}

StarCount* putOverlay(engine::Node* scene, StarCount*& global, const OverlayLook& look) {
    StarCount* overlay = kit::attachOverlay(scene, global, look.z);
    if (!overlay) return nullptr;
    if (overlay->doneMenu) overlay->doneMenu->setVisible(look.doneShown);
    // Zero counts as a real scale here; only a negative value keeps the overlay's own.
    if (look.mascotScale >= 0 && overlay->mascotFigure) overlay->mascotFigure->setScale(look.mascotScale);
    return overlay;
}

void contentProblem(const std::string& file, const std::string& key, const std::string& problem) {
    const std::string line = "content: " + file + " " + key + ": " + problem;
    // insert reports true only for a line not yet in the set.
    if (loggedProblems().insert(line).second) engine::log("%s", line.c_str());
}

void forgetContentProblems() { loggedProblems().clear(); }

} // namespace cards_kit

namespace cards_kit {

void SheetMembers::Touch_Enable() { engine::EventDispatcher::getInstance()->setEnabled(true); }

// The dispatcher is a shared instance, so this reaches beyond the sheet and lasts until it is
// enabled again.
void SheetMembers::Touch_Disable() { engine::EventDispatcher::getInstance()->setEnabled(false); }

void SheetMembers::Tap_Sound() { kit::playTap(); }

void SheetMembers::Entry_Sound() { kit::playOnce(""); }

void SheetMembers::Start_Vocal() { kit::playOnce(""); }

} // namespace cards_kit
