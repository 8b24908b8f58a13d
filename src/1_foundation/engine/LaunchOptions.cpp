/*
 * Turns the command line into a LaunchOptions and checks its paths against the disk. Parse reads
 * the arguments from left to right and tests how options combine only after the last one, so those
 * tests do not depend on the order they were given in; it never touches the disk. CheckPaths works
 * on the parsed result and does touch it, even making the data folder. Both stop at the first
 * problem, describe it in the error string and signal it through their return value.
 */
#include "1_foundation/engine/LaunchOptions.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <system_error>
#include <utility>

namespace Velmora::Engine {

// The span holds only the arguments themselves: a leading program name would be refused as an
// unknown argument.
std::optional<LaunchOptions> LaunchOptions::Parse(std::span<const std::string_view> args,
                                                  std::string& error) {
    LaunchOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Testing for a value here lets each branch below read args[++i] without its own bounds
        // check. An option that takes a value has to be in this list, or it could read past the
        // end when it comes last.
        const bool takesValue = arg == "--frames" || arg == "--data-dir" || arg == "--content-dir" ||
                                arg == "--screenshot" || arg == "--text-report" || arg == "--layout-report" ||
                                arg == "--replay" || arg == "--record" || arg == "--shot" ||
                                arg == "--sound-log";
        // An empty value counts as missing, because an empty path in the options means that the
        // option was not given.
        if (takesValue && (i + 1 >= args.size() || args[i + 1].empty())) {
            error = std::string(arg) + " needs a value";
            return std::nullopt;
        }
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--help") {
            options.help = true;
        } else if (arg == "--check-content") {
            options.checkContent = true;
            // Its folder is optional: the next argument, unless that is an option.
            if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
                // An empty argument does not start with "--", so it gets this far. Stored, it
                // would look the same as no folder at all.
                if (args[i + 1].empty()) {
                    error = "--check-content needs a folder, not an empty argument";
                    return std::nullopt;
                }
                // Moving i on consumes the folder, so the loop does not meet it again as an
                // unknown argument.
                options.checkContentDir = std::string(args[++i]);
            }
        } else if (arg == "--frames") {
            const std::string_view value = args[++i];
            std::int64_t frames = 0;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), frames);
            // from_chars stops at the first character it cannot use: "12x" yields 12 with end at
            // the x, so end must reach the end of the value. A number too large for 64 bits sets
            // ec instead of wrapping.
            if (ec != std::errc() || end != value.data() + value.size() || frames < 0) {
                error =
                    "--frames needs a whole number of frames, 0 or more, not \"" + std::string(value) + "\"";
                return std::nullopt;
            }
            options.frames = frames;
        } else if (arg == "--data-dir") {
            // A repeated option replaces its earlier value, here and for the other single paths;
            // --shot is the one that collects.
            options.dataDir = std::string(args[++i]);
        } else if (arg == "--content-dir") {
            options.contentDir = std::string(args[++i]);
        } else if (arg == "--screenshot") {
            options.screenshot = std::string(args[++i]);
        } else if (arg == "--text-report") {
            options.textReport = std::string(args[++i]);
        } else if (arg == "--layout-report") {
            options.layoutReport = std::string(args[++i]);
        } else if (arg == "--replay") {
            options.replay = std::string(args[++i]);
        } else if (arg == "--record") {
            options.record = std::string(args[++i]);
        } else if (arg == "--sound-log") {
            options.soundLog = std::string(args[++i]);
        } else if (arg == "--shot") {
            const std::string_view value = args[++i];
            // The first colon splits the value, so the file name may hold more of them:
            // "120:a:b.png" is frame 120 and file "a:b.png".
            const std::size_t colon = value.find(':');
            std::int64_t frame = 0;
            // Without a colon, find gives npos and substr takes the whole value; the npos test
            // below then refuses it, even if it is a plain number.
            const std::string_view number = value.substr(0, colon);
            const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), frame);
            // Refuses "shot.png" (no colon), "120:" (no file), ":shot.png" (no number),
            // "12x:shot.png" (trailing characters) and "0:shot.png" (frames count from 1).
            if (colon == std::string_view::npos || colon + 1 == value.size() || ec != std::errc() ||
                end != number.data() + number.size() || frame < 1) {
                error = "--shot needs a frame from 1 and a file, as 120:shot.png, not \"" +
                        std::string(value) + "\"";
                return std::nullopt;
            }
            options.shots.push_back({frame, std::filesystem::path(std::string(value.substr(colon + 1)))});
        } else {
            error = "unknown argument \"" + std::string(arg) + "\"";
            return std::nullopt;
        }
    }
    // frames is negative until --frames is given, so a lone --screenshot passes and only an
    // explicit 0 is refused.
    if (!options.screenshot.empty() && options.frames == 0) {
        error = "--screenshot needs at least one frame to draw, not --frames 0";
        return std::nullopt;
    }
    if (!options.textReport.empty() && options.screenshot.empty()) {
        error = "--text-report measures the screenshot's frame: it needs --screenshot";
        return std::nullopt;
    }
    if (!options.layoutReport.empty() && options.screenshot.empty()) {
        error = "--layout-report checks the screenshot's frame: it needs --screenshot";
        return std::nullopt;
    }
    if (options.checkContent) {
        // The check plays nothing, so nothing of a session goes with it.
        const std::pair<bool, const char*> played[] = {
            {options.headless, "--headless"},
            {options.frames >= 0, "--frames"},
            {!options.screenshot.empty(), "--screenshot"},
            {!options.textReport.empty(), "--text-report"},
            {!options.layoutReport.empty(), "--layout-report"},
            {!options.shots.empty(), "--shot"},
            {!options.replay.empty(), "--replay"},
            {!options.record.empty(), "--record"},
            {!options.soundLog.empty(), "--sound-log"},
            {!options.dataDir.empty(), "--data-dir"},
        };
        // The message names the first match in the table's order, not the command line's: with
        // --record and --headless both given, it names --headless.
        for (const auto& [given, name] : played) {
            if (given) {
                error = std::string("--check-content plays no game: it does not go with ") + name;
                return std::nullopt;
            }
        }
        // --content-dir is not in the table above because it may name the folder to check; only
        // two folders at once clash.
        if (!options.checkContentDir.empty() && !options.contentDir.empty()) {
            error =
                "--check-content names its folder once: give it as --check-content DIR or --content-dir DIR";
            return std::nullopt;
        }
    }
    // Sorting puts the latest shot at the back for the test below, and the stable sort keeps shots
    // of the same frame in the order given.
    std::stable_sort(options.shots.begin(), options.shots.end(),
                     [](const Shot& a, const Shot& b) { return a.frame < b.frame; });
    // The last shot stands for them all: shots at frames 30 and 120 need --frames 120 or more.
    // Without --frames the negative count is refused at once.
    if (!options.shots.empty() && (options.frames < 0 || options.shots.back().frame > options.frames)) {
        error = "--shot needs --frames to reach its frame " + std::to_string(options.shots.back().frame);
        return std::nullopt;
    }
    return options;
}

