// The countdown of a full-screen ad in the overlay: it counts real seconds down, tells its screen when a rewarded
// ad has been watched to its end, and lets the close button act once the ad may close.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/Label.h"

namespace services {

class AdScreen;

class FullScreenAdView : public eng::Component {
public:
    AdScreen* screen = nullptr;  // owns the world this view lives in, so it outlives it
    bool rewarded = false;
    double remaining = 3;
    eng::Ref<eng::Label> countdown;
    eng::Ref<eng::Button> close;
    eng::Ref<eng::Label> closeText;

    // A rewarded ad may close at any time (and pays only once watched); the others once the countdown is over.
    bool mayClose() const { return rewarded || finished_; }
    bool finished() const { return finished_; }

    void start() override { refresh(); }
    void update() override;

private:
    void refresh();
    bool finished_ = false;
};

}  // namespace services
