#pragma once
// Timed sequences: member functions of a component that return Sequence and co_await Wait(seconds)
// or NextFrame(). The engine owns a started sequence; its owner starts and stops it by name.
//
//   Sequence GameDialogs::Dia_Success() {
//       co_await Wait(1.5);      // scaled game time; a time scale of 0 holds it
//       ShowSuccess();
//   }
//
// A started sequence runs at once, inside the call that starts it, up to its first wait.
// Wait(t) resumes in the first frame whose scaled time is at least that of the frame in which the
// wait began plus t, and never in the frame it began in; no Wait runs out under a time scale of 0.
// NextFrame() resumes in the next frame whatever the time scale.
#include <coroutine>
#include <cstdint>
#include <utility>

namespace engine {

class Sequence {
public:
    struct promise_type {
        std::uint32_t slot = 0;  // the scheduler's entry, set when the sequence starts

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        // A MissingReference (or any other exception) ends the sequence with one log line.
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Sequence() {
        if (handle_) handle_.destroy();
    }

    // Hands the coroutine to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    explicit Sequence(Handle h) : handle_(h) {}
    Handle handle_;
};

struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

inline WaitSeconds Wait(double seconds) { return {seconds}; }
inline WaitNextFrame NextFrame() { return {}; }

}  // namespace engine
