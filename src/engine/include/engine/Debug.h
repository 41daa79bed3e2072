#pragma once
// The game's debug log. Lines go to an in-memory sink that tests read, and to the console and a log
// file when the program asks for it. Lines have no effect on play.
#include <cstddef>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
    unsigned long long frame;  // of the first of a run of equal lines
    std::size_t count = 1;     // a line written again right after itself is counted, not kept again
};

class Debug {
public:
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    // "True" / "False", as the game writes bools.
    static const char* BoolText(bool b) { return b ? "True" : "False"; }
};

// Keeps a window of the most recent lines, so that a long game's log takes the same memory as a
// short one's; every line still goes to the console and the log file, in order, as it is written.
class LogSink {
public:
    static constexpr std::size_t kDefaultWindow = 20000;

    LogSink() = default;
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;
    ~LogSink();

    void Write(LogLevel level, std::string_view text, unsigned long long frame);
    // The window: the most recent lines, oldest first.
    const std::deque<LogLine>& lines() const { return lines_; }
    // Lines of the window containing `text`, repeats included.
    std::size_t Count(std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    void Clear() { lines_.clear(); }
    void SetEcho(bool echo) { echo_ = echo; }
    void SetWindow(std::size_t lines);
    // Streams every line from now on to `file` (replacing it); returns an error line or "".
    std::string StreamTo(const std::filesystem::path& file);
    // Every line written since the start, repeats included.
    unsigned long long written() const { return written_; }

private:
    void Stream(LogLevel level, std::string_view text, unsigned long long frame);

    // A deque: lines leave at the front and come at the back without copying the others.
    std::deque<LogLine> lines_;
    std::size_t window_ = kDefaultWindow;
    unsigned long long written_ = 0;
    bool echo_ = false;
    std::FILE* file_ = nullptr;
};

}  // namespace engine
