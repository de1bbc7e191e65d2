// The progress file's own plist reader and writer agree with the engine's general
// plist code, on the plain shape and on everything it hands over.
#include "core/progress/progress_plist.h"

#include "engine/services/plist/plist_file.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Wraps a body in the plain XML frame, so that the cases differ only in what the plist element
// holds.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + body + "\n</plist>\n";
}

} // namespace

// Each text is checked twice: parsed and converted to a Value, it must equal what parsePlist
// gives, and written out again, it must still read as the same Value. The texts themselves may
// differ.
TEST(ProgressPlist, ReadsAsTheGeneralReaderDoes) {
    // For the repeated key A the result is A 3, then B 2. The large integer is 2 to the 64th minus
    // 1, which no signed 64-bit number can hold.
    const std::string cases[] = {
        plist("<dict/>"),
        plist("<dict></dict>"),
        plist("<dict><key>Worksheet1</key><dict><key>ID</key><integer>1</integer><key>TotalPlayed</key>"
              "<string>2</string><key>TotalStar</key><real>7.5</real><key>Duration</key><integer>-3</integer>"
              "</dict></dict>"),
        plist("<dict><key>Worksheet2</key><dict/><key>Note</key><string>a &amp; b &lt;c&gt;</string>"
              "<key></key><true/><key>Off</key><false/><key>Empty</key><string/></dict>"),
        // Repeated keys: the first place, the later value.
        plist("<dict><key>A</key><integer>1</integer><key>B</key><integer>2</integer><key>A</key><integer>3</integer>"
              "</dict>"),
        plist("<dict><key>W</key><dict><key>ID</key><integer>1</integer><key>ID</key><integer>9</integer></dict></dict>"),
        // Shapes handed to the general reader.
        plist("<dict><key>W</key><dict><key>List</key><array><integer>1</integer></array></dict></dict>"),
        plist("<dict><key>W</key><dict><key>Deep</key><dict><key>x</key><integer>1</integer></dict></dict></dict>"),
        plist("<dict><!-- a note --><key>W</key><integer>1</integer></dict>"),
        plist("<dict><key>W</key><string>&#65;&#x42;</string></dict>"),
        plist("<dict><key>W</key><data>AAEC</data></dict>"),
        plist("<dict><key>W</key><integer>18446744073709551615</integer></dict>"),
        "<?xml version=\"1.0\"?>\n<!DOCTYPE plist SYSTEM \"x.dtd\">\n<plist version=\"1.0\"><dict><key>W</key>"
        "<integer> 5</integer></dict></plist>",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        const auto doc = parseProgressDocument(text);
        // Fatal, because the lines below dereference the result.
        ASSERT_TRUE(doc);
        EXPECT_EQ(progressDocumentValue(*doc), parsePlist(text));
        // What is written reads back the same through the general reader.
        EXPECT_EQ(parsePlist(progressDocumentText(*doc)), parsePlist(text));
    }
}

// The general writer produces the XML text and the progress reader takes it in. The integer 4
// comes back as the text "4", since a record's fields keep their scalars as text beside a kind.
TEST(ProgressPlist, ABinaryListReadsThroughTheGeneralReader) {
    ValueMap record;
    record.set("ID", 4);
    ValueMap root;
    root.set("Worksheet4", Value(record));
    const std::string xml = plistToXml(Value(root));
    const auto doc = parseProgressDocument(xml);
    ASSERT_TRUE(doc);
    // Stops the test before entries[0] would index an empty vector.
    ASSERT_EQ(doc->entries.size(), 1u);
    EXPECT_TRUE(doc->entries[0].isRecord);
    EXPECT_EQ(doc->entries[0].fields[0].value.text, "4");
}

// The result is no document at all, not an empty one, so a caller can tell a bad file from one
// without records. Refused are empty input, plain text, an array or integer as root, and a
// dictionary that is cut off.
TEST(ProgressPlist, NoDictionaryIsNoDocument) {
    for (const std::string& text : {std::string(), std::string("not a plist"), plist("<array/>"),
                                    plist("<integer>1</integer>"), plist("<dict><key>A</key>")}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parseProgressDocument(text));
    }
}

// XML 1.0 does not allow the bell character, so the record's text cannot be written in the plain
// XML form. The check compares values, whatever form the writer chooses.
TEST(ProgressPlist, TextTheWriterCannotHoldGoesThroughTheGeneralWriter) {
    ProgressDocument doc;
    doc.entries.push_back({"Worksheet1", true, {{"Note", {PlistScalar::Kind::String, "bell\a"}}}, {}});
    // An entry that is no record leaves its field list empty and carries its content as a Value in
    // the last member.
    doc.entries.push_back({"List", false, {}, Value(ValueVector{Value(1), Value("x")})});
    const std::string text = progressDocumentText(doc);
    EXPECT_EQ(parsePlist(text), progressDocumentValue(doc));
}
