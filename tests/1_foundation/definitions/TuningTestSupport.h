#pragma once

#include "support/LogCapture.h"

#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/JsonRecord.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::TestSupport {

// Reads a JSON text into a record; every report of the reader fails the test.
template <class T>
void ReadRecordFromJson(std::string_view _text, T& _record) {
    std::string error;
    const auto json = Engine::ParseJson(_text, "inline", &error);
    EXPECT_TRUE(json.has_value()) << error;
    if (!json) return;
    std::vector<std::string> errors;
    EXPECT_TRUE(Engine::JsonRecord::FromJson(*json, _record, &errors)) << ::testing::PrintToString(errors);
}

// A tuning record read from a JSON text; every report of the reader fails the test.
template <class T>
T RecordFromJson(std::string_view _text) {
    T record;
    ReadRecordFromJson(_text, record);
    return record;
}

// The same for records that cannot be copied (the configuration root).
template <class T>
std::shared_ptr<T> SharedRecordFromJson(std::string_view _text) {
    auto record = std::make_shared<T>();
    ReadRecordFromJson(_text, *record);
    return record;
}

// The text of tests/1_foundation/definitions/data/tuning/<_name>.json.
inline std::string TuningFixtureText(std::string_view _name) {
    std::ifstream file(std::string(VELMORA_TEST_DATA_DIR) + "/tuning/" + std::string(_name) + ".json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace Velmora::TestSupport
