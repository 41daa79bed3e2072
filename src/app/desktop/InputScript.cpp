/*
 * Turns script text into a list of events sorted by frame, queues them on the engine's input as
 * frames come, and writes live input in the same line format. Load passes a file's text to Parse,
 * which gives up at the first bad line. Apply then walks the list with a cursor that only moves
 * forward. The recorder gathers its lines in memory, and they reach the file when Save is called.
 */
#include "desktop/InputScript.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <type_traits>

namespace desktop {

using engine::KeyFromName;
using engine::KeyName;

namespace {

// The whole word must be the number: "12x" stops before the end and fails, as does a value too
// large for T. A frame number is unsigned, so "-1" fails too.
template <class T>
bool ParseNumber(const std::string& word, T& out) {
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(out)) return false;  // from_chars reads "nan" and "inf" too
    return ec == std::errc() && end == word.data() + word.size();
}

}  // namespace

std::optional<InputScript> InputScript::Load(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path.string() + ": cannot read the input script";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path.string(), error);
}

std::optional<InputScript> InputScript::Parse(std::string_view text, const std::string& sourceName, std::string& error) {
    InputScript script;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Cutting at the first '#' also allows a comment after an event. Lines left empty are
        // skipped but still counted, so error messages give the true line number.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;
        // Returns nullopt, so that "return fail(...)" both sets the error and leaves Parse with no
        // script.
        auto fail = [&](const std::string& what) {
            error = sourceName + ":" + std::to_string(number) + ": " + what;
            return std::nullopt;
        };
        InputEvent e;
        if (!ParseNumber(w[0], e.frame)) return fail("a line starts with its frame number, not \"" + w[0] + "\"");
        if (w.size() < 2) return fail("the event is missing");
        const std::string& kind = w[1];
        if (kind == "move" || kind == "tap") {
            if (w.size() != 4 || !ParseNumber(w[2], e.position.x) || !ParseNumber(w[3], e.position.y))
                return fail(kind + " takes two numbers: x y");
            // Adding 1 to the largest frame number would wrap to 0, and the sort would then put
            // the release before the press.
            if (kind == "tap" && e.frame == UINT64_MAX) return fail("a tap needs the frame after it for its release");
            e.kind = InputEvent::Kind::Move;
            script.events_.push_back(e);
            // "20 tap 300 200" becomes a move and a press in frame 20 and a release in frame 21,
            // all with the default button 0.
            if (kind == "tap") {
                e.kind = InputEvent::Kind::Down;
                script.events_.push_back(e);
                e.kind = InputEvent::Kind::Up;
                e.frame += 1;
                script.events_.push_back(e);
            }
        } else if (kind == "down" || kind == "up") {
            // The range check keeps button numbers within what InputState has room for, since
            // Apply passes them on unchecked.
            if (w.size() != 3 || !ParseNumber(w[2], e.button) || e.button < 0 || e.button >= engine::InputState::kButtons)
                return fail(kind + " takes a pointer button 0, 1 or 2");
            e.kind = kind == "down" ? InputEvent::Kind::Down : InputEvent::Kind::Up;
            script.events_.push_back(e);
        } else if (kind == "key") {
            if (w.size() != 4 || (w[3] != "down" && w[3] != "up")) return fail("key takes a key name and down or up");
            auto key = KeyFromName(w[2]);
            if (!key) return fail("unknown key \"" + w[2] + "\"");
            e.kind = InputEvent::Kind::Key;
            e.key = *key;
            e.down = w[3] == "down";
            script.events_.push_back(e);
        } else {
            return fail("unknown event \"" + kind + "\" (move, down, up, tap, key)");
        }
    }
    // Lines may come in any frame order, and a tap's release can belong after events of later
    // lines. The sort must be stable: events of one frame keep their script order, so a tap's move
    // stays ahead of its press.
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
    return script;
}

// Expects frame numbers that do not go down. Comparing with <= means that events of a skipped
// frame are queued at the next call rather than lost: after frame 10, a call for 13 also queues
// those of 11 and 12.
void InputScript::Apply(std::uint64_t frame, engine::InputState& input) {
    for (; next_ < events_.size() && events_[next_].frame <= frame; ++next_) {
        const InputEvent& e = events_[next_];
        switch (e.kind) {
            case InputEvent::Kind::Move: input.QueuePointerMove(e.position); break;
            case InputEvent::Kind::Down: input.QueuePointerButton(e.button, true); break;
            case InputEvent::Kind::Up: input.QueuePointerButton(e.button, false); break;
            case InputEvent::Kind::Key: input.QueueKey(e.key, e.down); break;
        }
    }
}

void InputRecorder::Move(std::uint64_t frame, glm::vec2 position) {
    // A pointer at rest adds no lines. The comparison uses the exact position, while the text gets
    // whole pixels with the fraction cut off: 300.9 is written as 300.
    if (position == lastMove_) return;
    lastMove_ = position;
    text_ += std::to_string(frame) + " move " + std::to_string(static_cast<int>(position.x)) + " " +
             std::to_string(static_cast<int>(position.y)) + "\n";
}

// The line holds no position; on replay the button acts where the last move left the pointer, so a
// move has to be recorded before its press.
void InputRecorder::Button(std::uint64_t frame, int button, bool down) {
    text_ += std::to_string(frame) + (down ? " down " : " up ") + std::to_string(button) + "\n";
}

// Writes the key by its KeyName, the word Parse looks up again with KeyFromName.
void InputRecorder::Key(std::uint64_t frame, engine::KeyCode key, bool down) {
    text_ += std::to_string(frame) + " key " + KeyName(key) + (down ? " down\n" : " up\n");
}

// Replaces an earlier recording at this path. The heading starts with '#', so Parse skips it. If
// the file cannot be opened, the stream stays failed, the writes do nothing and the error line is
// returned.
std::string InputRecorder::Save() const {
    std::ofstream out(path_, std::ios::trunc);
    out << "# Cellbreak input recording: <frame> <event> <args>\n" << text_;
    return out ? "" : "cannot write the input recording " + path_.string();
}

}  // namespace desktop
