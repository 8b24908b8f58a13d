#include "6_screens/expedition/view/ExpeditionCentralPOI.h"
#include "6_screens/expedition/view/ExpeditionGround.h"
#include "6_screens/expedition/view/ExpeditionGroundSurface.h"
#include "6_screens/expedition/view/ExpeditionOfficerChoiceScreen.h"

#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/EngineFixture.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/ui/TimeManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace Velmora::Expedition {
namespace {

constexpr float GROUND_STEP = 1.0f / 60.0f;

// A relief of vertical stripes: black and white columns, `_period` texels each.
Engine::Image StripedRelief(int _size, int _period) {
    Engine::Image image(_size, _size);
    for (int y = 0; y < _size; ++y) {
        for (int x = 0; x < _size; ++x) {
            std::uint8_t* texel = image.Pixel(x, y);
            texel[0] = texel[1] = texel[2] = (x / _period) % 2 == 0 ? 0 : 255;
            texel[3] = 255;
        }
    }
    return image;
}

class ExpeditionGroundTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        UI::TimeManager::Reset();
        systems = Engine::EngineSystems::Install(loop);
        Engine::Scene& scene = Engine::SceneManager::CreateScene("GroundFixture");
        holder = &scene.CreateGameObject("Expedition");
        ground = &holder->AddComponent<ExpeditionGround>();
        ground->frameSize = {700, 200};
        ground->anchorPositionInit = {100, 80};
        ground->anchorPositionFinal = {600, 80};
    }
    void TearDown() override {
        systems.clear();
        Engine::SceneManager::Reset();
        Engine::Tweens::Reset();
        UI::TimeManager::Reset();
        EngineFixture::TearDown();
    }
    void Seconds(float _seconds) {
        StepFrames(static_cast<int>(std::lround(_seconds / GROUND_STEP)), GROUND_STEP);
    }

    std::vector<Engine::Subscription> systems;
    Engine::GameObject* holder = nullptr;
    ExpeditionGround* ground = nullptr;
};

// The route's layer slides so the marker sits between the anchors by the walk's progress; the
// relief scrolls against the slide by a tenth of it (in its own tiling), upside down in height.
TEST_F(ExpeditionGroundTest, TheRouteSlidesUnderTheMarkerAndTheReliefScrollsATenthOfTheSlide) {
    ground->SetRoutePlacement({10, 20}, {2, 1});
    // A new placement puts the marker on its anchor at once.
    EXPECT_FLOAT_EQ(ground->GetTargetPositionFromGroundUI().x, 100.0f);
    EXPECT_FLOAT_EQ(ground->GetTargetPositionFromGroundUI().y, 80.0f);
    const Engine::Vector4 before = ground->dispTexST;
    const Engine::Vector2 slidFrom = ground->MovableGroundPosition();
    ground->SetMarkerPosition({50, 30, 0}, 0.5f, 0.0f);
    const Engine::Vector2 drift{ground->GetTargetPositionFromGroundUI().x - 350.0f,
                                ground->GetTargetPositionFromGroundUI().y - 80.0f};
    ASSERT_NE(drift.x, 0.0f);
    Seconds(GROUND_STEP);
    EXPECT_NEAR(ground->GetTargetPositionFromGroundUI().x, 350.0f, 1e-3f);
    EXPECT_NEAR(ground->GetTargetPositionFromGroundUI().y, 80.0f, 1e-3f);
    EXPECT_NEAR(ground->MovableGroundPosition().x - slidFrom.x, -drift.x, 1e-3f);
    EXPECT_NEAR(ground->MovableGroundPosition().y - slidFrom.y, -drift.y, 1e-3f);
    EXPECT_NEAR((ground->dispTexST.z - before.z) * 700.0f / ground->dispTexST.x, -0.1f * drift.x, 1e-3f);
    EXPECT_NEAR((ground->dispTexST.w - before.w) * 200.0f / ground->dispTexST.y, 0.1f * drift.y, 1e-3f);
    // Settled, the ground stays put.
    const Engine::Vector4 settled = ground->dispTexST;
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(ground->dispTexST.z, settled.z);
    EXPECT_FLOAT_EQ(ground->dispTexST.w, settled.w);
}

