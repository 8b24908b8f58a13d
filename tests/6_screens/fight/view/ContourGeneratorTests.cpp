/*
 * Checks the generator that draws outlines of squadrons and target lines into images laid over the
 * fight. Generating moves objects to other layers for its passes and puts them back, so the tests
 * compare layers before and after as well as the images shown and the pixels drawn. Hovering,
 * engagement and the producers registered with the generator decide which passes have something to
 * draw. The fixture supplies a camera, a fixed screen size and a canvas, and resets the global
 * ones around each test.
 */
#include "6_screens/fight/view/FightViewTestSupport.h"

#include "6_screens/fight/view/ContourGenerator.h"
#include "6_screens/fight/view/ContourGeneratorProducer.h"
#include "6_screens/fight/view/HcoSquadronShipViz.h"
#include "6_screens/fight/view/HcoSquadronViz.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RawImage.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/tools/StellarSystemCamera.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace Velmora::Fight {
namespace {

using PlayerStatus::Team;

// A fight with a camera over the grid and a contour generator with its three images.
class ContourGeneratorTest : public TestSupport::FightViewTest {
protected:
    // Producers are registered globally, so the list is emptied before a generator exists. The
    // small fixed screen size makes the picture's size known: the outline test expects its width
    // of 160.
    void SetUp() override {
        FightViewTest::SetUp();
        ContourGenerator::ResetProducers();
        Engine::Device::SetScreenSize(160, 90);
        Engine::GameObject& cameraObject = hub->gameObject().CreateChild("SpaceCamera");
        cameraObject.transform().SetPosition({3.0f, 2.0f, -10.0f});
        Engine::Camera& camera = cameraObject.AddComponent<Engine::Camera>();
        camera.orthographic = true;
        camera.orthographicSize = 3.0f;
        Tools::StellarSystemCamera::Set(&camera);
        Engine::GameObject& canvas = hub->gameObject().CreateChild("Canvas");
        generator = &ContourGenerator::Create(hub->gameObject(), canvas);
        StartFight();
    }
    // The stellar system camera was set by pointer to a camera under the hub, so it is reset
    // before the base class takes the fight down.
    void TearDown() override {
        Tools::StellarSystemCamera::Reset();
        ContourGenerator::ResetProducers();
        Engine::Device::Reset();
        FightViewTest::TearDown();
    }
    // Every object's layer under the hub, by object.
    std::vector<std::pair<const Engine::GameObject*, int>> Layers() const {
        std::vector<std::pair<const Engine::GameObject*, int>> layers;
        const std::function<void(const Engine::GameObject&)> walk = [&](const Engine::GameObject& _object) {
            layers.emplace_back(&_object, _object.Layer());
            for (std::size_t i = 0; i < _object.ChildCount(); ++i) walk(*_object.GetChild(i));
        };
        walk(hub->gameObject());
        return layers;
    }
    static bool Shown(const Engine::ObjectHandle<Engine::RawImage>& _image) { return _image->Enabled(); }

