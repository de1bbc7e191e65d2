/*
 * Binds a request's completion callback to an optional target, held only weakly.
 */
#include "engine/services/net/http_request.h"

namespace engine {

void HttpRequest::setResponseCallback(Ref* target, Callback callback) {
    m_callback = std::move(callback);
    m_target = WeakPtr<Ref>(target);
    m_hasTarget = target != nullptr;
}

} // namespace engine
