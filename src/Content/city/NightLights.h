// At night the street lamps light the road near the camera: a handful of point lights move to the lamps nearest to
// it a few times a second. The renderer shades with the nearest few lights anyway, so more would cost and show
// nothing.
#pragma once

#include <vector>

#include "Engine/core/Math.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/scene/Component.h"

namespace game::city {

class NightLights : public eng::Component {
public:
    std::vector<eng::Vec3> bulbs;
    std::vector<eng::Ref<eng::Light>> lights;  // the pool, children of this object

    void start() override;
    // Moves the pool to the lamps nearest the drawing camera.
    void follow();

private:
    std::vector<std::pair<float, size_t>> nearest_;
};

}  // namespace game::city
