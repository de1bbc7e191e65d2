/*
 * Maps scene class names to their createScene parameters in a constant table and checks catalogue
 * arguments against it. A list of rows goes through checkCatalogueRows to checkCatalogueRow, which
 * turns a random row into concrete arguments for the draws it tries, and on to checkSceneArgs,
 * which looks the class up. Problems travel back as text, each level adding its own context (the
 * argument, then r, then the worksheet), and an empty string means a fit. The key limits in the
 * table also serve sceneCallProblem when a scene is opened.
 */
#include "router/scene_shapes.h"

#include <algorithm>

namespace {

using P = SceneParam;

// SceneShape keeps only a span, so the parameter lists are named arrays with static storage; the
// spans in the table stay valid for the whole run.
constexpr SceneParam kCStr[] = {P::CString};
constexpr SceneParam kStr[] = {P::String};
constexpr SceneParam kInt[] = {P::Int};
constexpr SceneParam kIntInt[] = {P::Int, P::Int};
constexpr SceneParam kIntIntInt[] = {P::Int, P::Int, P::Int};
constexpr SceneParam kCStrInt[] = {P::CString, P::Int};
// Rows with this list also need maxKeys. Left at its default of 0, it would make every key count
// fail the room check.
constexpr SceneParam kKeys[] = {P::StringArray, P::Int, P::Int};
constexpr SceneParam kIntStrBool[] = {P::Int, P::String, P::Bool};
constexpr SceneParam kIntChar[] = {P::Int, P::Char};

// C++ has no zero-length arrays, so a createScene without parameters is described by an empty
// span.
constexpr std::span<const SceneParam> kNoParams{};

// Sorted by name (byte order) for the binary search below.
constexpr SceneShape kShapes[] = {
    {"Ascending_Descending", kCStrInt},
    {"Bhel_Maker", kNoParams},
    {"Board_MissingNumber", kCStrInt},
    {"Car_Reparing_Jigshow", kCStr},
    {"Car_Reparing_MatchPair", kCStr},
    {"Cloud_Train", kCStr},
    {"ColorFill", kInt},
    {"CricketView", kCStrInt},
    {"DressUp", kCStr},
    {"FillTheTrain", kCStr},
    {"Fill_The_Blank", kStr},
    {"Flash_Card", kCStr},
    {"FlipCards_Pattern_1", kCStr},
    {"JigsawPuzzel", kStr},
    {"JumpAndCollect", kIntStrBool},
    {"Less_Then_Greater_Then", kStr},
    {"Letter_Tracing", kCStrInt},
    {"Magic_FillBlanks", kCStrInt},
    {"Magic_MissingNumber", kCStrInt},
    {"Magic_OddOneOut", kCStrInt},
    {"MatchTheShedow", kCStr},
    {"New_House_QusAns", kCStr},
    {"New_Small_Big", kKeys, 50},
    {"Pylka_Boat", kCStr},
    {"Run_And_Jump", kCStrInt},
    {"Seashow_Balance", kCStr},
    {"SentenceMaking", kKeys, 20},
    {"Snail_TrainFill", kCStr},
    {"Sorting_SuperMarket", kCStr},
    {"TV_MissingNumber", kCStrInt},
    {"Tens_Ones_Units", kInt},
    {"Tijori_Tence_Once", kIntChar},
    {"Tijori_Worksheet_Jigshow", kCStr},
    {"Tijori_Worksheet_MatchPair", kStr},
    {"Tracing_Shape_1", kInt},
    {"Tracing_Shape_10", kInt},
    {"Tracing_Shape_11", kInt},
    {"Tracing_Shape_12", kInt},
    {"Tracing_Shape_13", kInt},
    {"Tracing_Shape_14", kInt},
    {"Tracing_Shape_15", kInt},
    {"Tracing_Shape_16", kInt},
    {"Tracing_Shape_2", kInt},
    {"Tracing_Shape_3", kInt},
    {"Tracing_Shape_4", kInt},
    {"Tracing_Shape_5", kInt},
    {"Tracing_Shape_6", kInt},
    {"Tracing_Shape_7", kInt},
    {"Tracing_Shape_8", kInt},
    {"Tracing_Shape_9", kInt},
    {"TrainView_Missing", kStr},
    {"animal_jigso", kStr},
    {"ballon_worksheet", kIntInt},
    {"bannyhole_worksheet", kIntInt},
    {"blank_ex", kIntIntInt},
    {"bubble_shankh_worksheet", kCStr},
    {"bubble_worksheet", kCStr},
    {"cloud_worksheet", kCStr},
    {"color_flashcard", kCStr},
    {"counting_number_boat", kInt},
    {"flashcard_alphabet", kStr},
    {"football_worksheet", kIntInt},
    {"hidden_object", kCStr},
    {"house_connect_lock", kInt},
    {"house_lock_jigso", kInt},
    {"jigso_pattern_1", kIntIntInt},
    {"new_car_select_answer", kCStr},
    {"new_road_select_answer", kStr},
    {"new_tijori_select_answer", kCStr},
    {"odd_one_out_tv", kIntIntInt},
    {"pulka_bath_view", kNoParams},
    {"pulka_bubble", kCStr},
    {"road_jigso", kInt},
    {"road_making", kInt},
    {"school_sentence", kKeys, 20},
    {"select_answer", kIntIntInt},
    {"sorting_patten_pichkari", kIntIntInt},
    {"sorting_pattern_1", kInt},
    {"sorting_pattern_2", kInt},
    {"wash_view", kStr},
};

// A row in the wrong place stops the build instead of making lookups miss. Byte order puts
// capitals before the underscore and the underscore before small letters, and compares digits one
// by one, so Tracing_Shape_10 comes before Tracing_Shape_2.
static_assert(std::is_sorted(std::begin(kShapes), std::end(kShapes),
                             [](const SceneShape& x, const SceneShape& y) { return x.sceneClass < y.sceneClass; }));

const char* kindName(CatalogueArg::Kind k) {
    switch (k) {
    case CatalogueArg::Text: return "text";
    case CatalogueArg::Int: return "int";
    case CatalogueArg::Char: return "char";
    case CatalogueArg::Bool: return "bool";
    case CatalogueArg::TextArray: return "text array";
    }
    return "?";
}

} // namespace

