// Weak references: a slot-and-generation handle that tests false once its target is destroyed.
// Nothing keeps a raw pointer to an object or component across frames; it keeps a Ref.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace eng {

// Thrown when a missing reference is used. The engine catches it around the hook that used it.
class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Tracked;

namespace detail {
struct Slot {
    Tracked* target = nullptr;
    uint32_t generation = 1;
    uint32_t nextFree = 0;
};
class HandleTable {
public:
    static uint32_t acquire(Tracked* t);
    static void release(uint32_t index);
    static Tracked* resolve(uint32_t index, uint32_t generation) {
        auto& s = slots();
        if (index == 0 || index >= s.size()) return nullptr;
        const Slot& slot = s[index];
        return slot.generation == generation ? slot.target : nullptr;
    }
    static uint32_t generation(uint32_t index) { return slots()[index].generation; }
    static size_t live();

private:
    static std::vector<Slot>& slots();
};
[[noreturn]] void throwMissing(const std::type_info& type);
}  // namespace detail

// Base of everything a Ref can point at.
class Tracked {
public:
    Tracked() : slot_(detail::HandleTable::acquire(this)), generation_(detail::HandleTable::generation(slot_)) {}
    virtual ~Tracked() { detail::HandleTable::release(slot_); }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    uint32_t slot() const { return slot_; }
    uint32_t generation() const { return generation_; }

private:
    uint32_t slot_;
    uint32_t generation_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            const Tracked* t = target;
            slot_ = t->slot();
            generation_ = t->generation();
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const {
        Tracked* t = detail::HandleTable::resolve(slot_, generation_);
        return t ? static_cast<T*>(t) : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
    // Using a missing reference throws MissingReference.
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* p = get();
        if (!p) detail::throwMissing(typeid(T));
        return *p;
    }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { slot_ = generation_ = 0; }

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

// A list of references that the scene fills; an index outside it throws, like a missing Ref.
template <class T>
class RefList {
public:
    RefList() = default;
    RefList(std::initializer_list<Ref<T>> l) : items_(l) {}
    Ref<T>& operator[](size_t i) {
        if (i >= items_.size())
            throw std::out_of_range("index " + std::to_string(i) + " outside a list of " +
                                    std::to_string(items_.size()));
        return items_[i];
    }
    const Ref<T>& operator[](size_t i) const { return const_cast<RefList&>(*this)[i]; }
    size_t size() const { return items_.size(); }
    int count() const { return int(items_.size()); }
    bool empty() const { return items_.empty(); }
    void push_back(Ref<T> r) { items_.push_back(r); }
    void clear() { items_.clear(); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<Ref<T>> items_;
};

}  // namespace eng
