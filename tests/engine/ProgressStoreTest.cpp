/*
 * Checks the key-to-integer progress stores, one held in memory and one kept in a SQLite file,
 * through the interface they share. Most tests prepare a path in a temporary directory, through
 * the store itself, through SQL on a second connection or as plain bytes, then open it and look at
 * the values, the error text and the bytes left on disk. Tests of saving close the store before
 * opening the path again, so the values read must come from the file. A file that cannot be used
 * is expected to give an error line together with a working memory store. The last tests change
 * environment variables to check the default path.
 */
#include "engine/ProgressStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <random>

#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Both ends of the value range are written by the tests, so a value that was clipped or taken for
// a missing key would show.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// A uniquely named directory under the system temp directory, removed with its contents.
class TempDir {
public:
    TempDir() {
        std::random_device random;
        // The process id keeps test processes running side by side apart, and the random number
        // separates directories within one process. The name has to be unique because
        // create_directories accepts a directory that already exists.
        path_ = fs::temp_directory_path() /
                ("cellbreak-progress-" + std::to_string(getpid()) + "-" + std::to_string(random()));
        fs::create_directories(path_);
    }
    ~TempDir() {
        // With an error_code, remove_all reports a file system failure instead of throwing, and an
        // exception leaving a destructor would end the whole test run.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    // A copy would remove the directory while the first object still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// A path that cannot be opened gives an empty string, not a failure.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, so the file is closed before the function returns and the next reader
// sees the bytes.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A direct SQLite connection, for building files and for locking the store out.
class Probe {
public:
    explicit Probe(const fs::path& path) {
        // SQLite normally sets the handle even when opening fails, so the message can be read from
        // it and the destructor still has to close it. ADD_FAILURE is used because the ASSERT
        // macros return from the function, which a constructor does not allow.
        if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) ADD_FAILURE() << sqlite3_errmsg(db_);
    }
    // Closing rolls back an open transaction, so a lock taken through Run lasts no longer than
    // this object.
    ~Probe() { sqlite3_close(db_); }
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;

    void Run(const std::string& sql) {
        char* message = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << (message != nullptr ? message : "?");
        }
        // SQLite allocates the message, so it must be freed by SQLite too. Null is accepted, which
        // covers the case without an error.
        sqlite3_free(message);
    }

private:
    sqlite3* db_ = nullptr;
};

// Every table of cases below has a `name`, used for test names and failure messages.
template <typename Case>
    requires requires(const Case& c) { std::string(c.name); }
// GoogleTest finds this by argument-dependent lookup when it prints a parameter. The constraint
// limits it to types with a usable name, so other types in this namespace keep their normal
// printing.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}
// The result becomes the end of the test name, as in OpensEmptyAndSaves/EmptyFile, so names must
// be unique within a table and hold only letters, digits and underscores.
constexpr auto kCaseName = [](const auto& info) { return std::string(info.param.name); };

// A fallback to memory cannot slip through here, because such a store describes itself as "memory"
// and not by its path. The checks do not stop the test, so the store is handed back even after a
// mismatch.
std::unique_ptr<ProgressStore> OpenOrFail(const fs::path& path) {
    StoreOpenResult result = OpenProgressStore(path);
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.store->Describe(), path.string());
    // The move is needed because a member of a local variable is not moved by a plain return, and
    // a unique_ptr cannot be copied.
    return std::move(result.store);
}

// --- Behaviour every store shares ---------------------------------------------------------------

struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<ProgressStore>(const fs::path& dir)> make;
};

class ProgressStoreContract : public testing::TestWithParam<StoreKind> {
protected:
    // The order of these two members matters. The directory must exist before make runs, and since
    // members are destroyed in reverse, the store closes its file before the directory is removed.
    TempDir dir_;
    std::unique_ptr<ProgressStore> store_ = GetParam().make(dir_.path());
};