    ContourGenerator* generator = nullptr;
};

// Each pass's image shows exactly when its pass drew, and every object is back on its layer.
TEST_F(ContourGeneratorTest, PassesShowTheirImagesAndPutEveryLayerBack) {
    const auto ours = AddSquadron({4, 4}, Team::player);
    const auto theirs = AddSquadron({6, 4}, Team::enemy);
    struct PassCase {
        const char* name;
        bool hovered;
        bool engaged;
        bool targetLine;
        bool selectedShown, attackedShown, lineShown;
    };
    // The columns after the name are the three inputs, then the images expected for them. The rows
    // switch passes on and off in turn, so an image left showing from the row before would be
    // caught.
    const PassCase cases[] = {
        {"nothing to outline", false, false, false, false, false, false},
        {"a hovered squadron", true, false, false, true, false, false},
        {"a hovered squadron and its target", true, true, false, true, true, false},
        {"a target line alone", false, false, true, false, false, true},
        {"everything", true, true, true, true, true, true},
    };
    // Stands in for a target line: an object on the attack UI layer with a producer. Switching it
    // off takes its producer out of the FightUI count, which goes from 1 to 0, so one marker
    // serves all rows.
    Engine::GameObject& marker = hub->gameObject().CreateChild("TargetLineMarker");
    marker.SetLayer(ContourGenerator::ATTACK_UI);
    marker.AddComponent<ContourGeneratorProducer>();
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.name);
        ours->SetHovered(c.hovered);
        marker.SetActive(c.targetLine);
        StepFrames(1);
        // The fight's step settles engagements: the target is set after it.
        ours->SetEngagedTargetHco(c.engaged ? theirs.get() : nullptr);
        // Taken after the frame step and the engagement, right before generating, so a difference
        // can come from `Generate` alone.
        const auto before = Layers();
        generator->Generate();
        EXPECT_EQ(Layers(), before);
        EXPECT_EQ(generator->MovedObjectCount(), 0u);
        EXPECT_EQ(Shown(generator->selectedAndHoveredImage), c.selectedShown);
        EXPECT_EQ(Shown(generator->attackedImage), c.attackedShown);
        EXPECT_EQ(Shown(generator->targetLineImage), c.lineShown);
        EXPECT_EQ(ContourGenerator::ProducerCount(ContourGeneratorPhase::FightUI), c.targetLine ? 1u : 0u);
    }
    // The target was handed over as a raw pointer, so it is cleared before the test's own shared
    // pointers go.
    ours->SetEngagedTargetHco(nullptr);
}

// The outline rings the hovered squadron's ships: drawn around them, clear over them.
TEST_F(ContourGeneratorTest, TheHoveredSquadronIsOutlinedInTheImage) {
    const auto ours = AddSquadron({4, 4}, Team::player);
    ours->SetHovered(true);
    StepFrames(1);
    generator->Generate();
    const Engine::Image& image = generator->TargetRenderTexture()->Pixels();
    EXPECT_EQ(image.width, 160);
    int outlined = 0;
    // Pixels are four bytes in RGBA order, so starting at 3 and stepping by 4 reads alpha alone.
    // Any alpha above 0 counts as outlined, and more than 20 such pixels are asked for, which
    // rules out an empty picture without fixing the outline's exact shape.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) outlined += image.rgba[i] > 0 ? 1 : 0;
    EXPECT_GT(outlined, 20);
    EXPECT_EQ(generator->selectedAndHoveredImage->texture, generator->TargetRenderTexture()->Texture());
}

// While the outlines would look the same nothing is drawn again; another outlined squadron draws
// a new picture, and going back gives back the first one, nothing of the second left in it.
TEST_F(ContourGeneratorTest, AnUnchangedPictureIsNotDrawnAgain) {
    const auto ours = AddSquadron({2, 4}, Team::player);
    const auto theirs = AddSquadron({7, 2}, Team::enemy);
    // Hovers one squadron and unhovers the other, steps a frame, then generates. The pixels are
    // returned as a copy, so a later drawing into the same texture can't change a picture kept for
    // comparison.
    const auto hover = [&](bool _ours) {
        ours->SetHovered(_ours);
        theirs->SetHovered(!_ours);
        StepFrames(1);
        generator->Generate();
        return generator->TargetRenderTexture()->Pixels().rgba;
    };
    const std::vector<std::uint8_t> first = hover(true);
    const long long drawn = generator->DrawnCount();
    EXPECT_GE(drawn, 1);
    // Neither hover nor time changes between these calls, so the draw count must stand still while
    // the image stays shown from the earlier drawing.
    for (int i = 0; i < 3; ++i) generator->Generate();
    EXPECT_EQ(generator->DrawnCount(), drawn);
    EXPECT_TRUE(Shown(generator->selectedAndHoveredImage));
    const std::vector<std::uint8_t> second = hover(false);
    EXPECT_GT(generator->DrawnCount(), drawn);
    EXPECT_NE(second, first);
    // Compared byte for byte: a single pixel left over from the second squadron's outline would
    // make this fail.
    EXPECT_EQ(hover(true), first);
    EXPECT_EQ(generator->MovedObjectCount(), 0u);
}

}  // namespace
}  // namespace Velmora::Fight
