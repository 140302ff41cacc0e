// A service event: the handlers that game code registers for something a service reports (an ad loaded, a fetch
// completed). Services raise their events only from the hub's delivery at the start of a frame, on the main thread.
// Called by: the ad units, the ad manager, the analytics bridge and the remote-settings bootstrap, which subscribe.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"

namespace services {

using Subscription = uint64_t;

namespace detail {
// Runs one handler; inside the hub's delivery it runs under the world's guard, so a failing handler fails alone and
// is logged with the component that owns it.
void runHandler(const eng::Component* owner, const std::function<void()>& call);
uint64_t nextSubscription();
}  // namespace detail

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Subscription add(Handler h) { return push(std::move(h), nullptr); }
    // Dropped once `owner` is destroyed, so a handler never runs on a dead component.
    Subscription add(eng::Component& owner, Handler h) { return push(std::move(h), &owner); }
    // Removes that one registration; an unknown or spent id does nothing.
    void remove(Subscription id) {
        std::erase_if(entries_, [&](const std::shared_ptr<Entry>& e) {
            if (e->id != id) return false;
            e->removed = true;
            return true;
        });
    }
    void clear() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }
    size_t count() const {
        size_t n = 0;
        for (auto& e : entries_) n += alive(*e) ? 1 : 0;
        return n;
    }

    // Calls every handler registered now, in order. A handler may add or remove handlers; new ones wait for the
    // next raise, removed ones are skipped at once.
    void raise(Args... args) {
        auto snapshot = entries_;
        for (auto& e : snapshot) {
            if (!alive(*e)) continue;
            detail::runHandler(e->owned ? e->owner.get() : nullptr, [&] { e->fn(args...); });
        }
        std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return e->owned && !e->owner; });
    }

private:
    struct Entry {
        Subscription id = 0;
        Handler fn;
        eng::Ref<eng::Component> owner;
        bool owned = false;
        bool removed = false;
    };
    Subscription push(Handler h, eng::Component* owner) {
        auto e = std::make_shared<Entry>();
        e->id = detail::nextSubscription();
        e->fn = std::move(h);
        if (owner) {
            e->owner = eng::Ref<eng::Component>(owner);
            e->owned = true;
        }
        entries_.push_back(e);
        return e->id;
    }
    static bool alive(const Entry& e) {
        if (e.removed) return false;
        if (!e.owned) return true;
        eng::Component* c = e.owner.get();
        return c && !c->destroying();
    }

    std::vector<std::shared_ptr<Entry>> entries_;
};

// Wraps a callback handed to a service so that it runs only while `owner` lives: a load completion that comes after
// its unit was destroyed is dropped.
template <class... Args, class F>
std::function<void(Args...)> guard(eng::Component& owner, F&& f) {
    return [ref = eng::Ref<eng::Component>(&owner), fn = std::forward<F>(f)](Args... args) {
        eng::Component* c = ref.get();
        if (!c || c->destroying()) return;
        detail::runHandler(c, [&] { fn(args...); });
    };
}

}  // namespace services
