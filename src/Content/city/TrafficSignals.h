// The traffic lights at the junctions change together: green along x while red along z, then the other way, with
// amber and a moment of red all round between. The lenses of each colour and way are one mesh, so a change is a
// switch of two objects.
#pragma once

#include <array>

#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"

namespace game::city {

enum class SignalColor { Red, Amber, Green };

class TrafficSignals : public eng::Component {
public:
    // Lenses along x and along z, by colour.
    std::array<eng::Ref<eng::Object>, 3> alongX, alongZ;
    float green = 14, amber = 3, allRed = 1.5f;

    void start() override;
    // What a driver heading along x (or along z) sees now.
    SignalColor colorFor(bool headingAlongX) const;

private:
    void show();
    double cycleStart_ = 0;
};

}  // namespace game::city
