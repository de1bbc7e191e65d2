#include "engine/services/services_reset.h"

#include "engine/base/main_queue.h"
#include "engine/services/audio/audio_engine.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/host/recording_host.h"
#include "engine/services/net/fake_transport.h"
#include "engine/services/net/http_client.h"
#include "engine/services/random/random_sources.h"
#include "engine/services/store/credential_store.h"
#include "engine/services/store/user_default.h"

namespace engine {

void resetServices(const ServicesResetOptions& options) {
    // Destroyed before the queue is cleared, so that replies it has already queued are dropped as
    // well.
    HttpClient::destroyInstance();
    MainQueue::clear();
    if (options.scriptedNetwork) HttpClient::getInstance()->setTransport(std::make_shared<FakeTransport>());

    FileUtils& files = FileUtils::getInstance();
    std::string writable = options.writablePath;
    files.reset();
    // Set after reset(), which could otherwise undo it.
    if (!writable.empty()) files.setWritablePath(writable);

    UserDefault::useMemoryStore();
    CredentialStore::useMemoryStore();

    AudioEngine& audio = AudioEngine::getInstance();
    audio.closeDevice();
    audio.clearCalls();

    RandomSources::shared().reset(options.randomSeed);
    // With recordingHost false the current host becomes null.
    HostActivity::setCurrent(options.recordingHost ? std::make_unique<RecordingHost>() : nullptr);
}

} // namespace engine
