#include "accounts/sync/download_step.h"

#include "core/protocol/safe_names.h"
#include "core/protocol/server_config.h"
#include "engine/base/log.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/net/downloader.h"
#include "engine/services/plist/plist_file.h"

namespace accounts {

bool downloadHolds(AccountFileKind kind, const std::string& bytes) {
    return holdsExpectedContent(kind, engine::parsePlist(bytes));
}

void runDownloadStep(engine::Ref* owner, DownloadStep step) {
    engine::Downloader* downloader = engine::Downloader::create();
    if (!downloader) {
        if (step.onError) step.onError();
        return;
    }
    downloader->setOwner(owner);
    downloader->setProgressCallback([](const engine::DownloadTask&, int64_t, int64_t, int64_t expected) {
        engine::log("totalMBExpected ::: %f MB", static_cast<double>(static_cast<float>(expected) / 1000000.0f));
    });
    downloader->setSuccessCallback([done = step.onSuccess](const engine::DownloadTask&) {
        if (done) done();
    });
    downloader->setErrorCallback([failed = step.onError](const engine::DownloadTask&, int, int, const std::string&) {
        if (failed) failed();
    });
    if (step.content) {
        const AccountFileKind kind = *step.content;
        downloader->setValidator([kind](const std::string& tempPath, const engine::DownloadTask&) {
            std::string bytes;
            if (!engine::FileUtils::getInstance().readFile(tempPath, bytes) || !downloadHolds(kind, bytes)) {
                engine::log("download refused: the file does not hold what it should");
                return false;
            }
            return true;
        });
    }
    // The base address's rule holds for the file and every redirect on the way to it.
    const bool allowInsecure = loadServerConfig().allowInsecure;
    downloader->setAddressCheck([allowInsecure](const std::string& url) {
        return checkAddress(url, allowInsecure).allowed();
    });
    if (!isDownloadSource(step.source)) engine::log("download refused: the source is not an http(s) address");
    else if (!checkAddress(step.source, allowInsecure).allowed())
        engine::log("download refused: plain http to another machine (use https, or set allow_insecure = 1)");
    // The downloader refuses such a source itself and reports the error on the main thread.
    downloader->createDownloadFileTask(step.source, step.destination, "");
}

} // namespace accounts
