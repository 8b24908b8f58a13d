#include "1_foundation/engine/EngineFixture.h"

#include "5_kit/rendering/IRimLightsTarget.h"
#include "5_kit/rendering/RimDirectionMapKernel.h"
#include "5_kit/rendering/RimGenerator.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/ComputeShader.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RecordingRenderBackend.h"
#include "1_foundation/engine/RenderPass.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/ShaderGlobals.h"
#include "1_foundation/engine/SpriteRenderer.h"
#include "1_foundation/engine/StoredSettings.h"
#include "1_foundation/engine/Transform.h"
#include "2_rules/options/GameOptions.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace Velmora::Rendering {
namespace {

// A rim-lit figure for the generator: it keeps the last direction map it was given.
class RimProbeTarget : public Engine::ComponentOf<RimProbeTarget>, public IRimLightsTarget {
public:
    Engine::Component& RimComponent() override { return *this; }
    void SetRimLightTexture(const std::shared_ptr<const Engine::Image>& _texture) override {
        texture = _texture;
        ++handedOut;
    }
    std::shared_ptr<const Engine::Image> texture;
    int handedOut = 0;
};

class RimGeneratorTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::StoredSettings::Reset();
        PlayerStatus::GameOptions::Reset();
        RimGenerator::ResetShared();
        RimDirectionMapKernel::Register();
        Engine::Device::SetScreenSize(64, 32);
        scene = &Engine::SceneManager::CreateScene("Bridge");
        Engine::GameObject& cameraObject = scene->CreateGameObject("Main");
        cameraObject.transform().SetPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<Engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 1.0f;
        camera->tag = "MainCamera";
        generator = &scene->CreateGameObject("RimGenerator").AddComponent<RimGenerator>();
    }
    void TearDown() override {
        RimGenerator::ResetShared();
        Engine::ComputeShaders::Reset();
        PlayerStatus::GameOptions::Reset();
        Engine::StoredSettings::Reset();
        Engine::Device::Reset();
        EngineFixture::TearDown();
    }
    // A figure: a white square of `_size` world units at `_x`, on layer `_layer`.
    RimProbeTarget& Figure(float _x, float _size, int _layer = 0) {
        Engine::GameObject& object = scene->CreateGameObject("Figure");
        object.transform().SetPosition({_x, 0, 0});
        object.SetLayer(_layer);
        auto& sprite = object.AddComponent<Engine::SpriteRenderer>();
        Engine::Image white(1, 1);
        std::fill(white.rgba.begin(), white.rgba.end(), 255);
        sprite.SetSprite(Engine::Sprite::FromImage("white", std::move(white)));
        sprite.size = {_size, _size};
        auto& figure = object.AddComponent<RimProbeTarget>();
        generator->AddLightsObject(figure);
        return figure;
    }

    Engine::Scene* scene = nullptr;
    Engine::Camera* camera = nullptr;
    RimGenerator* generator = nullptr;
};

// Groups: ceil(width / x) × ceil(height / y) × z of the kernel's own group size.
TEST_F(RimGeneratorTest, DispatchCoversTheTextureInThreadGroups) {
    struct DispatchCase {
        int width, height;
        Engine::ComputeThreadGroupSize size;
        std::array<std::uint32_t, 3> groups;
    };
    const DispatchCase cases[] = {
        {1920, 1080, {8, 8, 1}, {240, 135, 1}},
        {1921, 1081, {8, 8, 1}, {241, 136, 1}},
        {100, 50, {16, 4, 2}, {7, 13, 2}},
        {1, 1, {8, 8, 1}, {1, 1, 1}},
    };
    Figure(0, 0.5f);
    for (const DispatchCase& c : cases) {
        SCOPED_TRACE(c.width);
        Engine::Device::SetScreenSize(c.width, c.height);
        Engine::ComputeShader& shader = Engine::ComputeShaders::Register("Test/RimCount");
        std::array<std::uint32_t, 3> most{0, 0, 0};
        std::uint32_t calls = 0;
        shader.AddKernel(
            "CSMain", c.size,
            [&](const Engine::ComputeKernelArguments& _args, std::uint32_t _x, std::uint32_t _y,
                std::uint32_t _z, Engine::ComputeThreadGroupSize) {
                ++calls;
                most = {std::max(most[0], _x + 1), std::max(most[1], _y + 1), std::max(most[2], _z + 1)};
                EXPECT_EQ(_args.Int("textureWidth"), c.width);
                EXPECT_EQ(_args.Int("maxIteration"), 3);
            });
        generator->directionMapShader = "Test/RimCount";
        generator->Generate();
        EXPECT_EQ(most, c.groups);
        EXPECT_EQ(calls, c.groups[0] * c.groups[1] * c.groups[2]);
    }
}

