#pragma once
// State that outlives a scene: plain process-wide globals, touched on the main
// thread only. Each line gives the type and the start value; everything not
// marked otherwise starts at zero, false or empty text. Below each group, which
// folders write and which read each global.
//
// The arrays keep the fixed sizes the syllabus, the pickers and the result screen
// were written against. Readers index them directly; every write whose index
// comes from outside data (the syllabus file, a server reply) goes through
// putAt() in core/state/checked_index.h.

#include <array>
#include <string>
#include <vector>

class LevelCompleted;

inline constexpr int kSelectedLevelSize = 500; // selectedLevel, one worksheetid row
inline constexpr int kWorksheetRows = 500;     // rows of worksheetid
inline constexpr int kSubTopicTable = 300;     // rows and columns of SubTopicId / SubTopicName
inline constexpr int kLevelOpenSize = 20;

using WorksheetSet = std::array<int, kSelectedLevelSize>;

// ---- screens and the reward flow
//            type                                                name                  start
extern int                                                        subjectNo;            // 0
extern int                                                        totalLevel;           // 1
extern WorksheetSet                                               selectedLevel;        // all 0
extern std::array<WorksheetSet, kWorksheetRows>                   worksheetid;          // all 0
extern int                                                        worksheetId;          // 0
extern int                                                        currentWorksheet;     // 0
extern int                                                        timesec;              // 0
extern int                                                        _errors;              // 0
extern LevelCompleted*                                            level_complete;       // null
extern int                                                        parent_Timer;         // 0 (seconds)
extern int                                                        Which_Standard;       // 0
extern bool                                                       isRevision;           // false
extern bool                                                       isRevisionAvailabel;  // false
extern bool                                                       isforAchivement;      // false
extern bool                                                       isInfinite;           // false
extern int                                                        whichLevel;           // 0
extern int                                                        whichSubLevel;        // 0, never written
extern std::array<int, kLevelOpenSize>                            Level_Open;           // all 0, never written
extern std::array<std::array<int, kSubTopicTable>, kSubTopicTable> SubTopicId;          // all 0
extern std::array<std::array<std::string, kSubTopicTable>, kSubTopicTable> SubTopicName; // all ""

// Who writes and who reads each global above, by folder ("games": the game
// scenes, tracing/ included). Keep this table true when a folder starts using one.
//   global               written by                                  read by
//   subjectNo            menus (subject tap), core/achievements      core/navigation, core/overlay, router
//   totalLevel           menus, core/achievements                    the same screens
//   selectedLevel        menus (sub-topic tap), core/achievements,   menus/pickers, core/certificate
//                        core/result (Next), app (script command)
//   worksheetid          core/syllabus                               menus, core/result
//   worksheetId          router, core/result                         core/overlay, core/result
//   currentWorksheet     core/result                                 core/result
//   timesec              core/result                                 core/result
//   _errors              core/overlay (reset), games                 core/result (stars)
//   level_complete       core/overlay                                core/overlay
//   parent_Timer         accounts/screens, core/intro, core/result   menus
//   Which_Standard       accounts/screens, core/intro                menus/pickers
//   isRevision           menus, core/intro                           menus
//   isRevisionAvailabel  menus                                       menus
//   isforAchivement      menus                                       core/certificate
//   isInfinite           router (reset), core/result, open-ended     core/result
//                        games
//   whichLevel           menus/pickers                               nothing
//   whichSubLevel        nothing                                     menus/pickers
//   Level_Open           nothing                                     menus/pickers
//   SubTopicId           core/syllabus                               core/progress (Next's sub-topic name)
//   SubTopicName         core/syllabus                               core/progress

// ---- used by other subsystems only
extern std::string studentName;                                    // ""
extern std::string mobileno;                                       // ""
extern std::string emailid;                                        // ""
extern bool        liveUpdate;                                     // true, never written
extern std::string classStringName;                                // "BLANK"
extern int         whichCharacter;                                 // 0
extern int         B_error;                                        // 0
extern int         M_error;                                        // 0
extern int         T_error;                                        // 0
extern int         Sen_error;                                      // 0
extern int         School_error;                                   // 0

//   global               written by                                  read by
//   studentName          accounts/screens                            accounts/sync
//   mobileno, emailid    accounts/screens                            accounts/screens
//   liveUpdate           nothing                                     accounts/screens
//   classStringName      tracing/letters                             nothing yet
//   whichCharacter       tracing/letters                             tracing/letters
//   B_error ... School_error                                         nothing yet

// ---- host activity class path for the host calls (all the same text)
extern const char* App_Activity_Class_Name;   // login form: "getVersion"
extern const char* AppActivityClassName;      // subject menu back key: "popup1"
extern const char* AppActivityClassName3;     // forced-update screen: "popup1"
extern const char* App_Activity_Class_Name2;  // parent password popup: "getVersion"
extern const char* App_Activity_ClassName;    // no caller

// Sets `selectedLevel` to a worksheet set as the sub-topic chooser writes it: the
// count, "Last Played" 0, the numbers, the next-row link 0. Numbers past the
// row's room are dropped.
void setSelectedWorksheets(const std::vector<int>& numbers);

// Puts every global above back to its start value (test runs and scripted
// sessions; also registered as the engine reset hook "core globals").
void resetSharedGlobals();
