// The pieces of the penalty chain's scene, built by buildPenalties: the screens of the warning call, the bribe and
// the jail, and the cut scenes of the call, the arrest, the bribe and the jail.
#pragma once

#include "Content/gameplay/Rig.h"
#include "Engine/core/Math.h"
#include "Engine/scene/Component.h"

class GameManager;
namespace eng {
class Camera;
}

namespace game::gameplay::penalties {

// Where the arrest and the bribe are staged: the pavement of the avenue in front of the police station.
inline constexpr eng::Vec3 kArrestSpot{60, 0.2f, -9};
// The avenue's lane nearer the station, where the police cars pull up.
inline constexpr float kStationLane = -5.25f;

// The warning-call pop-up, the call's skip button and the release panel; the bribe canvas with its two panels; the
// jail screen.
void buildPenaltyScreens(Rig& rig);
// The 37 s phone call of the inspector general, switched off.
eng::Object& buildCallCut(Rig& rig);
// The 29 s arrest in front of the station, switched off.
eng::Object& buildArrestCut(Rig& rig);
// The bribe cut scene: the offer, held under the bribe panel, then the release; sets BribeCut and BribeDirector.
void buildBribeCut(Rig& rig);
// The 42 s walk into a cell, and the still of the officer behind bars that lies under the jail screen.
eng::Object& buildJailCut(Rig& rig);
eng::Object& buildJailStill(Rig& rig);

// The inspector general: a dark uniform with gold on the shoulders, a cap and a grey moustache.
eng::Object& inspectorGeneral(eng::World& w);

// Looks over the avenue in front of the station from the moment of the arrest until its cut scene takes over: an
// arrest by the fine task hides the officer and his camera, and nothing else would be on screen for those seconds.
// It ranks below the foot camera, so after a civilian kill the officer is seen standing until the sheriffs come.
struct ArrestWatch : eng::Component {
    eng::Ref<GameManager> gm;
    eng::Ref<eng::Camera> lens;
    void update() override;
};
void buildArrestWatch(Rig& rig);

// Hides the free-roam HUD while its object is on; whoever ends the cut scene brings the HUD back.
struct HudAway : eng::Component {
    eng::Ref<eng::Object> hud;
    void onEnable() override { hud->setActive(false); }
};

}  // namespace game::gameplay::penalties
