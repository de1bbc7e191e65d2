// The certificate inside a game's overlay: shown by the result screen when a
// play completes the set, closed alone by the back key, and naming the
// sub-topic that the result screen's Next moved into.
#include "tests/core/achievements/achievement_fixture.h"

#include "core/certificate/AchivementScreen.h"
#include "core/result/LevelCompleted.h"
#include "core/overlay/StarCount.h"
#include "core/syllabus/SyllabusData.h"

using namespace engine;
using namespace achievements_test;

namespace {

class CertificateFlowTest : public AchievementTest {
protected:
    StarCount* star = nullptr;
    LevelCompleted* result = nullptr;
    RefPtr<LevelCompleted> keepResult;  // a failing check must not read a released layer

    void SetUp() override {
        AchievementTest::SetUp();
        parent_Timer = 3600;
        isforAchivement = false;
    }
    void TearDown() override {
        keepResult.reset();
        AchievementTest::TearDown();
    }
    // A new game scene with its overlay, for `worksheet`, running from now on.
    void openGame(int worksheet) {
        worksheetId = worksheet;
        Scene* game = Scene::create();
        game->setName("TestGame");
        Layer* layer = Layer::create();
        game->addChild(layer);
        star = StarCount::create();
        ASSERT_NE(star, nullptr);
        layer->addChild(star, 100);
        result = level_complete;
        ASSERT_NE(result, nullptr);
        keepResult = result;
        run(game);
    }
    // Wins the running game without a wrong answer; the result shows 3.5 s later.
    void win() {
        _errors = 0;
        star->call_level_complete();
        Harness::advance(3.5);
    }
    [[nodiscard]] AchivementScreen* certificate() const {
        return dynamic_cast<AchivementScreen*>(result->getChildByName("AchivementScreen"));
    }
};

} // namespace

TEST_F(CertificateFlowTest, TheLastUnplayedWorksheetBringsTheCertificateAndTheBackKeyClosesOnlyIt) {
    UserDefault::getInstance().setString(keys::SelectedTopic, "Letters");
    UserDefault::getInstance().setString(keys::SelectedSubtopic, "Capital Letters");
    played({{17, 2}, {17, 3}});  // 5 stars over 2 plays so far
    chooseSet({17, 18});
    openGame(18);
    win();  // 10 stars over 3 plays: 66 %
    AchivementScreen* shown = certificate();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getLocalZOrder(), 5000);
    EXPECT_EQ(shown->grade(), "B+");
    EXPECT_EQ(shown->topicLabel->getString(), "\"Letters - Capital Letters\"");
    EXPECT_FLOAT_EQ(shown->certificateSprite->getScaleX(), 0.05f);
    Harness::advance(1.1);
    EXPECT_EQ(shown->certificateSprite->getPosition(), (Vec2{512, 384}));

    const size_t swaps = Director::getInstance()->replaceHistory().size();
    InputHarness::backKey();
    Harness::advance(1.5);
    EXPECT_EQ(certificate(), nullptr);
    EXPECT_TRUE(result->isVisible());
    EXPECT_EQ(Harness::runningSceneName(), "TestGame");
    EXPECT_EQ(Director::getInstance()->replaceHistory().size(), swaps);

    // With the certificate gone the back key is the overlay's again.
    InputHarness::backKey();
    Harness::advance(1.5);
    EXPECT_EQ(Director::getInstance()->replaceHistory().size(), swaps + 1);
}

TEST_F(CertificateFlowTest, ASubTopicEnteredByNextIsNamedOnItsCertificate) {
    // The sub-topic chooser's tables for English, as its tap leaves them.
    subjectNo = 1;
    FileUtils::getInstance().setSearchPaths({folder.path()});
    const SubjectSyllabus english =
        SyllabusData::readStored().subject(1, IconLists::read(), PlayedWorksheetData::loadOfStoredUser());
    writeSubTopicTable(english);
    const SubTopicEntry& capital = english.topics.at(0).subtopics.at(0);
    ASSERT_EQ(capital.name, "Capital Letters");
    const WorksheetSet& row = worksheetid.at(static_cast<size_t>(capital.row));
    std::copy(row.begin(), row.end(), selectedLevel.begin());
    UserDefault::getInstance().setString(keys::SelectedTopic, "Letters");
    UserDefault::getInstance().setString(keys::SelectedSubtopic, "Capital Letters");

    played({{17, 5}});
    openGame(18);
    win();
    ASSERT_NE(certificate(), nullptr);
    certificate()->homeAction();
    result->nextAction();  // into "Small Letters": worksheet 19
    Harness::step(2);
    EXPECT_EQ(worksheetId, 19);
    EXPECT_EQ(storedText(keys::SelectedSubtopic), "Small Letters");

    openGame(19);
    win();
    ASSERT_NE(certificate(), nullptr);
    EXPECT_EQ(certificate()->topicLabel->getString(), "\"Letters - Small Letters\"");
}
