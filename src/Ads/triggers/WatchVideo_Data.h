// A marker that a watch-video button may carry; it does nothing.
// Scene data: nothing to set.
#pragma once

#include "Engine/scene/Component.h"

class WatchVideo_Data : public eng::Component {};
