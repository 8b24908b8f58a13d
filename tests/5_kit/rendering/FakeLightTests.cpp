/*
 * These tests check which fake lights a consumer picks, in what order, and which numbers reach the
 * shader for them. Small light descriptions are turned into scene objects by the fixture, a
 * consumer selects among them in FillBuffers, and the result is read either from the three buffers
 * or as light names through Detected. Later tests follow the same values through a proxy, the
 * fight's light setup, a renderer's property block and the recording backend. Lights keep some
 * computed values for a frame, so several tests step a frame before creating lights or before
 * reading a changed value.
 */
#include "1_foundation/engine/EngineFixture.h"

#include "5_kit/rendering/DiffuseLights.h"
#include "5_kit/rendering/FakeLight.h"
#include "5_kit/rendering/FakeLightConsumerProxy.h"
#include "5_kit/rendering/FightDirectionalLightSetup.h"
#include "5_kit/rendering/RimLights.h"

#include "1_foundation/definitions/SunAmbianceDefinition.h"
#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/DiffuseLighting.h"
#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/engine/RecordingRenderBackend.h"
#include "1_foundation/engine/RenderPass.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/VectorShapeRenderer.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace Velmora::Rendering {
namespace {

// One light of a selection case: where it stands from the consumer (on x), its priority and range,
// whether the consumer lists it and whether it is enabled (registered).
struct LitSceneLight {
    std::string name;
    float x = 1.0f;
    int priority = 0;
    float range = 10.0f;
    // Light() does not act on this flag; a test that wants the light listed has to call
    // AddListedLight itself.
    bool listed = false;
    bool enabled = true;
    FakeLightType type = FakeLightType::Point;
};

// One selection to run: how the consumer finds lights, which lights stand in the scene, and the
// names it must end up with.
struct SelectionCase {
    std::string what;
    LightSourcesDetectionStrategy strategy = LightSourcesDetectionStrategy::ListedOnly;
    // Handed to FillBuffers; with false, directional lights are refused.
    bool includeDirectional = true;
    std::vector<LitSceneLight> lights;
    // Compared in order, so it states the ranking of the lights as well as the choice.
    std::vector<std::string> expected;
};

// Makes a row of lights one unit apart, L0 being the nearest to a consumer at the origin:
// Numbered(12, true) puts L0 to L11 at x = 1 to 12. The range of 100 keeps distance limits out of
// these cases, leaving order and the cap of ten to decide.
std::vector<LitSceneLight> Numbered(int _count, bool _listed, float _firstX = 1.0f, int _priority = 0) {
    std::vector<LitSceneLight> lights;
    for (int i = 0; i < _count; ++i) {
        LitSceneLight light;
        light.name = "L" + std::to_string(i);
        light.x = _firstX + static_cast<float>(i);
        light.priority = _priority;
        light.listed = _listed;
        light.range = 100.0f;
        lights.push_back(light);
    }
    return lights;
}

// The upper end is left out: Names(0, 3) gives L0, L1 and L2.
std::vector<std::string> Names(int _from, int _to) {
    std::vector<std::string> names;
    for (int i = _from; i < _to; ++i) names.push_back("L" + std::to_string(i));
    return names;
}

class FakeLightTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = &Engine::SceneManager::CreateScene("Lights");
    }
    void TearDown() override {
        Engine::SceneManager::Reset();
        EngineFixture::TearDown();
    }
    // Builds one described light, under a parent if one is given. Callers can still change the
    // returned component, as several tests do with its colour and intensity.
    FakeLight& Light(const LitSceneLight& _wanted, Engine::GameObject* _parent = nullptr) {
        Engine::GameObject& object =
            _parent != nullptr ? _parent->CreateChild(_wanted.name) : scene->CreateGameObject(_wanted.name);
        object.transform().SetPosition({_wanted.x, 0, 0});
        auto& light = object.AddComponent<FakeLight>();
        light.priority = _wanted.priority;
        light.maxLightDistance = _wanted.range;
        light.lightType = _wanted.type;
        light.SetEnabled(_wanted.enabled);
        // Enabling sorts the light in by its priority.
        if (_wanted.enabled) {
            // This comes after the fields above have been filled in; otherwise the light would
            // keep a place that was worked out before its wanted priority was known.
            light.SetEnabled(false);
            light.SetEnabled(true);
        }
        return light;
    }
    template <typename T>
    T& Consumer(const std::string& _name) {
        // The renderer is added before the consumer, so it is already on the object when the
        // consumer arrives.
        Engine::GameObject& object = scene->CreateGameObject(_name);
        object.AddComponent<Engine::VectorShapeRenderer>();
        return object.AddComponent<T>();
    }
    // Turns the last selection into names, in selection order. A handle whose light is gone shows
    // as "?", which makes the comparison fail with a readable list instead of following an empty
    // handle.
    std::vector<std::string> Detected(AbstractFakeLightConsumerBehaviour& _consumer) {
        std::vector<std::string> names;
        for (const auto& handle : _consumer.DetectedLightSources())
            names.push_back(handle ? handle->gameObject().Name() : "?");
        return names;
    }

    Engine::Scene* scene = nullptr;
    // Ten entries each, matching the most lights a selection passes on. The three arrays run in
    // parallel: index i describes the same light in all of them, with attenuation or direction in
    // `second`.
    std::array<Engine::Vector4, 10> positions{};
    std::array<Engine::Vector4, 10> second{};
    std::array<Engine::Vector4, 10> colors{};
};

