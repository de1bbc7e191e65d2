#pragma once
// Message-box texts the account screens share (message first, title second).
// The spellings are the system's own and must stay as they are.

namespace accounts {

struct BoxText {
    const char* message;
    const char* title;
};

inline constexpr BoxText kNetworkError{"Please Check Your Internet Connection", "Network Error"};
inline constexpr BoxText kLoginRefused{"Invalid username and password", "Failed"};
inline constexpr BoxText kLoginAccepted{"Login successfully.", "Success"};
// A reply the app cannot use (no JSON object, a member of the wrong type, an
// unsafe name): handled as a refusal with its own text.
inline constexpr BoxText kUnusableReply{"Please try again", "Failed"};

// Written to the standard output when a reply's status code is neither 200 nor -1.
inline constexpr char kFailedLine[] = "Failed";

} // namespace accounts
