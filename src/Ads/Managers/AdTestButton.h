// What the three ad test buttons share: each binds its press to the UI button on its own object while it lives.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"
#include "Engine/ui/Button.h"

class AdTestButton : public eng::Component {
public:
    eng::Ref<eng::Button> _button;

    virtual void OnButtonPress() = 0;

    void start() override;
    void onDestroy() override;
};