TEST_F(FakeLightTest, SelectionTakesListedLightsThenPriorityGroupsByDistance) {
    // Each case gets its own scene, and the consumer stands at the origin, so a light's x is also
    // its distance.
    std::vector<SelectionCase> cases;
    cases.push_back({"ListedOnly with 12 lights passes the first 10",
                     LightSourcesDetectionStrategy::ListedOnly, true, Numbered(12, true), Names(0, 10)});
    {
        SelectionCase c{"a disabled listed light is skipped",
                        LightSourcesDetectionStrategy::ListedOnly,
                        true,
                        Numbered(3, true),
                        {"L0", "L2"}};
        // Numbered makes enabled lights, so the middle one is switched off here. L2 then moves up
        // behind L0 without leaving a gap.
        c.lights[1].enabled = false;
        cases.push_back(c);
    }
    {
        // Far is found both ways, being listed and registered, and Near just by registration.
        // Sorting by distance alone would put Near at 1 before Far at 6, so the expected order
        // shows that listed lights come first.
        SelectionCase c{"listed and registered appears once, at its listed place",
                        LightSourcesDetectionStrategy::ListedAndAuto,
                        true,
                        {{"Far", 6.0f, 0, 10.0f, true}, {"Near", 1.0f, 0, 10.0f, false}},
                        {"Far", "Near"}};
        cases.push_back(c);
    }
    // Lower is the nearest of the three at 1, yet comes last because its priority is 0 against 1:
    // distance decides within a priority, not across them.
    cases.push_back({"equal priorities nearest first, a lower group after them",
                     LightSourcesDetectionStrategy::AutoOnly,
                     true,
                     {{"At5", 5.0f, 1}, {"At2", 2.0f, 1}, {"Lower", 1.0f, 0}},
                     {"At2", "At5", "Lower"}});
    // The comparison is strict: with a range of 3, a light at 3.0 is out and one at 2.99 is in.
    cases.push_back({"a light exactly at its range is not taken",
                     LightSourcesDetectionStrategy::AutoOnly,
                     true,
                     {{"AtRange", 3.0f, 0, 3.0f}, {"Inside", 2.99f, 0, 3.0f}},
                     {"Inside"}});
    {
        // Ten lights of one group at 2..11, then a nearer one of that group and one of a lower group.
        SelectionCase c{"a nearer light of a full group pushes the farthest out",
                        LightSourcesDetectionStrategy::AutoOnly,
                        true,
                        Numbered(10, false, 2.0f, 1),
                        {}};
        // Nearer at 1.5 goes in front of L0 at 2, which pushes out L9 at 11. LowerGroup is the
        // closest of all at 0.5 but finds the ten places taken by the higher priority, leaving
        // Nearer and L0 to L8.
        c.lights.push_back({"Nearer", 1.5f, 1, 100.0f});
        c.lights.push_back({"LowerGroup", 0.5f, 0, 100.0f});
        c.expected = {"Nearer"};
        for (const std::string& name : Names(0, 9)) c.expected.push_back(name);
        cases.push_back(c);
    }
    // The sun stands at 1 and the lamp at 2, both in range, so the sun would lead the result if
    // its type did not rule it out.
    cases.push_back({"a rim selection refuses directional lights",
                     LightSourcesDetectionStrategy::AutoOnly,
                     false,
                     {{"Sun", 1.0f, 0, 10.0f, false, true, FakeLightType::Directional}, {"Lamp", 2.0f}},
                     {"Lamp"}});
    cases.push_back(
        {"no light reaches: nothing", LightSourcesDetectionStrategy::AutoOnly, true, {{"Far", 20.0f}}, {}});

    for (const SelectionCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Lights register themselves when enabled, so those of the case before must go, or an
        // automatic selection would find them too. The scene pointer has to be set again, since
        // Light() and Consumer() build in it.
        Engine::SceneManager::Reset();
        scene = &Engine::SceneManager::CreateScene("Lights");
        StepFrames(1);  // the lights' kept values belong to a frame
        auto& consumer = Consumer<DiffuseLights>("Consumer");
        consumer.ConfigureDetectionStrategy(c.strategy, false,
                                            AbstractFakeLightConsumerBehaviour::ALL_LAYERS);
        for (const LitSceneLight& wanted : c.lights) {
            // Lights are made and listed in the order of the case, and this is the order in which
            // listed lights are expected back.
            FakeLight& light = Light(wanted);
            if (wanted.listed) consumer.AddListedLight(light);
        }
        const int count = consumer.FillBuffers(positions, second, colors, c.includeDirectional);
        EXPECT_EQ(count, static_cast<int>(c.expected.size()));
        EXPECT_EQ(Detected(consumer), c.expected);
    }
}

