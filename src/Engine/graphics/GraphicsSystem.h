// What the renderer needs to know of a world: its live renderers, cameras and lights, the sky, the haze and the
// library of textures.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/graphics/Material.h"
#include "Engine/graphics/Renderers.h"
#include "Engine/scene/System.h"
#include "Engine/scene/World.h"

namespace eng {

class Component;

struct RenderSettings {
    MaterialPtr skybox;  // Shading::Sky
    Color fogColor{0.75f, 0.85f, 0.95f, 1};
    float fogStart = 120;
    float fogEnd = 450;
};

class GraphicsSystem : public System {
public:
    explicit GraphicsSystem(World& w) : world_(w) {}

    RenderSettings renderSettings;
    // Solid boxes of the world (a building's walls), each inside what is drawn of it: whatever lies wholly behind
    // them as the camera sees it is not drawn at all.
    std::vector<Bounds> occluders;

    // The camera that draws: the active one of highest priority.
    Camera* mainCamera() const;
    const std::vector<MeshRenderer*>& renderers() const { return renderers_; }
    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<Light*>& lights() const { return lights_; }
    Light* sun() const;

    void addTexture(TexturePtr t) { textures_[t->name] = std::move(t); }
    TexturePtr texture(const std::string& name) const {
        auto it = textures_.find(name);
        return it == textures_.end() ? nullptr : it->second;
    }
    const std::map<std::string, TexturePtr>& textures() const { return textures_; }

    // Other drawables (particles, lines) register under their own kind.
    template <class T>
    std::vector<T*>& list();

    // Bumped when the set of static renderers changes, so merged batches are rebuilt.
    uint64_t staticVersion() const { return staticVersion_; }

private:
    friend class MeshRenderer;
    friend class Camera;
    friend class Light;
    World& world_;
    std::vector<MeshRenderer*> renderers_;
    std::vector<Camera*> cameras_;
    std::vector<Light*> lights_;
    std::map<std::string, TexturePtr> textures_;
    uint64_t staticVersion_ = 0;
    uint64_t cameraOrder_ = 0;
};

template <class T>
std::vector<T*>& GraphicsSystem::list() {
    static_assert(sizeof(T) > 0);
    // One list per kind, owned by the system through a type-keyed store.
    struct Holder : System {
        explicit Holder(World&) {}
        std::vector<T*> items;
    };
    return world_.template system<Holder>().items;
}

}  // namespace eng
