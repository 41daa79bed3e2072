// The debug log keeps a window of recent lines (a repeated line counted, not kept again), while
// the log file gets every line in order.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "engine/Debug.h"

namespace engine {
namespace {

TEST(LogWindow, KeepsTheLatestLinesAndCountsRepeats) {
    LogSink log;
    log.SetWindow(3);
    for (const char* text : {"one", "two", "two", "two", "three", "four", "five"}) log.Write(LogLevel::Info, text, 0);
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines().front().text, "three");
    EXPECT_EQ(log.lines().back().text, "five");
    EXPECT_EQ(log.written(), 7u);
    EXPECT_FALSE(log.Contains("one"));

    log.SetWindow(10);
    for (int i = 0; i < 4; ++i) log.Write(LogLevel::Warning, "again", 1);
    log.Write(LogLevel::Error, "again", 2);  // another level is another line
    EXPECT_EQ(log.Count("again"), 5u);
    EXPECT_EQ(log.lines().size(), 5u);
    EXPECT_EQ(log.lines()[3].count, 4u);
}

TEST(LogWindow, TheLogFileGetsEveryLineInOrder) {
    const auto file = std::filesystem::temp_directory_path() / ("cellbreak-log-" + std::to_string(getpid()) + ".txt");
    {
        LogSink log;
        log.SetWindow(2);
        ASSERT_EQ(log.StreamTo(file), "");
        log.Write(LogLevel::Info, "a", 1);
        log.Write(LogLevel::Info, "a", 2);
        log.Write(LogLevel::Warning, "b", 3);
        log.Write(LogLevel::Error, "c", 4);
    }
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
              "[1] [info] a\n[2] [info] a\n[3] [warning] b\n[4] [error] c\n");
    std::filesystem::remove(file);
    EXPECT_NE(LogSink().StreamTo("/nonexistent-folder/log.txt"), "");
}

}  // namespace
}  // namespace engine
