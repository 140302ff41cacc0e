// A list of named handlers for a UI event (a click, a press, a new value). The names let tools and playtests see
// what a control does and press it by what it does ("Skip_StartScene").
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/scene/Component.h"
#include "Engine/scene/Ref.h"
#include "Engine/scene/World.h"

namespace eng {

template <class... Args>
class Listeners {
public:
    void add(std::string name, std::function<void(Args...)> f) {
        entries_.push_back(make(std::move(name), std::move(f)));
    }
    // Dropped once `owner` is destroyed, so a handler never runs on a dead component.
    void add(Component& owner, std::string name, std::function<void(Args...)> f) {
        auto e = make(std::move(name), std::move(f));
        e->owner = Ref<Component>(&owner);
        e->owned = true;
        entries_.push_back(std::move(e));
    }
    void remove(std::string_view name) {
        std::erase_if(entries_, [&](auto& e) {
            if (e->name != name) return false;
            e->removed = true;
            return true;
        });
    }
    void clear() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }
    std::vector<std::string> handlerNames() const {
        std::vector<std::string> out;
        for (auto& e : entries_)
            if (alive(*e)) out.push_back(e->name);
        return out;
    }
    bool has(std::string_view name) const {
        for (auto& e : entries_)
            if (alive(*e) && e->name == name) return true;
        return false;
    }
    bool empty() const { return handlerNames().empty(); }

    // Calls each handler in the order added, each under its own guard: one that throws fails alone. A handler may
    // add, remove or clear handlers; those added now wait for the next time.
    void invoke(World& world, std::string_view who, Args... args) {
        auto snapshot = entries_;
        for (auto& e : snapshot) {
            if (!alive(*e)) continue;
            std::string label = e->name + " handler of " + std::string(who);
            world.guarded(label, [&] { e->fn(args...); });
        }
        std::erase_if(entries_, [](auto& e) { return e->owned && !e->owner; });
    }

private:
    struct Entry {
        std::string name;
        std::function<void(Args...)> fn;
        Ref<Component> owner;
        bool owned = false;
        bool removed = false;
    };
    static std::shared_ptr<Entry> make(std::string name, std::function<void(Args...)> f) {
        auto e = std::make_shared<Entry>();
        e->name = std::move(name);
        e->fn = std::move(f);
        return e;
    }
    static bool alive(const Entry& e) {
        if (e.removed) return false;
        if (!e.owned) return true;
        Component* c = e.owner.get();
        return c && !c->destroying();
    }

    // Shared so that an invocation holds its handlers alive while one of them edits the list.
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace eng
