#pragma once
// Where the core tests find their fixtures and the generated figure files, also
// when the runner does not pass the asset folders in the environment.

#include "engine/skeleton/figure_files.h"

#include <cstdlib>
#include <string>

inline std::string sourceAssets() {
    const char* env = std::getenv("LUMAKIN_ASSETS");
    return env && *env ? env : CORE_SOURCE_ASSETS;
}

inline std::string buildAssets() {
    const char* env = std::getenv("LUMAKIN_BUILD_ASSETS");
    return env && *env ? env : CORE_BUILD_ASSETS;
}

inline void useGeneratedFigures() {
    engine::FigureFiles::setSearchFolders({buildAssets() + "/figures", sourceAssets() + "/figures"});
}
