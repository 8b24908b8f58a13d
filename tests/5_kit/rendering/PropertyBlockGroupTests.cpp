/*
 * Checks how a group collects values from a provider into one property block and hands that block
 * to the renderers of its consumers. The provider writes its own call count into the block, so a
 * test can read from a renderer how often the group has asked. Consumers register when their
 * object becomes active, except merging ones, which fetch the block in their own step. The tests
 * step whole frames and compare the count, the order of the registered names and, at the end, the
 * block recorded with a draw.
 */
#include "1_foundation/engine/EngineFixture.h"

#include "5_kit/rendering/IMaterialPropertyBlockProvider.h"
#include "5_kit/rendering/MaterialPropertyBlockConsumer.h"
#include "5_kit/rendering/MaterialPropertyBlockGroup.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/RecordingRenderBackend.h"
#include "1_foundation/engine/RenderPass.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/VectorShapeRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmora::Rendering {
namespace {

// A provider that counts how often the group asks it and writes that count.
class CountingBlockProvider : public Engine::ComponentOf<CountingBlockProvider>,
                              public IMaterialPropertyBlockProvider {
public:
    int calls = 0;
    void ModifyBlock(Engine::MaterialPropertySet& _block) override {
        ++calls;
        _block.SetFloat("_Calls", static_cast<float>(calls));
        _block.SetVector("_Tint", {0.5f, 0.25f, 1.0f, 1.0f});
    }
};

// Group and provider sit on the same object. No call links them, so the group has to find the
// provider itself, even though it was added second.
class PropertyBlockGroupTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = &Engine::SceneManager::CreateScene("Blocks");
        Engine::GameObject& holder = scene->CreateGameObject("Group");
        group = &holder.AddComponent<MaterialPropertyBlockGroup>();
        provider = &holder.AddComponent<CountingBlockProvider>();
    }
    void TearDown() override {
        // The scenes go first, while the engine fixture is still set up.
        Engine::SceneManager::Reset();
        EngineFixture::TearDown();
    }
    // A drawn part with a consumer of the group (the renderer comes first, as in a layout).
    MaterialPropertyBlockConsumer& Part(const std::string& _name, bool _merge = false) {
        Engine::GameObject& object = scene->CreateGameObject(_name);
        object.AddComponent<Engine::VectorShapeRenderer>();
        // The object is inactive while the consumer is added and configured, so its group and
        // merge flag are already in place when SetActive(true) switches it on.
        object.SetActive(false);
        auto& consumer = object.AddComponent<MaterialPropertyBlockConsumer>();
        consumer.materialPropertyBlockGroup = Engine::ObjectHandle<MaterialPropertyBlockGroup>(group);
        consumer.mergeWithExistingBlock = _merge;
        object.SetActive(true);
        return consumer;
    }
    // Names in slot order, so one comparison covers both who is registered and in which order.
    std::vector<std::string> Registered() const {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < group->ConsumerCount(); ++i)
            names.push_back(group->ConsumerAt(i)->gameObject().Name());
        return names;
    }

    Engine::Scene* scene = nullptr;
    MaterialPropertyBlockGroup* group = nullptr;
    CountingBlockProvider* provider = nullptr;
};

TEST_F(PropertyBlockGroupTest, ProvidersRunOncePerFrameAndOnlyForConsumers) {
    StepFrames(3);
    EXPECT_EQ(provider->calls, 0) << "a group with no consumer asks no provider";

    MaterialPropertyBlockConsumer& part = Part("Part");
    StepFrames(1);
    EXPECT_EQ(provider->calls, 1);
    // The frame's block has already been built, so both calls get it without running the provider
    // again.
    group->Block();
    group->Block();
    EXPECT_EQ(provider->calls, 1) << "two requests in one frame run the providers once";
    StepFrames(2);
    EXPECT_EQ(provider->calls, 3);
    Engine::Renderer* renderer = part.gameObject().GetComponent<Engine::Renderer>();
    // One frame before and two after make three calls, and the renderer holds the block of the
    // latest one.
    EXPECT_EQ(renderer->PropertyBlock().GetFloat("_Calls"), 3.0f);
    EXPECT_FALSE(part.OwnStepOn()) << "the group drives a registered consumer";
}

