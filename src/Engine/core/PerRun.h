// State that lives for one run of the game: static in the code, but set back to its first value whenever a new run
// starts in the same process (a playtest's relaunch, a test). A run begins when a World is made.
//
//     static inline eng::PerRun<int> val{0};
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace eng {

namespace detail {
std::vector<std::function<void()>>& perRunResets();
}

// Sets every PerRun back to its first value.
void resetPerRunState();

template <class T>
class PerRun {
public:
    PerRun() : PerRun(T{}) {}
    explicit PerRun(T first) : first_(first), value_(std::move(first)) {
        detail::perRunResets().emplace_back([this] { value_ = first_; });
    }
    PerRun(const PerRun&) = delete;
    PerRun& operator=(const PerRun&) = delete;

    T& operator*() { return value_; }
    const T& operator*() const { return value_; }
    T* operator->() { return &value_; }
    PerRun& operator=(T v) {
        value_ = std::move(v);
        return *this;
    }
    operator const T&() const { return value_; }

private:
    T first_;
    T value_;
};

}  // namespace eng
