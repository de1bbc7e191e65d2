// The catalogue's classes in the scene registry, the class headers' signatures,
// and the adaptor through which a game registers its own createScene.

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_registry.h"
#include "engine/testing/harness.h"
#include "router/catalogue_classes.h"
#include "router/scene_call.h"
#include "router/scene_shapes.h"

#include "games/cards_play/Bhel_Maker.h"
#include "games/cards_play/ColorFill.h"
#include "games/cards_play/DressUp.h"
#include "games/cards_play/Flash_Card.h"
#include "games/cards_play/color_flashcard.h"
#include "games/cards_play/flashcard_alphabet.h"
#include "games/cards_play/pulka_bath_view.h"
#include "games/cards_play/wash_view.h"
#include "games/numbers/Ascending_Descending.h"
#include "games/numbers/Board_MissingNumber.h"
#include "games/numbers/Less_Then_Greater_Then.h"
#include "games/numbers/Magic_MissingNumber.h"
#include "games/numbers/Seashow_Balance.h"
#include "games/numbers/TV_MissingNumber.h"
#include "games/numbers/Tens_Ones_Units.h"
#include "games/numbers/counting_number_boat.h"
#include "games/numbers/jigso_pattern_1.h"
#include "games/puzzles/car/Car_Reparing_Jigshow.h"
#include "games/puzzles/car/Car_Reparing_MatchPair.h"
#include "games/puzzles/designs/FlipCards_Pattern_1.h"
#include "games/puzzles/designs/JigsawPuzzel.h"
#include "games/puzzles/house/house_connect_lock.h"
#include "games/puzzles/house/house_lock_jigso.h"
#include "games/puzzles/road/road_jigso.h"
#include "games/puzzles/road/road_making.h"
#include "games/puzzles/safe/Tijori_Tence_Once.h"
#include "games/puzzles/safe/Tijori_Worksheet_Jigshow.h"
#include "games/puzzles/safe/Tijori_Worksheet_MatchPair.h"
#include "games/puzzles/shadow/MatchTheShedow.h"
#include "games/quiz/Fill_The_Blank.h"
#include "games/quiz/Magic_FillBlanks.h"
#include "games/quiz/Magic_OddOneOut.h"
#include "games/quiz/New_House_QusAns.h"
#include "games/quiz/New_Small_Big.h"
#include "games/quiz/SentenceMaking.h"
#include "games/quiz/blank_ex.h"
#include "games/quiz/new_car_select_answer.h"
#include "games/quiz/new_road_select_answer.h"
#include "games/quiz/new_tijori_select_answer.h"
#include "games/quiz/odd_one_out_tv.h"
#include "games/quiz/school_sentence.h"
#include "games/quiz/select_answer.h"
#include "games/quiz/sorting_patten_pichkari.h"
#include "games/sorting/Cloud_Train.h"
#include "games/sorting/FillTheTrain.h"
#include "games/sorting/Pylka_Boat.h"
#include "games/sorting/Snail_TrainFill.h"
#include "games/sorting/Sorting_SuperMarket.h"
#include "games/sorting/TrainView_Missing.h"
#include "games/sorting/sorting_pattern_1.h"
#include "games/sorting/sorting_pattern_2.h"
#include "games/target/CricketView.h"
#include "games/target/JumpAndCollect.h"
#include "games/target/Run_And_Jump.h"
#include "games/target/animal_jigso.h"
#include "games/target/ballon_worksheet.h"
#include "games/target/bannyhole_worksheet.h"
#include "games/target/bubble_shankh_worksheet.h"
#include "games/target/bubble_worksheet.h"
#include "games/target/cloud_worksheet.h"
#include "games/target/football_worksheet.h"
#include "games/target/hidden_object.h"
#include "games/target/pulka_bubble.h"
#include "tracing/shapes/Tracing_Shape_1.h"
#include "tracing/shapes/Tracing_Shape_10.h"
#include "tracing/shapes/Tracing_Shape_11.h"
#include "tracing/shapes/Tracing_Shape_12.h"
#include "tracing/shapes/Tracing_Shape_13.h"
#include "tracing/shapes/Tracing_Shape_14.h"
#include "tracing/shapes/Tracing_Shape_15.h"
#include "tracing/shapes/Tracing_Shape_16.h"
#include "tracing/shapes/Tracing_Shape_2.h"
#include "tracing/shapes/Tracing_Shape_3.h"
#include "tracing/shapes/Tracing_Shape_4.h"
#include "tracing/shapes/Tracing_Shape_5.h"
#include "tracing/shapes/Tracing_Shape_6.h"
#include "tracing/shapes/Tracing_Shape_7.h"
#include "tracing/shapes/Tracing_Shape_8.h"
#include "tracing/shapes/Tracing_Shape_9.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace engine;
using K = SceneArg::Kind;

