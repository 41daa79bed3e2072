/*
 * Turns argv into a CommandLine with CLI11. Each option is bound by reference to a field of one
 * local struct, so a field whose option is absent keeps the default from its declaration. Parsing
 * fills the struct, and the caller gets either that or an exit status. Run unpacks the struct by
 * position, so a field added or moved there needs the same change in Run's list.
 */
#include "desktop/CommandLine.h"

#include <CLI/CLI.hpp>

namespace desktop {

std::variant<CommandLine, int> ParseCommandLine(int argc, const char* const* argv) {
    CLI::App app{"Cellbreak: break out of jail, twenty levels of it"};
    CommandLine o;
    app.add_option("--scene", o.scene, "Scene to start with, by index or name (default: the main menu)");
    app.add_flag("--headless", o.headless, "No window: run the simulation at a fixed frame time");
    // Left empty when not given: a headless run then stops after 600 frames, a windowed one has no
    // frame limit.
    app.add_option("--frames", o.frames, "Stop after this many frames")->check(CLI::NonNegativeNumber);
    // Only matters in a window without --input, since --headless and --input fix the frame time
    // already.
    app.add_flag("--fixed-time", o.fixedTime,
                 "Advance the game 1/60 s a frame whatever the frame rate (screenshots, replays)");
    app.add_option("--seed", o.seed, "Random seed");
    app.add_option("--input", o.inputFile, "Replay a recorded input script frame by frame")->check(CLI::ExistingFile);
    app.add_option("--record", o.recordFile, "Record the player's input to this script file");
    app.add_option("--screenshot", o.screenshotFile, "Save a PNG of the last frame");
    app.add_flag("--verbose", o.verbose, "Print the debug log on the console");
    app.add_option("--platform", o.platform, "\"phone\" (back key and exit dialog, the default) or \"desktop\"")
        ->check(CLI::IsMember({"phone", "desktop"}));
    app.add_option("--save-dir", o.saveDir, "Folder of the saved progress (default: the user's data folder)");
    app.add_option("--store", o.storeFile, "Saved-progress database file (instead of <save-dir>/progress.db)");
    app.add_flag("--reset-progress", o.resetProgress, "Ask, then clear the saved progress");
    app.add_option("--log", o.logFile, "Write every line of the debug log to this file");
    app.add_option("--assets", o.assets, "Asset folder (default: the installed or source tree's assets)");
    app.add_option("--draw-from", o.drawFrom, "Draw only from this frame on (quick screenshots of late moments)")
        ->check(CLI::NonNegativeNumber);
    app.add_flag("--gles", o.gles, "Draw with OpenGL ES 3.0 (chosen by itself where desktop OpenGL 3.3 is missing)");
    app.add_flag("--fullscreen", o.fullscreen, "Start full screen, whatever the settings say (phones)");
    // One comma-separated argument gives all four values: 80,0,0,20 keeps 80 pixels clear at the
    // left and 20 at the bottom. The range check applies to each value.
    app.add_option("--safe-area", o.safeArea,
                   "Pixels a notch or system bar takes at the left,right,top,bottom edges (on-screen controls keep clear)")
        ->expected(4)
        ->delimiter(',')
        ->check(CLI::Range(0, 100000));
    app.add_flag("--watch", o.watch, "Load the running level (or scene) again each time its file is saved");
    app.add_option("--settings", o.settingsFile, "Settings file (default: $XDG_CONFIG_HOME/cellbreak/settings.toml)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help arrives here as an exception too; exit prints the help and gives 0, or prints the
        // error and gives a nonzero status.
        return app.exit(e);
    }
    return o;
}

}  // namespace desktop
