// A piece of behaviour attached to a scene object. The engine calls its hooks; it schedules timed calls of its own
// methods and runs timed sequences.
#pragma once

#include <string>
#include <string_view>

#include "Engine/core/Time.h"
#include "Engine/scene/Ref.h"
#include "Engine/scene/Sequence.h"

namespace eng {

class Object;
class Transform;
class World;
class Settings;
class Random;
class App;
class Collider;
class Gui;
struct Collision;

class Component : public Tracked {
public:
    Component() = default;
    ~Component() override = default;

    Object& object() const { return *object_; }
    Transform& transform() const;
    World& world() const;
    Settings& settings() const;
    Random& random() const;
    App& app() const;
    const Time& time() const;

    bool enabled() const { return enabled_; }
    // Runs the enable or disable hook at once when the object is active.
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;
    // Destroyed at the end of the frame.
    void destroy();
    bool destroying() const { return destroying_; }

    // The name the engine's log uses for this component: its type and its object's path.
    std::string describe() const;

    // Hooks. Override the ones needed; a component without update costs nothing per frame.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void fixedUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onQuit() {}
    // Delivered whether or not this component is switched on.
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter(const Collision&) {}
    // A press of the primary pointer on a collider of this object.
    virtual void onPointerPress() {}
    // The immediate-mode hook: draws labels in screen rectangles.
    virtual void onGui(Gui&) {}

    // A timed call of one of this component's own methods, after `delay` of game time.
    template <class T>
    void after(Seconds delay, void (T::*method)());
    // Calls `method` after `first`, then every `interval`, until the component dies.
    template <class T>
    void every(Seconds first, Seconds interval, void (T::*method)(), bool realTime = false);
    // Starts a timed sequence: it runs at once up to its first wait.
    void run(Sequence sequence);

private:
    friend class Object;
    friend class World;
    template <class T>
    static void callMember(Component& c, const void* method);
    void scheduleCall(double delay, bool real, double interval, void (*thunk)(Component&, const void*),
                      const void* method, size_t methodSize);

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // enable hook ran, disable hook not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool destroying_ = false;
    bool hasFrame_ = false, hasLateFrame_ = false, hasFixed_ = false, hasGui_ = false;
    int sequences_ = 0;
};

template <class T>
void Component::callMember(Component& c, const void* method) {
    (static_cast<T&>(c).**static_cast<void (T::*const*)()>(method))();
}

template <class T>
void Component::after(Seconds delay, void (T::*method)()) {
    static_assert(std::is_base_of_v<Component, T>);
    scheduleCall(delay.count(), false, -1, &callMember<T>, &method, sizeof(method));
}

template <class T>
void Component::every(Seconds first, Seconds interval, void (T::*method)(), bool realTime) {
    scheduleCall(first.count(), realTime, interval.count(), &callMember<T>, &method, sizeof(method));
}

}  // namespace eng