namespace {

// The parameter kinds a header's createScene takes, without needing its body.
#define SHAPE_OF(cls) {#cls, scene_call::Signature<decltype(&cls::createScene)>::shape()}

// Maps each class name to the parameter kinds read from its header. The signature is taken with
// decltype, so a class whose createScene is overloaded would not compile here. A name listed twice
// is kept once, so the size of the map counts distinct classes.
const std::map<std::string, std::vector<K>>& headerShapes() {
    // Built on the first call and shared afterwards. Callers compare an iterator from one call
    // with end() from another, which is valid only because both refer to this same map.
    static const std::map<std::string, std::vector<K>> shapes = {
        SHAPE_OF(Bhel_Maker), SHAPE_OF(ColorFill), SHAPE_OF(DressUp), SHAPE_OF(Flash_Card),
        SHAPE_OF(color_flashcard), SHAPE_OF(flashcard_alphabet), SHAPE_OF(pulka_bath_view), SHAPE_OF(wash_view),
        SHAPE_OF(Ascending_Descending), SHAPE_OF(Board_MissingNumber), SHAPE_OF(Less_Then_Greater_Then),
        SHAPE_OF(Magic_MissingNumber), SHAPE_OF(Seashow_Balance), SHAPE_OF(TV_MissingNumber),
        SHAPE_OF(Tens_Ones_Units), SHAPE_OF(counting_number_boat), SHAPE_OF(jigso_pattern_1),
        SHAPE_OF(Car_Reparing_Jigshow), SHAPE_OF(Car_Reparing_MatchPair), SHAPE_OF(FlipCards_Pattern_1),
        SHAPE_OF(JigsawPuzzel), SHAPE_OF(house_connect_lock), SHAPE_OF(house_lock_jigso), SHAPE_OF(road_jigso),
        SHAPE_OF(road_making), SHAPE_OF(Tijori_Tence_Once), SHAPE_OF(Tijori_Worksheet_Jigshow),
        SHAPE_OF(Tijori_Worksheet_MatchPair), SHAPE_OF(MatchTheShedow), SHAPE_OF(Fill_The_Blank),
        SHAPE_OF(Magic_FillBlanks), SHAPE_OF(Magic_OddOneOut), SHAPE_OF(New_House_QusAns), SHAPE_OF(New_Small_Big),
        SHAPE_OF(SentenceMaking), SHAPE_OF(blank_ex), SHAPE_OF(new_car_select_answer),
        SHAPE_OF(new_road_select_answer), SHAPE_OF(new_tijori_select_answer), SHAPE_OF(odd_one_out_tv),
        SHAPE_OF(school_sentence), SHAPE_OF(select_answer), SHAPE_OF(sorting_patten_pichkari),
        SHAPE_OF(Cloud_Train), SHAPE_OF(FillTheTrain), SHAPE_OF(Pylka_Boat), SHAPE_OF(Snail_TrainFill),
        SHAPE_OF(Sorting_SuperMarket), SHAPE_OF(TrainView_Missing), SHAPE_OF(sorting_pattern_1),
        SHAPE_OF(sorting_pattern_2), SHAPE_OF(CricketView), SHAPE_OF(JumpAndCollect), SHAPE_OF(Run_And_Jump),
        SHAPE_OF(animal_jigso), SHAPE_OF(ballon_worksheet), SHAPE_OF(bannyhole_worksheet),
        SHAPE_OF(bubble_shankh_worksheet), SHAPE_OF(bubble_worksheet), SHAPE_OF(cloud_worksheet),
        SHAPE_OF(football_worksheet), SHAPE_OF(hidden_object), SHAPE_OF(pulka_bubble), SHAPE_OF(Tracing_Shape_1),
        SHAPE_OF(Tracing_Shape_2), SHAPE_OF(Tracing_Shape_3), SHAPE_OF(Tracing_Shape_4), SHAPE_OF(Tracing_Shape_5),
        SHAPE_OF(Tracing_Shape_6), SHAPE_OF(Tracing_Shape_7), SHAPE_OF(Tracing_Shape_8), SHAPE_OF(Tracing_Shape_9),
        SHAPE_OF(Tracing_Shape_10), SHAPE_OF(Tracing_Shape_11), SHAPE_OF(Tracing_Shape_12),
        SHAPE_OF(Tracing_Shape_13), SHAPE_OF(Tracing_Shape_14), SHAPE_OF(Tracing_Shape_15),
        SHAPE_OF(Tracing_Shape_16),
    };
    return shapes;
}

Scene* namedScene(const char* name) {
    Scene* s = Scene::create();
    s->setName(name);
    return s;
}

// Stand-ins for games, one per kind of parameter handling.
struct KeepsThePointer {
    // Holds the address, not a copy of the text, so reading it after the call works only if the
    // registering side keeps the string alive. Being static, it also keeps its value from one test
    // to the next.
    static inline const char* kept = nullptr;
    static Scene* createScene(const char* key) {
        kept = key;
        return namedScene("KeepsThePointer");
    }
};
// Stands for the scenes that take a key array as a bare pointer, a start index and a count. The
// pointer carries no length, so a count larger than the array would read past its end; the adaptor
// has to refuse it before this function runs.
struct TakesKeys {
    // Copies of the keys, so they can be compared after the array passed in is gone.
    static inline std::vector<std::string> seen;
    // Starts at -1, which no accepted call passes, so a 0 seen later must come from a real call.
    static inline int index = -1;
    static Scene* createScene(std::string* keys, int start, int count) {
        seen.assign(keys, keys + count); // reads exactly count keys
        index = start;
        return namedScene("TakesKeys");
    }
};
// Has one parameter of each single-value kind, and takes its text as std::string where
// KeepsThePointer takes a const char*. Both count as the Text kind.
struct TakesValues {
    static inline std::string seen;
    static Scene* createScene(int n, char sign, bool phonic, std::string key) {
        // The sign is appended as a character, not as a number, so 31, 61, false and a key k come
        // out as "31 = false k".
        seen = std::to_string(n) + " " + sign + " " + (phonic ? "true" : "false") + " " + key;
        return namedScene("TakesValues");
    }
};

// Builds arguments in the order TakesKeys expects. The count is given apart from the list so that
// a test can make the two disagree, such as 3 for 2 keys.
SceneArgs keysArgs(std::vector<std::string> keys, int index, int count) {
    return {SceneArg::ofList(std::move(keys)), SceneArg::ofInt(index), SceneArg::ofInt(count)};
}

// Returns Key_1 up to Key_n. All keys differ, so a lost, repeated or swapped one shows up in a
// comparison.
std::vector<std::string> numberedKeys(int n) {
    std::vector<std::string> keys;
    for (int i = 1; i <= n; ++i)
        keys.push_back("Key_" + std::to_string(i));
    return keys;
}

// Surrounds each test with a harness reset, since the registry and the log are reached through
// static or free functions and not through objects the test owns.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        Harness::resetAll();
        // Without this, logContains could match a line that was logged before the test began.
        clearLoggedLines();
    }
    void TearDown() override { Harness::resetAll(); }
};

} // namespace

