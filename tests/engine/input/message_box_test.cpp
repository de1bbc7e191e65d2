#include "engine/input/message_box.h"
#include "engine/input/message_box_panel.h"
#include "input_fixture.h"

using namespace engine;
using Strings = std::vector<std::string>;

TEST_F(InputTest, MessageBoxesAreRecordedInOrderWithoutHoldingTheCaller) {
    bool after = false;
    showMessageBox("Plaese Enter Email-id", "Invalid Email-id !");
    showMessageBox("Please Check Your Internet Connection", "Network Error");
    after = true;
    EXPECT_TRUE(after);
    EXPECT_EQ(MessageBoxes::record(), (std::vector<MessageBoxRecord>{
                                          {"Plaese Enter Email-id", "Invalid Email-id !"},
                                          {"Please Check Your Internet Connection", "Network Error"},
                                      }));
    // Headless: nothing is drawn, nothing blocks the screen.
    EXPECT_EQ(MessageBoxes::openCount(), 0u);
    addRecorder(scene, "game");
    InputHarness::tapNow({512, 384});
    EXPECT_EQ(calls, (Strings{"game:b0", "game:e0"}));
}

TEST_F(InputTest, DrawnMessageBoxIsAModalPanelThatOutlivesTheSceneAndClosesOnATap) {
    MessageBoxes::setDrawnInWindow(true);
    addRecorder(scene, "old");
    showMessageBox("Otp Generate", "Succeeded");
    director()->replaceScene(Scene::create()); // the caller changes scene at once
    director()->step(1);
    Scene* next = director()->getRunningScene();
    ASSERT_NE(next, scene);
    addRecorder(next, "game");
    ASSERT_EQ(MessageBoxes::openCount(), 1u);
    ASSERT_EQ(next->getChildrenCount(), 2u);
    auto* panel = dynamic_cast<MessageBoxPanel*>(next->getChildren().back());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getMessage(), "Otp Generate");
    EXPECT_EQ(panel->getTitle(), "Succeeded");

    InputHarness::tap({100, 100}); // closes the panel, goes no further
    director()->step(1);
    EXPECT_EQ(MessageBoxes::openCount(), 0u);
    EXPECT_EQ(next->getChildrenCount(), 1u);
    InputHarness::tap({100, 100});
    director()->step(1);
    EXPECT_EQ(calls, (Strings{"game:b0", "game:e0"}));
}
