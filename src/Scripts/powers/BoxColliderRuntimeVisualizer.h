// Shows its object's box collider as a solid green box while the game runs, to see where a collider really is.
// Scene data: a box collider on the same object.
#pragma once

#include "Engine/graphics/Mesh.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/physics/Collider.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"

class BoxColliderRuntimeVisualizer : public eng::Component {
public:
    eng::Ref<eng::BoxCollider> boxCollider;
    eng::MeshPtr mesh;
    // The renderer added to the object: it holds the mesh and its material.
    eng::Ref<eng::MeshRenderer> meshFilter;

    void start() override;
};
