/*
 * Carries the fields of an AccountRequest over to a newly created engine request, translating the
 * method enum on the way.
 */
#include "core/protocol/http_request_of.h"

namespace accounts {

engine::HttpRequest* newHttpRequest(const AccountRequest& request) {
    engine::HttpRequest* http = engine::HttpRequest::create();
    // The caller has to check for null before it sets the callback.
    if (!http) return nullptr;
    http->setUrl(request.url);
    http->setRequestType(request.method == AccountRequest::Method::POST ? engine::HttpRequest::Type::POST
                                                                         : engine::HttpRequest::Type::GET);
    http->setHeaders(request.headers);
    http->setRequestData(request.requestData);
    http->setTag(request.tag);
    return http;
}

} // namespace accounts
