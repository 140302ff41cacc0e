// Timed sequences: C++20 coroutines that wait for game seconds, real seconds, one frame, or a condition.
//
//     Sequence Intro() {
//         Fade->show();
//         co_await 1.5s;           // game time: held while the time scale is 0
//         co_await realTime(2s);   // real time: runs on while the game is paused
//         co_await nextFrame;
//     }
#pragma once

#include <chrono>
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace eng {

// What a suspended sequence waits for: seconds counts for Game and Real, condition for Until, and
// Frame uses neither.
struct Wait {
    enum class Kind { Frame, Game, Real, Until } kind = Kind::Frame;
    double seconds = 0;
    std::function<bool()> condition;
};

struct RealTimeWait {
    double seconds;
};
template <class R, class P>
RealTimeWait realTime(std::chrono::duration<R, P> d) {
    // Converts any chrono unit to seconds as a double, so 250ms becomes 0.25.
    return {std::chrono::duration<double>(d).count()};
}
inline RealTimeWait realTime(double seconds) { return {seconds}; }

struct NextFrame {};
inline constexpr NextFrame nextFrame{};

struct Until {
    std::function<bool()> condition;
};
inline Until until(std::function<bool()> c) { return {std::move(c)}; }

struct GameTimeWait {
    double seconds;
};
inline GameTimeWait seconds(double s) { return {s}; }

// Move-only owner of a coroutine frame, which it destroys unless release has handed the handle on.
class Sequence {
public:
    struct promise_type {
        Wait wait;
        std::exception_ptr error;

        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        // The body does not start until the first resume, so the world can record the owner before
        // any of it runs.
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Staying suspended at the end keeps the frame alive, so done() and the stored error can
        // still be read; the handle's holder must destroy it.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        // Kept in the promise for the code that called resume, which reports it afterwards.
        void unhandled_exception() { error = std::current_exception(); }

        struct Awaiter {
            promise_type& p;
            Wait w;
            bool await_ready() const noexcept { return false; }
            // Only records the wait; the caller of resume reads it from the promise and schedules
            // the wake.
            void await_suspend(std::coroutine_handle<>) noexcept { p.wait = std::move(w); }
            void await_resume() const noexcept {}
        };
        // Because the promise declares await_transform, a sequence can await only what these
        // overloads accept. A plain chrono duration means game time.
        template <class R, class P>
        Awaiter await_transform(std::chrono::duration<R, P> d) {
            return {*this, {Wait::Kind::Game, std::chrono::duration<double>(d).count(), {}}};
        }
        Awaiter await_transform(GameTimeWait w) { return {*this, {Wait::Kind::Game, w.seconds, {}}}; }
        Awaiter await_transform(RealTimeWait w) { return {*this, {Wait::Kind::Real, w.seconds, {}}}; }
        Awaiter await_transform(NextFrame) { return {*this, {Wait::Kind::Frame, 0, {}}}; }
        Awaiter await_transform(Until u) { return {*this, {Wait::Kind::Until, 0, std::move(u.condition)}}; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Sequence() {
        if (handle_) handle_.destroy();
    }
    // The caller now owns the frame and must destroy it.
    Handle release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return bool(handle_); }

private:
    Handle handle_;
};

}  // namespace eng