TEST_P(ProgressStoreContract, AbsentKeyReadsTheDefault) {
    // With one key present, the lookups below miss in a store that is not empty.
    store_->SetInt("other", 5);
    EXPECT_EQ(store_->GetInt("missing"), 0);
    EXPECT_EQ(store_->GetInt("missing", -7), -7);
    EXPECT_FALSE(store_->HasKey("missing"));
}

TEST_P(ProgressStoreContract, WriteReadOverwriteDelete) {
    store_->SetInt("level", 3);
    store_->SetInt("level", 9);
    // The default of 100 would show if the stored value were not found.
    EXPECT_EQ(store_->GetInt("level", 100), 9);
    EXPECT_TRUE(store_->HasKey("level"));

    // Zero is a value like any other, and keys differing only in case or spacing are distinct.
    store_->SetInt("Level", 0);
    store_->SetInt("level ", kMin);
    // A default string_view has a null data pointer, yet it must name the same key as the "" read
    // below.
    store_->SetInt(std::string_view{}, kMax);
    EXPECT_EQ(store_->GetInt("Level", 5), 0);
    EXPECT_TRUE(store_->HasKey("Level"));
    EXPECT_EQ(store_->GetInt("level "), kMin);
    EXPECT_EQ(store_->GetInt(""), kMax);
    EXPECT_EQ(store_->GetInt("level"), 9);

    store_->DeleteKey("level");
    // Deleting an absent key must do nothing, and the LastError check at the end covers this call
    // too.
    store_->DeleteKey("never-set");
    EXPECT_FALSE(store_->HasKey("level"));
    EXPECT_EQ(store_->GetInt("level", -1), -1);
    EXPECT_EQ(store_->GetInt("Level", 5), 0);

    store_->SetInt("level", 4);  // a deleted key can come back
    EXPECT_EQ(store_->GetInt("level"), 4);
    EXPECT_EQ(store_->LastError(), "");
}

// Each contract test runs once per store. The memory store ignores the directory it is offered.
INSTANTIATE_TEST_SUITE_P(
    Stores, ProgressStoreContract,
    testing::Values(StoreKind{"Memory", [](const fs::path&) { return MakeMemoryStore(); }},
                    StoreKind{"Sqlite", [](const fs::path& dir) { return OpenOrFail(dir / "progress.db"); }}),
    kCaseName);

// --- The SQLite store -----------------------------------------------------------------------------

class SqliteStoreTest : public testing::Test {
protected:
    // Declared before path_, whose initializer reads it.
    TempDir dir_;
    fs::path path_ = dir_.path() / "saves" / "slot" / "progress.db";  // parent folders do not exist yet
};

TEST_F(SqliteStoreTest, ReopenReadsValuesBack) {
    // The s suffix keeps all nine bytes. Built from a plain literal, the string would end at the
    // NUL.
    const std::string oddKey = "w\xC3\xB6rld\0\n2"s;  // UTF-8, an embedded NUL and a line break
    {
        auto store = OpenOrFail(path_);
        store->SetInt("coins", 10);
        store->SetInt("coins", 250);
        store->SetInt("lowest", kMin);
        store->SetInt("highest", kMax);
        store->SetInt(oddKey, 7);
        store->SetInt(std::string_view{}, 1);  // empty, with a null data pointer
        store->SetInt("gone", 3);
        store->DeleteKey("gone");
    }
    {
        auto store = OpenOrFail(path_);
        EXPECT_EQ(store->GetInt("coins"), 250);
        EXPECT_EQ(store->GetInt("lowest"), kMin);
        EXPECT_EQ(store->GetInt("highest"), kMax);
        EXPECT_EQ(store->GetInt(oddKey), 7);
        // Only the longer key was stored. Finding this one would mean the key was cut at its NUL
        // on the way to the file or back.
        EXPECT_FALSE(store->HasKey("w\xC3\xB6rld"));
        EXPECT_EQ(store->GetInt(""), 1);
        EXPECT_FALSE(store->HasKey("gone"));
        // Keys loaded from the file are overwritten and deleted like new ones.
        store->SetInt("coins", 251);
        store->DeleteKey("lowest");
    }
    auto store = OpenOrFail(path_);
    EXPECT_EQ(store->GetInt("coins"), 251);
    EXPECT_FALSE(store->HasKey("lowest"));
}

