/*
 * Builds a scene that can be left but not played: it logs the reason, lays the background at the
 * bottom and makes sure one overlay is there.
 */
#include "games/numbers/common/refused_scene.h"

#include "core/overlay/StarCount.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/render/sprite.h"
#include "games/kit/overlay.h"
#include "games/numbers/common/number_layout.h"

namespace number_kit {

StarCount* refuseScene(engine::Layer* layer, StarCount*& global, const std::string& background, int overlayZ,
                       const std::string& why) {
    engine::log("%s", why.c_str());
    const NumberLayout s = NumberLayout::current();
    engine::Sprite* bg = engine::Sprite::create(background);
    bg->setPosition(s.at(512, 384));
    bg->setScale(s.sx, s.sy);
    layer->addChild(bg, 0);
    // A caller may refuse after attaching its overlay; the parent test keeps that one and avoids a
    // second.
    if (!global || global->getParent() != layer) kit::attachOverlay(layer, global, overlayZ);
    engine::EventDispatcher::getInstance()->setEnabled(true);
    return global;
}

} // namespace number_kit
