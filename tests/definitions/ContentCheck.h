#pragma once

#include <string>
#include <vector>

namespace Velmora {
class Configuration;
}

namespace Velmora::TestSupport {

// Checks a loaded configuration the way the shipped pack must hold together: no null entry and no
// duplicate id in any database, every id a definition or the tuning names resolves in its database,
// every filter text parses without a report and names only existing filters, an enemy filter of a
// fight finds a battleship and a named filter whose author asked for it keeps a definition of its
// kind, the fight data of every dialog's fight trigger and every outcome's Fight item reads without a
// rejected tag, and the EN and FR packs hold the text keys of the definitions. Anything logged while
// checking is a problem too. Each problem names its file and position ("definitions/Fights.json:
// entries[2].aiConfigurationId: no AiConfigs definition 'x'").
class ContentCheck {
public:
    static std::vector<std::string> Run(const Configuration& _configuration);
};

}  // namespace Velmora::TestSupport
