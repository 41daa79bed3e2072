// The SQLite-backed progress store and OpenProgressStore.
//
// An existing file is opened for writing but checked before anything is written to it, so a damaged
// or foreign file keeps its bytes. Opening it for writing lets SQLite finish what a crash left: a hot
// rollback journal is rolled back and a WAL file recovered on the first read. Only a file that
// passes the checks is then written to.
#include "engine/ProgressStore.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <exception>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace engine {
namespace {

struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;
using ValueMap = std::map<std::string, std::int32_t, std::less<>>;

// Why a file cannot be used; the message is the cause only, the caller adds the path.
class OpenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How long a write waits for another connection (a second copy of the game) to release its lock.
constexpr int kBusyTimeoutMs = 1000;

constexpr std::string_view kCreateTableSql =
    "CREATE TABLE progress(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)";
constexpr std::string_view kTableShape = "key TEXT PRIMARY KEY, value INTEGER NOT NULL";

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Messages are single lines even when a key or path holds a line break.
std::string OneLine(std::string text) {
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return text;
}

// SQLite's message for the last failure on `db`, or a generic one when there is no connection.
std::string SqliteMessage(sqlite3* db) {
    return db != nullptr ? sqlite3_errmsg(db) : "out of memory";
}

// The cause of a failure in the player's words: the disk is full, the file is read-only, it is
// damaged, or SQLite's own message. The operating system's error decides first, so a WAL file that
// cannot grow on a full disk is "disk full", not an I/O error.
std::string Cause(sqlite3* db, int rc) {
    const int os = db != nullptr ? sqlite3_system_errno(db) : 0;
    const int primary = rc & 0xFF;
    if (os == ENOSPC || os == EDQUOT || primary == SQLITE_FULL) return "disk full";
    if (os == EROFS || os == EACCES || os == EPERM || primary == SQLITE_READONLY) return "the file is read-only";
    if (primary == SQLITE_CORRUPT) return "the file is damaged";
    if (primary == SQLITE_NOTADB) return "the file is not a database";
    return SqliteMessage(db);
}

Database OpenDatabase(const std::filesystem::path& path, int flags) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    Database db(raw);  // closed on every path, including a failed open
    if (rc != SQLITE_OK) throw OpenError("SQLite cannot open it: " + Cause(db.get(), rc));
    sqlite3_extended_result_codes(db.get(), 1);
    return db;
}

// `what` names the step in the error; preparing reads the schema, so it can meet damage too.
Statement Prepare(sqlite3* db, std::string_view sql, std::string_view what) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &raw, nullptr);
    Statement statement(raw);
    if (rc != SQLITE_OK) throw OpenError(std::string(what) + ": " + Cause(db, rc));
    return statement;
}

// Runs `sql` to the end, handing each row to `onRow`.
template <typename RowHandler>
void Query(sqlite3* db, std::string_view sql, std::string_view what, RowHandler&& onRow) {
    const Statement statement = Prepare(db, sql, what);
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) onRow(statement.get());
    if (rc != SQLITE_DONE) throw OpenError(std::string(what) + ": " + Cause(db, rc));
}

void Execute(sqlite3* db, std::string_view sql, std::string_view what) {
    Query(db, sql, what, [](sqlite3_stmt*) {});
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text != nullptr ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                           : std::string();
}

bool SameWordIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

// What is at the path before SQLite sees it.
enum class FileState { Missing, Empty, HasContent };

// Rejects anything that is not a readable regular file starting with the SQLite header. Reading
// the header ourselves means SQLite never opens a file that is plainly not a database.
FileState InspectFile(const std::filesystem::path& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (status.type() == std::filesystem::file_type::not_found) return FileState::Missing;
    if (ec) throw OpenError("cannot look at the path: " + ec.message());
    if (std::filesystem::is_directory(status)) throw OpenError("it is a directory, not a database file");
    if (!std::filesystem::is_regular_file(status)) throw OpenError("it is not a regular file");

    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw OpenError("cannot read the file: " + std::generic_category().message(errno));
    std::array<char, 100> header{};  // the fixed-size SQLite file header
    ssize_t got = 0;
    do {
        got = ::read(fd, header.data(), header.size());
    } while (got < 0 && errno == EINTR);
    const int readErrno = errno;
    ::close(fd);
    if (got < 0) throw OpenError("cannot read the file: " + std::generic_category().message(readErrno));
    const auto length = static_cast<std::size_t>(got);

    // An empty file is what an interrupted first start leaves behind: treat it as new.
    if (length == 0) return FileState::Empty;
    // Beside a rollback journal the file may be half written; SQLite restores it from the journal.
    if (std::filesystem::file_size(path.string() + "-journal", ec) > 0 && !ec) return FileState::HasContent;
    constexpr std::string_view kMagic{"SQLite format 3\0", 16};
    const std::size_t compared = std::min(length, kMagic.size());
    if (std::string_view(header.data(), compared) != kMagic.substr(0, compared)) {
        throw OpenError("not a SQLite database (unrecognised header)");
    }
    if (length < header.size()) {
        throw OpenError("SQLite header is truncated (" + std::to_string(length) + " bytes)");
    }
    return FileState::HasContent;
}

