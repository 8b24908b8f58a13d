#include "architecture/IncludeCheck.h"

#include <algorithm>
#include <fstream>
#include <regex>

namespace Velmora::Architecture {

namespace fs = std::filesystem;

std::vector<std::string> IncludeCheck::Run(const fs::path& _root, const LayerTable& _table) {
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_root)) {
        const fs::path extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp"))
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());

    const std::string rootName = _root.filename().string();
    std::vector<std::string> problems;
    for (const fs::path& file : files) {
        const fs::path relative = fs::relative(file, _root);
        const std::string shown = rootName + "/" + relative.generic_string();
        const std::optional<std::string> from = _table.UnitOf(relative.parent_path().generic_string());
        if (!from) {
            problems.push_back(shown + ": its folder has no line in the layer table");
            continue;
        }
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            std::smatch match;
            if (!std::regex_search(line, match, include)) continue;
            fs::path target = match[1].str();
            if (!fs::exists(_root / target)) {
                const fs::path beside = relative.parent_path() / target;
                if (!fs::exists(_root / beside)) continue;
                target = beside;
            }
            target = target.lexically_normal();
            const std::optional<std::string> to = _table.UnitOf(target.parent_path().generic_string());
            if (to && _table.MayUse(*from, *to)) continue;
            problems.push_back(shown + " includes " + rootName + "/" + target.generic_string() + ": " +
                               *from + " may not use " + (to ? *to : target.parent_path().generic_string()));
        }
    }
    return problems;
}

}  // namespace Velmora::Architecture
