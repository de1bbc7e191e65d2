/*
 * Builds the three skins the missing-number layer draws from, each a function-local static made on
 * the first call and returned by reference. MissingNumberLayer keeps that reference, so a skin has
 * to outlive its scenes, which a static does. The key, level, overlay and errors fields hold
 * addresses of globals, not copies, so a reader of the skin sees their current values. Each
 * variant has its own four.
 */
#include "games/numbers/missing_number/missing_number_skin.h"

#include "core/state/globals.h"
#include "games/numbers/Board_MissingNumber.h"
#include "games/numbers/Magic_MissingNumber.h"
#include "games/numbers/TV_MissingNumber.h"

namespace {

constexpr engine::Color3B kChalkGreen{20, 63, 19};
// On the TV the numbers and the drag label are purple but the tiles white, so the label matches
// the row rather than the tiles.
constexpr engine::Color3B kScreenPurple{187, 4, 234};
constexpr engine::Color3B kWhite{255, 255, 255};

} // namespace

const MissingNumberSkin& boardSkin() {
    // The row length picks the line of numberX: two numbers stand at 386 and 638, and the entries
    // left out there are zero, so they must not be used as places. The five slots fall at 230,
    // 418, 606, 794 and 982, and a rise of 263 from y = -200 ends at 63, unscaled. Designated
    // initialisers have to follow the field order of the struct.
    static const MissingNumberSkin skin{
        .sceneName = "Board_MissingNumber",
        .contentFile = "board_missingNumber.plist",
        .stage = MissingNumberStage::Board,
        .overlayBeforeContent = true,
        .entranceDelay = 0,
        .voiceDelay = 0.8f,
        .background = "Line Tracing_Bg_kor.png",
        .numberX = {{{386, 638}, {260, 512, 764}, {200, 410, 620, 830}}},
        .numberY = 490,
        .standX = {},
        .standY = 0,
        .questionPanel = "bg_Panal.png",
        .standPicture = nullptr,
        .sparkles = "sparkles.plist",
        .sparkleY = 0,
        .labelOffset = {-7, -10},
        .numberColour = kChalkGreen,
        .tilePanel = "bg_Panal.png",
        .tileX0 = 230,
        .tileStep = 188,
        .tilePanelScale = 0.8f,
        .tileRise = 263,
        .tileLabelDx = -2,
        .tileLabelY = 53,
        .tileColour = kChalkGreen,
        .dragColour = kChalkGreen,
        .key = &board_missing_key,
        .level = &_boardLevelNo,
        .overlay = &Board_Missing_star,
        .errors = &B_error,
        .createScene = &Board_MissingNumber::createScene,
    };
    return skin;
}

const MissingNumberSkin& tvSkin() {
    // Each table is placed 16 to the left of its TV set and 140 below it, as 355 is to 371, so
    // numberX and standX have to change together. The last slot lies at 181 + 220 * 4 = 1061.
    static const MissingNumberSkin skin{
        .sceneName = "TV_MissingNumber",
        .contentFile = "tv_missingNumber.plist",
        .stage = MissingNumberStage::TV,
        .overlayBeforeContent = false,
        .entranceDelay = 4.0f,
        .voiceDelay = 0.8f,
        .background = "car_rep_step2_bg.png",
        .numberX = {{{371, 653}, {230, 512, 794}, {153, 403, 653, 903}}},
        .numberY = 455,
        .standX = {{{355, 637}, {214, 496, 778}, {137, 387, 637, 887}}},
        .standY = 315,
        .questionPanel = "odd_one_out_tv.png",
        .standPicture = "odd_one_out_TABLE.png",
        .sparkles = "sparkles.plist",
        .sparkleY = 0,
        .labelOffset = {-5, -10},
        .numberColour = kScreenPurple,
        .tilePanel = "Layer-5.png",
        .tileX0 = 181,
        .tileStep = 220,
        .tilePanelScale = 1,
        .tileRise = 285,
        .tileLabelDx = -5,
        .tileLabelY = 104,
        .tileColour = kWhite,
        .dragColour = kScreenPurple,
        .key = &tv_missing_key,
        .level = &_tvLevelNo,
        .overlay = &tv_Missing_star,
        .errors = &T_error,
        .createScene = &TV_MissingNumber::createScene,
    };
    return skin;
}

const MissingNumberSkin& magicSkin() {
    // The sparkles have a height of their own here, 365, which is 75 above the pots at 290. At
    // level 1 the voice delay of 4 is over before the tiles' wait of 7.
    static const MissingNumberSkin skin{
        .sceneName = "Magic_MissingNumber",
        .contentFile = "magic_missingNumber.plist",
        .stage = MissingNumberStage::Magic,
        .overlayBeforeContent = false,
        .entranceDelay = 7.0f,
        .voiceDelay = 4.0f,
        .background = "magic_bg.png",
        .numberX = {{{356, 668}, {200, 512, 824}, {150, 390, 630, 870}}},
        .numberY = 290,
        .standX = {},
        .standY = 0,
        .questionPanel = "magic_pot.png",
        .standPicture = nullptr,
        .sparkles = "donebig.plist",
        .sparkleY = 365,
        .labelOffset = {0, -10},
        .numberColour = kWhite,
        .tilePanel = "magic_option_button.png",
        .tileX0 = 275,
        .tileStep = 160,
        .tilePanelScale = 1,
        .tileRise = 285,
        .tileLabelDx = 0,
        .tileLabelY = 70,
        .tileColour = kWhite,
        .dragColour = kWhite,
        .key = &magic_missing_key,
        .level = &_levelNo,
        .overlay = &magic_Missing_star,
        .errors = &M_error,
        .createScene = &Magic_MissingNumber::createScene,
    };
    return skin;
}
