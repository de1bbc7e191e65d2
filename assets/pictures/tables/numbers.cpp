// The number games' pictures (drawn from the list in generator/number_pictures.cpp).

#include "assets/pictures/generator/table_kit.h"

namespace pictures::tables {

Table numbers() { return {numberPictures(), {}}; }

} // namespace pictures::tables
