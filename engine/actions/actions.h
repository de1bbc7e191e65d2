#pragma once
// Every action kind and easing of the engine.

#include "engine/actions/appearance_actions.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/ease_action.h"
#include "engine/actions/easing.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/position_actions.h"
#include "engine/actions/transform_actions.h"
