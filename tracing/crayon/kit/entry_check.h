#pragma once
// Checked reads of one content entry. The first failure is kept as the reason
// and every later read gives nothing, so a reader goes on and tests once at the end.

#include "engine/services/value/value.h"

#include <optional>
#include <string>

namespace crayon {

class ContentCheck {
public:
    // The entry under `key` of the file's root dictionary (null and failed when there is none).
    const engine::Value* entry(const engine::Value& root, const std::string& key);
    // `name` of the dictionary `dict`; `where` goes before the name in the reason.
    const engine::Value* field(const engine::Value* dict, const std::string& name, const std::string& where = "");
    std::optional<int> integer(const engine::Value* dict, const std::string& name, const std::string& where = "");
    std::optional<float> number(const engine::Value* dict, const std::string& name, const std::string& where = "");
    std::optional<bool> flag(const engine::Value* dict, const std::string& name, const std::string& where = "");
    std::optional<std::string> text(const engine::Value* dict, const std::string& name, const std::string& where = "");
    const engine::Value* dictionary(const engine::Value* dict, const std::string& name, const std::string& where = "");
    // An array of at least `count` elements.
    const engine::Value* array(const engine::Value* dict, const std::string& name, size_t count, const std::string& where = "");
    // Element reads of an array already checked for its length.
    std::optional<int> integerAt(const engine::Value* array, size_t i, const std::string& where);
    std::optional<std::string> textAt(const engine::Value* array, size_t i, const std::string& where);

    // Keeps `reason` unless a failure is already kept.
    void fail(const std::string& reason);
    [[nodiscard]] bool failed() const { return !m_reason.empty(); }
    [[nodiscard]] const std::string& reason() const { return m_reason; }

private:
    const engine::Value* typed(const engine::Value* v, engine::Value::Type type, const std::string& what);

    std::string m_reason;
};

} // namespace crayon
