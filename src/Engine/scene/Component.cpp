/*
 * Connects a component to its object and world. Services are reached through the owning object, so
 * they need object_ to be set. Switching, destruction, timed calls and sequences are passed to the
 * world, which runs them.
 */
#include "Engine/scene/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "Engine/scene/Object.h"
#include "Engine/scene/World.h"

namespace eng {

Transform& Component::transform() const { return object_->transform(); }
World& Component::world() const { return object_->world(); }
Settings& Component::settings() const { return world().settings(); }
Random& Component::random() const { return world().random(); }
App& Component::app() const { return world().app(); }
const Time& Component::time() const { return world().time(); }

bool Component::isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy() && !destroying_; }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    World& w = world();
    // While the world is building, or before the component has awoken, only the flag changes and
    // no hook runs from here.
    if (w.buildDepth_ > 0 || !awoken_) return;
    if (on && object_->activeInHierarchy())
        w.componentBecameLive(*this);
    else if (!on)
        w.componentBecameIdle(*this);
}

void Component::destroy() {
    if (destroying_) return;
    // Set before queueing, so a repeated call adds no second entry and isActiveAndEnabled() turns
    // false at once.
    destroying_ = true;
    world().destroyComponents_.push_back(Ref<Component>(this));
}

std::string Component::describe() const {
    int status = 0;
    // The demangled name is allocated with malloc, hence std::free as deleter. An eng::Rigidbody
    // on Arm under Robot reads "Rigidbody on Robot/Arm".
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status),
                                                std::free);
    std::string type = status == 0 ? name.get() : typeid(*this).name();
    if (type.starts_with("eng::")) type.erase(0, 5);
    std::string path = object_ ? object_->name : "?";
    for (Object* p = object_ ? object_->parent() : nullptr; p; p = p->parent()) path = p->name + "/" + path;
    return type + " on " + path;
}

void Component::scheduleCall(double delay, bool real, double interval, void (*thunk)(Component&, const void*),
                             const void* method, size_t methodSize) {
    World::Call c{};
    // A negative delay counts as zero; at time 10, a delay of 2.5 falls due at 12.5.
    c.due = (real ? world().time().real : world().time().game) + std::max(0.0, delay);
    c.target = Ref<Component>(this);
    c.thunk = thunk;
    if (methodSize > c.method.size()) std::abort();
    // The bytes are copied because method points at a parameter of after() or every(), gone once
    // they return.
    std::memcpy(c.method.data(), method, methodSize);
    c.interval = interval;
    c.real = real;
    world().addCall(c);
}

void Component::run(Sequence sequence) { world().startSequence(*this, std::move(sequence)); }

}  // namespace eng
