/*
 * Covers the parsing layer, from key order and number kinds to error positions and limits on
 * depth, size and number range, and then the mapping of resource names to content files. Parse
 * failures come back as an empty optional with a message, or as an exception from the throwing
 * variant.
 */
#include <gtest/gtest.h>

#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/JsonReading.h"

#include <stdexcept>

namespace Velmora::Engine {
namespace {

TEST(Json, KeepsKeyOrderAndTellsIntegersFromReals) {
    auto json = ParseJson(R"({"b": 1, "a": 1.0})", "x.json");
    ASSERT_TRUE(json.has_value());
    // The key b stays ahead of a, which storage sorted by key would reverse.
    EXPECT_EQ(json->dump(), R"({"b":1,"a":1.0})");
    EXPECT_TRUE((*json)["b"].is_number_integer());
    EXPECT_TRUE((*json)["a"].is_number_float());
}

TEST(Json, AParseErrorNamesFileLineAndColumn) {
    std::string error;
    EXPECT_FALSE(ParseJson("{\n  \"a\": 1,\n  oops\n}", "scenes/Broken.json", &error).has_value());
    // rfind with position 0 tests for a prefix, so the parser's own wording after it may vary.
    EXPECT_EQ(error.rfind("scenes/Broken.json:3:3: parse error", 0), 0u) << error;
}

// A depth of 2 gives [[]].
std::string NestedArrays(std::size_t _depth) {
    return std::string(_depth, '[') + std::string(_depth, ']');
}

TEST(Json, TheReadingRefusesDeepNestingHugeNumbersAndOversizedTextsWithTheirPlace) {
    // The brackets are string content, so a depth check that merely counted characters would
    // wrongly refuse this text.
    const std::string deepInString = "[\"" + std::string(5000, '[') + "\"]";
    const struct {
        const char* what;
        std::string text;
        // 0 sets no size limit, as the 5004 bytes of deepInString are accepted with it.
        std::size_t maxBytes;
        const char* error;  // nullptr: the text is read
    } cases[] = {
        {"the deepest nesting allowed", NestedArrays(kMaxJsonDepth), 0, nullptr},
        {"one level deeper", NestedArrays(kMaxJsonDepth + 1), 0,
         "f.json:1:257: nested deeper than 256 levels"},
        {"a hundred thousand levels", NestedArrays(100000), 0, "f.json:1:257: nested deeper than 256 levels"},
        {"objects count as levels", std::string(300, '{'), 0, "f.json:1:257: nested deeper than 256 levels"},
        {"brackets inside a text do not", deepInString, 0, nullptr},
        {"a real beyond a double", "{\"a\": [1, 1e309]}", 0, "f.json:1:11: number out of range: 1e309"},
        {"a negative one", "-1E400", 0, "f.json:1:1: number out of range: -1E400"},
        {"four hundred digits", std::string(400, '9'), 0, "f.json:1:1: number out of range: 9999"},
        {"a tiny real is zero", "1e-400", 0, nullptr},
        {"a text over its size", "[1, 2, 3]", 8, "f.json: 9 bytes, more than the 8 this file may hold"},
        {"a text at its size", "[1, 2, 3]", 9, nullptr},
    };
    // The 300 opening braces are already malformed at column 2, yet the depth error at column 257
    // is expected, so depth is judged ahead of grammar. Number positions point at the first
    // character: in {"a": [1, 1e309]} that is column 11.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        const std::optional<Json> json =
            ParseJsonWithin(c.text, "f.json", JsonLimits{kMaxJsonDepth, c.maxBytes}, &error);
        if (c.error == nullptr) {
            EXPECT_TRUE(json.has_value()) << error;
        } else {
            EXPECT_FALSE(json.has_value());
            // Compares the beginning only, which lets the 400-digit case list just its first four
            // digits.
            EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        }
    }
    // The plain reading holds the same limits; the throwing one reports the same text.
    EXPECT_FALSE(ParseJson(NestedArrays(100000), "f.json").has_value());
    try {
        ParseJsonOrThrow("1e309", "save document");
        // Reached only if nothing was thrown; without it a silent success would pass.
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "save document:1:1: number out of range: 1e309");
    }
}

TEST(ContentPaths, ResolvesResourcePathsInsideTheContentFolderOnly) {
    // The root is static state shared by the whole process, so Reset below must run before other
    // tests. The EXPECT checks in between do not return early on failure.
    ContentPaths::SetRoot("/game/content");
    EXPECT_EQ(ContentPaths::Resolve("Wwise/WwiseEventLinks"), "/game/content/Wwise/WwiseEventLinks.json");
    // A refused path gives an empty result: one that climbs out with "..", an absolute one, and
    // the empty name.
    EXPECT_TRUE(ContentPaths::Resolve("../secrets").empty());
    EXPECT_TRUE(ContentPaths::Resolve("/etc/passwd").empty());
    EXPECT_TRUE(ContentPaths::Resolve("").empty());
    ContentPaths::Reset();
}

}  // namespace
}  // namespace Velmora::Engine
