/*
 * Carries a run of sentences from scene to scene: enter stores the keys and picks one,
 * loadSentence reads its entry, and sentenceDone steps on or closes the worksheet. SentenceRun
 * holds only references, so the state lives in the caller's variables.
 */
#include "games/quiz/common/sentence_run.h"

#include "games/quiz/common/quiz_kit.h"

#include "core/overlay/StarCount.h"
#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/services/plist/plist_file.h"

namespace quiz {

std::string SentenceRun::enter(const char* scene, const std::string* given, int at, int total) {
    if (at == 0) errors = 0;
    if (total > kMaxRunKeys) engine::log("%s: a run of %d keys, at most %d; no sentence is shown", scene, total, kMaxRunKeys);
    count = storeKeys(keys.data(), kMaxRunKeys, given, total);
    index = at;
    // `total` is tested as well because storeKeys cuts the list: of 25 keys 20 are stored, and
    // index 3 would otherwise pass.
    const bool inRun = total <= kMaxRunKeys && at >= 0 && at < count;
    return inRun ? keys[static_cast<size_t>(at)] : std::string();
}

bool SentenceRun::sentenceDone(StarCount* overlay) {
    if (++index < count) return true;
    // Set before the overlay is told to finish, so the result finds this run's count.
    _errors = errors;
    if (overlay) {
        overlay->full_paticle(0.5f);
        overlay->call_level_complete();
    }
    return false;
}

std::optional<SentenceEntry> loadSentence(const char* scene, const std::string& key, SentenceFile file) {
    // enter answers with an empty key when there is no sentence to show; no file is read for it.
    if (key.empty()) return std::nullopt;
    const char* name = file == SentenceFile::Making ? kSentenceMakingFile : kSchoolSentenceFile;
    SentenceRead r = readSentenceBlanks(*engine::readPlistShared(name), key, file);
    if (!r.entry) engine::log("%s: %s %s; no sentence is shown", scene, name, r.problem.c_str());
    return std::move(r.entry);
}

} // namespace quiz
