#include "Ads/EventSystem/EventManager.h"

void EventManager::RaiseEvent(const GameEvent& gameEvent) {
    auto it = _events->find(std::type_index(typeid(gameEvent)));
    if (it == _events->end()) return;
    // A listener may add or remove listeners; this event still goes to those registered when it was raised.
    const std::vector<Wrapper> combined = it->second;
    for (const Wrapper& w : combined) w.call(gameEvent);
}

void EventManager::removeWrapper(std::type_index type, const ListenerKey& key) {
    auto found = _eventLookups->find(key);
    if (found == _eventLookups->end()) return;
    const uint64_t id = found->second;
    if (auto it = _events->find(type); it != _events->end()) {
        std::erase_if(it->second, [id](const Wrapper& w) { return w.id == id; });
        if (it->second.empty()) _events->erase(it);
    }
    _eventLookups->erase(found);
}
