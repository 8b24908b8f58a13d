#include "RenderFixture.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/ParticleEmitter.h"
#include "1_foundation/engine/Rect.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/RenderVertex.h"
#include "1_foundation/engine/UIParticles.h"
#include "1_foundation/engine/UnseededRandom.h"

#include <gtest/gtest.h>

#include <vector>

namespace Velmora::Engine::Testing {
namespace {

class UIParticlesTest : public RenderFixture {
protected:
    // A field of motes over a 200 x 100 rect, its pivot at the centre.
    UIParticles& Field(const std::string& _name, bool _active = true) {
        GameObject& object = NewScene(_name).CreateGameObject(_name);
        object.SetActive(false);
        object.UseTransform<RectTransform>().SetSizeDelta({200, 100});
        UIParticles& field = object.AddComponent<UIParticles>();
        field.rate = 10.0f;
        field.lifetime = 2.0f;
        field.speed = 40.0f;
        field.maxParticles = 30;
        if (_active) object.SetActive(true);
        return field;
    }
    static std::vector<RenderVertex> Mesh(UIParticles& _field) {
        std::vector<RenderVertex> out;
        _field.PopulateMesh(out, RECT, {1, 1, 1, 1});
        return out;
    }
    static constexpr Rect RECT{-100.0f, -50.0f, 200.0f, 100.0f};
};

// Shown, the field is full at once (a lifetime's worth, within the maximum); as it runs the motes
// drift, age out and are replaced, and every one is drawn inside the rect, the drift across an
// edge coming back in at the other; a paused game holds them; stopped, they run out.
TEST_F(UIParticlesTest, TheFieldFillsItsRectAtOnceKeepsInsideItAndRunsOutOnceStopped) {
    UIParticles& field = Field("Dust");
    EXPECT_EQ(field.ParticleCount(), 20u) << "rate x lifetime, prewarmed";
    const std::vector<RenderVertex> first = Mesh(field);
    EXPECT_EQ(first.size(), 18u * field.ParticleCount()) << "a hexagon of six triangles each";

    for (int second = 0; second < 6; ++second) {
        StepFrames(60, 1.0f / 60.0f);
        EXPECT_GE(field.ParticleCount(), 10u);
        EXPECT_LE(field.ParticleCount(), 30u);
        for (const RenderVertex& v : Mesh(field)) {
            // Each mote's centre is inside; its rim reaches out by its radius at most.
            EXPECT_GE(v.position.x, RECT.XMin() - field.size);
            EXPECT_LE(v.position.x, RECT.XMax() + field.size);
            EXPECT_GE(v.position.y, RECT.YMin() - field.size);
            EXPECT_LE(v.position.y, RECT.YMax() + field.size);
            EXPECT_LE(v.color.a, field.startColor.a);
        }
    }
    EXPECT_NE(Mesh(field)[0].position.x, first[0].position.x) << "the motes move";

    Time::SetTimeScale(0.0f);
    const std::vector<RenderVertex> paused = Mesh(field);
    StepFrames(30);
    const std::vector<RenderVertex> held = Mesh(field);
    ASSERT_EQ(held.size(), paused.size());
    EXPECT_EQ(held[0].position.x, paused[0].position.x);
    Time::SetTimeScale(1.0f);

    field.Stop();
    StepFrames(130, 1.0f / 60.0f);
    EXPECT_EQ(field.ParticleCount(), 0u);
    EXPECT_TRUE(Mesh(field).empty());
}

// The motes are cosmetic and draw from their own generator: two fields of one seed draw the same
// picture frame after frame, and neither moves the game's cosmetic source, whose next values stay
// those its seed gives (a replay's other cosmetic picks are not shifted by a field shown or not).
TEST_F(UIParticlesTest, FieldsOfOneSeedDrawTheSameAndLeaveTheCosmeticSourceAlone) {
    UnseededRandom::Seed(5);
    const float expected[3] = {UnseededRandom::Value(), UnseededRandom::Value(), UnseededRandom::Value()};
    UnseededRandom::Seed(5);
    UIParticles& one = Field("One");
    UIParticles& two = Field("Two");
    StepFrames(90, 1.0f / 60.0f);
    const std::vector<RenderVertex> a = Mesh(one);
    const std::vector<RenderVertex> b = Mesh(two);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].position.x, b[i].position.x);
        EXPECT_EQ(a[i].position.y, b[i].position.y);
    }
    for (const float value : expected) EXPECT_EQ(UnseededRandom::Value(), value);

    // Another seed, another field.
    UIParticles& other = Field("Other", false);
    other.seed = 7u;
    other.gameObject().SetActive(true);
    StepFrames(90, 1.0f / 60.0f);
    EXPECT_NE(Mesh(other)[0].position.x, a[0].position.x);
}

// A layout's field reads its settings; a maximum past the engine's particle limit is held to it.
TEST_F(UIParticlesTest, ALayoutsFieldReadsItsSettingsAndKeepsToTheParticleLimit) {
    UIParticles& field = Field("Read", false);
    const Json fields = Json::parse(R"({"emitting": false, "prewarm": false, "rate": 3, "lifetime": 5,
        "speed": 2, "size": 4, "maxParticles": 2000000000, "seed": 99,
        "startColor": [1, 0, 0, 0.5], "endColor": [0, 0, 1, 0.25]})");
    FieldReader reader(fields);
    field.Read(reader);
    EXPECT_TRUE(reader.Problems().empty());
    EXPECT_FALSE(field.IsEmitting());
    EXPECT_EQ(field.seed, 99u);
    EXPECT_FLOAT_EQ(field.size, 4.0f);
    EXPECT_FLOAT_EQ(field.endColor.b, 1.0f);
    field.gameObject().SetActive(true);
    EXPECT_EQ(field.ParticleCount(), 0u) << "neither emitting nor prewarmed";
    field.rate = 1e9f;
    field.Play();
    StepFrames(2);
    EXPECT_LE(field.ParticleCount(), static_cast<std::size_t>(ParticleEmitter::particleLimit));
    EXPECT_GT(field.ParticleCount(), 0u);
}

}  // namespace
}  // namespace Velmora::Engine::Testing