// The step only feeds the picture: frames that are not drawn (a headless game) do none, each frame
// the render pass lays out does one, and a disabled generator none.
TEST_F(RimGeneratorTest, TheStepRunsForTheFramesDrawnOnly) {
    RimProbeTarget& figure = Figure(0, 0.5f);
    StepFrames(3);
    EXPECT_EQ(figure.handedOut, 0);
    Engine::RecordingRenderBackend backend(64, 32);
    Engine::RenderPass pass(backend);
    pass.Render();
    EXPECT_EQ(figure.handedOut, 1);
    EXPECT_EQ(figure.texture->width, 64);
    generator->SetEnabled(false);
    pass.Render();
    EXPECT_EQ(figure.handedOut, 1);
}

// Only inside one step do the figures sit on the isolation layer.
TEST_F(RimGeneratorTest, EveryMovedFigureIsBackOnItsLayer) {
    struct LayerCase {
        int layer;
        bool active;
        bool lit;
    };
    const LayerCase cases[] = {{0, true, true}, {5, true, true}, {12, false, false}};
    std::vector<RimProbeTarget*> figures;
    for (const LayerCase& c : cases) {
        figures.push_back(&Figure(-0.5f + 0.4f * static_cast<float>(figures.size()), 0.3f, c.layer));
        figures.back()->gameObject().SetActive(c.active);
    }
    generator->Generate();
    for (std::size_t i = 0; i < figures.size(); ++i) {
        EXPECT_EQ(figures[i]->gameObject().Layer(), cases[i].layer);
        EXPECT_EQ(figures[i]->handedOut, cases[i].lit ? 1 : 0);
    }
    // The map holds the lit figures' silhouettes: an edge pixel is strong, outside is clear.
    const Engine::Image& map = *figures[0]->texture;
    EXPECT_EQ(map.Pixel(0, 0)[3], 0);
}

TEST_F(RimGeneratorTest, ASizeChangeReplacesTheTextureAndLetsTheOldOneGo) {
    RimProbeTarget& figure = Figure(0, 0.5f);
    generator->Generate();
    std::weak_ptr<Engine::RenderTexture> previous = generator->SilhouetteTexture();
    generator->Generate();
    EXPECT_EQ(generator->SilhouetteTexture(), previous.lock());  // the same size keeps it
    Engine::Device::SetScreenSize(80, 40);
    generator->Generate();
    EXPECT_TRUE(previous.expired());
    EXPECT_EQ(generator->SilhouetteTexture()->Width(), 80);
    EXPECT_EQ(figure.texture->width, 80);
}

TEST_F(RimGeneratorTest, NothingToLightOrRimOffDrawsNothing) {
    RimProbeTarget& figure = Figure(0, 0.5f);
    Engine::ShaderGlobals::SetFloat(RimGenerator::ALPHACUTOFF_PROPERTY_NAME, 0.6f);
    generator->Generate();
    EXPECT_TRUE(Engine::ShaderGlobals::IsKeywordEnabled(RimGenerator::SHADER_KEYWORD));
    // The cutoff the silhouettes used is given back.
    EXPECT_EQ(Engine::ShaderGlobals::Values().GetFloat(RimGenerator::ALPHACUTOFF_PROPERTY_NAME), 0.6f);
    const std::shared_ptr<const Engine::Image> first = figure.texture;
    // Nothing active: no render, and the figure keeps the map it has.
    figure.gameObject().SetActive(false);
    const int draws = generator->SilhouetteTexture()->DrawCount();
    generator->Generate();
    EXPECT_EQ(generator->SilhouetteTexture()->DrawCount(), draws);
    EXPECT_EQ(figure.texture, first);
    figure.gameObject().SetActive(true);
    PlayerStatus::GameOptions::EnableRim(false);
    generator->Generate();
    EXPECT_FALSE(Engine::ShaderGlobals::IsKeywordEnabled(RimGenerator::SHADER_KEYWORD));
    EXPECT_EQ(figure.handedOut, 1);
    PlayerStatus::GameOptions::EnableRim(true);
    Engine::ComputeShaders::SetSupported(false);
    EXPECT_FALSE(PlayerStatus::GameOptions::RimEnabled());
}

