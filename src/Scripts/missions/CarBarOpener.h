// A button that opens and closes the vehicle bar in turn, starting closed.
// Scene data: `CarBar`; the button's click calls OnClickCar.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"

class CarBarOpener : public eng::Component {
public:
    int index = 0;  // 0: the next click opens the bar; 1: it closes it
    eng::Ref<eng::Object> CarBar;

    void start() override;
    void SetIndex();
    void OnClickCar();
};
