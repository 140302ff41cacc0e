/*
 * Keeps itself in the world's list of lines while enabled, and measures its length between world
 * positions, so points held in the object's space are transformed first.
 */
#include "Engine/graphics/LineRenderer.h"

#include <algorithm>

#include "Engine/graphics/GraphicsSystem.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/World.h"

namespace eng {

void LineRenderer::onEnable() { world().system<GraphicsSystem>().list<LineRenderer>().push_back(this); }

void LineRenderer::onDisable() { std::erase(world().system<GraphicsSystem>().list<LineRenderer>(), this); }

Vec3 LineRenderer::worldPosition(size_t i) const {
    Vec3 p = positions.at(i);
    return useWorldSpace ? p : transform().transformPoint(p);
}

float LineRenderer::length() const {
    float total = 0;
    for (size_t i = 1; i < positions.size(); ++i) total += distance(worldPosition(i - 1), worldPosition(i));
    // Two points already share their single segment, and closing it would count it twice.
    if (loop && positions.size() > 2) total += distance(worldPosition(positions.size() - 1), worldPosition(0));
    return total;
}

}  // namespace eng
