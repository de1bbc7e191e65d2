/*
 * Links scene names to functions that build the account screens, so that a scene can be made from
 * its name alone. Registering builds nothing: each lambda calls createScene only when it is run,
 * and gives a new scene each time.
 */
#include "accounts/screens/account_scenes.h"

#include "accounts/screens/ContactInfo_Page.h"
#include "accounts/screens/Login_Page.h"
#include "accounts/screens/OTP_Info.h"
#include "accounts/screens/Out_Of_Date.h"
#include "accounts/screens/Parent_Password.h"
#include "accounts/screens/TeacherLogin.h"
#include "accounts/screens/TopicLoadingScreen.h"
#include "accounts/sync/sync_flags.h"
#include "engine/scene/scene_registry.h"

// The strings are keys of their own, so renaming a class does not change them. The lambdas ignore
// their SceneArgs.
void registerAccountScenes() {
    using engine::SceneArgs;
    using engine::SceneRegistry;
    accounts::registerSyncFlagsReset();
    SceneRegistry::add("Login_Page", {}, [](const SceneArgs&) { return Login_Page::createScene(); });
    SceneRegistry::add("TopicLoadingScreen", {}, [](const SceneArgs&) { return TopicLoadingScreen::createScene(); });
    SceneRegistry::add("TeacherLogin", {}, [](const SceneArgs&) { return TeacherLogin::createScene(); });
    SceneRegistry::add("ContactInfo_Page", {}, [](const SceneArgs&) { return ContactInfo_Page::createScene(); });
    SceneRegistry::add("OTP_Info", {}, [](const SceneArgs&) { return OTP_Info::createScene(); });
    SceneRegistry::add("Out_Of_Date", {}, [](const SceneArgs&) { return Out_Of_Date::createScene(); });
    SceneRegistry::add("Parent_Password", {}, [](const SceneArgs&) { return Parent_Password::createScene(); });
}
