/*
 * Checks the conversion between C++ records and JSON in both directions, using small records whose
 * Visit template lists their fields. ToJson builds a value from a record; FromJson fills an
 * existing record from parsed text, collects path-prefixed messages and returns whether the read
 * was free of them. The reading tests start from records with known, partly non-default values, so
 * a field that was left alone can be told from one that was reset. Faulty input is expected to
 * give both a message and a defined resulting value, and the table tests compare the two for each
 * case.
 */
#include <gtest/gtest.h>

#include "1_foundation/engine/AssetReference.h"
#include "1_foundation/engine/JsonRecord.h"
#include "FilesTestSupport.h"

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Velmora::Engine {
namespace {

using Testing::LogCapture;

// The numbers are the stored form: Weapon is written as 1, and the name "weapon" is refused on
// reading. Renumbering an enumerator changes what existing JSON means.
enum class DockType { Squadron = 0, Weapon = 1, Officer = 2 };

struct OfficerRecord {
    std::string officerKey;
    bool isInjured = false;
    int seed = 0;
    DockType dockType = DockType::Squadron;
    float power = 0.0f;
    double ratio = 0.0;
    std::optional<std::string> skin;
    std::optional<int> growingLevel;
    std::vector<int> docks;
    AssetReference portrait;

    // One template serves both directions, with v deciding whether a field is written or read. The
    // call order sets the key order in the output and also the order of read errors: a bad
    // dockType is reported before bad docks even when the text has docks first.
    template <class V>
    void Visit(V& v) {
        v("officerKey", officerKey);
        v("isInjured", isInjured);
        v("seed", seed);
        v("dockType", dockType);
        v("power", power);
        v("ratio", ratio);
        v("skin", skin);
        // Without the option an empty optional is written as null, as skin is; with it the key
        // disappears.
        v("growingLevel", growingLevel, JsonFieldOption::OmitWhenEmpty);
        v("docks", docks);
        v("portrait", portrait);
    }
    // Member-wise equality lets the tests compare a whole record at once, so a newly added field
    // joins the round-trip and left-alone checks by itself.
    bool operator==(const OfficerRecord&) const = default;
};

struct CrewRecord {
    std::vector<OfficerRecord> officers;
    std::optional<OfficerRecord> leader;
    // 64 bits wide so that a count such as 5000000000, beyond a 32-bit int, survives writing and
    // reading.
    std::int64_t generationCount = 0;

    template <class V>
    void Visit(V& v) {
        v("officers", officers);
        v("leader", leader);
        v("generationCount", generationCount);
    }
    bool operator==(const CrewRecord&) const = default;
};

// Failures print records as their JSON.
void PrintTo(const OfficerRecord& o, std::ostream* os) {
    *os << JsonRecord::ToJson(o).dump();
}
// googletest finds these overloads by argument-dependent lookup, so they have to stay in the
// namespace of the records.
void PrintTo(const CrewRecord& c, std::ostream* os) {
    *os << JsonRecord::ToJson(c).dump();
}

OfficerRecord SampleOfficer() {
    OfficerRecord o;
    o.officerKey = "officer-vadar";
    o.isInjured = true;
    // Differs from the default 0, so a test can tell a seed that was kept from one that was reset.
    o.seed = -7;
    o.dockType = DockType::Weapon;
    // 0.1f widened to double is about 0.10000000149, yet the expected text is 0.1. The writer
    // therefore has to format a float with float precision.
    o.power = 0.1f;
    o.ratio = 1.0;
    o.docks = {2, 0};
    o.portrait = AssetReference("sprites/officers/Vadar");
    return o;
}

// The exact text is compared, so key order, 1.0 keeping its fraction, the enum as a number and the
// 64-bit count are all pinned together.
TEST(JsonRecord, WritesFieldsInDeclarationOrderWithIntegersAndRealsApart) {
    CrewRecord crew;
    crew.officers.push_back(SampleOfficer());
    crew.officers[0].growingLevel = 3;
    crew.leader = std::nullopt;
    crew.generationCount = 5'000'000'000;

    EXPECT_EQ(JsonRecord::ToJson(crew).dump(),
              R"({"officers":[{"officerKey":"officer-vadar","isInjured":true,"seed":-7,"dockType":1,)"
              R"("power":0.1,"ratio":1.0,"skin":null,"growingLevel":3,"docks":[2,0],)"
              R"("portrait":"sprites/officers/Vadar"}],"leader":null,"generationCount":5000000000})");

    // An empty optional marked OmitWhenEmpty is left out; a plain one is written as null.
    const Json officer = JsonRecord::ToJson(OfficerRecord{});
    EXPECT_FALSE(officer.contains("growingLevel"));
    EXPECT_TRUE(officer.at("skin").is_null());
    EXPECT_EQ(officer.at("power").dump(), "0.0");
}

TEST(JsonRecord, WritesNonFiniteRealsAsZeroAndReportsThem) {
    for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()}) {
        // A new capture for each value keeps the count of one message per conversion exact.
        LogCapture log;
        log.Allow("A non-finite number cannot be written to JSON;");
        CrewRecord crew;
        // The bad value sits in the second officer so that the reported path, officers[1].power,
        // has to carry the right index.
        crew.officers.resize(2);
        crew.officers[1].power = bad;
        const Json json = JsonRecord::ToJson(crew);
        EXPECT_EQ(json.at("officers").at(1).at("power").dump(), "0.0");
        // Stops the test here if the count is wrong, since the next lines index messages[0].
        ASSERT_EQ(log.messages.size(), 1u);
        EXPECT_EQ(log.messages[0].type, LogType::Assert);
        EXPECT_NE(log.messages[0].text.find("officers[1].power"), std::string::npos) << log.messages[0].text;
    }
}