// The silhouette camera draws only a renderer on a target's own object, active and enabled: with
// none (figures drawn on a canvas, figures switched off, renderers off) a step makes no camera and
// no texture, renders nothing and runs no kernel, and the figures keep the map they had.
TEST_F(RimGeneratorTest, AStepWithNothingToDrawDoesNoWork) {
    int dispatched = 0;
    Engine::ComputeShader& shader = Engine::ComputeShaders::Register("Test/RimCount");
    shader.AddKernel("CSMain", {8, 8, 1},
                     [&](const Engine::ComputeKernelArguments&, std::uint32_t, std::uint32_t, std::uint32_t,
                         Engine::ComputeThreadGroupSize) { ++dispatched; });
    generator->directionMapShader = "Test/RimCount";
    Engine::GameObject& canvasFigure = scene->CreateGameObject("CanvasFigure");
    canvasFigure.SetLayer(3);
    auto& onCanvas = canvasFigure.AddComponent<RimProbeTarget>();
    generator->AddLightsObject(onCanvas);
    RimProbeTarget& rendererOff = Figure(-0.5f, 0.3f);
    auto* renderer = rendererOff.gameObject().GetComponent<Engine::SpriteRenderer>();
    renderer->SetEnabled(false);
    RimProbeTarget& switchedOff = Figure(0.5f, 0.3f, 5);
    switchedOff.gameObject().SetActive(false);
    const RimProbeTarget* figures[] = {&onCanvas, &rendererOff, &switchedOff};
    const int layers[] = {3, 0, 5};

    for (int i = 0; i < 3; ++i) generator->Generate();
    EXPECT_TRUE(Engine::ShaderGlobals::IsKeywordEnabled(RimGenerator::SHADER_KEYWORD));
    EXPECT_EQ(RimGenerator::SilhouetteCamera(), nullptr);
    EXPECT_EQ(generator->SilhouetteTexture(), nullptr);
    EXPECT_EQ(dispatched, 0);
    for (std::size_t i = 0; i < std::size(figures); ++i) {
        EXPECT_EQ(figures[i]->handedOut, 0) << i;
        EXPECT_EQ(figures[i]->gameObject().Layer(), layers[i]) << i;
    }

    // One renderer on: the step draws, and only that figure takes the map.
    renderer->SetEnabled(true);
    generator->Generate();
    ASSERT_NE(generator->SilhouetteTexture(), nullptr);
    EXPECT_GT(dispatched, 0);
    EXPECT_EQ(rendererOff.handedOut, 1);
    EXPECT_EQ(onCanvas.handedOut, 0);
    EXPECT_EQ(switchedOff.handedOut, 0);

    // Off again: no further work, and the map it has stays.
    renderer->SetEnabled(false);
    const int draws = generator->SilhouetteTexture()->DrawCount();
    const int calls = dispatched;
    const std::shared_ptr<const Engine::Image> kept = rendererOff.texture;
    for (int i = 0; i < 3; ++i) generator->Generate();
    EXPECT_EQ(generator->SilhouetteTexture()->DrawCount(), draws);
    EXPECT_EQ(dispatched, calls);
    EXPECT_EQ(rendererOff.texture, kept);
    EXPECT_EQ(rendererOff.handedOut, 1);
}

// The kernel marks the silhouette's edge strong and its middle weak.
TEST_F(RimGeneratorTest, DirectionMapIsStrongAtTheEdge) {
    RimProbeTarget& figure = Figure(0, 1.0f);  // 16 × 16 pixels in the middle
    generator->Generate();
    const Engine::Image& map = *figure.texture;
    EXPECT_EQ(map.Pixel(24, 16)[3], 255);
    EXPECT_EQ(map.Pixel(24, 16)[2], 255);  // at the left edge
    EXPECT_LT(map.Pixel(24, 16)[0], 100);  // pointing left
    EXPECT_EQ(map.Pixel(32, 16)[2], 0);    // the middle, beyond the steps
    EXPECT_EQ(map.Pixel(2, 2)[3], 0);
}

}  // namespace
}  // namespace Velmora::Rendering
