/*
 * Gives each tracked object a slot index and a generation; release empties the slot and raises its
 * generation, so a Ref holding the old pair resolves to null even after the slot is used again.
 */
#include "Engine/scene/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace eng::detail {

std::vector<Slot>& HandleTable::slots() {
    static std::vector<Slot> s(1);  // slot 0 is never used, so a default Ref is missing
    return s;
}

static uint32_t& freeHead() {
    static uint32_t head = 0;
    return head;
}

static size_t& liveCount() {
    static size_t n = 0;
    return n;
}

uint32_t HandleTable::acquire(Tracked* t) {
    auto& s = slots();
    uint32_t index = freeHead();
    if (index) {
        freeHead() = s[index].nextFree;
    } else {
        index = uint32_t(s.size());
        s.emplace_back();
    }
    s[index].target = t;
    ++liveCount();
    return index;
}

void HandleTable::release(uint32_t index) {
    auto& s = slots();
    s[index].target = nullptr;
    ++s[index].generation;
    // Free slots form a list through nextFree, newest first and ended by 0: after releasing 3 and
    // then 5, acquire returns 5, then 3.
    s[index].nextFree = freeHead();
    freeHead() = index;
    --liveCount();
}

size_t HandleTable::live() { return liveCount(); }

void throwMissing(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns malloc memory, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    throw MissingReference(std::string("missing reference to ") + (status == 0 ? name.get() : type.name()));
}

}  // namespace eng::detail