TEST(JsonRecord, ReadsBackWhatItWrites) {
    CrewRecord crew;
    crew.officers = {SampleOfficer(), OfficerRecord{}};
    crew.officers[1].skin = "skin-vadar-classic";
    // Has more digits than a float holds, so the written text must be precise enough to give back
    // the identical float for the equality check.
    crew.officers[1].power = 123456.789f;
    crew.leader = SampleOfficer();
    crew.leader->growingLevel = 2;
    crew.generationCount = 5'000'000'000;

    const auto text = JsonRecord::ToJson(crew).dump(2);
    CrewRecord read;
    std::vector<std::string> errors;
    // The streamed errors[0] is evaluated when the assertion fails, so the empty list of a
    // successful read is not indexed.
    ASSERT_TRUE(JsonRecord::FromJson(*ParseJson(text, "crew.json"), read, &errors)) << errors[0];
    EXPECT_EQ(read, crew);
}

// What a reader starts from: a missing field must leave these values alone.
OfficerRecord PresetOfficer() {
    OfficerRecord o = SampleOfficer();
    // SampleOfficer leaves skin empty; filling it makes the null case below show a real change.
    o.skin = "skin-vadar-grand-admiral";
    return o;
}

TEST(JsonRecord, ReadingReportsEveryFaultAndKeepsGoing) {
    struct Case {
        const char* json;
        std::vector<std::string> errors;
        // A plain function pointer suffices because the lambdas in the table capture nothing.
        void (*check)(const OfficerRecord&);
    };
    const Case cases[] = {
        {R"({})", {}, [](const OfficerRecord& o) { EXPECT_EQ(o, PresetOfficer()); }},
        // null empties an optional; absence (above) leaves it alone.
        {R"({"skin": null, "growingLevel": 4})",
         {},
         [](const OfficerRecord& o) {
             EXPECT_FALSE(o.skin.has_value());
             EXPECT_EQ(o.growingLevel, 4);
         }},
        // A real loses its fraction in an integer field (reported); an integer fits a real field.
        {R"({"seed": 2.7, "power": 3})",
         {"seed: expected an integer, got the real 2.7; read as 2"},
         [](const OfficerRecord& o) {
             // The fraction is cut off, not rounded: 2.7 becomes 2.
             EXPECT_EQ(o.seed, 2);
             EXPECT_EQ(o.power, 3.0f);
         }},
        {R"({"seed": 5000000000})",
         {"seed: 5000000000 is out of range; read as 705032704"},
         [](const OfficerRecord& o) { EXPECT_EQ(o.seed, 705032704); }},
        {R"({"seed": 1e30, "power": 1e300})",
         {"seed: expected an integer, got the real 1e+30, out of range", "power: 1e+300 is out of range"},
         [](const OfficerRecord& o) {
             // An integer too large for int wraps, 5000000000 - 4294967296 = 705032704 in the case
             // above, but a real too large for int leaves the field as it was. The same holds for
             // 1e300, which fits a double but not the float power.
             EXPECT_EQ(o.seed, -7);
             EXPECT_EQ(o.power, 0.1f);
         }},
        {R"({"officerKey": 3, "isInjured": 1, "docks": {"a": 1}, "portrait": null, "dockType": "weapon"})",
         {"officerKey: expected a string, got an integer", "isInjured: expected a boolean, got an integer",
          "dockType: expected an integer, got a string", "docks: expected an array, got an object",
          "portrait: expected an asset path string, got null"},
         [](const OfficerRecord& o) { EXPECT_EQ(o, PresetOfficer()); }},
        {R"({"docks": [4, "x", 6], "unknownField": true, "dockType": 2})",
         {"docks[1]: expected an integer, got a string", "unknownField: unknown field"},
         [](const OfficerRecord& o) {
             // The unreadable "x" leaves a 0 in its place, so 6 stays at index 2. The unknown key
             // is reported after the known fields, and dockType is still read.
             EXPECT_EQ(o.docks, (std::vector<int>{4, 0, 6}));
             EXPECT_EQ(o.dockType, DockType::Officer);
         }},
        {R"([1, 2])",
         {"expected an object, got an array"},
         [](const OfficerRecord& o) { EXPECT_EQ(o, PresetOfficer()); }},
    };
    for (const Case& c : cases) {
        // Each case gets its own preset record, so nothing read by one case leaks into the next.
        OfficerRecord officer = PresetOfficer();
        std::vector<std::string> errors;
        const bool clean = JsonRecord::FromJson(*ParseJson(c.json, "officer.json"), officer, &errors);
        // The return value must agree with the list: true exactly when the case expects no errors.
        EXPECT_EQ(clean, c.errors.empty()) << c.json;
        EXPECT_EQ(errors, c.errors) << c.json;
        c.check(officer);
    }
}

