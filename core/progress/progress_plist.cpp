#include "core/progress/progress_plist.h"

#include "engine/services/plist/plist_file.h"
#include "engine/services/value/text_convert.h"

#include <charconv>
#include <cstdlib>

using namespace engine;

namespace {

using Kind = PlistScalar::Kind;

std::string integerText(int64_t n) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    return std::string(digits, end);
}

Value valueOf(const PlistScalar& s) {
    switch (s.kind) {
    case Kind::Integer: return Value(leadingInt64(s.text));
    case Kind::Real: return Value(leadingDecimal(s.text));
    case Kind::True: return Value(true);
    case Kind::False: return Value(false);
    case Kind::String: break;
    }
    return Value(s.text);
}

// Reads the plain shape; any surprise gives nothing and the general reader takes over.
class Reader {
public:
    explicit Reader(std::string_view s) : m_s(s) {}

    std::optional<ProgressDocument> document() {
        skipBlanks();
        if (eat("<?xml") && !skipPast("?>")) return std::nullopt;
        skipBlanks();
        if (eat("<!DOCTYPE")) {
            const size_t end = m_s.find('>', m_p);
            if (end == std::string_view::npos || m_s.substr(m_p, end - m_p).find('[') != std::string_view::npos)
                return std::nullopt;
            m_p = end + 1;
        }
        skipBlanks();
        if (!eat("<plist") || !skipPast(">") || m_s[m_p - 2] == '/') return std::nullopt;
        skipBlanks();
        ProgressDocument doc;
        if (!eat("<dict")) return std::nullopt;
        if (!eat("/>")) {
            if (!eat(">") || !rootEntries(doc)) return std::nullopt;
        }
        skipBlanks();
        if (!eat("</plist>")) return std::nullopt;
        skipBlanks();
        if (m_p != m_s.size()) return std::nullopt;
        return doc;
    }

private:
    bool eat(std::string_view token) {
        if (m_s.substr(m_p, token.size()) != token) return false;
        m_p += token.size();
        return true;
    }
    bool skipPast(std::string_view token) {
        const size_t at = m_s.find(token, m_p);
        if (at == std::string_view::npos) return false;
        m_p = at + token.size();
        return true;
    }
    void skipBlanks() {
        while (m_p < m_s.size() && (m_s[m_p] == ' ' || m_s[m_p] == '\t' || m_s[m_p] == '\n' || m_s[m_p] == '\r')) ++m_p;
    }
    bool key(std::string& out) { return eat("<key>") && textUntil("</key>", out); }

    // Entries up to "</dict>". A repeated key keeps its first place and the later value.
    bool rootEntries(ProgressDocument& doc) {
        doc.entries.reserve(m_s.size() / 200);
        for (;;) {
            skipBlanks();
            if (eat("</dict>")) return true;
            ProgressEntry entry;
            if (!key(entry.key)) return false;
            skipBlanks();
            if (eat("<dict")) {
                entry.isRecord = true;
                if (!eat("/>") && !(eat(">") && recordFields(entry.fields))) return false;
            } else {
                PlistScalar scalar;
                if (!this->scalar(scalar)) return false;
                entry.other = valueOf(scalar);
            }
            doc.entries.push_back(std::move(entry));
        }
    }

    bool recordFields(std::vector<ProgressField>& fields) {
        fields.reserve(4);
        for (;;) {
            skipBlanks();
            if (eat("</dict>")) return true;
            ProgressField field;
            if (!key(field.key)) return false;
            skipBlanks();
            if (!scalar(field.value)) return false;
            bool repeated = false;
            for (ProgressField& f : fields)
                if (f.key == field.key) {
                    f.value = std::move(field.value);
                    repeated = true;
                }
            if (!repeated) fields.push_back(std::move(field));
        }
    }

    bool scalar(PlistScalar& out) {
        if (eat("<string/>")) {
            out = {Kind::String, {}};
            return true;
        }
        if (eat("<string>")) {
            out.kind = Kind::String;
            return textUntil("</string>", out.text);
        }
        if (eat("<integer>")) {
            std::string text;
            if (!textUntil("</integer>", text) || text.empty()) return false;
            const char* first = text.data() + (text.front() == '+' ? 1 : 0);
            const char* last = text.data() + text.size();
            int64_t n = 0;
            const auto [end, error] = std::from_chars(first, last, n);
            if (error != std::errc() || end != last || first == last) return false;
            out = {Kind::Integer, integerText(n)};
            return true;
        }
        if (eat("<real>")) {
            std::string text;
            if (!textUntil("</real>", text) || text.empty()) return false;
            char* end = nullptr;
            const double d = std::strtod(text.c_str(), &end);
            if (end != text.c_str() + text.size()) return false;
            out = {Kind::Real, shortestDecimal(d)};
            return true;
        }
        if (eat("<true/>")) {
            out = {Kind::True, {}};
            return true;
        }
        if (eat("<false/>")) {
            out = {Kind::False, {}};
            return true;
        }
        return false;
    }

