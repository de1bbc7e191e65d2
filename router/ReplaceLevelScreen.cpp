#include "router/ReplaceLevelScreen.h"

#include "core/navigation/navigation.h"
#include "core/state/globals.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener_keyboard.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene_registry.h"
#include "engine/services/files/file_utils.h"
#include "engine/services/plist/plist_file.h"
#include "engine/services/random/random_sources.h"
#include "core/screen/scenes.h"
#include "router/catalogue_classes.h"
#include "router/catalogue_data.h"
#include "router/scene_shapes.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using namespace engine;

// The number the router was last asked for; kept after the router scene is gone.
int routedWorksheet = 0;

namespace {

constexpr int kBlockSize = 100;
constexpr float kDispatchDelay = 0.5f;
constexpr double kFadeSeconds = 0.1;
constexpr const char* kClassPicturesFile = "scene_pictures.plist";
// Parsing ahead starts once the loading picture has shown for about a frame: a run
// on the virtual clock reaches the build at once and parses the content there
// itself, rather than twice.
constexpr std::chrono::milliseconds kAheadDelay{20};

// Set by a range function when it has handed a scene to the director.
bool rowOpened = false;

// Pictures every worksheet shows (this loading picture, the overlay, the result
// screen): kept decoded across opens even while nothing shows them.
constexpr std::string_view kSharedPictures[] = {
    "Loging_Screen_kor.png",
    // the overlay
    "Button_Done.png", "Button_Done2.png", "Button_Help.png", "Button_Help2.png", "Button_Home.png",
    "Button_Home2.png", "Button_Level.png", "Button_Level2.png", "Button_Replay.png", "Button_Replay2.png",
    "CharacterBox.png", "Setting_Down.png", "Setting_Panal_panel.png", "Setting_Up.png",
    // the result screen
    "Button_Next.png", "Button_Next2.png", "LC_CharacterSedow.png", "LC_LabelHome.png", "LC_LabelHome1.png",
    "LC_LabelLevel.png", "LC_LabelLevel1.png", "LC_LabelNext.png", "LC_LabelNext1.png", "LC_LabelReplay.png",
    "LC_LabelReplay1.png", "LC_Rays.png", "LC_Star.png", "LevelComplete_Bg.png", "LevelComplete_Panel.png",
};

// The pictures each worksheet's scene read from files when it was last built, so
// the next open can decode them while the loading picture shows.
std::map<int, std::vector<std::string>>& picturesRead() {
    static std::map<int, std::vector<std::string>> read;
    return read;
}

// The pictures the build of each class's first worksheet decoded, listed at build
// time (scene_pictures_gen); without the list nothing is decoded ahead for a class.
std::shared_ptr<const Value> classPictures() {
    static const auto none = std::make_shared<const Value>();
    return FileUtils::getInstance().isFileExist(kClassPicturesFile) ? readPlistShared(kClassPicturesFile) : none;
}

int drawFor(const ::RandomDraw& draw) {
    RandomSources& random = RandomSources::shared();
    if (draw.source == ::RandomDraw::Arc4Random)
        return static_cast<int>(random.arc4random() % static_cast<uint32_t>(draw.k));
    return random.uniformInt(draw.a, draw.b);
}

// The body of every range function.
void runCatalogueRow(int first, int n) {
    if (n < first || n >= first + kBlockSize)
        return;
    const CatalogueRow* row = findCatalogueRow(n);
    if (!row)
        return;
    const int r = row->random ? drawFor(*row->random) : 0;
    const auto args = resolveArgs(*row, r);
    if (!args) {
        log("worksheet %d: draw %d gives no arguments", n, r);
        return;
    }
    const std::string misfit = checkSceneArgs(row->sceneClass, *args);
    if (!misfit.empty()) {
        log("worksheet %d: %s", n, misfit.c_str());
        return;
    }
    Director* director = Director::getInstance();
    const SceneArgs sceneArgs = toSceneArgs(*args);
    Scene* scene = SceneRegistry::create(row->sceneClass, sceneArgs);
    if (!scene) {
        // The registry logs an unknown class, one not built yet and misfitting
        // arguments; a game whose own build failed is logged here.
        const SceneClass* cls = SceneRegistry::find(row->sceneClass);
        if (cls && cls->built() && SceneRegistry::matches(*cls, sceneArgs))
            log("worksheet %d: %s gave no scene", n, row->sceneClass.c_str());
        return;
    }
    if (row->fade)
        director->replaceScene(scene, FadeTransition{kFadeSeconds});
    else
        director->replaceScene(scene);
    rowOpened = true;
}

} // namespace

