// Buttons that switch a group of traffic objects on or off together.
// Scene data: `Traffic`; the buttons call OnALL and offALL.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"

class EnableTraffic : public eng::Component {
public:
    eng::RefList<eng::Object> Traffic;

    void OnALL();
    void offALL();
};