// The parent's scale of 2 turns the range of 10 into 20, and its square into 400. The near band is
// given as fractions of that scaled range: 0.1 * 20 = 2 and 0.2 * 20 = 4. The far band comes out
// as 10 to 20, from half the range to its end.
TEST_F(FakeLightTest, ShaderValuesFollowTheLightAndItsParentScale) {
    StepFrames(1);
    Engine::GameObject& parent = scene->CreateGameObject("Parent");
    parent.transform().SetLocalScale({2, 2, 2});
    FakeLight& scaled = Light({"Scaled", 0.0f, 0, 10.0f}, &parent);
    scaled.nearAttenuationStart = 0.1f;
    scaled.nearAttenuationEnd = 0.2f;
    scaled.color = {0.5f, 0.25f, 1.0f, 0.3f};
    scaled.intensity = 2.0f;
    EXPECT_FLOAT_EQ(scaled.MaxLightDistance(), 20.0f);
    EXPECT_FLOAT_EQ(scaled.SqrMaxLightDistance(), 400.0f);
    EXPECT_EQ(scaled.ShaderAttenuation(), (Engine::Vector4{2.0f, 4.0f, 10.0f, 20.0f}));
    EXPECT_EQ(scaled.ColorAndIntensity(), (Engine::Vector4{0.5f, 0.25f, 1.0f, 2.0f}))
        << "the colour's alpha is not passed on";

    // A consumer 15 away is in range only thanks to the scale.
    auto& consumer = Consumer<DiffuseLights>("Consumer");
    consumer.transform().SetPosition({15, 0, 0});
    consumer.ConfigureDetectionStrategy(LightSourcesDetectionStrategy::AutoOnly, false,
                                        AbstractFakeLightConsumerBehaviour::ALL_LAYERS);
    EXPECT_EQ(consumer.FillBuffers(positions, second, colors, true), 1);
    // For a point light the second buffer carries the four attenuation distances, already scaled.
    EXPECT_EQ(second[0], (Engine::Vector4{2.0f, 4.0f, 10.0f, 20.0f}));

    // A negative multiplier is raised to 0 at once, but the packed colour keeps its intensity of 2
    // until the next frame, when it becomes 2 * 0 = 0.
    scaled.SetIntensityMultiplier(-2.0f);
    EXPECT_EQ(scaled.IntensityMultiplier(), 0.0f);
    EXPECT_FLOAT_EQ(scaled.ColorAndIntensity().w, 2.0f) << "kept for the rest of the frame";
    StepFrames(1);
    EXPECT_FLOAT_EQ(scaled.ColorAndIntensity().w, 0.0f);
}

