// The desktop game's command line as a player or a script meets it: clear errors and exit codes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The exit code of one run, or -1 when the process did not exit normally, with all it wrote to
// stderr.
struct Outcome {
    int status;
    std::string stderrText;
};

// Runs the game through the shell, dropping stdout and catching stderr in a file named by process
// id, so parallel test processes don't share it. The arguments go in as they are, so callers must
// quote their paths.
Outcome Cellbreak(const std::string& arguments) {
    const fs::path err = fs::temp_directory_path() / ("cellbreak-cli-" + std::to_string(getpid()) + ".txt");
    const std::string command = "env ASAN_OPTIONS=detect_leaks=0 '" CELLBREAK_BINARY "' " + arguments + " > /dev/null 2> '" +
                                err.string() + "'";
    const int status = std::system(command.c_str());
    std::ifstream in(err);
    Outcome run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, std::string(std::istreambuf_iterator<char>(in), {})};
    fs::remove(err);
    return run;
}

TEST(CommandLine, ABadStartIsAClearErrorAndExitsNonZero) {
    const fs::path folder = fs::temp_directory_path() / ("cellbreak-cli-assets-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::copy("assets", folder, fs::copy_options::recursive);
    // Spoils a scene only in the temporary copy, by giving an object a number for its name.
    std::ofstream(folder / "scenes" / "MainMenu.json") << "{\"objects\": [{\"name\": 1}]}";
    // Keeps the runs' saved progress inside the temporary folder, which is removed at the end.
    const std::string store = " --store '" + (folder / "progress.db").string() + "'";

    // One more than the largest signed 32-bit integer; the error must quote it as typed, not a
    // wrapped value.
    const Outcome tooLarge = Cellbreak("--headless --frames 1 --scene 2147483648" + store);
    EXPECT_EQ(tooLarge.status, 1);
    EXPECT_NE(tooLarge.stderrText.find("no scene \"2147483648\" in the build order"), std::string::npos)
        << tooLarge.stderrText;

    const Outcome refused = Cellbreak("--headless --frames 5 --scene 0 --assets '" + folder.string() + "'" + store);
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.stderrText.find("failed to build"), std::string::npos) << refused.stderrText;

    // Runs without --assets, so the spoilt copy plays no part and the start must succeed.
    const Outcome log = Cellbreak("--headless --frames 5 --scene 3 --log '" + (folder / "log.txt").string() + "'" + store);
    EXPECT_EQ(log.status, 0) << log.stderrText;
    std::ifstream written(folder / "log.txt");
    EXPECT_NE(std::string(std::istreambuf_iterator<char>(written), {}).find("LoadScene(3)"), std::string::npos);
    fs::remove_all(folder);
}

}  // namespace
