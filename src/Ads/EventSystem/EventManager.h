// The event bus: listeners register for an event type and hear every event of exactly that type, in the order they
// registered. A listener is an object and one of its methods; registering the same pair again, under any type, does
// nothing. A listener whose object has been destroyed is passed over.
#pragma once

#include <array>
#include <compare>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <typeindex>
#include <vector>

#include "Ads/EventSystem/GameEvent.h"
#include "Engine/core/PerRun.h"
#include "Engine/scene/Ref.h"

namespace event_bus {
struct ListenerKey {
    uint32_t slot = 0, generation = 0;
    std::type_index methodType = typeid(void);
    std::array<unsigned char, 16> method{};
    auto operator<=>(const ListenerKey&) const = default;
};
struct Wrapper {
    uint64_t id;
    std::function<void(const GameEvent&)> call;
};
}  // namespace event_bus

class EventManager {
public:
    EventManager() = delete;

    // The method may take T or one of its bases, so one method can serve several event types.
    template <class T, class C, class E>
    requires std::derived_from<T, E> && std::derived_from<E, GameEvent> && std::derived_from<C, eng::Tracked>
    static void AddListener(C& target, void (C::*evt)(const E&)) {
        const ListenerKey key = keyOf(target, evt);
        if (_eventLookups->contains(key)) return;
        const uint64_t id = ++*nextWrapper;
        eng::Ref<C> ref(&target);
        Wrapper wrapper{id, [ref, evt](const GameEvent& e) {
                            if (C* t = ref.get()) (t->*evt)(static_cast<const T&>(e));
                        }};
        _eventLookups->emplace(key, id);
        (*_events)[std::type_index(typeid(T))].push_back(std::move(wrapper));
    }

    template <class T, class C, class E>
    requires std::derived_from<T, E> && std::derived_from<E, GameEvent> && std::derived_from<C, eng::Tracked>
    static void RemoveListener(C& target, void (C::*evt)(const E&)) {
        removeWrapper(std::type_index(typeid(T)), keyOf(target, evt));
    }

    // Calls every listener of the event's exact run-time type; listeners of its bases do not hear it.
    static void RaiseEvent(const GameEvent& gameEvent);

    // How many listeners hear events of type T.
    template <class T>
    static size_t listenerCount() {
        auto it = _events->find(std::type_index(typeid(T)));
        return it == _events->end() ? 0 : it->second.size();
    }

private:
    using ListenerKey = event_bus::ListenerKey;
    using Wrapper = event_bus::Wrapper;

    template <class M>
    static ListenerKey keyOf(const eng::Tracked& target, M method) {
        static_assert(sizeof(M) <= 16);
        ListenerKey k{target.slot(), target.generation(), typeid(M), {}};
        std::memcpy(k.method.data(), &method, sizeof(M));
        return k;
    }
    static void removeWrapper(std::type_index type, const ListenerKey& key);

    static inline eng::PerRun<std::map<std::type_index, std::vector<Wrapper>>> _events{{}};
    static inline eng::PerRun<std::map<ListenerKey, uint64_t>> _eventLookups{{}};
    static inline eng::PerRun<uint64_t> nextWrapper{0};
};
