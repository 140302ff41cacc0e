// A marker that the offline panel may carry; it does nothing.
// Scene data: nothing to set.
#pragma once

#include "Engine/scene/Component.h"

class OnNoInternet : public eng::Component {};
