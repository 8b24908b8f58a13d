/*
 * Reads the quoted includes of a source tree and holds them against a table of which folder may
 * use which. One scan gathers both the includes the table does not allow and the folder pairs that
 * really occur. Run returns the former; UnusedEdges goes the other way and returns the permissions
 * in the table that no include needs.
 */
#include "architecture/IncludeCheck.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <utility>

namespace Velmora::Architecture {

namespace fs = std::filesystem;

namespace {

struct Scan {
    std::vector<std::string> problems;
    // The (from, to) pairs of table folders some include of `from` uses, `to` another folder.
    std::set<std::pair<std::string, std::string>> used;
};

Scan ScanIncludes(const fs::path& _root, const LayerTable& _table) {
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_root)) {
        const fs::path extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp"))
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());

    const std::string rootName = _root.filename().string();
    Scan scan;
    for (const fs::path& file : files) {
        const fs::path relative = fs::relative(file, _root);
        const std::string shown = rootName + "/" + relative.generic_string();
        // A file whose folder the table does not know is reported once and its includes are not
        // read, since there is no layer to judge them by.
        const std::optional<std::string> from = _table.UnitOf(relative.parent_path().generic_string());
        if (!from) {
            scan.problems.push_back(shown + ": its folder has no line in the layer table");
            continue;
        }
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            std::smatch match;
            if (!std::regex_search(line, match, include)) continue;
            fs::path target = match[1].str();
            // Looked up from the root first, then beside the including file; a header found in
            // neither place is skipped.
            if (!fs::exists(_root / target)) {
                const fs::path beside = relative.parent_path() / target;
                if (!fs::exists(_root / beside)) continue;
                target = beside;
            }
            // Resolves `..`, so ui/../game/Run.h is judged as a file of game, not of ui.
            target = target.lexically_normal();
            const std::optional<std::string> to = _table.UnitOf(target.parent_path().generic_string());
            // Recorded before the permission test, so a forbidden include counts as use too.
            if (to && *to != *from) scan.used.emplace(*from, *to);
            if (to && _table.MayUse(*from, *to)) continue;
            scan.problems.push_back(shown + " includes " + rootName + "/" + target.generic_string() + ": " +
                                    *from + " may not use " +
                                    (to ? *to : target.parent_path().generic_string()));
        }
    }
    return scan;
}

}  // namespace

std::vector<std::string> IncludeCheck::Run(const fs::path& _root, const LayerTable& _table) {
    return ScanIncludes(_root, _table).problems;
}

std::vector<std::string> IncludeCheck::UnusedEdges(const fs::path& _root, const LayerTable& _table) {
    const Scan scan = ScanIncludes(_root, _table);
    std::vector<std::string> unused;
    for (const LayerTable::Layer& layer : _table.Layers()) {
        for (const std::string& use : layer.uses) {
            // Names are compared exactly, so `uses` has to spell a folder as UnitOf returns it.
            if (!scan.used.contains({layer.folder, use}))
                unused.push_back(layer.folder + " builds on " + use + ", but no include of " + layer.folder +
                                 " uses " + use);
        }
    }
    return unused;
}

}  // namespace Velmora::Architecture
