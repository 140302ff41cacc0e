// Day and night follow the sky: whatever sets the night sky material (the day/night button, the intro) also gets
// the lit windows, the street lamps and every vehicle's head lamps, and the day sky puts them out again.
#pragma once

#include <memory>

#include "Content/city/City.h"
#include "Engine/scene/Component.h"

namespace game::gameplay {

struct SkyWatch : eng::Component {
    std::shared_ptr<const city::CityHandles> city;
    bool night = false;  // what was last applied

    void start() override;
    void lateUpdate() override;
    // Head lamps on or off on `vehicle` and everything below it, as the sky is now.
    void light(eng::Object& vehicle) const;

private:
    void apply(bool toNight);
    bool applied_ = false;
};

}  // namespace game::gameplay
