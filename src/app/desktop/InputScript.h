#pragma once
// Recorded input, replayed frame by frame: one event per line, "<frame> <event> <args>".
//
//   # comments and blank lines are ignored
//   0   move 640 360          pointer to (640, 360), pixels from the bottom-left corner
//   10  down 0                pointer button 0 goes down (at the last position)
//   11  up 0
//   20  tap 300 200           move, button 0 down in this frame and up in the next
//   30  key Return down       a key goes down (names as in engine::KeyCode)
//   31  key Return up
//
// Frames count from the first frame after the start scene was loaded.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Input.h"

namespace desktop {

struct InputEvent {
    enum class Kind { Move, Down, Up, Key };
    std::uint64_t frame = 0;
    Kind kind = Kind::Move;
    glm::vec2 position{0.0f};
    int button = 0;
    engine::KeyCode key = engine::KeyCode::Escape;
    bool down = false;
};

class InputScript {
public:
    // Parses a script; on a bad line returns nothing and sets `error` to "file:line: what".
    static std::optional<InputScript> Load(const std::filesystem::path& path, std::string& error);
    static std::optional<InputScript> Parse(std::string_view text, const std::string& sourceName, std::string& error);

    // Queues every event of `frame` on the engine's input.
    void Apply(std::uint64_t frame, engine::InputState& input);
    bool finished() const { return next_ >= events_.size(); }
    const std::vector<InputEvent>& events() const { return events_; }

private:
    std::vector<InputEvent> events_;  // in frame order
    std::size_t next_ = 0;
};

// Writes what the player does, in the script format, so a session can be replayed.
class InputRecorder {
public:
    explicit InputRecorder(std::filesystem::path path) : path_(std::move(path)) {}
    void Move(std::uint64_t frame, glm::vec2 position);
    void Button(std::uint64_t frame, int button, bool down);
    void Key(std::uint64_t frame, engine::KeyCode key, bool down);
    // Returns an error line, or "" when written.
    std::string Save() const;

private:
    std::filesystem::path path_;
    std::string text_;
    glm::vec2 lastMove_{-1.0f};
};

}  // namespace desktop
