// A job screen's interstitial: the Jobs_Open place asks for one two seconds after the screen shows.
// Scene data: put it on the job screen; it has nothing to set.
#pragma once

#include "Engine/scene/Component.h"

class JobOpenIntersititial : public eng::Component {
public:
    void onEnable() override { after(eng::Seconds(2), &JobOpenIntersititial::showAds); }
    void showAds();
};
