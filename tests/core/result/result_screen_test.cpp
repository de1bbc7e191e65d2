// The result screen inside a game's overlay: the award after a win, the play-time
// allowance, where the buttons lead, and the upload timer.
#include "tests/core/result/result_fixture.h"

#include "core/progress/PlayedWorksheetData.h"
#include "engine/services/net/fake_transport.h"
#include "engine/services/net/http_client.h"
#include "engine/visuals/particle_system.h"

#include <memory>

using namespace engine;

namespace {

// The cast is unchecked, so this may be called only while the client's transport is a
// FakeTransport.
FakeTransport& fakeNetwork() { return static_cast<FakeTransport&>(HttpClient::getInstance()->getTransport()); }

// Looks at direct children alone and matches on type and file name, so other particle effects on
// the layer don't count. The pointers are borrowed from the layer and last no longer than its
// children do.
std::vector<ParticleSystem*> sparklesOf(Node* layer) {
    std::vector<ParticleSystem*> found;
    for (Node* child : layer->getChildren())
        if (auto* p = dynamic_cast<ParticleSystem*>(child); p && p->getFileName() == "sparkles.plist") found.push_back(p);
    return found;
}

} // namespace

TEST_F(ResultTest, AWonGameShowsItsStarsRecordsThePlayAndAddsTheCertificateOnce) {
    // The progress file has to be in place before openGame, because allPlayedBefore is already
    // settled once the game is open.
    writeBytes(progressPath(), readBytes(RESULT_FIXTURES "/progress_digits.plist"));  // 17 and 18 played
    chooseSet({17, 18, 19}, 0);
    openGame(19);
    EXPECT_FALSE(result->isVisible());
    EXPECT_FALSE(result->allPlayedBefore);
    EXPECT_EQ(result->numberLabel->getString(), "3");
    EXPECT_EQ(result->setStarSum, 12);

    // 90 s of play plus the 3.5 s that win() waits make 93.5 s, which timesec and the record hold
    // as 93 whole seconds.
    Harness::advance(90.0);
    win(3);
    ASSERT_TRUE(result->isVisible());
    EXPECT_EQ(result->starScreenCalls(), 1);
    EXPECT_EQ(result->starCount, 3);
    EXPECT_EQ(timesec, 93);
    EXPECT_EQ(PlayedWorksheetData::load(progressPath()).record(19), (WorksheetRecord{19, 1, 3, 93}));
    // Worksheets 17 and 18 come from the file and 19 was recorded by this win, so the set has just
    // become complete. That change from incomplete to complete is what brings up the certificate.
    EXPECT_TRUE(result->allPlayedAfter);
    Node* certificate = result->getChildByName("AchivementScreen");
    ASSERT_NE(certificate, nullptr);
    EXPECT_EQ(certificate->getLocalZOrder(), 5000);

    // Star k turns from (k + 1) x 0.3 s after the award for 2.1 s, then sparkles.
    Sprite* first = result->starSprites[0];
    // Star 0 starts at 0.3 s, so at 0.55 s it has been turning for 0.25 s and is still mid-swing.
    // The further 2.9 s reach 3.45 s, past the end of the last earned star: star 2 runs from 0.9 s
    // to 3.0 s.
    Harness::advance(0.55);
    EXPECT_FLOAT_EQ(first->getRotation(), -26);
    Harness::advance(2.9);
    // Three stars were earned, so stars 3 and 4 stay dim at opacity 50, and star 4 keeps its tilt
    // of 26 below.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(result->starSprites[k]->getOpacity(), k < 3 ? 255 : 50) << k;
    EXPECT_FLOAT_EQ(first->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(result->starSprites[4]->getRotation(), 26);
    const auto sparkles = sparklesOf(result);
    ASSERT_EQ(sparkles.size(), 3u);
    EXPECT_EQ(sparkles[0]->getPosition(), (Vec2{398, 687}));
    EXPECT_FLOAT_EQ(sparkles[0]->getDuration(), 0.3f);
    EXPECT_EQ(sparkles[0]->getLocalZOrder(), 600);
    EXPECT_EQ(result->shadowSprite->getScale(), 1.0f);

    // The same set played again: no second certificate.
    openGame(17);
    // selectedLevel still holds 17, 18 and 19, and the file now has a record for all three.
    // `result` points to the new game's screen from here on; pointers taken from the first one,
    // such as `first`, must not be used any more.
    EXPECT_TRUE(result->allPlayedBefore);
    win(0);
    EXPECT_EQ(result->starCount, 5);
    EXPECT_EQ(result->getChildByName("AchivementScreen"), nullptr);
    // Records add up over plays: this win brings 5 stars and 3 whole seconds on top of the one
    // play, 5 stars and 40 s that the file held for 17.
    EXPECT_EQ(PlayedWorksheetData::load(progressPath()).record(17), (WorksheetRecord{17, 2, 10, 43}));
}

TEST_F(ResultTest, FreePlayIsRecordedWithoutStars) {
    chooseSet({40}, 0);
    openGame(40);
    isInfinite = true;
    Harness::advance(4.0);
    star->doneAction();  // open-ended scenes end with Done
    Harness::advance(3.5);
    // The screen counts 5 stars, yet the record below keeps 0 for the play. Its time is 4.0 + 3.5
    // = 7.5 s, stored as 7. The flag is cleared as well, so it doesn't carry over into a following
    // game.
    EXPECT_EQ(result->starCount, 5);
    EXPECT_FALSE(isInfinite);
    EXPECT_EQ(PlayedWorksheetData::load(progressPath()).record(40), (WorksheetRecord{40, 1, 0, 7}));
}

TEST_F(ResultTest, TheAllowanceRunsOutWhileTheGameRunsAndTheButtonsLeadToTheSubjectMenu) {
    struct Case {
        const char* button;
        int allowance;
        const char* scene;
    };
    // With 2 s allowed the time is used up before the win, and replay, level and next all lead to
    // MainLevelScreen. With 600 s they keep their own targets. Home leads to TopicLoadingScreen in
    // both cases.
    const Case cases[] = {
        {"home", 2, "TopicLoadingScreen"}, {"replay", 2, "MainLevelScreen"},   {"level", 2, "MainLevelScreen"},
        {"next", 2, "MainLevelScreen"},    {"replay", 600, "ReplaceLevelScreen"}, {"level", 600, "TopicLevelScreen"},
        {"next", 600, "ReplaceLevelScreen"}, {"home", 600, "TopicLoadingScreen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.allowance));
        // Every case gets a new store, so the remaining time written by the case before can't
        // satisfy the check below. The sign-in lives in the store too and has to be made again.
        UserDefault::useMemoryStore();
        signIn("student", "42");
        chooseSet({10, 11, 12}, 0);
        parent_Timer = c.allowance;
        openGame(10);
        Harness::advance(1.0);
        EXPECT_EQ(parent_Timer, c.allowance - 1);
        EXPECT_EQ(UserDefault::getInstance().getString(keys::RemainTimeLimit), std::to_string(c.allowance - 1));
        Harness::advance(5.0);
        // After 6 s in all, an allowance of 600 stands at 594, while 2 stops at 0 instead of
        // reaching -4.
        EXPECT_EQ(parent_Timer, std::max(0, c.allowance - 6));  // never below 0
        win(1);
        const std::string button = c.button;
        if (button == "home") result->homeAction();
        if (button == "replay") result->replayAction();
        if (button == "level") result->levelAction();
        if (button == "next") result->nextAction();
        Harness::step();
        EXPECT_EQ(Harness::runningSceneName(), c.scene);
    }
}

TEST_F(ResultTest, AnAllowanceAlreadyUsedUpIsNeverWritten) {
    // Zero and a negative start are both left as they are: the countdown neither changes
    // parent_Timer nor stores a remaining time. Play time is counted separately and still reaches
    // 4.
    for (int allowance : {0, -5}) {
        UserDefault::useMemoryStore();
        parent_Timer = allowance;
        chooseSet({10}, 0);
        openGame(10);
        Harness::advance(4.0);
        EXPECT_EQ(parent_Timer, allowance);
        EXPECT_FALSE(UserDefault::getInstance().hasKey(keys::RemainTimeLimit));
        EXPECT_EQ(timesec, 4);
    }
}

TEST_F(ResultTest, NextFollowsTheSetThenTheNextSubtopicsRow) {
    struct Case {
        const char* label;
        int worksheet;
        int link;
        int rowCount;       // count of row 5
        const char* scene;  // after Next; "TestGame" when Next is off
        int worksheetAfter;
    };
    // Link 5 leads to row 5, whose first worksheet is 20. Link 0, an empty row, and links of 500
    // or more, which lie past the last row of worksheetid (499), leave the last worksheet without
    // a successor.
    const Case cases[] = {
        {"within the set", 11, 5, 2, "ReplaceLevelScreen", 12},
        {"last, filled next row", 12, 5, 2, "ReplaceLevelScreen", 20},
        {"last, empty next row", 12, 5, 0, "TestGame", 12},
        {"last, link 0", 12, 0, 2, "TestGame", 12},
        {"last, link 500", 12, 500, 2, "TestGame", 12},
        {"last, link 2000", 12, 2000, 2, "TestGame", 12},
        {"not in the set", 33, 5, 2, "TestGame", 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        resetSharedGlobals();
        // Set after the reset and well above the few seconds played, because a used-up allowance
        // would send Next to MainLevelScreen and hide the result of the set rules.
        parent_Timer = 600;
        worksheetid[5] = {};
        worksheetid[5][0] = c.rowCount;
        // A row has the same layout as selectedLevel: the count (2), one further slot (9), the
        // worksheets (20 and 21), then the link to the following row (6).
        if (c.rowCount) worksheetid[5] = {2, 9, 20, 21, 6};
        // The entry of SubTopicId that holds 5 ties row 5 to the name at the same place in
        // SubTopicName. That is how moving on to the row ends with "Shapes" as the selected
        // sub-topic.
        SubTopicId[1][2] = 5;
        SubTopicName[1][2] = "Shapes";
        chooseSet({10, 11, 12}, c.link);
        openGame(c.worksheet);
        // Worksheet 33 also stays in TestGame, but there the button remains enabled and merely
        // leads nowhere, so it must not count as off.
        const bool off = std::string(c.scene) == "TestGame" && c.worksheet == 12;
        EXPECT_EQ(result->nextDisabled(), off);
        EXPECT_EQ(result->nextButtonMenu->isEnabled(), !off);
        EXPECT_EQ(result->nextLabelMenu->getOpacity(), off ? 150 : 255);
        EXPECT_EQ(result->nextButton->getNumberOfRunningActions(), off ? 0u : 1u);
        EXPECT_EQ(result->nextLabelMenu->getNumberOfRunningActions(), off ? 0u : 1u);
        win(0);
        // Called directly, past the disabled menu item, so nextAction itself has to refuse when
        // there is nowhere to go and leave worksheetId alone.
        result->nextAction();
        Harness::step();
        EXPECT_EQ(Harness::runningSceneName(), c.scene);
        EXPECT_EQ(worksheetId, c.worksheetAfter);
        if (c.worksheetAfter == 20) {
            EXPECT_EQ(selectedLevel[0], 2);
            EXPECT_EQ(selectedLevel[1], 9);
            EXPECT_EQ(selectedLevel[3], 21);
            EXPECT_EQ(selectedLevel[4], 6);  // the new set's own link
            EXPECT_EQ(UserDefault::getInstance().getString(keys::SelectedSubtopic), "Shapes");
        }
        Harness::resetAll();
    }
}

TEST_F(ResultTest, TheUploadFollowsTheAwardUnlessTheSceneIsLeftFirst) {
    for (bool leaveAtOnce : {true, false}) {
        SCOPED_TRACE(leaveAtOnce);
        const size_t before = fakeNetwork().count();
        chooseSet({10}, 0);
        openGame(10);
        win(0);
        // Leaving before the delay has passed means that no upload is sent, so the job count stays
        // at `before`. Staying for the 0.5 s adds exactly one job, found at index `before`.
        if (leaveAtOnce) result->homeAction();
        Harness::advance(0.5);
        ASSERT_EQ(fakeNetwork().count(), before + (leaveAtOnce ? 0u : 1u));
        if (!leaveAtOnce) {
            EXPECT_EQ(fakeNetwork().job(before).url, "http://127.0.0.1:8765/tobbleApp/uploads/movefile.php");
            EXPECT_EQ(fakeNetwork().job(before).tag, "UPLOAD FILE");
            EXPECT_TRUE(fakeNetwork().job(before).post);
            fakeNetwork().noConnection(before);  // the network is off: only the lines below
            Harness::step();
            EXPECT_TRUE(logContains(" Response Code -1   "));
            EXPECT_TRUE(logContains("failed "));
            // A failed upload is logged and nothing more: the player stays on the result screen.
            EXPECT_EQ(Harness::runningSceneName(), "TestGame");
        }
        // The record is written either way.
        EXPECT_TRUE(PlayedWorksheetData::load(progressPath()).hasRecord(10));
    }
}
