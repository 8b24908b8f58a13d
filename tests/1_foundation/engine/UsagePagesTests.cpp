#include "1_foundation/engine/LaunchOptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Engine {
namespace {

using Options = std::set<std::string>;

std::vector<std::string> PageLines(const std::string& _text) {
    std::vector<std::string> lines;
    std::istringstream in(_text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Every "--option" a line names; roff writes its dashes "\-".
void AddOptions(std::string _line, Options& _options) {
    for (std::size_t at = _line.find("\\-"); at != std::string::npos; at = _line.find("\\-", at))
        _line.erase(at, 1);
    static const std::regex option("--[a-z][a-z-]*[a-z]");
    for (std::sregex_iterator it(_line.begin(), _line.end(), option), end; it != end; ++it)
        _options.insert(it->str());
}

// The usage's synopsis (its lines above the first option's) and the options it describes.
struct Usage {
    Options synopsis;
    Options described;
};

Usage ReadUsage(const std::string& _text) {
    Usage usage;
    bool inList = false;
    for (const std::string& line : PageLines(_text)) {
        inList = inList || line.starts_with("  --");
        if (!inList) AddOptions(line, usage.synopsis);
        if (line.starts_with("  --")) AddOptions(line.substr(0, line.find(' ', 2)), usage.described);
    }
    return usage;
}

std::string ReadPage(const std::filesystem::path& _page) {
    std::ifstream in(std::filesystem::path(VELMORA_SOURCE_DIR) / _page);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The man page: its SYNOPSIS, and the option each entry of OPTIONS (the line after ".TP") is for.
Usage ReadManPage(const std::string& _text) {
    Usage page;
    std::string section;
    bool entryHead = false;
    for (const std::string& line : PageLines(_text)) {
        if (line.starts_with(".SH ")) {
            section = line.substr(4);
            continue;
        }
        if (section == "SYNOPSIS") AddOptions(line, page.synopsis);
        if (section == "OPTIONS" && entryHead) AddOptions(line.substr(0, line.find(' ', 4)), page.described);
        entryHead = line == ".TP";
    }
    return page;
}

// The command-line page: each option's item starts "- `--option".
Usage ReadCommandLinePage(const std::string& _text) {
    Usage page;
    bool inSynopsis = false;
    for (const std::string& line : PageLines(_text)) {
        if (line.starts_with("    velmora")) inSynopsis = true;
        if (inSynopsis && !line.starts_with("    ")) inSynopsis = false;
        if (inSynopsis) AddOptions(line, page.synopsis);
        if (line.starts_with("- `--")) AddOptions(line.substr(0, line.find('`', 3)), page.described);
    }
    return page;
}

void ExpectSame(const Options& _page, const Options& _usage, const std::string& _what) {
    for (const std::string& option : _usage)
        EXPECT_TRUE(_page.contains(option)) << _what << " leaves out " << option << ", which --help names";
    for (const std::string& option : _page)
        EXPECT_TRUE(_usage.contains(option)) << _what << " names " << option << ", which --help does not";
}

// The man page and the command-line reference say what --help says: the same synopsis, and an
// entry for each option it describes, no more.
TEST(UsagePages, NameTheOptionsTheUsageNames) {
    const Usage usage = ReadUsage(LaunchOptions::Usage());
    ASSERT_TRUE(usage.synopsis.contains("--check-content"));
    ASSERT_TRUE(usage.described.contains("--headless"));
    struct Page {
        std::filesystem::path path;
        Usage (*read)(const std::string&);
    };
    for (const Page& page :
         {Page{"packaging/velmora.6.in", &ReadManPage}, Page{"docs/CommandLine.md", &ReadCommandLinePage}}) {
        const std::string text = ReadPage(page.path);
        ASSERT_FALSE(text.empty()) << page.path << " is missing";
        const Usage documented = page.read(text);
        ExpectSame(documented.synopsis, usage.synopsis, page.path.string() + "'s synopsis");
        ExpectSame(documented.described, usage.described, page.path.string() + "'s options");
    }
}

// The reading itself: an option missing from a page, or one it names that the usage lacks, shows.
TEST(UsagePages, AManPageThatDriftsFromTheUsageIsNoticed) {
    const Usage page = ReadManPage(
        ".SH SYNOPSIS\n.B velmora\n.RB [ \\-\\-headless ]\n"
        ".SH OPTIONS\n.TP\n.B \\-\\-headless\nRun without a window,\n"
        "unlike \\-\\-frames here.\n.TP\n.BI \\-\\-old\\-option \" N\"\n");
    EXPECT_EQ(page.synopsis, (Options{"--headless"}));
    EXPECT_EQ(page.described, (Options{"--headless", "--old-option"}));
}

}  // namespace
}  // namespace Velmora::Engine
