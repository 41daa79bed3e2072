#pragma once
// The saved-progress store: a persistent map from string keys to 32-bit integers.
// Absent keys read as the caller's default (0 unless given). A write returns once it would survive
// the process being killed; Flush also makes it survive a power cut.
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
    // Called by the game at fixed points: retries writes that failed and syncs to the disk.
    virtual void Flush() = 0;
    // Where the values live, for messages: a file path or "memory".
    virtual std::string Describe() const = 0;
    // One line describing the latest write that failed, or empty while every value is saved.
    // A failed write keeps the value in memory, so the game goes on; Flush retries it.
    virtual std::string LastError() const { return {}; }
    // The line the player sees while progress is not being saved ("Progress could not be saved:
    // disk full"), or empty.
    virtual std::string SaveProblem() const { return {}; }
};

// A store that lives only as long as the process (tests, and the fallback for a damaged file, which
// passes the player's line saying why nothing is saved).
std::unique_ptr<ProgressStore> MakeMemoryStore(std::string saveProblem = {});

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
