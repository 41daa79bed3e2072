// The player's view of a store that cannot be written: the game opens on a full or read-only disk,
// says so on screen once and plays on. The disk is a tiny tmpfs mounted in a user namespace of the
// test's own (skipped where the system allows none).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct Disk {
    const char* name;
    const char* spoil;  // shell commands that make the mounted disk unwritable
    const char* cause;
};

class SaveProblemTest : public testing::TestWithParam<Disk> {};

TEST_P(SaveProblemTest, IsShownAndTheGamePlaysOn) {
    if (std::system("unshare -rm true 2>/dev/null") != 0) GTEST_SKIP() << "no user namespaces here";
    const fs::path folder = fs::temp_directory_path() / ("cellbreak-save-problem-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "disk");
    const fs::path shot = fs::path(CELLBREAK_SCREENSHOT_DIR) / (std::string("save-problem-") + GetParam().name + ".png");
    fs::create_directories(shot.parent_path());
    const std::string game = "env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "
                             "XDG_CONFIG_HOME=" + (folder / "config").string() + " '" CELLBREAK_BINARY "' --store " +
                             (folder / "disk" / "progress.db").string();
    // First a start that saves normally, then one on the spoilt disk.
    const std::string script = "mount -t tmpfs -o size=256k tmpfs '" + (folder / "disk").string() + "' && " + game +
                               " --headless --scene 3 --frames 2 > /dev/null && cd '" + (folder / "disk").string() +
                               "' && " + GetParam().spoil + " && cd / && " + game +
                               " --scene 3 --fixed-time --frames 120 --screenshot '" + shot.string() + "' > /dev/null 2> '" +
                               (folder / "stderr.txt").string() + "'";
    const std::string command = "unshare -rm sh -c \"" + script + "\"";
    EXPECT_EQ(std::system(command.c_str()), 0) << command << "\n" << ReadAll(folder / "stderr.txt");
    const std::string said = ReadAll(folder / "stderr.txt");
    EXPECT_NE(said.find(std::string("Progress could not be saved: ") + GetParam().cause), std::string::npos) << said;
    EXPECT_TRUE(fs::exists(shot));
    fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Disks, SaveProblemTest,
                         testing::Values(Disk{"Full", "dd if=/dev/zero of=filler bs=4k 2>/dev/null; true", "disk full"},
                                         Disk{"ReadOnly", "mount -o remount,ro .", "the file is read-only"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
