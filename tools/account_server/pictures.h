#pragma once
// Small PNG pictures drawn at run time, so the server ships no binary files:
// a face for a profile picture and a house for a school logo, coloured by name.

#include <string>
#include <string_view>

namespace account_server {

enum class PictureKind { Profile, Logo };

// PNG bytes of a 128 x 128 picture; the same name always gives the same bytes.
[[nodiscard]] std::string drawPicture(PictureKind kind, std::string_view name);

} // namespace account_server
