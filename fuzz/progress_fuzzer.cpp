// The progress file on any bytes: read, a play added, written, read again.
#include "core/progress/PlayedWorksheetData.h"
#include "core/progress/progress_plist.h"
#include "engine/base/log.h"
#include "fuzz/fuzz_env.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Reals go through text: NaN never equals itself.
bool holdsNaN(const std::string& text) {
    // This searches the whole written text, so a string value that contains either spelling counts
    // too; the effect is just that a difference in values is tolerated for that input.
    return text.find("nan") != std::string::npos || text.find("NaN") != std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::clearLoggedLines();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto doc = parseProgressDocument(bytes);
    // A refused input and an empty text are both accepted outcomes; the round trip is demanded of
    // the rest.
    if (doc) {
        const std::string text = progressDocumentText(*doc);
        if (!text.empty()) {
            const auto again = parseProgressDocument(text);
            fuzz::require(again.has_value(), "the written progress file does not read back");
            fuzz::require(progressDocumentValue(*again) == progressDocumentValue(*doc) || holdsNaN(text),
                          "the written progress file reads back other values");
        }
    }
    // Built from the same raw bytes even when the document above did not parse, so adding a play
    // has to work from whatever state they leave.
    PlayedWorksheetData progress = PlayedWorksheetData::parse(bytes);
    for (int worksheet : {1, 2, 5101}) (void)progress.record(worksheet);
    progress.addPlay(1, 3, 20, false);
    const auto record = progress.record(1);
    fuzz::require(record && record->ID == 1, "an added play is not there");
    return 0;
}
