/*
 * Sets up a two-point line and moves its ends to the objects' current positions. Villian_Path
 * finds the far end, prepares the renderer and draws once; update repeats only DrawPath, so a
 * marker that appears later is not picked up unless Villian_Path runs again.
 */
#include "Scripts/missions/PathDrawer.h"

#include "Engine/core/Log.h"
#include "Engine/graphics/LineRenderer.h"
#include "Engine/scene/World.h"
#include "Scripts/missions/Markers.h"

namespace {

constexpr eng::Color kRed{1, 0, 0, 1};
constexpr float kWidth = 0.1f;

}  // namespace

void PathDrawer::start() { Villian_Path(); }

void PathDrawer::Villian_Path() {
    // Without a live marker, endObject keeps the value it already had.
    if (ComponentFinder* marker = world().findFirst<ComponentFinder>()) {
        VillianENDpooint = marker->object();
        endObject = marker->object();
    }
    lineRenderer = object().get<eng::LineRenderer>();
    if (!lineRenderer) {
        eng::log::error("{}: the line renderer component is missing from this object", describe());
        return;
    }
    // Both points must exist before DrawPath writes to indexes 0 and 1.
    lineRenderer->positions.assign(2, eng::Vec3(0));
    lineRenderer->startWidth = lineRenderer->endWidth = kWidth;
    lineRenderer->color = kRed;
    DrawPath();
}

// Without a line renderer there is nothing to draw: the start said so once, and a frame need not say it again.
void PathDrawer::DrawPath() {
    if (!lineRenderer) return;
    // While VillianSpawned is set, a missing end logs this warning every frame.
    if (!startObject || !endObject) {
        eng::log::warn("Start or end object is not assigned.");
        return;
    }
    lineRenderer->positions[0] = startObject->transform().position();
    lineRenderer->positions[1] = endObject->transform().position();
}

void PathDrawer::update() {
    if (VillianSpawned) DrawPath();
}
