// Hostile property lists reach the plist reader, the progress file and the
// syllabus reader alike: each refuses with a log line and never aborts; the
// writers refuse what they would have to alter.
#include "core/progress/PlayedWorksheetData.h"
#include "core/progress/progress_plist.h"
#include "core/syllabus/SyllabusData.h"
#include "engine/base/log.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/plist/plist_file.h"
#include "engine/services/plist/plist_guard.h"
#include "tests/support/hostile_plists.h"
#include "tests/support/temp_folder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <plist/plist.h>
#include <string>

using namespace engine;
using testing_support::TempFolder;
namespace hostile_detail = testing_support::hostile_detail;

namespace {

class HostilePlist : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::getInstance().setWritablePath(dir.path());
        FileUtils::getInstance().setSearchPaths({dir.path()});
        clearLoggedLines();
    }
    void TearDown() override { FileUtils::getInstance().reset(); }
    void put(const std::string& name, const std::string& bytes) { std::ofstream(dir / name, std::ios::binary) << bytes; }
    TempFolder dir;
};

TEST_F(HostilePlist, EveryReaderRefusesWithALogLine) {
    for (const auto& h : testing_support::hostilePlists()) {
        SCOPED_TRACE(h.name);
        EXPECT_NE(plistRefusal(h.bytes), nullptr);
        clearLoggedLines();
        EXPECT_TRUE(parsePlist(h.bytes).isNull());
        EXPECT_TRUE(logContains("plist: refused"));

        EXPECT_FALSE(parseProgressDocument(h.bytes));
        put("PlayedWorksheetDataOfUser1.plist", h.bytes);
        const PlayedWorksheetData progress = PlayedWorksheetData::load(dir / "PlayedWorksheetDataOfUser1.plist");
        EXPECT_EQ(progress.state(), PlayedWorksheetData::State::Unreadable);
        EXPECT_EQ(progress.recordCount(), 0u);

        put("syllabus.plist", h.bytes);
        clearLoggedLines();
        EXPECT_TRUE(SyllabusData::read("syllabus.plist").subjects().empty());
        EXPECT_TRUE(logContains("syllabus.plist"));
    }
}

TEST_F(HostilePlist, SharedObjectsMayNotMultiplyPastAFewValuesPerByte) {
    // Under the node cap, but tens of values per byte of what the top object
    // reaches: the size bound refuses them, however much else the file holds.
    const std::string cases[] = {
        hostile_detail::sharedChainA(),
        hostile_detail::sharedChainB(),
        hostile_detail::nestedBinaryArrays(12, 2),
        // 262,143 values from a chain of 157 bytes and 128 KB nothing refers to.
        hostile_detail::nestedBinaryArrays(17, 2, 128 << 10),
        // The same padding as data the top object holds: one value.
        hostile_detail::sharedChainBesideData(16, 128 << 10),
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes.size());
        clearLoggedLines();
        EXPECT_TRUE(parsePlist(bytes).isNull());
        EXPECT_TRUE(logContains("plist: refused a binary property list whose shared objects multiply past its size"));
    }
}

TEST_F(HostilePlist, AFullProgressFileWrittenBinaryReads) {
    // Each record's field names and values are stored once and referred to by all.
    plist_t root = plist_new_dict();
    for (int n = 1; n <= 5200; ++n) {
        plist_t record = plist_new_dict();
        plist_dict_set_item(record, "ID", plist_new_uint(static_cast<uint64_t>(n)));
        plist_dict_set_item(record, "TotalPlayed", plist_new_uint(1));
        plist_dict_set_item(record, "TotalStar", plist_new_uint(5));
        plist_dict_set_item(record, "Duration", plist_new_uint(30));
        plist_dict_set_item(root, ("Worksheet" + std::to_string(n)).c_str(), record);
    }
    char* bin = nullptr;
    uint32_t len = 0;
    plist_to_bin(root, &bin, &len);
    const std::string bytes(bin, len);
    plist_to_bin_free(bin);
    plist_free(root);
    EXPECT_EQ(plistRefusal(bytes), nullptr);
    EXPECT_EQ(parsePlist(bytes).size(), 5200u);
}

TEST_F(HostilePlist, SoundDocumentsNearTheLimitsStillRead) {
    for (const auto& s : testing_support::soundPlists()) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(plistRefusal(s.bytes), nullptr);
        EXPECT_FALSE(parsePlist(s.bytes).isNull());
    }
    const Value deep = parsePlist(testing_support::soundPlists()[1].bytes);
    int levels = 0;
    for (const Value* v = &deep; v->isArray(); v = &(*v)[0]) ++levels;
    EXPECT_EQ(levels, 200);
}

TEST_F(HostilePlist, ThePlistWriterRefusesWhatItWouldAlter) {
    const std::string nul("a\0b", 3);
    ValueMap withNullInside;
    withNullInside.set("W", Value());
    ValueMap nulKey;
    nulKey.set(nul, 1);
    ValueMap nulText;
    nulText.set("x", Value(nul));
    const Value cases[] = {
        Value(nul),
        Value(ValueVector{Value(1), Value()}),
        Value(withNullInside),
        Value(nulKey),
        Value(ValueVector{Value(nulText)}),
    };
    for (const Value& v : cases) {
        clearLoggedLines();
        EXPECT_EQ(plistToXml(v), "");
        EXPECT_TRUE(logContains("plist: refused to write"));
        EXPECT_FALSE(writePlist(v, dir / "out.plist"));
    }
    EXPECT_TRUE(dir.entries().empty());
    EXPECT_FALSE(plistToXml(Value()).empty());  // a null root is an empty dictionary
}

TEST_F(HostilePlist, TheProgressWriterRefusesRatherThanMergeKeysOrWriteNullAsText) {
    using Kind = PlistScalar::Kind;
    const std::string nulKey("Worksheet1\0x", 12);
    ProgressDocument merging;  // cut at the zero byte, the two keys would become one
    merging.entries.push_back({"Worksheet1", true, {{"ID", {Kind::Integer, "1"}}}, {}});
    merging.entries.push_back({nulKey, true, {{"ID", {Kind::Integer, "2"}}}, {}});
    ProgressDocument nulField;
    nulField.entries.push_back({"Worksheet1", true, {{std::string("I\0D", 3), {Kind::Integer, "1"}}}, {}});
    ProgressDocument nulText;
    nulText.entries.push_back({"Worksheet1", true, {{"Note", {Kind::String, std::string("a\0b", 3)}}}, {}});
    ProgressDocument nullValue;
    nullValue.entries.push_back({"Worksheet1", false, {}, Value()});
    for (const ProgressDocument* doc : {&merging, &nulField, &nulText, &nullValue})
        EXPECT_EQ(progressDocumentText(*doc), "");

}

} // namespace
