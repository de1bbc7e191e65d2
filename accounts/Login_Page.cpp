#include "accounts/Login_Page.h"

#include "core/placeholders/not_built.h"

engine::Scene* Login_Page::createScene() { return notBuiltScene("Login_Page"); }
