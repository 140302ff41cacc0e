// A scene object: a name, an active flag, a tag, a layer, a transform, children and attached components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"
#include "Engine/scene/Transform.h"

namespace eng {

class World;

class Object : public Tracked {
public:
    Object(World& world, std::string name);
    ~Object() override;

    std::string name;
    std::string tag = "Untagged";

    World& world() const { return world_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }
    // Sets the layer by name (see World::layers).
    void setLayer(std::string_view layerName);
    std::string_view layerName() const;
    bool compareTag(std::string_view t) const { return tag == t; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs the enable or disable hooks of everything whose state changes, at once.
    void setActive(bool on);

    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }
    Object* child(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    int childCount() const { return int(children_.size()); }
    void setParent(Object* parent, bool keepWorldPose = true);
    Object& root();
    bool isChildOf(const Object& ancestor) const;
    // The first descendant of that name, depth first, active or not; "a/b" walks a path of children.
    Object* find(std::string_view nameOrPath) const;
    // Index among the parent's children.
    int siblingIndex() const;

    // Destroyed at the end of the frame, with its children.
    void destroy();
    bool destroying() const { return destroying_; }

    template <class T, class... Args>
    T& add(Args&&... args);

    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (auto p = dynamic_cast<T*>(c.get())) return p;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto p = dynamic_cast<T*>(c.get())) out.push_back(p);
        return out;
    }
    // This object first, then its children depth first; inactive ones only when asked.
    template <class T>
    T* getInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto p = get<T>()) return p;
        for (auto* c : children_)
            if (auto p = c->getInChildren<T>(includeInactive)) return p;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getAllInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collect<T>(out, includeInactive);
        return out;
    }
    // This object first, then its parents.
    template <class T>
    T* getInParent() const {
        for (const Object* o = this; o; o = o->parent_)
            if (auto p = o->get<T>()) return p;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Scene membership: which loaded scene owns the root of this object; persistent objects outlive loads.
    int scene() const;
    bool persistent() const;

private:
    friend class World;
    friend class Component;
    friend class Transform;
    template <class T>
    void collect(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto p = dynamic_cast<T*>(c.get())) out.push_back(p);
        for (auto* c : children_) c->collect<T>(out, includeInactive);
    }
    void attach(std::unique_ptr<Component> c, bool hasFrame, bool hasLateFrame, bool hasFixed, bool hasGui);
    void refreshActive(std::vector<Object*>& changed);
    void markTransformsDirty();

    World& world_;
    Transform transform_;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    int layer_ = 0;
    int scene_ = 0;  // meaningful on roots
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
};

template <class T, class... Args>
T& Object::add(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "only components attach to objects");
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    constexpr bool frame = !std::is_same_v<decltype(&T::update), decltype(&Component::update)>;
    constexpr bool late = !std::is_same_v<decltype(&T::lateUpdate), decltype(&Component::lateUpdate)>;
    constexpr bool fixed = !std::is_same_v<decltype(&T::fixedUpdate), decltype(&Component::fixedUpdate)>;
    constexpr bool gui = !std::is_same_v<decltype(&T::onGui), decltype(&Component::onGui)>;
    attach(std::move(c), frame, late, fixed, gui);
    return ref;
}

}  // namespace eng
