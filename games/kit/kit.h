#pragma once
// Everything a game scene builds on, in one include.

#include "games/kit/drag.h"
#include "games/kit/hint_hand.h"
#include "games/kit/hint_voice.h"
#include "games/kit/overlay.h"
#include "core/screen/scenes.h"
#include "core/screen/touches.h"
#include "core/screen/voices.h"