TEST_F(FakeLightTest, LightsOfOneOwnTreeOrLayerAreLeftOutWhenAsked) {
    StepFrames(1);
    auto& consumer = Consumer<DiffuseLights>("Ship");
    FakeLight& own = Light({"OwnLamp", 1.0f}, &consumer.gameObject());
    FakeLight& hidden = Light({"OtherLayer", 2.0f});
    // The layer is set after the light has been registered; the selection below must go by the
    // layer the object has by then.
    hidden.gameObject().SetLayer(5);
    Light({"Dock", 3.0f});
    (void)own;
    // The flag leaves out lights in the consumer's own tree, and the mask has a bit for every
    // layer but 5. OwnLamp at 1 and OtherLayer at 2 are nearer than Dock at 3 and within their
    // range of 10, so distance cannot be what removes them.
    consumer.ConfigureDetectionStrategy(LightSourcesDetectionStrategy::AutoOnly, true, ~(1u << 5));
    consumer.FillBuffers(positions, second, colors, true);
    EXPECT_EQ(Detected(consumer), std::vector<std::string>{"Dock"});
}

TEST_F(FakeLightTest, AProxySelectsOnceForItsConsumersDirectionalIncluded) {
    StepFrames(1);
    auto& proxy = Consumer<FakeLightConsumerProxy>("Proxy");
    proxy.ConfigureDetectionStrategy(LightSourcesDetectionStrategy::AutoOnly, false,
                                     AbstractFakeLightConsumerBehaviour::ALL_LAYERS);
    Light({"Sun", 1.0f, 0, 10.0f, false, true, FakeLightType::Directional});
    auto& rim = Consumer<RimLights>("Rim");
    // From here the rim takes its lights from the proxy's selection. The last argument of
    // FillBuffers is false, which would refuse the sun if the rim selected for itself.
    rim.serializedConsumerProxy = Engine::ObjectHandle<FakeLightConsumerProxy>(proxy);
    EXPECT_EQ(rim.FillBuffers(positions, second, colors, false), 1)
        << "through a proxy a rim takes the directional light";
    // The fourth component of a position tells the light types apart: 1 here for a directional
    // light, 0 for the point light in the shader test below.
    EXPECT_EQ(positions[0].w, 1.0f);
    EXPECT_EQ(Detected(rim), std::vector<std::string>{"Sun"});
}

