#include "tracing/shapes/data/shape_tables.h"

namespace shapes {

std::span<const SheetData* const> allSheetData() {
    static const SheetData* const all[] = {&circleSheet()};
    return all;
}

} // namespace shapes
