#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {

// What the `velmora` command line asks for:
//   velmora [--headless] [--frames N] [--screenshot FILE.png] [--text-report FILE.json]
//           [--layout-report FILE.json] [--data-dir DIR] [--content-dir DIR] [--replay SCRIPT.json]
//           [--record SCRIPT.json] [--shot N:FILE.png]... [--sound-log FILE] [--version] [--help]
//   velmora --check-content [DIR]
struct LaunchOptions {
    bool headless = false;
    bool version = false;
    bool help = false;
    // Frames to run; negative runs until the game quits.
    std::int64_t frames = -1;
    // Where saves and settings go; empty for the usual place.
    std::filesystem::path dataDir;
    // Where the content is; empty for the default.
    std::filesystem::path contentDir;
    // Where to write the last frame as a PNG (drawn off-screen, without a window); empty for none.
    std::filesystem::path screenshot;
    // Where to write the measure of the last frame's texts (their sizes and contrast, as the art
    // direction asks them) as JSON; only with a screenshot; empty for none.
    std::filesystem::path textReport;
    // Where to write the layout check of the last frame (cut and overlapping texts, elements off
    // their panel or the screen, panels over panels) as JSON; only with a screenshot; empty for none.
    std::filesystem::path layoutReport;
    // A frame drawn on the way, at the end of frame `frame` (counted from 1), to `file` as a PNG,
    // its texts measured and its layout checked beside it (the same name with ".texts.json" and
    // ".layout.json"). One run can take many, so
    // a replay need not be played again from the start for each picture.
    struct Shot {
        std::int64_t frame = 0;
        std::filesystem::path file;
    };
    // In the order of their frames.
    std::vector<Shot> shots;
    // An input script to play instead of the devices' input; empty for none.
    std::filesystem::path replay;
    // Where to write the session's input as an input script when the game ends; empty for none.
    std::filesystem::path record;
    // Where to write the log of every sound moment fired, by frame; empty for none.
    std::filesystem::path soundLog;
    // Check a content folder as the content test does, instead of playing: the folder given
    // (empty: the one the game would read, --content-dir included).
    bool checkContent = false;
    std::filesystem::path checkContentDir;

    // Reads the arguments after the program name. On a bad or unknown argument, or arguments that
    // cannot go together, returns nothing and sets `error`.
    static std::optional<LaunchOptions> Parse(std::span<const std::string_view> args, std::string& error);
    static std::string Usage();
    // Where a shot's texts are measured: beside it, with ".texts.json".
    static std::filesystem::path TextReportOf(const std::filesystem::path& shot);
    // Where a shot's layout is checked: beside it, with ".layout.json".
    static std::filesystem::path LayoutReportOf(const std::filesystem::path& shot);

    // Checks the paths before the game starts, so that nothing fails after the frames have run:
    // the screenshot, the text report, the recording and the sound log can be written (their folder exists
    // and is writable, they are not folders), the content folder (and the folder to check) is a folder, and
    // the data folder is a folder, made when missing. False with the reason otherwise.
    bool CheckPaths(std::string& error) const;
};

}  // namespace Velmora::Engine
