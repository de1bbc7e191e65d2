/*
 * Pairs the name of each scene listed here with the createScene function that builds it, so that
 * the router can open it by name. Five of the entries also give a content plist, the other three
 * only a name.
 */
#include "games/cards_play/cards_play_scenes.h"

#include "games/cards_play/Bhel_Maker.h"
#include "games/cards_play/ColorFill.h"
#include "games/cards_play/DressUp.h"
#include "games/cards_play/Flash_Card.h"
#include "games/cards_play/color_flashcard.h"
#include "games/cards_play/flashcard_alphabet.h"
#include "games/cards_play/pulka_bath_view.h"
#include "games/cards_play/wash_view.h"
#include "router/scene_call.h"

// One line per built game; a class without a line stays "not built yet" for the router.
void registerCardsPlayScenes() {
    registerBuiltScene<&Flash_Card::createScene>("Flash_Card", {"flash_card.plist"});
    registerBuiltScene<&flashcard_alphabet::createScene>("flashcard_alphabet", {"flashcard.plist"});
    registerBuiltScene<&ColorFill::createScene>("ColorFill", {"ColorZone.plist"});
    // The name and the plist repeat literals in color_flashcard.cpp (the sceneOf name and
    // kContentFile), so a rename has to be made in both places.
    registerBuiltScene<&color_flashcard::createScene>("color_flashcard", {"Coloring_paint.plist"});
    registerBuiltScene<&wash_view::createScene>("wash_view", {"washing_data.plist"});
    registerBuiltScene<&pulka_bath_view::createScene>("pulka_bath_view");
    registerBuiltScene<&DressUp::createScene>("DressUp");
    registerBuiltScene<&Bhel_Maker::createScene>("Bhel_Maker");
}
