/*
 * Keeps the object tree consistent: parent and child links, the cached active state, transform
 * invalidation and scene membership. Changes to activity or parent first update the whole subtree
 * and only then run hooks through the world, so hooks see the finished state. Destruction is only
 * queued here.
 */
#include "Engine/scene/Object.h"

#include <algorithm>

#include "Engine/scene/World.h"

namespace eng {

Object::Object(World& world, std::string n) : name(std::move(n)), world_(world), transform_(*this) {}

Object::~Object() = default;

void Object::setLayer(std::string_view layerName) { layer_ = world_.layer(layerName); }
std::string_view Object::layerName() const { return world_.layerName(layer_); }

void Object::markTransformsDirty() {
    // Children inherit the change.
    transform_.dirty_ = true;
    // Counts every change, even when the transform was already dirty.
    ++transform_.version_;
    for (Object* c : children_) c->markTransformsDirty();
}

// Parents are settled before their children, which read the parent's fresh flag. Only objects
// whose effective state flips are listed, so a child switched off itself stays out when its parent
// comes on.
void Object::refreshActive(std::vector<Object*>& changed) {
    bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        changed.push_back(this);
    }
    for (Object* c : children_) c->refreshActive(changed);
}

void Object::setActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    std::vector<Object*> changed;
    refreshActive(changed);
    // Under an inactive parent nothing flips, so only activeSelf_ changes.
    if (world_.buildDepth_ > 0 || changed.empty()) return;
    // Objects are freed only at the end of a frame, so the pointers stay valid through the hooks.
    if (on) {
        for (Object* o : changed) world_.activate(*o);
    } else {
        for (Object* o : changed) {
            // Indexed, with the size read anew each round, because a hook may add components and
            // reallocate the vector.
            for (size_t i = 0; i < o->components_.size(); ++i) {
                Component& c = *o->components_[i];
                world_.endSequencesOf(c);
                // Checked again for each component, since an earlier hook may have switched the
                // object back on.
                if (!o->activeInHierarchy_) world_.componentBecameIdle(c);
            }
        }
    }
}

void Object::setParent(Object* newParent, bool keepWorldPose) {
    if (newParent == parent_) return;
    for (Object* p = newParent; p; p = p->parent_)
        if (p == this) return;  // a cycle
    // The world pose must be read before the links change, as it depends on the old parent.
    Vec3 pos = transform_.position();
    Quat rot = transform_.rotation();
    if (parent_) {
        std::erase(parent_->children_, this);
    } else {
        std::erase(world_.roots_, this);
    }
    parent_ = newParent;
    if (parent_) {
        parent_->children_.push_back(this);
    } else {
        // An object that becomes a root joins the current scene.
        scene_ = world_.currentSceneId_;
        world_.roots_.push_back(this);
    }
    markTransformsDirty();
    if (keepWorldPose) transform_.setPositionAndRotation(pos, rot);
    // The new parent may be inactive, or active where the old one was not.
    bool was = activeInHierarchy_;
    std::vector<Object*> changed;
    refreshActive(changed);
    if (world_.buildDepth_ > 0 || changed.empty()) return;
    // A descendant can flip only if this object did, and in the same direction, so its old state
    // decides for the whole list.
    if (!was) {
        for (Object* o : changed) world_.activate(*o);
    } else {
        for (Object* o : changed)
            for (auto& c : o->components_) {
                world_.endSequencesOf(*c);
                world_.componentBecameIdle(*c);
            }
    }
}

Object& Object::root() {
    Object* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

bool Object::isChildOf(const Object& ancestor) const {
    for (Object* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

// Direct children are matched before deeper ones. For "a/b" the first "a" found is final: if it
// has no "b" below it, the result is null, and neither part has to be a direct child.
Object* Object::find(std::string_view path) const {
    auto slash = path.find('/');
    if (slash != std::string_view::npos) {
        Object* first = find(path.substr(0, slash));
        return first ? first->find(path.substr(slash + 1)) : nullptr;
    }
    for (Object* c : children_)
        if (c->name == path) return c;
    for (Object* c : children_)
        if (Object* d = c->find(path)) return d;
    return nullptr;
}

int Object::siblingIndex() const {
    // A root is counted among the world's roots.
    const auto& list = parent_ ? parent_->children_ : world_.roots_;
    auto it = std::find(list.begin(), list.end(), this);
    return int(it - list.begin());
}

void Object::destroy() {
    if (destroying_) return;
    destroying_ = true;
    world_.destroyObjects_.push_back(Ref<Object>(this));
}

// Asks the root, because scene_ is not updated on objects that hang below a parent.
int Object::scene() const {
    const Object* o = this;
    while (o->parent_) o = o->parent_;
    return o->scene_;
}

bool Object::persistent() const { return scene() < 0; }

void Object::attach(std::unique_ptr<Component> c, bool hasFrame, bool hasLateFrame, bool hasFixed, bool hasGui) {
    Component& comp = *c;
    // The owner and hook flags are in place before registration, so the world receives a component
    // that can already reach its object.
    comp.object_ = this;
    comp.hasFrame_ = hasFrame;
    comp.hasLateFrame_ = hasLateFrame;
    comp.hasFixed_ = hasFixed;
    comp.hasGui_ = hasGui;
    components_.push_back(std::move(c));
    world_.registerComponent(comp);
}

}  // namespace eng
