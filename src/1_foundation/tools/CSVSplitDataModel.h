#pragma once

#include <string>
#include <vector>

namespace Velmora::Tools::CSV {

// One file of a table split by column: the file, and the columns (by header name) it receives.
struct CSVSplitDataModel {
    std::string path;
    std::vector<std::string> columnsToInclude;
};

}  // namespace Velmora::Tools::CSV
