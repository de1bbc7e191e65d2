/*
 * Builds a constant table on the first call to appFigures() and hands out the same one afterwards.
 * Two helpers keep the rows short: one expands a numbered pattern into names, the other strings
 * several lists together. A test walks the rows, creates a figure from the two file names and
 * looks up the listed names on it. The functions and the shared list are inline, so more than one
 * source file can include the header without clashing definitions.
 */
#pragma once
// The figure files the app loads, each with every animation name its games
// play (exact spellings, odd ones included) and the slot names they set.

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

namespace app_figures {

// Rows are filled by position, so a new field belongs at the end or every row must change. The two
// file names are stored separately because one does not follow from the other:
// Boy_Character_Dressup16.json goes with Boy_Character_Dressup.atlas.
struct FigureFile {
    const char* skeleton;
    const char* atlas;
    // May hold a name twice. The pelko.json row has 37 entries but 36 different names, since
    // "Full_Happy" is in its own list and in kOverlayIdle too. Count distinct names, not entries.
    std::vector<std::string> animations;
    // Empty for figures with no slot names to check; a loop over it then does nothing.
    std::vector<std::string> slots;
};

// "%d" patterns expanded over [from, to].
inline std::vector<std::string> numbered(const char* pattern, int from, int to) {
    // Both ends are included: "Pant/Pant_%d" from 1 to 6 gives six names, Pant/Pant_1 to
    // Pant/Pant_6. If from is greater than to, the list is empty.
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) {
        char buf[128];
        // The pattern is used as the format string itself, so it must contain exactly one %d and
        // no other conversion. Names longer than 127 characters would be cut to fit the buffer.
        std::snprintf(buf, sizeof buf, pattern, i);
        // Makes a std::string copy, so the buffer can be reused in the next round.
        out.push_back(buf);
    }
    return out;
}

// Keeps the order of the parts and does not drop repeats. Elements of an initializer_list are
// const, so the strings are copied, not moved.
inline std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Kept apart from the table because it is a set of names merged into a row through joined(), next
// to that row's own names.
inline const std::vector<std::string> kOverlayIdle = {"Down", "Full_Happy", "Happy_EB", "Idle_Cross_Looking", "Right", "Left",
                                               "Left_Down_Cross", "Left_Up_Cross", "Right_Down_Cross", "Right_Up_Cross"};

