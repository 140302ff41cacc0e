// The offline panel's quit button.
// Scene data: bind the button's click to QuitNow.
#pragma once

#include "Engine/scene/Component.h"

class NoINTERs : public eng::Component {
public:
    void QuitNow();
};
