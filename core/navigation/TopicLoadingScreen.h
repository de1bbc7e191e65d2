#pragma once
// The silent re-login on the way to the subject menu; the class lives with the
// account screens.
#include "accounts/screens/TopicLoadingScreen.h"