// The range functions, one per block of 100 numbers, in block order.
#define WORKSHEET_RANGES(X) \
    X(1, 100) \
    X(101, 200) \
    X(201, 300) \
    X(301, 400) \
    X(401, 500) \
    X(501, 600) \
    X(601, 700) \
    X(701, 800) \
    X(801, 900) \
    X(901, 1000) \
    X(1001, 1100) \
    X(1101, 1200) \
    X(1201, 1300) \
    X(1301, 1400) \
    X(1401, 1500) \
    X(1501, 1600) \
    X(1601, 1700) \
    X(1701, 1800) \
    X(1801, 1900) \
    X(1901, 2000) \
    X(2001, 2100) \
    X(2101, 2200) \
    X(2201, 2300) \
    X(2301, 2400) \
    X(2401, 2500) \
    X(2501, 2600) \
    X(2601, 2700) \
    X(2701, 2800) \
    X(2801, 2900) \
    X(2901, 3000) \
    X(3001, 3100) \
    X(3101, 3200) \
    X(3201, 3300) \
    X(3301, 3400) \
    X(3401, 3500) \
    X(3501, 3600) \
    X(3601, 3700) \
    X(3701, 3800) \
    X(3801, 3900) \
    X(3901, 4000) \
    X(4001, 4100) \
    X(4101, 4200) \
    X(4201, 4300) \
    X(4301, 4400) \
    X(4401, 4500) \
    X(4501, 4600) \
    X(4601, 4700) \
    X(4701, 4800) \
    X(4801, 4900) \
    X(4901, 5000) \
    X(5001, 5100) \
    X(5101, 5200)

#define DEFINE_RANGE(first, last) \
    void ReplaceLevelScreen::Worksheet##first##To##last(int n) { runCatalogueRow(first, n); }
WORKSHEET_RANGES(DEFINE_RANGE)
#undef DEFINE_RANGE

namespace {

using RangeFunction = void (*)(int);
#define RANGE_ENTRY(first, last) &ReplaceLevelScreen::Worksheet##first##To##last,
constexpr RangeFunction kRanges[] = {WORKSHEET_RANGES(RANGE_ENTRY)};
#undef RANGE_ENTRY
static_assert(std::size(kRanges) == 52);

} // namespace

std::span<const std::string_view> ReplaceLevelScreen::sharedPictures() { return kSharedPictures; }

Scene* ReplaceLevelScreen::createScene(int worksheet) {
    routedWorksheet = worksheet;
    registerCatalogueClasses();
    return kit::sceneOf<ReplaceLevelScreen>("ReplaceLevelScreen");
}

bool ReplaceLevelScreen::init() {
    if (!Layer::init())
        return false;
    // Only pictures nothing shows go: what the running screen shows (often the
    // same worksheet again) and the shared pictures need no second decoding.
    TextureCache& cache = TextureCache::getInstance();
    cache.removeUnusedTextures(kSharedPictures);
    isInfinite = false;
    worksheetId = routedWorksheet;
    log("Which Level You Selected == %d", routedWorksheet);

    loadingPicture = Sprite::create("Loging_Screen_kor.png");
    loadingPicture->setScale(1.0f, 1.0f);
    loadingPicture->setPosition(512, 384);
    addChild(loadingPicture);

    // While the loading picture shows, workers decode what this worksheet read when
    // it was last built and the shared pictures (a session's first open needs them
    // all), and parse the content files of its scene class: the build then finds
    // them ready (a class's first build parses up to a megabyte of content).
    std::vector<std::string> ahead;
    if (auto it = picturesRead().find(routedWorksheet); it != picturesRead().end()) ahead = it->second;
    for (std::string_view name : kSharedPictures) ahead.emplace_back(name);
    const CatalogueRow* row = findCatalogueRow(routedWorksheet);
    const SceneClass* cls = row ? SceneRegistry::find(row->sceneClass) : nullptr;
    const std::shared_ptr<const Value> lists = classPictures();
    if (cls && cls->built())
        if (const Value* names = lists->find(cls->name); names && names->isArray())
            for (const Value& name : names->asVector())
                if (name.isString()) ahead.push_back(name.asString());
    cache.prefetch(ahead);
    if (cls && cls->built()) prefetchPlists(cls->contentFiles, kAheadDelay);

    scheduleOnce([this](float) { MainReplaceSceneCall(); }, "MainReplaceSceneCall", kDispatchDelay);
    return true;
}

void ReplaceLevelScreen::MainReplaceSceneCall() {
    const int n = routedWorksheet;
    rowOpened = false;
    TextureCache& cache = TextureCache::getInstance();
    cache.startNoting();
    for (size_t k = 0; k < std::size(kRanges); ++k) {
        const uint32_t first = static_cast<uint32_t>(k * kBlockSize + 1);
        // Unsigned, so a number below 1 matches no block.
        if (static_cast<uint32_t>(n) - first <= kBlockSize - 1) {
            kRanges[k](n);
            break;
        }
    }
    cache.endPrefetch();
    // Pictures already cached are not read again: add the new ones to what is known.
    std::vector<std::string>& known = picturesRead()[n];
    for (std::string& name : cache.stopNoting())
        if (std::find(known.begin(), known.end(), name) == known.end()) known.push_back(std::move(name));
    if (rowOpened)
        return;
    // Nothing opened: the picture stays, and the back key is the way out. The
    // picker that routed here may have switched dispatching off.
    EventDispatcher::getInstance()->setEnabled(true);
    setKeyboardEnabled(true);
}

void ReplaceLevelScreen::onKeyReleased(int keyCode) {
    if (keyCode != kKeyCodeBack)
        return;
    setKeyboardEnabled(false); // one release, one scene change
    Scene* next = navigation::levelScreenForSubject(subjectNo);
    if (next)
        Director::getInstance()->replaceScene(next);
}
