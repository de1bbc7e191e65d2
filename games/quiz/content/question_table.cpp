/*
 * Builds quiz questions in code: four lists of entry keys, and for a key its text, word cards,
 * number of the right card and picture. questionFor is the centre: it looks the key up among the
 * one-off questions, then goes by prefix to the builders for counting, shapes, plant parts and
 * articles, and leaves the rest to the general table. Each route ends in withAnswers, which places
 * the right card by a hash of the key, so a key gives the same layout on every run.
 * contentPictures sends the listed keys through questionFor to gather picture names.
 */
#include "games/quiz/content/question_table.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>

namespace quiz_content {

namespace {

// The stem must bring its own underscore, and numbers are written without padding: "Game_" with
// {2, 3} gives "Game_2" and "Game_3". trailingNumber later reads the number back from behind that
// underscore.
std::vector<std::string> numbered(const char* stem, std::initializer_list<int> numbers) {
    std::vector<std::string> keys;
    for (int n : numbers) keys.push_back(std::string(stem) + std::to_string(n));
    return keys;
}

// Keeps the order of the parts and of the keys inside them; a key given twice stays twice.
std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// ---- the entries of each file (the worksheets pass these names)
const std::vector<ContentFile> kFiles = {
    {"New_CarQueAns.plist", "car",
     join({numbered("Game_", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 29, 30, 31,
                              32, 33, 34, 35, 36, 37, 38, 39, 40}),
           {"WINTER_SEASON", "PLANT_PART_ROOT", "PLANT_PART_STEM", "PLANT_PART_LEAF", "PLANT_PART_FLOWER",
            "PLANT_PART_FRUIT", "2D_SHAPE_RECTANGLE", "2D_SHAPE_STAR", "2D_SHAPE_OVAL", "2D_SHAPE_SEMICIRCLE",
            "2D_SHAPE_PENTAGON", "2D_SHAPE_HEXAGON", "2D_SHAPE_CUBE", "2D_SHAPE_PYRAMID", "2D_SHAPE_CONE",
            "2D_SHAPE_SPHERE", "2D_SHAPE_CYLINDER", "ARTICLE_AN_1", "ARTICLE_A_1", "ARTICLE_AN_2", "ARTICLE_THE_1",
            "ARTICLE_THE_2", "ARTICLE_THE_3", "ARTICLE_A_3", "ARTICLE_AN_3", "ARTICLE_THE_4", "OPPOSITE_COLD",
            "OPPOSITE_HUGE"},
           numbered("COUNTING_", {11, 15, 19, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 33, 37, 41, 42, 43, 44, 45,
                                  46, 47})})},
    {"New_TijoryQueAns.plist", "safe",
     join({numbered("Game_", {1, 2, 4, 5, 7, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27,
                              29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50,
                              51, 52, 53, 54, 55}),
           {"Plant_part_Leaft", "Plant_part_Root", "Plant_part_Flower", "Article_a", "Article_an", "Article_the"},
           numbered("Number_", {24, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 46, 50})})},
    {"new_road_QueAns.plist", "river",
     join({numbered("Game_", {5, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 28, 29, 30,
                              31, 32, 33, 34, 35, 36}),
           {"Sweet", "Sour", "Salty", "Bitter", "hand", "Leg", "Head", "brain", "heart", "kidney", "flower", "root",
            "low_high", "black_white"},
           numbered("number_", {30, 32, 34, 38, 42, 44, 48})})},
    {"house_QueAns.plist", "house",
     join({numbered("Game_", {12, 16, 18, 19, 20, 23, 26, 31, 32, 33, 34, 35, 36, 37, 38, 39, 41, 42, 43}),
           {"Leg", "Hand", "Head", "leaf", "fruit", "tall_short"}, numbered("number_", {35, 39, 45, 49})})},
};

// A whole number from the key's text, so an entry's layout never depends on run order.
unsigned keyHash(const std::string& key) {
    // Unsigned arithmetic wraps on overflow by definition, which this hash relies on; a signed
    // type would make the multiplication undefined. Changing either constant moves the right card
    // of existing entries.
    unsigned h = 2166136261u;
    // Reading the bytes as unsigned char keeps values above 127 from being sign-extended, which
    // would make the result depend on the platform's char.
    for (unsigned char c : key) h = (h ^ c) * 16777619u;
    return h;
}

// The right card goes to a place the key picks; the others keep their order.
Question withAnswers(std::string text, std::string right, std::vector<std::string> others, const std::string& key,
                     Illustration ill = {}) {
    Question q;
    q.text = std::move(text);
    q.illustration = std::move(ill);
    const int cards = static_cast<int>(others.size()) + 1;
    // Card numbers start at 1. With two wrong cards there are three places, so a hash remainder of
    // 0, 1 or 2 gives right = 1, 2 or 3. The count is taken from others before the move below
    // empties it.
    q.right = 1 + static_cast<int>(keyHash(key) % static_cast<unsigned>(cards));
    q.answers = std::move(others);
    // right - 1 is at most the number of wrong cards, so the insert position is at the latest
    // end(), where the right card simply goes last.
    q.answers.insert(q.answers.begin() + (q.right - 1), std::move(right));
    return q;
}

// ---- counting: copies of one thing, the count and its neighbours as cards
const char* const kCountThings[] = {"apple", "ball", "star", "flower"};

// The number also picks the thing, so numbers four apart show the same picture. For 11, 11 % 4 is
// 3: the text asks for flowers, the wrong cards are 10, 12 and 13, and the picture is repeated 11
// times. The plural is a bare "s", so new things must form theirs that way.
Question counting(int n, const std::string& key) {
    const std::string thing = kCountThings[static_cast<size_t>(n) % 4];
    std::vector<std::string> others = {std::to_string(n - 1), std::to_string(n + 1), std::to_string(n + 2)};
    return withAnswers("How many " + thing + "s can you count?", std::to_string(n), others, key,
                       {"quiz_" + thing + ".png", n});
}

// ---- shapes: one large shape, its name among two others
const char* const kShapes[] = {"circle", "square", "triangle", "rectangle", "star", "oval", "semicircle", "pentagon",
                               "hexagon", "cube", "pyramid", "cone", "sphere", "cylinder"};

Question shape(const std::string& name, const std::string& key) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const size_t n = std::size(kShapes);
    // If the name is not in the table, at ends up equal to n; the remainders below still give
    // valid indexes, 3 and 7, and the name itself stays the right card.
    size_t at = 0;
    while (at < n && lower != kShapes[at]) ++at;
    // With 14 shapes, steps of 3 and 7 never land on the shape itself or on each other. Rectangle
    // at 3 gets 6 and 10, semicircle and pyramid; cylinder at 13 wraps to 2 and 6, triangle and
    // semicircle. Check the steps again when the table's length changes: at 7 entries the second
    // step would return to the right answer.
    std::vector<std::string> others = {kShapes[(at + 3) % n], kShapes[(at + 7) % n]};
    return withAnswers("What is the name of this shape?", lower, others, key, {"quiz_shape_" + lower + ".png", 1});
}

