/*
 * Looks in raw property list bytes for shapes the tree-building parser must not meet, and answers
 * with a fixed text for the first one found, or null. Size is tested first, then the leading magic
 * picks the text scan or the binary scan. The binary scan loads the checked trailer values into
 * its fields, which its helpers rely on. It tests every object in the table before walking from
 * the top one, so the walk can take each offset as valid.
 */
#include "engine/services/plist/plist_guard.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

namespace {

constexpr std::string_view kBinaryMagic = "bplist00";
constexpr size_t kTrailerSize = 32;

// XML: nesting of <array> and <dict>; comments, CDATA, declarations and
// processing instructions are skipped, so markup inside them does not count.
const char* xmlRefusal(std::string_view s) {
    if (s.find('\0') != std::string_view::npos) return "a zero byte in an XML property list";
    int depth = 0;
    size_t p = 0;
    // Without a closer, p moves to the end of the text, so the next search finds nothing and the
    // loop ends.
    auto skipPast = [&](std::string_view close) {
        const size_t at = s.find(close, p);
        p = at == std::string_view::npos ? s.size() : at + close.size();
    };
    // A delimiter must follow the name, so a tag called dictionary does not count as dict.
    auto opens = [&](std::string_view name) {
        if (s.compare(p + 1, name.size(), name) != 0) return false;
        const size_t after = p + 1 + name.size();
        return after < s.size() && (s[after] == '>' || s[after] == '/' || s[after] == ' ' || s[after] == '\t' ||
                                    s[after] == '\n' || s[after] == '\r');
    };
    while ((p = s.find('<', p)) != std::string_view::npos) {
        const std::string_view rest = s.substr(p);
        if (rest.starts_with("<!--")) {
            skipPast("-->");
        } else if (rest.starts_with("<![CDATA[")) {
            skipPast("]]>");
        } else if (rest.starts_with("<?")) {
            skipPast("?>");
        } else if (rest.starts_with("</array") || rest.starts_with("</dict")) {
            --depth;
            skipPast(">");
        } else if (opens("array") || opens("dict")) {
            const size_t end = s.find('>', p);
            if (end == std::string_view::npos) return nullptr;  // unclosed: the parser refuses it
            // A self-closing tag has a slash before its end and stops the test before depth grows.
            // The 256th open level passes and the 257th is refused.
            if (s[end - 1] != '/' && ++depth > kMaxPlistDepth) return "an XML property list nested too deeply";
            p = end + 1;
        } else {
            ++p;
        }
    }
    return nullptr;
}

// Binary: walks the object table the way the library will, without recursion.
class BinaryScan {
public:
    explicit BinaryScan(std::string_view s) : m_s(s) {}

