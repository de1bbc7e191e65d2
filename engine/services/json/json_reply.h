#pragma once
// Reader of the account server's JSON replies. The body is read as text up to its
// first zero byte and must hold one JSON object. Members are found ignoring letter
// case (the first match in the object wins); scalars are read as text with the
// default "default". Reading a member that holds another JSON type where text is
// expected makes the reply invalid (strict), unless lenient mode renders numbers
// and bools as text. Malformed, too deep or too large bodies are invalid, never a crash.

#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct JsonReadOptions {
    bool lenient = false;
    size_t maxBytes = 1u << 20;
    int maxDepth = 64;
};

class JsonObject {
public:
    static constexpr const char* kDefault = "default";

    // Text of member `name`; "default" when missing (or, strict, of another type: then the reply turns invalid).
    [[nodiscard]] std::string getString(std::string_view name) const;
    // Nested object `name`; absent when missing (another type turns the reply invalid).
    [[nodiscard]] JsonObject getObject(std::string_view name) const;
    [[nodiscard]] bool hasMember(std::string_view name) const;
    // True when this object exists in the reply.
    [[nodiscard]] bool exists() const { return m_node != nullptr; }

    // Parsed tree, private to the reader.
    struct Node;
    struct Shared;

protected:
    JsonObject() = default;
    JsonObject(std::shared_ptr<Shared> shared, const Node* node) : m_shared(std::move(shared)), m_node(node) {}
    [[nodiscard]] const Node* member(std::string_view name) const;

    std::shared_ptr<Shared> m_shared;
    const Node* m_node = nullptr;
};

class JsonReply : public JsonObject {
public:
    // Parses `body` (cut at its first zero byte).
    static JsonReply parse(std::string_view body, JsonReadOptions options = {});

    // False when the body did not parse as an object or a read met a type error.
    [[nodiscard]] bool isValid() const;

private:
    JsonReply() = default;
};

} // namespace engine
