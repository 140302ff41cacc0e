// What every side task shares: the task zones with their objective panels, the loading panels, the fade, the skip
// buttons, the abort button and the failure panel, and the places where the player is put for a task.
#include <string>

#include "Content/gameplay/Rig.h"
#include "Content/gameplay/tasks/fines/Fines.h"
#include "Content/gameplay/tasks/flow/TaskFlowParts.h"
#include "Engine/scene/World.h"
#include "Scripts/missions/GameManager.h"

namespace game::gameplay {

namespace {

// Free roam's hints speak of free roam: from a task's choice to the reload that ends it, they stay away, so the
// task's own objective line is the only one.
struct FreeRoamHintsAway : eng::Component {
    eng::Ref<GameManager> gm;
    eng::RefList<eng::Object> hints;
    void lateUpdate() override {
        if (!gm || gm->CurrentTask == 0) return;
        for (auto& h : hints)
            if (h && h->activeSelf()) h->setActive(false);
    }
};

}  // namespace

void buildTaskFlow(Rig& rig) {
    eng::World& w = rig.w;
    GameManager& gm = *rig.GM;
    taskflow::buildTaskZones(rig);
    taskflow::buildTaskScreens(rig);
    auto& away = gm.object().add<FreeRoamHintsAway>();
    away.gm = rig.GM;
    away.hints = rig.StartingGameObjects;

    // Only the fine task begins on foot, at entry 3: on the pavement at the head of the parked cars, facing them.
    // The driving tasks begin in the car their data holds, and their entries stand in the station's forecourt.
    for (int i = 0; i < 6; ++i) {
        eng::Object& place = w.create("PlayerTaskStart_Pos[" + std::to_string(i) + "]");
        if (i == 3) {
            place.transform().setPosition(fines::kStart);
            place.transform().setEulerAngles({0, 90, 0});
        } else {
            place.transform().copyPose(rig.GameStartPos->transform());
        }
        gm.PlayerTaskStart_Pos.push_back(&place);
    }
}

}  // namespace game::gameplay
