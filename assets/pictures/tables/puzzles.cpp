// The puzzles family's pictures: the story-frame pictures, memory cards and
// their pieces (drawn from the list in generator/puzzle_pictures.cpp).

#include "assets/pictures/generator/table_kit.h"

namespace pictures::tables {

Table puzzles() { return {puzzlePictures(), {}}; }

} // namespace pictures::tables
