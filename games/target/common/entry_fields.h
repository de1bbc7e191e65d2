#pragma once
// Reads the fields of one content entry (a plist dictionary), stopping at the
// first that is missing or of the wrong kind; that one is logged through the
// content check ("bad content <key> in <file>: <why>").

#include "games/target/common/content_check.h"

#include "engine/services/value/value.h"

#include <string>

namespace target_kit {

class EntryFields {
public:
    EntryFields(const engine::ValueMap& entry, std::string key, std::string file)
        : m_entry(&entry), m_key(std::move(key)), m_file(std::move(file)) {}

    // The entry `key` of `root` as a dictionary; false (and the check failed) when it is none.
    static bool entryOf(const engine::ValueMap& root, const std::string& key, const std::string& file,
                        const engine::ValueMap*& out, ContentCheck& check);

    bool text(const std::string& name, std::string& out);
    bool integer(const std::string& name, int& out); // a whole number (a real is cut)
    bool number(const std::string& name, float& out);
    bool dictionary(const std::string& name, const engine::ValueMap*& out);
    // An int within [low, high].
    bool within(const std::string& name, int value, int low, int high);
    bool fail(const std::string& why);
    // Reads on in a dictionary inside the entry; failures then name it ("\"Animal_List\": no \"name_3\"").
    void enter(const engine::ValueMap& inner, const std::string& name);

    [[nodiscard]] const ContentCheck& check() const { return m_check; }

private:
    const engine::Value* field(const std::string& name);

    const engine::ValueMap* m_entry;
    std::string m_key;
    std::string m_file;
    std::string m_inside;
    ContentCheck m_check;
};

} // namespace target_kit