// A timed move eases the marker there and ends once; a move at once ends at once, and only once.
TEST_F(ExpeditionGroundTest, TheMarkerMovesOverItsDurationAndEachMoveEndsOnce) {
    int ended = 0;
    Engine::Subscription moveEnded = ground->OnMoveEnded.Subscribe([&] { ++ended; });
    ground->SetMarkerPosition({40, 10, 0}, 0.0f, 0.0f);
    EXPECT_EQ(ended, 1);
    Seconds(0.2f);
    EXPECT_EQ(ended, 1);
    ground->SetMarkerPosition({140, 10, 0}, 1.0f, 0.5f);
    Seconds(0.25f);
    EXPECT_EQ(ended, 1);
    EXPECT_GT(ground->ItemToFollow().x, 40.0f);
    EXPECT_LT(ground->ItemToFollow().x, 140.0f);
    // The destination marker is there already, hidden until a situation shows it.
    EXPECT_FLOAT_EQ(ground->DestItemToFollow().x, 140.0f);
    EXPECT_FLOAT_EQ(ground->DestItemAlpha(), 0.0f);
    Seconds(0.5f);
    EXPECT_EQ(ended, 2);
    EXPECT_FLOAT_EQ(ground->ItemToFollow().x, 140.0f);
    // At the end of the walk the marker sits on the final anchor.
    EXPECT_NEAR(ground->GetTargetPositionFromGroundUI().x, 600.0f, 1e-3f);
}

TEST_F(ExpeditionGroundTest, TheGroundTurnsUnlessStoppedAndHidingShrinksAndFlattensIt) {
    Seconds(1.0f);
    EXPECT_NEAR(ground->rotation, 1.0f, 0.05f);
    ground->SetStopRotation(true);
    Seconds(1.0f);
    EXPECT_NEAR(ground->rotation, 1.0f, 0.05f);

    int hidden = 0;
    ground->Hide([&] { ++hidden; });
    Seconds(1.6f);
    EXPECT_FLOAT_EQ(ground->displacement, 0.0f);
    EXPECT_GT(ground->rendererScale, 0.0f);
    EXPECT_EQ(hidden, 0);
    Seconds(0.5f);
    EXPECT_TRUE(ground->Hidden());
    EXPECT_EQ(hidden, 1);
    ground->Activate();
    EXPECT_FALSE(ground->Hidden());
    EXPECT_FLOAT_EQ(ground->colorAlpha, 0.0f);
}

