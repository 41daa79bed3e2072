// cellbreak --headless --watch as a level maker runs it: while the game runs, a saved level file is
// loaded again (with the object the save added), a save with a fault leaves the level playing and
// says why in one line, and the next good save loads again.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

class LiveReloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        fs::copy("assets", folder_ / "assets", fs::copy_options::recursive);
        original_ = ReadAll(level_);
    }
    void TearDown() override {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        fs::remove_all(folder_);
    }

    // The game, headless for as long as the test needs it, its stderr to a file.
    void Start() {
        const std::vector<std::string> args = {CELLBREAK_BINARY, "--headless", "--watch", "--scene", "3", "--frames", "2000000000",
                                               "--assets", (folder_ / "assets").string(), "--save-dir", (folder_ / "save").string()};
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&files, 2, err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_EQ(posix_spawn(&pid_, argv[0], &files, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&files);
    }
    // Saves the level file, a second later than the last save (as a level maker would).
    void Save(const std::string& text) {
        const auto before = fs::last_write_time(level_);
        std::ofstream(level_) << text;
        fs::last_write_time(level_, before + std::chrono::seconds(1));
    }
    // Waits (`seconds` at most) until stderr holds `lines` lines; returns them.
    std::vector<std::string> Said(std::size_t lines, int seconds = 30) {
        std::vector<std::string> said;
        for (int tries = 0; tries < seconds * 50; ++tries) {
            said.clear();
            std::istringstream in(ReadAll(err_));
            for (std::string line; std::getline(in, line);) said.push_back(line);
            if (said.size() >= lines) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return said;
    }
    static int Objects(const std::string& line) {
        std::smatch m;
        return std::regex_search(line, m, std::regex("loaded again: (\\d+) objects")) ? std::stoi(m[1]) : -1;
    }

    const fs::path folder_ = fs::temp_directory_path() / ("cellbreak-live-reload-" + std::to_string(getpid()));
    const fs::path level_ = folder_ / "assets" / "levels" / "level1.toml";
    const fs::path err_ = folder_ / "stderr.txt";
    std::string original_;
    pid_t pid_ = -1;
};

TEST_F(LiveReloadTest, ASavedLevelLoadsAgainWhileTheGameRunsAndABrokenSaveLeavesItPlaying) {
    Start();
    // Saved again until the game, once it is up and watching, loads it.
    std::vector<std::string> said;
    for (int tries = 0; tries < 15 && said.empty(); ++tries) {
        Save(original_ + "\n[[objects]]\nname = \"Fresh paint\"\n");
        said = Said(1, 2);
    }
    ASSERT_EQ(said.size(), 1u);
    const int withPaint = Objects(said[0]);
    EXPECT_THAT(said[0], ::testing::StartsWith("scene 3 \"level1\" loaded again: "));

    std::string broken = original_;
    broken.replace(broken.find("tile = 2.0"), 10, "tile = nan");
    Save(broken);
    said = Said(2);
    ASSERT_EQ(said.size(), 2u) << ::testing::PrintToString(said);
    EXPECT_EQ(said[1], level_.string() + ":6:8: \"tile\" must be from 0.5 to 10");

    Save(original_);
    said = Said(3);
    ASSERT_EQ(said.size(), 3u);
    EXPECT_EQ(Objects(said[2]), withPaint - 1);  // the paint is gone with the save that dropped it
    int status = 0;
    EXPECT_EQ(waitpid(pid_, &status, WNOHANG), 0) << "the game still runs";
}

}  // namespace
