// The train, boat and sorting family's pictures: the snail train's and the
// boat's scenery, the train under the water and the things the match-the-hint
// content names (drawn from the list in generator/sorting_pictures.cpp).

#include "assets/pictures/generator/table_kit.h"

namespace pictures::tables {

Table sorting() { return {sortingPictures(), {}}; }

} // namespace pictures::tables
