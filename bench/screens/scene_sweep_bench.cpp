// Frame cost across the whole system; the figures are quoted for one core
// (taskset -c N bench_scene_sweep):
// - BM_FullScreenCopy: one opaque 1024 x 768 picture copied over the frame, the
//   floor every frame pays at least once (BM_FullScreenBlend: the same picture
//   with an alpha channel, blended);
// - BM_SceneFrame/<class>: one frame (update and render) of the first worksheet of
//   every scene class the catalogue opens, the crayon scenes, the subject menu and
//   the result screen, after the scene settled (LUMAKIN_SWEEP_FRAMES=N: exactly N
//   frames each, so every run and repetition times the same frames of the
//   scene's animation; by default as many as fill 0.2 s);
// - BM_LoadingFrames: every class's first worksheet opened through the router after
//   another one, frames paced at 60 per second as a window shows them;
//   the router's first frame, the longest one showing the loading picture and the
//   one that builds the game;
// - BM_SweepWorksheets: 500 worksheets spread over 1..5200 opened one after the
//   other in one session, 3 s each, as a scripted offscreen sweep runs them.
// After the run it prints the ten costliest scene frames with their ratio to the
// floor, and how many scenes are over the budget.

#include "app/start_system.h"
#include "core/intro/core_scenes.h"
#include "core/result/LevelCompleted.h"
#include "core/state/skeleton_caches.h"

#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_registry.h"
#include "engine/services/random/random_sources.h"
#include "engine/services/store/user_default.h"
#include "engine/testing/harness.h"
#include "router/catalogue_classes.h"
#include "router/catalogue_data.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace {

constexpr double kBudgetMs = 2.1;

// LUMAKIN_SWEEP_SEED=N: every random source seeded with N and the games' clock
// seeds taken from N too, so two builds' screenshots and instruction counts
// compare the same shuffles.
void seedRandomSources() {
    const char* text = std::getenv("LUMAKIN_SWEEP_SEED");
    if (!text || !*text) return;
    char* end = nullptr;
    const unsigned long n = std::strtoul(text, &end, 10);
    if (*end != '\0' || n > 0xffffffffUL) {
        std::fprintf(stderr, "LUMAKIN_SWEEP_SEED=%s is not a 32-bit seed; ignored\n", text);
        return;
    }
    RandomSources& random = RandomSources::shared();
    random.reset(static_cast<uint32_t>(n));
    random.setTimeSource([n] { return static_cast<int64_t>(n); });
}

void prepare() {
    Harness::resetAll();
    seedRandomSources();
    UserDefault::useMemoryStore();
    lumakin::registerScenes();
    // What the app's start-up step adds: the result screen and the shared figures.
    registerCoreScenes();
    preloadSkeletonCaches();
}

std::string runningName() {
    Scene* s = Director::getInstance()->getRunningScene();
    return s ? s->getName() : "none";
}