TEST_F(SqliteStoreTest, UnchangedWriteDoesNoIo) {
    // SQLite itself skips rewriting identical pages, so file sizes or data_version would not show
    // a redundant statement. A write lock held elsewhere does: any statement that writes would
    // wait for it and then fail.
    auto store = OpenOrFail(path_);
    // This first write has to succeed, so that the same value below is unchanged both in memory
    // and in the file.
    store->SetInt("coins", 5);
    Probe otherCopyOfTheGame(path_);
    // IMMEDIATE takes the write lock now, while a plain BEGIN would leave it free until the first
    // write.
    otherCopyOfTheGame.Run("BEGIN IMMEDIATE");

    store->SetInt("coins", 5);
    // A DELETE that matches no row still asks for the write lock, so the store has to notice the
    // absent key before it runs any SQL.
    store->DeleteKey("never-set");
    EXPECT_EQ(store->LastError(), "");
    otherCopyOfTheGame.Run("ROLLBACK");
}

TEST_F(SqliteStoreTest, WriteSurvivesSigkillRightAfterSetInt) {
    {
        // The scope closes this store before the fork, because a SQLite connection must not be
        // carried into a child process.
        auto store = OpenOrFail(path_);
        store->SetInt("coins", 1);
        store->SetInt("key-to-drop", 1);
    }
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The child opens its own connection and reports through exit codes, since a failed
        // GoogleTest check in the child would not reach the parent. Code 2 means the open failed,
        // and 3 means the process lived on after the kill.
        StoreOpenResult result = OpenProgressStore(path_);
        // _exit skips the exit handlers and buffered output copied from the parent.
        if (!result.error.empty()) _exit(2);
        result.store->SetInt("coins", 42);
        result.store->DeleteKey("key-to-drop");
        result.store->SetInt("boss-beaten", 1);
        // SIGKILL cannot be caught, so no destructor or Flush gets a chance to save anything. Only
        // what the three calls above had already written can be found later.
        raise(SIGKILL);
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Death by this signal proves the child got past its writes. A failed open would give exit
    // code 2 instead, shown here as status 512.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;

    auto store = OpenOrFail(path_);
    EXPECT_EQ(store->GetInt("coins"), 42);
    EXPECT_FALSE(store->HasKey("key-to-drop"));
    EXPECT_EQ(store->GetInt("boss-beaten"), 1);
}

TEST_F(SqliteStoreTest, FailedWriteStaysInMemoryAndFlushRetriesIt) {
    auto store = OpenOrFail(path_);
    store->SetInt("coins", 1);
    {
        Probe otherCopyOfTheGame(path_);
        otherCopyOfTheGame.Run("BEGIN IMMEDIATE");  // holds the write lock

        // The lock makes the write fail, so memory holds 2 while the file still holds 1.
        store->SetInt("coins", 2);
        EXPECT_EQ(store->GetInt("coins"), 2);
        const std::string error = store->LastError();
        EXPECT_NE(error.find(path_.string()), std::string::npos) << error;
        EXPECT_NE(error.find("coins"), std::string::npos) << error;

        store->SetInt("coins", 2);  // unchanged in memory, still unsaved
        // Comparing the new value with memory alone would skip the write and could lose the error,
        // though the file is still behind.
        EXPECT_NE(store->LastError(), "");
        otherCopyOfTheGame.Run("ROLLBACK");
    }
    // The lock is gone by now, so Flush can save the pending value without another SetInt.
    store->Flush();
    EXPECT_EQ(store->LastError(), "");
    // Closes the store, so the 2 read next can only come from the file.
    store.reset();
    EXPECT_EQ(OpenOrFail(path_)->GetInt("coins"), 2);
}

