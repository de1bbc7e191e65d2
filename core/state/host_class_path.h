#pragma once
// The host activity's class, in the slash-separated form the host call interface
// takes. A build for another host package changes this one line.

inline constexpr const char* kHostActivityClassPath = "org/lumakin/app/AppActivity";