struct ValidatedContents {
    ValueMap values;
    bool hasTable = false;  // false only for a database with no tables at all
};

// Checks integrity (the whole check: the file is tiny), table shape and every row. Reads only.
ValidatedContents ReadValidated(const Database& db) {
    std::string integrity;  // "ok", or the first problem found
    Query(db.get(), "PRAGMA integrity_check(1)", "the database is damaged", [&](sqlite3_stmt* row) {
        integrity = ColumnText(row, 0);
    });
    if (integrity != "ok") throw OpenError("the database is damaged: " + integrity);

    int columnCount = 0;
    bool keyOk = false;
    bool valueOk = false;
    Query(db.get(), "PRAGMA table_info(progress)", "cannot read the schema", [&](sqlite3_stmt* row) {
        ++columnCount;
        const std::string name = ColumnText(row, 1);
        const std::string type = ColumnText(row, 2);
        const bool notNull = sqlite3_column_int(row, 3) != 0;
        const bool primaryKey = sqlite3_column_int(row, 5) != 0;
        if (name == "key") keyOk = SameWordIgnoringCase(type, "TEXT") && primaryKey;
        if (name == "value") valueOk = SameWordIgnoringCase(type, "INTEGER") && notNull && !primaryKey;
    });

    ValidatedContents contents;
    if (columnCount == 0) {
        int objectCount = 0;
        Query(db.get(), "SELECT count(*) FROM sqlite_master", "cannot read the schema",
              [&](sqlite3_stmt* row) { objectCount = sqlite3_column_int(row, 0); });
        // A database with nothing in it is an interrupted first start; anything else is not ours.
        if (objectCount != 0) throw OpenError("it holds other data and no progress table");
        return contents;
    }
    if (columnCount != 2 || !keyOk || !valueOk) {
        throw OpenError("the progress table has the wrong shape (expected " + std::string(kTableShape) + ")");
    }

    contents.hasTable = true;
    Query(db.get(), "SELECT key, value FROM progress", "cannot read the progress table", [&](sqlite3_stmt* row) {
        if (sqlite3_column_type(row, 0) != SQLITE_TEXT) throw OpenError("the progress table holds a key that is not text");
        const std::string key = ColumnText(row, 0);
        const sqlite3_int64 value = sqlite3_column_int64(row, 1);
        if (sqlite3_column_type(row, 1) != SQLITE_INTEGER || value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max()) {
            throw OpenError("key " + Quoted(key) + " holds a value that is not a 32-bit integer");
        }
        contents.values.emplace(key, static_cast<std::int32_t>(value));
    });
    return contents;
}

// A file that cannot be written to: its values are still shown, from a read-only connection.
class ReadOnlyFile : public OpenError {
public:
    ReadOnlyFile(ValueMap values) : OpenError("the file is read-only"), values(std::move(values)) {}
    ValueMap values;
};

Database OpenExisting(const std::filesystem::path& path) {
    Database db = OpenDatabase(path, SQLITE_OPEN_READWRITE);
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    // SQLite quietly falls back to read-only for a write-protected file or file system.
    if (sqlite3_db_readonly(db.get(), "main") == 1) {
        ValueMap values;
        try {
            values = ReadValidated(db).values;
        } catch (const OpenError&) {
        }
        throw ReadOnlyFile(std::move(values));
    }
    return db;
}

