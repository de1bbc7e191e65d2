// The pictures of the games kit (games/kit), shared by every family.

#include "assets/pictures/generator/table_kit.h"

namespace pictures::tables {

Table kit() {
    Table t;
    t.pictures = {
        // The hint hand: the games anchor it at (0.75, 1), the fingertip, and turn it by -50 degrees.
        pointingHand("corvel_Hand.png", 0.75, 110, 146),
    };
    return t;
}

} // namespace pictures::tables
