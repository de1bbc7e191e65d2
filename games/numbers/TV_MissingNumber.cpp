#include "games/numbers/TV_MissingNumber.h"

std::string tv_missing_key;
int _tvLevelNo = 0;
StarCount* tv_Missing_star = nullptr;

TV_MissingNumber::TV_MissingNumber() : MissingNumberLayer(tvSkin()) {}

engine::Scene* TV_MissingNumber::createScene(const char* key, int level) {
    return openMissingNumberScene(tvSkin(), key, level, []() -> MissingNumberLayer* { return create(); });
}
