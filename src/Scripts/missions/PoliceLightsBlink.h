// A police vehicle's light bar: red and blue take turns, each lit for `blinkInterval`, for as long as this
// component's object stays active. The lights themselves may be hidden with their vehicle or panel and shown again:
// the blinking goes on.
// Scene data: on an object that stays active (not on the vehicle or the panel whose lights it blinks).
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"
#include "Engine/scene/Sequence.h"

class PoliceLightsBlink : public eng::Component {
public:
    eng::Ref<eng::Object> redLight;
    eng::Ref<eng::Object> blueLight;
    float blinkInterval = 0.5f;  // seconds

    void start() override;

private:
    eng::Sequence Blink();
};
