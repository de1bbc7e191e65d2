// The find-the-target family's pictures (drawn from the list in generator/target_pictures.cpp).

#include "assets/pictures/generator/table_kit.h"

namespace pictures::tables {

Table target() { return {targetGamePictures(), {}}; }

} // namespace pictures::tables
