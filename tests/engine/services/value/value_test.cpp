/*
 * Pins down how a Value of one kind reads as another, and how maps and nested values answer
 * lookups. The conversion tests run tables of inputs through the accessors, and the text helpers
 * are also called directly with inputs at the edge of their range. The map and tree tests build
 * small containers and check order, exact keys, null results and independent copies.
 */
#include "engine/services/value/text_convert.h"
#include "engine/services/value/value.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

// One input with the answer expected from each accessor. The answers may disagree on purpose: "
// 3.5e2x" is 3 as an int, because integer reading stops at the point, but 350 as a double. The
// real 0.2 is true because it is not zero, while the text ".5" is false because its leading
// integer is 0.
struct ConversionRow {
    const char* what;
    Value value;
    int asInt;
    double asDouble;
    const char* asString;
    bool asBool;
};

TEST(ValueConversion, FollowsTheSharedRules) {
    const ConversionRow rows[] = {
        {"integer", Value(7), 7, 7.0, "7", true},
        {"zero", Value(0), 0, 0.0, "0", false},
        {"negative integer", Value(-12), -12, -12.0, "-12", true},
        {"real truncated toward zero", Value(2.9), 2, 2.9, "2.9", true},
        {"negative real truncated toward zero", Value(-2.9), -2, -2.9, "-2.9", true},
        {"real 0.2 shortest text", Value(0.2), 0, 0.2, "0.2", true},
        {"huge real saturates", Value(1e12), INT_MAX, 1e12, "1000000000000", true},
        {"huge negative real saturates", Value(-1e12), INT_MIN, -1e12, "-1000000000000", true},
        {"text leading integer after blanks", Value("  42abc"), 42, 42.0, "  42abc", true},
        {"text with sign", Value("-17"), -17, -17.0, "-17", true},
        {"text with plus", Value("+5"), 5, 5.0, "+5", true},
        {"two points: first decimal", Value("1.4.2"), 1, 1.4, "1.4.2", true},
        {"word", Value("default"), 0, 0.0, "default", false},
        {"empty text", Value(""), 0, 0.0, "", false},
        {"integer text overflow saturates", Value("99999999999"), INT_MAX, 99999999999.0, "99999999999", true},
        {"negative overflow saturates", Value("-99999999999"), INT_MIN, -99999999999.0, "-99999999999", true},
        {"exponent", Value(" 3.5e2x"), 3, 350.0, " 3.5e2x", true},
        {"point first", Value(".5"), 0, 0.5, ".5", false},
        {"dangling exponent ignored", Value("1e"), 1, 1.0, "1e", true},
        {"sign without digits", Value("-x"), 0, 0.0, "-x", false},
        {"text true", Value("true"), 0, 0.0, "true", true},
        {"text yes", Value("yes"), 0, 0.0, "yes", true},
        {"text false", Value("false"), 0, 0.0, "false", false},
        {"text 0", Value("0"), 0, 0.0, "0", false},
        {"text 2", Value("2"), 2, 2.0, "2", true},
        {"bool true", Value(true), 1, 1.0, "true", true},
        {"bool false", Value(false), 0, 0.0, "false", false},
        {"null", Value(), 0, 0.0, "", false},
    };
    for (const ConversionRow& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(r.value.asInt(), r.asInt);
        EXPECT_DOUBLE_EQ(r.value.asDouble(), r.asDouble);
        EXPECT_EQ(r.value.asString(), r.asString);
        EXPECT_EQ(r.value.asBool(), r.asBool);
    }
}

// The value is first cut to an integer, then its low eight bits are kept: 300 is 256 + 44 and
// gives 44, -1 gives 255, and 44.9 gives 44. Unlike the int conversion, this wraps instead of
// saturating.
TEST(ValueConversion, BytesAreTheLowEightBits) {
    const std::pair<Value, int> rows[] = {
        {Value(300), 44}, {Value("300"), 44}, {Value(255), 255}, {Value(256), 0}, {Value(-1), 255}, {Value(44.9), 44},
    };
    for (const auto& [v, byte] : rows) EXPECT_EQ(v.asByte(), byte) << v.asString();
}