Database OpenNew(const std::filesystem::path& path) {
    if (path.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
        if (ec) throw OpenError("cannot create its folder: " + ec.message());
    }
    Database db = OpenDatabase(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (sqlite3_db_readonly(db.get(), "main") == 1) throw OpenError("the file is read-only");
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    return db;
}

void PrepareForWriting(sqlite3* db, bool hasTable) {
    std::string journalMode;
    Query(db, "PRAGMA journal_mode=WAL", "cannot switch to WAL journaling",
          [&](sqlite3_stmt* row) { journalMode = ColumnText(row, 0); });
    if (!SameWordIgnoringCase(journalMode, "wal")) throw OpenError("cannot switch to WAL journaling");
    // WAL with synchronous=NORMAL: a commit is in the WAL file (the OS cache) before SetInt returns,
    // so it survives the process being killed, without an fsync per write on the game thread. A
    // power cut can lose writes made since the last checkpoint, which Flush performs.
    Execute(db, "PRAGMA synchronous=NORMAL", "cannot set the sync mode");
    if (!hasTable) Execute(db, kCreateTableSql, "cannot create the progress table");
}

// The player's words for why a file could not be opened.
std::string PlayerCause(const std::string& cause) {
    for (const char* plain : {"disk full", "the file is read-only"})
        if (cause.find(plain) != std::string::npos) return plain;
    return "the file is damaged";
}

class SqliteProgressStore final : public ProgressStore {
public:
    SqliteProgressStore(std::filesystem::path path, Database db, ValueMap values)
        : path_(std::move(path)),
          db_(std::move(db)),
          upsert_(Prepare(db_.get(),
                          "INSERT INTO progress(key, value) VALUES(?1, ?2) "
                          "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                          "cannot prepare writing")),
          delete_(Prepare(db_.get(), "DELETE FROM progress WHERE key = ?1", "cannot prepare deleting")),
          values_(std::move(values)) {}

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const override {
        const auto found = values_.find(key);
        return found == values_.end() ? defaultValue : found->second;
    }

    void SetInt(std::string_view key, std::int32_t value) override {
        const auto found = values_.find(key);
        if (found != values_.end()) {
            if (found->second == value) return;  // unchanged: no I/O
            found->second = value;
        } else {
            values_.emplace(std::string(key), value);
        }
        Save(key);
        RetryUnsaved();
    }

    bool HasKey(std::string_view key) const override { return values_.find(key) != values_.end(); }

    void DeleteKey(std::string_view key) override {
        const auto found = values_.find(key);
        if (found == values_.end()) return;
        values_.erase(found);
        Save(key);
        RetryUnsaved();
    }

    void Flush() override {
        RetryUnsaved();
        if (!checkpointDue_) return;
        // A checkpoint syncs the WAL to the disk and copies it into the database file.
        if (sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) == SQLITE_OK) {
            checkpointDue_ = false;
        }
    }

    std::string Describe() const override { return path_.string(); }

    std::string LastError() const override { return lastError_; }
    std::string SaveProblem() const override { return problem_; }

    ~SqliteProgressStore() override { RetryUnsaved(); }

private:
    // Keys whose last write failed are written again at the next write, or by Flush.
    void RetryUnsaved() {
        if (unsaved_.empty() || retrying_) return;
        retrying_ = true;
        const std::set<std::string, std::less<>> retry = unsaved_;
        for (const std::string& key : retry) Save(key);
        retrying_ = false;
    }

    // Writes the cached state of `key` (its value, or its absence) to the database.
    void Save(std::string_view key) {
        const bool present = values_.find(key) != values_.end();
        sqlite3_stmt* statement = present ? upsert_.get() : delete_.get();
        // An empty string_view may have a null data pointer, which SQLite would bind as NULL.
        sqlite3_bind_text64(statement, 1, key.empty() ? "" : key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (present) sqlite3_bind_int64(statement, 2, values_.find(key)->second);
        const int rc = sqlite3_step(statement);
        const std::string message = rc == SQLITE_DONE ? std::string() : SqliteMessage(db_.get());
        const std::string cause = rc == SQLITE_DONE ? std::string() : Cause(db_.get(), rc);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);

        if (rc == SQLITE_DONE) {
            checkpointDue_ = true;
            if (const auto found = unsaved_.find(key); found != unsaved_.end()) unsaved_.erase(found);
            if (unsaved_.empty()) lastError_.clear(), problem_.clear();
        } else {
            unsaved_.emplace(key);
            lastError_ = OneLine("saving " + Quoted(key) + " to " + Quoted(path_.string()) + " failed: " + message);
            problem_ = "Progress could not be saved: " + cause;
        }
    }

    std::filesystem::path path_;
    Database db_;  // declared before the statements, so it is closed after they are finalized
    Statement upsert_;
    Statement delete_;
    ValueMap values_;                              // the whole table, loaded at open
    std::set<std::string, std::less<>> unsaved_;  // keys whose latest write failed
    std::string lastError_;
    std::string problem_;  // the player's line while something is unsaved
    bool checkpointDue_ = false;
    bool retrying_ = false;
};

}  // namespace

StoreOpenResult OpenProgressStore(const std::filesystem::path& path) {
    ValueMap readable;  // what a valid file held, so a file we cannot write still shows its values
    std::string cause;
    try {
        const FileState state = InspectFile(path);
        Database db = state == FileState::Missing ? OpenNew(path) : OpenExisting(path);
        ValidatedContents contents;
        if (state == FileState::HasContent) contents = ReadValidated(db);
        readable = contents.values;
        PrepareForWriting(db.get(), contents.hasTable);
        return {std::make_unique<SqliteProgressStore>(path, std::move(db), std::move(contents.values)), {}};
    } catch (const ReadOnlyFile& error) {
        readable = error.values;
        cause = error.what();
    } catch (const std::exception& error) {
        cause = error.what();
    }
    auto fallback = MakeMemoryStore("Progress could not be saved: " + PlayerCause(cause));
    for (const auto& [key, value] : readable) fallback->SetInt(key, value);
    return {std::move(fallback), OneLine("cannot use saved progress " + Quoted(path.string()) + ": " + cause +
                                         "; progress is kept in memory only this session")};
}

}  // namespace engine
