/*
 * Lights the lamps nearest the view from a fixed pool, re-ranking the bulbs on a timer and moving
 * lights instead of creating them.
 */
#include "Content/city/NightLights.h"

#include <algorithm>

#include "Engine/graphics/GraphicsSystem.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/World.h"

namespace game::city {

using namespace eng;

void NightLights::start() {
    nearest_.reserve(bulbs.size());
    follow();
    every(Seconds(0.25), Seconds(0.25), &NightLights::follow);
}

void NightLights::follow() {
    if (!object().activeInHierarchy() || lights.empty()) return;
    Camera* camera = world().system<GraphicsSystem>().mainCamera();
    if (!camera) return;
    Vec3 eye = camera->transform().position();
    // Lamps a little ahead of the camera light what it sees.
    Vec3 ahead = eye + camera->transform().forward() * 12.0f;
    nearest_.clear();
    for (size_t i = 0; i < bulbs.size(); ++i) {
        Vec3 d = bulbs[i] - ahead;
        // Squared ground distance gives the same ranking as the true one without a root; height is
        // left out.
        nearest_.emplace_back(d.x * d.x + d.z * d.z, i);
    }
    // With fewer bulbs than lights, say 3 for 5, `n` is 3 and the last two lights are switched
    // off.
    size_t n = std::min(lights.size(), nearest_.size());
    std::partial_sort(nearest_.begin(), nearest_.begin() + std::ptrdiff_t(n), nearest_.end());
    for (size_t i = 0; i < lights.size(); ++i) {
        if (!lights[i]) continue;
        bool used = i < n;
        lights[i]->object().setActive(used);
        if (used) lights[i]->transform().setPosition(bulbs[nearest_[i].second]);
    }
}

}  // namespace game::city
