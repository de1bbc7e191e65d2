#pragma once
// One HTTP request as the app builds it: address, method, header lines, body
// bytes, a tag and the completion callback. The client holds it until the
// callback has run, so the caller may release its own reference after sending.

#include "engine/base/ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class HttpClient;
class HttpResponse;

class HttpRequest : public Ref {
public:
    enum class Type { GET, POST };
    using Callback = std::function<void(HttpClient* client, HttpResponse* response)>;

    ENGINE_CREATE_FUNC(HttpRequest)
    bool init() { return true; }

    void setUrl(const std::string& url) { m_url = url; }
    [[nodiscard]] const std::string& getUrl() const { return m_url; }
    void setRequestType(Type type) { m_type = type; }
    [[nodiscard]] Type getRequestType() const { return m_type; }
    // Header lines "Name: value", sent as given.
    void setHeaders(std::vector<std::string> headers) { m_headers = std::move(headers); }
    [[nodiscard]] const std::vector<std::string>& getHeaders() const { return m_headers; }
    // Body bytes (copied; zeros allowed).
    void setRequestData(const char* data, size_t size) { m_data.assign(data ? data : "", data ? size : 0); }
    void setRequestData(std::string data) { m_data = std::move(data); }
    [[nodiscard]] const std::string& getRequestData() const { return m_data; }
    void setTag(const std::string& tag) { m_tag = tag; }
    [[nodiscard]] const std::string& getTag() const { return m_tag; }

    // The callback runs on the main thread, once; it is dropped when `target`
    // (when given) has been destroyed by then.
    void setResponseCallback(Ref* target, Callback callback);
    void setResponseCallback(Callback callback) { setResponseCallback(nullptr, std::move(callback)); }
    [[nodiscard]] const Callback& getCallback() const { return m_callback; }
    [[nodiscard]] bool hasTarget() const { return m_hasTarget; }
    // False when the request had a target that no longer lives.
    [[nodiscard]] bool targetAlive() const { return !m_hasTarget || !m_target.expired(); }

private:
    std::string m_url;
    Type m_type = Type::GET;
    std::vector<std::string> m_headers;
    std::string m_data;
    std::string m_tag;
    Callback m_callback;
    WeakPtr<Ref> m_target;
    bool m_hasTarget = false;
};

// The reply handed to the callback.
class HttpResponse : public Ref {
public:
    HttpResponse(HttpRequest* request, long status, std::string body, std::string error)
        : m_request(request), m_status(status), m_body(std::move(body)), m_error(std::move(error)) {}

    [[nodiscard]] HttpRequest* getHttpRequest() const { return m_request.get(); }
    // 200 success; -1 when the request never reached the server (or timed out).
    [[nodiscard]] long getResponseCode() const { return m_status; }
    // True when a reply came back at all (any HTTP status).
    [[nodiscard]] bool isSucceed() const { return m_status != -1; }
    // Body bytes (may hold zeros).
    [[nodiscard]] const std::string& getResponseData() const { return m_body; }
    // A fixed description of a failure (never the address or data); "" on success.
    [[nodiscard]] const std::string& getErrorBuffer() const { return m_error; }

private:
    RefPtr<HttpRequest> m_request;
    long m_status = -1;
    std::string m_body;
    std::string m_error;
};

} // namespace engine
