#pragma once
// The libcurl functions the transport calls, loaded on its first transfer
// instead of with the program (libcurl and its TLS, name and proxy libraries are
// a fifth of what the start-up would otherwise bind, for runs that may never
// reach the network).

// Plain declarations: the type-checking macros would stand in for the calls below.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <string>

#define ENGINE_CURL_FUNCTIONS(X) \
    X(curl_global_init)          \
    X(curl_global_cleanup)       \
    X(curl_easy_init)            \
    X(curl_easy_cleanup)         \
    X(curl_easy_setopt)          \
    X(curl_easy_perform)         \
    X(curl_easy_getinfo)         \
    X(curl_easy_strerror)        \
    X(curl_slist_append)         \
    X(curl_slist_free_all)

namespace engine {

struct CurlLibs {
#define ENGINE_CURL_POINTER(name) decltype(&::name) name = nullptr;
    ENGINE_CURL_FUNCTIONS(ENGINE_CURL_POINTER)
#undef ENGINE_CURL_POINTER
};

// The functions, loaded on the first call (any thread); null, with `error`
// saying what is missing, when they cannot be.
const CurlLibs* curlLibs(std::string* error = nullptr);

} // namespace engine
