/*
 * Keeps coroutines in reusable slots and resumes those whose waits are over, at most once per
 * ResumeDue pass. Start runs a sequence to its first wait; the awaiters then use the slot number
 * in the promise to record when it may wake, and ResumeDue tests that. A coroutine is not
 * destroyed while it runs, and its slot is reused only after order_ has dropped it.
 */
#include "SequenceScheduler.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

namespace {
// A tiny tolerance so that a wait of exactly k frames' worth of time is not missed by rounding.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

SequenceScheduler::~SequenceScheduler() {
    for (auto& e : entries_)
        if (e.handle) e.handle.destroy();
}

void SequenceScheduler::Start(Behaviour& owner, std::string_view name, Sequence sequence) {
    if (!sequence) return;
    std::uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(entries_.size());
        entries_.emplace_back();
    }
    Entry& e = entries_[slot];
    e = Entry{};
    e.handle = sequence.Release();
    // Needed before the first resume: the awaiters and unhandled_exception find their entry
    // through it.
    e.handle.promise().slot = slot;
    e.owner = owner.id();
    e.name = name;
    e.live = true;
    // Start may be called between passes, when the stored clock is stale, and the first wait is
    // measured from it.
    if (Engine* engine = Engine::TryGet()) {
        now_ = engine->time();
        frame_ = engine->frameCount();
    }
    order_.push_back(slot);
    owner.sequenceSlots_.push_back(slot);
    Resume(slot);
}

void SequenceScheduler::Resume(std::uint32_t slot) {
    // While this is set, a sequence that stops itself is only marked; it is freed below, once
    // resume has returned.
    entries_[slot].running = true;
    Sequence::Handle h = entries_[slot].handle;  // entries_ may grow while it runs
    h.resume();
    entries_[slot].running = false;
    FreeIfFinished(slot);
}

void SequenceScheduler::FreeIfFinished(std::uint32_t slot) {
    Entry& e = entries_[slot];
    if (!e.live || e.running) return;
    if (!e.stopped && !e.handle.done()) return;
    // The entry is cleared before the coroutine is destroyed, because destructors of its locals
    // may call back into the scheduler and even make entries_ grow.
    Sequence::Handle h = e.handle;
    e.handle = {};
    e.live = false;
    orderHasHoles_ = true;
    // Still listed in order_, so reusing the slot at once would enter it there twice.
    freedSinceCompaction_.push_back(slot);
    h.destroy();
}

void SequenceScheduler::MarkStopped(std::uint32_t slot) {
    entries_[slot].stopped = true;
    FreeIfFinished(slot);
}

void SequenceScheduler::Stop(Behaviour& owner, std::string_view name) {
    for (std::uint32_t slot : owner.sequenceSlots_) {
        Entry& e = entries_[slot];
        // A sequence that ends by itself leaves its slot number with the owner, and that slot may
        // since have gone to another component; hence the owner check.
        if (e.live && e.owner == owner.id() && !e.stopped && e.name == name) MarkStopped(slot);
    }
    std::erase_if(owner.sequenceSlots_, [&](std::uint32_t s) { return !entries_[s].live || entries_[s].owner != owner.id(); });
}

void SequenceScheduler::StopAll(Behaviour& owner) {
    // Taken out first, so a destructor that starts or stops sequences cannot change the list being
    // walked.
    auto slots = std::move(owner.sequenceSlots_);
    owner.sequenceSlots_.clear();
    for (std::uint32_t slot : slots) {
        Entry& e = entries_[slot];
        if (e.live && e.owner == owner.id()) MarkStopped(slot);
    }
}

bool SequenceScheduler::IsRunning(const Behaviour& owner, std::string_view name) const {
    for (std::uint32_t slot : owner.sequenceSlots_) {
        const Entry& e = entries_[slot];
        if (e.live && e.owner == owner.id() && !e.stopped && e.name == name) return true;
    }
    return false;
}

void SequenceScheduler::WaitSeconds(std::uint32_t slot, double seconds) {
    Entry& e = entries_[slot];
    e.timed = true;
    e.wakeTime = now_ + seconds;
    // Even a wait of 0 seconds therefore lasts until a later frame.
    e.wakeAfterFrame = frame_;
}

void SequenceScheduler::WaitFrame(std::uint32_t slot) {
    Entry& e = entries_[slot];
    e.timed = false;
    e.wakeAfterFrame = frame_;
}

void SequenceScheduler::ReportFailure(std::uint32_t slot, const char* what) {
    const Entry& e = entries_[slot];
    std::string where = "a sequence";
    if (auto* owner = static_cast<Behaviour*>(ObjectSlots::Find(e.owner)))
        where = std::string(owner->className()) + "." + std::string(e.name) + " on \"" + owner->gameObject().name() + "\"";
    Debug::LogError("MissingReference in " + where + ": " + what);
}

void SequenceScheduler::ResumeDue(double now, std::uint64_t frame, bool timeFrozen) {
    now_ = now;
    frame_ = frame;
    // Sequences started while this runs wait for a later frame, so only the first `count` matter.
    const std::size_t count = order_.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::uint32_t slot = order_[i];
        const Entry& e = entries_[slot];
        if (!e.live || e.stopped || e.running || e.handle.done()) continue;
        if (!ObjectSlots::Find(e.owner)) {  // its component went without stopping it
            MarkStopped(slot);
            continue;
        }
        if (frame <= e.wakeAfterFrame) continue;
        // Frozen time holds back timed waits only; frame waits go on. With a wakeTime of 0.3, a
        // clock at 0.2999999999 is within the tolerance and resumes.
        if (e.timed && (timeFrozen || now + kTimeEpsilon < e.wakeTime)) continue;
        Resume(slot);
    }
    // Done after the loop, because erasing would shift the positions it walks by. Only now can the
    // freed slots be handed out again.
    if (orderHasHoles_) {
        std::erase_if(order_, [&](std::uint32_t s) { return !entries_[s].live; });
        free_.insert(free_.end(), freedSinceCompaction_.begin(), freedSinceCompaction_.end());
        freedSinceCompaction_.clear();
        orderHasHoles_ = false;
    }
}

void Sequence::promise_type::unhandled_exception() noexcept {
    const char* what = "unknown error";
    try {
        // Rethrows the current exception to learn its type; the handlers keep it from leaving this
        // noexcept function.
        throw;
    } catch (const std::exception& ex) {
        Engine::Get().scheduler().ReportFailure(slot, ex.what());
        return;
    } catch (...) {
    }
    Engine::Get().scheduler().ReportFailure(slot, what);
}

void WaitSeconds::await_suspend(Sequence::Handle h) const noexcept {
    Engine::Get().scheduler().WaitSeconds(h.promise().slot, seconds);
}

void WaitNextFrame::await_suspend(Sequence::Handle h) const noexcept {
    Engine::Get().scheduler().WaitFrame(h.promise().slot);
}

}  // namespace engine
