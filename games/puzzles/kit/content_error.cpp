/*
 * Walks a parsed plist one lookup at a time and turns the first thing that does not fit into an
 * error ready for the log. Each lookup takes the value an earlier one returned and passes null on,
 * so openFile, entry, field and the typed reads can be chained without a test in between. They
 * share m_error: its file and key are set at construction, and a non-empty `what` is the failure
 * flag.
 */
#include "games/puzzles/kit/content_error.h"

#include "engine/base/log.h"
#include "engine/services/plist/plist_file.h"

namespace puzzles {

using engine::Value;

std::string ContentError::text() const { return "content error: " + file + " " + key + ": " + what; }

void logContentError(const ContentError& error) { engine::log("%s", error.text().c_str()); }

// An empty `what` would not register as a failure, because failed() tests only whether the text is
// empty.
void ContentLookup::fail(const std::string& what) {
    if (!failed()) m_error.what = what;
}

const Value* ContentLookup::openFile() {
    if (failed()) return nullptr;
    // The shared tree: a puzzle's content file is read by every build of its scene.
    m_root = engine::readPlistShared(m_error.file);
    if (m_root->isNull()) {
        fail("file missing or unreadable");
        return nullptr;
    }
    // m_root keeps the tree alive, so pointers into it should not be used beyond the life of this
    // lookup.
    return m_root.get();
}

const Value* ContentLookup::entry(const Value* root) {
    if (failed() || !root) return nullptr;
    if (!root->isMap()) {
        fail("the root is no dictionary");
        return nullptr;
    }
    const Value* e = root->find(m_error.key);
    if (!e) fail("no entry for the key");
    return e;
}

// The caller puts the separator into `where`: "Positionx/" with "posx3" gives "Positionx/posx3
// missing".
const Value* ContentLookup::field(const Value* dict, const std::string& name, const std::string& where) {
    if (failed() || !dict) return nullptr;
    const Value* v = dict->find(name);
    if (!v) fail(where + name + " missing");
    return v;
}

const Value* ContentLookup::element(const Value* array, size_t index, const std::string& where) {
    if (failed() || !array) return nullptr;
    // Indices start at 0, so an array of three already fails for index 3.
    if (index >= array->size()) {
        fail(where + " has no element " + std::to_string(index));
        return nullptr;
    }
    return &array->at(index);
}

const Value* ContentLookup::numeric(const Value* v, const std::string& where) {
    if (failed() || !v) return nullptr;
    if (!v->isNumber()) {
        fail(where + " is no number");
        return nullptr;
    }
    return v;
}

// Nothing is returned for a failure now or earlier, so a stored 0 stays distinct from a missing
// number.
std::optional<int> ContentLookup::integer(const Value* v, const std::string& where) {
    if (const Value* n = numeric(v, where)) return n->asInt();
    return std::nullopt;
}

std::optional<float> ContentLookup::number(const Value* v, const std::string& where) {
    if (const Value* n = numeric(v, where)) return n->asFloat();
    return std::nullopt;
}

std::optional<std::string> ContentLookup::text(const Value* v, const std::string& where) {
    if (failed() || !v) return std::nullopt;
    if (!v->isString()) {
        fail(where + " is no text");
        return std::nullopt;
    }
    return v->asString();
}

const Value* ContentLookup::dictionary(const Value* v, const std::string& where) {
    if (failed() || !v) return nullptr;
    if (!v->isMap()) {
        fail(where + " is no dictionary");
        return nullptr;
    }
    return v;
}

const Value* ContentLookup::array(const Value* v, const std::string& where) {
    if (failed() || !v) return nullptr;
    if (!v->isArray()) {
        fail(where + " is no array");
        return nullptr;
    }
    return v;
}

} // namespace puzzles
