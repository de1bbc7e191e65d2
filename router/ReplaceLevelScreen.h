#pragma once
// The worksheet router: the only road from the menus and the result screen into a
// game. A short loading scene records the worksheet being played, shows the
// loading picture and, half a second later, replaces itself with the game scene
// the catalogue gives that number. When the number opens nothing (no row, outside
// 1..5200, a class whose scene is not built yet) the picture stays and the back
// key leads to the worksheet picker of the subject.

#include "engine/scene/scene.h"

#include <span>
#include <string_view>

namespace engine {
class Sprite;
}

// The number of the last createScene; the build step and the dispatch read it, and
// it outlives the router scene until the next routing.
extern int routedWorksheet;

class ReplaceLevelScreen : public engine::Layer {
public:
    // Keeps `worksheet` as the routed number and returns a new scene holding the
    // router layer; the caller replaces the running scene with it.
    static engine::Scene* createScene(int worksheet);
    ENGINE_CREATE_FUNC(ReplaceLevelScreen)

    // Empties the texture cache, sets isInfinite to false and worksheetId to the
    // routed number, logs it, shows the loading picture and arms the dispatch.
    bool init() override;

    // The dispatch, 0.5 s after the build: hands the routed number to the range
    // function of its block. When nothing opens, the back key is taken from then on.
    void MainReplaceSceneCall();

    // The back key, once the dispatch has opened nothing: the subject's picker.
    void onKeyReleased(int keyCode) override;

    [[nodiscard]] engine::Sprite* getLoadingPicture() const { return loadingPicture; }
    // The pictures every worksheet shows (the loading picture, the overlay, the result
    // screen), kept decoded across opens.
    [[nodiscard]] static std::span<const std::string_view> sharedPictures();

    // One per block of 100 numbers: runs the catalogue row of n (draws where the
    // row draws, builds the row's scene through the scene registry, replaces the
    // running scene with it), or does nothing when n has no row in the block.
    static void Worksheet1To100(int n);
    static void Worksheet101To200(int n);
    static void Worksheet201To300(int n);
    static void Worksheet301To400(int n);
    static void Worksheet401To500(int n);
    static void Worksheet501To600(int n);
    static void Worksheet601To700(int n);
    static void Worksheet701To800(int n);
    static void Worksheet801To900(int n);
    static void Worksheet901To1000(int n);
    static void Worksheet1001To1100(int n);
    static void Worksheet1101To1200(int n);
    static void Worksheet1201To1300(int n);
    static void Worksheet1301To1400(int n);
    static void Worksheet1401To1500(int n);
    static void Worksheet1501To1600(int n);
    static void Worksheet1601To1700(int n);
    static void Worksheet1701To1800(int n);
    static void Worksheet1801To1900(int n);
    static void Worksheet1901To2000(int n);
    static void Worksheet2001To2100(int n);
    static void Worksheet2101To2200(int n);
    static void Worksheet2201To2300(int n);
    static void Worksheet2301To2400(int n);
    static void Worksheet2401To2500(int n);
    static void Worksheet2501To2600(int n);
    static void Worksheet2601To2700(int n);
    static void Worksheet2701To2800(int n);
    static void Worksheet2801To2900(int n);
    static void Worksheet2901To3000(int n);
    static void Worksheet3001To3100(int n);
    static void Worksheet3101To3200(int n);
    static void Worksheet3201To3300(int n);
    static void Worksheet3301To3400(int n);
    static void Worksheet3401To3500(int n);
    static void Worksheet3501To3600(int n);
    static void Worksheet3601To3700(int n);
    static void Worksheet3701To3800(int n);
    static void Worksheet3801To3900(int n);
    static void Worksheet3901To4000(int n);
    static void Worksheet4001To4100(int n);
    static void Worksheet4101To4200(int n);
    static void Worksheet4201To4300(int n);
    static void Worksheet4301To4400(int n);
    static void Worksheet4401To4500(int n);
    static void Worksheet4501To4600(int n);
    static void Worksheet4601To4700(int n);
    static void Worksheet4701To4800(int n);
    static void Worksheet4801To4900(int n);
    static void Worksheet4901To5000(int n);
    static void Worksheet5001To5100(int n);
    static void Worksheet5101To5200(int n);

private:
    engine::Sprite* loadingPicture = nullptr; // a child of this layer
};
