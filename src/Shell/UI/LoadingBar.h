// The start-up's loading bar: once the consent is given it waits a few seconds, fills over the remote loading time
// and then loads the menu. Without the consent, or without its image, it switches itself off.
// The scene sets `loadingBar` (the bar's image, filled 0..1) and puts the component on or under the loading screen.
// StopLoading() may be bound to a button.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"
#include "Engine/ui/Image.h"

class LoadingBar : public eng::Component {
public:
    eng::Ref<eng::Image> loadingBar;
    // Seconds; replaced at every enable by the remote loading time, so the scene does not set it.
    float fillDuration = 10;
    // Game seconds since the fill started.
    float elapsedTime = 0;
    bool isFilling = false;

    void onEnable() override;
    void update() override;
    void StartLoading();
    // Stops the fill where it is; nothing loads.
    void StopLoading();
};
