// The pictures of the system's own screens: backgrounds, the result screen,
// buttons, the overlay, the subject menu, the pickers and their scenery, the
// account forms. Sizes follow where the screens show them, in 1024 x 768
// design pixels; boxes are picture pixels from the top-left corner.

#include "assets/pictures/generator/table_kit.h"

namespace pictures {
namespace {

// One braced recipe per line keeps the long list readable.
struct Row {
    Recipe recipe;
};

std::vector<Row> singles() {
    // The card is centred under the stars and the number (x 510), wide enough for the Next
    // caption as it sways, with the mascot and its rays on its left; its band holds the five
    // stars and the number (the forced-update screen puts "Update" there).
    Recipe levelPanel = panel("LevelComplete_Panel.png", 1024, 768, kCream, kGreen);
    levelPanel.card = {70, 10, 880, 628};
    levelPanel.text = " ";
    levelPanel.band = 140;

    Recipe certificate = panel("Certificate.png", 1024, 768, kCream, kSun);
    certificate.motif = Motif::Certificate;
    certificate.card = {30, 30, 964, 708};
    certificate.text = "Well done!";

    Recipe contact = popup("Contect_Info_BG.png", 1024, 768, "Your contact details");
    contact.motif = Motif::Meadow;                              // the card sits on a scene
    contact.card = {170, 140, 684, 480};
    // The edit boxes show their own fields over the card; the card names them on the left.
    contact.marks = {{{180, 342, 170, 40}, Symbol::None, "E-mail"}, {{190, 433, 200, 40}, Symbol::None, "Mobile"}};

    Recipe shelf = background("story_sublevel_Bg.png", Motif::Bookshelf, {1.0, 0.9, 0.78}, {0.98, 0.8, 0.66});
    shelf.wells = {{500, 259, 470, 20}, {500, 428, 470, 20}}; // the boards the two rows of books stand on

    Recipe loading = background("Loging_Screen_kor.png", Motif::Loading, {0.6, 0.82, 0.98}, {0.86, 0.95, 1.0});
    loading.text = "Loading...";

    // Small enough to stay clear of the password field above it.
    Recipe checkbox = panel("RememberPasswordBg.png", 30, 30, {1, 1, 1, 0.9}, kDeepTeal);
    Recipe tick = {.name = "RememberPassword.png", .kind = Kind::Badge, .width = 30, .height = 30,
                   .fill = {1, 1, 1, 0}, .ink = kLeaf, .symbol = Symbol::Tick};

    // Tall enough that Yes and No (at y 230, 154 below its centre) stand on it.
    Recipe logoutPopup = popup("Logout_Popup.png", 600, 480, "Log out?");
    logoutPopup.symbol = Symbol::Logout;

    // The forms' fields are centred on where the screens put their text (x 625 on the
    // login and parent forms, 621 on the code form), with a symbol in the room on their left.
    Recipe login = popup("Login_Popup.png", 720, 500, "Login", {{283, 192, 380, 44}, {283, 297, 380, 44}});
    login.marks = {{{175, 190, 48, 48}, Symbol::Person}, {{175, 295, 48, 48}, Symbol::Lock}};
    Recipe otp = popup("OTP_Popup.png", 640, 440, "Enter the code");
    otp.marks = {{{130, 215, 56, 56}, Symbol::Lock}};
    Recipe parent = popup("P_Popup.png", 640, 420, "For grown-ups", {{263, 189, 340, 60}});
    parent.marks = {{{150, 191, 56, 56}, Symbol::Lock}};

    // The subject characters on it are red, blue and green.
    Recipe subjectBox = panel("Subject_Box.png", 700, 190, kPurple, kWhite);
    Recipe topicBox = panel("Topic_Box.png", 180, 200, kOrange, kWhite);
    // The card reaches the bottom, so the name's two lines (centred 22 up) stand inside its rim.
    Recipe subTopicBox = panel("SubTopicBox.png", 160, 170, kBlue, kWhite);
    subTopicBox.card = {5, 2, 150, 168};
    Recipe strip = panel("SubTopicBg.png", 490, 180, {1, 1, 1, 0.35}, {1, 1, 1, 0.7});
    // Its screen stands 30 below the centre: the card reaches up round the list and under
    // the title plate, so it is centred on the screen from top to bottom.
    Recipe chooser = panel("TopicSelection_Popup.png", 880, 700, {1.0, 0.97, 0.88, 0.96}, kGreen);
    chooser.card = {26, 20, 828, 603};
    Recipe settings = panel("Setting_Panal_panel.png", 520, 120, kCream, kGreen);

    Recipe labelHome = pill("LC_LabelHome.png", 230, 64, kCream, kLeaf, "Home", kGreen);
    Recipe labelNext = pill("LC_LabelNext.png", 230, 64, kCream, kLeaf, "Next", kGreen);
    Recipe labelReplay = pill("LC_LabelReplay.png", 230, 64, kCream, kLeaf, "Replay", kGreen);
    Recipe labelLevel = pill("LC_LabelLevel.png", 230, 64, kCream, kLeaf, "Levels", kGreen);
    // The round button covers the caption's left end.
    for (Recipe* r : {&labelHome, &labelNext, &labelReplay, &labelLevel}) r->textAt = 0.62;

    return {
        // backgrounds
        {background("MainBackground.jpg", Motif::Meadow, {0.6, 0.83, 0.98}, {0.86, 0.95, 1.0})},
        {background("Parent_Login_BG.jpg", Motif::Paper, {0.78, 0.88, 1.0}, {0.9, 0.84, 1.0})},
        {background("Flash_Card_Background.png", Motif::Campfire, {0.3, 0.28, 0.55}, {0.98, 0.62, 0.45})},
        {background("sunwithcolor_bg_sk.png", Motif::SunnySky, {0.55, 0.8, 0.98}, {0.95, 0.93, 0.8})},
        {shelf},
        {loading},
        {{.name = "LevelComplete_Bg.png", .kind = Kind::Veil, .width = 1024, .height = 768,
          .fill = {0.1, 0.16, 0.3, 0.55}}},
        {{.name = "Transparent_Bg.png", .kind = Kind::Veil, .width = 1024, .height = 768, .fill = {0, 0, 0, 0.35}}},
        {{.name = "MainBgRay.png", .kind = Kind::Rays, .width = 1100, .height = 1100, .fill = {1, 1, 0.9, 0.22}}},
        {{.name = "LC_Rays.png", .kind = Kind::Rays, .width = 700, .height = 700, .fill = {1, 0.93, 0.6, 0.6}}},

        // the result screen
        {levelPanel},
        {labelHome}, {pressedOf(labelHome, "LC_LabelHome1.png")},
        {labelNext}, {pressedOf(labelNext, "LC_LabelNext1.png")},
        {labelReplay}, {pressedOf(labelReplay, "LC_LabelReplay1.png")},
        {labelLevel}, {pressedOf(labelLevel, "LC_LabelLevel1.png")},
        {{.name = "LC_Star.png", .kind = Kind::Star, .width = 64, .height = 64, .fill = kSun, .accent = kOrange}},
        {{.name = "LC_CharacterSedow.png", .kind = Kind::Shadow, .width = 240, .height = 50, .fill = {0, 0, 0, 0.3}}},

        // round buttons and their pressed looks
        {button("Button_Home.png", kBlue, Symbol::Home)},
        {button("Button_Home2.png", kBlue, Symbol::Home, 110, true)},
        {button("Button_Level.png", kPurple, Symbol::Levels)},
        {button("Button_Level2.png", kPurple, Symbol::Levels, 110, true)},
        {button("Button_Replay.png", kOrange, Symbol::Replay)},
        {button("Button_Replay2.png", kOrange, Symbol::Replay, 110, true)},
        {button("Button_Help.png", kTeal, Symbol::Help)},
        {button("Button_Help2.png", kTeal, Symbol::Help, 110, true)},
        {button("Button_Next.png", kGreen, Symbol::Next, 100)},
        {button("Button_Next2.png", kGreen, Symbol::Next, 100, true)},
        {button("Button_Done.png", kGreen, Symbol::Done, 100)},
        {button("Button_Done2.png", kGreen, Symbol::Done, 100, true)},
        {button("Button_Facebook.png", kBlue, Symbol::Share, 100)},
        {button("Button_Facebook2.png", kBlue, Symbol::Share, 100, true)},
        {button("Button_Achivement.png", kSun, Symbol::Trophy, 100)},
        {button("Button_Achivement2.png", kSun, Symbol::Trophy, 100, true)},
        {button("Button_Logout.png", kCoral, Symbol::Logout, 100)},
        {button("Button_Logout2.png", kCoral, Symbol::Logout, 100, true)},
        {button("P_Close.png", kCoral, Symbol::Close, 70)},
        // The pickers' return button stands 70 right of the back arrow (an arrow 60 wide).
        {button("LevelScreenButton.png", kOrange, Symbol::Levels, 72)},

        // the overlay's settings panel
        {settings},
        // The tab hangs 18 below the top edge while the panel is up: no taller than twice that.
        {pill("Setting_Up.png", 90, 36, kGreen, kWhite, "\u25B2")},
        {pill("Setting_Down.png", 90, 36, kGreen, kWhite, "\u25BC")},
        {{.name = "CharacterBox.png", .kind = Kind::Frame, .width = 200, .height = 200, .fill = kGreen,
          .accent = kCream}},

        // the subject menu's top bar and logout question
        {panel("Panel_Time.png", 320, 80, kCream, kGreen)},
        {panel("Panel_Name.png", 360, 80, kCream, kGreen)},
        {panel("Panel_Button.png", 440, 80, kCream, kGreen)},
        {panel("Panel_Logo.png", 200, 80, kCream, kGreen)},
        {pill("Logo1.png", 150, 56, kSun, kLeaf, "Lumakin", kOrange)},
        {withSymbol({.name = "CommonProfilePic.png", .kind = Kind::Badge, .width = 100, .height = 150,
                     .fill = {0.8, 0.9, 1.0}, .ink = kBlue}, Symbol::Person)},
        {logoutPopup},
        {pill("Logout_Done.png", 170, 64, kGreen, kWhite, "Yes")},
        {pill("Logout_Cancel.png", 170, 64, kCoral, kWhite, "No")},

        // the sub-topic chooser and the achievement lists
        {chooser},
        {pill("MainSubTitle.png", 560, 80, kCoral, kWhite, "")},
        {topicBox},
        {subTopicBox},
        {strip},
        {subjectBox},
        {{.name = "Topic_Line.png", .kind = Kind::Line, .width = 8, .height = 520, .fill = {0.45, 0.78, 0.35, 0.9}}},
        {withText({.name = "IconNEW.png", .kind = Kind::Badge, .width = 100, .height = 100, .fill = kSun,
                   .accent = kOrange, .ink = kWhite}, "NEW")},
        {withSymbol({.name = "Achivement_Symbol.png", .kind = Kind::Badge, .width = 60, .height = 60, .fill = kSun,
                     .accent = kOrange, .ink = kWhite}, Symbol::Trophy)},

        // the certificate
        {certificate},
        {{.name = "AchivementLine.png", .kind = Kind::Line, .width = 6, .height = 380, .fill = {1, 1, 1, 0.8}}},
        {{.name = "dummy_dot.png", .kind = Kind::Badge, .width = 20, .height = 20, .fill = kWhite, .accent = kWhite}},

        // the pickers' shared pieces
        {{.name = "LevelScreen_Next_Button.png", .kind = Kind::Arrow, .width = 60, .height = 64, .fill = kGreen,
          .accent = kWhite, .symbol = Symbol::Next}},
        {{.name = "LevelScreen_Back_Button.png", .kind = Kind::Arrow, .width = 60, .height = 64, .fill = kGreen,
          .accent = kWhite, .symbol = Symbol::Back}},
        {withSymbol({.name = "Pylka_Face.png", .kind = Kind::Badge, .width = 56, .height = 56, .fill = kOrange,
                     .accent = kWhite, .ink = {0.3, 0.2, 0.1}}, Symbol::Face)},
        {tile("Flash_Card_Level_Numbers_Back_Part.png", Motif::CardBack, 124, 164, kOrange, kCream)},
        {tile("Flash_Card_Level_Numbers.png", Motif::CardFace, 108, 148, kCream, kOrange)},
        {tile("Story-Level-Screen_Book_Number_1.png", Motif::Book, 92, 150, kCoral, kCream)},
        {tile("Level_Board_Numbers.png", Motif::Sign, 110, 120, kWood, kCream)},
        {tile("Fun_With_Numbers_Level_Board_Numbers_1.png", Motif::Flower, 110, 120, kPink, kSun)},

        // picker scenery that does not move
        {figure("skyhill_Boy_Plane_Ani.png", Motif::BoyPlane, 260, 130, kCoral)},
        {figure("skyhill_Boy_Walk_Ani_01.png", Motif::BoyWalk, 80, 140, kBlue)},
        {figure("Goal_House.png", Motif::GoalHouse, 200, 200, kCoral, kCream)},
        {figure("Ice_Base.png", Motif::IceBase, 260, 120, {0.9, 0.97, 1.0}, {0.6, 0.82, 0.95})},
        {figure("Fun_With_NumbersGarden.png", Motif::Garden, 1024, 768, kGreen, {0.98, 0.88, 0.62})},

        // the login form, pupil list, contact form, one-time password and parent password
        {login},
        {pill("Login_Button.png", 220, 76, kCoral, kWhite, "Login")},
        {checkbox},
        {tick},
        {contact},
        {{.name = "EmailBg.png", .kind = Kind::Field, .width = 440, .height = 60, .fill = kDeepTeal, .accent = kWhite}},
        {{.name = "mobileNoBg.png", .kind = Kind::Field, .width = 400, .height = 60, .fill = kDeepTeal,
          .accent = kWhite}},
        {otp},
        {{.name = "OTPBg.png", .kind = Kind::Field, .width = 360, .height = 60, .fill = kDeepTeal, .accent = kWhite}},
        {pill("ResendOTP.png", 200, 50, kOrange, kWhite, "Send again")},
        {pill("P_Ok.png", 160, 70, kGreen, kWhite, "OK")},
        {parent},
    };
}

std::vector<Series> animations() {
    Recipe english = figure("", Motif::SubjectBlock, 220, 240, kCoral);
    english.text = "ABC";
    Recipe maths = figure("", Motif::SubjectBlock, 220, 240, kBlue);
    maths.text = "123";
    Recipe evs = figure("", Motif::SubjectBlock, 220, 240, kGreen);
    evs.symbol = Symbol::Leaf;
    Recipe revision = figure("", Motif::SubjectBlock, 220, 240, kPurple);
    revision.symbol = Symbol::Revision;

    Recipe letters = figure("", Motif::LetterSign, 70, 90, kWood, kCream);
    letters.text = "ABC";
    Recipe numbers = figure("", Motif::LetterSign, 70, 90, kWood, kCream);
    numbers.text = "123";

    return {
        // the subject menu's buttons: the English one waves, the others are one picture
        {"LevelCharacterAnim_6_%d.png", 0, 4, english},
        {"LevelCharacterAnim_4_%d.png", 0, 0, maths},
        {"LevelCharacterAnim_5_%d.png", 0, 0, evs},
        {"LevelCharacterAnim_8_%d.png", 0, 0, revision},

        // picker A: a camp at dusk
        {"Fire_Camp_Ani_%d.png", 1, 17, figure("", Motif::FireCamp, 180, 200, kOrange, kSun)},
        {"Left_Fire_Stand_Ani_0%d.png", 1, 8, figure("", Motif::TorchStand, 80, 260, kWood, kSun)},

        // picker C: a sky hill with children at play
        {"skyhill_Boy_Jump_Ani_0%d.png", 1, 3, figure("", Motif::BoyJump, 100, 150, kGreen)},
        {"skyhill_Boy_Play_Slider_Ani_0%d.png", 1, 5, figure("", Motif::BoySlider, 200, 180, kOrange, kSun)},
        {"skyhill_Alpha_Ani_0%d.png", 1, 3, letters},
        {"skyhill_Numerical_Ani_0%d.png", 1, 3, numbers},

        // picker D: the sea (the ".jpg" frames are PNG data; pictures are read by content)
        {"Concept_Water_Ani_%d.jpg", 0, 9, background("", Motif::Sea, {0.45, 0.78, 0.95}, {0.2, 0.5, 0.82})},
        {"Black_Fish_Ani_0%d.png", 1, 9, figure("", Motif::Fish, 140, 110, {0.32, 0.35, 0.45}, kSun)},
        {"Blue_Fish_Ani_0%d.png", 1, 12, figure("", Motif::Fish, 140, 110, kBlue, kOrange)},
        {"Frog_Ani_0%d.png", 1, 4, figure("", Motif::Frog, 110, 100, kGreen)},
        {"Wayel_Ani_0%d.png", 1, 8, figure("", Motif::Whale, 240, 160, {0.4, 0.58, 0.85})},

        // picker E: a fair in the park
        {"Fun_With_Numbers_Water_Ani_0%d.jpg", 1, 10, figure("", Motif::Pond, 1024, 768, {0.4, 0.72, 0.95})},
        {"Clown_Juggling_Ani_0%d.png", 1, 7, figure("", Motif::ClownJuggling, 160, 220, kPurple, kSun)},
        {"Clown_Rolling_Ball_Ani_0%d.png", 1, 8, figure("", Motif::ClownBall, 150, 210, kCoral, kBlue)},
        {"Eliphonte_Ani_0%d.png", 1, 7, figure("", Motif::Elephant, 200, 170, kGrey, kPink)},
        {"Gorila_In_Cage_Ani_0%d.png", 1, 10, figure("", Motif::GorillaCage, 180, 200, {0.4, 0.34, 0.3}, kWood)},
        {"Merry_Go_Round_Ani_0%d.png", 1, 8, figure("", Motif::MerryGoRound, 220, 220, kPink, kSun)},
    };
}

} // namespace
} // namespace pictures

namespace pictures::tables {

Table screens() {
    Table t;
    for (Row& r : singles()) t.pictures.push_back(std::move(r.recipe));
    t.series = animations();
    return t;
}

} // namespace pictures::tables
