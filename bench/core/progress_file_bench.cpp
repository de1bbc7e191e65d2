// One star award on a full progress file: 5200 records (every worksheet number)
// read, one play added, the whole file written back atomically, and the set
// checked against it, as the result screen does; and the file read alone, as
// the screens that only read it do.

#include "core/progress/PlayedWorksheetData.h"
#include "core/state/persistent_keys.h"
#include "core/progress/star_award.h"
#include "engine/base/log.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/plist/plist_file.h"
#include "engine/services/services_reset.h"
#include "engine/services/store/user_default.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdlib.h>

using namespace engine;

namespace {

constexpr int kWorksheets = 5200;

struct Folder {
    std::string path;
    Folder() {
        char pattern[] = "/tmp/lumakin-progress-bench-XXXXXX";
        if (mkdtemp(pattern)) path = std::string(pattern) + "/";
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// A file with a record for every worksheet; every other one stored as digit strings.
std::string fullFile(const std::string& folder) {
    ValueMap root;
    for (int w = 1; w <= kWorksheets; ++w) {
        ValueMap record;
        if (w % 2) {
            record.set("ID", w);
            record.set("TotalPlayed", 3);
            record.set("TotalStar", 12);
            record.set("Duration", 95);
        } else {
            record.set("ID", std::to_string(w));
            record.set("TotalPlayed", "3");
            record.set("TotalStar", "12");
            record.set("Duration", "95");
        }
        root.set(PlayedWorksheetData::keyFor(w), Value(std::move(record)));
    }
    PlayedWorksheetData data = PlayedWorksheetData::parse(plistToXml(Value(std::move(root))));
    const std::string path = folder + "PlayedWorksheetDataOfUser42.plist";
    data.save(path);
    return path;
}

void BM_StarAwardOnAFullProgressFile(benchmark::State& state) {
    Folder folder;
    ServicesResetOptions options;
    options.writablePath = folder.path;
    resetServices(options);
    setLogEcho(false);
    UserDefault::getInstance().setString(keys::UserId, "42");
    UserDefault::getInstance().setString(keys::userType, "student");
    const std::string path = fullFile(folder.path);

    WorksheetSet set{};
    set[0] = 12;
    for (int i = 0; i < 12; ++i) set[static_cast<size_t>(i) + 2] = 100 + i;

    int worksheet = 1;
    for (auto _ : state) {
        const PlayAward award = recordPlayOfStoredUser(worksheet, 4, 60, false);
        const SetSummary summary = award.file.summarise(set);
        benchmark::DoNotOptimize(award.record);
        benchmark::DoNotOptimize(summary.starSum);
        worksheet = worksheet % kWorksheets + 1;
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    clearLoggedLines();
}
BENCHMARK(BM_StarAwardOnAFullProgressFile)->Unit(benchmark::kMillisecond);

void BM_ReadFullProgressFile(benchmark::State& state) {
    Folder folder;
    ServicesResetOptions options;
    options.writablePath = folder.path;
    resetServices(options);
    const std::string path = fullFile(folder.path);
    for (auto _ : state) {
        PlayedWorksheetData data = PlayedWorksheetData::load(path);
        benchmark::DoNotOptimize(data.recordCount());
    }
}
BENCHMARK(BM_ReadFullProgressFile)->Unit(benchmark::kMillisecond);

} // namespace
