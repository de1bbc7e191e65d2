#pragma once
// The parent-password popup; the class lives with the account screens.
#include "accounts/screens/Parent_Password.h"