// Paths grow as reading descends: an index for a list element, a dot for a member. Unknown keys
// are reported at the end of their own record, which puts officers[2].extra ahead of the leader's
// fault.
TEST(JsonRecord, ReportsFaultsInNestedRecordsWithTheirPath) {
    const auto json =
        ParseJson(R"({"officers": [{"seed": 1}, 7, {"seed": "x", "extra": 0}], "leader": {"docks": [true]}})",
                  "crew.json");
    CrewRecord crew;
    std::vector<std::string> errors;
    EXPECT_FALSE(JsonRecord::FromJson(*json, crew, &errors));
    EXPECT_EQ(errors, (std::vector<std::string>{"officers[1]: expected an object, got an integer",
                                                "officers[2].seed: expected an integer, got a string",
                                                "officers[2].extra: unknown field",
                                                "leader.docks[0]: expected an integer, got a boolean"}));
    // The 7 that is no object still takes up an element, so later officers keep their index.
    ASSERT_EQ(crew.officers.size(), 3u);
    EXPECT_EQ(crew.officers[0].seed, 1);
    // A fault inside the leader does not empty the optional; the record stays, with 0 in place of
    // the unreadable dock.
    ASSERT_TRUE(crew.leader.has_value());
    EXPECT_EQ(crew.leader->docks, std::vector<int>{0});
}

// Abilities with a gap between their values, as saved lists of them have.
enum class Ability { Stealth = 0, Regen = 2, Vanguard = 30 };

struct UnitRecord {
    // Defaults to Weapon, not to the zero value Squadron, so falling back to the default is
    // distinct from being zeroed.
    DockType dock = DockType::Weapon;
    std::vector<Ability> abilities;

    template <class V>
    void Visit(V& v) {
        v("dock", dock);
        v("abilities", abilities);
    }
};

// Unlike a list of int, which keeps a 0 for a bad element, a list of enums drops it: [999, -3, 2,
// 1, 30] leaves Regen and Vanguard. The error paths still use the positions in the JSON, hence
// abilities[3] for the 1.
TEST(JsonRecord, NumbersNamingNoEnumeratorAreReportedAndFallBack) {
    struct Case {
        const char* json;
        std::vector<std::string> errors;
        DockType dock;
        std::vector<Ability> abilities;
    };
    const Case cases[] = {
        {R"({"dock": 2, "abilities": [0, 30]})",
         {},
         DockType::Officer,
         {Ability::Stealth, Ability::Vanguard}},
        // A field keeps its default.
        {R"({"dock": 42})", {"dock: 42 names no value of the enumeration"}, DockType::Weapon, {}},
        {R"({"dock": -1})", {"dock: -1 names no value of the enumeration"}, DockType::Weapon, {}},
        // A list leaves the element out, gaps between values included, and keeps the others in order.
        {R"({"abilities": [999, -3, 2, 1, 30]})",
         {"abilities[0]: 999 names no value of the enumeration",
          "abilities[1]: -3 names no value of the enumeration",
          "abilities[3]: 1 names no value of the enumeration"},
         DockType::Weapon,
         {Ability::Regen, Ability::Vanguard}},
    };
    for (const Case& c : cases) {
        UnitRecord unit;
        std::vector<std::string> errors;
        EXPECT_EQ(JsonRecord::FromJson(*ParseJson(c.json, "unit.json"), unit, &errors), c.errors.empty())
            << c.json;
        EXPECT_EQ(errors, c.errors) << c.json;
        EXPECT_EQ(unit.dock, c.dock) << c.json;
        EXPECT_EQ(unit.abilities, c.abilities) << c.json;
    }
    // Checked at compile time: 30 is an enumerator, while its neighbour 29 lies in the gap and
    // must not count.
    static_assert(JsonEnumValues<Ability>::Contains(30) && !JsonEnumValues<Ability>::Contains(29));
}

}  // namespace
}  // namespace Velmora::Engine
