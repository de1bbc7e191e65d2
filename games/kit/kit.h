#pragma once
// Everything a game scene builds on, in one include.

#include "games/kit/drag.h"
#include "games/kit/hint_hand.h"
#include "games/kit/overlay.h"
#include "games/kit/screen/scenes.h"
#include "games/kit/screen/touches.h"
#include "games/kit/screen/voices.h"