// `format`: RGB24 is copied; an ARGB32 picture (even a fully opaque one) is blended.
void fullScreenPicture(benchmark::State& state, cairo_format_t format) {
    Renderer renderer;
    cairo_surface_t* picture = cairo_image_surface_create(format, 1024, 768);
    cairo_t* fill = cairo_create(picture);
    cairo_set_source_rgb(fill, 0.3, 0.6, 0.9);
    cairo_paint(fill);
    cairo_destroy(fill);
    for (auto _ : state) {
        cairo_t* cr = cairo_create(renderer.frameBuffer().surface());
        cairo_set_source_surface(cr, picture, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        benchmark::ClobberMemory();
    }
    cairo_surface_destroy(picture);
}
void BM_FullScreenCopy(benchmark::State& state) { fullScreenPicture(state, CAIRO_FORMAT_RGB24); }
void BM_FullScreenBlend(benchmark::State& state) { fullScreenPicture(state, CAIRO_FORMAT_ARGB32); }

struct SweptScene {
    std::string label;  // what the table shows
    std::string name;   // opened through the registry
    SceneArgs args;
    double settle = 1.0;
    bool award = false; // the result screen: shown and its award run, as a won game does
};

// The first worksheet of every class (through the router, which waits half a
// second), then the scenes no worksheet opens.
std::vector<SweptScene> sweptScenes() {
    std::vector<SweptScene> out;
    std::set<std::string> seen;
    for (const CatalogueRow& row : catalogue().rows) {
        if (!seen.insert(row.sceneClass).second) continue;
        out.push_back({row.sceneClass + " " + std::to_string(row.worksheet), "ReplaceLevelScreen",
                       {SceneArg::ofInt(row.worksheet)}, 1.5});
    }
    out.push_back({"Tracing_Capital_Alphabet", "Tracing_Capital_Alphabet", {SceneArg::ofText("TRACE_E"), SceneArg::ofInt(1)}});
    out.push_back({"Small_Alphabet_Tracing", "Small_Alphabet_Tracing", {SceneArg::ofText("a"), SceneArg::ofInt(1)}});
    out.push_back({"concept_tacing_line", "concept_tacing_line", {}});
    out.push_back({"MainLevelScreen", "MainLevelScreen", {}});
    out.push_back({"LevelCompleted", "LevelCompleted", {}, 1.5, true});
    return out;
}

void sceneFrame(benchmark::State& state, const SweptScene& s) {
    prepare();
    Director* d = Director::getInstance();
    d->runWithScene(SceneRegistry::open(s.name, s.args));
    if (s.award && d->getRunningScene())
        for (Node* child : d->getRunningScene()->getChildren())
            if (auto* result = dynamic_cast<LevelCompleted*>(child)) {
                result->setVisible(true);
                result->callStarScreen();
            }
    d->advance(s.settle);
    Renderer renderer;
    renderer.renderScene();
    // LUMAKIN_SWEEP_SHOTS=DIR keeps each scene's fifth measured frame (moving
    // pictures have settled on their filter by then), to compare the pixels of two
    // builds.
    const char* shots = std::getenv("LUMAKIN_SWEEP_SHOTS");
    int frames = 0;
    for (auto _ : state) {
        d->step(1);
        benchmark::DoNotOptimize(renderer.renderScene());
        if (shots && ++frames == 5) {
            std::string file = s.label;
            std::replace(file.begin(), file.end(), ' ', '_');
            renderer.savePNG(std::string(shots) + "/" + file + ".png");
        }
    }
    state.SetLabel(runningName());
    Harness::resetAll();
}

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// One open through the router at the window's pace.
struct OpenFrames {
    double open = 0;     // the frame whose update opens the router (a picker's tap)
    double loading = 0;  // the longest of the others that show the loading picture
    double loadingCpu = 0; // the same frame's CPU time on the main thread
    int loadingFrame = 0;  // which frame it was (0 is the open)
    double dispatch = 0; // the frame whose update builds the game, drawn as its first
    double dispatchCpu = 0;
};

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

OpenFrames openAtWindowPace(Renderer& renderer, int worksheet) {
    Director* d = Director::getInstance();
    OpenFrames out;
    const auto period = std::chrono::microseconds(16667);
    auto next = Clock::now();
    for (int frame = 0; frame < 90; ++frame) {
        const auto start = Clock::now();
        const double cpu = threadCpuMs();
        if (frame == 0) d->runWithScene(SceneRegistry::open("ReplaceLevelScreen", {SceneArg::ofInt(worksheet)}));
        d->step(1);
        renderer.renderScene();
        const double ms = msSince(start);
        const bool loading = runningName() == "ReplaceLevelScreen";
        if (frame == 0) out.open = ms;
        else if (loading && ms > out.loading) out.loading = ms, out.loadingCpu = threadCpuMs() - cpu, out.loadingFrame = frame;
        else out.dispatch = ms, out.dispatchCpu = threadCpuMs() - cpu;
        if (!loading) break;
        next += period;
        std::this_thread::sleep_until(next);
    }
    return out;
}

struct Spread {
    std::vector<double> values;
    std::vector<int> sheets;
    double worst = 0;
    int worstSheet = 0;
    void add(double v, int sheet) {
        values.push_back(v);
        sheets.push_back(sheet);
        if (v > worst) worst = v, worstSheet = sheet;
    }
    // The worksheets whose value is over `limit`, "5 23".
    std::string sheetsOver(double limit) const {
        std::string out;
        for (size_t i = 0; i < values.size(); ++i)
            if (values[i] > limit) {
                if (!out.empty()) out += ' ';
                out += std::to_string(sheets[i]);
            }
        return out.empty() ? "none" : out;
    }
    [[nodiscard]] double median() const {
        if (values.empty()) return 0;
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
    double over(double limit) const {
        return static_cast<double>(std::count_if(values.begin(), values.end(), [&](double v) { return v > limit; }));
    }
};

void BM_LoadingFrames(benchmark::State& state) {
    prepare();
    std::vector<int> firsts = firstWorksheetOfEachClass();
    // LUMAKIN_SWEEP_SHEETS="22 23" opens only those, to profile them.
    if (const char* only = std::getenv("LUMAKIN_SWEEP_SHEETS")) {
        firsts.clear();
        for (char* end = nullptr;; only = end) {
            const long n = std::strtol(only, &end, 10);
            if (end == only) break;
            firsts.push_back(static_cast<int>(n));
        }
    }
    Renderer renderer;
    // A first open teaches the router what each worksheet reads, as in a session
    // that played it before; LUMAKIN_SWEEP_FIRST_OPENS=1 measures the first opens.
    const char* firstOpens = std::getenv("LUMAKIN_SWEEP_FIRST_OPENS");
    if (!firstOpens || std::string(firstOpens) != "1") for (int n : firsts) {
        Director::getInstance()->runWithScene(SceneRegistry::open("ReplaceLevelScreen", {SceneArg::ofInt(n)}));
        Director::getInstance()->advance(0.6);
    }
    Spread open, loading, loadingCpu, dispatch, dispatchCpu;
    // LUMAKIN_SWEEP_EACH=1 prints every open's frames.
    const bool each = std::getenv("LUMAKIN_SWEEP_EACH") != nullptr;
    for (auto _ : state) {
        // Each open follows another worksheet, as Next on the result screen does: the
        // router drops what the last one showed, and this one's pictures are cold.
        for (int n : firsts) {
            const OpenFrames f = openAtWindowPace(renderer, n);
            if (each)
                std::fprintf(stderr, "open %d %s: loading %.1f ms (cpu %.1f, frame %d), dispatch %.1f ms\n", n,
                             runningName().c_str(), f.loading, f.loadingCpu, f.loadingFrame, f.dispatch);
            open.add(f.open, n);
            loading.add(f.loading, n);
            loadingCpu.add(f.loadingCpu, n);
            dispatch.add(f.dispatch, n);
            dispatchCpu.add(f.dispatchCpu, n);
        }
    }
    state.counters["loading_longest_ms"] = loading.worst;
    state.counters["loading_over_16.7"] = loading.over(16.7);
    state.counters["loading_longest_cpu_ms"] = loadingCpu.worst;
    state.counters["open_median_ms"] = open.median();
    state.counters["dispatch_median_ms"] = dispatch.median();
    state.counters["dispatch_longest_ms"] = dispatch.worst;
    state.counters["dispatch_median_cpu_ms"] = dispatchCpu.median();
    state.counters["dispatch_longest_cpu_ms"] = dispatchCpu.worst;
    state.SetLabel("loading over 16.7 ms at: " + loading.sheetsOver(16.7) + "; dispatch worst at " +
                   std::to_string(dispatch.worstSheet));
    Harness::resetAll();
}

void BM_SweepWorksheets(benchmark::State& state) {
    prepare();
    Director* d = Director::getInstance();
    for (auto _ : state) {
        for (int k = 0; k < 500; ++k) {
            const int n = 1 + k * 5200 / 500;
            d->runWithScene(SceneRegistry::open("ReplaceLevelScreen", {SceneArg::ofInt(n)}));
            d->advance(3.0);
        }
    }
    state.counters["per_worksheet_ms"] =
        benchmark::Counter(500.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Harness::resetAll();
}

// Keeps the scene frames' times for the closing table.
class TableReporter : public benchmark::ConsoleReporter {
public:
    // Per run its CPU time (the frames run on one core; other programs on the
    // machine stretch the wall time); with repetitions, the median's, and the
    // fastest repetition's beside it (what the frame costs when nothing else runs
    // on the core or fills the shared cache).
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred || r.iterations == 0) continue;
            const bool fastestRun = r.run_type == Run::RT_Aggregate && r.aggregate_name == "fastest";
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median" && !fastestRun) continue;
            const std::string& name = r.run_name.function_name;
            const double ms = r.GetAdjustedCPUTime() * unitToMs(r.time_unit);
            if (fastestRun) {
                if (name.rfind("BM_SceneFrame/", 0) == 0) keep(fastest, name.substr(14), ms);
            } else if (name == "BM_FullScreenCopy") floorMs = ms;
            else if (name == "BM_FullScreenBlend") blendMs = ms;
            else if (name.rfind("BM_SceneFrame/", 0) == 0) keep(scenes, name.substr(14), ms);
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (scenes.empty()) return;
        std::sort(scenes.rbegin(), scenes.rend());
        std::printf("\n(CPU time of one frame)");
        const auto over = std::count_if(scenes.begin(), scenes.end(), [](const auto& s) { return s.first > kBudgetMs; });
        std::printf("\nscene frames: %zu, over %.1f ms: %td; full-screen copy %.3f ms, blend %.3f ms\n", scenes.size(),
                    kBudgetMs, over, floorMs, blendMs);
        if (!fastest.empty())
            std::printf("over %.1f ms in the fastest repetition: %td\n", kBudgetMs,
                        std::count_if(fastest.begin(), fastest.end(), [](const auto& s) { return s.first > kBudgetMs; }));
        std::printf("the worst ten%s:\n", fastest.empty() ? "" : " (median, copies, fastest)");
        for (size_t i = 0; i < scenes.size() && i < 10; ++i) {
            std::printf("  %-44s %7.3f ms  %5.1f copies", scenes[i].second.c_str(), scenes[i].first,
                        floorMs > 0 ? scenes[i].first / floorMs : 0.0);
            for (const auto& f : fastest)
                if (f.second == scenes[i].second) std::printf("  %7.3f ms", f.first);
            std::printf("\n");
        }
        std::fflush(stdout);
    }

private:
    static double unitToMs(benchmark::TimeUnit u) {
        switch (u) {
        case benchmark::kNanosecond: return 1e-6;
        case benchmark::kMicrosecond: return 1e-3;
        case benchmark::kMillisecond: return 1;
        case benchmark::kSecond: return 1e3;
        }
        return 1;
    }
    using Table = std::vector<std::pair<double, std::string>>;
    // A median replaces the repetitions' single runs.
    static void keep(Table& table, const std::string& label, double ms) {
        for (auto& s : table)
            if (s.second == label) {
                s.first = ms;
                return;
            }
        table.emplace_back(ms, label);
    }
    double floorMs = 0, blendMs = 0;
    Table scenes, fastest;
};

// LUMAKIN_SWEEP_FRAMES: a whole number of frames from 1 to 100000, or 0 for none given.
int fixedFrames() {
    const char* text = std::getenv("LUMAKIN_SWEEP_FRAMES");
    if (!text || !*text) return 0;
    char* end = nullptr;
    const long n = std::strtol(text, &end, 10);
    if (*end != '\0' || n < 1 || n > 100000) {
        std::fprintf(stderr, "LUMAKIN_SWEEP_FRAMES=%s is not a frame count from 1 to 100000; ignored\n", text);
        return 0;
    }
    return static_cast<int>(n);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::RegisterBenchmark("BM_FullScreenCopy", BM_FullScreenCopy)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_FullScreenBlend", BM_FullScreenBlend)->Unit(benchmark::kMillisecond);
    const int frames = fixedFrames();
    for (const SweptScene& s : sweptScenes()) {
        auto* b = benchmark::RegisterBenchmark(("BM_SceneFrame/" + s.label).c_str(),
                                               [s](benchmark::State& st) { sceneFrame(st, s); });
        b->Unit(benchmark::kMillisecond);
        b->ComputeStatistics("fastest", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
        if (frames > 0) b->Iterations(frames);
        else b->MinTime(0.2);
    }
    benchmark::RegisterBenchmark("BM_LoadingFrames", BM_LoadingFrames)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("BM_SweepWorksheets", BM_SweepWorksheets)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
