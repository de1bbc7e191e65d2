#pragma once
// The login form; the class lives with the account screens.
#include "accounts/screens/Login_Page.h"
