// The sentence games' exercises. Each text shows its gaps as "____"; the gaps
// of one text stand far enough apart that a word dropped on one touches no
// other's drop area (the content test checks it on the measured text).

#include "games/quiz/content/sentence_table.h"

namespace quiz_content {

namespace {

// "a + b = ____" with the sum among `cards` cards of neighbouring numbers, its place by the sum.
SentenceRow sum(const char* key, int a, int b, char op, int cards) {
    // Anything other than '+' is taken as subtraction. The result must not be negative: the
    // remainder below would then be negative too, and the answer could name a card below 1. The
    // subtraction rows keep to this by giving the larger number first.
    const int result = op == '+' ? a + b : a - b;
    // The first offset is the sum itself, and all four differ, so no two cards show the same
    // number. Three cards use the sum, one more and one less; a fourth adds two more. cards must
    // lie between 1 and 4: a larger value would read past this array, and zero would divide by
    // zero below. A result of 0 with three cards would put -1 on a card.
    const int offsets[] = {0, 1, -1, 2};
    std::vector<std::string> words;
    // Until the rotation the right number is at index 0, which is what lets shift alone tell where
    // it ends up.
    for (int i = 0; i < cards; ++i) words.push_back(std::to_string(result + offsets[i]));
    // Rotate so the sum does not always stand first.
    const int shift = result % cards;
    std::vector<std::string> turned;
    // Turns the cards right by shift places; adding cards before the remainder keeps the index
    // from going negative. For 4 + 4 with three cards the words are 8, 9, 7 and shift is 8 % 3 =
    // 2, so they become 9, 7, 8 and the answer is card 3. For 7 + 2 with four cards, 9, 10, 8, 11
    // turn by 1 into 11, 9, 10, 8 and the answer is card 2.
    for (int i = 0; i < cards; ++i) turned.push_back(words[static_cast<size_t>((i + cards - shift) % cards)]);
    // The question is built from a and b, not from the key, so the two must be kept in step by
    // hand: SUB_21_02 passes 21 and 2 and shows "21 - 2 = ____". The text has a single gap, hence
    // a single answer, and card numbers start at 1.
    return {key, std::to_string(a) + " " + op + " " + std::to_string(b) + " = ____", turned, {shift + 1}};
}

} // namespace

// A row holds the key, the text, the cards and the answers: one card number per gap, counted from
// 1, in the order the gaps stand in the text. In WORD_NUMBER_16_20 the cards are 16, 20, 26 and
// the answers 2, 1, so the first gap takes 20 and the second 16; card 26 fits neither. The number
// of answers must equal the number of gaps, or the generator reports the row and does not write
// the file. Keys name the entries in the written file, so they must be unique within this table.
const std::vector<SentenceRow>& sentenceMakingRows() {
    // Built on the first call, which is also when the sum rows are worked out, and kept until the
    // program ends, so callers may hold on to the reference.
    static const std::vector<SentenceRow> rows = {
        {"Game_1", "The cat sat on the ____.", {"mat", "cup", "sky"}, {1}},
        {"Game_2", "I drink ____ every day.", {"shoe", "milk", "car"}, {2}},
        {"Game_3", "Fish live in ____.", {"water", "trees", "sand"}, {1}},
        {"Game_5", "A bird can ____ in the sky.", {"swim", "run", "fly"}, {3}},
        {"IS_1", "The dog ____ big.", {"is", "are"}, {1}},
        {"IS_2", "She ____ my sister.", {"are", "is"}, {2}},
        {"ARE_1", "They ____ my friends.", {"is", "are"}, {2}},
        {"THIS_1", "____ is my red pen.", {"This", "These"}, {1}},
        {"THAT_1", "____ is a tall tree.", {"Those", "That"}, {2}},
        sum("ADD_4_4", 4, 4, '+', 3),
        sum("ADD_4_3", 4, 3, '+', 3),
        sum("ADD_2_4", 2, 4, '+', 3),
        sum("ADD_5_3", 5, 3, '+', 3),
        sum("ADD_4_1", 4, 1, '+', 3),
        sum("ADD_18_11", 18, 11, '+', 3),
        sum("ADD_14_11", 14, 11, '+', 3),
        sum("ADD_16_12", 16, 12, '+', 3),
        sum("ADD_9_7", 9, 7, '+', 3),
        sum("ADD_5_5", 5, 5, '+', 3),
        sum("ADD_13_13", 13, 13, '+', 3),
        sum("ADD_8_4", 8, 4, '+', 3),
        sum("SUB_4_3", 4, 3, '-', 3),
        sum("SUB_8_5", 8, 5, '-', 3),
        sum("SUB_7_1", 7, 1, '-', 3),
        sum("SUB_17_12", 17, 12, '-', 3),
        sum("SUB_21_02", 21, 2, '-', 3),
        sum("SUB_13_10", 13, 10, '-', 3),
        sum("SUB_24_13", 24, 13, '-', 3),
        {"WORD_CH_1", "I sit on a ____.", {"chair", "bed", "box"}, {1}},
        {"WORD_CH_2", "The hen has a ____.", {"chick", "cat", "cup"}, {1}},
        {"WORD_CH_3", "We ____ the ball.", {"sing", "chase", "eat"}, {2}},
        {"WORD_COMPLETE_1", "The ____ and the ____ play.", {"cat", "dog", "sun"}, {1, 2}},
        {"WORD_COMPLETE_2", "I have a ____ and a ____.", {"ball", "kite", "rain"}, {1, 2}},
        {"WORD_COMPLETE_3", "The ____ is hot, the ____ is cold.", {"sun", "ice", "hat"}, {1, 2}},
        {"WORD_GR_1", "The grass is ____.", {"green", "red", "pink"}, {1}},
        {"WORD_GR_2", "My ____ tells stories.", {"gran", "drum", "tree"}, {1}},
        {"WORD_IB_ID_1", "The baby sleeps in a ____.", {"crib", "lid", "rib"}, {1}},
        {"WORD_IB_ID_2", "Put the ____ on the pot.", {"bib", "lid", "kid"}, {2}},
        {"WORD_IB_ID_3", "The ____ is my friend.", {"kid", "rib", "lid"}, {1}},
        {"WORD_IT_IX_1", "The cat can ____ on the mat.", {"sit", "fix", "six"}, {1}},
        {"WORD_IT_IX_2", "I have ____ apples.", {"fix", "six", "hit"}, {2}},
        {"WORD_IT_IX_3", "Dad can ____ the car.", {"fix", "sit", "mix"}, {1}},
        {"WORD_MIX_2", "The ____ is on the ____.", {"cup", "mat", "sky"}, {1, 2}},
        {"WORD_MIX_3", "A ____ can ____ high.", {"frog", "jump", "pen"}, {1, 2}},
        {"WORD_MIX_4", "The ____ eats a ____.", {"goat", "leaf", "rock"}, {1, 2}},
        {"WORD_NUMBER_16_17", "Sixteen is ____, seventeen is ____.", {"16", "17", "61"}, {1, 2}},
        {"WORD_NUMBER_18_19", "Eighteen is ____, nineteen is ____.", {"18", "19", "81"}, {1, 2}},
        {"WORD_NUMBER_16_20", "Twenty is ____, sixteen is ____.", {"16", "20", "26"}, {2, 1}},
        {"WORD_NUMBER_6_8_9", "Six ____, eight ____, nine ____.", {"6", "8", "9", "7"}, {1, 2, 3}},
        {"WORD_NUMBER_7_10", "Seven is ____, ten is ____.", {"7", "10", "1"}, {1, 2}},
        {"WORD_OA_1", "The ____ sails on the sea.", {"boat", "goat", "coat"}, {1}},
        {"WORD_OA_2", "Wear your ____, it is cold.", {"road", "coat", "soap"}, {2}},
        {"WORD_SC_1", "I go to ____ by bus.", {"school", "scarf", "scale"}, {1}},
        {"WORD_SK_1", "Birds fly in the ____.", {"skin", "sky", "skip"}, {2}},
        {"WORD_SW_1", "I can ____ in the pool.", {"swim", "swing", "sweet"}, {1}},
        {"WORD_SW_2", "I play on the ____.", {"sweet", "swing", "swan"}, {2}},
        {"WORD_TH_1", "I have ____ pens.", {"three", "that", "thin"}, {1}},
        {"WORD_TH_2", "Say ____ you to mum.", {"thank", "then", "this"}, {1}},
        {"WORD_TH_3", "I ____ of you.", {"think", "three", "them"}, {1}},
        {"WORD_UM_UN_UP_1", "I play the ____.", {"drum", "sun", "cup"}, {1}},
        {"WORD_UM_UN_UP_2", "The ____ is hot.", {"cup", "sun", "gum"}, {2}},
        {"WORD_UM_UN_UP_3", "I drink from a ____.", {"drum", "run", "cup"}, {3}},
        {"WORD_U_1", "I go to town by ____.", {"bus", "bed", "box"}, {1}},
        {"WORD_U_2", "A ____ can swim.", {"duck", "dog", "cat"}, {1}},
        {"WORD_WR_1", "I ____ my name.", {"write", "wrap", "read"}, {1}},
        {"WORD_WR_2", "My watch is on my ____.", {"wrist", "wren", "neck"}, {1}},
    };
    return rows;
}

// The classroom's table. Rows follow the same rules as the sentence game's, but each offers four
// cards, which is why sum is called with 4. Keys such as Game_2 and WORD_CH_1 occur in both tables
// with their own text or cards; they do not clash because each table is written to its own file.
// The Hindi rows mark their gap with the same underscores, which is all the layout looks for.
// Short texts suit this table: the generator tries smaller font sizes until a text fits on one
// line of the board.
const std::vector<SentenceRow>& schoolSentenceRows() {
    // A static of its own, so building one table does not build the other.
    static const std::vector<SentenceRow> rows = {
        {"Game_2", "A cow gives ____.", {"milk", "eggs", "wool", "jam"}, {1}},
        {"Game_3", "The sky is ____.", {"blue", "red", "pink", "sad"}, {1}},
        {"Game_6", "I see with my ____.", {"eyes", "ears", "nose", "legs"}, {1}},
        {"Game_7", "We sleep at ____.", {"night", "noon", "lunch", "play"}, {1}},
        {"Game_8", "A dog can ____.", {"bark", "fly", "moo", "sing"}, {1}},
        {"Game_10", "Ice is very ____.", {"cold", "hot", "warm", "red"}, {1}},
        {"IS_1", "The ball ____ red.", {"is", "are", "am", "be"}, {1}},
        {"ARE_1", "We ____ in class.", {"are", "is", "am", "was"}, {1}},
        {"ARE_2", "The cats ____ asleep.", {"is", "are", "am", "was"}, {2}},
        {"THIS_1", "____ is my bag.", {"This", "These", "Those", "Are"}, {1}},
        {"THAT_1", "____ is a bird.", {"That", "Those", "These", "Are"}, {1}},
        {"THESE_1", "____ are my shoes.", {"These", "This", "That", "Is"}, {1}},
        {"THESE_2", "____ are red apples.", {"This", "That", "These", "Is"}, {3}},
        {"THOSE_1", "____ are big hills.", {"That", "Those", "This", "Is"}, {2}},
        {"THOSE_2", "____ birds are far.", {"Those", "That", "This", "A"}, {1}},
        // "These are my toys", "This is an apple", "My house is big"
        {"THESE_THOSE_MIX_1", "____ मेरे खिलौने हैं।", {"ये", "यह", "वह", "है"}, {1}},
        {"ARTICLE_A_1", "यह ____ सेब है।", {"एक", "दो", "तीन", "चार"}, {1}},
        {"WORD_HINDI_MIX_3", "मेरा ____ बड़ा है।", {"घर", "जल", "कल", "फल"}, {1}},
        sum("ADD_7_2", 7, 2, '+', 4),
        sum("ADD_1_1", 1, 1, '+', 4),
        sum("ADD_3_2", 3, 2, '+', 4),
        sum("ADD_5_4", 5, 4, '+', 4),
        sum("ADD_6_2", 6, 2, '+', 4),
        sum("ADD_12_11", 12, 11, '+', 4),
        sum("ADD_11_17", 11, 17, '+', 4),
        sum("ADD_13_15", 13, 15, '+', 4),
        sum("ADD_8_5", 8, 5, '+', 4),
        sum("ADD_8_9", 8, 9, '+', 4),
        sum("ADD_12_3", 12, 3, '+', 4),
        sum("ADD_9_9", 9, 9, '+', 4),
        sum("SUB_20_10", 20, 10, '-', 4),
        sum("SUB_24_11", 24, 11, '-', 4),
        sum("SUB_23_12", 23, 12, '-', 4),
        sum("SUB_25_11", 25, 11, '-', 4),
        {"WORD_CH_1", "I sit on a ____.", {"chair", "bed", "cap", "box"}, {1}},
        {"WORD_CH_2", "A hen has a ____.", {"chick", "cat", "pig", "cup"}, {1}},
        {"WORD_CH_3", "I eat ____.", {"chips", "rocks", "socks", "shoes"}, {1}},
        {"WORD_COMPLETE_1", "The ____ is very ____.", {"sun", "hot", "cold", "ice"}, {1, 2}},
        {"WORD_COMPLETE_2", "A ____ can ____.", {"fish", "swim", "fly", "tree"}, {1, 2}},
        {"WORD_COMPLETE_3", "I ____ a big ____.", {"see", "cat", "hat", "run"}, {1, 2}},
        {"WORD_ET_EW_1", "I have a ____.", {"pet", "new", "few", "dew"}, {1}},
        {"WORD_ET_EW_2", "A ____ can fly.", {"jet", "net", "dew", "few"}, {1}},
        {"WORD_ET_EW_3", "The bird ____ away.", {"flew", "net", "pet", "jet"}, {1}},
        {"WORD_FT_1", "Turn ____ here.", {"left", "soft", "gift", "raft"}, {1}},
        {"WORD_FT_2", "I got a ____.", {"gift", "left", "soft", "lift"}, {1}},
        {"WORD_MIX_1", "The ____ is on the ____.", {"cat", "mat", "sky", "sun"}, {1, 2}},
        {"WORD_OB_OD_1", "Corn on the ____.", {"cob", "rod", "job", "nod"}, {1}},
        {"WORD_OB_OD_2", "A fishing ____.", {"rod", "cob", "sob", "job"}, {1}},
        {"WORD_OB_OD_3", "Mum has a ____.", {"job", "rod", "cob", "pod"}, {1}},
        {"WORD_OX_OY_1", "A ____ of toys.", {"box", "boy", "fox", "toy"}, {1}},
        {"WORD_OX_OY_2", "A ____ has a tail.", {"fox", "box", "toy", "joy"}, {1}},
        {"WORD_OX_OY_3", "The ____ reads.", {"boy", "box", "fox", "toy"}, {1}},
        {"WORD_TH_1", "I have ____ pens.", {"three", "that", "thin", "then"}, {1}},
        {"WORD_TH_2", "Say ____ you.", {"thank", "then", "this", "that"}, {1}},
        {"WORD_TH_3", "I ____ hard.", {"think", "three", "this", "then"}, {1}},
        {"WORD_TR_1", "A ____ has leaves.", {"tree", "trip", "trap", "try"}, {1}},
        {"WORD_TR_2", "I go by ____.", {"train", "tree", "trap", "trip"}, {1}},
        {"WORD_US_UT_1", "I go by ____.", {"bus", "nut", "hut", "cut"}, {1}},
        {"WORD_U_E_1", "I play the ____.", {"flute", "cube", "mule", "tune"}, {1}},
        {"WORD_U_E_2", "An ice ____.", {"cube", "flute", "mule", "tune"}, {1}},
        {"WORD_U_E_3", "A ____ is like a horse.", {"mule", "cube", "tube", "tune"}, {1}},
    };
    return rows;
}

} // namespace quiz_content
