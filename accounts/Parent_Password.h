#pragma once
// The parent-password popup that renews the play-time allowance. The class
// lives with the account screens; until they are in the tree this stands in as
// an empty layer named after the class that logs "not built yet".

#if __has_include("accounts/screens/Parent_Password.h")
#include "accounts/screens/Parent_Password.h"
#else
#include "engine/base/log.h"
#include "engine/scene/scene.h"

class Parent_Password : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(Parent_Password)
    bool init() override {
        if (!Layer::init()) return false;
        engine::log("not built yet: %s", "Parent_Password");
        setName("Parent_Password");
        return true;
    }
};
#endif
