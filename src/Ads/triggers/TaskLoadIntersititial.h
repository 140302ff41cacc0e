// A task screen's interstitial: the Task_Load place asks for one two seconds after the screen shows.
// Scene data: put it on the task screen; it has nothing to set.
#pragma once

#include "Engine/scene/Component.h"

class TaskLoadIntersititial : public eng::Component {
public:
    void onEnable() override { after(eng::Seconds(2), &TaskLoadIntersititial::showAds); }
    void showAds();
};
