// The game scene's components that carry no behaviour of their own: markers that other code looks for, trigger
// volumes whose hooks change nothing, holders of scene references that nothing reads, and the two run flags that
// flip on a key or a button and that nothing in the game reads.
// Scene data: the references below, where there are any.
#pragma once

#include "Engine/scene/Component.h"

// Tags the objects of a roadside villain scene: a mission start clears every live one, and the route line ends at
// the first.
class ComponentFinder : public eng::Component {};

class Destroyerthis : public eng::Component {};

class WaterPump : public eng::Component {};
