#pragma once

#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/JsonRecord.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

namespace Velmora::TestSupport {

// A squadron read from a JSON object, as content gives one ({"id": "x", "type": 1, ...}).
inline std::shared_ptr<Fight::SquadronDefinition> SquadronFromJson(std::string_view _json) {
    auto squadron = std::make_shared<Fight::SquadronDefinition>();
    std::vector<std::string> errors;
    const bool read = Engine::JsonRecord::FromJson(Engine::Json::parse(_json), *squadron, &errors);
    EXPECT_TRUE(read) << (errors.empty() ? std::string() : errors.front());
    return squadron;
}

}  // namespace Velmora::TestSupport