// ---- plant parts, on a picture of the whole plant
const std::map<std::string, std::string> kPlantParts = {
    {"root", "Which part of the plant grows under the ground?"},
    {"stem", "Which part of the plant holds it up?"},
    {"leaf", "Which part of the plant is green and flat?"},
    {"flower", "Which part of the plant is bright and smells sweet?"},
    {"fruit", "Which part of the plant holds the seeds?"},
};

Question plantPart(const std::string& part, const std::string& key) {
    // The map iterates in alphabetical order, so the wrong cards are the first two names other
    // than the part: root gets flower and fruit, flower gets fruit and leaf.
    std::vector<std::string> others;
    for (const auto& [name, text] : kPlantParts)
        if (name != part && others.size() < 2) others.push_back(name);
    // at() throws std::out_of_range for a part the map lacks, so callers must pass one of its
    // lower-case names.
    return withAnswers(kPlantParts.at(part), part, others, key, {"quiz_plant.png", 1});
}

// ---- articles: a word with its picture, the blank before it
struct ArticleRow {
    const char* article;
    const char* word;
    const char* picture;
};
const ArticleRow kArticles[] = {
    {"an", "apple", "quiz_apple.png"}, {"an", "egg", "quiz_egg.png"},  {"an", "owl", "quiz_owl.png"},
    {"a", "ball", "quiz_ball.png"},    {"a", "cat", "quiz_cat.png"},   {"a", "kite", "quiz_kite.png"},
    {"the", "sun", "quiz_sun.png"},    {"the", "moon", "quiz_moon.png"}, {"the", "star", "quiz_star.png"},
    {"the", "flower", "quiz_flower.png"},
};