// Files a first start may leave half made; they open as empty stores and become normal ones.
struct UnfinishedFile {
    const char* name;
    std::function<void(const fs::path&)> make;
};

class SqliteUnfinishedFileTest : public testing::TestWithParam<UnfinishedFile> {};

TEST_P(SqliteUnfinishedFileTest, OpensEmptyAndSaves) {
    TempDir dir;
    const fs::path path = dir.path() / "progress.db";
    GetParam().make(path);
    {
        auto store = OpenOrFail(path);
        EXPECT_FALSE(store->HasKey("coins"));
        store->SetInt("coins", 8);
    }
    // The second open shows that the first one left a normal progress file behind.
    EXPECT_EQ(OpenOrFail(path)->GetInt("coins"), 8);
}

// The first file has no bytes at all. In the second, setting user_version makes SQLite write a
// valid header with no table behind it. Neither holds anyone's data, which sets them apart from
// SomeOtherDatabase below, where a foreign table makes the store refuse the file.
INSTANTIATE_TEST_SUITE_P(
    Files, SqliteUnfinishedFileTest,
    testing::Values(UnfinishedFile{"EmptyFile", [](const fs::path& path) { WriteBytes(path, ""); }},
                    UnfinishedFile{"DatabaseWithoutTables",
                                   [](const fs::path& path) { Probe(path).Run("PRAGMA user_version = 1"); }}),
    kCaseName);

// --- Damaged or unusable files --------------------------------------------------------------------

// Expects the fallback: one line naming the path and the cause, and a working memory store.
void ExpectMemoryFallback(const StoreOpenResult& result, const fs::path& path, const std::string& cause) {
    EXPECT_NE(result.error.find(path.string()), std::string::npos) << result.error;
    EXPECT_NE(result.error.find(cause), std::string::npos) << result.error;
    EXPECT_EQ(result.error.find('\n'), std::string::npos) << result.error;
    // ASSERT leaves only this helper, which is enough to avoid the null store below; the calling
    // test goes on.
    ASSERT_NE(result.store, nullptr);
    EXPECT_EQ(result.store->Describe(), "memory");
    // This overwrites "coins" in the caller's store too, so a caller interested in a loaded value
    // must read it first.
    result.store->SetInt("coins", 3);
    result.store->Flush();
    EXPECT_EQ(result.store->GetInt("coins"), 3);
}

struct DamageCase {
    const char* name;
    std::function<void(const fs::path&)> damage;  // puts something unusable at the path
    const char* cause;                             // expected in the error line
};

class SqliteDamagedFileTest : public testing::TestWithParam<DamageCase> {};

TEST_P(SqliteDamagedFileTest, ReportsOneLineFallsBackToMemoryAndKeepsTheBytes) {
    TempDir dir;
    const fs::path path = dir.path() / "progress.db";
    GetParam().damage(path);
    // A directory has no bytes to compare, so that case is checked below for still being an empty
    // directory.
    const bool isFile = fs::is_regular_file(path);
    const std::string before = isFile ? ReadBytes(path) : "";

    // The result is a temporary, so its store is closed before the bytes are compared.
    ExpectMemoryFallback(OpenProgressStore(path), path, GetParam().cause);

    if (isFile) {
        EXPECT_EQ(ReadBytes(path), before);
    } else {
        EXPECT_TRUE(fs::is_directory(path));
        EXPECT_TRUE(fs::is_empty(path));
    }
}

