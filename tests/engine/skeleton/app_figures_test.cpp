// The app's figure files: every file loads, and every animation and slot name
// the games use is present on its figure, plays, and visibly moves it.

#include "figure_fixture.h"

#include "assets/figures/figure_preload.h"
#include "engine/skeleton/figure_files.h"

#include <cstdio>
#include <set>

using namespace engine;

namespace {

struct FigureFile {
    const char* skeleton;
    const char* atlas;
    std::vector<std::string> animations;
    std::vector<std::string> slots;
};

// "%d" patterns expanded over [from, to].
std::vector<std::string> numbered(const char* pattern, int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) {
        char buf[128];
        std::snprintf(buf, sizeof buf, pattern, i);
        out.push_back(buf);
    }
    return out;
}

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

const std::vector<std::string> kOverlayIdle = {"Down", "Full_Happy", "Happy_EB", "Idle_Cross_Looking", "Right", "Left",
                                               "Left_Down_Cross", "Left_Up_Cross", "Right_Down_Cross", "Right_Up_Cross"};

const std::vector<FigureFile>& appFigures() {
    static const std::vector<FigureFile> table = {
        {"pelko.json", "pelko.atlas",
         joined({{"Idle", "Clap", "Clap2", "Full_Happy", "Tap_01", "Tap_02", "Tap_03", "Jump", "Idle_Sleep_Left",
                  "Idle_Slepp_Right", "Idle_EB", "Tap_1", "Tap_2", "Tap_3", "Tap_4", "Tap_05", "hi", "All_Step",
                  "Right_UP_Cross", "Left_UP_Cross", "Side_Idle", "Side_Run_Step_02", "Side_Run_Step_Jump",
                  "Side_Walk_Step_02", "Back_Walk", "Idle_Left_Right", "Idle_Left_Walk"},
                 kOverlayIdle}),
         {}},
        {"pelko_Ballon_View.json", "pelko_Ballon_View.atlas",
         {"Idle", "Down", "Left", "Right", "Right_Down_Cross", "Tap_01", "Happy_Step_02", "Full_Happy", "Sad_Step_02",
          "Water_Idle_EB", "Tap_02"},
         {"Train/Green", "Train/RED", "Bubules/Gun", "Mask", "Train/Panal", "Train/Stick"}},
        {"pelko_Basket.json", "pelko_Basket.atlas",
         {"Idle", "Sad_Step_02", "Idle_Left_walk", "Idle_Left_Right", "Down", "Happy_EB", "Left_Down_Cross",
          "Left_Up_Cross", "Left", "Right", "Idle_EB", "Right_Down_Cross", "Right_Up_Cross"},
         {}},
        {"Pelko_Back_View.json", "Pelko_Back_View.atlas",
         {"Tap_01", "Tap_02", "Tap_03", "Sad_Tap_02", "Sad_Tap_03", "Happy_Tap_02", "Happy_Tap_03", "Tap_02_Step_End",
          "Tap_03_Step_End"},
         {}},
        {"girls charecter.json", "girls charecter.atlas",
         {"Idle", "Dowan", "Left", "Tap_02", "Speech_02", "Tap_07", "Idle_EB", "Right", "Right_Up_Cross",
          "Looking_Around_Clock_wise", "Sad", "Tap_06", "Tap_08"},
         {}},
        {"Boy_Character_Done.json", "Boy_Character_Done.atlas",
         {"Idle", "Down", "Left", "Full_Happy", "Speech_02", "Tap_07", "Idle_EB", "Right", "Right_cross_UP",
          "Looking_Around_Clock_wise", "Sad", "Tap_05", "Tap_08"},
         {}},
        {"pelko_Pichakari.json", "pelko_Pichakari.atlas", {"Idle", "Walk_Step_02", "Walk_Step_03", "Tap", "Idle_Speech"}, {}},
        {"anim_pelko.json", "anim_pelko.atlas", {"Idle", "Tap_01"}, {}},
        {"Boy_Character_Dressup16.json", "Boy_Character_Dressup.atlas",
         {"Idle", "Down", "Right", "Left", "Right_cross_Down", "Right_cross_Up", "Left_Down_Cross", "Left_UP_Crossa"},
         joined({numbered("T-Shirt/T_shirt_%d", 1, 6), numbered("Pant/Pant_%d", 1, 6), numbered("Glass/Glass_%d", 1, 6),
                 numbered("Shose/Shose_%d", 1, 6),
                 {"Hand_L_lower_Arm", "Hand_R_Lower_Arm", "T_Shirt", "Pant", "Lag_R_01", "Lag_L_01"}})},
        {"girls_charecter_Dressup.json", "girls_charecter_Dressup.atlas",
         {"Idle", "Dowan", "Right", "Left", "Right_Down_Cross", "Right_Up_Cross", "Left_Down_Cross", "Left_Up_Cross"},
         joined({numbered("Dressup/Pant/Pant_%d", 1, 5), numbered("Dressup/Full_Dress/Dress_%d", 1, 5),
                 numbered("Dressup/T_shirt/T_shirt_%d", 1, 5), numbered("Dressup/Nackless/Nackless_%d", 1, 6),
                 numbered("Dressup/Glass/Glass_%d", 1, 6), numbered("Dressup/Shose/Left/Shose_%d", 1, 5),
                 numbered("Dressup/Shose/Right/Shose_%d", 1, 5), numbered("Dressup/Earing/Earing_%d", 1, 10),
                 numbered("Dressup/Ring/Ring_%d", 1, 6), numbered("Dressup/blusher/blusher_%d", 1, 6),
                 {"Dressup/Full_Dress/Dress_2_L", "Dressup/Full_Dress/Dress_5_L", "Dressup/Full_Dress/Dress_2_R",
                  "Dressup/Full_Dress/Dress_5_R", "Dressup/T_shirt/T_shirt_1_L", "Dressup/T_shirt/T_shirt_5_L",
                  "Dressup/T_shirt/T_shirt_1_R", "Dressup/T_shirt/T_shirt_5_R", "Skute", "Dress"}})},
        {"fishani.json", "fishani.atlas", {"Swim", "Idle_EB"}, {}},
        {"pelko_Marketing_View.json", "pelko_Marketing_View.atlas",
         {"Idle", "Walk", "Full_Happy", "Sad_Step_02", "Down", "Left_Up_Cross", "Happy_EB", "Right", "Left",
          "Left_Down_Cross", "Right_Down_Cross", "Right_Up_Cross"},
         {}},
        {"pulka_MagicView.json", "pulka_MagicView.atlas",
         {"Idle", "Idle_Left_Right", "Tap_01", "Down", "Left", "Left_Down_Cross", "Left_Up_Cross", "Right",
          "Right_Down_Cross", "Right_Up_Cross"},
         {}},
        {"Ballon.json", "Ballon.atlas", {"animation"}, {}},
        {"Car_01.json", "Car_01.atlas", {"Run_Step_02", "Run_Step_03", "Start", "Run_Step_3", "Run_Step_01"}, {}},
    };
    return table;
}