// Compares the shape table with the real headers in both directions: the loop finds a table entry
// whose header is missing or differs, and the size check finds a header that the table lacks.
TEST_F(RegistryTest, EveryClassHeaderDeclaresTheShapeTheCatalogueCalls) {
    std::set<std::string> covered;
    for (const SceneShape& shape : sceneShapes()) {
        const std::string name(shape.sceneClass);
        if (name == "Letter_Tracing")
            continue; // declared with letter tracing
        auto it = headerShapes().find(name);
        // Stops the test before the iterator is dereferenced when a class has no entry.
        ASSERT_NE(it, headerShapes().end()) << name;
        EXPECT_EQ(it->second, sceneArgKinds(shape)) << name;
        covered.insert(name);
    }
    // Every covered name was found in the header map, so equal sizes mean that no header is left
    // without a table entry.
    EXPECT_EQ(covered.size(), headerShapes().size());
    // Fixes the total, so that dropping a class from both the table and the header list is still
    // noticed. Adding a class to both means raising this number.
    EXPECT_EQ(covered.size(), 79u);
}

// Registering the catalogue's classes must fill in their shapes without replacing a builder that
// is already there.
TEST_F(RegistryTest, CatalogueClassesAreRegisteredNotBuiltAndABuiltOneStays) {
    // Puts each class into a known state, with no builder and an empty shape. The shapes checked
    // further down must therefore come from registerCatalogueClasses and not from an earlier
    // registration.
    for (const SceneShape& shape : sceneShapes())
        SceneRegistry::add(std::string(shape.sceneClass), {}, nullptr);
    // Makes Flash_Card the one built class. It has to come after the loop, which registers the
    // same name with a null builder.
    SceneRegistry::add("Flash_Card", {K::Text}, [](const SceneArgs&) { return namedScene("Flash_Card"); });

    registerCatalogueClasses();
    // The second call is deliberate: repeating the registration must leave the same result.
    registerCatalogueClasses();
    for (const SceneShape& shape : sceneShapes()) {
        const std::string name(shape.sceneClass);
        const SceneClass* cls = SceneRegistry::find(name);
        ASSERT_NE(cls, nullptr) << name;
        EXPECT_EQ(cls->built(), name == "Flash_Card") << name;
        EXPECT_EQ(cls->shape, sceneArgKinds(shape)) << name;
    }
    // Two ints are what this class takes, so the null result comes from the missing builder and
    // not from a misfit, as the logged line confirms.
    EXPECT_EQ(SceneRegistry::create("ballon_worksheet", {SceneArg::ofInt(1), SceneArg::ofInt(17)}), nullptr);
    EXPECT_TRUE(logContains("not built yet: ballon_worksheet"));
    // The loop above compares the registry with the table it was filled from. These shapes are
    // written out by hand, so a mistake in the table itself shows as well.
    EXPECT_EQ(SceneRegistry::find("New_Small_Big")->shape, (std::vector<K>{K::TextArray, K::Int, K::Int}));
    EXPECT_EQ(SceneRegistry::find("Tijori_Tence_Once")->shape, (std::vector<K>{K::Int, K::Char}));
    EXPECT_EQ(SceneRegistry::find("JumpAndCollect")->shape, (std::vector<K>{K::Int, K::Text, K::Bool}));
    EXPECT_TRUE(SceneRegistry::find("pulka_bath_view")->shape.empty());
}