// A valid progress file with `rows` inserted (SQL value list) after the table is made.
std::function<void(const fs::path&)> ProgressFileWith(std::string tableSql, std::string rows) {
    // The lambda owns both strings because it runs only when its test does, long after this
    // function has returned.
    return [tableSql = std::move(tableSql), rows = std::move(rows)](const fs::path& path) {
        Probe probe(path);
        probe.Run(tableSql);
        // An INSERT without a value list would be a syntax error, so empty rows leave the table
        // empty.
        if (!rows.empty()) probe.Run("INSERT INTO progress VALUES " + rows);
    };
}

// NOT NULL on the key is not redundant: SQLite allows NULL in a text primary key without it, which
// the NullKey case below relies on.
const char* const kGoodTable = "CREATE TABLE progress(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)";

// A real progress file cut off part way through its pages.
void TruncatedDatabase(const fs::path& path) {
    {
        Probe probe(path);
        probe.Run(kGoodTable);
        // The 2000 rows spread over many pages, so the cut removes pages the table needs.
        probe.Run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                  "INSERT INTO progress SELECT printf('key-%08d', i), i FROM n");
    }
    // Runs after the scope has closed the connection. With 4096-byte pages, half the size is a
    // multiple of 2048, so the extra 100 bytes put the cut inside a page.
    fs::resize_file(path, fs::file_size(path) / 2 + 100);
}

// The expected cause differs with how far reading gets. TruncatedHeader has 18 bytes of a 100-byte
// header, the 16-byte signature and two more. GarbageAfterHeader has the signature and 4080
// further bytes, 4096 in all, so only its content is wrong. ValueOutOfRange stores 2 to the power
// of 32, which would turn into 0 if it were simply cut to 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Cases, SqliteDamagedFileTest,
    testing::Values(
        DamageCase{"Garbage",
                   [](const fs::path& path) {
                       std::string bytes;
                       // The fixed seed gives the same bytes on every run, and the cast below
                       // keeps the low eight bits of each number.
                       std::mt19937 random(7);
                       for (int i = 0; i < 8192; ++i) bytes += static_cast<char>(random());
                       WriteBytes(path, bytes);
                   },
                   "not a SQLite database"},
        DamageCase{"TextFile", [](const fs::path& path) { WriteBytes(path, "coins=3\nlevel=2\n"); },
                   "not a SQLite database"},
        DamageCase{"TruncatedHeader", [](const fs::path& path) { WriteBytes(path, "SQLite format 3\0\x10\0"s); },
                   "truncated"},
        DamageCase{"GarbageAfterHeader",
                   [](const fs::path& path) { WriteBytes(path, "SQLite format 3\0"s + std::string(4080, '\x5a')); },
                   "not a database"},
        DamageCase{"TruncatedDatabase", TruncatedDatabase, "damaged"},
        DamageCase{"Directory", [](const fs::path& path) { fs::create_directory(path); }, "directory"},
        DamageCase{"WrongTableShape", ProgressFileWith("CREATE TABLE progress(key TEXT, value TEXT)", ""),
                   "wrong shape"},
        DamageCase{"SomeOtherDatabase", [](const fs::path& path) { Probe(path).Run("CREATE TABLE scores(x)"); },
                   "no progress table"},
        DamageCase{"TextValue", ProgressFileWith(kGoodTable, "('coins', 'lots')"), "32-bit"},
        DamageCase{"ValueOutOfRange", ProgressFileWith(kGoodTable, "('coins', 4294967296)"), "32-bit"},
        DamageCase{"NullKey", ProgressFileWith("CREATE TABLE progress(key TEXT PRIMARY KEY, value INTEGER NOT NULL)",
                                               "(NULL, 1)"),
                   "not text"}),
    kCaseName);

TEST(SqliteStoreOpen, FolderThatCannotBeCreatedFallsBackToMemory) {
    TempDir dir;
    // A regular file in the folder's place blocks its creation for root too, which permissions
    // would not.
    const fs::path blocker = dir.path() / "saves";
    WriteBytes(blocker, "a file where the folder should be");
    const fs::path path = blocker / "progress.db";

    ExpectMemoryFallback(OpenProgressStore(path), path, "folder");
    EXPECT_EQ(ReadBytes(blocker), "a file where the folder should be");
}

