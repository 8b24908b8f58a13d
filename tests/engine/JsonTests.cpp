/*
 * Checks that parsing keeps key order and number types, that parse errors give their position, and
 * that resource paths cannot leave the content folder.
 */
#include <gtest/gtest.h>

#include "engine/ContentPaths.h"
#include "engine/Json.h"

namespace Velmora::Engine {
namespace {

TEST(Json, KeepsKeyOrderAndTellsIntegersFromReals) {
    auto json = ParseJson(R"({"b": 1, "a": 1.0})", "x.json");
    ASSERT_TRUE(json.has_value());
    EXPECT_EQ(json->dump(), R"({"b":1,"a":1.0})");
    EXPECT_TRUE((*json)["b"].is_number_integer());
    EXPECT_TRUE((*json)["a"].is_number_float());
}

TEST(Json, AParseErrorNamesFileLineAndColumn) {
    std::string error;
    EXPECT_FALSE(ParseJson("{\n  \"a\": 1,\n  oops\n}", "scenes/Broken.json", &error).has_value());
    EXPECT_EQ(error.rfind("scenes/Broken.json:3:3: parse error", 0), 0u) << error;
}

TEST(ContentPaths, ResolvesResourcePathsInsideTheContentFolderOnly) {
    ContentPaths::SetRoot("/game/content");
    EXPECT_EQ(ContentPaths::Resolve("Wwise/WwiseEventLinks"), "/game/content/Wwise/WwiseEventLinks.json");
    EXPECT_TRUE(ContentPaths::Resolve("../secrets").empty());
    EXPECT_TRUE(ContentPaths::Resolve("/etc/passwd").empty());
    EXPECT_TRUE(ContentPaths::Resolve("").empty());
    // The root is shared by the whole process, so it must not stay set for later tests.
    ContentPaths::Reset();
}

}  // namespace
}  // namespace Velmora::Engine
