#include "engine/Debug.h"

#include <spdlog/spdlog.h>

#include "engine/Engine.h"

namespace engine {

namespace {
void Write(LogLevel level, std::string_view text) {
    if (Engine* e = Engine::TryGet()) e->log().Write(level, text, e->frameCount());
}
}  // namespace

void Debug::Log(std::string_view text) { Write(LogLevel::Info, text); }
void Debug::LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogLevel::Error, text); }

void LogSink::Write(LogLevel level, std::string_view text, unsigned long long frame) {
    lines_.push_back({level, std::string(text), frame});
    if (!echo_) return;
    switch (level) {
        case LogLevel::Info: spdlog::info("[{}] {}", frame, text); break;
        case LogLevel::Warning: spdlog::warn("[{}] {}", frame, text); break;
        case LogLevel::Error: spdlog::error("[{}] {}", frame, text); break;
    }
}

std::size_t LogSink::Count(std::string_view text) const {
    std::size_t n = 0;
    for (auto& line : lines_)
        if (line.text.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
