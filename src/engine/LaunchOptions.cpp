/*
 * Turns command-line arguments into a LaunchOptions value, or into one error message at the first
 * argument that does not fit. Parse walks the list once, and options that take a value consume the
 * following argument as well. Usage holds the matching help text, which is written by hand and has
 * to be kept in step with Parse.
 */
#include "engine/LaunchOptions.h"

#include <charconv>

namespace Velmora::Engine {

// The list must not include the program name, since it would be rejected as an unknown argument.
// When an option is repeated, the last value wins.
std::optional<LaunchOptions> LaunchOptions::Parse(std::span<const std::string_view> args,
                                                  std::string& error) {
    LaunchOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // This check guarantees that a non-empty next argument exists, which lets the branches
        // below read args[++i] without a bounds test. A new option with a value must be listed
        // here too.
        const bool takesValue = arg == "--frames" || arg == "--data-dir" || arg == "--content-dir" || arg == "--screenshot" ||
                               arg == "--replay" || arg == "--record";
        if (takesValue && (i + 1 >= args.size() || args[i + 1].empty())) {
            error = std::string(arg) + " needs a value";
            return std::nullopt;
        }
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--frames") {
            const std::string_view value = args[++i];
            std::int64_t frames = 0;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), frames);
            // The number must fill the whole value: "12x" parses as 12 but stops before the x, so
            // it is refused. Negative numbers and those too large for 64 bits are refused as well,
            // while 0 is accepted.
            if (ec != std::errc() || end != value.data() + value.size() || frames < 0) {
                error =
                    "--frames needs a whole number of frames, 0 or more, not \"" + std::string(value) + "\"";
                return std::nullopt;
            }
            options.frames = frames;
        } else if (arg == "--data-dir") {
            options.dataDir = std::string(args[++i]);
        } else if (arg == "--content-dir") {
            options.contentDir = std::string(args[++i]);
        } else if (arg == "--screenshot") {
            options.screenshot = std::string(args[++i]);
        } else if (arg == "--replay") {
            options.replay = std::string(args[++i]);
        } else if (arg == "--record") {
            options.record = std::string(args[++i]);
        } else {
            error = "unknown argument \"" + std::string(arg) + "\"";
            return std::nullopt;
        }
    }
    return options;
}

std::string LaunchOptions::Usage() {
    return "usage: velmora [--headless] [--frames N] [--screenshot FILE.png] [--data-dir DIR] [--content-dir DIR]\n"
           "               [--replay SCRIPT.json] [--record SCRIPT.json] [--version]\n"
           "  --headless         run without a window on a fixed time step\n"
           "  --frames N         stop after N frames (default: run until the game quits)\n"
           "  --screenshot FILE  draw off-screen and write the last frame to FILE as a PNG\n"
           "                     (one frame unless --frames says otherwise)\n"
           "  --data-dir DIR     keep saves and settings in DIR\n"
           "  --content-dir DIR  read the game's content from DIR\n"
           "  --replay SCRIPT    play the input script SCRIPT instead of the keyboard, mouse,\n"
           "                     touches and controllers\n"
           "  --record SCRIPT    write the session's input to SCRIPT when the game ends\n"
           "  --version          print the version and exit\n";
}

}  // namespace Velmora::Engine
