// The loading-advertisement overlay around a direct interstitial: the overlay shows at once, the manager is asked for
// an interstitial a second later (without the ad gate or a place; the units' own tests apply), and the overlay goes
// at three seconds.
// Scene data: the scene needs an active object tagged "SkipButtons" whose second child is the overlay; the trigger
// finds it itself each time it is enabled.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"

class LoadAdvertisement : public eng::Component {
public:
    eng::Ref<eng::Object> Dummy;
    eng::Ref<eng::Object> LoadingAdvertisment;

    void onEnable() override;
    void Load();
    void FalseLoad();
};