// Replaces the picture's extension in a copy of its path: "out/shot.png" gives
// "out/shot.texts.json". A name without an extension gets the suffix added.
std::filesystem::path LaunchOptions::TextReportOf(const std::filesystem::path& shot) {
    std::filesystem::path report = shot;
    return report.replace_extension(".texts.json");
}

// The suffix differs from the text report's, so the two reports of one shot do not overwrite each
// other.
std::filesystem::path LaunchOptions::LayoutReportOf(const std::filesystem::path& shot) {
    std::filesystem::path report = shot;
    return report.replace_extension(".layout.json");
}

namespace {

std::string Quoted(const std::filesystem::path& path) {
    return "\"" + path.string() + "\"";
}

// Whether the game can write `file` when it ends: a file (or nothing yet) in a writable folder.
bool CanWrite(const std::filesystem::path& file, const char* option, std::string& error) {
    // With an error_code the filesystem calls return false instead of throwing. ec itself is not
    // read, since a false answer already picks the branch.
    std::error_code ec;
    const std::string what = std::string(option) + " " + Quoted(file);
    if (std::filesystem::is_directory(file, ec)) {
        error = what + " is a folder, not a file";
        return false;
    }
    // A bare name such as "shot.png" has an empty parent path, which is no directory to the
    // library, so the current folder stands in.
    std::filesystem::path folder = file.parent_path();
    if (folder.empty()) folder = ".";
    if (!std::filesystem::is_directory(folder, ec)) {
        error = what + ": the folder " + Quoted(folder) + " does not exist";
        return false;
    }
    // An existing file needs write permission on itself. A new one needs write and search
    // permission on the folder, because an entry has to be created there.
    if (std::filesystem::exists(file, ec)) {
        if (access(file.c_str(), W_OK) != 0) {
            error = what + " cannot be written";
            return false;
        }
    } else if (access(folder.c_str(), W_OK | X_OK) != 0) {
        error = what + ": the folder " + Quoted(folder) + " cannot be written";
        return false;
    }
    return true;
}

}  // namespace

