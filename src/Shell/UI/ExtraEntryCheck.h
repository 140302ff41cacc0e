// The privacy consent of the start-up: shown until the player accepts it, after which every launch goes straight to
// the loading screen.
// The scene sets `Privacy` (the consent screen, its accept button bound to Accept() and its policy button to
// Policy()) and `Loading` (the loading screen with the LoadingBar, held inactive until this component turns it on, so
// that the bar's enable hook runs once the consent is known).
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"

class ExtraEntryCheck : public eng::Component {
public:
    eng::Ref<eng::Object> Privacy;
    eng::Ref<eng::Object> Loading;

    void start() override;
    // Records the consent and shows the loading screen. No explicit save: the store writes it within a second.
    void Accept();
    void Policy();
};