TEST(TextConvert, LeadingDecimalHandlesExtremes) {
    // 1e400 is above the largest double, about 1.8e308, and becomes infinity. 1e-400 is below the
    // smallest one and becomes zero.
    EXPECT_DOUBLE_EQ(engine::leadingDecimal("1e400"), HUGE_VAL);
    EXPECT_DOUBLE_EQ(engine::leadingDecimal("1e-400"), 0.0);
    EXPECT_DOUBLE_EQ(engine::leadingDecimal("\t\n 7."), 7.0);
    // The lowest value has a magnitude one greater than INT64_MAX, so it cannot be read as a
    // positive number and then negated. The next line gives that same magnitude without the sign,
    // which must stop at INT64_MAX.
    EXPECT_EQ(engine::leadingInt64("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(engine::leadingInt64("9223372036854775808"), INT64_MAX);
    // The float has to be formatted as a float; widened to double first, it would need the longer
    // text 0.20000000298023224.
    EXPECT_EQ(engine::shortestDecimal(0.2f), "0.2");
    // Compared exactly, not within a tolerance: the sum is 0.30000000000000004, and its text must
    // keep enough digits to give back the same double.
    EXPECT_EQ(engine::leadingDecimal(engine::shortestDecimal(0.1 + 0.2)), 0.1 + 0.2);
}

TEST(ValueMapTest, KeepsInsertionOrderAndExactKeys) {
    ValueMap m;
    m.set("zeta", 1);
    m.set("hindi_छ", "छ");
    m.set("alpha", 2.5);
    m.set("zeta", 3);  // keeps its place
    // Four calls to set() but three entries, because the second "zeta" replaced the value of the
    // first.
    ASSERT_EQ(m.size(), 3u);
    std::vector<std::string> keys;
    for (const auto& e : m) keys.push_back(e.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "hindi_छ", "alpha"}));
    EXPECT_EQ(m.at("zeta").asInt(), 3);
    EXPECT_EQ(m.find("Zeta"), nullptr);  // case-sensitive
    EXPECT_EQ(m.find("zeta "), nullptr);
    // at() answers a missing key with a null Value, where find() answers with nullptr, so at() can
    // be chained without a check.
    EXPECT_TRUE(m.at("missing").isNull());
    EXPECT_EQ(m.at("missing").asInt(), 0);
    EXPECT_TRUE(m.erase("hindi_छ"));
    EXPECT_FALSE(m.erase("hindi_छ"));
    // This also shows that the lookups of "missing" above did not append an entry.
    EXPECT_EQ(m.entries().back().key, "alpha");
    EXPECT_EQ(m.at("alpha").asFloat(), 2.5f);
}

TEST(ValueTree, LookupsOnTheWrongKindGiveNull) {
    ValueMap inner;
    inner.set("X", "12.5");
    Value tree(ValueVector{Value(inner), Value("text")});
    EXPECT_EQ(tree.size(), 2u);
    EXPECT_FLOAT_EQ(tree[0]["X"].asFloat(), 12.5f);
    // Indexing text by key, or going past the end as with [7] in a list of two, yields null
    // instead of failing, so a deep lookup needs no check at each level.
    EXPECT_TRUE(tree[1]["X"].isNull());
    EXPECT_TRUE(tree[7].isNull());
    EXPECT_EQ(tree.find("X"), nullptr);
    EXPECT_TRUE(tree.asMap().empty());
    Value copy = tree;
    EXPECT_EQ(copy, tree);
    // Changes the copy after it compared equal. If both shared one list, they would still be equal
    // on the next line.
    copy.vectorRef().push_back(Value(1));
    EXPECT_NE(copy, tree);
}

} // namespace