// The shader contract as the recording backend sees it, and the tint the backends draw.
TEST_F(FakeLightTest, DiffuseConsumersWriteTheirLightsForTheShader) {
    Engine::GameObject& cameraObject = scene->CreateGameObject("Camera");
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 10.0f;
    camera.transform().SetPosition({0, 0, -10});
    Engine::RecordingRenderBackend backend(64, 64);
    Engine::RenderPass pass(backend);
    // The pass draws from the loop while this subscription lives, so StepFrames both updates the
    // consumer and records its draws.
    const Engine::Subscription rendering = pass.Install(loop);

    Engine::VectorShapeStyle fill;
    fill.filled = true;
    fill.fillColor = {1, 1, 1, 1};
    auto& lit = Consumer<DiffuseLights>("Lit");
    lit.gameObject().GetComponent<Engine::VectorShapeRenderer>()->Add(
        Engine::VectorShape::Rectangle({0, 0, 0}, 1, 1, fill));
    // The first frame runs with no light in the scene, to show that the arrays are left unset and
    // the drawing's tint is untouched.
    StepFrames(1);
    const auto unlit = backend.DrawsOf("Lit");
    ASSERT_EQ(unlit.size(), 1u);
    EXPECT_EQ(unlit[0]->properties.GetFloat("_DiffuseLightCount"), 0.0f);
    EXPECT_FALSE(unlit[0]->properties.Has("_DiffuseLightPositionsAndType")) << "no light sets only the count";
    EXPECT_EQ(unlit[0]->properties.GetFloat("_AlphaMultiplier"), 1.0f);
    EXPECT_FLOAT_EQ(unlit[0]->color.r, 1.0f) << "without lights the drawing keeps its colours";

    LitSceneLight redLight{"Red", 4.0f, 0, 10.0f, true};
    // The light stands 4 away with a range of 10. Its far band starts at 5, so the shape at the
    // origin gets it undimmed.
    FakeLight& red = Light(redLight);
    red.color = {1.0f, 0.0f, 0.0f, 1.0f};
    red.intensity = 0.5f;
    lit.AddListedLight(red);
    StepFrames(1);
    const auto draws = backend.DrawsOf("Lit");
    ASSERT_EQ(draws.size(), 1u);
    const Engine::MaterialPropertySet& p = draws[0]->properties;
    EXPECT_EQ(p.GetFloat("_DiffuseLightCount"), 1.0f);
    // The arrays are written at their full length of 10 even for one light; the count tells how
    // many entries hold.
    ASSERT_EQ(p.GetVectorArray("_DiffuseLightPositionsAndType").size(), 10u);
    EXPECT_EQ(p.GetVectorArray("_DiffuseLightPositionsAndType")[0],
              (Engine::Vector4{4.0f, 0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(p.GetVectorArray("_DiffuseLightAttenuationsOrDirections")[0],
              (Engine::Vector4{0.0f, 0.0f, 5.0f, 10.0f}));
    EXPECT_EQ(p.GetVectorArray("_DiffuseLightColorsAndIntensities")[0],
              (Engine::Vector4{1.0f, 0.0f, 0.0f, 0.5f}));
    // The ambient floor plus half a red light, at full strength inside its near half.
    EXPECT_FLOAT_EQ(draws[0]->color.r, Engine::DiffuseLighting::DEFAULT_AMBIENT + 0.5f);
    EXPECT_FLOAT_EQ(draws[0]->color.g, Engine::DiffuseLighting::DEFAULT_AMBIENT);
}

// The fight's directional light: halfway between a black sun and white, faded in halfway by the
// camera, as a lit drawing's shader receives it.
TEST_F(FakeLightTest, TheFightsDirectionalLightBlendsTheSunAndFollowsTheCamera) {
    StepFrames(1);
    Engine::GameObject& holder = scene->CreateGameObject("FightLights");
    // The holder stays inactive while it is filled, so the setup becomes active with its light
    // already assigned. Activated earlier, it would start with an empty handle.
    holder.SetActive(false);
    LitSceneLight directional{"DirectionalLight", 1.0f, 0, 10.0f, true, true, FakeLightType::Directional};
    FakeLight& light = Light(directional, &holder);
    light.intensity = 2.0f;
    auto& setup = holder.AddComponent<FightDirectionalLightSetup>();
    setup.directionalLight = Engine::ObjectHandle<FakeLight>(light);
    holder.SetActive(true);
    // The definition is read from JSON with a halo colour of pure black, one end of the blend
    // under test.
    Space::SunAmbianceDefinition blackSun;
    ASSERT_TRUE(Engine::JsonRecord::FromJson(
        Engine::Json::parse(
            R"({"id": "black", "tags": [], "sunHaloColor": {"r": 0, "g": 0, "b": 0, "a": 1}})"),
        blackSun));
    setup.ApplyStellarLightAmbiance(nullptr, &blackSun, true);
    // Going through 0 first shows that the light's own intensity of 2 is not lost: the 0.5 that
    // follows still has to produce 1.0 in the shader value.
    setup.SetIntensity(0.0f);
    EXPECT_EQ(setup.Intensity(), 0.0f);
    setup.SetIntensity(0.5f);

    auto& lit = Consumer<DiffuseLights>("Ship");
    lit.AddListedLight(light);
    StepFrames(1);
    const Engine::Renderer* renderer = lit.gameObject().GetComponent<Engine::Renderer>();
    // Read straight from the renderer's property block, so this test needs neither a camera nor a
    // backend.
    const auto written = renderer->PropertyBlock().GetVectorArray("_DiffuseLightColorsAndIntensities");
    ASSERT_FALSE(written.empty());
    // Black blended half way to white gives 0.5 in each channel, and the light's intensity of 2
    // times the setup's 0.5 gives 1.
    EXPECT_EQ(written[0], (Engine::Vector4{0.5f, 0.5f, 0.5f, 1.0f}));
    // Negative values are held at 0, so a fade that overshoots cannot produce a negative light.
    setup.SetIntensity(-1.0f);
    EXPECT_EQ(setup.Intensity(), 0.0f);
}

TEST(DiffuseLightingBands, PointLightsFadeAcrossTheirBands) {
    struct BandCase {
        float distance;
        float expected;
    };
    // Bands: near 1..2, far 5..10.
    const std::vector<BandCase> cases = {{0.5f, 0.0f}, {1.5f, 0.5f},  {3.0f, 1.0f},
                                         {7.5f, 0.5f}, {10.0f, 0.0f}, {12.0f, 0.0f}};
    for (const BandCase& c : cases) {
        EXPECT_FLOAT_EQ(Engine::DiffuseLighting::Attenuation(c.distance, 1.0f, 2.0f, 5.0f, 10.0f), c.expected)
            << c.distance;
    }
}

}  // namespace
}  // namespace Velmora::Rendering
