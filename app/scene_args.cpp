/*
 * Converts the words of a scene command by position: the kind at each index of the class's shape
 * picks the conversion for the word at that index. The first word that does not fit sets error and
 * returns false, with the arguments before it left in out, so out is complete only after true.
 */
#include "app/scene_args.h"

#include <cerrno>
#include <cstdlib>

namespace lumakin {

namespace {
using Kind = engine::SceneArg::Kind;

// Strips one surrounding pair. The size test keeps a lone quote whole, as its front and back are
// the same character.
std::string unquote(const std::string& s) {
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
    return s;
}

bool parseInt(const std::string& s, int64_t& out) {
    if (s.empty()) return false;
    // strtoll sets errno on overflow but does not clear it on success, so an older error would
    // otherwise refuse a good number.
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(s.c_str(), &end, 10);
    if (errno != 0 || !end || *end != '\0') return false;
    out = v;
    return true;
}
} // namespace

bool coerceSceneArgs(const engine::SceneClass& cls, const std::vector<std::string>& raw, engine::SceneArgs& out,
                     std::string& error) {
    out.clear();
    if (raw.size() != cls.shape.size()) {
        error = cls.name + " takes " + std::to_string(cls.shape.size()) + " argument(s), got " +
                std::to_string(raw.size());
        return false;
    }
    for (size_t i = 0; i < raw.size(); ++i) {
        const std::string& w = raw[i];
        int64_t n = 0;
        switch (cls.shape[i]) {
        case Kind::Text:
            out.push_back(engine::SceneArg::ofText(unquote(w)));
            break;
        case Kind::Int:
            if (!parseInt(w, n)) {
                error = "argument " + std::to_string(i + 1) + " is not a whole number: " + w;
                return false;
            }
            out.push_back(engine::SceneArg::ofInt(n));
            break;
        case Kind::Bool:
            if (w != "true" && w != "false") {
                error = "argument " + std::to_string(i + 1) + " must be true or false";
                return false;
            }
            out.push_back(engine::SceneArg::ofBool(w == "true"));
            break;
        case Kind::Char: {
            const std::string t = unquote(w);
            // Two or more characters that form a number are a code, while a single digit is the
            // character itself: 65 gives code 65, but 7 gives 55, the code of the digit. Quotes
            // are already gone here, so they make no difference.
            if (parseInt(t, n) && t.size() > 1) {
                out.push_back(engine::SceneArg::ofChar(static_cast<int>(n)));
            } else if (t.size() == 1) {
                // The cast keeps a byte above 127 from becoming a negative code where char is
                // signed.
                out.push_back(engine::SceneArg::ofChar(static_cast<unsigned char>(t[0])));
            } else {
                error = "argument " + std::to_string(i + 1) + " is not a character";
                return false;
            }
            break;
        }
        case Kind::TextArray: {
            if (w.size() < 2 || w.front() != '[' || w.back() != ']') {
                error = "argument " + std::to_string(i + 1) + " must be a list [a,b]";
                return false;
            }
            std::vector<std::string> items;
            std::string body = w.substr(1, w.size() - 2), cur;
            for (char c : body) {
                if (c == ',') {
                    items.push_back(unquote(cur));
                    cur.clear();
                } else if (!(cur.empty() && c == ' ')) {
                    cur += c;
                }
            }
            // The last item has no comma behind it and is added here. An empty cur adds nothing,
            // so [] gives an empty list and [a,] just a.
            if (!cur.empty()) items.push_back(unquote(cur));
            out.push_back(engine::SceneArg::ofList(std::move(items)));
            break;
        }
        }
    }
    return true;
}

} // namespace lumakin
