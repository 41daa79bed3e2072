// The saved-progress file after crashes and failed writes: a start killed at any moment leaves a
// file the next start opens, recovers and saves to; a failed save is told to the player and retried.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <random>
#include <set>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/ProgressStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path FreshFolder(const std::string& name) {
    const fs::path folder = fs::temp_directory_path() / ("cellbreak-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

std::string IntegrityCheck(const fs::path& path) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
        if (statement && sqlite3_step(statement) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        else result = sqlite3_errmsg(db);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return result;
}

constexpr int kKeys = 12;

// A first start: opens (creating) the store and saves keys one by one, telling the parent through
// `pipe` each key that SetInt has saved.
[[noreturn]] void FirstStart(const fs::path& path, int pipe) {
    StoreOpenResult opened = OpenProgressStore(path);
    if (!opened.error.empty()) _exit(2);
    for (unsigned char i = 0; i < kKeys; ++i) {
        opened.store->SetInt("key" + std::to_string(i), i + 1);
        if (!opened.store->LastError().empty()) _exit(3);
        if (write(pipe, &i, 1) != 1) _exit(4);
    }
    opened.store->Flush();
    _exit(0);
}

// Runs a first start, killed with SIGKILL after `delay` (never, when negative); returns the keys
// it had saved.
std::set<int> KilledFirstStart(const fs::path& path, std::chrono::microseconds delay) {
    int fds[2];
    if (pipe(fds) != 0) ADD_FAILURE() << "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        FirstStart(path, fds[1]);
    }
    close(fds[1]);
    if (delay.count() >= 0) {
        usleep(static_cast<useconds_t>(delay.count()));
        kill(child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0) ADD_FAILURE() << "first start exited " << WEXITSTATUS(status);
    std::set<int> saved;
    unsigned char key = 0;
    while (read(fds[0], &key, 1) == 1) saved.insert(key);
    close(fds[0]);
    return saved;
}

// Hundreds of first starts killed at random moments: every next start opens the real file (no
// fallback to memory), finds every key the killed start had saved, and saves again.
TEST(ProgressStoreRecovery, EveryStartAfterAKilledFirstStartSavesAgain) {
    const fs::path folder = FreshFolder("store-kill");
    const fs::path path = folder / "progress.db";

    const auto began = std::chrono::steady_clock::now();
    KilledFirstStart(path, std::chrono::microseconds(-1));
    const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - began);

    std::mt19937 random(20261225);
    std::uniform_int_distribution<long> moment(0, whole.count() * 5 / 4 + 1);
    int tries = 0, hotJournals = 0, lostKeys = 0, unsaved = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (; tries < 400 && std::chrono::steady_clock::now() < deadline; ++tries) {
        for (const char* suffix : {"", "-journal", "-wal", "-shm"}) fs::remove(path.string() + suffix);
        const std::set<int> saved = KilledFirstStart(path, std::chrono::microseconds(moment(random)));
        hotJournals += fs::exists(path.string() + "-journal") && fs::file_size(path.string() + "-journal") > 0;

        StoreOpenResult next = OpenProgressStore(path);
        EXPECT_EQ(next.error, "") << "try " << tries;
        EXPECT_EQ(next.store->Describe(), path.string());
        for (int key : saved) lostKeys += next.store->GetInt("key" + std::to_string(key)) != key + 1;
        next.store->SetInt("next-start", tries + 1);
        unsaved += !next.store->LastError().empty();
        next.store.reset();
        EXPECT_EQ(IntegrityCheck(path), "ok") << "try " << tries;
        EXPECT_EQ(OpenProgressStore(path).store->GetInt("next-start"), tries + 1);
    }
    EXPECT_GE(tries, 100);
    EXPECT_EQ(lostKeys, 0);
    EXPECT_EQ(unsaved, 0);
    std::printf("%d killed first starts (%d left a hot journal), a whole one takes %lld us\n", tries, hotJournals,
                static_cast<long long>(whole.count()));
    fs::remove_all(folder);
}

// A first start killed inside its rollback-journal transaction leaves a hot journal; the next
// start rolls it back (SQLite does, on a connection that may write) instead of calling the file
// damaged.
TEST(ProgressStoreRecovery, AHotJournalIsRolledBack) {
    const fs::path folder = FreshFolder("store-journal");
    const fs::path path = folder / "progress.db";
    {
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        sqlite3_exec(db, "CREATE TABLE progress(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
                         "INSERT INTO progress VALUES('coins', 5)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    const pid_t child = fork();
    if (child == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        sqlite3_exec(db, "PRAGMA cache_size=1; BEGIN; UPDATE progress SET value = 6;"
                         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                         "INSERT INTO progress SELECT printf('filler-%08d', i), i FROM n",
                     nullptr, nullptr, nullptr);
        raise(SIGKILL);  // the transaction never commits
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(fs::exists(path.string() + "-journal"));

    StoreOpenResult opened = OpenProgressStore(path);
    EXPECT_EQ(opened.error, "");
    EXPECT_EQ(opened.store->GetInt("coins"), 5);
    EXPECT_FALSE(opened.store->HasKey("filler-00000001"));
    opened.store->SetInt("coins", 7);
    EXPECT_EQ(opened.store->LastError(), "");
    opened.store.reset();
    EXPECT_EQ(IntegrityCheck(path), "ok");
    fs::remove_all(folder);
}

// A save that fails gives the player's line; the next write saves the failed key too.
TEST(ProgressStoreRecovery, AFailedSaveIsToldAndRetriedAtTheNextWrite) {
    const fs::path folder = FreshFolder("store-retry");
    const fs::path path = folder / "progress.db";
    auto store = OpenProgressStore(path).store;
    store->SetInt("coins", 1);
    sqlite3* other = nullptr;  // another copy of the game holding the write lock
    sqlite3_open(path.c_str(), &other);
    sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    store->SetInt("coins", 2);
    EXPECT_EQ(store->SaveProblem(), "Progress could not be saved: database is locked");
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    store->SetInt("level", 3);
    EXPECT_EQ(store->SaveProblem(), "");
    store.reset();
    auto reopened = OpenProgressStore(path).store;
    EXPECT_EQ(reopened->GetInt("coins"), 2);
    EXPECT_EQ(reopened->GetInt("level"), 3);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace engine