// Covers the five argument kinds in one list, so a changed order or kind makes the comparison
// fail. The text is a three-byte UTF-8 character that must arrive byte for byte, and the int is
// negative to show that its sign survives.
TEST_F(RegistryTest, CatalogueArgumentsBecomeRegistryArguments) {
    const std::vector<CatalogueArg> args = {CatalogueArg::makeText("\xE0\xA4\x85"), CatalogueArg::makeInt(-3),
                                            CatalogueArg::makeChar('='), CatalogueArg::makeBool(true),
                                            CatalogueArg::makeTextArray({"a", "b"})};
    const SceneArgs expected = {SceneArg::ofText("\xE0\xA4\x85"), SceneArg::ofInt(-3), SceneArg::ofChar('='),
                                SceneArg::ofBool(true), SceneArg::ofList({"a", "b"})};
    EXPECT_EQ(toSceneArgs(args), expected);
}

// A game that keeps the pointer it is given still sees its key after the
// arguments it came from are gone.
TEST_F(RegistryTest, TextPointersOutliveTheCall) {
    // Only the function is given; the shape is worked out from its signature, where const char*
    // becomes Text.
    registerBuiltScene<&KeepsThePointer::createScene>("FillTheTrain");
    EXPECT_EQ(SceneRegistry::find("FillTheTrain")->shape, std::vector<K>{K::Text});
    {
        // The text is joined at run time, so it lives in this argument and not in a literal that
        // would last for the whole program. The argument is destroyed at the end of the block,
        // before the kept pointer is read.
        SceneArgs args = {SceneArg::ofText(std::string("Cooked_") + "Uncooked")};
        ASSERT_NE(SceneRegistry::create("FillTheTrain", args), nullptr);
    }
    EXPECT_STREQ(KeepsThePointer::kept, "Cooked_Uncooked");
    const char* first = KeepsThePointer::kept;
    ASSERT_NE(SceneRegistry::create("FillTheTrain", {SceneArg::ofText("Cooked_Uncooked")}), nullptr);
    // Compares addresses, not characters. Opening a scene again with equal text must hand out the
    // same stored string, so repeated openings do not add a copy each time.
    EXPECT_EQ(KeepsThePointer::kept, first);
}

