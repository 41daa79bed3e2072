/*
 * Sends log text to the engine's sink, which keeps a window of recent lines in memory and streams
 * each message to an optional file and the console. The Debug functions only choose the level.
 */
#include "engine/Debug.h"

#include <spdlog/spdlog.h>

#include "engine/Engine.h"

namespace engine {

namespace {
void Write(LogLevel level, std::string_view text) {
    // Without an engine the text is dropped.
    if (Engine* e = Engine::TryGet()) e->log().Write(level, text, e->frameCount());
}
}  // namespace

void Debug::Log(std::string_view text) { Write(LogLevel::Info, text); }
void Debug::LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogLevel::Error, text); }

LogSink::~LogSink() {
    if (file_) std::fclose(file_);
}

void LogSink::Write(LogLevel level, std::string_view text, unsigned long long frame) {
    ++written_;
    // Only the newest entry is compared: a, a, b leaves two entries, while written_ rises by 3 and
    // all three are streamed.
    if (!lines_.empty() && lines_.back().level == level && lines_.back().text == text) {
        ++lines_.back().count;
    } else {
        lines_.push_back({level, std::string(text), frame});
        while (lines_.size() > window_) lines_.pop_front();
    }
    Stream(level, text, frame);
}

void LogSink::Stream(LogLevel level, std::string_view text, unsigned long long frame) {
    static constexpr const char* kLevelNames[] = {"info", "warning", "error"};
    if (file_) {
        // The length is passed because a string_view need not end in a null character.
        std::fprintf(file_, "[%llu] [%s] %.*s\n", frame, kLevelNames[static_cast<int>(level)],
                     static_cast<int>(text.size()), text.data());
        // Warnings and errors leave the buffer at once, so a crash does not lose them.
        if (level != LogLevel::Info) std::fflush(file_);
    }
    if (!echo_) return;
    switch (level) {
        case LogLevel::Info: spdlog::info("[{}] {}", frame, text); break;
        case LogLevel::Warning: spdlog::warn("[{}] {}", frame, text); break;
        case LogLevel::Error: spdlog::error("[{}] {}", frame, text); break;
    }
}

void LogSink::SetWindow(std::size_t lines) {
    window_ = lines > 0 ? lines : 1;
    while (lines_.size() > window_) lines_.pop_front();
}

std::string LogSink::StreamTo(const std::filesystem::path& file) {
    if (file_) std::fclose(file_);
    // Mode "w" empties an existing file. On failure file_ is null, and Stream skips the file.
    file_ = std::fopen(file.c_str(), "w");
    return file_ ? "" : "cannot write the log file " + file.string();
}

// Adds up repeats of the lines containing text, but only those still in the window.
std::size_t LogSink::Count(std::string_view text) const {
    std::size_t n = 0;
    for (auto& line : lines_)
        if (line.text.find(text) != std::string::npos) n += line.count;
    return n;
}

}  // namespace engine