// How far the pose is from the setup pose: bone moves in units and degrees,
// plus one for every slot showing another attachment.
double distanceFromSetup(const Figure& f) {
    const SkeletonData& d = *f.getSkeletonData();
    double sum = 0;
    for (size_t i = 0; i < d.getBones().size(); ++i) {
        const BoneTransform& a = f.getPose().getBones()[i];
        const BoneTransform& s = d.getBones()[i].setup;
        sum += std::fabs(a.x - s.x) + std::fabs(a.y - s.y) + std::fabs(a.rotation - s.rotation) +
               100 * (std::fabs(a.scaleX - s.scaleX) + std::fabs(a.scaleY - s.scaleY));
    }
    for (size_t i = 0; i < d.getSlots().size(); ++i)
        if (f.getPose().getSlots()[i].attachment != d.getSlots()[i].setupAttachment) sum += 1;
    return sum;
}

class AppFigures : public ::testing::Test {
protected:
    void SetUp() override {
        Director::getInstance()->reset();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        Director::getInstance()->step(1);
    }
    void TearDown() override { Director::getInstance()->reset(); }
    Scene* scene = nullptr;
};

TEST_F(AppFigures, EveryFileLoadsAndEveryNamePlaysAndMoves) {
    ASSERT_FALSE(FigureFiles::resolve("pelko.json").empty()) << "figure files not generated";
    for (const FigureFile& file : appFigures()) {
        SCOPED_TRACE(file.skeleton);
        Figure* f = Figure::create(file.skeleton, file.atlas, 1.0f);
        ASSERT_TRUE(f && f->hasData());
        scene->addChild(f);
        EXPECT_GT(f->getBoundingBox().size.height, 50);
        EXPECT_EQ(f->getSkeletonData()->getAnimations().size(), std::set<std::string>(file.animations.begin(), file.animations.end()).size());
        for (const std::string& name : file.animations) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(f->hasAnimation(name));
            const float duration = f->getAnimationDuration(name);
            EXPECT_GE(duration, 0.5f);
            EXPECT_LE(duration, 2.0f);
            // Played once from the setup pose, it moves visibly during its run.
            f->clearTracks();
            f->setToSetupPose();
            ASSERT_TRUE(f->setAnimation(0, name, false));
            double furthest = 0;
            const int steps = static_cast<int>(std::lround(duration * 60));
            for (int i = 0; i < steps; i += 3) {
                Director::getInstance()->step(3);
                furthest = std::max(furthest, distanceFromSetup(*f));
            }
            EXPECT_GT(furthest, 2.0);
            EXPECT_EQ(f->getCurrentAnimationName(0), name);
        }
        for (const std::string& slot : file.slots) {
            SCOPED_TRACE(slot);
            EXPECT_TRUE(f->setSlotAlpha(slot, 0));
            EXPECT_FLOAT_EQ(*f->getSlotAlpha(slot), 0);
            EXPECT_TRUE(f->setSlotAlpha(slot, 1));
        }
        f->removeFromParent();
    }
}

