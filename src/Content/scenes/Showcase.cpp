/*
 * Sets up the showcase scene under a day sky and one directional light, around a single
 * DemoSkills_Controller; the stage and the screen builders both take it by reference, so it is
 * created before either runs.
 */
#include "Content/scenes/Showcase.h"

#include "Content/scenes/Props.h"
#include "Content/showcase/ShowcaseScreen.h"
#include "Content/showcase/ShowcaseStage.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/scene/Transform.h"
#include "Engine/scene/World.h"
#include "Scripts/powers/DemoSkills_Controller.h"

namespace game {

void buildShowcase(eng::World& w) {
    eng::World::BuildScope scope(w);
    props::sky(w, props::SkyTime::Day);
    eng::Object& sun = w.create("Sun");
    sun.add<eng::Light>().kind = eng::LightKind::Directional;
    sun.transform().setEulerAngles({50, -40, 0});
    auto& c = w.create("DemoSkills_Controller").add<DemoSkills_Controller>();
    showcase::buildStage(w, c);
    showcase::buildScreen(w, c);
}

}  // namespace game