    // Text up to `close`, with the five named entities.
    bool textUntil(std::string_view close, std::string& out) {
        out.clear();
        while (m_p < m_s.size() && m_s[m_p] != '<') {
            const size_t stop = m_s.find_first_of("<&", m_p);
            const size_t end = stop == std::string_view::npos ? m_s.size() : stop;
            const std::string_view text = m_s.substr(m_p, end - m_p);
            // A zero byte is no text of a plist: the general reader refuses the document.
            if (text.find('\0') != std::string_view::npos) return false;
            out.append(text);
            m_p = end;
            if (m_p < m_s.size() && m_s[m_p] == '&' && !entity(out)) return false;
        }
        return eat(close);
    }

    bool entity(std::string& out) {
        static constexpr std::pair<std::string_view, char> kNamed[] = {
            {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
        for (const auto& [name, ch] : kNamed)
            if (eat(name)) {
                out += ch;
                return true;
            }
        return false;  // character references and the rest: the general reader's job
    }

    std::string_view m_s;
    size_t m_p = 0;
};

// A value of the general tree as a record's plain value; nothing for containers and data.
std::optional<PlistScalar> scalarOf(const Value& v) {
    switch (v.getType()) {
    case Value::Type::Integer: return PlistScalar{Kind::Integer, integerText(v.asInt64())};
    case Value::Type::Real: return PlistScalar{Kind::Real, shortestDecimal(v.asDouble())};
    case Value::Type::Bool: return PlistScalar{v.asBool() ? Kind::True : Kind::False, {}};
    case Value::Type::String: return PlistScalar{Kind::String, v.asString()};
    default: return std::nullopt;
    }
}

ProgressDocument documentOf(const ValueMap& root) {
    ProgressDocument doc;
    doc.entries.reserve(root.size());
    for (const ValueMapEntry& e : root) {
        ProgressEntry entry;
        entry.key = e.key;
        entry.isRecord = e.value.isMap();
        for (const ValueMapEntry& f : e.value.asMap()) {
            auto s = scalarOf(f.value);
            if (!s) {
                entry.isRecord = false;
                break;
            }
            entry.fields.push_back({f.key, std::move(*s)});
        }
        if (!entry.isRecord) {
            entry.fields.clear();
            entry.other = e.value;
        }
        doc.entries.push_back(std::move(entry));
    }
    return doc;
}

// Writes the plain shape; false for anything it cannot write as it is.
class Writer {
public:
    bool document(const ProgressDocument& doc) {
        m_out.reserve(doc.entries.size() * 240 + 128);
        m_out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
        for (const ProgressEntry& e : doc.entries) {
            if (!key(e.key, 1)) return false;
            if (e.isRecord) {
                m_out += "\t<dict>\n";
                for (const ProgressField& f : e.fields)
                    if (!key(f.key, 2) || !scalar(f.value, 2)) return false;
                m_out += "\t</dict>\n";
            } else {
                auto s = scalarOf(e.other);
                if (!s || !scalar(*s, 1)) return false;
            }
        }
        m_out += "</dict>\n</plist>\n";
        return true;
    }
    std::string take() { return std::move(m_out); }

private:
    // False for control characters, which XML text cannot hold as they are.
    bool text(const std::string& s) {
        for (char c : s) {
            switch (c) {
            case '&': m_out += "&amp;"; break;
            case '<': m_out += "&lt;"; break;
            case '>': m_out += "&gt;"; break;
            case '\t':
            case '\n': m_out += c; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) return false;
                m_out += c;
            }
        }
        return true;
    }
    bool key(const std::string& k, int depth) {
        m_out.append(static_cast<size_t>(depth), '\t');
        m_out += "<key>";
        if (!text(k)) return false;
        m_out += "</key>\n";
        return true;
    }
    bool scalar(const PlistScalar& s, int depth) {
        m_out.append(static_cast<size_t>(depth), '\t');
        switch (s.kind) {
        case Kind::Integer: m_out += "<integer>" + s.text + "</integer>\n"; return true;
        case Kind::Real: m_out += "<real>" + s.text + "</real>\n"; return true;
        case Kind::True: m_out += "<true/>\n"; return true;
        case Kind::False: m_out += "<false/>\n"; return true;
        case Kind::String: break;
        }
        m_out += "<string>";
        if (!text(s.text)) return false;
        m_out += "</string>\n";
        return true;
    }

    std::string m_out;
};

} // namespace

std::optional<ProgressDocument> parseProgressDocument(std::string_view bytes) {
    if (auto plain = Reader(bytes).document()) return plain;
    const Value root = parsePlist(bytes);
    if (!root.isMap()) return std::nullopt;
    return documentOf(root.asMap());
}

Value progressDocumentValue(const ProgressDocument& document) {
    ValueMap root;
    for (const ProgressEntry& e : document.entries) {
        if (!e.isRecord) {
            root.set(e.key, e.other);
            continue;
        }
        ValueMap record;
        for (const ProgressField& f : e.fields) record.set(f.key, valueOf(f.value));
        root.set(e.key, Value(std::move(record)));
    }
    return Value(std::move(root));
}

std::string progressDocumentText(const ProgressDocument& document) {
    Writer writer;
    if (writer.document(document)) return writer.take();
    return plistToXml(progressDocumentValue(document));
}
