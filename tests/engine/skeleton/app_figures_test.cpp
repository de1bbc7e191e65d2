// The app's figure files: every file loads, and every animation and slot name
// the games use is present on its figure, plays, and visibly moves it.

#include "app_figure_table.h"
#include "figure_fixture.h"

#include "assets/figures/figure_preload.h"
#include "engine/skeleton/figure_files.h"

#include <set>

using namespace engine;
using namespace app_figures;

namespace {

// How far the pose is from the setup pose: bone moves in units and degrees,
// plus one for every slot showing another attachment.
double distanceFromSetup(const Figure& f) {
    const SkeletonData& d = *f.getSkeletonData();
    double sum = 0;
    for (size_t i = 0; i < d.getBones().size(); ++i) {
        // Pose and setup data are paired by index, which relies on both listing the bones in the
        // same order. The slot loop below relies on the same for slots.
        const BoneTransform& a = f.getPose().getBones()[i];
        const BoneTransform& s = d.getBones()[i].setup;
        // Scale differences are small numbers, so they are multiplied by 100 to count beside units
        // and degrees: a bone stretched from 1 to 1.05 adds 5.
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
        useAppFigures();
        // Clears what an earlier test left in the shared Director before the new scene is made and
        // started.
        Director::getInstance()->reset();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        Director::getInstance()->step(1);
    }
    void TearDown() override { Director::getInstance()->reset(); }
    Scene* scene = nullptr;
};

TEST_F(AppFigures, EveryFileLoadsAndEveryNamePlaysAndMoves) {
    // Stops here with one clear message when the files are absent, instead of failing on the first
    // row for a less obvious reason.
    ASSERT_FALSE(FigureFiles::resolve("pelko.json").empty()) << "figure files not generated";
    for (const FigureFile& file : appFigures()) {
        SCOPED_TRACE(file.skeleton);
        Figure* f = Figure::create(file.skeleton, file.atlas, 1.0f);
        ASSERT_TRUE(f && f->hasData());
        // From here the scene holds the figure and its steps advance it. It is removed at the end
        // of the round, so the next file runs alone.
        scene->addChild(f);
        EXPECT_GT(f->getBoundingBox().size.height, 50);
        // The set drops repeated names. Because the counts must be equal and each name is looked
        // up below, the file may not hold an animation that the table lacks.
        EXPECT_EQ(f->getSkeletonData()->getAnimations().size(), std::set<std::string>(file.animations.begin(), file.animations.end()).size());
        for (const std::string& name : file.animations) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(f->hasAnimation(name));
            const float duration = f->getAnimationDuration(name);
            EXPECT_GE(duration, 0.5f);
            EXPECT_LE(duration, 2.0f);
            // Played once from the setup pose, it moves visibly during its run.
            f->clearTracks();
            // Starts from the setup pose so that the distance measured below comes from this
            // animation and not from the one before.
            f->setToSetupPose();
            ASSERT_TRUE(f->setAnimation(0, name, false));
            double furthest = 0;
            // Turns seconds into frames at 60 a second. An animation of 0.5 s gives 30 frames,
            // sampled every third one, so 10 samples; one of 2 s gives 40.
            const int steps = static_cast<int>(std::lround(duration * 60));
            for (int i = 0; i < steps; i += 3) {
                Director::getInstance()->step(3);
                // The largest distance is kept, not the last, because an animation may well end
                // back in the setup pose.
                furthest = std::max(furthest, distanceFromSetup(*f));
            }
            // Two changed attachments alone add up to exactly 2 and do not pass; some further
            // movement is needed.
            EXPECT_GT(furthest, 2.0);
            // A track that was played once still reports its name when its run is over.
            EXPECT_EQ(f->getCurrentAnimationName(0), name);
        }
        for (const std::string& slot : file.slots) {
            SCOPED_TRACE(slot);
            EXPECT_TRUE(f->setSlotAlpha(slot, 0));
            EXPECT_FLOAT_EQ(*f->getSlotAlpha(slot), 0);
            // Sets the slot back to opaque before the next one is tried.
            EXPECT_TRUE(f->setSlotAlpha(slot, 1));
        }
        f->removeFromParent();
    }
}

TEST_F(AppFigures, FoundThroughTheAppsFileSearchByDefault) {
    // An empty list takes away the folders chosen in SetUp, which leaves the app's own file search
    // to find the figure.
    FigureFiles::setSearchFolders({});
    const std::string path = FigureFiles::resolve("girls charecter.json");
    // Checks the end of the path alone, since the part before it depends on where the app's files
    // are.
    EXPECT_NE(path.find("/figures/girls charecter.json"), std::string::npos) << path;
    EXPECT_TRUE(Figure::create("girls charecter.json", "girls charecter.atlas")->hasData());
    // A name that climbs out with ".." is refused with an empty result, even though it leads back
    // to a file that exists.
    EXPECT_EQ(FigureFiles::resolve("../figures/pelko.json"), "");
    // The search folders are static state shared between tests, so they are put back here.
    useAppFigures();
}

TEST_F(AppFigures, GarmentVariantsStartHiddenAndDefaultsShown) {
    struct Case {
        const char* skeleton;
        const char* atlas;
        const char* slot;
        // The alpha expected straight after loading, before an animation or setSlotAlpha() has
        // touched the slot.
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
    // These figures are not added to a scene, so the RefPtrs are what keeps them alive to the end
    // of the test.
    std::vector<RefPtr<Figure>> cached;
    for (const auto& p : figures::kFigurePreloads) {
        SCOPED_TRACE(std::string(p.key));
        RefPtr<Figure> f = Figure::create(std::string(p.skeletonFile), std::string(p.atlasFile), 1.0f);
        ASSERT_TRUE(f->hasData());
        cached.push_back(f);
    }
    // An assertion, not an expectation, because entries 0 and 4 are read by index below.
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
    // The animation started on mascot does not show here: the figures share the data, but each has
    // its own tracks.
    EXPECT_EQ(cached[0]->getCurrentAnimationName(0), "");
    // Without a cached figure the reader still gets a working figure, from the files.
    struct Case {
        const Figure* cached;
        bool shares;
    };
    // A figure object without skeleton data, which differs from having no figure at all.
    // createOnDataOf() must fall back to the files in both cases.
    RefPtr<Figure> empty = Figure::createWithData(nullptr);
    const Case cases[] = {{cached[4].get(), true}, {nullptr, false}, {empty.get(), false}};
    for (const Case& c : cases) {
        Figure* runner = Figure::createOnDataOf(c.cached, "pelko.json", "pelko.atlas");
        ASSERT_TRUE(runner->hasData());
        // Compares pointers, not contents: the same files loaded again give separate data, so
        // equality here means the data is really shared.
        EXPECT_EQ(runner->getSkeletonData() == cached[4]->getSkeletonData(), c.shares);
        EXPECT_TRUE(runner->hasAnimation("Side_Run_Step_Jump"));
    }
}

} // namespace