// Checks that each value is converted to its parameter's type, and that a value too large for that
// type is refused instead of being cut down.
TEST_F(RegistryTest, ValuesArriveWithTheirOwnTypes) {
    registerBuiltScene<&TakesValues::createScene>("TakesValues");
    EXPECT_EQ(SceneRegistry::find("TakesValues")->shape, (std::vector<K>{K::Int, K::Char, K::Bool, K::Text}));
    ASSERT_NE(SceneRegistry::create("TakesValues", {SceneArg::ofInt(31), SceneArg::ofChar(61), SceneArg::ofBool(false),
                                                    SceneArg::ofText("\xE0\xA4\x9B")}),
              nullptr);
    EXPECT_EQ(TakesValues::seen, "31 = false \xE0\xA4\x9B");

    // 1 << 33 is 8589934592, and its low 32 bits are all zero, so plain narrowing would pass it on
    // as 0. In the same way 300 cut to eight bits is 44, a comma. The messages count arguments
    // from 1.
    const struct {
        SceneArgs args;
        const char* logged;
    } misfits[] = {
        {{SceneArg::ofInt(int64_t{1} << 33), SceneArg::ofChar(61), SceneArg::ofBool(false), SceneArg::ofText("x")},
         "argument 1 is out of the int range"},
        {{SceneArg::ofInt(1), SceneArg::ofChar(300), SceneArg::ofBool(false), SceneArg::ofText("x")},
         "argument 2 is not a char"},
    };
    for (const auto& m : misfits) {
        SCOPED_TRACE(m.logged);
        // Cleared for each case, so a line logged by the case before cannot satisfy the check
        // below.
        clearLoggedLines();
        EXPECT_EQ(SceneRegistry::create("TakesValues", m.args), nullptr);
        EXPECT_TRUE(logContains(std::string("arguments do not fit TakesValues: ") + m.logged));
    }
}

// Key arrays reach the scene in a container sized by the count, and a count the
// scene has no room for opens nothing.
TEST_F(RegistryTest, KeyArraysAreSizedByTheCountAndCheckedAgainstTheRoom) {
    // The same function is registered under two names, which shows that the room for keys belongs
    // to the class name and cannot be read from the signature.
    registerBuiltScene<&TakesKeys::createScene>("SentenceMaking"); // room for 20 keys
    registerBuiltScene<&TakesKeys::createScene>("New_Small_Big");  // room for 50 keys
    EXPECT_EQ(SceneRegistry::find("SentenceMaking")->shape, (std::vector<K>{K::TextArray, K::Int, K::Int}));

    ASSERT_NE(SceneRegistry::create("SentenceMaking", keysArgs({"Game_1", "Game_2", "Game_3"}, 0, 3)), nullptr);
    EXPECT_EQ(TakesKeys::seen, (std::vector<std::string>{"Game_1", "Game_2", "Game_3"}));
    EXPECT_EQ(TakesKeys::index, 0);
    // Exactly 20 keys fill the room and are still accepted; the limit is inclusive.
    ASSERT_NE(SceneRegistry::create("SentenceMaking", keysArgs(numberedKeys(20), 0, 20)), nullptr);
    EXPECT_EQ(TakesKeys::seen, numberedKeys(20));
    // One key more than SentenceMaking takes is fine here, as this class has room for 50.
    ASSERT_NE(SceneRegistry::create("New_Small_Big", keysArgs(numberedKeys(21), 0, 21)), nullptr);
    EXPECT_EQ(TakesKeys::seen.size(), 21u);

    // Each case breaks one rule: the count may not exceed the class's room, must be at least 1 and
    // no more than the keys given, and the start index must point at a key. With 2 keys the valid
    // starts are 0 and 1, so 2 and -1 fall just outside.
    const struct {
        const char* cls;
        SceneArgs args;
        const char* logged;
    } misfits[] = {
        {"SentenceMaking", keysArgs(numberedKeys(21), 0, 21), "key count 21 above the scene's room for 20"},
        {"New_Small_Big", keysArgs(numberedKeys(51), 0, 51), "key count 51 above the scene's room for 50"},
        {"SentenceMaking", keysArgs(numberedKeys(2), 0, 3), "key count 3 for 2 keys"},
        {"SentenceMaking", keysArgs(numberedKeys(2), 0, 0), "key count 0 for 2 keys"},
        {"SentenceMaking", keysArgs(numberedKeys(2), 2, 2), "start index 2 outside the keys"},
        {"SentenceMaking", keysArgs(numberedKeys(2), -1, 2), "start index -1 outside the keys"},
    };
    for (const auto& m : misfits) {
        SCOPED_TRACE(m.logged);
        clearLoggedLines();
        // The earlier successful calls left keys in this static list. Emptying it lets the check
        // below show that a refused call never handed its keys to the scene.
        TakesKeys::seen.clear();
        EXPECT_EQ(SceneRegistry::create(m.cls, m.args), nullptr);
        EXPECT_TRUE(TakesKeys::seen.empty());
        EXPECT_TRUE(logContains(std::string("arguments do not fit ") + m.cls + ": " + m.logged));
    }
}
