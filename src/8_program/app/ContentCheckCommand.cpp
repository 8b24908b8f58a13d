#include "8_program/app/ContentCheckCommand.h"
#include "8_program/app/ShippedFiles.h"

#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/SceneManager.h"
#include "2_rules/playerstatus/ContentCheck.h"

#include <string>
#include <vector>

namespace Velmora::App {

int ContentCheckCommand::Run(const std::filesystem::path& _contentDir, std::FILE* _out) {
    std::vector<std::string> warnings;
    std::vector<std::string> faults = PlayerStatus::ContentCheck::CheckFolder(_contentDir, &warnings);
    // The files read as the game plays, in the folder the check has taken as the content's root.
    for (std::string& fault : ShippedFiles::CheckPlayFiles()) faults.push_back(std::move(fault));
    for (const std::string& fault : faults) std::fprintf(_out, "%s\n", fault.c_str());
    // Warnings are told, and do not fail the check.
    for (const std::string& warning : warnings) std::fprintf(_out, "warning: %s\n", warning.c_str());
    if (faults.empty()) {
        std::fprintf(_out, "velmora: the content in %s holds together: no fault\n",
                     _contentDir.string().c_str());
    } else {
        std::fprintf(_out, "velmora: the content in %s has %zu fault%s\n", _contentDir.string().c_str(),
                     faults.size(), faults.size() == 1 ? "" : "s");
    }
    // What the check loaded goes with it.
    Engine::SceneManager::Reset();
    Engine::Assets::Reset();
    Engine::ContentPaths::Reset();
    return faults.empty() ? 0 : 1;
}

}  // namespace Velmora::App