Question article(const std::string& which, int n, const std::string& key) {
    // Holds pointers into the constant table, so nothing is copied. which must be "a", "an" or
    // "the" in lower case: with no matching row the remainder below would divide by zero.
    std::vector<const ArticleRow*> rows;
    for (const ArticleRow& r : kArticles)
        if (which == r.article) rows.push_back(&r);
    // Entry numbers count from 1 and wrap round the matching rows. A key without a number arrives
    // as 0 and is raised to the first row, so "Article_an" shows the apple, as ARTICLE_AN_1 does,
    // and ARTICLE_AN_2 the egg.
    const ArticleRow& r = *rows[static_cast<size_t>(std::max(n - 1, 0)) % rows.size()];
    std::vector<std::string> others;
    for (const char* a : {"a", "an", "the"})
        if (which != a) others.emplace_back(a);
    const std::string text = which == "the" ? "Fill in the blank: ___ " + std::string(r.word) + " is in the sky."
                                            : "Fill in the blank: ___ " + std::string(r.word);
    return withAnswers(text, which, others, key, {r.picture, 1});
}

// ---- named one-off questions
struct Named {
    // Compared with the whole key, case included, so "hand" and "Hand" are separate rows with
    // different wrong cards.
    const char* key;
    const char* text;
    const char* right;
    std::vector<std::string> others;
    // An empty string means no picture. It must not be null, because questionFor reads its first
    // character.
    const char* picture;
};
const std::vector<Named> kNamed = {
    {"WINTER_SEASON", "What do we wear in winter?", "sweater", {"shorts", "sandals"}, ""},
    {"OPPOSITE_COLD", "What is the opposite of cold?", "hot", {"wet", "slow"}, ""},
    {"OPPOSITE_HUGE", "What is the opposite of huge?", "tiny", {"tall", "loud"}, ""},
    {"Sweet", "Which one tastes sweet?", "honey", {"lemon", "chips"}, ""},
    {"Sour", "Which one tastes sour?", "lemon", {"honey", "coffee"}, ""},
    {"Salty", "Which one tastes salty?", "chips", {"sugar", "lemon"}, ""},
    {"Bitter", "Which one tastes bitter?", "bitter gourd", {"honey", "mango"}, ""},
    {"hand", "Which body part do we hold a pencil with?", "hand", {"foot", "ear"}, ""},
    {"Hand", "Which body part do we hold a pencil with?", "hand", {"nose", "knee"}, ""},
    {"Leg", "Which body part do we walk with?", "legs", {"hands", "eyes"}, ""},
    {"Head", "Which body part do we wear a cap on?", "head", {"hand", "foot"}, ""},
    {"brain", "Which part of the body helps us think?", "brain", {"heart", "lungs"}, ""},
    {"heart", "Which part of the body pumps the blood?", "heart", {"brain", "stomach"}, ""},
    {"kidney", "Which part of the body cleans the blood?", "kidneys", {"eyes", "teeth"}, ""},
    {"low_high", "A kite flies ___ in the sky.", "high", {"low"}, "quiz_kite.png"},
    {"black_white", "What colour is milk?", "white", {"black", "red"}, ""},
    {"tall_short", "A giraffe has a ___ neck.", "long", {"short"}, ""},
};

// ---- general questions for the numbered games
struct General {
    const char* text;
    const char* right;
    std::vector<std::string> others;
    const char* picture;
};
// Numbered games reach a row by position, so inserting, removing or reordering rows changes what
// existing Game_ keys ask. The rows about counting stars and flowers are also recognised by their
// opening words in questionFor, and their right answer must be a number.
const std::vector<General> kGeneral = {
    {"What colour is the sky?", "blue", {"green", "pink"}, "quiz_sun.png"},
    {"Which animal says moo?", "cow", {"cat", "duck"}, ""},
    {"What comes after 7?", "8", {"6", "9"}, ""},
    {"Which one is a fruit?", "apple", {"chair", "shoe"}, "quiz_apple.png"},
    {"What shape is a ball?", "sphere", {"cube", "cone"}, "quiz_ball.png"},
    {"How many legs does a cat have?", "4", {"2", "6"}, "quiz_cat.png"},
    {"Which one can fly?", "bird", {"fish", "cow"}, "quiz_kite.png"},
    {"What do we see at night?", "moon", {"rainbow", "sun"}, "quiz_moon.png"},
    {"What colour is a banana?", "yellow", {"blue", "black"}, ""},
    {"Which day comes after Monday?", "Tuesday", {"Sunday", "Friday"}, ""},
    {"Which animal lives in water?", "fish", {"lion", "goat"}, ""},
    {"What do bees make?", "honey", {"milk", "bread"}, "quiz_flower.png"},
    {"How many sides does a triangle have?", "3", {"4", "5"}, "quiz_shape_triangle.png"},
    {"Which is bigger?", "elephant", {"mouse", "ant"}, ""},
    {"What do we drink?", "water", {"sand", "stone"}, ""},
    {"Which one gives us light in the day?", "sun", {"moon", "star"}, "quiz_sun.png"},
    {"What colour is grass?", "green", {"red", "purple"}, ""},
    {"Which animal barks?", "dog", {"cow", "hen"}, ""},
    {"What comes before 5?", "4", {"6", "3"}, ""},
    {"How many stars do you see?", "3", {"2", "4"}, "quiz_star.png"},
    {"Which one do we read?", "book", {"cup", "spoon"}, ""},
    {"Which bird hoots at night?", "owl", {"crow", "parrot"}, "quiz_owl.png"},
    {"Where does a fish live?", "water", {"tree", "sand"}, ""},
    {"Which one lays eggs?", "hen", {"cow", "dog"}, "quiz_egg.png"},
    {"How many flowers do you see?", "5", {"4", "6"}, "quiz_flower.png"},
};

