// The in-memory progress store and the default location of the saved-progress file.
// The SQLite store and OpenProgressStore live in SqliteProgressStore.cpp.
#include "engine/ProgressStore.h"

#include <cstdlib>
#include <functional>
#include <map>

#include <pwd.h>
#include <unistd.h>

namespace engine {
namespace {

class MemoryProgressStore final : public ProgressStore {
public:
    explicit MemoryProgressStore(std::string saveProblem) : saveProblem_(std::move(saveProblem)) {}

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const override {
        const auto found = values_.find(key);
        return found == values_.end() ? defaultValue : found->second;
    }

    void SetInt(std::string_view key, std::int32_t value) override {
        const auto found = values_.find(key);
        if (found != values_.end()) {
            found->second = value;
        } else {
            values_.emplace(std::string(key), value);
        }
    }

    bool HasKey(std::string_view key) const override { return values_.find(key) != values_.end(); }

    void DeleteKey(std::string_view key) override {
        if (const auto found = values_.find(key); found != values_.end()) values_.erase(found);
    }

    void Flush() override {}

    std::string Describe() const override { return "memory"; }
    std::string SaveProblem() const override { return saveProblem_; }

private:
    std::string saveProblem_;
    std::map<std::string, std::int32_t, std::less<>> values_;
};

// HOME as the user sees it, falling back to the password database when it is unset.
std::filesystem::path HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    return {};
}

}  // namespace

std::unique_ptr<ProgressStore> MakeMemoryStore(std::string saveProblem) {
    return std::make_unique<MemoryProgressStore>(std::move(saveProblem));
}

std::filesystem::path DefaultProgressStorePath() {
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    std::filesystem::path dataHome;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr) {
        if (std::filesystem::path candidate(xdg); candidate.is_absolute()) dataHome = candidate;
    }
    if (dataHome.empty()) dataHome = HomeDirectory() / ".local" / "share";
    return dataHome / "cellbreak" / "progress.db";
}

}  // namespace engine
