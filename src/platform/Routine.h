#pragma once
// Waiting routines: C++20 coroutines owned by a component. A routine waits game seconds, real
// seconds or one frame:
//
//     Routine Typing() {
//         for (char c : text) { show(c); co_await waitGame(0.05); }
//     }
//     startRoutine(Typing());
//
// The engine resumes it; it ends when its object stops being live or is destroyed.
#include <cstdint>
#include <exception>
#include <utility>
#include "platform/Coroutine.h"

namespace td {

class Engine;

enum class WaitKind { None, GameTime, RealTime, Frame };

class Routine {
public:
    struct promise_type {
        Engine* engine = nullptr;
        WaitKind waitKind = WaitKind::None;
        double due = 0.0;
        std::int64_t frame = 0;
        std::uint64_t order = 0;  // when the wait began, to keep ties in order

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    Handle release() { return std::exchange(handle_, {}); }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Awaitables. Their due times count from the moment the routine was resumed, so chains of
// waits never drift.
struct WaitAwaiter {
    WaitKind kind;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

inline WaitAwaiter waitGame(double seconds) { return {WaitKind::GameTime, seconds}; }
inline WaitAwaiter waitReal(double seconds) { return {WaitKind::RealTime, seconds}; }
inline WaitAwaiter nextFrame() { return {WaitKind::Frame, 0.0}; }

}  // namespace td
