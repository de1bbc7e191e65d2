/*
 * Drives two HostActivity implementations, the desktop one and the recording one, with the same
 * prepared HostCall values. Both tests reach the host through HostActivity::current(), a slot
 * shared by the whole process, so each test sets it first and the recording test puts it back to
 * null at the end. A call that finds no matching method and signature returns false, or nullopt
 * where text is asked for.
 */
#include "engine/base/log.h"
#include "engine/services/host/desktop_host.h"
#include "engine/services/host/recording_host.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

const std::string kClass = "org/example/app/AppActivity";

HostCall share(const std::string& file) {
    return {kClass, "ShareImageAndroidJNI", HostActivity::kStringArgSignature, file};
}
HostCall popup() { return {kClass, "popup1", HostActivity::kVoidSignature, std::nullopt}; }
HostCall version() { return {kClass, "getVersion", HostActivity::kStringResultSignature, std::nullopt}; }

TEST(DesktopHostTest, AnswersTheKnownMethodsAndNothingElse) {
    // With a null host set, current() answers as the desktop host, which the comparisons with
    // DesktopHost below rely on.
    HostActivity::setCurrent(nullptr);
    HostActivity& host = HostActivity::current();
    clearLoggedLines();
    int asked = 0;
    DesktopHost::setExitConfirmationHook([&] { ++asked; });
    // The count is static and may already include earlier requests, so the test compares with this
    // starting value instead of zero.
    int before = DesktopHost::exitRequests();

    EXPECT_EQ(host.callString(version()), DesktopHost::buildVersion());
    EXPECT_FALSE(DesktopHost::buildVersion().empty());
    EXPECT_TRUE(host.callVoid(share("ScreenShot.png")));
    EXPECT_TRUE(logContains("ScreenShot.png"));
    EXPECT_TRUE(host.callVoid(popup()));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(DesktopHost::exitRequests(), before + 1);
    host.openURL("https://store.example/app");
    EXPECT_TRUE(logContains("https://store.example/app"));

    // Unknown methods and wrong signatures are missing: nothing runs.
    EXPECT_FALSE(host.callVoid({kClass, "vibrate", "()V", std::nullopt}));
    EXPECT_FALSE(host.callVoid({kClass, "popup1", "(Ljava/lang/String;)V", "x"}));
    EXPECT_EQ(host.callString({kClass, "getVersion", "()V", std::nullopt}), std::nullopt);
    EXPECT_EQ(asked, 1);
    // The hook holds a reference to the local asked, so it has to be removed before that variable
    // goes out of scope.
    DesktopHost::setExitConfirmationHook(nullptr);
}

TEST(RecordingHostTest, RecordsCallsAndHonoursTheMissingSwitch) {
    auto owned = std::make_unique<RecordingHost>();
    // setCurrent takes ownership below, so this raw pointer is taken first. It is good until the
    // slot is reset at the end of the test.
    RecordingHost* rec = owned.get();
    HostActivity::setCurrent(std::move(owned));
    HostActivity& host = HostActivity::current();

    rec->setVersion("2.5");
    EXPECT_EQ(host.callString(version()), "2.5");
    rec->setVersion(std::nullopt);
    EXPECT_EQ(host.callString(version()), std::nullopt);
    rec->setMissing("getVersion");
    rec->setVersion("3.0");
    EXPECT_EQ(host.callString(version()), std::nullopt);
    rec->setMissing("ShareImageAndroidJNI");
    EXPECT_FALSE(host.callVoid(share("ScreenShot.png")));
    rec->setMissing("ShareImageAndroidJNI", false);
    EXPECT_TRUE(host.callVoid(share("ScreenShot.png")));
    EXPECT_TRUE(host.callVoid(popup()));
    host.openURL("https://store.example/app");

    // The getVersion call that returned nullopt still counts as a call. Those made while a method
    // was set missing go to missedCalls() instead, and openURL has a list of its own.
    ASSERT_EQ(rec->calls().size(), 4u);  // two getVersion, share, popup1
    EXPECT_EQ(rec->calls()[2], share("ScreenShot.png"));
    EXPECT_EQ(rec->calls()[3].method, "popup1");
    ASSERT_EQ(rec->missedCalls().size(), 2u);
    EXPECT_EQ(rec->missedCalls()[1].method, "ShareImageAndroidJNI");
    EXPECT_EQ(rec->openedUrls(), std::vector<std::string>{"https://store.example/app"});
    HostActivity::setCurrent(nullptr);
}

} // namespace
