// Days 2 and 3: the truck chase and the marked route. Both start on the eastern avenue, where the officer walks into
// a ring and comes out of the fade at the wheel of the day's car; their screens (the objective line with its
// distance, the skip buttons of the catch and of the witness's scene, the line when a closed street is taken) sit
// on a canvas of their own, outside both player canvases.
#include "Content/gameplay/Rig.h"
#include "Content/gameplay/days/chase/Chase.h"
#include "Content/screens/Theme.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Canvas.h"
#include "Scripts/missions/GameManager.h"
#include "Scripts/missions/truckHit.h"

namespace game::gameplay {

using namespace eng;
namespace pal = screens::palette;

namespace {

// The abort button is made with the days' shared screens, after these days: the bumpers take it once the scene
// is whole, before anything starts.
struct AbortWiring : Component {
    Ref<GameManager> gm;
    RefList<truckHit> hits;
    void awake() override {
        for (auto& h : hits) h->Abort = gm->AbortMission_BT;
    }
};

}  // namespace

void buildChaseDays(Rig& rig) {
    World& w = rig.w;
    World::BuildScope scope(w);
    GameManager& gm = *rig.GM;

    chase::ChaseParts parts;
    parts.root = &w.create("ChaseDays");
    parts.canvas = &screens::canvas(w, "ChaseCanvas", 24);
    for (const auto& o : rig.CharacterController) parts.PlayerItems.push_back(o);
    parts.PlayerItems.push_back(&rig.PlayerCanvas->object());
    parts.PlayerItems.push_back(&rig.PlayerCanvas2->object());

    Object& start = w.create("L23Pos", parts.root.get());
    start.transform().setPosition(chase::kStart);
    start.transform().setEulerAngles({0, 90, 0});
    gm.L23Pos = &start;

    chase::buildTruckChase(rig, parts);
    chase::buildMarkedRoute(rig, parts);

    // The objective line: under the top buttons, clear of the round map from 4:3 to 21:9.
    Object& tracker = screens::area(*parts.canvas, "Day2initializer");
    tracker.get<Widget>()->stretch();
    Object& pill = screens::panel(tracker, "ChaseObjective", pal::ink, 36);
    pill.get<Widget>()->place({0.5f, 0}, {0, 160}, {700, 84});
    pill.get<Image>()->raycastTarget = false;
    screens::icon(pill, "Icon", "flag", chase::kRouteGreen).object().get<Widget>()->place({0, 0.5f}, {18, 0}, {52, 52});
    Label& line = screens::text(pill, "Text", "", screens::kSmall, pal::white, TextAlign::Left);
    line.object().get<Widget>()->stretch(84, 8, 22, 8);
    auto& follow = tracker.add<chase::ChaseTracker>();
    follow.steps = std::move(parts.steps);
    follow.quiet = parts.quiet;
    follow.gm = rig.GM;
    follow.label = &line;
    follow.panel = &pill;
    tracker.setActive(false);
    gm.Day2initializer = &tracker;

    auto& wiring = parts.root->add<AbortWiring>();
    wiring.gm = rig.GM;
    wiring.hits = parts.hits;
}

}  // namespace game::gameplay
