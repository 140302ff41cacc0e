// A marker that screens with a rewarded-video button may carry; it does nothing.
// Scene data: nothing to set.
#pragma once

#include "Engine/scene/Component.h"

class RewardedAD_Script : public eng::Component {};
