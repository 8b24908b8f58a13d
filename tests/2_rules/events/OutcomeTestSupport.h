#pragma once

#include "1_foundation/definitions/DefinitionsTestSupport.h"
#include "2_rules/events/FakeOutcomeRun.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/OutcomeDatabase.h"
#include "1_foundation/definitions/OutcomeDefinition.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/JsonRecord.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::TestSupport {

// A configuration read from a JSON text (fields left out keep their defaults); every report of
// the reader fails the test.
inline std::shared_ptr<Configuration> ConfigurationFromJson(std::string_view _text) {
    auto configuration = std::make_shared<Configuration>();
    std::string error;
    const auto json = Engine::ParseJson(_text, "inline", &error);
    EXPECT_TRUE(json.has_value()) << error;
    if (!json) return configuration;
    std::vector<std::string> errors;
    EXPECT_TRUE(Engine::JsonRecord::FromJson(*json, *configuration, &errors))
        << ::testing::PrintToString(errors);
    return configuration;
}

// An outcome definition made by code.
inline std::shared_ptr<Outcomes::OutcomeDefinition> MakeOutcome(
    std::string _id, std::initializer_list<Outcomes::OutcomeItemGenerator> _generators) {
    auto outcome = MakeDefinition<Outcomes::OutcomeDefinition>(std::move(_id));
    for (const auto& generator : _generators) outcome->AddGenerator(generator);
    return outcome;
}

}  // namespace Velmora::TestSupport
