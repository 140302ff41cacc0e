// Template members of World.
#pragma once

#include <exception>

#include "Engine/core/Log.h"

namespace eng {

template <class F>
Object& World::spawn(F&& build, Vec3 position, Quat rotation, Object* parent) {
    BuildScope scope(*this);
    Object& o = build(*this);
    if (parent) o.setParent(parent, false);
    o.transform().setPositionAndRotation(position, rotation);
    return o;
}

template <class T>
T* World::findFirst() const {
    for (Object* r : roots_)
        if (T* p = r->getInChildren<T>(false)) return p;
    return nullptr;
}

template <class T>
std::vector<T*> World::findAll(bool includeInactive) const {
    std::vector<T*> out;
    for (Object* r : roots_) {
        auto part = r->getAllInChildren<T>(includeInactive);
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

template <class T>
T& World::system() {
    if (T* s = findSystem<T>()) return *s;
    auto s = std::make_unique<T>(*this);
    T& ref = *s;
    systems_.emplace_back(std::type_index(typeid(T)), std::move(s));
    return ref;
}

template <class T>
T* World::findSystem() const {
    for (auto& [type, s] : systems_)
        if (type == std::type_index(typeid(T))) return static_cast<T*>(s.get());
    return nullptr;
}

template <class F>
void World::guarded(const Component& who, std::string_view hook, F&& f) {
    HookScope running(*this);
    try {
        f();
    } catch (const std::exception& e) {
        ++hookErrors_;
        log::error("{} of {} failed: {}", hook, who.describe(), e.what());
    } catch (...) {
        ++hookErrors_;
        log::error("{} of {} failed", hook, who.describe());
    }
}

template <class F>
void World::guarded(std::string_view who, F&& f) {
    HookScope running(*this);
    try {
        f();
    } catch (const std::exception& e) {
        ++hookErrors_;
        log::error("{} failed: {}", who, e.what());
    } catch (...) {
        ++hookErrors_;
        log::error("{} failed", who);
    }
}

}  // namespace eng
