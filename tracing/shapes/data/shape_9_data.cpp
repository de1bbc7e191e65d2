// The circles: three traced from the top and back to it, anticlockwise or, on
// the clockwise sheet, through the same checkpoints the other way. The path runs
// about 9 units short of its first point; the ninth checkpoint stands on the
// first, so a copy closes only after the way round.

#include "tracing/shapes/data/shape_tables.h"

#include <array>

namespace shapes {

namespace {

constexpr DesignPoint kPath[] = {
    {203, 533}, {196, 532}, {180, 528}, {173, 525}, {169, 523}, {164, 520}, {159, 517}, {155, 513},
    {151, 510}, {147, 506}, {144, 502}, {140, 497}, {138, 492}, {135, 488}, {133, 483}, {131, 478},
    {129, 473}, {127, 467}, {126, 462}, {126, 456}, {126, 451}, {126, 446}, {126, 440}, {127, 435},
    {128, 429}, {129, 424}, {131, 419}, {133, 414}, {135, 409}, {138, 404}, {141, 400}, {145, 396},
    {148, 391}, {152, 388}, {156, 384}, {161, 380}, {165, 378}, {170, 375}, {174, 372}, {180, 370},
    {185, 368}, {190, 367}, {195, 366}, {201, 365}, {206, 365}, {212, 365}, {217, 365}, {222, 365},
    {228, 366}, {233, 368}, {238, 369}, {243, 371}, {248, 374}, {253, 376}, {258, 379}, {262, 382},
    {266, 386}, {270, 390}, {274, 394}, {277, 398}, {281, 403}, {283, 407}, {286, 412}, {288, 417},
    {290, 422}, {292, 427}, {293, 433}, {294, 438}, {294, 443}, {295, 449}, {294, 454}, {294, 460},
    {293, 465}, {292, 470}, {290, 476}, {288, 481}, {286, 486}, {284, 491}, {281, 495}, {278, 500},
    {274, 504}, {271, 508}, {267, 512}, {262, 515}, {258, 519}, {253, 522}, {249, 524}, {244, 526},
    {239, 528}, {233, 530}, {228, 532}, {223, 533}, {217, 533}, {212, 533}, {206, 533}, {201, 533},
    {196, 532}, {194, 532},
};

constexpr DesignPoint kCheckpoints[3][9] = {
    {{207, 538}, {146, 508}, {124, 446}, {151, 383}, {208, 360}, {266, 383}, {297, 444}, {277, 507}, {207, 538}},
    {{507, 538}, {446, 508}, {424, 446}, {451, 383}, {508, 360}, {566, 383}, {597, 444}, {577, 507}, {507, 538}},
    {{807, 538}, {746, 508}, {724, 446}, {751, 383}, {808, 360}, {866, 383}, {897, 444}, {877, 507}, {807, 538}},
};

// The clockwise circles go round the other way through the same checkpoints.
constexpr auto reversed(const DesignPoint (&list)[9]) {
    std::array<DesignPoint, 9> out{};
    for (size_t k = 0; k < 9; ++k) out[k] = list[8 - k];
    return out;
}
constexpr std::array<DesignPoint, 9> kClockwise[3] = {reversed(kCheckpoints[0]), reversed(kCheckpoints[1]),
                                                      reversed(kCheckpoints[2])};

} // namespace

const SheetData& circleSheet() {
    static const SheetData data{"Tracing_Shape_9", kPath, {kCheckpoints[0], kCheckpoints[1], kCheckpoints[2]}, "circle"};
    return data;
}

const SheetData& clockwiseCircleSheet() {
    static const SheetData data{"Tracing_Shape_10", kPath, {kClockwise[0], kClockwise[1], kClockwise[2]}, "circle"};
    return data;
}

} // namespace shapes
