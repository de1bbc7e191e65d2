// The syllabus reader on any bytes: the subjects and each subject's layout.
#include "core/progress/PlayedWorksheetData.h"
#include "core/syllabus/SyllabusData.h"
#include "engine/services/plist/plist_file.h"
#include "engine/base/log.h"
#include "fuzz/fuzz_env.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::clearLoggedLines();
    // The parsed value is passed on unchecked, so the null left by unreadable bytes reaches
    // fromRoot as well.
    const SyllabusData syllabus =
        SyllabusData::fromRoot(engine::parsePlist(std::string_view(reinterpret_cast<const char*>(data), size)));
    const IconLists icons;
    const PlayedWorksheetData progress;
    for (const SubjectEntry& subject : syllabus.subjects()) (void)syllabus.subject(subject.subjectId, icons, progress);
    // These ids are asked for whatever the file lists, so the layout code also runs for subjects
    // it does not hold.
    for (int subjectId : {0, 1, 2}) (void)syllabus.subject(subjectId, icons, progress);
    return 0;
}
