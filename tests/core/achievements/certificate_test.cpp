// The certificate: its grade, the fly-in over the result screen, the centred
// certificate of the achievement path, Share, Done and the back key, and the
// alert for a set with an unplayed worksheet.
#include "tests/core/achievements/achievement_fixture.h"

#include "core/certificate/AchivementScreen.h"
#include "core/certificate/certificate_grade.h"
#include "core/state/host_class_path.h"
#include "engine/input/menu.h"
#include "engine/input/menu_item_image.h"
#include "engine/render/sprite.h"
#include "engine/services/host/recording_host.h"
#include "engine/services/host/host_activity.h"

#include <cmath>
#include <fstream>

using namespace engine;
using namespace achievements_test;

namespace {

// The counts are 64-bit because the large cases outgrow 32 bits once scaled: 1,820,000,000 stars
// times 100 is 182,000,000,000.
struct GradeCase {
    int64_t stars;
    int64_t plays;
    const char* grade;
};

// 5 stars per play is 100 %; each boundary from both sides, and no play at all.
constexpr GradeCase kGrades[] = {
    {91, 20, "A+"}, {90, 20, "A"}, {100, 20, "A+"}, {71, 20, "A"}, {70, 20, "B+"}, {51, 20, "B+"},
    {50, 20, "B"},  {31, 20, "B"}, {30, 20, "C"},   {0, 20, "C"},  {0, 0, "C"},    {5, 0, "C"},
    // 2 worksheets with 5 stars each, then one of them replayed for 1 star: 11 / 15 = 73 %.
    {10, 2, "A+"}, {11, 3, "A"},
    // a free-play record adds plays without stars: 10 / 15 = 66 %
    {10, 3, "B+"},
    // large sums stay exact: 91 % of 5 x 400 million plays
    {1820000000, 400000000, "A+"}, {1819999999, 400000000, "A"},
};

// The name lets a test tell that this scene is still the running one after the certificate on it
// has gone.
Scene* plainScene() {
    Scene* scene = Scene::create();
    scene->setName("Plain");
    return scene;
}

// Casting to a reference throws when the current activity is not the recording one, so a wrong
// setup stops the test here instead of handing on a null pointer.
RecordingHost& host() { return dynamic_cast<RecordingHost&>(HostActivity::current()); }

Vec2 centreOf(const Node* node) {
    const Rect box = node->getWorldBoundingBox();
    return {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
}

// Width, height and colour type from a PNG's header.
struct PngHeader {
    // These defaults mark a file that could not be read: no real picture has zero size, and -1 is
    // no PNG colour type.
    uint32_t width = 0, height = 0;
    int colourType = -1;
};
PngHeader readPngHeader(const std::string& path) {
    // Reads the 8 signature bytes and the start of the first chunk: width at byte 16, height at
    // 20, colour type at 25. A missing or shorter file fails the read and gives the defaults.
    std::ifstream in(path, std::ios::binary);
    unsigned char b[26] = {};
    in.read(reinterpret_cast<char*>(b), sizeof b);
    if (!in) return {};
    auto be = [&](int at) {
        // PNG stores numbers with the highest byte first, so 0, 0, 4, 0 is 1024. Each byte is
        // widened before its shift, since a byte of 128 or more shifted by 24 would not fit a
        // signed int.
        return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | uint32_t(b[at + 3]);
    };
    return {be(16), be(20), b[25]};
}

} // namespace

// With 20 plays the most is 100 stars, so the star count reads as a percentage. Above 90 is "A+",
// above 70 "A", above 50 "B+", above 30 "B", and the rest "C"; a limit itself belongs to the lower
// grade. No plays gives "C" whatever the stars, so nothing is divided by zero.
TEST(CertificateGrade, FromStarsAndPlays) {
    for (const GradeCase& c : kGrades)
        EXPECT_STREQ(certificateGrade(c.stars, c.plays), c.grade) << c.stars << " / " << c.plays;
}

class CertificateTest : public AchievementTest {
protected:
    // Set anew by each open(), which also replaces the running scene; a pointer kept from an
    // earlier open() must not be used afterwards.
    AchivementScreen* certificate = nullptr;

