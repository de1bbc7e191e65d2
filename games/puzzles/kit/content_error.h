#pragma once
// What went wrong with a puzzle's content, and the one way every puzzle scene
// reports it: a single log line, then the scene is built without its puzzle
// (the child leaves through the overlay's buttons; the worksheet is never won).

#include "engine/services/value/value.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace puzzles {

struct ContentError {
    std::string file;
    std::string key;
    std::string what; // names the field, e.g. "Positionx/posx3 missing"

    // "content error: <file> <key>: <what>"
    [[nodiscard]] std::string text() const;
};

// Logs the error's text once.
void logContentError(const ContentError& error);

// The content a reader made, or the first error it met.
template <class T>
class Checked {
public:
    Checked(T value) : m_value(std::move(value)) {}
    Checked(ContentError error) : m_error(std::move(error)) {}

    [[nodiscard]] explicit operator bool() const { return m_value.has_value(); }
    [[nodiscard]] const T& operator*() const { return *m_value; }
    [[nodiscard]] const T* operator->() const { return &*m_value; }
    // Meaningful only when there is no content.
    [[nodiscard]] const ContentError& error() const { return m_error; }

private:
    std::optional<T> m_value;
    ContentError m_error;
};

// Checked lookups inside one content entry. The first failure is kept and every
// later call returns null / nothing, so a reader can go on and test once at the end.
class ContentLookup {
public:
    ContentLookup(std::string file, std::string key) : m_error{std::move(file), std::move(key), {}} {}

    // The file's root value; a missing or unreadable file is an error.
    const engine::Value* openFile();
    // The entry named by the key in `root` (a dictionary).
    const engine::Value* entry(const engine::Value* root);
    // `name` in the dictionary `dict`; `where` prefixes the field in the message.
    const engine::Value* field(const engine::Value* dict, const std::string& name, const std::string& where = "");
    // Element `index` of the array `array`.
    const engine::Value* element(const engine::Value* array, size_t index, const std::string& where);
    // Typed reads: a value of another kind is an error.
    std::optional<int> integer(const engine::Value* v, const std::string& where);
    std::optional<float> number(const engine::Value* v, const std::string& where);
    std::optional<std::string> text(const engine::Value* v, const std::string& where);
    const engine::Value* dictionary(const engine::Value* v, const std::string& where);
    const engine::Value* array(const engine::Value* v, const std::string& where);

    // Records `what` as the failure unless one is already kept.
    void fail(const std::string& what);
    [[nodiscard]] bool failed() const { return !m_error.what.empty(); }
    [[nodiscard]] const ContentError& error() const { return m_error; }

private:
    const engine::Value* numeric(const engine::Value* v, const std::string& where);

    ContentError m_error;
    std::shared_ptr<const engine::Value> m_root;
};

} // namespace puzzles
