/*
 * Checks how a system's ambiance is read from JSON and what its getters do with absent fields,
 * unknown ids and empty lists. SetUp parses a sample record afresh for each test. The last test
 * follows a planet's material through its asynchronous load and its reference count, stepping
 * frames so that the installed engine systems can finish the load.
 */
#include "1_foundation/engine/EngineFixture.h"

#include "1_foundation/definitions/SystemAmbianceDefinition.h"
#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/engine/Material.h"

#include <gtest/gtest.h>

namespace Velmora::Space {
namespace {

// The second entry of each list leaves out most fields, so its getters can show the defaults.
constexpr const char* AMBIANCE_JSON = R"({
  "id": "test-system",
  "tags": [],
  "skyboxTint": {"r": 0.2, "g": 0.3, "b": 0.7, "a": 1},
  "sunLightIntensity": 1.2,
  "sunAmbiances": [
    {"id": "sun-a", "tags": ["sun"], "sunHaloColor": {"r": 1, "g": 0.5, "b": 0.25, "a": 0.1}},
    {"id": "sun-b", "tags": ["sun"], "replacementPrefab": "folder"}
  ],
  "planetAmbiances": [
    {"id": "planet-a", "tags": ["planet"], "stellarObjectMaterialReference": "materials/stellar/planet-lava",
     "stellarObjectLocalScale": 0.9, "backlightIntensity": 1.2},
    {"id": "planet-b", "tags": ["planet"]}
  ]
})";

class AmbianceDefinitionFixture : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        systems = Engine::EngineSystems::Install(loop);
        std::vector<std::string> errors;
        ASSERT_TRUE(Engine::JsonRecord::FromJson(Engine::Json::parse(AMBIANCE_JSON), ambiance, &errors));
        // The record has to parse and also leave the error list empty. errors.front() is evaluated
        // on failure alone, when there is an element to read.
        ASSERT_TRUE(errors.empty()) << errors.front();
    }
    void TearDown() override {
        systems.clear();
        Engine::Assets::Reset();
        EngineFixture::TearDown();
    }

    SystemAmbianceDefinition ambiance;
    std::vector<Engine::Subscription> systems;
};

TEST_F(AmbianceDefinitionFixture, LookFieldsReadWithTheirDefaults) {
    EXPECT_FLOAT_EQ(ambiance.SkyboxTint().b, 0.7f);
    EXPECT_FLOAT_EQ(ambiance.SunLightIntensity(), 1.2f);
    EXPECT_FLOAT_EQ(ambiance.AmbianceLightColor().r, 1.0f);
    EXPECT_EQ(ambiance.SunLightRotation(), Engine::Vector3(170.0f, -65.0f, -110.0f));
    // sun-a is written with an alpha of 0.1 but reads as 1, while its green of 0.5 comes through
    // unchanged.
    const SunAmbianceDefinition& sun = ambiance.SunAmbiances()[0];
    // The halo's alpha is not its own.
    EXPECT_FLOAT_EQ(sun.SunHaloColor().a, 1.0f);
    EXPECT_FLOAT_EQ(sun.SunHaloColor().g, 0.5f);
    EXPECT_FALSE(sun.HasReplacementPrefab());
    EXPECT_TRUE(ambiance.SunAmbiances()[1].HasReplacementPrefab());
    const StellarObjectAmbianceDefinition& planet = ambiance.PlanetAmbiances()[0];
    EXPECT_FLOAT_EQ(planet.StellarObjectLocalScale(), 0.9f);
    EXPECT_FLOAT_EQ(ambiance.PlanetAmbiances()[1].BacklightIntensity(), 1.0f);
}

