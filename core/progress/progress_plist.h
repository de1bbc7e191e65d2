#pragma once
// The progress file's property list in a compact form: the root dictionary's
// entries in document order, each either a record (a dictionary of plain values,
// kept as their text and element kind) or any other value as the engine's value
// tree. The file holds thousands of records and is read and rewritten after every
// finished worksheet, which the general plist path and value tree are too slow
// for; XML of this plain shape is read and written directly, and anything else
// (arrays or deeper trees in a record, data, dates, comments, binary lists) goes
// through the engine's plist code, so both give the same content.

#include "engine/services/value/value.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct PlistScalar {
    enum class Kind { Integer, String, Real, True, False };
    Kind kind = Kind::String;
    std::string text;  // integers and reals as decimal text, strings unescaped
};

struct ProgressField {
    std::string key;
    PlistScalar value;
};

struct ProgressEntry {
    std::string key;
    bool isRecord = false;              // `fields` holds the value
    std::vector<ProgressField> fields;  // a record's values in document order
    engine::Value other;                // the value when it is no plain record
};

struct ProgressDocument {
    std::vector<ProgressEntry> entries;
};

// The entries of plist bytes whose root is a dictionary; nothing otherwise.
[[nodiscard]] std::optional<ProgressDocument> parseProgressDocument(std::string_view bytes);

// XML plist text of the document; empty (never altered text) when it holds what a
// plist cannot carry: a null value, or a key or string with a zero byte.
[[nodiscard]] std::string progressDocumentText(const ProgressDocument& document);

// The same content as a value tree (a record's integers and reals as numbers).
[[nodiscard]] engine::Value progressDocumentValue(const ProgressDocument& document);
