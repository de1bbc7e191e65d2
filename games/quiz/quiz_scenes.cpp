/*
 * Ties the names of the built quiz games to their createScene functions, some with a list of
 * content files, so that the router can open a game by its name. Each function is given as a
 * template argument, so removing or renaming one breaks the build here and not at run time.
 */
#include "games/quiz/quiz_scenes.h"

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
#include "games/quiz/tap_a_an_1.h"
#include "router/scene_call.h"

// One line per built game; a class without a line stays "not built yet" for the router.
void registerQuizScenes() {
    // These first four games share the popup quiz layer. Their names and files repeat sceneName
    // and contentFile of the rows in the scenery table, so a changed file name has to be changed
    // in both places.
    registerBuiltScene<&new_car_select_answer::createScene>("new_car_select_answer", {"New_CarQueAns.plist"});
    registerBuiltScene<&new_tijori_select_answer::createScene>("new_tijori_select_answer", {"New_TijoryQueAns.plist"});
    registerBuiltScene<&new_road_select_answer::createScene>("new_road_select_answer", {"new_road_QueAns.plist"});
    registerBuiltScene<&New_House_QusAns::createScene>("New_House_QusAns", {"house_QueAns.plist"});
    // The lines with a name alone leave the file list at its default.
    registerBuiltScene<&odd_one_out_tv::createScene>("odd_one_out_tv");
    registerBuiltScene<&sorting_patten_pichkari::createScene>("sorting_patten_pichkari");
    registerBuiltScene<&select_answer::createScene>("select_answer");
    registerBuiltScene<&New_Small_Big::createScene>("New_Small_Big", {"New_Small_Big.plist"});
    registerBuiltScene<&blank_ex::createScene>("blank_ex");
    registerBuiltScene<&Fill_The_Blank::createScene>("Fill_The_Blank", {"Fill_The_Blank.plist"});
    registerBuiltScene<&SentenceMaking::createScene>("SentenceMaking", {"sentence_Making.plist"});
    registerBuiltScene<&school_sentence::createScene>("school_sentence", {"school_sentenceSpeling.plist"});
    registerBuiltScene<&Magic_OddOneOut::createScene>("Magic_OddOneOut", {"MagicOddOut.plist"});
    registerBuiltScene<&Magic_FillBlanks::createScene>("Magic_FillBlanks", {"magic_fillBlanks.plist"});
    registerBuiltScene<&tap_a_an_1::createScene>("tap_a_an_1"); // no worksheet opens it; the host's scene command does
}
