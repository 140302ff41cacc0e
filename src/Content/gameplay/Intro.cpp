/*
 * Assembles the cut scene from a table of shot functions, run in order at build time. Each
 * receives its start and end times and the same stage, which carries the world, city, container,
 * timeline and camera.
 */
#include "Content/gameplay/Intro.h"

#include <iterator>

#include "Content/gameplay/intro/IntroShots.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/World.h"

namespace game::gameplay {

using namespace eng;

namespace {

using Shot = void (*)(intro::Stage&, float, float);
// Order matters: entry i covers kCuts[i] to kCuts[i + 1], so these ten shots need eleven cuts.
constexpr Shot kShots[] = {intro::skyline, intro::avenue,    intro::station, intro::briefing, intro::answer,
                           intro::garage,  intro::checkpost, intro::robbery, intro::villains, intro::patrol};
static_assert(std::size(kShots) + 1 == std::size(intro::kCuts), "one shot between each pair of cuts");
// To change the length, move the last cut and kIntroSeconds together.
static_assert(intro::kCuts[std::size(intro::kCuts) - 1] == kIntroSeconds, "the shots fill the intro");

}  // namespace

Object& buildIntro(World& w, const city::CityHandles& city) {
    World::BuildScope scope(w);
    Object& root = w.create("StartCutContainer");
    root.setActive(false);
    auto& cut = root.add<Timeline>();
    cut.duration = kIntroSeconds;

    Camera& camera = intro::cutCamera(w, root);

    intro::Stage stage{w, city, root, cut, camera};
    for (size_t i = 0; i < std::size(kShots); ++i) kShots[i](stage, intro::kCuts[i], intro::kCuts[i + 1]);
    return root;
}

}  // namespace game::gameplay
