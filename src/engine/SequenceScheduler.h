#pragma once
// Runs the timed sequences of every component. Entries live in slots; `order_` keeps the running
// ones in the order they started, which is the order they resume in within a frame.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/Sequence.h"

namespace engine {

class Behaviour;

class SequenceScheduler {
public:
    ~SequenceScheduler();

    // Takes the sequence, runs it up to its first wait. `name` must outlive the sequence (it points
    // into the owner's reflection table or is empty).
    void Start(Behaviour& owner, std::string_view name, Sequence sequence);
    void Stop(Behaviour& owner, std::string_view name);
    void StopAll(Behaviour& owner);
    bool IsRunning(const Behaviour& owner, std::string_view name) const;

    // Step 6: resumes every sequence whose wait has run out.
    void ResumeDue(double now, std::uint64_t frame, bool timeFrozen);

    // Called from the awaiters of the sequence being run.
    void WaitSeconds(std::uint32_t slot, double seconds);
    void WaitFrame(std::uint32_t slot);
    // Called from a sequence's unhandled_exception.
    void ReportFailure(std::uint32_t slot, const char* what);

    std::size_t runningCount() const { return order_.size(); }

private:
    struct Entry {
        Sequence::Handle handle;
        ObjectId owner;
        std::string_view name;
        double wakeTime = 0;
        std::uint64_t wakeAfterFrame = 0;
        bool timed = false;
        bool stopped = false;
        bool running = false;
        bool live = false;
    };
    void Resume(std::uint32_t slot);
    void FreeIfFinished(std::uint32_t slot);
    void MarkStopped(std::uint32_t slot);

    std::vector<Entry> entries_ = std::vector<Entry>(1);  // slot 0 unused
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> freedSinceCompaction_;  // reusable once they are out of order_
    std::vector<std::uint32_t> order_;
    bool orderHasHoles_ = false;
    double now_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
