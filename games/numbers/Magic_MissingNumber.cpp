#include "games/numbers/Magic_MissingNumber.h"

std::string magic_missing_key;
int _levelNo = 0;
StarCount* magic_Missing_star = nullptr;

Magic_MissingNumber::Magic_MissingNumber() : MissingNumberLayer(magicSkin()) {}

engine::Scene* Magic_MissingNumber::createScene(const char* key, int level) {
    return openMissingNumberScene(magicSkin(), key, level, []() -> MissingNumberLayer* { return create(); });
}
