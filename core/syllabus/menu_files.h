#pragma once
// Small helpers the menu screens share: downloaded files first, picture checks
// and the fitting scale of icons and pictures.

#include "engine/scene/node.h"

#include <string>

// Search paths = the writable folder only (the app's assets stay the fallback),
// so downloaded files win over shipped ones of the same name. Logs the folder.
void useWritablePathFirst();

// True when the search paths hold a file of this name (names that could leave
// them are refused by the file utilities).
[[nodiscard]] bool pictureExists(const std::string& name);

// The scale that fits `node` into maxWidth x maxHeight by its longer side: a
// node wider than tall is held to maxWidth, any other to maxHeight; never
// enlarges, and an empty node keeps scale 1.
[[nodiscard]] float fittingScale(const engine::Node* node, float maxWidth, float maxHeight);
