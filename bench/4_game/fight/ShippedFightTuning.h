#pragma once

#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/JsonRecord.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace Velmora::Fight {

// The shipped fight tuning, so that a benchmark's battlefield runs on the delays and ranges of the
// game (a battlefield without tuning reports every lookup of it).
inline std::shared_ptr<FightConfiguration> ShippedFightConfiguration() {
    auto configuration = std::make_shared<FightConfiguration>();
    std::ifstream file(std::string(VELMORA_CONTENT_DIR) + "/Configuration.json");
    std::stringstream text;
    text << file.rdbuf();
    if (const auto json = Engine::ParseJson(text.str(), "Configuration.json")) {
        if (json->contains("fightConfiguration"))
            Engine::JsonRecord::FromJson((*json)["fightConfiguration"], *configuration);
    }
    return configuration;
}

}  // namespace Velmora::Fight
