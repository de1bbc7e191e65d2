// The quiz family's pictures (drawn from the list in generator/quiz_pictures.cpp).

#include "assets/pictures/generator/table_kit.h"

namespace pictures::tables {

Table quiz() { return {quizPictures(), {}}; }

} // namespace pictures::tables
