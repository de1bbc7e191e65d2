#include "core/progress/star_award.h"

#include "engine/base/log.h"

#include <array>

namespace {

struct StarBand {
    int maxErrors;
    int stars;
};

//                                        up to  stars
constexpr std::array<StarBand, 4> kBands{{{0, 5}, {2, 4}, {4, 3}, {6, 2}}};
constexpr int kFewestStars = 1;

} // namespace

int starsForErrors(int errors) {
    if (errors < 0) return kFewestStars;
    for (const StarBand& b : kBands)
        if (errors <= b.maxErrors) return b.stars;
    return kFewestStars;
}

PlayAward recordPlayOfStoredUser(int worksheet, int stars, int seconds, bool freePlay) {
    PlayAward award;
    award.path = PlayedWorksheetData::pathOfStoredUser();
    if (!award.path) return award;
    award.file = PlayedWorksheetData::load(*award.path);
    const WorksheetRecord record = award.file.addPlay(worksheet, stars, seconds, freePlay);
    if (award.file.save(*award.path)) award.record = record;
    else award.file = PlayedWorksheetData::load(*award.path);
    engine::log("file path : %s", award.path->c_str());
    return award;
}
