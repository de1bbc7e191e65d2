#include "fuzz/fuzz_env.h"

#include "app/lumakin_identity.h"
#include "engine/base/log.h"
#include "engine/services/files/file_utils.h"

#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    lumakin::useAppIdentity();
    engine::setLogEcho(false);
    const std::string data = "/tmp/lumakin-fuzz-" + std::to_string(::getpid());
    engine::FileUtils::getInstance().setWritablePath(data);
    engine::FileUtils::getInstance().setSearchPaths({data});
    return 0;
}