// Reads what follows the last underscore: "ARTICLE_THE_3" gives 3. A key without an underscore
// gives 0, and so does one ending in letters, since atoi returns 0 when no digits lead.
int trailingNumber(const std::string& key) {
    const size_t u = key.rfind('_');
    return u == std::string::npos ? 0 : std::atoi(key.c_str() + u + 1);
}

// Searching backwards from position 0 can match only at the start, so the rest of the string is
// not scanned.
bool startsWith(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

} // namespace

const std::vector<ContentFile>& contentFiles() { return kFiles; }

Question questionFor(const std::string& key) {
    // The one-off rows come first because keys such as "low_high" match no prefix and would
    // otherwise end in the general table.
    for (const Named& n : kNamed)
        if (key == n.key) return withAnswers(n.text, n.right, n.others, key, {n.picture, *n.picture ? 1 : 0});
    const int n = trailingNumber(key);
    if (startsWith(key, "COUNTING_") || startsWith(key, "Number_") || startsWith(key, "number_"))
        return counting(n, key);
    if (startsWith(key, "2D_SHAPE_")) return shape(key.substr(9), key);
    if (startsWith(key, "PLANT_PART_") || startsWith(key, "Plant_part_")) {
        std::string part = key.substr(11);
        std::transform(part.begin(), part.end(), part.begin(), [](unsigned char c) { return std::tolower(c); });
        // The key "Plant_part_Leaft" ends in this spelling; without the mapping the lookup in
        // plantPart would throw.
        if (part == "leaft") part = "leaf";
        return plantPart(part, key);
    }
    if (key == "flower" || key == "root" || key == "leaf" || key == "fruit") return plantPart(key, key);
    if (startsWith(key, "ARTICLE_") || startsWith(key, "Article_")) {
        // Cuts the article out of the key: "ARTICLE_AN_2" becomes "AN_2", then "AN", then "an".
        // "Article_the" has no second underscore and is kept whole. The number was already read
        // from the full key.
        std::string which = key.substr(8);
        const size_t u = which.find('_');
        if (u != std::string::npos) which = which.substr(0, u);
        std::transform(which.begin(), which.end(), which.begin(), [](unsigned char c) { return std::tolower(c); });
        return article(which, n, key);
    }
    // The number wraps round the 25 rows, so Game_5 and Game_30 ask the same question, though the
    // right card may stand elsewhere because the full key is hashed. A key no branch recognises
    // also lands here, without an error.
    const General& g = kGeneral[static_cast<size_t>(n) % kGeneral.size()];
    Illustration ill{g.picture, *g.picture ? 1 : 0};
    // The counting questions among them show that many copies.
    if (std::string(g.text).rfind("How many stars", 0) == 0 || std::string(g.text).rfind("How many flowers", 0) == 0)
        ill.count = std::atoi(g.right);
    return withAnswers(g.text, g.right, g.others, key, ill);
}

std::vector<std::string> contentPictures() {
    // The set drops repeats, as many entries share a picture, and returns the names sorted.
    std::set<std::string> names;
    for (const char* scenery : {"car", "safe", "road", "house"}) {
        names.insert(std::string(scenery) + "_quiz_panel.png");
        names.insert(std::string(scenery) + "_quiz_card.png");
    }
    for (const ContentFile& f : kFiles)
        for (const std::string& k : f.keys) {
            const Question q = questionFor(k);
            if (!q.illustration.picture.empty()) names.insert(q.illustration.picture);
        }
    return {names.begin(), names.end()};
}

} // namespace quiz_content