// Permissions do not stop root, so these run only for ordinary users.
class SqlitePermissionTest : public testing::Test {
protected:
    void SetUp() override {
        // The skip returns from SetUp and leaves out the test body, so no file is made.
        if (geteuid() == 0) GTEST_SKIP() << "file permissions do not apply to root";
        auto store = OpenOrFail(path_);
        store->SetInt("coins", 12);
    }
    void TearDown() override {
        // TearDown runs after a skip as well, when there is no file to change, so a failure here
        // is ignored.
        std::error_code ignored;
        fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write, ignored);
    }

    TempDir dir_;
    fs::path path_ = dir_.path() / "progress.db";
};

TEST_F(SqlitePermissionTest, UnreadableFile) {
    fs::permissions(path_, fs::perms::none);
    ExpectMemoryFallback(OpenProgressStore(path_), path_, "Permission denied");
}

TEST_F(SqlitePermissionTest, ReadOnlyFileShowsItsValuesButKeepsItsBytes) {
    fs::permissions(path_, fs::perms::owner_read);
    const std::string before = ReadBytes(path_);
    StoreOpenResult result = OpenProgressStore(path_);
    // Read before ExpectMemoryFallback, which sets "coins" to 3. The 12 must have been loaded from
    // the file into the memory store.
    EXPECT_EQ(result.store->GetInt("coins"), 12);
    ExpectMemoryFallback(result, path_, "read-only");
    EXPECT_EQ(ReadBytes(path_), before);
}

// --- Where the file lives -------------------------------------------------------------------------

struct PathCase {
    const char* name;
    // Empty means the variable is unset, which is a different case from one set to an empty
    // string.
    std::optional<std::string> xdgDataHome;
    std::string expected;
};

class DefaultPathTest : public testing::TestWithParam<PathCase> {
protected:
    void SetUp() override {
        // The environment belongs to the whole process, so both variables are put back afterwards
        // for the tests that follow.
        Save("HOME", savedHome_);
        Save("XDG_DATA_HOME", savedXdg_);
    }
    void TearDown() override {
        Restore("HOME", savedHome_);
        Restore("XDG_DATA_HOME", savedXdg_);
    }

private:
    static void Save(const char* name, std::optional<std::string>& slot) {
        // An unset variable leaves the slot empty, and Restore then unsets it again.
        if (const char* value = std::getenv(name)) slot = value;
    }
    static void Restore(const char* name, const std::optional<std::string>& slot) {
        if (slot) {
            setenv(name, slot->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    std::optional<std::string> savedHome_;
    std::optional<std::string> savedXdg_;
};

TEST_P(DefaultPathTest, FollowsXdgDataHome) {
    // A fixed HOME makes the expected paths independent of who runs the tests.
    setenv("HOME", "/home/player", 1);
    if (GetParam().xdgDataHome) {
        setenv("XDG_DATA_HOME", GetParam().xdgDataHome->c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
    EXPECT_EQ(DefaultProgressStorePath(), fs::path(GetParam().expected));
}

// Only an absolute XDG_DATA_HOME is used. A relative, empty or unset one leads to .local/share
// under HOME.
INSTANTIATE_TEST_SUITE_P(
    Rules, DefaultPathTest,
    testing::Values(PathCase{"AbsoluteXdg", "/srv/data", "/srv/data/cellbreak/progress.db"},
                    PathCase{"RelativeXdgIgnored", "data", "/home/player/.local/share/cellbreak/progress.db"},
                    PathCase{"EmptyXdgIgnored", "", "/home/player/.local/share/cellbreak/progress.db"},
                    PathCase{"NoXdg", std::nullopt, "/home/player/.local/share/cellbreak/progress.db"}),
    kCaseName);

}  // namespace
}  // namespace engine