TEST_F(AppFigures, GarmentVariantsStartHiddenAndDefaultsShown) {
    struct Case {
        const char* skeleton;
        const char* atlas;
        const char* slot;
        float alpha;
    };
    const Case cases[] = {
        {"Boy_Character_Dressup16.json", "Boy_Character_Dressup.atlas", "T_Shirt", 1},
        {"Boy_Character_Dressup16.json", "Boy_Character_Dressup.atlas", "T-Shirt/T_shirt_3", 0},
        {"girls_charecter_Dressup.json", "girls_charecter_Dressup.atlas", "Skute", 1},
        {"girls_charecter_Dressup.json", "girls_charecter_Dressup.atlas", "Dressup/Earing/Earing_10", 0},
        {"pelko_Ballon_View.json", "pelko_Ballon_View.atlas", "Mask", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        Figure* f = Figure::create(c.skeleton, c.atlas);
        ASSERT_TRUE(f->hasData());
        EXPECT_FLOAT_EQ(*f->getSlotAlpha(c.slot), c.alpha);
    }
}

TEST_F(AppFigures, PreloadTableLoadsAndFiguresShareItsData) {
    std::vector<RefPtr<Figure>> cached;
    for (const auto& p : figures::kFigurePreloads) {
        SCOPED_TRACE(std::string(p.key));
        RefPtr<Figure> f = Figure::create(std::string(p.skeletonFile), std::string(p.atlasFile), 1.0f);
        ASSERT_TRUE(f->hasData());
        cached.push_back(f);
    }
    ASSERT_EQ(cached.size(), 6u);
    EXPECT_EQ(figures::kFigurePreloads[0].key, "pelkoMain");
    EXPECT_EQ(figures::kFigurePreloads[4].key, "pelkoMain2");
    // "pelkoMain2" is its own figure with its own parse of the same files.
    EXPECT_NE(cached[0].get(), cached[4].get());
    EXPECT_NE(cached[0]->getSkeletonData(), cached[4]->getSkeletonData());
    // A reader's figure built on a cached one shares the data.
    Figure* mascot = Figure::createWithData(cached[0]->getSkeletonData());
    EXPECT_EQ(mascot->getSkeletonData(), cached[0]->getSkeletonData());
    EXPECT_TRUE(mascot->setAnimation(0, "Idle", true));
    EXPECT_EQ(cached[0]->getCurrentAnimationName(0), "");
}

} // namespace
