// The rules that every interstitial place and every rewarded caller follows, each in one place.
#pragma once

#include <functional>

#include "Engine/core/Settings.h"

namespace eng {
class World;
}

// No ads removed, and the remote AdVanish reading exactly "False".
bool AdsAllowed(const eng::Settings& settings);

// The show path of an interstitial place: after the gate, the place's value 0 asks for the hybrid waterfall, 1 for
// network A's interstitial alone, and any other value shows nothing. The ad comes through the placement helper.
void PlacementRule(const eng::Settings& settings, eng::IntKey place);