// The hologram, in front of the frame's centre, grows onto the ground's face and fades; the ground
// fades in from a third of the way and its relief rises over the last third.
TEST_F(ExpeditionGroundTest, TheHologramBecomesTheGroundOverTheMapsAppearance) {
    // The hologram's timer reads its ready text from the language pack.
    Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
    auto& screen = holder->AddComponent<ExpeditionOfficerChoiceScreen>();
    auto& planet = holder->CreateChild("Planet").AddComponent<ExpeditionCentralPOI>();
    screen.expeditionCentralPOI = Engine::ObjectHandle<ExpeditionCentralPOI>(planet);
    screen.mapAppearingDuration = 1.5f;
    planet.planetAlpha = 0.0f;
    ground->rotation = 30.0f;
    ground->SetStopRotation(true);
    Engine::SequenceHandle sequence = screen.BuildTransitionGroundToMissionSequence();
    EXPECT_FLOAT_EQ(planet.planetLocalPosition.z, 10.0f);
    EXPECT_FLOAT_EQ(planet.planetAlpha, 1.0f);
    EXPECT_FLOAT_EQ(ground->colorAlpha, 0.0f);
    EXPECT_FLOAT_EQ(ground->displacement, 0.0f);
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(ground->colorAlpha, 0.0f);
    EXPECT_GT(planet.planetLocalScale, 1.0f);
    Seconds(0.5f);
    EXPECT_GT(ground->colorAlpha, 0.0f);
    EXPECT_LT(ground->colorAlpha, 1.0f);
    EXPECT_FLOAT_EQ(ground->displacement, 0.0f);
    EXPECT_FLOAT_EQ(planet.HologramAlpha(), 0.0f);
    bool done = false;
    sequence.OnComplete([&] { done = true; });
    Seconds(0.7f);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(ground->colorAlpha, 1.0f);
    EXPECT_FLOAT_EQ(ground->displacement, ExpeditionGround::SHOWN_DISPLACEMENT);
    EXPECT_FLOAT_EQ(planet.planetAlpha, 0.0f);
    EXPECT_FLOAT_EQ(planet.planetRotation, 30.0f);
    EXPECT_NEAR(planet.planetLocalScale * ExpeditionCentralPOI::PLANET_RADIUS, ground->PlanetRadius(), 1e-2f);
    EXPECT_NEAR(planet.planetLocalPosition.y + 100.0f, ground->PlanetCentre().y, 1e-2f);
    Engine::ContentPaths::Reset();
}

// The face is a planet's, its horizon bowed, and the relief lifts it; a transparent ground draws
// nothing, and the mesh is the same size every frame.
TEST_F(ExpeditionGroundTest, TheSurfaceIsACurvedFaceLiftedByTheRelief) {
    auto& surface = holder->AddComponent<ExpeditionGroundSurface>();
    surface.ground = Engine::ObjectHandle<ExpeditionGround>(*ground);
    const Engine::Rect rect{0, 0, 700, 200};
    const Engine::Color white{1, 1, 1, 1};
    const auto horizon = [&](std::vector<Engine::RenderVertex>& _mesh) {
        _mesh.clear();
        surface.PopulateMesh(_mesh, rect, white);
        // The atmosphere's first triangle starts on the horizon's first point, each column's quad
        // six vertices on.
        std::vector<float> heights;
        for (std::size_t i = 0; i + 1 < 6 * ExpeditionGroundSurface::COLUMNS; i += 6)
            heights.push_back(_mesh[i].position.y);
        return heights;
    };
    std::vector<Engine::RenderVertex> mesh;
    ground->displacement = 0.0f;
    const std::vector<float> flat = horizon(mesh);
    const std::size_t vertices = mesh.size();
    EXPECT_EQ(vertices, static_cast<std::size_t>(6 * ExpeditionGroundSurface::COLUMNS *
                                                 (ExpeditionGroundSurface::ROWS + 1)));
    ASSERT_EQ(flat.size(), static_cast<std::size_t>(ExpeditionGroundSurface::COLUMNS));
    // Higher in the middle than at the edges: the curve of a planet.
    EXPECT_GT(flat[flat.size() / 2], flat.front() + 20.0f);
    EXPECT_GT(flat[flat.size() / 2], flat.back() + 20.0f);

    ground->groundTexture = StripedRelief(32, 4);
    ground->displacement = ExpeditionGround::SHOWN_DISPLACEMENT;
    const std::vector<float> lifted = horizon(mesh);
    EXPECT_EQ(mesh.size(), vertices);
    float largest = 0.0f;
    for (std::size_t i = 0; i < flat.size(); ++i) largest = std::max(largest, std::fabs(lifted[i] - flat[i]));
    EXPECT_GT(largest, 2.0f);

    ground->colorAlpha = 0.0f;
    mesh.clear();
    surface.PopulateMesh(mesh, rect, white);
    EXPECT_TRUE(mesh.empty());
}

}  // namespace
}  // namespace Velmora::Expedition