    const char* refusal() {
        if (m_s.size() < kBinaryMagic.size() + kTrailerSize) return "a truncated binary property list";
        const size_t t = m_s.size() - kTrailerSize;
        m_offsetSize = byte(t + 6);
        m_refSize = byte(t + 7);
        const uint64_t count = number(t + 8, 8), top = number(t + 16, 8), table = number(t + 24, 8);
        // A width above 8 would not fit the 64-bit result of number(), and a zero width would
        // divide by zero below and in children().
        if (m_offsetSize < 1 || m_offsetSize > 8 || m_refSize < 1 || m_refSize > 8) return "a malformed binary property list";
        // table > t is tested before t - table could wrap, and dividing avoids an overflow of
        // count * m_offsetSize. With t = 100, table = 90 and 2-byte offsets, up to 5 objects fit.
        if (count == 0 || top >= count || table > t || count > (t - table) / m_offsetSize)
            return "a malformed binary property list";
        m_count = static_cast<size_t>(count);
        m_table = static_cast<size_t>(table);
        for (size_t i = 0; i < m_count; ++i)
            if (const char* why = checkText(i)) return why;
        return depthRefusal(static_cast<size_t>(top));
    }

private:
    unsigned byte(size_t at) const { return static_cast<unsigned char>(m_s[at]); }
    // Big-endian: the bytes 01 02 give 258. The caller keeps at + width within the bytes.
    uint64_t number(size_t at, size_t width) const {
        uint64_t n = 0;
        for (size_t k = 0; k < width; ++k) n = (n << 8) | byte(at + k);
        return n;
    }
    // Start of object `i`; npos when the table points outside the objects.
    size_t objectAt(size_t i) const {
        const uint64_t at = number(m_table + i * m_offsetSize, m_offsetSize);
        return at >= kBinaryMagic.size() && at < m_table ? static_cast<size_t>(at) : std::string_view::npos;
    }
    // The element count of the object at `at` and where its content starts; false when malformed.
    bool lengthOf(size_t at, uint64_t& length, size_t& content) const {
        // The low four bits hold a length up to 14; 15 means that an integer object with the
        // length follows. For 5F 11 01 00 at offset 10, width is 2, length 256 and content 14.
        length = byte(at) & 0x0F;
        content = at + 1;
        if (length != 0x0F) return true;
        if (content >= m_table || (byte(content) & 0xF0) != 0x10) return false;
        const size_t width = size_t{1} << (byte(content) & 0x0F);
        if (width > 8 || content + 1 + width > m_table) return false;
        length = number(content + 1, width);
        content += 1 + width;
        return true;
    }
    const char* checkText(size_t i) const {
        const size_t at = objectAt(i);
        if (at == std::string_view::npos) return "a malformed binary property list";
        const unsigned kind = byte(at) >> 4;
        if (kind != 0x5 && kind != 0x6 && kind != 0x7) return nullptr;
        uint64_t length = 0;
        size_t content = 0;
        if (!lengthOf(at, length, content)) return "a malformed binary property list";
        const uint64_t unit = kind == 0x6 ? 2 : 1;
        // content never passes m_table here, so the subtraction cannot wrap, and dividing keeps
        // length * unit from overflowing.
        if (length > (m_table - content) / unit) return "a malformed binary property list";
        const std::string_view text = m_s.substr(content, static_cast<size_t>(length * unit));
        if (unit == 1) {
            if (text.find('\0') != std::string_view::npos) return "a zero byte in a string of a binary property list";
        } else {
            // One zero byte is normal in a two-byte character, as in 00 41, so only a whole zero
            // pair counts.
            for (size_t k = 0; k < text.size(); k += 2)
                if (text[k] == '\0' && text[k + 1] == '\0') return "a zero character in a string of a binary property list";
        }
        return nullptr;
    }
    // The objects an array, set or dictionary refers to (empty for other kinds),
    // and the bytes of its marker, length and references (1 for other kinds).
    bool children(size_t i, std::vector<size_t>& out, uint64_t& bytes) const {
        out.clear();
        bytes = 1;
        const size_t at = objectAt(i);
        // checkText() has already refused a file with any offset of npos, so at can be read here.
        const unsigned kind = byte(at) >> 4;
        if (kind != 0xA && kind != 0xC && kind != 0xD) return true;
        uint64_t length = 0;
        size_t content = 0;
        if (!lengthOf(at, length, content)) return false;
        const uint64_t refs = kind == 0xD ? length * 2 : length;
        // Doubling a huge length may wrap refs, but then length > m_table refuses it. A dictionary
        // of 3 entries with 1-byte references has 6 references and takes 7 bytes.
        if (length > m_table || refs > (m_table - content) / m_refSize) return false;
        bytes = content - at + refs * m_refSize;
        out.reserve(static_cast<size_t>(refs));
        for (uint64_t k = 0; k < refs; ++k) {
            const uint64_t ref = number(content + static_cast<size_t>(k) * m_refSize, m_refSize);
            if (ref >= m_count) return false;
            out.push_back(static_cast<size_t>(ref));
        }
        return true;
    }
    // Depth-first with an explicit stack; each object's height and size (its nodes
    // once the library has copied every shared object) are found once, so shared
    // objects cost nothing twice here, and a cycle is refused.
    const char* depthRefusal(size_t top) const {
        enum : uint8_t { kNew, kOpen, kDone };
        std::vector<uint8_t> state(m_count, kNew);
        std::vector<int> height(m_count, 0);
        std::vector<uint64_t> nodes(m_count, 1);
        // The per-byte bound counts the bytes of the objects the top one reaches,
        // known once they all are: counts stop just past the cap meanwhile.
        uint64_t reached = 0;
        auto addNodes = [&](size_t parent, size_t child) {
            // Stopping at the cap plus one keeps repeated doubling from overflowing while still
            // showing that the cap was passed.
            nodes[parent] = std::min(nodes[parent] + nodes[child], kMaxPlistNodes + 1);
        };
        struct Frame {
            size_t object;
            std::vector<size_t> refs;
            size_t next = 0;
        };
        std::vector<Frame> stack;
        // Called only for kNew objects, so each one adds to reached once. The push can move the
        // frames, so a reference into the stack must not be used after it.
        auto open = [&](size_t i) {
            Frame f{i, {}, 0};
            uint64_t bytes = 0;
            if (!children(i, f.refs, bytes)) return false;
            reached += bytes;
            state[i] = kOpen;
            stack.push_back(std::move(f));
            return true;
        };
        if (!open(top)) return "a malformed binary property list";
        while (!stack.empty()) {
            Frame& f = stack.back();
            if (f.next == f.refs.size()) {
                const size_t done = f.object;
                state[done] = kDone;
                stack.pop_back();
                if (!stack.empty()) {
                    int& h = height[stack.back().object];
                    h = std::max(h, height[done] + 1);
                    addNodes(stack.back().object, done);
                } else if (const uint64_t limit = std::min(kMaxPlistNodes, kMaxPlistNodesPerByte * reached);
                           nodes[done] > limit) {
                    // Only the top object gets here, with the stack empty and reached complete.
                    // With 1-byte references, three nested arrays that each name the next one
                    // twice, over a 1-byte leaf, reach 10 bytes and make 15 nodes against a limit
                    // of 20. A fourth array gives 31 nodes against 26 and is refused.
                    return limit < kMaxPlistNodes ? "a binary property list whose shared objects multiply past its size"
                                                  : "a binary property list whose shared objects multiply past any real file";
                }
                continue;
            }
            const size_t child = f.refs[f.next++];
            if (state[child] == kOpen) return "a binary property list that contains itself";
            if (state[child] == kDone) {
                // A finished object is not walked again, so its stored height stands for the
                // levels below it: under 250 open objects a height of 6 passes and 7 is refused.
                if (static_cast<int>(stack.size()) + height[child] > kMaxPlistDepth)
                    return "a binary property list nested too deeply";
                height[f.object] = std::max(height[f.object], height[child] + 1);
                addNodes(f.object, child);
                continue;
            }
            if (static_cast<int>(stack.size()) > kMaxPlistDepth) return "a binary property list nested too deeply";
            if (!open(child)) return "a malformed binary property list";
        }
        return nullptr;
    }

    // A view only, so the bytes must outlive the scan. The numbers below are set by refusal()
    // before any helper reads them.
    std::string_view m_s;
    size_t m_offsetSize = 0, m_refSize = 0, m_count = 0, m_table = 0;
};

} // namespace

const char* plistRefusal(std::string_view bytes) {
    if (bytes.size() > kMaxPlistBytes) return "a property list larger than any of this app's";
    // All bytes without the magic go to the text scan, so a null answer does not mean that they
    // are a property list.
    if (bytes.starts_with(kBinaryMagic)) return BinaryScan(bytes).refusal();
    return xmlRefusal(bytes);
}

} // namespace engine
