#include "Scripts/missions/Wheels_Rotation.h"

#include <algorithm>

#include "Engine/graphics/GraphicsSystem.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Transform.h"
#include "Engine/scene/World.h"
#include "Kits/traffic/TrafficAgents.h"

namespace {

// The widest screen the game runs on: a wheel inside its view counts as seen on any narrower one too.
constexpr float kWidestAspect = 21.0f / 9.0f;
// A wheel this far (in screen widths) beyond an edge may still show a part of itself.
constexpr float kEdgeMargin = 0.1f;

}  // namespace

void Wheels_Rotation::start() {
    _wheelRenderer = object().get<eng::MeshRenderer>();
    rotation_value = reverse ? -rotateDegreesPerSecond : rotateDegreesPerSecond;
    _trafficController = object().getInParent<eng::TrafficCar>();
}

void Wheels_Rotation::update() {
    if (!visible()) return;
    const float dt = time().delta;
    transform().rotate({rotation_value * dt, 0, 0});
    if (_trafficController && _trafficController->temporaryStop)
        rotation_value -= rotation_value * std::min(1.0f, 2 * dt);
    else
        rotation_value = reverse ? -rotateDegreesPerSecond : rotateDegreesPerSecond;
}

bool Wheels_Rotation::visible() const {
    const eng::MeshRenderer* r = _wheelRenderer.get();
    if (!r || !r->isActiveAndEnabled()) return false;
    const auto* graphics = world().findSystem<eng::GraphicsSystem>();
    const eng::Camera* camera = graphics ? graphics->mainCamera() : nullptr;
    if (!camera) return false;
    const eng::Vec3 p = camera->worldToViewport(transform().position(), kWidestAspect);
    return p.z > 0 && p.z < camera->farClip && p.x > -kEdgeMargin && p.x < 1 + kEdgeMargin && p.y > -kEdgeMargin &&
           p.y < 1 + kEdgeMargin;
}
