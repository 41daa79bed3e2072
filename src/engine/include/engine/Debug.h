#pragma once
// The game's debug log. Lines go to an in-memory sink that tests read, and to the console when the
// program asks for it. Lines have no effect on play.
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
    unsigned long long frame;
};

class Debug {
public:
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    // "True" / "False", as the game writes bools.
    static const char* BoolText(bool b) { return b ? "True" : "False"; }
};

class LogSink {
public:
    void Write(LogLevel level, std::string_view text, unsigned long long frame);
    const std::deque<LogLine>& lines() const { return lines_; }
    // Lines containing `text`.
    std::size_t Count(std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    void Clear() { lines_.clear(); }
    void SetEcho(bool echo) { echo_ = echo; }

private:
    // A deque: a long run's log grows without copying every line it holds into a bigger block.
    std::deque<LogLine> lines_;
    bool echo_ = false;
};

}  // namespace engine
