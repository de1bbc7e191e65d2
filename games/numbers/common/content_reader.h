#pragma once
// Reads a game's content file and says, once per fault, what does not fit:
// every missing key or value of the wrong type is logged as
// "content: <file> <key>: <problem>", where <key> is the path from the root
// ("ASCENDING_1/Level_2/Question/Numbers"). A reader that logged anything is
// no longer ok(), so a game can refuse the content as a whole.

#include "engine/services/value/value.h"

#include <memory>
#include <optional>
#include <string>

namespace number_kit {

// A dictionary of the file and where it sits.
struct ContentDict {
    const engine::ValueMap* map = nullptr;
    std::string path;
    explicit operator bool() const { return map != nullptr; }
};

// An array of the file and where it sits.
struct ContentList {
    const engine::ValueVector* items = nullptr;
    std::string path;
    explicit operator bool() const { return items != nullptr; }
    [[nodiscard]] size_t size() const { return items ? items->size() : 0; }
};

class ContentReader {
public:
    // Reads `file` through the search paths; a missing or unreadable file is logged.
    explicit ContentReader(std::string file);
    // A reader over a tree already in memory (tests).
    ContentReader(std::string file, engine::Value root);

    [[nodiscard]] ContentDict root() const;
    [[nodiscard]] ContentDict dictionary(const ContentDict& in, const std::string& key);
    [[nodiscard]] ContentList list(const ContentDict& in, const std::string& key);
    [[nodiscard]] std::optional<int> integer(const ContentDict& in, const std::string& key);
    // Element `index` as an int.
    [[nodiscard]] std::optional<int> integer(const ContentList& in, size_t index);
    // A member as text: an integer as its digits, a string as it is.
    [[nodiscard]] std::optional<std::string> text(const ContentDict& in, const std::string& key);
    // Element `index` as text, the same way.
    [[nodiscard]] std::optional<std::string> text(const ContentList& in, size_t index);

    // Logs a fault of the content at `path` and marks the reader not ok.
    void problem(const std::string& path, const std::string& what);
    [[nodiscard]] bool ok() const { return m_ok; }
    [[nodiscard]] const std::string& file() const { return m_file; }

private:
    [[nodiscard]] const engine::Value* member(const ContentDict& in, const std::string& key, std::string& path);
    // The member when it is of the kind `is` tests; else logs `otherwise`.
    [[nodiscard]] const engine::Value* member(const ContentDict& in, const std::string& key, std::string& path,
                                              bool (engine::Value::*is)() const, const char* otherwise);

    std::string m_file;
    std::shared_ptr<const engine::Value> m_root; // shared with later readers of the same file
    bool m_ok = true;
};

// "parent/key", or "key" at the root.
[[nodiscard]] std::string contentPath(const std::string& parent, const std::string& key);

} // namespace number_kit