// The table is a local static, so it is built once and the returned reference stays valid while
// tests run.
inline const std::vector<FigureFile>& appFigures() {
    // Spelling and case are part of each name. pelko.json lists both "Left_UP_Cross" and
    // "Left_Up_Cross", which are two animations, so tidying one would merge them. In the dress-up
    // rows joined() adds patterns and single names: the boy's row has 4 x 6 numbered slots plus 6
    // others, 30 in all, and the girl's has 59 plus 10, 69 in all.
    static const std::vector<FigureFile> table = {
        {"pelko.json", "pelko.atlas",
         joined({{"Idle", "Clap", "Clap2", "Full_Happy", "Tap_01", "Tap_02", "Tap_03", "Jump", "Idle_Sleep_Left",
                  "Idle_Slepp_Right", "Idle_EB", "Tap_1", "Tap_2", "Tap_3", "Tap_4", "Tap_05", "hi", "All_Step",
                  "Right_UP_Cross", "Left_UP_Cross", "Side_Idle", "Side_Run_Step_02", "Side_Run_Step_Jump",
                  "Side_Walk_Step_02", "Back_Walk", "Idle_Left_Right", "Idle_Left_Walk"},
                 kOverlayIdle}),
         {}},
        {"pelko_Ballon_View.json", "pelko_Ballon_View.atlas",
         {"Idle", "Down", "Left", "Right", "Right_Down_Cross", "Tap_01", "Happy_Step_02", "Full_Happy", "Sad_Step_02",
          "Water_Idle_EB", "Tap_02"},
         {"Train/Green", "Train/RED", "Bubules/Gun", "Mask", "Train/Panal", "Train/Stick"}},
        {"pelko_Basket.json", "pelko_Basket.atlas",
         {"Idle", "Sad_Step_02", "Idle_Left_walk", "Idle_Left_Right", "Down", "Happy_EB", "Left_Down_Cross",
          "Left_Up_Cross", "Left", "Right", "Idle_EB", "Right_Down_Cross", "Right_Up_Cross"},
         {}},
        {"Pelko_Back_View.json", "Pelko_Back_View.atlas",
         {"Tap_01", "Tap_02", "Tap_03", "Sad_Tap_02", "Sad_Tap_03", "Happy_Tap_02", "Happy_Tap_03", "Tap_02_Step_End",
          "Tap_03_Step_End"},
         {}},
        {"girls charecter.json", "girls charecter.atlas",
         {"Idle", "Dowan", "Left", "Tap_02", "Speech_02", "Tap_07", "Idle_EB", "Right", "Right_Up_Cross",
          "Looking_Around_Clock_wise", "Sad", "Tap_06", "Tap_08"},
         {}},
        {"Boy_Character_Done.json", "Boy_Character_Done.atlas",
         {"Idle", "Down", "Left", "Full_Happy", "Speech_02", "Tap_07", "Idle_EB", "Right", "Right_cross_UP",
          "Looking_Around_Clock_wise", "Sad", "Tap_05", "Tap_08"},
         {}},
        {"pelko_Pichakari.json", "pelko_Pichakari.atlas", {"Idle", "Walk_Step_02", "Walk_Step_03", "Tap", "Idle_Speech"}, {}},
        {"anim_pelko.json", "anim_pelko.atlas", {"Idle", "Tap_01"}, {}},
        {"Boy_Character_Dressup16.json", "Boy_Character_Dressup.atlas",
         {"Idle", "Down", "Right", "Left", "Right_cross_Down", "Right_cross_Up", "Left_Down_Cross", "Left_UP_Crossa"},
         joined({numbered("T-Shirt/T_shirt_%d", 1, 6), numbered("Pant/Pant_%d", 1, 6), numbered("Glass/Glass_%d", 1, 6),
                 numbered("Shose/Shose_%d", 1, 6),
                 {"Hand_L_lower_Arm", "Hand_R_Lower_Arm", "T_Shirt", "Pant", "Lag_R_01", "Lag_L_01"}})},
        {"girls_charecter_Dressup.json", "girls_charecter_Dressup.atlas",
         {"Idle", "Dowan", "Right", "Left", "Right_Down_Cross", "Right_Up_Cross", "Left_Down_Cross", "Left_Up_Cross"},
         joined({numbered("Dressup/Pant/Pant_%d", 1, 5), numbered("Dressup/Full_Dress/Dress_%d", 1, 5),
                 numbered("Dressup/T_shirt/T_shirt_%d", 1, 5), numbered("Dressup/Nackless/Nackless_%d", 1, 6),
                 numbered("Dressup/Glass/Glass_%d", 1, 6), numbered("Dressup/Shose/Left/Shose_%d", 1, 5),
                 numbered("Dressup/Shose/Right/Shose_%d", 1, 5), numbered("Dressup/Earing/Earing_%d", 1, 10),
                 numbered("Dressup/Ring/Ring_%d", 1, 6), numbered("Dressup/blusher/blusher_%d", 1, 6),
                 {"Dressup/Full_Dress/Dress_2_L", "Dressup/Full_Dress/Dress_5_L", "Dressup/Full_Dress/Dress_2_R",
                  "Dressup/Full_Dress/Dress_5_R", "Dressup/T_shirt/T_shirt_1_L", "Dressup/T_shirt/T_shirt_5_L",
                  "Dressup/T_shirt/T_shirt_1_R", "Dressup/T_shirt/T_shirt_5_R", "Skute", "Dress"}})},
        {"fishani.json", "fishani.atlas", {"Swim", "Idle_EB"}, {}},
        {"pelko_Marketing_View.json", "pelko_Marketing_View.atlas",
         {"Idle", "Walk", "Full_Happy", "Sad_Step_02", "Down", "Left_Up_Cross", "Happy_EB", "Right", "Left",
          "Left_Down_Cross", "Right_Down_Cross", "Right_Up_Cross"},
         {}},
        {"pulka_MagicView.json", "pulka_MagicView.atlas",
         {"Idle", "Idle_Left_Right", "Tap_01", "Down", "Left", "Left_Down_Cross", "Left_Up_Cross", "Right",
          "Right_Down_Cross", "Right_Up_Cross"},
         {}},
        {"Ballon.json", "Ballon.atlas", {"animation"}, {}},
        {"Car_01.json", "Car_01.atlas", {"Run_Step_02", "Run_Step_03", "Start", "Run_Step_3", "Run_Step_01"}, {}},
    };
    return table;
}

} // namespace app_figures
