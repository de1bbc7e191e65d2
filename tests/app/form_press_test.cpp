// Every button of the account forms and the logout question pressed as a hand
// presses it (down, 0.12 s, up) while a field of the form has the keyboard, on the
// real program against the local account server: the button the press landed on
// takes the click, though the login form drops back when the keyboard closes.

#include "tests/app/served_program.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The README's login up to the password typed: the password field keeps the keyboard
// and the form stands raised by 120.
constexpr char kLoginTyped[] = "wait 7.5\ntap 625 420\ntype pupil\ntap 625 315\nwait 0.2\ntype demo1234\n";
// The contact form of a first login with the e-mail typed and its box keeping the keyboard.
constexpr char kContactTyped[] = "store string Username newpupil\nscene ContactInfo_Page\nwait 0.5\n"
                                 "tap 621 315\ntype 9876543210\ntap 582 406\ntype new@example.org\n";
// On to the code page with a code sent, the code typed into its box.
constexpr char kCodeTyped[] = "store string Username newpupil\nscene ContactInfo_Page\nwait 0.5\n"
                              "tap 621 315\ntype 9876543210\ntap 582 406\ntype new@example.org\n"
                              "tap 512 200\nwait 2\ntap 621 361\ntype 123456\n";
constexpr char kParentTyped[] = "store string UserId 1001\nstore string TimeLimit 30\nscene Parent_Password\n"
                                "wait 0.5\ntap 625 375\ntype parent12\n";
constexpr char kLogoutAsked[] =
    "wait 7.5\ntap 625 420\ntype pupil\ntap 625 315\nwait 0.2\ntype demo1234\ntap 512 320\nwait 8\n"
    "tap 345 683\nwait 1\n";

// A picture of the running scene, shown on the screen or not.
struct Seen {
    const char* picture;
    bool onScreen;
};

struct PressCase {
    const char* label;
    std::string before; // script lines up to the press
    float x, y;         // where the press lands
    float after;        // seconds from the lift to the dump
    const char* scene;  // the scene name then ("" for the unnamed account scenes)
    const char* box;    // a message box shown on the way ("" for none at all)
    std::vector<Seen> seen;
};

class FormPress : public ::testing::TestWithParam<PressCase> {};

bool onScreen(const nlohmann::json& node) {
    const auto& b = node["worldBox"];
    const double x = b[0], y = b[1], w = b[2], h = b[3];
    return node["visible"].get<bool>() && w > 0 && h > 0 && x < 1024 && y < 768 && x + w > 0 && y + h > 0;
}

TEST_P(FormPress, AHeldPressOnAButtonTakesTheClick) {
    const PressCase& c = GetParam();
    ServedProgram program(std::string("press-") + c.label);
    ASSERT_TRUE(program.start()) << program.error();
    std::ostringstream script;
    script << c.before << "down " << c.x << " " << c.y << "\nwait 0.12\nup " << c.x << " " << c.y << "\nwait "
           << c.after << "\ndump out.json\nquit\n";
    ASSERT_EQ(program.run(script.str()), 0);

    const auto dump = nlohmann::json::parse(std::ifstream(program.dir() / "out.json"));
    EXPECT_EQ(dump["scene"], c.scene);
    bool boxShown = false;
    for (const auto& b : dump["messageBoxes"]) boxShown = boxShown || b["message"] == c.box;
    if (*c.box)
        EXPECT_TRUE(boxShown) << c.box << " in " << dump["messageBoxes"].dump();
    else
        EXPECT_TRUE(dump["messageBoxes"].empty()) << dump["messageBoxes"].dump();
    for (const Seen& s : c.seen) {
        bool found = false;
        for (const auto& n : dump["nodes"])
            if (n.value("picture", "") == s.picture) found = found || onScreen(n);
        EXPECT_EQ(found, s.onScreen) << s.picture;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, FormPress,
    ::testing::Values(
        PressCase{"login", kLoginTyped, 512, 320, 8, "MainLevelScreen", "Login successfully.", {}},
        PressCase{"login_remember_box", kLoginTyped, 502, 395, 1, "", "", {{"RememberPassword.png", true}}},
        PressCase{"contact_ok", kContactTyped, 512, 200, 2, "", "Otp Generate", {{"OTP_Popup.png", true}}},
        PressCase{"contact_back", kContactTyped, 68, 700, 2, "", "", {{"Login_Popup.png", true}}},
        PressCase{"code_ok", kCodeTyped, 523, 224, 2, "MainLevelScreen", "Otp Verified", {}},
        PressCase{"code_send_again", kCodeTyped, 581, 301, 2, "", "Otp Generate", {{"Contect_Info_BG.png", true}}},
        PressCase{"parent_ok", kParentTyped, 512, 230, 2, "", "Login successfully.", {{"P_Popup.png", false}}},
        PressCase{"parent_close", kParentTyped, 820, 570, 1, "", "", {{"P_Popup.png", false}}},
        PressCase{"logout_yes", kLogoutAsked, 370, 230, 2, "", "Login successfully.", {{"Login_Popup.png", true}}},
        PressCase{"logout_no", kLogoutAsked, 650, 230, 2, "MainLevelScreen", "Login successfully.",
                  {{"Logout_Popup.png", false}}}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