TEST_F(AmbianceDefinitionFixture, LookupsByIdFallBackToTheFirstWithAnAssertion) {
    EXPECT_EQ(ambiance.GetSunAmbianceDefinitionById("sun-b"), &ambiance.SunAmbiances()[1]);
    EXPECT_EQ(ambiance.GetStellarObjectAmbianceDefinitionById("planet-b"), &ambiance.PlanetAmbiances()[1]);
    EXPECT_EQ(ambiance.GetSunAmbianceDefinitionById("nowhere", false), nullptr);
    // Without the false passed above, an unknown id logs and returns the first entry, so the
    // caller still gets a definition. The messages are announced before the calls that log them.
    logCapture.Expect("The requested sun definition was not found nowhere");
    logCapture.Expect("The requested stellar object definition was not found nowhere");
    EXPECT_EQ(ambiance.GetSunAmbianceDefinitionById("nowhere"), &ambiance.SunAmbiances()[0]);
    EXPECT_EQ(ambiance.GetStellarObjectAmbianceDefinitionById("nowhere"), &ambiance.PlanetAmbiances()[0]);
}

TEST_F(AmbianceDefinitionFixture, AnEmptyListGivesNoneWithAnAssertion) {
    SystemAmbianceDefinition empty;
    ASSERT_TRUE(Engine::JsonRecord::FromJson(Engine::Json::parse(R"({"id": "bare", "tags": []})"), empty));
    Tools::SeededRandomizer randomizer(3);
    // Two messages: the filter lookup meets the same empty planet list that the plain pick does.
    logCapture.Expect("No planet ambiance to pick from in bare", 2);
    logCapture.Expect("No sun ambiance to pick from in bare");
    EXPECT_EQ(empty.GetRandomPlanetAmbiance(randomizer), nullptr);
    EXPECT_EQ(empty.GetPlanetDefinitionFromFilterId("background-planet-any", randomizer), nullptr);
    EXPECT_EQ(empty.GetRandomSunAmbiance(randomizer), nullptr);
    // An empty list draws no number, so later picks from the same randomizer are not shifted.
    EXPECT_EQ(randomizer.GenerationCount(), 0);
}

TEST_F(AmbianceDefinitionFixture, AMaterialIsLoadedOnceAndFreedWithItsLastUser) {
    const StellarObjectAmbianceDefinition& planet = ambiance.PlanetAmbiances()[0];
    std::vector<std::shared_ptr<Engine::Material>> got;
    planet.LoadMaterial([&](std::shared_ptr<Engine::Material> _m) { got.push_back(_m); });
    // A second request while the first is pending joins it.
    planet.LoadMaterial([&](std::shared_ptr<Engine::Material> _m) { got.push_back(_m); });
    EXPECT_TRUE(planet.MaterialLoading());
    EXPECT_TRUE(got.empty());
    StepFrames(2);
    ASSERT_EQ(got.size(), 2u);
    ASSERT_NE(got[0], nullptr);
    EXPECT_EQ(got[0], got[1]);
    // Requests are counted, not loads: the two joined ones make 2 and the third makes 3. After two
    // releases one user is left, so the material stays; the third release takes the count to 0 and
    // unloads it. A release too many leaves the count at 0.
    EXPECT_EQ(planet.MaterialRefCount(), 2);
    EXPECT_EQ(got[0]->shader, "Velmora/StellarBody");
    EXPECT_TRUE(got[0]->properties.GetColor("_BodyColor").has_value());
    // Loaded: a third user gets it at once.
    planet.LoadMaterial([&](std::shared_ptr<Engine::Material> _m) { got.push_back(_m); });
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[2], got[0]);
    planet.ReleaseMaterial();
    planet.ReleaseMaterial();
    EXPECT_TRUE(planet.MaterialLoaded());
    planet.ReleaseMaterial();
    // got still holds the pointers, so this reports the definition's own hold and not the end of
    // the material object.
    EXPECT_FALSE(planet.MaterialLoaded());
    EXPECT_EQ(planet.MaterialRefCount(), 0);
    planet.ReleaseMaterial();
    EXPECT_EQ(planet.MaterialRefCount(), 0);
}

}  // namespace
}  // namespace Velmora::Space
