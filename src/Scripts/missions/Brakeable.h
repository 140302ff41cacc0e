// Something on a table that breaks when tapped: the whole look gives way to the broken one, and its collider goes so
// that it breaks only once.
// Scene data: `intactMug`, `brokenMug`; its own object carries the box collider.
#pragma once

#include "Engine/scene/Component.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/Ref.h"

namespace eng {
class BoxCollider;
}  // namespace eng

class Brakeable : public eng::Component {
public:
    eng::Ref<eng::Object> intactMug;
    eng::Ref<eng::Object> brokenMug;
    eng::Ref<eng::BoxCollider> bc;

    void awake() override;
    void onPointerPress() override { BreakObject(); }
    void BreakObject();
};
