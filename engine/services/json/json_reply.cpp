/*
 * Turns a reply body into a tree of nodes and reads members from it by name. JsonReply::parse()
 * feeds the body through a SAX parser into Builder, which fills the root node inside a Shared
 * block. The reply and the objects taken from it hold that block together, so the tree lives as
 * long as one of them does. They also share its error flag: a wrong type read in a nested object
 * makes the whole reply invalid.
 */
#include "engine/services/json/json_reply.h"

#include "engine/base/log.h"

#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

namespace engine {

struct JsonObject::Node {
    enum class Kind { Null, Bool, Number, String, Array, Object };
    // Its own type, not a std::pair: a pair may not hold the still incomplete Node.
    struct Member;
    Kind kind = Kind::Null;
    std::string text;  // strings; numbers and bools as written
    std::vector<Node> items;
    std::vector<Member> members;  // document order, repeats kept
};

struct JsonObject::Node::Member {
    std::string first;
    Node second;
};

// Lives on the heap behind a shared pointer, so node pointers into root stay good when a JsonReply
// or JsonObject is copied or moved.
struct JsonObject::Shared {
    Node root;
    bool parsed = false;
    bool typeError = false;
    bool lenient = false;
};

namespace {

using Node = JsonObject::Node;

// Decoded text ends at a zero byte, as the body itself does.
std::string cutAtZero(std::string s) {
    size_t z = s.find('\0');
    if (z != std::string::npos) s.resize(z);
    return s;
}

// Builds the tree keeping every member in order (the DOM parser would merge repeats).
class Builder : public nlohmann::json_sax<nlohmann::json> {
public:
    Builder(Node& root, int maxDepth) : m_root(root), m_maxDepth(maxDepth) {}

    bool null() override { return add(Node{}); }
    bool boolean(bool v) override { return add(scalar(Node::Kind::Bool, v ? "true" : "false")); }
    bool number_integer(number_integer_t v) override { return add(scalar(Node::Kind::Number, std::to_string(v))); }
    bool number_unsigned(number_unsigned_t v) override { return add(scalar(Node::Kind::Number, std::to_string(v))); }
    // Keeps the number's own spelling: 1.50 reads as "1.50", where printing the double could
    // change it. Returning false from one of these callbacks would stop the parse.
    bool number_float(number_float_t, const string_t& raw) override { return add(scalar(Node::Kind::Number, raw)); }
    bool string(string_t& v) override { return add(scalar(Node::Kind::String, cutAtZero(v))); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(Node::Kind::Object); }
    bool key(string_t& k) override {
        m_key = cutAtZero(k);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Node::Kind::Array); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    static Node scalar(Node::Kind kind, std::string text) {
        Node n;
        n.kind = kind;
        n.text = std::move(text);
        return n;
    }
    // Places a finished value in its parent and returns where it now lives.
    Node* place(Node&& n) {
        if (m_stack.empty()) {
            m_root = std::move(n);
            return &m_root;
        }
        Node* parent = m_stack.back();
        if (parent->kind == Node::Kind::Array) {
            parent->items.push_back(std::move(n));
            return &parent->items.back();
        }
        // The key is used up here, before a nested object's own keys overwrite m_key.
        parent->members.push_back({std::move(m_key), std::move(n)});
        return &parent->members.back().second;
    }
    bool add(Node&& n) {
        place(std::move(n));
        return true;
    }
    bool open(Node::Kind kind) {
        // The root counts as a level. With maxDepth 2, {"a":{}} passes, and {"a":{"b":{}}} fails
        // at the third open because two containers are already on the stack.
        if (static_cast<int>(m_stack.size()) >= m_maxDepth) return false;
        Node n;
        n.kind = kind;
        // Placed in the tree while still empty, then filled through the stacked pointer.
        m_stack.push_back(place(std::move(n)));
        return true;
    }
    bool close() {
        m_stack.pop_back();
        return true;
    }

    Node& m_root;
    int m_maxDepth;
    std::vector<Node*> m_stack;  // open containers; children go in the last one
    std::string m_key;
};

// Folds the ASCII letters only, so the result does not depend on the locale; other bytes must
// match exactly.
bool sameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

} // namespace

JsonReply JsonReply::parse(std::string_view body, JsonReadOptions options) {
    JsonReply reply;
    reply.m_shared = std::make_shared<Shared>();
    Shared& s = *reply.m_shared;
    s.lenient = options.lenient;
    size_t zero = body.find('\0');
    // Cut before the size check, so bytes behind the first zero do not count towards maxBytes.
    if (zero != std::string_view::npos) body = body.substr(0, zero);
    if (body.size() > options.maxBytes) {
        log("json: reply too large");
        return reply;
    }
    Builder builder(s.root, options.maxDepth);
    // The final true makes the parser reject text after the closing brace.
    bool ok = nlohmann::json::sax_parse(body.begin(), body.end(), &builder, nlohmann::json::input_format_t::json, true);
    if (!ok || s.root.kind != Node::Kind::Object) {
        // A failed parse can leave half a tree, which is dropped. m_node stays null, so reads on
        // this reply give "default" and leave the error flag alone.
        s.root = Node{};
        log("json: invalid reply");
        return reply;
    }
    s.parsed = true;
    reply.m_node = &s.root;
    return reply;
}

bool JsonReply::isValid() const { return m_shared && m_shared->parsed && !m_shared->typeError; }

const JsonObject::Node* JsonObject::member(std::string_view name) const {
    if (!m_node) return nullptr;
    // Members stay in document order, so with "Id" before "id" a lookup of "ID" returns the value
    // of "Id".
    for (const auto& [key, value] : m_node->members)
        if (sameNoCase(key, name)) return &value;
    return nullptr;
}

bool JsonObject::hasMember(std::string_view name) const { return member(name) != nullptr; }

std::string JsonObject::getString(std::string_view name) const {
    const Node* n = member(name);
    if (!n) return kDefault;
    if (n->kind == Node::Kind::String) return n->text;
    // For a member holding 7, lenient mode gives "7"; strict mode gives "default" and marks the
    // reply invalid. Arrays and objects are errors in both modes.
    if (m_shared->lenient && (n->kind == Node::Kind::Number || n->kind == Node::Kind::Bool)) return n->text;
    if (m_shared->lenient && n->kind == Node::Kind::Null) return kDefault;
    m_shared->typeError = true;
    log("json: member %.*s is not text", static_cast<int>(name.size()), name.data());
    return kDefault;
}

JsonObject JsonObject::getObject(std::string_view name) const {
    const Node* n = member(name);
    // A missing object is no error: the result has exists() false, and reads on it give defaults
    // in turn.
    if (!n) return JsonObject(m_shared, nullptr);
    if (n->kind != Node::Kind::Object) {
        m_shared->typeError = true;
        log("json: member %.*s is not an object", static_cast<int>(name.size()), name.data());
        return JsonObject(m_shared, nullptr);
    }
    return JsonObject(m_shared, n);
}

} // namespace engine
