#include "core/placeholders/ReplaceLevelScreen.h"

#include "core/globals.h"
#include "core/placeholders/not_built.h"

engine::Scene* ReplaceLevelScreen::createScene(int worksheet) {
    worksheetId = worksheet;
    isInfinite = false;
    return notBuiltScene("ReplaceLevelScreen");
}
