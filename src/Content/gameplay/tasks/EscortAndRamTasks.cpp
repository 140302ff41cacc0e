// Tasks 1, 2 and 5: the escort, the kidnapper's car and the thieves' car. Their trackers' HUD sits on a canvas of its
// own, outside both player canvases.
#include "Content/gameplay/Rig.h"
#include "Content/gameplay/tasks/drive/Drive.h"
#include "Content/screens/Theme.h"
#include "Engine/scene/World.h"

namespace game::gameplay {

void buildEscortAndRamTasks(Rig& rig) {
    eng::World& w = rig.w;
    eng::World::BuildScope scope(w);
    eng::Object& root = w.create("DriveTasks");
    eng::Object& canvas = screens::canvas(w, "DriveTasksCanvas", 24);
    drive::buildEscort(rig, root, canvas);
    drive::buildKidnapperChase(rig, root, canvas);
    drive::buildKidnapperScene(rig, root, canvas);
    drive::buildThievesChase(rig, root, canvas);
}

}  // namespace game::gameplay
