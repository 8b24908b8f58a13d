#pragma once

#include "support/LogCapture.h"

#include "engine/Json.h"
#include "engine/JsonRecord.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::TestSupport {

// A tuning record read from a JSON text; every report of the reader fails the test.
template <class T>
T RecordFromJson(std::string_view _text) {
    T record;
    std::string error;
    const auto json = Engine::ParseJson(_text, "inline", &error);
    EXPECT_TRUE(json.has_value()) << error;
    if (!json) return record;
    std::vector<std::string> errors;
    EXPECT_TRUE(Engine::JsonRecord::FromJson(*json, record, &errors)) << ::testing::PrintToString(errors);
    return record;
}

// The text of tests/definitions/data/tuning/<_name>.json.
inline std::string TuningFixtureText(std::string_view _name) {
    std::ifstream file(std::string(VELMORA_TEST_DATA_DIR) + "/tuning/" + std::string(_name) + ".json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace Velmora::TestSupport
