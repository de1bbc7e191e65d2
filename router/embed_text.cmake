# Writes IN as a C++ raw string literal into OUT, behind embeddedCatalogueText().
# Run at build time, so an edit of the text rebuilds the library.
file(READ "${IN}" text)
set(delim "catalogue_text")
string(FIND "${text}" ")${delim}\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${IN} holds the raw string delimiter )${delim}\"")
endif()
file(WRITE "${OUT}"
"// Generated from ${IN}; edit that file instead.
#include \"router/catalogue_data.h\"

namespace {
constexpr char kText[] = R\"${delim}(${text})${delim}\";
}

std::string_view embeddedCatalogueText() {
    return std::string_view(kText, sizeof(kText) - 1);
}
")
