#pragma once
// Property lists that once aborted the app, overflowed its stack or cost it far
// more than their size: a zero byte in a string or key (XML and binary), nesting
// far past any real file, a binary list that contains itself, and shared objects
// that multiply. The suite checks each is refused; the fuzz seeds are written
// from the same table.

#include "tests/support/shared_object_chains.h"

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

struct HostilePlist {
    std::string name;   // also the seed file's name
    std::string bytes;
};

namespace hostile_detail {

inline std::string xml(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + body + "\n</plist>\n";
}

inline void bigEndian(std::string& out, uint64_t n, int width) {
    for (int k = width - 1; k >= 0; --k) out += static_cast<char>((n >> (8 * k)) & 0xFF);
}

// A binary list of the given objects (each already encoded, references 4 bytes
// wide); object 0 is the root.
inline std::string binary(const std::vector<std::string>& objects) {
    std::string out = "bplist00";
    std::vector<uint64_t> offsets;
    for (const std::string& o : objects) {
        offsets.push_back(out.size());
        out += o;
    }
    const uint64_t table = out.size();
    for (uint64_t at : offsets) bigEndian(out, at, 4);
    out.append(6, '\0');
    out += static_cast<char>(4);  // offset width
    out += static_cast<char>(4);  // reference width
    bigEndian(out, objects.size(), 8);
    bigEndian(out, 0, 8);
    bigEndian(out, table, 8);
    return out;
}

inline std::string asciiObject(const std::string& text) {
    return std::string(1, static_cast<char>(0x50 | text.size())) + text;  // short strings only
}

// An array (or dictionary: keys then values) referring to the given objects.
inline std::string containerObject(unsigned kind, const std::vector<uint32_t>& refs, size_t count) {
    std::string o;
    if (count < 15) {
        o += static_cast<char>((kind << 4) | count);
    } else {
        o += static_cast<char>((kind << 4) | 0x0F);
        o += static_cast<char>(0x12);
        bigEndian(o, count, 4);
    }
    for (uint32_t r : refs) bigEndian(o, r, 4);
    return o;
}

inline std::string dataObject(size_t size) {
    std::string data = "\x4F\x12";
    bigEndian(data, size, 4);
    return data + std::string(size, 'x');
}

// `levels` arrays, each holding the next one `width` times; `padding` bytes of
// data that nothing refers to make the file larger.
inline std::string nestedBinaryArrays(size_t levels, size_t width, size_t padding = 0) {
    std::vector<std::string> objects;
    objects.reserve(levels + 2);
    for (size_t i = 0; i < levels; ++i)
        objects.push_back(containerObject(0xA, std::vector<uint32_t>(width, static_cast<uint32_t>(i + 1)), width));
    objects.push_back(asciiObject("end"));
    if (padding > 0) objects.push_back(dataObject(padding));
    return binary(objects);
}

// A top array holding `levels` arrays nested two wide (as nestedBinaryArrays) and
// `size` bytes of data: the padding referred to.
inline std::string sharedChainBesideData(size_t levels, size_t size) {
    const auto end = static_cast<uint32_t>(levels + 1);
    std::vector<std::string> objects{containerObject(0xA, {1, end + 1}, 2)};
    for (uint32_t i = 1; i <= levels; ++i) objects.push_back(containerObject(0xA, {i + 1, i + 1}, 2));
    objects.push_back(asciiObject("end"));
    objects.push_back(dataObject(size));
    return binary(objects);
}

inline std::string nestedXmlDicts(size_t levels) {
    std::string body;
    for (size_t i = 0; i < levels; ++i) body += "<dict><key>k</key>";
    body += "<dict/>";
    for (size_t i = 0; i < levels; ++i) body += "</dict>";
    return xml(body);
}

inline std::string nestedXmlArrays(size_t levels) {
    std::string body;
    body.reserve(levels * 15);
    for (size_t i = 0; i < levels; ++i) body += "<array>";
    for (size_t i = 0; i < levels; ++i) body += "</array>";
    return xml(body);
}

} // namespace hostile_detail

// Every one of these must be refused with a log line.
inline std::vector<HostilePlist> hostilePlists() {
    using namespace hostile_detail;
    const std::string nul(1, '\0');
    return {
        {"xml-string-nul", "<plist version=\"1.0\"><string>a" + nul + "b</string></plist>"},
        {"xml-key-nul", xml("<dict><key>Work" + nul + "sheet1</key><string>x</string></dict>")},
        {"progress-record-nul",
         xml("<dict><key>Worksheet1</key><dict><key>ID</key><integer>1</integer><key>Note</key><string>a" + nul +
             "b</string></dict></dict>")},
        {"progress-key-nul",
         xml("<dict><key>Worksheet1</key><dict/><key>Worksheet1" + nul + "x</key><dict/></dict>")},
        {"syllabus-nul",
         xml("<dict><key>Subject</key><dict><key>Subject1</key><dict><key>SubjectName</key><string>Eng" + nul +
             "lish</string></dict></dict></dict>")},
        {"binary-string-nul", binary({asciiObject("a" + nul + "b")})},
        {"binary-key-nul", binary({containerObject(0xD, {1, 2}, 1), asciiObject("k" + nul), asciiObject("v")})},
        {"binary-utf16-nul", binary({std::string("\x62\x00\x41\x00\x00", 5)})},
        {"xml-deep", nestedXmlArrays(200000)},
        {"xml-deep-dict", nestedXmlDicts(300)},
        {"binary-deep", nestedBinaryArrays(200000, 1)},
        {"binary-deep-shared", nestedBinaryArrays(300, 2)},
        {"binary-shared-200", nestedBinaryArrays(200, 2)},  // 2^200 copies once expanded
        {"binary-shared-12", nestedBinaryArrays(12, 2)},    // 8,191 values from 204 bytes
        {"binary-shared-chain-a", sharedChainA()},
        {"binary-shared-chain-b", sharedChainB()},
        // 8,191 and 8,193 values from 4.3 KB, of which 109 and 119 bytes are markers and references.
        {"binary-shared-12-padded", nestedBinaryArrays(12, 2, 4100)},
        {"binary-shared-12-beside-data", sharedChainBesideData(12, 4100)},
        {"binary-cycle", binary({containerObject(0xA, {0}, 1)})},
    };
}

// Near the limits but sound: these must still read.
inline std::vector<HostilePlist> soundPlists() {
    using namespace hostile_detail;
    return {
        {"xml-nested-200", nestedXmlArrays(200)},
        {"binary-nested-200", nestedBinaryArrays(200, 1)},
        {"binary-shared-5", nestedBinaryArrays(5, 2)},  // 63 values, 46 bytes in markers and references
        {"binary-dict", binary({containerObject(0xD, {1, 2}, 1), asciiObject("key"), asciiObject("value")})},
        {"xml-markup-in-comment", xml("<!-- <array><array><array> --><array><array/></array>")},
    };
}

} // namespace testing_support