std::span<const SceneShape> sceneShapes() {
    return kShapes;
}

const SceneShape* findSceneShape(std::string_view sceneClass) {
    auto it = std::lower_bound(std::begin(kShapes), std::end(kShapes), sceneClass,
                               [](const SceneShape& s, std::string_view n) { return s.sceneClass < n; });
    // lower_bound gives the first name not less than the one sought, which need not be equal:
    // "Zoo" would land on "animal_jigso", and a name after "wash_view" on the end.
    if (it == std::end(kShapes) || it->sceneClass != sceneClass)
        return nullptr;
    return &*it;
}

// Both string forms map to Text, because the catalogue does not record how a scene takes its text;
// that difference matters only when the call is made.
CatalogueArg::Kind argKindOf(SceneParam p) {
    switch (p) {
    case SceneParam::CString:
    case SceneParam::String: return CatalogueArg::Text;
    case SceneParam::Int: return CatalogueArg::Int;
    case SceneParam::Char: return CatalogueArg::Char;
    case SceneParam::Bool: return CatalogueArg::Bool;
    case SceneParam::StringArray: return CatalogueArg::TextArray;
    }
    // Reached only for a value outside the enumerators, since the switch returns for each of them.
    return CatalogueArg::Int;
}

// Stops at the first problem. The count is compared before the loop, so params[i] is in range for
// every argument.
std::string checkSceneArgs(std::string_view sceneClass, const std::vector<CatalogueArg>& args) {
    const SceneShape* shape = findSceneShape(sceneClass);
    if (!shape)
        return "unknown scene class " + std::string(sceneClass);
    if (args.size() != shape->params.size())
        return std::string(sceneClass) + " takes " + std::to_string(shape->params.size()) + " arguments, got " +
               std::to_string(args.size());
    for (size_t i = 0; i < args.size(); ++i) {
        const CatalogueArg::Kind want = argKindOf(shape->params[i]);
        if (args[i].kind != want)
            return "argument " + std::to_string(i + 1) + " is " + kindName(args[i].kind) + ", " +
                   std::string(sceneClass) + " takes " + kindName(want);
        if (shape->params[i] == SceneParam::Bool && args[i].value != 0 && args[i].value != 1)
            return "argument " + std::to_string(i + 1) + " is not a bool value";
        if (shape->params[i] == SceneParam::StringArray) {
            // The array is followed by the start index and the key count.
            if (i + 2 >= args.size())
                return "key array without index and count";
            // The kinds of these two are checked only in later rounds of the loop. Reading value
            // early is still defined, as every CatalogueArg has one, but a text in the count's
            // place, with value 0, is reported here as key count 0.
            const int index = args[i + 1].value;
            const int count = args[i + 2].value;
            const size_t keys = args[i].texts.size();
            // Testing count < 1 first keeps a negative number from turning into a huge size_t. The
            // count must equal the number of keys, which is stricter than sceneCallProblem, where
            // a longer list is accepted.
            if (count < 1 || static_cast<size_t>(count) != keys)
                return "key count " + std::to_string(count) + " for " + std::to_string(keys) + " keys";
            if (count > shape->maxKeys)
                return "key count " + std::to_string(count) + " above the scene's room for " +
                       std::to_string(shape->maxKeys);
            // The index is zero-based: with 5 keys, 0 to 4 pass.
            if (index < 0 || index >= count)
                return "start index " + std::to_string(index) + " outside the keys";
        }
    }
    return {};
}

std::string checkCatalogueRow(const CatalogueRow& row) {
    if (!row.random)
        return checkSceneArgs(row.sceneClass, row.args);
    const RandomDraw& d = *row.random;
    // A pick list is checked value by value; a formula only changes an int, so its
    // two ends stand for the rest.
    std::vector<int> draws;
    if (d.offset) {
        draws = {d.lowest(), d.highest()};
    } else {
        // Collects at most one draw more than there are picks. With 3 picks and a range of 1 to 10
        // it tries r = 1 to 4, enough to reach an r without a pick, and a huge range costs no
        // more. The long long counter can step past INT_MAX without overflow.
        for (long long r = d.lowest(); r <= d.highest() && draws.size() <= d.picks.size(); ++r)
            draws.push_back(static_cast<int>(r));
    }
    for (int r : draws) {
        // row.args cannot be checked directly, because the drawn slot holds only a placeholder
        // there.
        auto args = resolveArgs(row, r);
        if (!args)
            return "r = " + std::to_string(r) + " gives no arguments";
        std::string why = checkSceneArgs(row.sceneClass, *args);
        if (!why.empty())
            return "r = " + std::to_string(r) + ": " + why;
    }
    return {};
}

// Errors keep the order of the rows and carry the catalogue line, so a message leads back to the
// text.
std::vector<CatalogueError> checkCatalogueRows(const std::vector<CatalogueRow>& rows) {
    std::vector<CatalogueError> out;
    for (const CatalogueRow& row : rows) {
        std::string why = checkCatalogueRow(row);
        if (!why.empty())
            out.push_back({row.line, "worksheet " + std::to_string(row.worksheet) + ": " + why});
    }
    return out;
}
