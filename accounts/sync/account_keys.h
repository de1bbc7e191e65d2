#pragma once
// Keys of the persistent store that the account screens and the sync chain read
// or write besides those an accepted sign-in stores. Spelling is shared with
// stored data: keep it.

namespace akeys {
inline constexpr char DeviceVersionCode[] = "DeviceVersionCode";  // float
inline constexpr char TargetVersionCode[] = "TargetVersionCode";  // float
inline constexpr char UserIDname[] = "UserIDname";                // text: the last accepted login's user name
inline constexpr char UserPassword[] = "UserPassword";            // credential store only
inline constexpr char SetUserPassword[] = "SetUserPassword";      // bool: "Remember Password"
inline constexpr char userType[] = "userType";
inline constexpr char firstlogin[] = "firstlogin";
inline constexpr char classname_data[] = "classname_data";
inline constexpr char Username[] = "Username";
inline constexpr char UserId[] = "UserId";
inline constexpr char TimeLimit[] = "TimeLimit";
inline constexpr char RemainTimeLimit[] = "RemainTimeLimit";      // int
inline constexpr char StudentNameList[] = "StudentNameList";
inline constexpr char FileUrl[] = "FileUrl";
inline constexpr char FileName[] = "FileName";
} // namespace akeys
