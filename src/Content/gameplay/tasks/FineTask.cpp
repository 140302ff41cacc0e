// Task 4: the three parked cars on the street of shops, their questioning and their fine reports, each in
// tasks/fines/, with the controller's fields of the task set from them.
#include "Content/gameplay/Rig.h"
#include "Content/gameplay/tasks/fines/Fines.h"
#include "Engine/scene/World.h"
#include "Scripts/missions/GameManager.h"

namespace game::gameplay {

void buildFineTask(Rig& rig) {
    GameManager& gm = *rig.GM;
    const fines::FineStreet street = fines::buildFineStreet(rig);
    gm.Task4_Data.push_back(street.data);
    fines::buildFineForms(rig, street);
    fines::buildFineCuts(rig);
    // The task's start point, where the flow's table expects it.
    while (gm.PlayerTaskStart_Pos.size() < 4) gm.PlayerTaskStart_Pos.push_back(eng::Ref<eng::Object>{});
    if (!gm.PlayerTaskStart_Pos[3]) gm.PlayerTaskStart_Pos[3] = street.start;
}

}  // namespace game::gameplay
