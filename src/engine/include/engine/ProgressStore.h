#pragma once
// The saved-progress store: a persistent map from string keys to 32-bit integers.
// Absent keys read as the caller's default (0 unless given). A write returns once it is durable.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class ProgressStore {
public:
    virtual ~ProgressStore() = default;

    virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const = 0;
    // Writing the value a key already holds does no I/O.
    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    // Writes are already durable; Flush exists because the game calls it at fixed points.
    virtual void Flush() = 0;
    // Where the values live, for messages: a file path or "memory".
    virtual std::string Describe() const = 0;
};

// A store that lives only as long as the process (tests, and the fallback for a damaged file).
std::unique_ptr<ProgressStore> MakeMemoryStore();

struct StoreOpenResult {
    std::unique_ptr<ProgressStore> store;  // never null: falls back to a memory store on error
    std::string error;                     // empty on success; one line naming the file otherwise
};

// Opens (creating if needed) the SQLite store at `path`. A file that cannot be read or is damaged
// is left untouched; the result then holds a memory store and the error line.
[[nodiscard]] StoreOpenResult OpenProgressStore(const std::filesystem::path& path);

// $XDG_DATA_HOME/cellbreak/progress.db, else ~/.local/share/cellbreak/progress.db.
std::filesystem::path DefaultProgressStorePath();

}  // namespace engine
