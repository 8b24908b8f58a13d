#include "1_foundation/engine/EngineFixture.h"

#include "1_foundation/definitions/GenericOfficerRandomizer.h"

#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Material.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/SkeletalAnimation.h"
#include "1_foundation/tools/SeededRandomizer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Velmora::CommandCenter {
namespace {

using Engine::GameObject;

class GenericOfficerLookTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        systems = Engine::EngineSystems::Install(loop);
        scene = &Engine::SceneManager::CreateScene("Figures");
    }
    void TearDown() override {
        Engine::SceneManager::Reset();
        systems.clear();
        EngineFixture::TearDown();
    }
    // An inactive figure with a female and a male skeleton and three looks each.
    GenericOfficerRandomizer& MakeLookFigure(bool _withSkeletons = true) {
        GameObject& figure = scene->CreateGameObject("Generic officer");
        figure.SetActive(false);
        auto& look = figure.AddComponent<GenericOfficerRandomizer>();
        for (const char* name : {"female", "male"}) {
            GameObject& skeleton = figure.CreateChild(name);
            if (_withSkeletons) skeleton.AddComponent<Engine::SkeletalAnimation>();
        }
        for (int i = 0; i < 3; ++i) {
            look.femaleMaterials.push_back(std::make_shared<Engine::Material>("f" + std::to_string(i)));
            look.maleMaterials.push_back(std::make_shared<Engine::Material>("m" + std::to_string(i)));
        }
        return look;
    }

    Engine::Scene* scene = nullptr;
    std::vector<Engine::Subscription> systems;
};

// Drawing on demand picks the gender and then the look from the figure's randomizer: the same seed
// gives the same figure, shown alone, and the figure can be copied by others through the selected
// skeleton. A figure meant to draw on activation does so as it is enabled.
TEST_F(GenericOfficerLookTest, TheSameSeedGivesTheSameFigure) {
    std::vector<std::string> looks;
    for (int copy = 0; copy < 2; ++copy) {
        auto& look = MakeLookFigure();
        look.randomizeOnActivation = true;
        look.SetRandomizer(Tools::SeededRandomizer(42));
        look.gameObject().SetActive(true);
        GameObject* selected = look.SelectedSkeleton();
        ASSERT_NE(selected, nullptr);
        EXPECT_TRUE(selected->ActiveSelf());
        const bool female = selected->Name() == "female";
        EXPECT_NE(look.gameObject().FindChild(female ? "male" : "female")->ActiveSelf(), true);
        ASSERT_NE(look.AppliedMaterial(), nullptr);
        EXPECT_EQ(look.AppliedMaterial()->shader.front(), female ? 'f' : 'm');
        EXPECT_EQ(look.Randomizer()->GenerationCount(), 2);  // the gender, then the look
        looks.push_back(selected->Name() + look.AppliedMaterial()->shader);
    }
    EXPECT_EQ(looks[0], looks[1]);
}

// A skeleton that is no skeletal figure cannot wear the look: it is reported and still shown.
TEST_F(GenericOfficerLookTest, ASkeletonWithoutAnimationIsReportedAndStillShown) {
    auto& look = MakeLookFigure(false);
    look.gameObject().SetActive(true);
    logCapture.Expect("Selected skeleton must hold a");
    Tools::SeededRandomizer randomizer(3);
    look.RandomizeContent(PersonGender::Male, &randomizer);
    ASSERT_NE(look.SelectedSkeleton(), nullptr);
    EXPECT_EQ(look.SelectedSkeleton()->Name(), "male");
    EXPECT_TRUE(look.SelectedSkeleton()->ActiveSelf());
    EXPECT_FALSE(look.gameObject().FindChild("female")->ActiveSelf());
}

}  // namespace
}  // namespace Velmora::CommandCenter