// Output files are tested without being opened or created, so an existing one keeps its content.
// An empty path means the option was not given and is skipped.
bool LaunchOptions::CheckPaths(std::string& error) const {
    std::error_code ec;
    if (!screenshot.empty() && !CanWrite(screenshot, "--screenshot", error)) return false;
    if (!textReport.empty() && !CanWrite(textReport, "--text-report", error)) return false;
    if (!layoutReport.empty() && !CanWrite(layoutReport, "--layout-report", error)) return false;
    if (!record.empty() && !CanWrite(record, "--record", error)) return false;
    if (!soundLog.empty() && !CanWrite(soundLog, "--sound-log", error)) return false;
    for (const Shot& shot : shots) {
        if (!CanWrite(shot.file, "--shot", error)) return false;
    }
    // is_directory is false for a missing path as well as for a plain file, so both get the same
    // message.
    if (!checkContentDir.empty() && !std::filesystem::is_directory(checkContentDir, ec)) {
        error = "--check-content " + Quoted(checkContentDir) + " is not a folder";
        return false;
    }
    if (!contentDir.empty() && !std::filesystem::is_directory(contentDir, ec)) {
        error = "--content-dir " + Quoted(contentDir) + " is not a folder";
        return false;
    }
    if (!dataDir.empty()) {
        // Unlike the content folders, the data folder may be missing, as it is made below; only
        // something else in its place is refused here.
        if (std::filesystem::exists(dataDir, ec) && !std::filesystem::is_directory(dataDir, ec)) {
            error = "--data-dir " + Quoted(dataDir) + " is not a folder";
            return false;
        }
        // Makes missing parent folders too. The return value is false for a folder that already
        // exists, so failure is read from ec.
        std::filesystem::create_directories(dataDir, ec);
        if (ec) {
            error = "--data-dir " + Quoted(dataDir) + " cannot be made: " + ec.message();
            return false;
        }
        // A folder that was already there leaves ec clear even when it is read-only, so its
        // permissions need their own test.
        if (access(dataDir.c_str(), W_OK | X_OK) != 0) {
            error = "--data-dir " + Quoted(dataDir) + " cannot be written";
            return false;
        }
    }
    return true;
}

// This text is written by hand rather than derived from Parse, so a new or changed option has to
// be entered in both places.
std::string LaunchOptions::Usage() {
    return "usage: velmora [--headless] [--frames N] [--screenshot FILE.png] [--text-report FILE.json]\n"
           "               [--layout-report FILE.json] [--data-dir DIR] [--content-dir DIR] [--replay "
           "SCRIPT.json] [--record "
           "SCRIPT.json]\n"
           "               [--shot N:FILE.png]... [--sound-log FILE] [--version] [--help]\n"
           "       velmora --check-content [DIR]\n"
           "  --headless         run without a window on a fixed time step\n"
           "  --frames N         stop after N frames (default: run until the game quits)\n"
           "  --screenshot FILE  draw off-screen and write the last frame to FILE as a PNG\n"
           "                     (one frame unless --frames says otherwise)\n"
           "  --text-report FILE measure the texts of the screenshot's frame (size and contrast)\n"
           "                     and write what falls short to FILE as JSON\n"
           "  --layout-report FILE  check the layout of the screenshot's frame (cut and overlapping\n"
           "                     texts, elements off their panel or the screen, panels over panels,\n"
           "                     a selection not seen) and write what it finds to FILE as JSON\n"
           "  --shot N:FILE      draw frame N off-screen to FILE as a PNG, measure its texts in FILE\n"
           "                     with \".texts.json\" and check its layout in FILE with \".layout.json\"\n"
           "                     (as often as wanted; needs --frames)\n"
           "  --data-dir DIR     keep saves and settings in DIR\n"
           "  --content-dir DIR  read the game's content from DIR\n"
           "  --replay SCRIPT    play the input script SCRIPT instead of the keyboard, mouse,\n"
           "                     touches and controllers\n"
           "  --record SCRIPT    write the session's input to SCRIPT when the game ends\n"
           "  --sound-log FILE   write every sound moment the game fires to FILE, frame by\n"
           "                     frame: what played (file, category, volume, pan) or why not\n"
           "  --check-content [DIR]  check the content in DIR (default: the content the game\n"
           "                     reads) as the content test does, print each fault as\n"
           "                     \"file: position: what\" and exit: 0 clean, 1 with faults\n"
           "  --version          print the version and exit\n"
           "  --help             print this help and exit\n";
}

}  // namespace Velmora::Engine
