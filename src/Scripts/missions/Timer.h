// A countdown label: from `timeLeft` seconds down, shown in whole seconds, until it passes zero; the label then keeps
// its last value.
// Scene data: `startText`, and `timeLeft` when the count is not ten seconds.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"
#include "Engine/ui/Label.h"

class Timer : public eng::Component {
public:
    bool canTime = false;
    float timeLeft = 10;
    eng::Ref<eng::Label> startText;

    void start() override;
    void update() override;
};