TEST_F(PropertyBlockGroupTest, RegistrationKeepsOrderThroughGrowthAndRemovals) {
    std::vector<MaterialPropertyBlockConsumer*> parts;
    std::vector<std::string> names;
    for (int i = 0; i < 32; ++i) {
        names.push_back("P" + std::to_string(i));
        parts.push_back(&Part(names.back()));
    }
    EXPECT_EQ(group->Capacity(), 64u) << "the 32nd registration doubles the room";
    // No frame has run yet, so activating the objects was enough to register them, in the order
    // they were created.
    EXPECT_EQ(Registered(), names);

    // Start, enable and becoming visible all register: only once.
    StepFrames(1);
    parts[3]->OnBecameVisible();
    EXPECT_EQ(Registered(), names);

    parts[1]->gameObject().SetActive(false);
    // The expected list is edited in step with the group. P1 still sits at index 1 here.
    names.erase(names.begin() + 1);
    EXPECT_EQ(Registered(), names) << "removing from the middle keeps the others in order";

    // parts[5] dangles from here on and must not be used again.
    Engine::EngineObject::DestroyImmediate(parts[5]->gameObject());
    // With P1 gone the list begins P0, P2, P3, P4, P5, so P5 is at index 4.
    names.erase(names.begin() + 4);
    EXPECT_EQ(Registered(), names) << "a destroyed consumer leaves its group";

    parts[2]->OnBecameInvisible();
    // P2 moved up to index 1 when P1 left.
    names.erase(names.begin() + 1);
    EXPECT_EQ(Registered(), names);
    EXPECT_FALSE(parts[2]->OwnStepOn()) << "an invisible consumer is not updated";
    parts[2]->OnBecameVisible();
    // A consumer that returns is appended at the end and does not get its old place back.
    EXPECT_EQ(Registered().back(), "P2");
}

TEST_F(PropertyBlockGroupTest, RemovingAConsumerThatIsNotRegisteredChangesNothing) {
    MaterialPropertyBlockConsumer& kept = Part("Kept");
    MaterialPropertyBlockConsumer& other = Part("Other");
    other.Unregister(false);
    ASSERT_EQ(Registered(), std::vector<std::string>{"Kept"});
    // The second removal finds no entry for this consumer. It must not take out the remaining one
    // instead.
    group->UnregisterConsumer(other);
    EXPECT_EQ(Registered(), std::vector<std::string>{"Kept"});
    EXPECT_TRUE(kept.IsRegistered());
}

TEST_F(PropertyBlockGroupTest, MergingKeepsWhatOthersWroteAndAddsTheGroupBlock) {
    MaterialPropertyBlockConsumer& part = Part("Merged", true);
    EXPECT_FALSE(part.IsRegistered()) << "a merging consumer runs its own step";
    Engine::Renderer* renderer = part.gameObject().GetComponent<Engine::Renderer>();
    Engine::MaterialPropertySet written;
    written.SetFloat("_DimGlow", 0.25f);
    // Written before the frame, as another component would do it. A consumer that replaced the
    // block would lose this value.
    renderer->SetPropertyBlock(written);
    StepFrames(1);
    EXPECT_EQ(renderer->PropertyBlock().GetFloat("_DimGlow"), 0.25f);
    // The group has no registered consumer here, yet the count of 1 shows that it builds its block
    // when a merging consumer asks for it.
    EXPECT_EQ(renderer->PropertyBlock().GetFloat("_Calls"), 1.0f);
}

TEST_F(PropertyBlockGroupTest, TheRecordingBackendKeepsTheBlockOfEachDraw) {
    Engine::GameObject& cameraObject = scene->CreateGameObject("Camera");
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.orthographic = true;
    camera.transform().SetPosition({0, 0, -10});
    MaterialPropertyBlockConsumer& part = Part("Drawn");
    Engine::VectorShapeStyle fill;
    fill.filled = true;
    fill.fillColor = {1, 1, 1, 1};
    // The renderer needs a shape, or there would be no draw to record.
    part.gameObject().GetComponent<Engine::VectorShapeRenderer>()->Add(
        Engine::VectorShape::Rectangle({0, 0, 0}, 1, 1, fill));
    Engine::RecordingRenderBackend backend(64, 64);
    Engine::RenderPass pass(backend);
    // Held until the end of the test, so the pass is still installed when the frame steps.
    const Engine::Subscription rendering = pass.Install(loop);
    StepFrames(1);
    // Draws are looked up by the name of the object given to Part.
    const auto draws = backend.DrawsOf("Drawn");
    ASSERT_EQ(draws.size(), 1u);
    // One frame gives one provider call and one draw, so the block reached the renderer before the
    // pass drew it in that same frame.
    EXPECT_EQ(draws[0]->properties.GetFloat("_Calls"), 1.0f);
    EXPECT_EQ(draws[0]->properties.GetVector("_Tint"), (Engine::Vector4{0.5f, 0.25f, 1.0f, 1.0f}));
}

}  // namespace
}  // namespace Velmora::Rendering
