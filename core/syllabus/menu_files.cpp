/*
 * Points file lookups at the writable folder, checks picture names through the same FileUtils
 * instance and computes scales that only shrink.
 */
#include "core/syllabus/menu_files.h"

#include "engine/base/log.h"
#include "engine/services/files/file_utils.h"

using namespace engine;

void useWritablePathFirst() {
    FileUtils& files = FileUtils::getInstance();
    const std::string writable = files.getWritablePath();
    files.setSearchPaths({writable});
    log("isZipExist :: %d", files.isDirectoryExist(writable) ? 1 : 0);
    log("isZip Path :: %s", writable.c_str());
}

bool pictureExists(const std::string& name) { return !name.empty() && FileUtils::getInstance().isFileExist(name); }

float fittingScale(const Node* node, float maxWidth, float maxHeight) {
    if (!node) return 1.0f;
    const Size size = node->getContentSize();
    // A 400 x 200 node with maxWidth 100 gets 0.25. A square node goes by height.
    if (size.width > size.height) return maxWidth < size.width ? maxWidth / size.width : 1.0f;
    return maxHeight < size.height ? maxHeight / size.height : 1.0f;
}