    void SetUp() override {
        AchievementTest::SetUp();
        // The guide line's height is the radius of the fly-in path at full scale, so 300 decides
        // how far from the centre the certificate circles.
        PictureSizes::setOverride("AchivementLine.png", {10, 300});
        PictureSizes::setOverride("Certificate.png", {900, 600});
        PictureSizes::setOverride("Button_Done.png", {120, 60});
        PictureSizes::setOverride("Button_Facebook.png", {120, 60});
    }
    // A certificate on a plain scene, as the star award or the achievement path builds it.
    void open(bool forAchievement) {
        // Has to be set before the certificate is created, because its starting place, its size
        // and the Done button's picture are chosen from it.
        isforAchivement = forAchievement;
        if (forAchievement) {
            run(AchivementScreen::createScene());
            certificate = dynamic_cast<AchivementScreen*>(findFirst(
                runningRoot(), [](const Node* n) { return dynamic_cast<const AchivementScreen*>(n) != nullptr; }));
        } else {
            Scene* scene = plainScene();
            certificate = AchivementScreen::create();
            scene->addChild(certificate, 5000);
            run(scene);
        }
        ASSERT_NE(certificate, nullptr);
    }
};

TEST_F(CertificateTest, ShowsThePupilTheSetAndTheGradeOfItsRecords) {
    UserDefault::getInstance().setString(keys::SelectedTopic, "Letters");
    UserDefault::getInstance().setString(keys::SelectedSubtopic, "Capital Letters");
    played({{17, 5}, {17, 4}, {18, 5}});  // 14 stars over 3 plays: 93 %
    chooseSet({17, 18});
    open(true);
    EXPECT_EQ(certificate->nameLabel->getString(), "\"Asha Rao\"");
    EXPECT_EQ(certificate->topicLabel->getString(), "\"Letters - Capital Letters\"");
    EXPECT_EQ(certificate->gradeLabel->getString(), "\"A+\"");
    EXPECT_TRUE(certificate->allPlayed);
    EXPECT_EQ(certificate->setStarSum, 14);
    EXPECT_EQ(certificate->setPlayedSum, 3);
    // The log gives the stars of a worksheet summed over its plays: 5 + 4 = 9.
    EXPECT_TRUE(logContains("Worksheet17 = 9"));
    EXPECT_TRUE(MessageBoxes::record().empty());

    // The replayed worksheet with a poor result pulls the grade down.
    played({{18, 1}, {18, 1}, {18, 1}});  // 17 / 6 plays: 56 %
    // played() adds to the stored file, so the sums are now 14 + 3 = 17 stars over 3 + 3 = 6
    // plays. A new certificate is opened because the grade comes from the records read while it is
    // built.
    open(true);
    EXPECT_EQ(certificate->gradeLabel->getString(), "\"B+\"");
}

TEST_F(CertificateTest, HugeCountsInTheProgressFileStillGiveAGrade) {
    // Written by hand because played() adds one play at a time. The stream is a temporary and
    // closes at the end of the statement, so the file is complete before the certificate reads it.
    // Both counts are the largest 32-bit int; five times that needs a wider type.
    std::ofstream(folder.path() + "PlayedWorksheetDataOfUser42.plist")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
           "<key>Worksheet17</key><dict><key>ID</key><integer>17</integer>"
           "<key>TotalPlayed</key><integer>2147483647</integer><key>TotalStar</key><integer>2147483647</integer>"
           "<key>Duration</key><integer>1</integer></dict></dict></plist>";
    chooseSet({17});
    open(true);
    EXPECT_EQ(certificate->setPlayedSum, 2147483647);
    EXPECT_EQ(certificate->grade(), "C");  // one star a play: 20 %
}

TEST_F(CertificateTest, MissingNamesLeaveOnlyTheFixedCharacters) {
    UserDefault::getInstance().setString(keys::studentNameKey, "");
    UserDefault::getInstance().setString(keys::lastname, "");
    chooseSet({});
    open(true);
    EXPECT_EQ(certificate->nameLabel->getString(), "\" \"");
    EXPECT_EQ(certificate->topicLabel->getString(), "\" - \"");
    EXPECT_EQ(certificate->gradeLabel->getString(), "\"C\"");  // nothing counted
    // A set without worksheets has none unplayed, so it counts as complete and brings no alert.
    EXPECT_TRUE(certificate->allPlayed);
}

TEST_F(CertificateTest, FliesInAlongTheFarEndOfTheTurningShrinkingGuideLine) {
    played({{17, 5}});
    chooseSet({17});
    open(false);
    Sprite* line = certificate->guideLine;
    Sprite* cert = certificate->certificateSprite;
    const Vec2 centre{512, 384};
    EXPECT_FALSE(line->isVisible());
    EXPECT_FALSE(certificate->guideDot->isVisible());
    // Anchored at the middle of its lower end, the line turns about that end, and the dot at the
    // other end draws the path.
    EXPECT_EQ(line->getAnchorPoint(), (Vec2{0.5f, 0}));

    // Each frame the certificate stands where the dot was after the frame before
    // (the timer runs before the actions), and the dot is the line's far end.
    Vec2 dot = line->convertToWorldSpace(certificate->guideDot->getPosition());
    float lastRotation = line->getRotation();
    // Larger than any distance on the screen, so the first comparison holds.
    float lastDistance = 1e9f;
    int frames = 0;
    while (Harness::now() < 1.2) {
        Harness::step();
        ++frames;
        // Compared with the dot saved from the previous frame; only afterwards is `dot` moved on.
        // Reading it first would compare the certificate with a place it reaches one frame later.
        EXPECT_NEAR(cert->getPosition().x, dot.x, 1e-3) << frames;
        EXPECT_NEAR(cert->getPosition().y, dot.y, 1e-3) << frames;
        dot = line->convertToWorldSpace(certificate->guideDot->getPosition());
        const float turn = line->getRotation() * static_cast<float>(M_PI) / 180;
        const float reach = line->getContentSize().height * line->getScaleY();
        // Rotation 0 points up and grows clockwise, so x takes the sine and y the cosine. At 180
        // degrees and scale 0.75 the reach is 300 x 0.75 = 225 and the dot stands at (512, 159).
        EXPECT_NEAR(dot.x, centre.x + reach * std::sin(turn), 1e-2) << frames;
        EXPECT_NEAR(dot.y, centre.y + reach * std::cos(turn), 1e-2) << frames;
        EXPECT_GE(line->getRotation(), lastRotation);
        lastRotation = line->getRotation();
        // Checks at frames 15, 30, 45 and 60. The loop ends before frame 75, when a line already
        // at rest would no longer be getting nearer and the strict comparison would not hold.
        if (frames % 15 == 0) {  // a quarter second: half a turn, nearer the centre each time
            const float distance = std::hypot(dot.x - centre.x, dot.y - centre.y);
            EXPECT_LT(distance, lastDistance) << frames;
            lastDistance = distance;
        }
        if (frames == 15) {
            // Two turns in a second are 720 / 60 = 12 degrees a frame, so 13 allows for one frame
            // of difference. The scale changes by about 0.017 a frame, within its 0.02.
            EXPECT_NEAR(line->getRotation(), 180, 13);
            EXPECT_NEAR(line->getScaleY(), 0.75f, 0.02f);
            EXPECT_GT(cert->getScaleX(), 0.05f);
            EXPECT_LT(cert->getScaleX(), 1.0f);
        }
    }
    // At rest in the centre, full size, two turns back; the timer keeps it there.
    EXPECT_FLOAT_EQ(line->getRotation(), 720);
    // With no height left the far end falls on the anchor, which is what brings the certificate to
    // the centre.
    EXPECT_FLOAT_EQ(line->getScaleY(), 0);
    EXPECT_FLOAT_EQ(cert->getRotation(), -720);
    EXPECT_FLOAT_EQ(cert->getScaleX(), 1.0f);
    EXPECT_NEAR(cert->getPosition().x, 512, 1e-3);
    EXPECT_NEAR(cert->getPosition().y, 384, 1e-3);
    Harness::advance(2.0);
    EXPECT_NEAR(cert->getPosition().y, 384, 1e-3);
}

TEST_F(CertificateTest, StartsSmallAboveTheScreenOverTheResultScreenAndCentredOnTheAchievementPath) {
    played({{17, 5}});
    chooseSet({17});
    isforAchivement = false;
    Scene* scene = plainScene();
    certificate = AchivementScreen::create();
    scene->addChild(certificate);
    // Checked before the scene runs, because the first frame already moves and scales the
    // certificate.
    EXPECT_EQ(certificate->certificateSprite->getPosition(), (Vec2{512, 800}));
    EXPECT_FLOAT_EQ(certificate->certificateSprite->getScaleX(), 0.05f);
    EXPECT_EQ(certificate->doneButton->getSelectedImageFile(), "Button_Done.png");
    run(scene);

    open(true);
    Sprite* cert = certificate->certificateSprite;
    EXPECT_EQ(cert->getPosition(), (Vec2{512, 384}));
    EXPECT_FLOAT_EQ(cert->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(cert->getRotation(), 0);
    // Without an action it stands still from the start; the check after 1.5 s shows that no timer
    // moves it either.
    EXPECT_EQ(cert->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(certificate->doneButton->getSelectedImageFile(), "Button_Done2.png");
    Harness::advance(1.5);
    EXPECT_EQ(cert->getPosition(), (Vec2{512, 384}));
}

TEST_F(CertificateTest, ShareSavesTheCertificateWithoutItsButtonsAndHandsTheBareNameToTheHost) {
    // Painted pictures, so the saved pixels can be told apart.
    PictureSizes::reset();
    // The overridden sizes are dropped first so that the painted sizes count. Red, blue and green
    // tell certificate, Share and Done apart in the saved pixels.
    paintPicture("Certificate.png", 200, 100, {200, 0, 0, 255});
    paintPicture("Button_Facebook.png", 40, 40, {0, 0, 200, 255});
    paintPicture("Button_Done.png", 40, 40, {0, 200, 0, 255});
    played({{17, 5}});
    chooseSet({17});
    open(true);
    const Vec2 share = centreOf(certificate->shareButton);

    InputHarness::tap(share);
    Harness::step(2);
    EXPECT_FALSE(InputHarness::dispatchEnabled());
    // Both menus are back on the screen although the saved picture lacks them: they are left out
    // only while it is drawn.
    EXPECT_TRUE(certificate->shareMenu->isVisible());
    EXPECT_TRUE(certificate->doneMenu->isVisible());
    const std::string shot = folder.path() + "ScreenShot.png";
    ASSERT_TRUE(std::filesystem::exists(shot));
    const PngHeader header = readPngHeader(shot);
    EXPECT_EQ(header.width, 1024u);
    EXPECT_EQ(header.height, 768u);
    EXPECT_EQ(header.colourType, 6);  // RGBA
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().filename().string().find(".ScreenShot"), std::string::npos) << entry.path();

    // Certificate red where its Share button stands, clear outside it.
    const Color4B underShare = certificate->shotTexture->pixel(static_cast<int>(share.x), 768 - static_cast<int>(share.y));
    // Pixel rows count from the top and screen y from the bottom, hence the 768 - y: a y of 100 is
    // row 668. Red here shows that the blue button was not drawn.
    EXPECT_EQ(underShare, (Color4B{200, 0, 0, 255}));
    // The 200 x 100 certificate is centred, covering x 412 to 612 and y 334 to 434, so the corner
    // pixel keeps the clear background.
    EXPECT_EQ(certificate->shotTexture->pixel(2, 2).a, 0);
    // The picture is saved first and the host called later, within the next second; input stays
    // off until then.
    EXPECT_TRUE(host().calls().empty());

    Harness::advance(1.0);
    ASSERT_EQ(host().calls().size(), 1u);
    EXPECT_EQ(host().calls()[0], (HostCall{kHostActivityClassPath, "ShareImageAndroidJNI", "(Ljava/lang/String;)V",
                                           std::string("ScreenShot.png")}));
    EXPECT_TRUE(InputHarness::dispatchEnabled());
    EXPECT_TRUE(logContains("File path ::  " + shot));
    Harness::advance(1.0);
    // A second more without another call shows that sharing happens once per tap.
    EXPECT_EQ(host().calls().size(), 1u);
}

TEST_F(CertificateTest, ShareWithoutTheHostMethodSavesThePictureAndEndsSilently) {
    // Calls to a method marked missing are recorded in missedCalls() and not in calls(), so both
    // lists are checked. Input must come back on in this case too, or the screen would stay
    // locked.
    host().setMissing("ShareImageAndroidJNI");
    chooseSet({});
    open(true);
    certificate->shareAction();
    Harness::advance(1.6);
    EXPECT_TRUE(std::filesystem::exists(folder.path() + "ScreenShot.png"));
    EXPECT_TRUE(host().calls().empty());
    EXPECT_EQ(host().missedCalls().size(), 1u);
    EXPECT_TRUE(InputHarness::dispatchEnabled());
}

TEST_F(CertificateTest, AnUnplayedWorksheetShowsTheAlertAndLeavesForTheSubjectMenu) {
    played({{17, 5}});
    chooseSet({17, 18});
    open(true);
    EXPECT_FALSE(certificate->allPlayed);
    ASSERT_EQ(MessageBoxes::record().size(), 1u);
    EXPECT_EQ(MessageBoxes::record()[0],
              (MessageBoxRecord{"Please play all worksheet at least onces of selected subtopic !", "Alert"}));
    EXPECT_FALSE(InputHarness::dispatchEnabled());
    // The grade counts only worksheets with a record: 5 stars over the one play of 17 is 100 %.
    EXPECT_EQ(certificate->gradeLabel->getString(), "\"A+\"");  // still built behind the message
    // open() has run one frame already, so this checks at about 0.92 s and the next advance at
    // about 1.12 s, on either side of the one-second delay.
    Harness::advance(0.9);
    EXPECT_EQ(Harness::runningSceneName(), "AchivementScreen");
    Harness::advance(0.2);
    EXPECT_EQ(Harness::runningSceneName(), "MainLevelScreen");
}

TEST_F(CertificateTest, DoneAndTheBackKeyOnTheAchievementPathGoBackToTheSubTopicScreen) {
    chooseSet({});
    for (bool key : {false, true}) {
        // Opened again for each way, since leaving replaces the scene and its certificate. Three
        // frames are enough because neither way has a delay.
        open(true);
        if (key) InputHarness::backKey();
        else InputHarness::tap(centreOf(certificate->doneButton));
        Harness::step(3);
        EXPECT_EQ(Harness::runningSceneName(), "AchivementLevelScreen") << key;
    }
}

TEST_F(CertificateTest, DoneOverAnotherScreenOnlyTakesTheCertificateAway) {
    chooseSet({});
    open(false);
    Node* scene = runningRoot();
    // Lets the one-second fly-in finish, so that the Done button's centre is taken where it comes
    // to rest.
    Harness::advance(1.1);
    InputHarness::tap(centreOf(certificate->doneButton));
    Harness::step(2);
    // Searched from the root saved before the tap. The certificate must be gone from that same
    // scene, which goes on running.
    EXPECT_EQ(findByName(scene, "AchivementScreen"), nullptr);
    EXPECT_EQ(Harness::runningSceneName(), "Plain");
}
