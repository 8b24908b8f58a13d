#pragma once

#include <cstdio>
#include <filesystem>

namespace Velmora::App {

// `velmora --check-content [DIR]`: the content check a content author runs without the test
// binary. Loads the content folder and runs the checks the content test runs (one checker,
// PlayerStatus::ContentCheck), prints each fault as "file: position: what" and a summary.
class ContentCheckCommand {
public:
    // The exit status: 0 when the content holds together, 1 with faults.
    static int Run(const std::filesystem::path& _contentDir, std::FILE* _out = stdout);
};

}  // namespace Velmora::App
