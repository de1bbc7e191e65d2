#pragma once
// Keys of the persistent key-value store that start-up, the overlay, the result
// screen, the menus and the router use. A missing key reads as empty text, false
// or 0. The names are shared with stored data and the server: spelling included.

namespace keys {

//                     key                                    stored as  written by, flushed?
inline constexpr char FirstLaunch[] = "FirstLaunch";         // bool     start-up, first run (flushed)
inline constexpr char RemainTimeLimit[] = "RemainTimeLimit"; // int      result screen each second (no flush), accounts;
                                                             //          read back as text at start-up
inline constexpr char classname_data[] = "classname_data";   // text     start-up and logout clear it (flushed), accounts
inline constexpr char FileName[] = "FileName";               // text     accounts: the downloaded syllabus file
inline constexpr char userType[] = "userType";               // text     accounts: "teacher" or other
inline constexpr char UserId[] = "UserId";                   // text     accounts
inline constexpr char studentNameKey[] = "studentName";      // text     accounts
inline constexpr char lastname[] = "lastname";               // text     accounts
inline constexpr char SelectdedSubject[] = "SelectdedSubject"; // text   subject screens (no flush)
inline constexpr char SelectedTopic[] = "SelectedTopic";     // text     sub-topic screens (flushed)
inline constexpr char SelectedSubtopic[] = "SelectedSubtopic"; // text   sub-topic screens, result Next (flushed)
inline constexpr char TimeLimit[] = "TimeLimit";             // text     accounts: minutes of play a day
// "is_Standard%d_Level%d_Open" (int): read by the older pickers, written by nothing.
inline constexpr char StandardLevelOpenFormat[] = "is_Standard%d_Level%d_Open";

} // namespace keys
